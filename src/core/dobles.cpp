#include "core/dobles.h"

#include "core/nombrestextos.h"
#include "core/texto.h"

namespace talvira {

namespace {

constexpr std::size_t kAnchoOtroGrado = 45;

std::string nombreCentro(const CentroDobles& centro) {
    return recortar(centro.nombre);
}

// The grid rows of the double degrees containing degree d, by centre (of
// community k, or of every community for k = 0): the centre's heading, then one
// row per pair named by the other degree; and the communities of those centres.
DoblesEnRejilla cuerpoDobles(const Comunes& c, int d, int k) {
    DoblesEnRejilla r;
    for (const auto& centro : c.dobles.centros) {
        if (k != 0 && centro.comunidad != k) continue;
        bool primera = true;
        for (const auto& par : centro.pares) {
            for (const int otro : {par.grado1 == d ? par.grado2 : -1, par.grado2 == d ? par.grado1 : -1}) {
                if (otro < 0) continue;
                if (primera) {
                    r.filas.push_back(FilaRejilla{"- " + nombreCentro(centro), "", 0});
                    if (centro.comunidad >= 1 && centro.comunidad <= DatosUniversidad::kComunidades)
                        r.comunidades[static_cast<std::size_t>(centro.comunidad)] = true;
                    primera = false;
                }
                r.filas.push_back(FilaRejilla{
                    "+ " + rellenar(nombreCarreraRecortado(c, otro), kAnchoOtroGrado), " " + par.nota, otro});
            }
        }
    }
    return r;
}

// The three title rows of both grids.
std::vector<FilaRejilla> titulosDobles(const Comunes& c, int d) {
    const auto& t = c.textos;
    return {FilaRejilla{"     " + t.t(txt::kDoblesGrados) + " de...", "", 0},
            FilaRejilla{"- " + nombreCarreraRecortado(c, d), "", 0},
            FilaRejilla{"     " + t.t(txt::kDondeEstudiaGrados) + "...", "", 0}};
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
    DoblesEnRejilla r = cuerpoDobles(c, d, 0);
    if (r.filas.empty()) {
        r.filas.push_back(FilaRejilla{"     " + c.textos.t(txt::kEsteGradoNo), "", 0});
        return r;
    }
    auto filas = titulosDobles(c, d);
    filas.insert(filas.end(), r.filas.begin(), r.filas.end());
    r.filas = std::move(filas);
    return r;
}

std::vector<FilaRejilla> doblesDeComunidad(const Comunes& c, int d, int k) {
    auto filas = titulosDobles(c, d);
    const auto cuerpo = cuerpoDobles(c, d, k).filas;
    filas.insert(filas.end(), cuerpo.begin(), cuerpo.end());
    return filas;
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
        r.lineas.push_back(c.textos.t(txt::kNoHayCentro));
        r.universidades.push_back(0);
    }
    return r;
}

}  // namespace talvira
