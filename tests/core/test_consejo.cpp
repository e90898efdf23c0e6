// The advice questionnaire: the qualities' ladders, the area values and their
// ranking (nothing chosen, some chosen, the average with one or both lists
// answered), an area's studies and the results report, worked by hand on a
// small world of twelve areas.

#include "core/consejo.h"
#include "core/mensajesayuda.h"
#include "mundo.h"

#include <gtest/gtest.h>

#include <set>

using namespace talvira;

namespace {

// Areas "Área 1".."Área 12". Qualities: area 1 holds 1, 2, 5, 6; area 2 holds 3;
// area 3 holds 1, 2, 3; the others hold 4. Interests: every area holds 1.
struct MundoConsejo : Mundo {
    MundoConsejo() {
        for (int a = 1; a <= kAreasConsejo; ++a) {
            area(a, "Área " + std::to_string(a));
            grupoDatgrub(1, a, {4});
            grupoDatgrub(2, a, {1});
        }
        grupoDatgrub(1, 1, {1, 2, 5, 6});
        grupoDatgrub(1, 2, {3});
        grupoDatgrub(1, 3, {1, 2, 3});
    }
};

std::set<int> marcadas(const Elegidas& e) {
    std::set<int> r;
    for (std::size_t k = 1; k < e.size(); ++k)
        if (e[k]) r.insert(static_cast<int>(k));
    return r;
}

// The name field of a ranking line: the area name in 50 characters.
std::string campo(const std::string& nombre) {
    return nombre + std::string(50 - longitudCaracteres(nombre), ' ');
}

}  // namespace

TEST(Consejo, LasEscalasDeCualidadesMarcanLosPeldanosDeAbajo) {
    struct Caso {
        const char* nombre;
        std::vector<int> pulsaciones;
        std::set<int> esperadas;
        bool cualidades;
    };
    const Caso casos[] = {
        {"the third rung ticks the first two", {3}, {1, 2, 3}, true},
        {"unticking the third leaves the others", {3, 3}, {1, 2}, true},
        {"the first cannot be unticked under the second", {2, 1}, {1, 2}, true},
        {"the second ladder starts at four", {6}, {4, 5, 6}, true},
        {"the fifth under the sixth stays", {6, 5}, {4, 5, 6}, true},
        {"the two ladders are apart", {2, 5}, {1, 2, 4, 5}, true},
        {"past the ladders nothing else is ticked", {9}, {9}, true},
        {"interests have no ladders", {3}, {3}, false},
        {"a click outside the list changes nothing", {0, 11}, {}, true},
    };
    for (const auto& caso : casos) {
        Elegidas e(11, false);  // ten items
        for (int k : caso.pulsaciones) caso.cualidades ? pulsarCualidad(e, k) : pulsarInteres(e, k);
        EXPECT_EQ(marcadas(e), caso.esperadas) << caso.nombre;
    }
}

