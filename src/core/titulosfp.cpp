#include "core/titulosfp.h"

#include "core/nodosesquema.h"

#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

const TablaTexto& cabeceras(const Comunes& c, TipoFp tipo) {
    return tipo == TipoFp::superior ? c.titulosFp : c.titulosFp2;
}

const std::vector<int>& lineasCabecera(const Comunes& c, TipoFp tipo) {
    return tipo == TipoFp::superior ? c.lineaTituloFp : c.lineaTituloFp2;
}

const GruposFamilias& grupos(const Comunes& c, TipoFp tipo) {
    return tipo == TipoFp::superior ? c.gruposGs : c.gruposGm;
}

const TablaBloques& bloques(const Comunes& c, TipoFp tipo) {
    switch (tipo) {
        case TipoFp::superior:
            return c.bloquesAsignafp;
        case TipoFp::medio:
            return c.bloquesAsignagm;
        case TipoFp::basica:
            break;
    }
    return c.bloquesAsignaba;
}

bool esTitulo(const Comunes& c, TipoFp tipo, int t) {
    return t >= 1 && t <= numLineasTitulos(c, tipo);
}

std::vector<std::string> lineasDeBloque(const Comunes& c, TipoFp tipo, int t, int desde, int hasta) {
    std::vector<std::string> r;
    if (!esTitulo(c, tipo, t)) return r;
    for (int k = desde; k <= hasta; ++k) r.push_back(quitarBlancos(bloques(c, tipo).entrada(t, k)));
    return r;
}

}  // namespace

const TablaTexto& tablaTitulos(const Comunes& c, TipoFp tipo) {
    switch (tipo) {
        case TipoFp::superior:
            return c.tablaFp;
        case TipoFp::medio:
            return c.tablaFp2;
        case TipoFp::basica:
            break;
    }
    return c.tablaFpBasica;
}

int numLineasTitulos(const Comunes& c, TipoFp tipo) {
    const int n = tipo == TipoFp::superior ? c.numFp : tipo == TipoFp::medio ? c.numFp2 : c.numFpBasica;
    return std::clamp(n, 0, static_cast<int>(kLineasTabla) - 1);
}

std::string nombreDeTitulo(const Comunes& c, TipoFp tipo, int t) {
    if (!esTitulo(c, tipo, t)) return {};
    return quitarBlancos(tablaTitulos(c, tipo)[static_cast<std::size_t>(t)]);
}

int numCabeceras(const Comunes& c, TipoFp tipo) {
    if (tipo == TipoFp::basica) return 0;
    const int n = tipo == TipoFp::superior ? c.numTitulosFp : c.numTitulosFp2;
    return std::clamp(n, 0, static_cast<int>(lineasCabecera(c, tipo).size()) - 2);
}

std::string familiaDeCabecera(const Comunes& c, TipoFp tipo, int k) {
    if (k < 1 || k > numCabeceras(c, tipo)) return {};
    return quitarBlancos(cabeceras(c, tipo)[static_cast<std::size_t>(k)]);
}

std::vector<int> titulosDeCabecera(const Comunes& c, TipoFp tipo, int k) {
    std::vector<int> r;
    const int n = numCabeceras(c, tipo);
    if (k < 1 || k > n) return r;
    const auto& lineas = lineasCabecera(c, tipo);
    const int ultima = numLineasTitulos(c, tipo);
    const int desde = lineas[static_cast<std::size_t>(k)] + 1;
    const int hasta = k < n ? lineas[static_cast<std::size_t>(k) + 1] - 1 : ultima;
    for (int t = std::max(desde, 1); t <= std::min(hasta, ultima); ++t) r.push_back(t);
    return r;
}

std::vector<int> cabecerasDeGrupo(const Comunes& c, TipoFp tipo, int g) {
    std::vector<int> r;
    if (tipo == TipoFp::basica || g < 1 || g > GruposFamilias::kGrupos) return r;
    for (int s = 1; s <= GruposFamilias::kHuecos; ++s)
        if (int h = grupos(c, tipo).cabeceras[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)])
            r.push_back(h);
    return r;
}

std::vector<FilaFamilia> familiasDeGrupo(const Comunes& c, TipoFp tipo, int g) {
    std::vector<FilaFamilia> r;
    for (int h : cabecerasDeGrupo(c, tipo, g)) r.push_back({h, familiaDeCabecera(c, tipo, h)});
    if (g != 6) return r;
    const std::size_t primeraSegunda = tipo == TipoFp::superior ? 3 : 2;  // rows before the second category
    if (r.size() > primeraSegunda) r.resize(primeraSegunda);
    const int principales = tipo == TipoFp::superior ? c.numPrincipalesFp : c.numPrincipalesFp2;
    for (int h = principales + 1; h <= numCabeceras(c, tipo); ++h) {
        std::string nombre = familiaDeCabecera(c, tipo, h);
        if (nombre.rfind('|', 0) == 0) nombre.erase(0, 1);
        r.push_back({h, nombre});
    }
    return r;
}

FamiliaDeTitulo familiaDeTitulo(const Comunes& c, TipoFp tipo, int t) {
    for (int g = 1; g <= 9; ++g) {
        const auto familias = familiasDeGrupo(c, tipo, g);
        for (std::size_t f = 0; f < familias.size(); ++f) {
            const auto titulos = titulosDeCabecera(c, tipo, familias[f].cabecera);
            if (std::find(titulos.begin(), titulos.end(), t) != titulos.end())
                return {g, static_cast<int>(f) + 1};
        }
    }
    return {};
}

std::vector<std::string> salidasProfesionales(const Comunes& c, TipoFp tipo, int t) {
    return lineasDeBloque(c, tipo, t, 1, 5);
}

std::vector<std::string> modulosDeTitulo(const Comunes& c, TipoFp tipo, int t) {
    return lineasDeBloque(c, tipo, t, 6, 25);
}

std::vector<std::string> modulosEnLista(const std::vector<std::string>& modulos) {
    std::vector<std::string> r = modulos;
    if (r.size() >= 2 && !recortar(r[1]).empty()) r.insert(r.begin() + 1, std::string());
    return r;
}

std::vector<std::string> requisitosGradoMedio(const Comunes& c) {
    return lineasTema(c, 17);
}

std::vector<std::string> requisitosGradoSuperior(const Comunes& c, int t) {
    std::vector<std::string> r;
    if (!esTitulo(c, TipoFp::superior, t)) return r;
    for (int pos = 5; pos <= 17; ++pos) {
        const int linea = c.datosFps.campo(t, pos);
        if (linea >= 1 && linea <= c.numReqfp)
            r.push_back(quitarBlancos(c.tablaReqfp[static_cast<std::size_t>(linea)]));
    }
    return r;
}

std::vector<int> datosTitulo(const Comunes& c, TipoFp tipo, int t) {
    if (tipo == TipoFp::basica) return {};
    const RegistrosEnteros& datos = tipo == TipoFp::superior ? c.datosFps : c.datosFpm;
    if (t < 1 || t > datos.formato().registros) return {};
    std::vector<int> r;
    for (int k = 1; k <= datos.formato().campos; ++k) r.push_back(datos.campo(t, k));
    return r;
}

void prepararFamilias(Comunes& c) {
    c.gruposGm = derivarGrupos(c.tablaFamilias, c.numFamilias, kLineaGruposGm);
    c.gruposGs = derivarGrupos(c.tablaFamilias, c.numFamilias, kLineaGruposGs);
    c.numFamilias = kFamiliasProfesionales;
}

}  // namespace talvira
