// The vocational-training data set cut from one input: the titles, families and
// place lists the degree explorer loads, then what the ESO window, the grado
// superior window, the basic and initial training window, the certificates
// window and the FP statistics load; then the views and printouts of each.
#include "comun.h"
#include "core/asistente.h"
#include "core/avisos.h"
#include "core/basica.h"
#include "core/cargasfp.h"
#include "core/catalogo.h"
#include "core/certificados.h"
#include "core/comunes.h"
#include "core/estadisticafp.h"
#include "core/informesfp.h"
#include "core/listadofp.h"
#include "core/ofertasfp.h"
#include "core/textos.h"
#include "core/titulosfp.h"
#include "core/universidad.h"
#include "modelo.h"

#include <array>

namespace {

using namespace talvira;

constexpr std::array kFicheros{
    "textos",   "fp",       "familias", "reqfp",     "asignafp",  "comunida",   "lu1",           "lu2",
    "lu3",      "lu4",      "datfps",   "datluggs",  "itinerar",  "materias",   "informa",       "fps",
    "fp2",      "asignagm", "datluggm", "datfpm",    "comarcas",  "comarcasm",  "datlugbas",     "fpba",
    "asignaba", "datlugip", "fpip",     "ipmodulos", "certifica", "certificah", "fami_estad.txt"};

// One in `cada` of the items 1..n, and the first and last ones, with the input's size as offset.
bool muestra(int i, int n, int cada, std::size_t tamano) {
    return i <= 3 || i >= n - 1 || (i + static_cast<int>(tamano)) % cada == 0;
}

void centros(const std::vector<FilaCentro>& filas, const char* que) {
    for (const auto& f : filas) {
        fuzz::texto(f.texto, 1024, que);
        fuzz::texto(f.telefono, 1024, que);
    }
}

void listado(Comunes& c, const ListadoFp& l, const char* que) {
    for (const auto& f : l.filas) {
        fuzz::texto(f.texto, 1024, que);
        fuzz::texto(f.telefono, 1024, que);
    }
    fuzz::rango(l.filaMarcada, 0, static_cast<long long>(l.filas.size()), que);
    fuzz::impreso(c, impresoListadoGs(c, "zona", l));
    fuzz::impreso(c, impresoListadoFp(c, "zona", 0, l));
}

void vistasBasica(Comunes& c, std::size_t tamano) {
    fuzz::tabla(c.tablaFpBasica, c.numFpBasica, "basic titles");
    fuzz::texto(encabezadoIniPro(c), 1024, "initial training heading");
    for (int fila = -1; fila <= FamiliasCodigo::kFamilias; ++fila) {
        familiaDeLugares(c, fila);
        for (const auto& t : titulosDeFamiliaBasica(c, fila)) {
            fuzz::texto(t.texto, 1024, "basic title row");
            fuzz::rango(t.titulo, 0, c.numFpBasica, "basic title");
        }
    }
    for (int t = 0; t <= c.numFpBasica + 1; ++t) {
        if (!muestra(t, c.numFpBasica, 8, tamano)) continue;
        fuzz::textos(vistaPreviaBasica(c, t), 1024, "basic preview");
        for (auto d : {DetalleBasica::requisitos, DetalleBasica::estudios, DetalleBasica::trabajo})
            fuzz::textos(detalleBasica(c, d, t), 1024, "basic detail");
        fuzz::texto(filaTituloBasica(c, t), 1024, "basic title line");
        fuzz::impreso(c, informeTituloBasica(c, t, 1, {{"- Almería", ""}, {"IES", "600000000"}}));
    }
    for (int lista = 1; lista <= 4; ++lista)
        for (char zona : {'1', '2', 'A'}) {
            const auto lugares = lugaresConTitulos(c, TipoFp::basica, lista, zona);
            const auto& tabla = listaLugaresDe(c, TipoFp::basica, lista);
            for (const auto& l : localidadesDe(tabla, lugares, lista == 2))
                fuzz::texto(l.nombre, 1024, "locality");
            const auto l = listarLugares(c, TipoFp::basica, tabla, lista, lugares, 0,
                                         [&](int t) { return filaTituloBasica(c, t); });
            centros(l.filas, "basic places");
            fuzz::impreso(c, informeLugaresBasica(c, "zona", l.filas));
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::entrarEnCarpeta();  // the windows read their files by their bare names
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const auto p = fuzz::escribirPartes(datos, tamano, kFicheros);

    AvisosGuardados avisos;
    Comunes& c = fuzz::comunesNuevos();
    DatosUniversidad u;
    fuzz::cargarExplorador(c, u, avisos);
    cargarFicherosSuperior(c, avisos);
    cargarFicherosEso(c, avisos);
    cargarFicherosCertificados(c, avisos);
    fuzz::tabla(c.tablaFp2, c.numFp2, "fp2");
    fuzz::tabla(c.titulosFp2, c.numTitulosFp2, "fp2 families");
    fuzz::tabla(c.tablaCertifica, c.numCertifica, "certifica");
    fuzz::tabla(c.tablaCertificah, c.numCertificah, "certificah");
    for (const auto& r : c.requisitosCertificado) fuzz::texto(r, 120, "certificate requirement label");

    // The grado medio and superior titles: names, details, offers and printouts.
    for (auto tipo : {TipoFp::medio, TipoFp::superior}) {
        const int n = numLineasTitulos(c, tipo);
        for (int k = 0; k <= numCabeceras(c, tipo) + 1; ++k) {
            fuzz::texto(familiaDeCabecera(c, tipo, k), 1024, "family");
            for (int t : titulosDeCabecera(c, tipo, k)) fuzz::rango(t, 1, n, "title of a family");
        }
        for (int t = 0; t <= n + 1; ++t) {
            if (!muestra(t, n, 16, tamano)) continue;
            fuzz::texto(nombreDeTitulo(c, tipo, t), 1024, "title name");
            fuzz::textos(salidasProfesionales(c, tipo, t), 1024, "jobs");
            fuzz::textos(modulosEnLista(modulosDeTitulo(c, tipo, t)), 1024, "modules");
            for (int k = 1; k <= 19; k += 6) {
                comunidadOfrece(c, tipo, t, k);
                centros(lugaresDeTitulo(c, tipo, t, k), "centres of a title");
            }
        }
    }
    for (int t = 0; t <= c.numFp + 1; ++t) {
        if (!muestra(t, c.numFp, 16, tamano)) continue;
        fuzz::textos(filasModulosSuperior(c, t), 1024, "grado superior modules");
        fuzz::impreso(c, impresoTituloGs(c, t, {1, 9, 13}).impreso);
    }
    for (int t = 0; t <= c.numFp2 + 1; ++t)
        if (muestra(t, c.numFp2, 16, tamano)) fuzz::impreso(c, impresoTituloGm(c, t, {1, 9, 13}).impreso);
    for (int m = 0; m <= 44; m += 1 + static_cast<int>(tamano % 3))
        listado(c, listadoLugaresFp(c, TipoFp::superior, 4, lugaresDeComarcaFp(c, m).lugares, true),
                "comarca");
    for (int z = 0; z <= 29; z += 1 + static_cast<int>(tamano % 3))
        listado(c, listadoLugaresFp(c, TipoFp::superior, 2, lugaresDeZonaMadridFp(c, z).lugares, false),
                "Madrid zone");
    for (int prov = 0; prov <= 65; prov += 7)
        for (auto tipo : {TipoFp::medio, TipoFp::superior}) {
            const auto l = lugaresDeProvinciaFp(c, tipo, prov, prov % 2 == 0);
            for (const auto& loc : l.localidades) fuzz::texto(loc.nombre, 1024, "locality");
            listado(c, listadoLugaresFp(c, tipo, l.lista, l.lugares, prov % 2 == 0), "province");
        }

    // The catalogue and the assistant's lists.
    for (int f = 0; f <= 27; ++f) {
        fuzz::texto(nombreFamilia(c, f), 1024, "catalogue family");
        const auto listas = listasCatalogo(c, f);
        for (std::size_t l = 0; l < listas.size(); ++l)
            for (const auto& e : listas[l]) {
                fuzz::texto(e.texto, 1024, "catalogue entry");
                fuzz::textos(detalleCatalogo(c, static_cast<ListaCatalogo>(l), f, e.linea), 1024,
                             "catalogue detail");
            }
        fuzz::impreso(c, informeCatalogo(c, f, listas));
    }
    fuzz::textos(listaDiversificacion(c), 1024, "diversification");
    fuzz::textos(listaDeMedioASuperior(c), 1024, "medio to superior");
    fuzz::textos(listaDeSuperiorAUniversidad(c), 1024, "superior to university");

    // The certificates.
    for (int fila = -1; fila <= FamiliasCodigo::kFamilias; ++fila)
        for (int a : areasDeFamilia(c, fila)) {
            fuzz::rango(a, 1, c.numCertifica, "certificate area");
            const auto certificados = certificadosDeArea(c, a);
            for (int n : certificados) {
                fuzz::rango(n, 1, c.numCertifica, "certificate");
                fuzz::texto(textoCertificado(c, n), 1024, "certificate");
                fuzz::textos(requisitosDeCertificado(c, n), 1024, "certificate requirements");
                fuzz::texto(horasCertificado(c, n), 1024, "certificate hours");
                fuzz::texto(descripcionCertificado(c, n), 1024, "certificate description");
            }
            fuzz::impreso(c, informeCertificados(c, certificados));
        }

    // Basic training, then the initial programmes over it.
    cargarFicherosIniPro(c, avisos);
    vistasBasica(c, tamano);
    c.modoBasica = false;
    cargarIniPro(c, avisos);
    vistasBasica(c, tamano);

    // The FP statistics.
    DatosEstadisticaFp d;
    cargarEstadisticaFp(c, avisos, d);
    fuzz::textos(d.lineasFp, 4 * kLimiteFichero, "statistics titles");
    const auto cuentas = lugaresPorTitulo(c, static_cast<int>(d.lineasFp.size()) - 1);
    for (auto v : {VistaFp::lugares, VistaFp::porcentaje, VistaFp::cifras, VistaFp::estudiosEmpleo}) {
        const auto g = graficoFp(v, d, cuentas, 1 + static_cast<int>(tamano % 30));
        for (const auto& f : g.filas) {
            fuzz::texto(f.nombre, 4 * kLimiteFichero, "statistics row");
            for (const auto& b : f.barras) fuzz::texto(b.etiqueta, 1024, "statistics bar");
        }
        const auto desp = desplazamientoInicial(g);
        dibujoFp(g, desp.posicion, std::nullopt);
        barraResaltada(g);
    }
    return 0;
}
