#include "core/nodosesquema.h"

#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"

#include <algorithm>

namespace talvira {

namespace {

std::string dosCifras(int n) {
    std::string r = std::to_string(n);
    return r.size() < 2 ? "0" + r : r;
}

int lineasCargadas(int num) {
    return std::clamp(num, 0, static_cast<int>(kLineasTabla) - 1);
}

const std::string kGuiones = std::string(5, ' ') + std::string(18, '-');

void anadir(std::vector<std::string>& destino, const std::vector<std::string>& lineas) {
    destino.insert(destino.end(), lineas.begin(), lineas.end());
}

}  // namespace

std::vector<std::string> lineasTema(const Comunes& c, int tema) {
    const std::string codigo = dosCifras(tema);
    const bool conVeinte = codigo[0] == '2';
    std::vector<std::string> r;
    for (int i = 1; i <= lineasCargadas(c.numInforma); ++i) {
        const std::string_view l = c.tablaInforma[static_cast<std::size_t>(i)];
        const std::string propio = columnas(l, 1, 2);
        if (propio == codigo || (conVeinte && propio == "20")) r.push_back(quitarBlancos(columnas(l, 3, 60)));
    }
    return r;
}

std::vector<std::string> listaTema(const Comunes& c, int tema) {
    std::vector<std::string> r = lineasTema(c, tema);
    if (tema == 99) {
        r.push_back(c.textos(580));
        r.emplace_back();
        for (int n = 562; n <= 568; ++n) r.push_back(c.textos(n));
    }
    return r;
}

std::string titulo(const Textos& t, const std::vector<int>& textos) {
    std::string r;
    for (const int n : textos) r += (r.empty() ? "" : " ") + t(n);
    return r;
}

std::vector<std::string> listaMaterias(const Comunes& c, const std::string& titulo, int codigo) {
    const std::string cifras = std::to_string(std::max(codigo, 0));
    std::vector<std::string> r;
    if (cifras.size() != 3) {
        r.push_back(titulo);
        r.push_back(std::string(32, ' '));
    }
    // groups of a course digit and its options: digits 1..3, then 4..7
    const auto grupo = [&](std::size_t curso, std::size_t desde, std::size_t hasta) {
        if (cifras.size() <= curso) return;
        const std::string opciones = cifras.substr(desde, std::min(hasta, cifras.size()) - desde);
        for (int i = 1; i <= lineasCargadas(c.numMaterias); ++i) {
            const std::string_view l = c.tablaMaterias[static_cast<std::size_t>(i)];
            if (l.size() < 2 || l[0] != cifras[curso] || opciones.find(l[1]) == std::string::npos) continue;
            r.push_back(quitarBlancos(columnas(l, 3, 60)));
        }
    };
    grupo(0, 1, 3);
    grupo(3, 4, 7);
    return r;
}

std::vector<std::string> paginaModalidad(const Comunes& c, const std::string& nombre, int m) {
    const Textos& t = c.textos;
    std::vector<std::string> r{
        "-" + nombre, t(txt::kEstosSonEstudios),           t(txt::kEsteItinerarioBachillerato),
        "",           t(txt::kGradosUniversitariosGrados), ""};
    const int rama = m == 0 ? 1 : m;
    for (int d = 1; d <= numGrados(c); ++d)
        if (ramaGrado(c, d) == rama) r.push_back(nombreCarreraRecortado(c, d));
    anadir(r, {"", std::string(7, ' ') + std::string(12, '-'), "", t(txt::kCiclosSuperioresModalidad), ""});
    const std::size_t columna = m == 0 ? 7 : static_cast<std::size_t>(m);
    const char cifra = static_cast<char>('0' + (m == 0 ? 7 : m));
    for (int i = 1; i <= lineasCargadas(c.numFps); ++i) {
        const std::string_view l = c.tablaFps[static_cast<std::size_t>(i)];
        if (columnas(l, columna, columna) == std::string(1, cifra))
            r.push_back(quitarBlancos(columnas(l, 8, 50)));
    }
    return r;
}

namespace {

struct Informe {
    int k, encabezado, nombre, materiasA, materiasB, tema, modalidad;
};
constexpr Informe kInformes[] = {
    {1, 68, 59, 1143058, 2054058, 21, 1}, {3, 68, 60, 1153058, 2064058, 22, 3},
    {4, 69, 61, 1133048, 2034048, 25, 4}, {5, 69, 62, 1173048, 2044048, 24, 5},
    {6, 69, 63, 1163048, 2074048, 26, 2}, {8, 71, 64, 1123038, 2014038, 23, 0},
};

constexpr std::size_t kLineasInforme = 1100;

}  // namespace

std::vector<std::string> informeModalidad(const Comunes& c, int k) {
    const Textos& t = c.textos;
    std::vector<std::string> r{c.nombreCentro};
    const auto separador = [&] { anadir(r, {"", kGuiones, ""}); };
    if (k == 7) {
        for (const int tema : {36, 19}) {
            separador();
            anadir(r, lineasTema(c, tema));
        }
    } else {
        const auto* i = std::find_if(std::begin(kInformes), std::end(kInformes),
                                     [k](const Informe& x) { return x.k == k; });
        if (i == std::end(kInformes)) return {};
        anadir(r, {"", t(txt::kInformeItinerarioBachillerato), t(i->encabezado), "", t(i->nombre), ""});
        anadir(r, {kGuiones, "", t(txt::kPrimerCursoBachillerato), ""});
        anadir(r, listaMaterias(c, t(txt::kMateriasEstudian), i->materiasA));
        anadir(r, {"", kGuiones, "", t(txt::kSegundoCursoBachillerato), ""});
        anadir(r, listaMaterias(c, t(txt::kMateriasEstudian), i->materiasB));
        r.emplace_back();
        if (k == 8) r.emplace_back();
        separador();
        anadir(r, lineasTema(c, i->tema));
        separador();
        r.push_back(t(txt::kEstudiosTePrepara));
        std::vector<std::string> pagina = paginaModalidad(c, t(i->nombre), i->modalidad);
        pagina.front() = "    ";
        anadir(r, pagina);
        separador();
    }
    if (r.size() > kLineasInforme) r.resize(kLineasInforme);
    return r;
}

Impreso impresoModalidad(const Comunes& c, int k) {
    const std::vector<std::string> lineas = informeModalidad(c, k);
    Impreso p;
    p.rutina = Impreso::Rutina::columnas;
    p.anchoFijo = false;
    const std::size_t lineaTitulo = k == 7 ? 5 : 6;
    if (lineas.size() >= lineaTitulo) p.titulo = lineas[lineaTitulo - 1];
    if (lineas.size() > 1) p.lineas.assign(lineas.begin() + 1, lineas.end());
    return p;
}

}  // namespace talvira
