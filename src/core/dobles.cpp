#include "dobles.h"

#include "texto.h"

namespace talvira {

namespace {

constexpr std::size_t kAnchoOtroGrado = 45;

std::string nombreCentro(const CentroDobles& centro) {
    return recortar(centro.nombre);
}

// s followed by blanks up to n characters (a longer s is kept whole).
std::string rellenarHasta(std::string s, std::size_t n) {
    const auto largo = longitudCaracteres(s);
    if (largo < n) s.append(n - largo, ' ');
    return s;
}

}  // namespace

bool estaEnDobles(const TablaDobles& dobles, int d) {
    for (const auto& centro : dobles.centros)
        for (const auto& par : centro.pares)
            if (par.grado1 == d || par.grado2 == d) return true;
    return false;
}

std::vector<LineaGrado> menuDobles(const Comunes& c) {
    std::vector<LineaGrado> lineas;
    for (int rama = 1; rama <= 5; ++rama) {
        lineas.push_back(LineaGrado{recortar(nombreRama(c, rama)), 0, true});
        for (int d = 1; d <= numGrados(c); ++d)
            if (ramaGrado(c, d) == rama && estaEnDobles(c.dobles, d))
                lineas.push_back(LineaGrado{nombreCarreraRecortado(c, d), d, false});
    }
    return lineas;
}

std::vector<LineaGrado> doblesDeGrado(const Comunes& c, int d) {
    std::vector<LineaGrado> lineas;
    const std::string propio = " " + recortar(primerosCaracteres(nombreCarrera(c, d), 20)) + ". + ";
    for (const auto& centro : c.dobles.centros) {
        bool primera = true;
        auto escribir = [&](int otro) {
            if (primera) {
                lineas.push_back(LineaGrado{"", 0, false});
                lineas.push_back(LineaGrado{"        " + nombreCentro(centro), 0, true});
                primera = false;
            }
            lineas.push_back(LineaGrado{propio + nombreCarreraRecortado(c, otro), otro, false});
        };
        for (const auto& par : centro.pares) {
            if (par.grado1 == d) escribir(par.grado2);
            if (par.grado2 == d) escribir(par.grado1);
        }
    }
    return lineas;
}

DoblesEnRejilla rejillaDoblesDeGrado(const Comunes& c, int d) {
    DoblesEnRejilla r;
    const auto& t = c.textos;
    std::vector<FilaRejilla> cuerpo;
    for (const auto& centro : c.dobles.centros) {
        bool primera = true;
        for (const auto& par : centro.pares) {
            if (par.grado1 != d && par.grado2 != d) continue;
            if (primera) {
                cuerpo.push_back(FilaRejilla{"- " + nombreCentro(centro), "", 0});
                if (centro.comunidad >= 1 && centro.comunidad <= DatosUniversidad::kComunidades)
                    r.comunidades[static_cast<std::size_t>(centro.comunidad)] = true;
                primera = false;
            }
            const int otro = par.grado1 == d ? par.grado2 : par.grado1;
            cuerpo.push_back(FilaRejilla{"+ " + rellenarHasta(nombreCarreraRecortado(c, otro), kAnchoOtroGrado),
                                         " " + par.nota, otro});
        }
    }
    if (cuerpo.empty()) {
        r.filas.push_back(FilaRejilla{"     " + t.t(393), "", 0});
        return r;
    }
    r.filas.push_back(FilaRejilla{"     " + t.t(242) + " de...", "", 0});
    r.filas.push_back(FilaRejilla{"- " + nombreCarreraRecortado(c, d), "", 0});
    r.filas.push_back(FilaRejilla{"     " + t.t(593) + "...", "", 0});
    r.filas.insert(r.filas.end(), cuerpo.begin(), cuerpo.end());
    return r;
}

UniversidadesComunidad centrosDoblesDeComunidad(const Comunes& c, int k) {
    UniversidadesComunidad r;
    r.titulo = nombreComunidad(c, k);
    for (std::size_t g = 0; g < c.dobles.centros.size(); ++g)
        if (c.dobles.centros[g].comunidad == k) {
            r.lineas.push_back(nombreCentro(c.dobles.centros[g]));
            r.universidades.push_back(static_cast<int>(g + 1));
        }
    if (r.lineas.empty()) {
        r.lineas.push_back(c.textos.t(292));
        r.universidades.push_back(0);
    }
    return r;
}

}  // namespace talvira
