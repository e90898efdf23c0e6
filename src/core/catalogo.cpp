#include "core/catalogo.h"

#include "core/basica.h"
#include "core/certificados.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/titulosfp.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr char kFamiliaArtes = '5';
// Family number of each field of the records that name one.
constexpr int kCampoFamiliaGrado = 9, kCampoFamiliaSuperior = 1, kCampoFamiliaMedio = 4;
constexpr std::size_t kAnchoDescripcion = 30;

std::size_t indice(ListaCatalogo l) {
    return static_cast<std::size_t>(l);
}

int ultimaLinea(const TablaTexto& t, int num) {
    return std::clamp(num, 0, static_cast<int>(t.elementos()) - 1);
}

// The lines of a titles or certificates file that belong to code `codigo`
// (column 1), headings (a "-" in column 2) left out: columns 2..61, trimmed.
std::vector<EntradaCatalogo> lineasDeCodigo(const TablaTexto& t, int num, char codigo) {
    std::vector<EntradaCatalogo> r;
    for (int k = 1; k <= ultimaLinea(t, num); ++k) {
        const std::string_view l = t[static_cast<std::size_t>(k)];
        if (l.empty() || l[0] != codigo || columnas(l, 2, 2) == "-") continue;
        r.push_back({recortar(columnas(l, 2, 61)), k});
    }
    return r;
}

// Lines 1..n of a titles table whose record field `campo` is family n.
std::vector<EntradaCatalogo> titulosDeFamilia(const TablaTexto& t, int num, const RegistrosEnteros& datos,
                                              int campo, int familia) {
    std::vector<EntradaCatalogo> r;
    for (int k = 1; k <= ultimaLinea(t, num); ++k)
        if (datos.campo(k, campo) == familia) r.push_back({quitarBlancos(t[static_cast<std::size_t>(k)]), k});
    return r;
}

// Appends lines from a data file. A line the panel shows beginning with a blank
// is one of its headings, so the file's own indentation goes.
void anadir(std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (const auto& l : b) a.push_back(recortar(l));
}

std::string encabezado(const Comunes& c, int n) {
    return " " + c.textos.t(n);
}

// The jobs of a basic title or an initial programme: those of its five lines
// whose first five characters are not all blank.
std::vector<std::string> puestosBasica(const Comunes& c, int k) {
    std::vector<std::string> r;
    for (const auto& l :
         c.modoBasica ? salidasProfesionales(c, TipoFp::basica, k) : lineasPrograma(c, k, 6, 10))
        if (!recortar(primerosCaracteres(l, 5)).empty()) r.push_back(l);
    return r;
}

}  // namespace

int numeroFamilia(char codigo) {
    if (codigo >= '1' && codigo <= '9') return codigo - '0';
    if (codigo >= 'A' && codigo <= 'Q') return codigo - 'A' + 10;
    return 0;
}

char codigoFamilia(const Comunes& c, int f) {
    if (f < 1 || f > ultimaLinea(c.tablaFamilias, c.numFamilias)) return ' ';
    const std::string_view l = c.tablaFamilias[static_cast<std::size_t>(f)];
    return l.empty() ? ' ' : l[0];
}

std::string nombreFamilia(const Comunes& c, int f) {
    if (f < 1 || f > ultimaLinea(c.tablaFamilias, c.numFamilias)) return {};
    return quitarBlancos(columnas(c.tablaFamilias[static_cast<std::size_t>(f)], 2, 61));
}

ListasDeCatalogo listasCatalogo(const Comunes& c, int f) {
    ListasDeCatalogo r;
    const char codigo = codigoFamilia(c, f);
    const int n = numeroFamilia(codigo);
    if (n == 0) return r;
    r[indice(ListaCatalogo::grados)] =
        titulosDeFamilia(c.tablaCarreran, c.numCarreran, c.datosGrados, kCampoFamiliaGrado, n);
    r[indice(ListaCatalogo::superior)] =
        titulosDeFamilia(c.tablaFp, c.numFp, c.datosFps, kCampoFamiliaSuperior, n);
    r[indice(ListaCatalogo::medio)] =
        titulosDeFamilia(c.tablaFp2, c.numFp2, c.datosFpm, kCampoFamiliaMedio, n);
    if (codigo == kFamiliaArtes) {
        // the added rows stand for the last line of each titles file; the
        // entries before them keep their own lines
        r[indice(ListaCatalogo::superior)].push_back(
            {c.textos.t(txt::kEnsenanzasArtisticasDeportivasGs), c.numFp});
        r[indice(ListaCatalogo::medio)].push_back(
            {c.textos.t(txt::kEnsenanzasArtisticasDeportivasGm), c.numFp2});
    }
    r[indice(ListaCatalogo::basica)] = lineasDeCodigo(c.tablaFpBasica, c.numFpBasica, codigo);
    r[indice(ListaCatalogo::certificados)] = lineasDeCodigo(c.tablaCertifica, c.numCertifica, codigo);
    return r;
}

