#include "core/ofertasfp.h"

#include "core/muestras.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

const ListasEnteros& ofertas(const Comunes& c, TipoFp tipo) {
    switch (tipo) {
        case TipoFp::superior:
            return c.datosLugGs;
        case TipoFp::medio:
            return c.datosLugGm;
        case TipoFp::basica:
            break;
    }
    return c.datosLugBasica;
}

std::string_view lineaComunida(const Comunes& c, int n) {
    static const std::string vacia;
    if (n < 1 || n > std::min(c.numComunida, static_cast<int>(kLineasTabla) - 1)) return vacia;
    return c.tablaComunida[static_cast<std::size_t>(n)];
}

const std::string& codigo(const Comunes& c, int p) {
    static const std::string vacio;
    if (p < 1 || p >= static_cast<int>(c.codigoProvincia.size())) return vacio;
    return c.codigoProvincia[static_cast<std::size_t>(p)];
}

}  // namespace

int primeraProvincia(const Comunes& c, int comunidad) {
    if (comunidad < 1 || comunidad > kComunidades) return 0;
    return leerEntero(columnas(lineaComunida(c, comunidad), 1, 2)).value_or(0);
}

std::vector<Provincia> provinciasDe(const Comunes& c, int comunidad) {
    std::vector<Provincia> r;
    if (comunidad < 1 || comunidad > kComunidades) return r;
    const int primera = primeraProvincia(c, comunidad);
    for (int n = kComunidades + 1; n <= c.numComunida; ++n) {
        const std::string_view l = lineaComunida(c, n);
        if (leerEntero(columnas(l, 1, 2)) == comunidad)
            r.push_back({primera + static_cast<int>(r.size()), recortar(columnasDesde(l, 3))});
    }
    if (r.empty()) r.push_back({primera, recortar(columnasDesde(lineaComunida(c, comunidad), 3))});
    return r;
}

int provinciaDeComunidad(const Comunes& c, int comunidad, int i) {
    return primeraProvincia(c, comunidad) + i - 1;
}

int listaDeProvincia(const Comunes& c, int p) {
    const std::string& s = codigo(c, p);
    return !s.empty() && s[0] >= '1' && s[0] <= '4' ? s[0] - '0' : 0;
}

char zonaDeProvincia(const Comunes& c, int p) {
    const std::string& s = codigo(c, p);
    return s.size() >= 2 ? s[1] : ' ';
}

const TablaTexto& listaLugares(const Comunes& c, int lista) {
    switch (lista) {
        case 1:
            return c.tablaLu1;
        case 2:
            return c.tablaLu2;
        case 3:
            return c.tablaLu3;
        default:
            return c.tablaLu4;
    }
}

int numLugares(const Comunes& c, int lista) {
    if (lista < 1 || lista > kListasLugares) return 0;
    const int n = lista == 1 ? c.numLu1 : lista == 2 ? c.numLu2 : lista == 3 ? c.numLu3 : c.numLu4;
    return std::clamp(n, 0, std::min(static_cast<int>(kLineasTabla) - 1, formato::datluggm.registros));
}

const TablaTexto& listaLugaresDe(const Comunes& c, TipoFp tipo, int lista) {
    return tipo == TipoFp::basica && lista == 2 ? c.tablaLu2Basica : listaLugares(c, lista);
}

int numLugaresDe(const Comunes& c, TipoFp tipo, int lista) {
    if (tipo != TipoFp::basica || lista != 2) return numLugares(c, lista);
    return std::clamp(c.numLu2Basica, 0,
                      std::min(static_cast<int>(kLineasTabla) - 1, formato::datlugbas.registros));
}

std::vector<int> lugaresDeListaEnZona(const Comunes& c, int lista, char zona) {
    return lugaresEnZona(c, TipoFp::medio, lista, zona);
}

std::vector<int> lugaresEnZona(const Comunes& c, TipoFp tipo, int lista, char zona) {
    std::vector<int> r;
    const TablaTexto& t = listaLugaresDe(c, tipo, lista);
    for (int p = 1; p <= numLugaresDe(c, tipo, lista); ++p) {
        const std::string_view l = t[static_cast<std::size_t>(p)];
        if (!l.empty() && l[0] == zona) r.push_back(p);
    }
    return r;
}

std::vector<int> titulosDeLugar(const Comunes& c, TipoFp tipo, int lista, int lugar) {
    if (lista < 1 || lista > kListasLugares || lugar < 1 || lugar > numLugaresDe(c, tipo, lista)) return {};
    return ofertas(c, tipo).lista(lista, lugar);
}

bool zonaOfrece(const Comunes& c, TipoFp tipo, int titulo, int lista, char zona) {
    for (int p : lugaresDeListaEnZona(c, lista, zona)) {
        const auto t = titulosDeLugar(c, tipo, lista, p);
        if (std::find(t.begin(), t.end(), titulo) != t.end()) return true;
    }
    return false;
}

bool comunidadOfrece(const Comunes& c, TipoFp tipo, int titulo, int comunidad) {
    for (const auto& prov : provinciasDe(c, comunidad)) {
        const int lista = listaDeProvincia(c, prov.indice);
        if (lista != 0 && zonaOfrece(c, tipo, titulo, lista, zonaDeProvincia(c, prov.indice))) return true;
    }
    return false;
}

std::vector<int> lugaresDeComarca(const Comunes& c, int m) {
    if (m < 1 || m > c.comarcas.num) return {};
    return lineasDeUnion(c.unionesLu4, c.comarcas.codigos[static_cast<std::size_t>(m)]);
}

std::vector<int> lugaresDeZonaMadrid(const Comunes& c, int z) {
    return lineasDeUnion(c.unionesLu2, c.zonas.codigo(z));
}

std::vector<FilaCentro> lugaresDeTitulo(const Comunes& c, TipoFp tipo, int titulo, int comunidad) {
    std::vector<FilaCentro> r;
    bool alguno = false;
    const auto provincias = provinciasDe(c, comunidad);
    for (const auto& prov : provincias) {
        const int lista = listaDeProvincia(c, prov.indice);
        std::vector<FilaCentro> filas;
        if (lista != 0) {
            const TablaTexto& tabla = listaLugaresDe(c, tipo, lista);
            for (int p : lugaresEnZona(c, tipo, lista, zonaDeProvincia(c, prov.indice))) {
                const auto t = titulosDeLugar(c, tipo, lista, p);
                if (std::find(t.begin(), t.end(), titulo) == t.end()) continue;
                const std::string_view l = tabla[static_cast<std::size_t>(p)];
                filas.push_back({columnas(l, 2, 45), telefonoVisible(columnas(l, 46, 54))});
            }
        }
        // the heading only over places; the closing blank row after every province
        if (!filas.empty() && provincias.size() >= 2)
            r.push_back({"- " + primerosCaracteres(prov.nombre + std::string(35, ' '), 35) + "       ", ""});
        alguno = alguno || !filas.empty();
        r.insert(r.end(), filas.begin(), filas.end());
        r.push_back({"", ""});
    }
    if (!alguno) r.clear();  // a community without such a centre lists nothing
    return r;
}

}  // namespace talvira
