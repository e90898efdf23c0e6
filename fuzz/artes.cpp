// The arts files as the degree explorer loads them, every listing of every
// discipline and the printout, with a communities file and interface texts.
#include "core/artes.h"
#include "comun.h"
#include "core/avisos.h"
#include "core/cargadores.h"
#include "core/comunes.h"
#include "core/informesgrados.h"
#include "core/nombrestextos.h"
#include "modelo.h"

namespace txt = talvira::txt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace talvira;
    const auto p = fuzz::partes(datos, tamano, 3);
    const auto arte = fuzz::escribir("arte", p[0]);
    const auto comunida = fuzz::escribir("comunida", p[1]);
    const auto textos = fuzz::escribir("textos", p[2]);
    AvisosGuardados avisos;
    Comunes& c = fuzz::comunesNuevos();
    auto ctx = c.contexto(avisos);
    cargarTabla(ctx, comunida, c.tablaComunida, c.numComunida, c.ancho50);
    if (cargarTextos(ctx, textos, c.tablaTextos)) c.textos.copiarTextos(c.tablaTextos);

    for (auto d : {Disciplina::plasticas, Disciplina::musica, Disciplina::danza, Disciplina::dramatico}) {
        int num = 0;
        fuzz::exigir(cargarTabla(ctx, arte, c.tablaArtes, num, c.ancho90), "a readable arts file refused");
        fuzz::tabla(c.tablaArtes, num, "arts table");
        const auto f = leerFicheroArtes(d, c.tablaArtes, num);
        fuzz::rango(f.num(), 0, num, "arts lines");
        fuzz::rango(f.f1, 0, f.num(), "f1 marker");
        fuzz::rango(f.f2, 0, f.num(), "f2 marker");
        fuzz::textos(f.lineas, 60, "arts line");
        fuzz::textos(seccionTitulos(f), 60, "arts titles");
        const auto especialidades = seccionEspecialidades(f);
        fuzz::textos(especialidades, 60, "arts specialities");
        for (const auto& centro : centrosPlasticas(f)) {
            fuzz::texto(centro.nombre, 60, "arts centre");
            fuzz::texto(centro.telefono, 60, "arts telephone");
            fuzz::texto(centro.direccion, 60, "arts address");
            fuzz::rango(static_cast<long long>(centro.especialidades.size()), 0, 5, "centre specialities");
        }
        for (int s = -1; s <= static_cast<int>(especialidades.size()) + 1; ++s)
            fuzz::textos(centrosPorEspecialidad(f, s, c.tablaComunida), 1024, "centres of a speciality");
        for (int k = -1; k <= 21; ++k)
            fuzz::textos(centrosDeComunidad(f, k, c.tablaComunida, c.textos.t(txt::kNoHayCentro)), 1024,
                         "centres of a community");
        fuzz::textos(todosLosCentrosPlasticas(f, c.tablaComunida), 1024, "every plastic-arts centre");
        fuzz::textos(centrosArtes(f, c.tablaComunida), 1024, "arts centres");
        fuzz::impreso(c, informeArtes(f, c.tablaComunida, c.textos));
    }
    return 0;
}
