// The itineraries chart and the LOMCE window's texts: the chart's geometry and
// stages, where a node's list opens, what each kind of node lists (topic,
// subjects, modality page, printed report) and the LOMCE steps, details and
// calendar, on a small world of topics, subjects, degrees and titles.

#include "core/esquema.h"
#include "core/lomce.h"
#include "core/nodosesquema.h"
#include "mundo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace talvira;
namespace e = talvira::esquema;

namespace {

using Lineas = std::vector<std::string>;

struct MundoEsquema : Mundo {
    MundoEsquema() {
        lineas(c.tablaInforma, c.numInforma,
               {"20Común a todos", "23 Artes", "17Otro tema", "23Dibujo", "20Segunda común",
                "41Bach. de artes"});
        // course digit, option digit, subject
        lineas(c.tablaMaterias, c.numMaterias,
               {"20Filosofía", "21Historia del arte", "22Física", "40Lengua", "43Economía", "41No elegida",
                "48Latín", "50Tecnología", "51Música", "52Francés", "11Matemáticas I"});
        // seven modality flags, then the title
        lineas(c.tablaFps, c.numFps,
               {"1      Artes aplicadas", "  3    Administración", "      7Diseño gráfico"}, 50);
        grado({"Bellas Artes", 1});
        grado({"Derecho", 3});
        grado({"Historia", 1});
        c.nombreCentro = "IES Talvira";
    }
};

TEST(Esquema, CoordenadasYCajas) {
    EXPECT_EQ(e::xCelda(80), 840);
    EXPECT_EQ(e::yCelda(41), 600);
    // 1.25·u rounded to the nearest pixel
    EXPECT_EQ(e::xLinea(355), 444 + 48);
    EXPECT_EQ(e::xLinea(581), 726 + 48);
    EXPECT_EQ(e::yLinea(165), 215);
    EXPECT_EQ(e::pixelesCaja(e::kCajas[0]), (e::Rectangulo{349, 1, 810, 45}));
    EXPECT_EQ(e::pixelesCaja(e::kCajas[12]), (e::Rectangulo{779, 526, 850, 645}));
}

// A label keeps inside the box its top-left pixel lies in.
TEST(Esquema, EtiquetasDentroDeSuCaja) {
    // box 8 (rows 15-35, columns 37-49) spans pixels 409..530; its edges are 2 and 3 wide
    const auto hueco = e::huecoEnCaja(e::xCelda(39) + 2, e::yCelda(33) + 1);
    ASSERT_TRUE(hueco);
    EXPECT_EQ(*hueco, (e::Hueco{411, 527, 213}));
    EXPECT_EQ(hueco->ancho(), 117);
    // row 4 is the last of box 1 and the first of boxes 2-5: a label there lies in the lower box
    EXPECT_EQ(e::huecoEnCaja(e::xCelda(32) + 2, e::yCelda(4) + 1), (e::Hueco{351, 397, 48}));
    EXPECT_FALSE(e::huecoEnCaja(e::xCelda(71) + 2, e::yCelda(13) + 1));  // between the boxes
    EXPECT_FALSE(e::huecoEnCaja(e::xCelda(49) + 5, e::yCelda(20)));      // in the gap between two boxes

    const struct {
        int x, ancho, esperado;
    } casos[] = {
        {432, 60, 432},   // fits where it is
        {432, 96, 432},   // ends on the last inner pixel
        {432, 113, 415},  // moved left just enough
        {432, 117, 411},  // as wide as the room: at its left edge
        {432, 130, 411},  // wider: at the left edge (the window makes it smaller)
    };
    for (const auto& c : casos) EXPECT_EQ(e::xDentroDeHueco(*hueco, c.x, c.ancho), c.esperado) << c.ancho;
}

TEST(Esquema, EtiquetasDelMarcoYDeLasEtapas) {
    MundoEsquema m;
    TablaTexto t = tabla75();
    for (int n = 1; n <= Textos::kUltimo; ++n) t.poner(static_cast<std::size_t>(n), "T" + std::to_string(n));
    t.poner(341, "Más");
    t.poner(514, "Formación");
    t.poner(87, "2º de Bachillerato:");
    t.poner(2, "ESO");
    m.c.textos.copiarTextos(t);
    const auto marco = e::etiquetasMarco(m.c.textos);
    // "Más Formación" down column 28, one character a row: the accented letters are one character
    std::string vertical;
    for (const auto& l : marco)
        if (l.columna == 28 && l.fila >= 4 && l.fila <= 16) vertical += l.texto;
    EXPECT_EQ(vertical, "Más Formación");
    const auto en = [&](int fila) {
        return *std::find_if(marco.begin(), marco.end(),
                             [&](const e::Etiqueta& l) { return l.fila == fila && l.columna == 28; });
    };
    // mixed labels: blue for exactly two characters
    EXPECT_EQ(en(19).texto, "2º");
    EXPECT_EQ(en(19).tinta, e::Tinta::azul);
    EXPECT_EQ(en(36).tinta, e::Tinta::negro);
    EXPECT_EQ(en(39).texto, "S");

    // each stage adds its marker and message; stage 7's marker starts lower
    EXPECT_EQ(e::etapa(m.c.textos, 1).mensaje, 12);
    EXPECT_EQ(e::etapa(m.c.textos, 7).mensaje, 19);
    EXPECT_EQ(e::etapa(m.c.textos, 7).marcador.v1, 165);
    EXPECT_EQ(e::etapa(m.c.textos, 4).etiquetas.front().texto, "T99 - T96");
    // the whole chart writes the three labels shared by stages 2 and 3 once
    std::size_t suma = marco.size();
    for (int s = 1; s <= 7; ++s) suma += e::etapa(m.c.textos, s).etiquetas.size();
    EXPECT_EQ(e::etiquetasCompletas(m.c.textos).size(), suma - 3);
}

TEST(Esquema, NodosYPistas) {
    Mundo m;
    const e::Nodo n40 = e::nodo(m.c.textos, 40);
    EXPECT_EQ(n40.fila, 35);
    EXPECT_EQ(n40.columna, 72);
    // characters 4..7 of "T252": the fourth only
    EXPECT_EQ(n40.lineas[1], "2 T85");
    EXPECT_EQ(e::pista(e::nodo(m.c.textos, 2)), "T83 T107 T92");
    EXPECT_EQ(e::nodo(m.c.textos, 1).columna, 75);
    EXPECT_EQ(e::accionNodo(25).numero, 2014038);
    EXPECT_TRUE(e::ofreceMasInformacion(44));
    EXPECT_FALSE(e::ofreceMasInformacion(45));
}

TEST(Esquema, DondeSeAbreLaLista) {
    struct Caso {
        int nodo;
        bool larga;
        int izquierda, arriba, alto;
        bool haciaArriba;
        int arribaFinal;
    };
    const Caso casos[] = {
        {2, false, 360, 90, 150, false, 90},
        {2, true, 360, 90, 225, false, 90},
        {44, false, 1024 - 330, 315, 150, false, 315},       // column 80: kept inside the window
        {48, false, 1024 - 330, 600, 150, true, 600 - 148},  // row 41 would pass 40 pixels above the bottom
        {39, true, 520, 510, 225, true, 510 - 224},
    };
    for (const auto& k : casos) {
        const auto g = e::geometriaLista(k.nodo, k.larga, 1024, 768);
        SCOPED_TRACE(k.nodo);
        EXPECT_EQ(g.izquierda, k.izquierda);
        EXPECT_EQ(g.arriba, k.arriba);
        EXPECT_EQ(g.alto, k.alto);
        EXPECT_EQ(g.haciaArriba, k.haciaArriba);
        EXPECT_EQ(g.arribaFinal(), k.arribaFinal);
    }
}

TEST(ListasNodos, TemasYMaterias) {
    MundoEsquema m;
    struct Caso {
        const char* que;
        Lineas obtenidas, esperadas;
    };
    const Caso casos[] = {
        // topics 20..29 take topic 20's lines, interleaved in file order
        {"tema 23", listaTema(m.c, 23), {"Común a todos", " Artes", "Dibujo", "Segunda común"}},
        {"tema 41", listaTema(m.c, 41), {"Bach. de artes"}},
        {"tema vacío", listaTema(m.c, 13), {}},
        {"certificados",
         listaTema(m.c, 99),
         {"T580", "", "T562", "T563", "T564", "T565", "T566", "T567", "T568"}},
        // course 2 options 0 and 1, then course 4 options 0, 3 and 8, each in file order
        {"2014038",
         listaMaterias(m.c, "Artes", 2014038),
         {"Artes", std::string(32, ' '), "Filosofía", "Historia del arte", "Lengua", "Economía", "Latín"}},
        {"501 sin título", listaMaterias(m.c, "x", 501), {"Tecnología", "Música"}},
        {"sin materias", listaMaterias(m.c, "Nada", 9999999), {"Nada", std::string(32, ' ')}},
    };
    for (const auto& k : casos) EXPECT_EQ(k.obtenidas, k.esperadas) << k.que;
    EXPECT_EQ(titulo(m.c.textos, {99, 104}), "T99 T104");
    EXPECT_FALSE(listaLarga(8));
    EXPECT_TRUE(listaLarga(9));
}

TEST(ListasNodos, PaginaDeModalidad) {
    MundoEsquema m;
    const Lineas cabeza{"T168", "T169", "", "T170", ""};
    const Lineas medio{"", "       ------------", "", "T171", ""};
    const auto pagina = [&](const std::string& nombre, Lineas grados, Lineas ciclos) {
        Lineas r{"-" + nombre};
        r.insert(r.end(), cabeza.begin(), cabeza.end());
        r.insert(r.end(), grados.begin(), grados.end());
        r.insert(r.end(), medio.begin(), medio.end());
        r.insert(r.end(), ciclos.begin(), ciclos.end());
        return r;
    };
    // modality 0 takes the degrees of branch 1 and the titles flagged in column 7
    EXPECT_EQ(paginaModalidad(m.c, "Artes", 0),
              pagina("Artes", {"Bellas Artes", "Historia"}, {"Diseño gráfico"}));
    EXPECT_EQ(paginaModalidad(m.c, "Sociales", 3), pagina("Sociales", {"Derecho"}, {"Administración"}));
    EXPECT_EQ(paginaModalidad(m.c, "Humanidades", 1),
              pagina("Humanidades", {"Bellas Artes", "Historia"}, {"Artes aplicadas"}));
}

TEST(ListasNodos, InformeDeModalidad) {
    MundoEsquema m;
    const Lineas informe = informeModalidad(m.c, 8);
    ASSERT_GE(informe.size(), 10u);
    EXPECT_EQ((Lineas{informe.begin(), informe.begin() + 7}),
              (Lineas{"IES Talvira", "", "T66", "T71", "", "T64", ""}));
    // the subjects of both courses, each under its heading
    const auto desde = [&](const std::string& l) { return std::find(informe.begin(), informe.end(), l); };
    EXPECT_EQ(*(desde("T56") + 2), "T73");
    EXPECT_EQ(*(desde("T56") + 4), "Matemáticas I");
    EXPECT_EQ(*(desde("T57") + 4), "Filosofía");
    // the modality page after T58, its heading replaced by four blanks
    ASSERT_NE(desde("T58"), informe.end());
    EXPECT_EQ(*(desde("T58") + 1), "    ");
    EXPECT_EQ(*(desde("T58") + 7), "Bellas Artes");
    EXPECT_NE(desde("Segunda común"), informe.end());
    EXPECT_EQ(informe.back(), "");

    // printed: titled with the modality name, in three columns of proportional letter
    const Impreso p = impresoModalidad(m.c, 8);
    EXPECT_EQ(p.titulo, "T64");
    EXPECT_EQ(p.lineas.size(), informe.size() - 1);
    EXPECT_EQ(p.lineas[1], "T66");
    EXPECT_EQ(p.rutina, Impreso::Rutina::columnas);
    EXPECT_FALSE(p.anchoFijo);

    // report 7: two topics, titled with the first line of the first one
    m.lineas(m.c.tablaInforma, m.c.numInforma, {"36 Ciclos de grado superior", "19Del grado medio"});
    const Lineas siete = informeModalidad(m.c, 7);
    EXPECT_EQ(siete, (Lineas{"IES Talvira", "", "     ------------------", "", " Ciclos de grado superior",
                             "", "     ------------------", "", "Del grado medio"}));
    EXPECT_EQ(impresoModalidad(m.c, 7).titulo, " Ciclos de grado superior");
    EXPECT_TRUE(informeModalidad(m.c, 2).empty());
}

struct MundoLomce : Mundo {
    MundoLomce() {
        Lineas informaL;
        for (int n = 1; n <= 53; ++n) informaL.push_back("00 Fija " + std::to_string(n));
        Lineas resto{"50 Primer paso", "50segunda línea",  "59Último paso",      " 5Programa de mejora",
                     "70ENSEÑANZA",    "71SE IMPLANTA EN", "94 Fin de los PCPI", "95 2014/15 y 2015/16"};
        informaL.insert(informaL.end(), resto.begin(), resto.end());
        lineas(c.tablaInformaL, c.numInformaL, informaL);
        lineas(c.tablaMateriasL, c.numMateriasL,
               {" 1  Troncales", " 1Matemáticas", " 3Física", "30Comunes a 3º y 4º", "14Biología",
                "10Filosofía"});
    }
};

TEST(Lomce, PasosDetallesYCalendario) {
    MundoLomce m;
    EXPECT_EQ(lomce::lineaFija(m.c, 44), "Fija 44");
    EXPECT_EQ(lomce::explicacion(m.c, 0), (Lineas{" Primer paso", "segunda línea", "", "       Fija 44"}));
    // the last step has no reminder; a step without its section only the reminder
    EXPECT_EQ(lomce::explicacion(m.c, 9), (Lineas{"Último paso", ""}));
    EXPECT_EQ(lomce::explicacion(m.c, 5), (Lineas{"", "       Fija 44"}));

    struct Caso {
        int v;
        Lineas esperadas;
    };
    const Caso casos[] = {
        {1, {" Fija 45", "  Troncales", "Matemáticas"}},  // no second section
        {3, {" Fija 45", "Física", "", "Comunes a 3º y 4º"}},
        {22, {" Fija 45", "Biología", "", "Filosofía"}},
        {5, {"Programa de mejora"}},  // an explanation
        {40, {}},
    };
    for (const auto& k : casos) EXPECT_EQ(lomce::detalle(m.c, k.v), k.esperadas) << k.v;

    const auto cal = lomce::calendario(m.c);
    EXPECT_EQ(cal[0][0], "ENSEÑANZA");
    EXPECT_EQ(cal[0][1], "SE IMPLANTA EN");
    EXPECT_EQ(cal[12][0], " Fin de los PCPI");
    EXPECT_EQ(cal[12][1], " 2014/15 y 2015/16");
    EXPECT_EQ(cal[5][0], "");
}

}  // namespace
