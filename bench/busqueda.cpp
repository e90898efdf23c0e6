// The search index against the start-up it is built in: the shared start-up and
// every data file the windows load at their creation, in their order, with the
// index built from the loaded tables, against the same without the index; and
// what one query costs as the student types. Once in Castilian and once in
// Catalan (where the index also reads the Castilian names beside the program).
// Run from the program's folder:
//   cd build-bench/app && ../bench/bench_busqueda [pairs]

#include "core/busqueda.h"
#include "bench/medida.h"
#include "core/avisos.h"
#include "core/cargasfp.h"
#include "core/comunes.h"
#include "core/cuestionarios.h"
#include "core/universidad.h"

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace talvira;

namespace {

struct Arranque {
    Comunes c;
    DatosUniversidad u;
    AvisosGuardados avisos;
};

// What the creation of the windows loads, in the program's order.
void cargarComoLasVentanas(Arranque& a, const std::vector<std::string>& parametros) {
    arrancar(a.c, a.avisos, "", parametros, 900, [](Comunes&) {});
    cargarFicherosIdioma(a.c, a.u, a.avisos);
    cargarFicherosUniversidad(a.c, a.u, a.avisos);
    cargarFicherosSuperior(a.c, a.avisos);
    cargarCuestionarioConsejo(a.c, a.avisos);
    cargarFicherosEso(a.c, a.avisos);
    cargarCuestionariosESO(a.c, a.avisos);
    cargarFicherosIniPro(a.c, a.avisos);
    cargarFicherosCertificados(a.c, a.avisos);
    cargarCuestionarioProfesiones(a.c, a.avisos);
}

void medir(const char* clave, const std::vector<std::string>& parametros, int n) {
    std::size_t entradas = 0;
    auto arranque = [&](bool conIndice) {
        auto a = std::make_unique<Arranque>();
        return medida::milisegundos([&] {
            cargarComoLasVentanas(*a, parametros);
            if (conIndice) entradas = indiceBusqueda(a->c, "").size();
        });
    };
    {
        Arranque a;
        cargarComoLasVentanas(a, parametros);
        std::fprintf(stderr, "%s: %d grados, %d títulos GS, %d certificados, error %d, %zu avisos%s%s\n",
                     clave, a.c.numCarreran, a.c.numFp, a.c.numCertifica, a.c.errorCarga,
                     a.avisos.mensajes.size(), a.avisos.mensajes.empty() ? "" : ": ",
                     a.avisos.mensajes.empty() ? "" : a.avisos.mensajes.front().c_str());
    }
    arranque(true);  // first touch of the files and of the allocator
    const auto p = medida::medirPares(
        n, [&] { return arranque(true); }, [&] { return arranque(false); });
    std::fprintf(stderr, "%s: %zu entradas en el índice, %.3f ms más que sin él\n", clave, entradas,
                 p.diferencia());
    medida::informar(clave, p.medianaPrograma(), p.medianaBase(), p.cociente(), "ms", p.cuartilesCociente());

    // A query per keystroke: the hits of each word of the road, typed letter by letter.
    Arranque a;
    cargarComoLasVentanas(a, parametros);
    const auto indice = indiceBusqueda(a.c, "");
    std::vector<double> porTecla;
    for (const std::string palabra : {"enfermeria", "mecanica", "informatica", "peluqueria", "IMPQ0108"})
        for (std::size_t k = 1; k <= palabra.size(); ++k)
            porTecla.push_back(medida::milisegundos([&] { indice.buscar(palabra.substr(0, k), 8); }));
    std::fprintf(stderr, "%s: una tecla, mediana %.3f ms\n", clave, medida::mediana(porTecla));
}

}  // namespace

int main(int argc, char** argv) {
    const int n = medida::pares(argc, argv, 21);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the runs measure the work, not new pages (as bench_cargadores)
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    medir("busqueda", {}, n);
    medir("busqueda_catVal", {"x", "N", "1"}, n);
    return 0;
}
