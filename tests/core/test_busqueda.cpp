#include "carpeta_temporal.h"
#include "core/busqueda.h"
#include "mundo.h"

#include <gtest/gtest.h>

namespace talvira {
namespace {

using T = TipoBusqueda;

// One small world holding a few entries of every kind, some placed so that the
// file order is not the best order.
struct MundoBusqueda : Mundo {
    int enfermeria = 0, derecho = 0, ade = 0;
    MundoBusqueda() {
        grado({"Bioinformática"});
        grado({"Ingeniería Informática"});
        grado({"Informática de Gestión"});
        grado({"Informática"});
        enfermeria = grado({"Enfermería"});
        grado({"Ingeniería Mecánica"});
        derecho = grado({"Derecho"});
        ade = grado({"Administración y Dirección de Empresas"});
        c.dobles.centros.push_back(
            {1, "Universidad de Sevilla", {{0, derecho, ade, " 9,1"}, {0, ade, derecho, " 9,3"}}});

        titulo(true, "-Sanidad", {});
        titulo(true, "Higiene Bucodental", {});
        titulo(true, "-Informática y Comunicaciones|", {});
        titulo(true, "Desarrollo de Aplicaciones Web", {});
        titulo(false, "-Sanidad", {});
        titulo(false, "Cuidados Auxiliares de Enfermería", {});
        titulo(false, "-Transporte y Mantenimiento de Vehículos", {});
        titulo(false, "Electromecánica de Vehículos Automóviles", {});
        titulo(false, "-Imagen Personal", {});
        titulo(false, "Peluquería y Cosmética Capilar", {});

        c.modoBasica = true;
        lineas(c.tablaFpBasica, c.numFpBasica, {"C-Imagen Personal", "C Peluquería y Estética"});
        lineas(c.tablaCertifica, c.numCertifica, {"3-Agraria", "3Actividades auxiliares en viveros"});
        lineas(c.tablaCertificah, c.numCertificah, {"", "A  340 AGAO0108: Actividades auxiliares en viveros"},
               90);
        profesion("SANI", "", "Enfermero", 0, 0);
        profesion("SANI", "", "Enfermero", 0, 0);  // listed twice in the file: found once
        profesion("MECA", "", "Mecánico de automóviles", 0, 0);
        lineas(c.tablaInforma, c.numInforma,
               {"17 REQUISITOS DE ACCESO AL GRADO MEDIO", "17Acceso directo con el título de ESO",
                "77 TEMA QUE NINGÚN NODO MUESTRA"});
    }
};

// The hits as "kind name" lines, group after group, best first.
std::vector<std::string> hallados(const IndiceBusqueda& indice, const std::string& consulta,
                                  std::size_t maximo = 10) {
    static const char* kTipos[] = {"grado",  "doble",       "superior",  "medio",
                                   "basica", "certificado", "profesion", "tema"};
    std::vector<std::string> r;
    for (const auto& g : indice.buscar(consulta, maximo))
        for (const auto& h : g.coincidencias)
            r.push_back(std::string(kTipos[static_cast<int>(g.tipo)]) + " " + h.elemento.nombre);
    return r;
}

TEST(Busqueda, Normalizar) {
    const std::pair<const char*, const char*> casos[] = {
        {"Enfermería", "enfermeria"},
        {"  Mant. y Control  de la Maquinaria ", "mant y control de la maquinaria"},
        {"ÑANDÚ Ça", "nandu ca"},
        {"Col·legi d'Infermeria", "collegi d infermeria"},
        {"AGAO0108:", "agao0108"},
        {"Técnico/a", "tecnico a"},
        {"", ""},
    };
    for (const auto& [texto, normal] : casos) EXPECT_EQ(normalizarBusqueda(texto), normal) << texto;
}

TEST(Busqueda, ConsultasYResultados) {
    MundoBusqueda m;
    const auto indice = indiceBusqueda(m.c, "");
    const struct {
        const char* consulta;
        std::vector<std::string> esperados;
    } casos[] = {
        // case and accents ignored; every kind that has the word
        {"enfermeria",
         {"grado Enfermería", "medio Cuidados Auxiliares de Enfermería", "profesion Enfermero"}},
        {"ENFERMER", {"grado Enfermería", "medio Cuidados Auxiliares de Enfermería", "profesion Enfermero"}},
        // the whole name, its start, a whole word, a word inside another
        {"informática",
         {"grado Informática", "grado Informática de Gestión", "grado Ingeniería Informática",
          "grado Bioinformática"}},
        {"mecanica",
         {"grado Ingeniería Mecánica", "medio Electromecánica de Vehículos Automóviles",
          "profesion Mecánico de automóviles"}},
        // a word of the same stem, after every closer match; at the start of a word before inside one
        {"enfermera", {"grado Enfermería", "medio Cuidados Auxiliares de Enfermería", "profesion Enfermero"}},
        {"mecanico",
         {"grado Ingeniería Mecánica", "medio Electromecánica de Vehículos Automóviles",
          "profesion Mecánico de automóviles"}},
        {"informaticos",
         {"grado Informática", "grado Ingeniería Informática", "grado Informática de Gestión",
          "grado Bioinformática"}},
        {"peluqueria", {"medio Peluquería y Cosmética Capilar", "basica Peluquería y Estética"}},
        // every word must be found
        {"ingenieria mec", {"grado Ingeniería Mecánica"}},
        {"ingenieria derecho", {}},
        // a certificate by its code, whole or begun
        {"AGAO0108", {"certificado Actividades auxiliares en viveros"}},
        {"agao", {"certificado Actividades auxiliares en viveros"}},
        // a double degree once, whichever order its centres give
        {"derecho", {"grado Derecho", "doble Derecho + Administración y Dirección de Empresas"}},
        // only topics a chart node shows
        {"requisitos grado medio", {"tema REQUISITOS DE ACCESO AL GRADO MEDIO"}},
        {"ningun nodo", {}},
        // too short to search
        {"e", {}},
        {" .", {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(hallados(indice, caso.consulta), caso.esperados) << caso.consulta;
}

TEST(Busqueda, ElementosYLimite) {
    MundoBusqueda m;
    const auto indice = indiceBusqueda(m.c, "");
    // the family of a title, the code and area of a certificate, the item of each kind
    const auto titulo = indice.buscar("bucodental", 5);
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_EQ(titulo[0].coincidencias[0].elemento.clave, 2);
    EXPECT_EQ(titulo[0].coincidencias[0].elemento.detalle, "Sanidad");
    const auto familia = indice.buscar("aplicaciones web", 5);
    EXPECT_EQ(familia.at(0).coincidencias.at(0).elemento.detalle, "Informática y Comunicaciones");
    const auto certificado = indice.buscar("viveros", 5);
    ASSERT_EQ(certificado.size(), 1u);
    EXPECT_EQ(certificado[0].coincidencias[0].elemento.clave, 2);
    EXPECT_EQ(certificado[0].coincidencias[0].elemento.detalle, "AGAO0108 - Agraria");
    const auto doble = indice.buscar("derecho administracion", 5);
    ASSERT_EQ(doble.size(), 1u);
    EXPECT_EQ(doble[0].coincidencias[0].elemento.clave, m.derecho);
    EXPECT_EQ(doble[0].coincidencias[0].elemento.clave2, m.ade);
    EXPECT_EQ(indice.buscar("requisitos", 5).at(0).coincidencias.at(0).elemento.clave, 17);

    // a group keeps the best hits asked for and counts them all
    const auto informatica = indice.buscar("informatica", 2);
    ASSERT_FALSE(informatica.empty());
    EXPECT_EQ(informatica[0].total, 4u);
    ASSERT_EQ(informatica[0].coincidencias.size(), 2u);
    EXPECT_EQ(informatica[0].coincidencias[1].elemento.nombre, "Informática de Gestión");

    // without basic training loaded (the initial programmes in its table) no basic title is listed
    m.c.modoBasica = false;
    EXPECT_EQ(hallados(indiceBusqueda(m.c, ""), "peluqueria"),
              std::vector<std::string>{"medio Peluquería y Cosmética Capilar"});
}

// The lines of the results list: each kind's heading with its count, its hits
// with their detail, a note for the hits left out, and a note instead of nothing.
TEST(Busqueda, FilasDeLaLista) {
    MundoBusqueda m;
    const auto indice = indiceBusqueda(m.c, "");
    using C = FilaBusqueda::Clase;
    auto lineas = [&](std::string_view consulta, std::size_t porTipo) {
        std::vector<std::pair<C, std::string>> r;
        for (const auto& f : filasBusqueda(indice, consulta, porTipo, m.c.textos))
            r.emplace_back(f.clase, f.texto);
        return r;
    };
    using L = std::vector<std::pair<C, std::string>>;
    EXPECT_EQ(lineas("   ", 5), L{});
    EXPECT_EQ(lineas("x", 5), (L{{C::nota, "T850"}}));
    EXPECT_EQ(lineas("zzzz", 5), (L{{C::nota, "T843"}}));
    EXPECT_EQ(lineas("bucodental", 5),
              (L{{C::cabecera, "T837 (1)"}, {C::resultado, "      Higiene Bucodental   \u2014 Sanidad"}}));
    const auto informatica = lineas("informatica", 2);
    ASSERT_GE(informatica.size(), 4u);
    EXPECT_EQ(informatica[0], (std::pair<C, std::string>{C::cabecera, "T835 (4)"}));
    EXPECT_EQ(informatica[1].first, C::resultado);
    EXPECT_EQ(informatica[2].first, C::resultado);
    EXPECT_EQ(informatica[3], (std::pair<C, std::string>{C::nota, "      T844"}));
    // a hit carries its entry and its kind's name
    const auto filas = filasBusqueda(indice, "bucodental", 5, m.c.textos);
    EXPECT_EQ(filas.at(1).elemento.clave, 2);
    EXPECT_EQ(filas.at(1).nombreTipo, "T837");
}

// In another language the Castilian names beside the program are found too.
TEST(Busqueda, NombresCastellanos) {
    MundoBusqueda m;
    m.c.idiomaEnCarpeta = true;
    m.c.tablaCarreran.poner(static_cast<std::size_t>(m.enfermeria), ajustarAncho("Infermeria", 60));
    CarpetaTemporal carpeta;
    std::string carreran;  // Latin-1, as installed
    for (int d = 1; d <= m.c.numCarreran; ++d) {
        const std::string nombre =
            d == m.enfermeria ? "Enfermería" : recortar(m.c.tablaCarreran[static_cast<std::size_t>(d)]);
        carreran += utf8ALatin(nombre).value_or("") + "\n";
    }
    carpeta.escribir("carreran", carreran);
    const auto indice = indiceBusqueda(m.c, carpeta.ruta() + "/");

    const auto grupos = indice.buscar("enfermeria", 5);
    ASSERT_FALSE(grupos.empty());
    ASSERT_EQ(grupos[0].tipo, T::grado);
    const auto& h = grupos[0].coincidencias.at(0);
    EXPECT_EQ(h.elemento.nombre, "Infermeria");
    EXPECT_EQ(h.elemento.castellano, "Enfermería");
    EXPECT_TRUE(h.porCastellano);
    // found by its own name, the Castilian one is not the reason
    EXPECT_FALSE(indice.buscar("infermeria", 5).at(0).coincidencias.at(0).porCastellano);
    // a name written alike in both keeps no Castilian twin
    EXPECT_EQ(indice.buscar("derecho", 5).at(0).coincidencias.at(0).elemento.castellano, "");
    // the other Castilian files are missing: their kinds are found by their own names only
    EXPECT_EQ(hallados(indice, "peluqueria").size(), 2u);
}

}  // namespace
}  // namespace talvira