TEST(Consejo, ValoresYClasificacionDeUnaLista) {
    MundoConsejo m;
    // Qualities 1 and 3: area 1 = 10 × 1.01 / 4, area 2 = 10 × 1.01, area 3 = 10 × 2.01 / 3, the others 10 ×
    // 0.01.
    const auto v = valoresDeAreas(m.c, 1, {1, 3});
    EXPECT_DOUBLE_EQ(v[1], 2.525);
    EXPECT_DOUBLE_EQ(v[2], 10.1);
    EXPECT_DOUBLE_EQ(v[3], 6.7);
    EXPECT_DOUBLE_EQ(v[12], 0.1);
    const auto cl = clasificarAreas(m.c, v, 2);
    EXPECT_EQ(cl.orden, (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(cl.lectura, LecturaClasificacion::clara);
    EXPECT_EQ(avisoDeLectura(m.c, cl.lectura), "");
    ASSERT_EQ(cl.lineas.size(), 12u);
    EXPECT_EQ(cl.lineas[0], campo("Área 2") + "10.1");
    EXPECT_EQ(cl.lineas[1], campo("Área 3") + " 6.7");
    EXPECT_EQ(cl.lineas[2], campo("Área 1") + " 2.5");
    EXPECT_EQ(cl.lineas[11], campo("Área 12") + " 0.1");
}

TEST(Consejo, SinNadaElegidoLasAreasConMenosElementosVanPrimero) {
    MundoConsejo m;
    const auto cl = clasificarAreas(m.c, valoresDeAreas(m.c, 1, {}), 0);
    // One item: 0.1; area 3 (three items) 0.03 and area 1 (four) 0.025 both show 0.0, in area order.
    EXPECT_EQ(cl.orden, (std::vector<int>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 1}));
    // The order stays, but the student is told there is nothing to rank.
    EXPECT_EQ(cl.lectura, LecturaClasificacion::pocasRespuestas);
    EXPECT_EQ(avisoDeLectura(m.c, cl.lectura), "T756");
    EXPECT_EQ(cl.lineas[0].substr(cl.lineas[0].size() - 4), " 0.1");
    EXPECT_EQ(cl.lineas[11], campo("Área 1") + " 0.0");
}

TEST(Consejo, UnAreaSinElementosValeCeroYNoRompeLaClasificacion) {
    MundoConsejo m;
    m.grupoDatgrub(1, 5, {});
    const auto v = valoresDeAreas(m.c, 1, {4});
    EXPECT_EQ(v[5], 0.0);
    const auto cl = clasificarAreas(m.c, v, 1);
    EXPECT_EQ(cl.orden.back(), 5);
    EXPECT_EQ(cl.lineas.back(), campo("Área 5") + " 0.0");
}

TEST(Consejo, LaMediaUsaLasDosListasOCeroParaLaNoCalculada) {
    MundoConsejo m;
    const auto cualidades = valoresDeAreas(m.c, 1, {1, 3});
    const auto intereses = valoresDeAreas(m.c, 2, {1});  // every area 10.1
    const auto media = mediaDeAreas(cualidades, intereses);
    EXPECT_DOUBLE_EQ(media[2], 10.1);
    EXPECT_DOUBLE_EQ(media[3], 8.4);
    EXPECT_DOUBLE_EQ(media[1], 6.3125);
    const auto cl = clasificarAreas(m.c, media, 3);
    EXPECT_EQ(cl.orden, (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(cl.lineas[2], campo("Área 1") + " 6.3");
    EXPECT_EQ(cl.lineas[3], campo("Área 4") + " 5.1");

    // Only the qualities answered: the interests count 0, every area at half its value.
    const auto soloCualidades = mediaDeAreas(cualidades, ValoresAreas{});
    EXPECT_DOUBLE_EQ(soloCualidades[1], 2.525 / 2);
    EXPECT_DOUBLE_EQ(soloCualidades[3], 3.35);
    EXPECT_EQ(clasificarAreas(m.c, soloCualidades, 2).orden, clasificarAreas(m.c, cualidades, 2).orden);
}

// A ranking without a first place keeps its order but says why, on screen and in
// the report: quality 4 belongs to areas 4..12 alike, so they share the first mark;
// interests never marked leave nothing to rank.
TEST(Consejo, SinPrimerPuestoLaClasificacionLoDiceYElInformeTambien) {
    MundoConsejo m;
    const auto empate = clasificarAreas(m.c, valoresDeAreas(m.c, 1, {4}), 1);
    EXPECT_EQ(empate.lectura, LecturaClasificacion::empate);
    EXPECT_EQ(empate.orden.front(), 4);
    EXPECT_EQ(avisoDeLectura(m.c, empate.lectura), "T757");
    const auto nada = clasificarAreas(m.c, valoresDeAreas(m.c, 2, {}), 0);
    EXPECT_EQ(nada.lectura, LecturaClasificacion::pocasRespuestas);

    const auto r = informeConsejo(m.c, "Ana", empate, nada, empate, empate.orden);
    const auto& p = r.primera;
    ASSERT_EQ(p.lineas.size(), 53u);
    EXPECT_EQ(p.negritas, (std::vector<int>{3, 20, 37}));
    EXPECT_EQ(p.lineas[15], "        " + empate.lineas[11]);
    EXPECT_EQ(p.lineas[16], "        T757");
    EXPECT_EQ(p.lineas[33], "        T756");
    EXPECT_EQ(p.lineas[50], "        T757");
    EXPECT_EQ(p.lineas[52], std::string(44, ' ') + "T598");
}

TEST(Consejo, EstudiosDeUnArea) {
    MundoConsejo m;
    const int medicina = m.grado({.nombre = "Medicina", .it1 = 3});
    const int enfermeria = m.grado({.nombre = "Enfermería", .it1 = 4, .it2 = 3});
    m.grado({.nombre = "Derecho", .it1 = 6});
    // Position 1 of a title's record is its family: family 3 is not area 3.
    m.titulo(true, "Agraria", {{1, 3}, {2, 9}});
    const int laboratorio = m.titulo(true, "Laboratorio clínico", {{1, 17}, {3, 3}});
    const int animacion = m.titulo(true, "Animación 3D", {{1, 10}, {2, 11}});

    // Lines as the tables hold them (60 bytes); headings followed by twelve blanks.
    const auto& c = m.c;
    const std::string blancos60(60, ' ');
    const std::string cabecera327 = "T327" + std::string(12, ' '),
                      cabecera326 = "T326" + std::string(12, ' ');
    EXPECT_EQ(estudiosDeAreaConsejo(c, 3),
              (std::vector<std::string>{std::string(c.tablaItinerar[3]), blancos60, cabecera327,
                                        std::string(c.tablaCarreran[std::size_t(medicina)]),
                                        std::string(c.tablaCarreran[std::size_t(enfermeria)]), blancos60,
                                        cabecera326, std::string(c.tablaFp[std::size_t(laboratorio)])}));
    // The arts area lists the artistic education instead of the grado superior heading.
    EXPECT_EQ(
        estudiosDeAreaConsejo(c, 11),
        (std::vector<std::string>{std::string(c.tablaItinerar[11]), blancos60, cabecera327, "T386", "",
                                  "T387", "T388", "T389", std::string(c.tablaFp[std::size_t(animacion)])}));
}

TEST(Consejo, MensajesDeAyuda) {
    MundoConsejo m;
    using L = MensajeAyuda;
    EXPECT_EQ(mensajeAyudaConsejo(m.c.textos, 18), (L{"", "", "T415", "T416", "T417", "", "", ""}));
    EXPECT_EQ(mensajeAyudaConsejo(m.c.textos, 5),
              (L{"T356", "T357", "T358", "T359", "T360", "T361", "T362", "T363"}));
    EXPECT_EQ(mensajeAyudaConsejo(m.c.textos, 19), (L{"T22", "T23", "T24", "T25", "T26", "T27", "T28", ""}));
    EXPECT_EQ(mensajeAyudaConsejo(m.c.textos, 17), (L{"", "T410", "T411", "T412", "T413", "", "", ""}));
    EXPECT_FALSE(mensajeAyudaConsejo(m.c.textos, 7));
}

TEST(Consejo, InformeDeResultados) {
    MundoConsejo m;
    m.grado({.nombre = "Bellas Artes", .it1 = 11});
    m.grado({.nombre = "Medicina", .it1 = 3});
    m.titulo(true, "Animación 3D", {{1, 10}, {2, 11}});
    const auto cualidades = clasificarAreas(m.c, valoresDeAreas(m.c, 1, {1, 3}), 2);
    ValoresAreas arte{};
    arte[11] = 9;
    arte[3] = 8;
    arte[2] = 7;
    const auto media = clasificarAreas(m.c, arte, 3);
    // The interests were never ranked.
    const auto r = informeConsejo(m.c, "Ana", cualidades, ClasificacionAreas{}, media, media.orden);

    const auto& p = r.primera;
    EXPECT_EQ(p.titulo, "T284 Ana");
    ASSERT_EQ(p.lineas.size(), 50u);
    EXPECT_EQ(p.negritas, (std::vector<int>{3, 19, 35}));
    EXPECT_EQ(p.lineas[0], "T596 T597");
    EXPECT_EQ(p.lineas[2], std::string(26, ' ') + "T279");
    EXPECT_EQ(p.lineas[4], "        " + cualidades.lineas[0]);
    EXPECT_EQ(p.lineas[20], "        ");  // an empty interests ranking
    EXPECT_EQ(p.lineas[34], std::string(11, ' ') + "T285");
    EXPECT_EQ(p.lineas[36], "        " + media.lineas[0]);
    EXPECT_EQ(p.lineas[49], std::string(44, ' ') + "T598");
    EXPECT_EQ(p.rutina, Impreso::Rutina::informe);
    EXPECT_TRUE(p.anchoFijo);
    EXPECT_EQ(p.tamano, 12);

    // Second section: the three first areas of the last ranking, 11 then 3 then 2.
    const auto& s = r.segunda;
    EXPECT_EQ(s.titulo, "T340");
    EXPECT_EQ(s.rutina, Impreso::Rutina::columnas);
    EXPECT_FALSE(s.anchoFijo);
    const std::vector<std::string> area11{"",
                                          "Área 11",
                                          "",
                                          "T327",
                                          " Bellas Artes",
                                          "T386",
                                          "",
                                          "T387",
                                          "T388",
                                          "T389",
                                          " Animación 3D",
                                          "",
                                          std::string(29, '_'),
                                          "",
                                          "Área 3"};
    ASSERT_GT(s.lineas.size(), area11.size());
    EXPECT_EQ(std::vector<std::string>(s.lineas.begin(), s.lineas.begin() + 15), area11);
    EXPECT_EQ(s.negritas.size(), 3u);
    EXPECT_EQ(s.negritas[0], 2);
    EXPECT_EQ(s.lineas[static_cast<std::size_t>(s.negritas[2] - 1)], "Área 2");
    const std::vector<std::string> area3{
        "Área 3", "", "T327", " Medicina", "", "T326", "", std::string(29, '_'), ""};
    EXPECT_EQ(std::vector<std::string>(s.lineas.begin() + 14, s.lineas.begin() + 23), area3);

    // The file: no name line, the first section, then the second from T340 on.
    ASSERT_EQ(r.fichero.size(), 50u + 1 + s.lineas.size());
    EXPECT_EQ(r.fichero[0], "T596 T597");
    EXPECT_EQ(r.fichero[50], "T340");
    EXPECT_EQ(r.fichero[51], "");
    EXPECT_EQ(r.fichero[52], "Área 11");
}
