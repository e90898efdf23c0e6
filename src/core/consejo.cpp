#include "core/consejo.h"

#include "core/clasificacion.h"
#include "core/cuestionarioeso.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr int kAreaArtes = 11;
constexpr std::size_t kAnchoNombreArea = 50;
constexpr int kAreasRelacionadas = 3;

std::size_t indice(int k) {
    return static_cast<std::size_t>(k);
}

bool elegida(const Elegidas& e, int k) {
    return k >= 1 && indice(k) < e.size() && e[indice(k)];
}

void elegir(Elegidas& e, int k) {
    if (k >= 1 && indice(k) < e.size()) e[indice(k)] = true;
}

std::string nombreArea(const Comunes& c, int a) {
    return std::string(c.tablaItinerar[indice(a)]);
}

// A heading of the studies list: the text followed by twelve blanks, in 60 characters.
std::string cabeceraEstudios(const std::string& texto) {
    return primerosCaracteres(texto + std::string(12, ' '), 60);
}

// The studies of an area: degrees under T327, then grado superior titles under
// T326, or the artistic education lines for the arts area. `separador` is the
// line between the two groups; `sangria` goes before each study.
std::vector<std::string> estudiosDeArea(const Comunes& c, int a, const std::string& separador,
                                        bool cabecerasAncho, const std::string& sangria) {
    const auto& t = c.textos;
    std::vector<std::string> r;
    r.push_back(cabecerasAncho ? cabeceraEstudios(t(txt::kGradosUniversitariosConsejo))
                               : t(txt::kGradosUniversitariosConsejo));
    for (int d : gradosDeArea(c, a))
        r.push_back(sangria +
                    (cabecerasAncho ? std::string(nombreCarrera(c, d)) : nombreCarreraRecortado(c, d)));
    if (a == kAreaArtes) {
        r.insert(r.end(), {t(txt::kEnsenanzasDeportivasRelacionadas), "", t(txt::kTecnicoDeportivoGrado),
                           t(txt::kTecnicoDeportivoSuperior), t(txt::kCfgsAnimacionActiv)});
    } else {
        r.push_back(separador);
        r.push_back(cabecerasAncho ? cabeceraEstudios(t(txt::kCiclosGradoSuperiorConsejo))
                                   : t(txt::kCiclosGradoSuperiorConsejo));
    }
    for (int l : titulosGsDeArea(c, a))
        r.push_back(sangria + (cabecerasAncho ? std::string(c.tablaFp[indice(l)])
                                              : quitarBlancos(c.tablaFp[indice(l)])));
    return r;
}

}  // namespace

void pulsarCualidad(Elegidas& e, int k) {
    pulsarInteres(e, k);
    // Each ladder: choosing a higher rung chooses the ones below it.
    for (int base : {1, 4}) {
        if (elegida(e, base + 2)) elegir(e, base + 1);
        if (elegida(e, base + 1)) elegir(e, base);
    }
}

void pulsarInteres(Elegidas& e, int k) {
    if (k >= 1 && indice(k) < e.size()) e[indice(k)] = !e[indice(k)];
}

ValoresAreas valoresDeAreas(const Comunes& c, int registro, const std::vector<int>& elegidos) {
    ValoresAreas v{};
    for (int a = 1; a <= kAreasConsejo; ++a) {
        const auto items = c.datosGrub.lista(registro, a);
        if (items.empty()) continue;
        double suma = 0.01;
        for (int e : elegidos) suma += static_cast<double>(std::count(items.begin(), items.end(), e));
        v[indice(a)] = 10.0 * suma / static_cast<double>(items.size());
    }
    return v;
}

ValoresAreas mediaDeAreas(const ValoresAreas& cualidades, const ValoresAreas& intereses) {
    ValoresAreas v{};
    for (std::size_t a = 1; a < v.size(); ++a) v[a] = (cualidades[a] + intereses[a]) * 0.5;
    return v;
}

ClasificacionAreas clasificarAreas(const Comunes& c, const ValoresAreas& valores, int elegidos) {
    const std::vector<double> notas(valores.begin() + 1, valores.end());
    const auto posiciones = ordenDeClasificacion(notas);
    ClasificacionAreas r;
    r.lectura = lecturaDeClasificacion(notas, posiciones, elegidos, 1);
    for (int k : posiciones) {
        const int a = k + 1;
        r.orden.push_back(a);
        r.lineas.push_back(
            primerosCaracteres(nombreArea(c, a) + std::string(kAnchoNombreArea, ' '), kAnchoNombreArea) +
            notaEnCuatro(valores[indice(a)]));
    }
    return r;
}