std::vector<std::string> partirDescripcion(const std::string& descripcion) {
    const std::string d = quitarBlancos(descripcion);
    if (longitudCaracteres(d) <= kAnchoDescripcion) return {d};
    const std::string inicio = primerosCaracteres(d, kAnchoDescripcion);
    const auto blanco = d.find(' ', inicio.size());
    if (blanco == std::string::npos) return {d};
    return {d.substr(0, blanco), d.substr(blanco + 1)};
}

std::vector<std::string> detalleCatalogo(const Comunes& c, ListaCatalogo lista, int f, int linea) {
    const bool artes = codigoFamilia(c, f) == kFamiliaArtes;
    std::vector<std::string> r;
    switch (lista) {
        case ListaCatalogo::grados:
            break;
        case ListaCatalogo::superior:
            r.push_back(encabezado(c, 277));
            anadir(r, requisitosGradoSuperior(c, linea));
            if (!artes) {
                r.emplace_back();
                r.push_back(encabezado(c, 271));
                anadir(r, salidasProfesionales(c, TipoFp::superior, linea));
            }
            break;
        case ListaCatalogo::medio:
            r.push_back(encabezado(c, 277));
            anadir(r, requisitosGradoMedio(c));
            r.emplace_back();
            if (!artes) {
                r.push_back(encabezado(c, 271));
                anadir(r, salidasProfesionales(c, TipoFp::medio, linea));
            }
            break;
        case ListaCatalogo::basica:
            r.push_back(encabezado(c, 277));
            anadir(r, detalleBasica(c, DetalleBasica::requisitos, linea));
            r.emplace_back();
            r.push_back(encabezado(c, 271));
            anadir(r, puestosBasica(c, linea));
            break;
        case ListaCatalogo::certificados: {
            if (linea < 1 || linea > std::min(c.numCertificah, c.numCertifica)) break;
            r.push_back(encabezado(c, 29));
            std::string requisitos;
            for (const auto& l : requisitosDeCertificado(c, linea)) requisitos += l + "   ";
            r.push_back(requisitos);
            r.push_back(encabezado(c, 582));
            r.push_back(horasCertificado(c, linea));
            r.push_back(encabezado(c, 271));
            anadir(r, partirDescripcion(descripcionCertificado(c, linea)));
            break;
        }
    }
    return r;
}

std::array<std::string, kListasCatalogo> encabezadosCatalogo(const Comunes& c) {
    const auto& t = c.textos;
    return {t.t(txt::kGradosUniversitariosCatalogo), t.t(txt::kGradoSuperior), t.t(txt::kGradoMedio),
            t.t(txt::kPcpi) + " / " + t.t(txt::kFpBasica), t.t(txt::kCertificadosProfesionalidad)};
}

Impreso informeCatalogo(const Comunes& c, int f, const ListasDeCatalogo& listas) {
    Impreso r;
    r.titulo = quitarBlancos(c.textos.t(txt::kCatalogoTitulos)) + ": " + nombreFamilia(c, f);
    r.anchoFijo = false;
    r.tamano = 12;
    const auto encabezados = encabezadosCatalogo(c);
    for (std::size_t l = 0; l < listas.size(); ++l) {
        if (listas[l].empty()) continue;
        r.lineas.emplace_back();
        r.lineas.push_back(encabezados[l]);
        r.negritas.push_back(static_cast<int>(r.lineas.size()));
        for (const auto& e : listas[l]) r.lineas.push_back(" -" + e.texto);
    }
    return r;
}

}  // namespace talvira
