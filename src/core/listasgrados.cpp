#include "core/listasgrados.h"

#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

// A grid row from a line: its first `ancho` characters, then " " + the next four.
FilaRejilla fila(const std::string& linea, std::size_t ancho, int grado = 0) {
    return {primerosCaracteres(linea, ancho), " " + columnas(linea, ancho + 1, ancho + 4), grado};
}

NodoArbol hoja(const Comunes& c, int d) {
    return {nombreCarreraRecortado(c, d), d, {}};
}

}  // namespace

std::string rellenar(std::string s, std::size_t n) {
    const std::size_t largo = longitudCaracteres(s);
    if (largo < n) s.append(n - largo, ' ');
    return s;
}

UniversidadesComunidad universidadesDeComunidad(const Comunes& c, int k) {
    UniversidadesComunidad r;
    r.titulo = nombreComunidad(c, k);
    for (int u = 1; u <= c.lugares.num; ++u)
        if (comunidadUniversidad(c, u) == k) {
            r.lineas.push_back(recortar(nombreUniversidad(c, u)));
            r.universidades.push_back(u);
        }
    if (r.lineas.empty()) {
        r.lineas.push_back(c.textos.t(txt::kNoHayCentro));
        r.universidades.push_back(0);
    }
    return r;
}

std::vector<FilaRejilla> gradosDeUniversidad(const Comunes& c, int u) {
    struct Linea {
        std::string texto;
        int grado, rama;
    };
    std::vector<Linea> lineas;
    for (int d = 1; d <= numGrados(c); ++d)
        for (const auto& o : ofertasGrado(c, d))
            if (o.universidad == u)
                lineas.push_back(
                    {rellenar(primerosCaracteres(nombreCarrera(c, d), 50), 50) + textoNota(o.nota), d,
                     ramaGrado(c, d)});

    std::vector<FilaRejilla> filas;
    if (lineas.size() >= 16) {
        for (int b = 1; b <= 5; ++b) {
            const auto encabezado = filas.size();
            for (const auto& l : lineas)
                if (l.rama == b) filas.push_back(fila(l.texto, 50, l.grado));
            if (filas.size() > encabezado)
                filas.insert(filas.begin() + static_cast<std::ptrdiff_t>(encabezado),
                             fila("-   " + nombreRama(c, b), 50));
        }
    } else {
        for (const auto& l : lineas) filas.push_back(fila(l.texto, 50, l.grado));
    }

    const CentroDobles* centro = c.dobles.centro(u);
    if (centro && !centro->pares.empty()) {
        filas.push_back({});
        filas.push_back(fila("-                " + c.textos.t(txt::kDoblesGrados), 50));
        for (const auto& p : centro->pares) {
            filas.push_back(
                fila(rellenar(primerosCaracteres(nombreCarrera(c, p.grado1), 50), 50) + p.nota, 50));
            filas.push_back(fila(" + " + std::string(nombreCarrera(c, p.grado2)), 50));
            filas.push_back(fila("                 -----     ", 50));
        }
    }
    return filas;
}

std::vector<std::string> itemsRamas(const Comunes& c) {
    std::vector<std::string> r;
    for (int b = 1; b <= 5; ++b) r.push_back(nombreRama(c, b));
    r.push_back(c.textos.t(txt::kTodosGrados));
    return r;
}

std::vector<LineaGrado> listaRama(const Comunes& c, int b) {
    std::vector<LineaGrado> r;
    if (b == 2 || b == 5) {
        for (int d = 1; d <= numGrados(c); ++d)
            if (ramaGrado(c, d) == b) r.push_back({nombreCarreraRecortado(c, d), d, false});
        return r;
    }
    if (b < 1 || b > 6) return r;
    for (int g = 1; g <= c.numCarreranb; ++g) {
        std::vector<LineaGrado> grupo;
        for (int d = 1; d <= numGrados(c); ++d)
            if (grupoGrado(c, d) == g && (b == 6 || ramaGrado(c, d) == b))
                grupo.push_back({nombreCarreraRecortado(c, d), d, false});
        if (grupo.empty()) continue;
        r.push_back({nombreGrupo(c, g), 0, true});
        r.insert(r.end(), grupo.begin(), grupo.end());
    }
    return r;
}