std::string avisoDeLectura(const Comunes& c, LecturaClasificacion lectura) {
    switch (lectura) {
        case LecturaClasificacion::pocasRespuestas:
            return c.textos.t(txt::kNoHasMarcado);
        case LecturaClasificacion::empate:
            return c.textos.t(txt::kEmpatePrimerasAreas);
        case LecturaClasificacion::clara:
            break;
    }
    return {};
}

std::vector<std::string> estudiosDeAreaConsejo(const Comunes& c, int area) {
    std::vector<std::string> r{nombreArea(c, area), std::string(60, ' ')};
    for (auto& l : estudiosDeArea(c, area, std::string(60, ' '), true, ""))
        r.push_back(primerosCaracteres(l, 60));
    return r;
}

InformeConsejo informeConsejo(const Comunes& c, const std::string& nombre,
                              const ClasificacionAreas& cualidades, const ClasificacionAreas& intereses,
                              const ClasificacionAreas& media, const std::vector<int>& ordenAreas) {
    const auto& t = c.textos;
    InformeConsejo r;

    // First section: the three rankings under their bold headings, each followed by
    // its note when it has no first place (50 lines when all three have one).
    auto& p = r.primera;
    p.titulo = t(txt::kAlumnoConsejo) + " " + nombre;
    p.rutina = Impreso::Rutina::informe;
    p.anchoFijo = true;
    p.tamano = 12;
    p.lineas = {t(txt::kResultadosTestOrientacion) + " " + t(txt::kCualidadesInteresesParte2), ""};
    auto ranking = [&](const std::string& cabecera, const ClasificacionAreas& cl) {
        p.lineas.push_back(cabecera);
        p.negritas.push_back(static_cast<int>(p.lineas.size()));
        p.lineas.push_back("");
        for (std::size_t k = 0; k < kAreasConsejo; ++k)
            p.lineas.push_back(std::string(8, ' ') + (k < cl.lineas.size() ? cl.lineas[k] : ""));
        if (const auto aviso = avisoDeLectura(c, cl.lectura); !aviso.empty())
            p.lineas.push_back(std::string(8, ' ') + aviso);
    };
    ranking(std::string(26, ' ') + t(txt::kCualidades), cualidades);
    p.lineas.insert(p.lineas.end(), {"", ""});
    ranking(std::string(26, ' ') + t(txt::kIntereses), intereses);
    p.lineas.insert(p.lineas.end(), {"", ""});
    ranking(std::string(11, ' ') + t(txt::kCualidadesInteresesMedia), media);
    p.lineas.insert(p.lineas.end(), {"", std::string(44, ' ') + t(txt::kFirmaTalvira)});

    // Second section: the studies of the three first areas.
    auto& s = r.segunda;
    s.titulo = t(txt::kEstudiosRelacionadosAreas);
    s.rutina = Impreso::Rutina::columnas;
    s.anchoFijo = false;
    s.lineas = {""};
    for (std::size_t k = 0; k < ordenAreas.size() && k < kAreasRelacionadas; ++k) {
        const int a = ordenAreas[k];
        if (a < 1 || a > kAreasConsejo) continue;
        s.lineas.push_back(quitarBlancos(nombreArea(c, a)));
        s.negritas.push_back(static_cast<int>(s.lineas.size()));
        s.lineas.push_back("");
        for (auto& l : estudiosDeArea(c, a, "", false, " ")) s.lineas.push_back(l);
        s.lineas.insert(s.lineas.end(), {"", std::string(29, '_'), ""});
    }

    // The saved file: both sections one after the other, as the buffer holds them.
    for (const auto& l : p.lineas) r.fichero.push_back(primerosCaracteres(l, BufferInforme::kAncho));
    r.fichero.push_back(primerosCaracteres(t(txt::kEstudiosRelacionadosAreas), BufferInforme::kAncho));
    for (const auto& l : s.lineas) r.fichero.push_back(primerosCaracteres(l, BufferInforme::kAncho));
    return r;
}

}  // namespace talvira