std::vector<NodoArbol> arbolPorGrupos(const Comunes& c) {
    std::vector<NodoArbol> r;
    std::vector<bool> visto(static_cast<std::size_t>(std::max(c.numCarreranb, 0)) + 1, false);
    for (int d = 1; d <= numGrados(c); ++d) {
        const int g = grupoGrado(c, d);
        if (g < 1 || g > c.numCarreranb) {
            r.push_back(hoja(c, d));
            continue;
        }
        if (visto[static_cast<std::size_t>(g)]) continue;
        visto[static_cast<std::size_t>(g)] = true;
        NodoArbol nodo{nombreGrupo(c, g), 0, {}};
        for (int e = d; e <= numGrados(c); ++e)
            if (grupoGrado(c, e) == g) nodo.hijos.push_back(hoja(c, e));
        r.push_back(std::move(nodo));
    }
    return r;
}

std::vector<NodoArbol> arbolPorActividad(const Comunes& c, const DatosUniversidad& u) {
    std::vector<NodoArbol> r;
    const int numProfesiones = static_cast<int>(u.profesiones.size()) - 1;
    for (int k = 1; k <= c.numActivida; ++k) {
        if (k == 23 || k == 24) continue;
        const auto& linea = c.tablaActivida[static_cast<std::size_t>(k)];
        const std::string codigo = columnas(linea, 1, 4);
        NodoArbol nodo{recortar(columnasDesde(linea, 6)), 0, {}};
        for (int d = 1; d <= numGrados(c) && !recortar(codigo).empty(); ++d) {
            bool esta = false;
            for (int f = 5; f <= 8 && !esta; ++f) {
                const int p = c.datosGrados.campo(d, f);
                if (p < 1 || p > numProfesiones) continue;
                const auto& prof = u.profesiones[static_cast<std::size_t>(p)];
                esta = prof.actividad1 == codigo || prof.actividad2 == codigo;
            }
            if (esta) nodo.hijos.push_back(hoja(c, d));
        }
        r.push_back(std::move(nodo));
    }
    return r;
}

std::vector<NodoArbol> arbolPorItinerario(const Comunes& c) {
    std::vector<NodoArbol> r;
    for (int k = 1; k <= 12; ++k) {
        if (k < 12) r.push_back({recortar(c.tablaItinerar[static_cast<std::size_t>(k)]), 0, {}});
        auto& hijos = r.back().hijos;  // itinerary 12 goes under itinerary 11
        for (const int campo : {3, 4})
            for (int d = 1; d <= numGrados(c); ++d)
                if (c.datosGrados.campo(d, campo) == k) hijos.push_back(hoja(c, d));
    }
    return r;
}

std::vector<NodoArbol> arbolAlfabetico(const Comunes& c) {
    std::vector<NodoArbol> r;
    for (int d = 1; d <= numGrados(c); ++d) r.push_back(hoja(c, d));
    if (c.idiomaEnCarpeta)
        std::stable_sort(r.begin(), r.end(), [&c](const NodoArbol& a, const NodoArbol& b) {
            return primerosCaracteres(nombreCarrera(c, a.grado), 10) <
                   primerosCaracteres(nombreCarrera(c, b.grado), 10);
        });
    return r;
}

std::vector<NodoArbol> agrupacion(const Comunes& c, const DatosUniversidad& u, int item) {
    switch (item) {
        case 1:
            return arbolPorGrupos(c);
        case 2:
            return arbolPorActividad(c, u);
        case 3:
            return arbolPorItinerario(c);
        case 4:
            return arbolAlfabetico(c);
        default:
            return {};
    }
}

UniversidadesGrado universidadesDeGrado(const Comunes& c, int d) {
    UniversidadesGrado r;
    r.filas.push_back({"-                 " + c.textos.t(txt::kDondeEstudiaGrados), "", 0});
    r.filas.push_back({"", c.textos.t(txt::kNotasCorte), 0});
    const auto ofertas = ofertasGrado(c, d);
    for (int k = 1; k <= DatosUniversidad::kComunidades; ++k) {
        bool encabezado = false;
        for (const auto& o : ofertas) {
            if (comunidadUniversidad(c, o.universidad) != k) continue;
            if (!encabezado) {
                encabezado = true;
                r.filaComunidad[static_cast<std::size_t>(k)] = static_cast<int>(r.filas.size());
                r.presente[static_cast<std::size_t>(k)] = true;
                r.filas.push_back(fila("- " + nombreComunidad(c, k), 38));
            }
            const std::string linea =
                rellenar(std::string(nombreUniversidad(c, o.universidad)), 35) + textoNota(o.nota);
            r.filas.push_back(fila(" < " + linea, 38));
        }
    }
    return r;
}

}  // namespace talvira
