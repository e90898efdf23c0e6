// The ESO questionnaire's scoring: points and answers by class and type, the
// diagnosis bands of the first part, the full results (marks, ranking, the two
// recommendations, advice) on a small questionnaire worked out by hand, an
// area's details; and the results output (name, file name, printout, text file)
// and the balloon messages.

#include "carpeta_temporal.h"
#include "core/cuestionarioeso.h"
#include "core/mensajesayuda.h"
#include "core/salidaresultados.h"
#include "mundo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace talvira;

namespace {

// 40 questions of class 4 and type 4 (answers give 0, 2, 5, 7 of 7). Areas 1..5
// hold a first-part question and a second-part one (area a: a and 35 + a),
// areas 6..13 only first-part question a; the study habits 14..19 hold 1-6,
// 7-12, 13-18, 19-24, 25-30, 31-35; group 20 the whole first part. "itinerar"
// names the areas "Area k" and reads "I<k>" on every other line.
struct Cuestionario {
    Mundo m;
    Comunes& c = m.c;

    explicit Cuestionario(int preguntas = 40) {
        for (int i = 1; i <= preguntas; ++i)
            c.tablaCuestion.poner(static_cast<std::size_t>(i),
                                  ajustarAncho("44Pregunta " + std::to_string(i), 50));
        c.numCuestion = preguntas;
        for (int k = 1; k <= 52; ++k)
            c.tablaItinerar.poner(
                static_cast<std::size_t>(k),
                ajustarAncho(k <= 13 ? "Area " + std::to_string(k) : "I" + std::to_string(k), 54));
        for (int a = 1; a <= 13; ++a)
            m.grupoDatgrub(3, a,
                           a <= 5 && preguntas >= 35 + a ? std::vector<int>{a, 35 + a} : std::vector<int>{a});
        const int habitos[7] = {1, 7, 13, 19, 25, 31, 36};
        for (int g = 14; g <= 19; ++g) {
            std::vector<int> q;
            for (int i = habitos[g - 14]; i < habitos[g - 13]; ++i) q.push_back(i);
            m.grupoDatgrub(3, g, q);
        }
        std::vector<int> todas;
        for (int i = 1; i <= 35; ++i) todas.push_back(i);
        m.grupoDatgrub(3, 20, todas);
    }
    // Every question answered `base`, then the exceptions.
    RespuestasESO respuestas(int base, const std::map<int, int>& excepciones = {}) const {
        RespuestasESO r(static_cast<std::size_t>(c.numCuestion) + 1, base);
        for (auto [q, a] : excepciones) r[static_cast<std::size_t>(q)] = a;
        return r;
    }
    std::string area(int a, const std::string& nota) const {
        return ajustarAncho("Area " + std::to_string(a), 45) + nota;
    }
};

}  // namespace

TEST(PuntosESO, PorClaseTipoYRespuesta) {
    struct Caso {
        int respuesta, clase, tipo;
        double puntos;
    };
    const Caso casos[] = {
        {1, 9, 5, 0},  {1, 2, 2, 0},  {2, 2, 2, 3},  {2, 9, 2, 30}, {2, 7, 2, 0}, {2, 0, 2, 0}, {2, 2, 3, 1},
        {4, 3, 4, 5},  {3, 4, 3, 5},  {2, 5, 4, 4},  {4, 5, 4, 10}, {5, 2, 5, 0}, {5, 5, 5, 0}, {4, 5, 5, 10},
        {5, 8, 5, 20}, {3, 8, 5, 10}, {4, 9, 4, 23}, {5, 9, 5, 30}, {2, 1, 4, 0}, {6, 9, 5, 0},
    };
    for (const auto& k : casos)
        EXPECT_EQ(puntosRespuesta(k.respuesta, k.clase, k.tipo), k.puntos)
            << "respuesta " << k.respuesta << ", clase " << k.clase << ", tipo " << k.tipo;
    const std::pair<int, int> pesos[] = {{2, 3}, {3, 5}, {4, 7}, {5, 10}, {8, 20}, {9, 30}, {0, 7}, {7, 7}};
    for (auto [clase, peso] : pesos) EXPECT_EQ(pesoMaximo(clase), peso) << "clase " << clase;
}

TEST(PuntosESO, CadaTipoRecorreSusRespuestasConSusEtiquetasYMarcas) {
    Mundo m;
    struct Caso {
        int tipo;
        std::vector<std::string> etiquetas, marcas;
    };
    const Caso casos[] = {
        {2, {"T140", "T141"}, {"", "***"}},
        {3, {"T136", "T137", "T138", "T139"}, {"", "*", "**", "***"}},
        {4, {"T132", "T133", "T134", "T135"}, {"", "*", "**", "***"}},
        {5, {"T127", "T128", "T129", "T130", "T131"}, {"", "*", "*", "**", "***"}},
    };
    for (const auto& k : casos) {
        int r = 1;
        const int n = static_cast<int>(k.etiquetas.size());
        for (int paso = 1; paso <= n; ++paso) {
            r = siguienteRespuesta(r, k.tipo);
            const int esperada = paso % n + 1;
            ASSERT_EQ(r, esperada) << "tipo " << k.tipo << ", paso " << paso;
            EXPECT_EQ(etiquetaRespuesta(m.c.textos, k.tipo, r), k.etiquetas[static_cast<std::size_t>(r - 1)]);
            EXPECT_EQ(marcasRespuesta(k.tipo, r), k.marcas[static_cast<std::size_t>(r - 1)]);
        }
        // Backwards the same cycle; a digit is the answer of that number, if the type has it.
        for (int a = 1; a <= n; ++a) {
            EXPECT_EQ(anteriorRespuesta(siguienteRespuesta(a, k.tipo), k.tipo), a) << "tipo " << k.tipo;
            EXPECT_EQ(respuestaNumero(a, k.tipo), a);
        }
        EXPECT_EQ(anteriorRespuesta(1, k.tipo), n);
        EXPECT_EQ(respuestaNumero(0, k.tipo), 0);
        EXPECT_EQ(respuestaNumero(n + 1, k.tipo), 0);
    }
    // A question of another type never changes and shows nothing.
    EXPECT_EQ(siguienteRespuesta(1, 7), 1);
    EXPECT_EQ(anteriorRespuesta(1, 7), 1);
    EXPECT_EQ(respuestaNumero(1, 7), 0);
    EXPECT_EQ(etiquetaRespuesta(m.c.textos, 7, 1), "");
}

TEST(PuntosESO, NotaEnCuatroCaracteres) {
    const std::pair<double, const char*> casos[] = {{0, " 0.0"},    {10, "10.0"},     {7.34, " 7.3"},
                                                    {6.96, " 7.0"}, {9.9996, "10.0"}, {4.982, " 5.0"}};
    for (auto [nota, texto] : casos) EXPECT_EQ(notaEnCuatro(nota), texto) << nota;
}

TEST(PreguntaESO, ClaseTipoYTextoDeSuLinea) {
    Mundo m;
    m.c.tablaCuestion.poner(1, ajustarAncho("95Me esfuerzo", 50));
    m.c.tablaCuestion.poner(2, ajustarAncho("x3Otra", 50));
    m.c.numCuestion = 2;
    const auto p = preguntaESO(m.c, 1);
    EXPECT_EQ(p.clasePeso, 9);
    EXPECT_EQ(p.tipoRespuesta, 5);
    EXPECT_EQ(p.texto, "Me esfuerzo");
    EXPECT_EQ(preguntaESO(m.c, 2).clasePeso, 0);  // not a digit: no points, weight 7
    EXPECT_EQ(preguntaESO(m.c, 3).texto, "");
}

TEST(DiagnosticoESO, BandasEnSusLimites) {
    struct Caso {
        double nota;
        bool aviso;
        BandaESO banda;
    };
    const Caso casos[] = {
        {10, true, BandaESO::alta},   {6.01, true, BandaESO::alta},   {6.0, true, BandaESO::media},
        {5.0, true, BandaESO::media}, {4.99, true, BandaESO::limite}, {4.4, true, BandaESO::limite},
        {4.39, true, BandaESO::baja}, {4.5, false, BandaESO::baja},   {0, true, BandaESO::baja},
    };
    for (const auto& k : casos)
        EXPECT_EQ(bandaPrimeraParte(k.nota, k.aviso), k.banda) << k.nota << " " << k.aviso;
}

TEST(DiagnosticoESO, LineasDeCadaBandaYElAvisoDelLimiteUnaSolaVez) {
    Cuestionario q;
    // k of the 35 first-part questions at 7 points, the rest at 0: 10 × 7k / 245.01.
    auto conSiete = [&](int k) {
        std::map<int, int> r;
        for (int i = 1; i <= k; ++i) r[i] = 4;
        return q.respuestas(1, r);
    };
    struct Caso {
        int siete;
        std::vector<std::string> mensajes;  // lines 4..7
        std::string cierre, recomendacion;
        bool superada;
    };
    const Caso casos[] = {
        {35, {"T142", "T143", "", ""}, "   T125", "T201", true},  // 10.0
        {21, {"T144", "T145", "", ""}, "   T125", "T201", true},  // 5.9998, weak habits
        {16, {"T146", "T147", "T148", "T149"}, "", "", false},    // 4.571, borderline
        {0, {"T150", "T151", "", ""}, "   T125", "T202", false},  // 0
    };
    for (const auto& k : casos) {
        bool aviso = true;
        const auto d = diagnosticoPrimeraParte(q.c, conSiete(k.siete), aviso);
        const std::vector<std::string> esperadas = {
            "       I21", "", "T124", k.mensajes[0], k.mensajes[1],  k.mensajes[2], k.mensajes[3], "",
            "",           "", "",     k.cierre,      k.recomendacion};
        EXPECT_EQ(d.lineas, esperadas) << k.siete;
        EXPECT_EQ(d.superada, k.superada) << k.siete;
    }
    // The borderline message is shown once; the same mark again is the low band.
    bool aviso = true;
    EXPECT_EQ(diagnosticoPrimeraParte(q.c, conSiete(16), aviso).banda, BandaESO::limite);
    EXPECT_FALSE(aviso);
    const auto otra = diagnosticoPrimeraParte(q.c, conSiete(16), aviso);
    EXPECT_EQ(otra.lineas[3], "T150");
    EXPECT_EQ(otra.lineas[12], "T202");
    // A middle mark with every habit group at 6 or more adds no second line.
    std::map<int, int> parejo;
    for (int i = 1; i <= 35; ++i) parejo[i] = 3;  // 5 of 7 everywhere: 7.1 per group
    aviso = true;
    const auto d = diagnosticoPrimeraParte(q.c, q.respuestas(1, parejo), aviso);
    EXPECT_EQ(d.banda, BandaESO::alta);
    EXPECT_FALSE(d.grupoFlojo);
}

TEST(ResultadosESO, TodasLasRespuestasMasBajas) {
    Cuestionario q;
    const auto r = resultadosESO(q.c, q.respuestas(1), 40);
    EXPECT_EQ(r.notaGlobal, 0);
    const auto& l = r.lineas;
    EXPECT_EQ(l[3], "T146");
    EXPECT_EQ(l[4], "T147");
    EXPECT_EQ(l[5], "T152  0.0");
    for (int k = 0; k < 6; ++k) EXPECT_EQ(l[static_cast<std::size_t>(16 + k)], q.area(k + 1, " 0.0"));
    // Nothing answered: no option is recommended, the student is told why, and the
    // recommendation line has no picture.
    EXPECT_EQ(r.lectura, LecturaClasificacion::pocasRespuestas);
    EXPECT_EQ(l[8], "T750");
    EXPECT_EQ(l[9], "      T751");
    EXPECT_EQ(l[10], "      T752");
    EXPECT_EQ(r.areaDeLinea(ResultadosESO::kLineaRecomendacion), 0);
    // every study habit is weak: all the advice, in group order
    const std::vector<std::string> consejos(l.begin() + 30, l.begin() + 43);
    std::vector<std::string> esperados;
    for (int k = 35; k <= 47; ++k) esperados.push_back("I" + std::to_string(k));
    EXPECT_EQ(consejos, esperados);
}

TEST(ResultadosESO, TodasLasRespuestasMasAltas) {
    Cuestionario q;
    const auto r = resultadosESO(q.c, q.respuestas(4), 40);
    EXPECT_EQ(notaEnCuatro(r.notaGlobal), "10.0");  // 10 × 245 / 245.01
    const auto& l = r.lineas;
    EXPECT_EQ(l[3], "T142");
    EXPECT_EQ(l[5], "T152 10.0");
    // areas 1..5 score 14 of 14.05 (10.0), the others 7 of 7.05 (9.9)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(l[static_cast<std::size_t>(16 + k)], q.area(k + 1, "10.0"));
    EXPECT_EQ(l[21], q.area(6, " 9.9"));
    // Five areas at the top: a tie, said plainly instead of recommending area 1.
    EXPECT_EQ(r.lectura, LecturaClasificacion::empate);
    EXPECT_EQ(l[8], "T753");
    EXPECT_EQ(l[9], "      T754");
    EXPECT_EQ(l[10], "      T755");
    EXPECT_EQ(r.areaDeLinea(ResultadosESO::kLineaRecomendacion), 0);
    const std::vector<std::string> cola(l.end() - 7, l.end());
    EXPECT_EQ(cola, (std::vector<std::string>{"I48", "I49", "", "I50", "", "I51", "I52"}));
}

TEST(ResultadosESO, UnCuestionarioMixtoCalculadoAMano) {
    Cuestionario q;
    // Points: q1 7, q2 0, q3 7, q4 5, q5 2, q6 7, q7 7, q8 5, q9..q13 0, q14..q35 7;
    // second part q36 0, q37 7, q38 7, q39 5, q40 0.
    const auto resp = q.respuestas(4, {{2, 1},
                                       {4, 3},
                                       {5, 2},
                                       {8, 3},
                                       {9, 1},
                                       {10, 1},
                                       {11, 1},
                                       {12, 1},
                                       {13, 1},
                                       {36, 1},
                                       {39, 3},
                                       {40, 1}});
    const auto r = resultadosESO(q.c, resp, 40);
    // First part: 194 of 245.01 points.
    EXPECT_NEAR(r.notaGlobal, 1940 / 245.01, 1e-9);
    // Area 4: (5 + 5) / 14.05; its second part 5 / 7.05; group 15 (7..12): 12 / 42.05.
    EXPECT_NEAR(r.notaGrupo[4], 100 / 14.05, 1e-9);
    EXPECT_NEAR(r.notaSegundaParte[4], 50 / 7.05, 1e-9);
    EXPECT_NEAR(r.notaGrupo[15], 120 / 42.05, 1e-9);

    const std::string raya(56, '_');
    const std::vector<std::string> esperadas = {
        "       I21",
        "",
        "T124",
        "T142",
        "T143",
        "T152  7.9",
        raya,
        "",
        "T153",
        "      I26",       // area 3 recommends I26
        "      T123 I22",  // area 2 leads the second part and recommends I22
        raya,
        "",
        "        I30",
        "I33         I32",
        "  T240",
        q.area(3, "10.0"),
        q.area(6, " 9.9"),
        q.area(7, " 9.9"),  // 6 and 7 tie: area order
        q.area(4, " 7.1"),
        q.area(8, " 7.1"),
        q.area(1, " 5.0"),  // 1 before 2 (both 5.0)
        "",
        "  T394",
        q.area(2, " 9.9"),
        q.area(3, " 9.9"),
        raya,
        "",
        "I34",
        "",
        "I37",
        "I38",
        "I39",  // only group 15 is under 6
        "",
        "I50",
        "",
        "I51",
        "I52"};
    EXPECT_EQ(r.lineas, esperadas);
    EXPECT_EQ(r.areaRecomendada1, 3);
    EXPECT_EQ(r.areaRecomendada2, 2);
    // pictures: the recommendation, the six areas, the second part's best
    const std::map<int, int> dibujos = {{10, 3}, {17, 3}, {18, 6}, {19, 7},
                                        {20, 4}, {21, 8}, {22, 1}, {25, 2}};
    for (int linea = 1; linea <= static_cast<int>(r.lineas.size()); ++linea) {
        const auto it = dibujos.find(linea);
        EXPECT_EQ(r.areaDeLinea(linea), it == dibujos.end() ? 0 : it->second) << "línea " << linea;
    }
}

// The areas are ranked on their marks as computed, not as written: area 2 (4 of
// 14.05 points, 2.847) goes before area 1 (2 of 7.05, 2.837) though both read
// " 2.8"; and since the student sees the same mark, the first place is a tie.
TEST(ResultadosESO, LasAreasSeOrdenanPorSuNotaSinRedondear) {
    Cuestionario q;
    q.m.grupoDatgrub(3, 1, {1});
    q.m.grupoDatgrub(3, 2, {2, 37});
    const auto r = resultadosESO(q.c, q.respuestas(1, {{1, 2}, {2, 2}, {37, 2}}), 40);
    EXPECT_NEAR(r.notaGrupo[2], 40 / 14.05, 1e-9);
    EXPECT_NEAR(r.notaGrupo[1], 20 / 7.05, 1e-9);
    EXPECT_EQ(r.ordenAreas[0], 2);
    EXPECT_EQ(r.ordenAreas[1], 1);
    EXPECT_EQ(r.lineas[16], q.area(2, " 2.8"));
    EXPECT_EQ(r.lineas[17], q.area(1, " 2.8"));
    EXPECT_EQ(r.lectura, LecturaClasificacion::empate);
    // One more point for area 2 makes it first in every reading, and recommended.
    const auto s = resultadosESO(q.c, q.respuestas(1, {{1, 2}, {2, 3}, {37, 2}}), 40);
    EXPECT_EQ(s.lectura, LecturaClasificacion::clara);
    EXPECT_EQ(s.lineas[8], "T153");
    EXPECT_EQ(s.lineas[9], "      I22");
    EXPECT_EQ(s.areaDeLinea(ResultadosESO::kLineaRecomendacion), 2);
}

TEST(ResultadosESO, SegundaRecomendacionSoloCuandoAnadeOtraOpcion) {
    struct Caso {
        const char* que;
        std::map<int, int> respuestas;  // on a base of all answers 1
        int area1, mejor2;
        bool segunda;
    };
    const Caso casos[] = {
        // the same area leads both rankings: the same option
        {"misma área", {{5, 4}, {40, 4}}, 5, 5, false},
        // areas 5 and 6 both recommend I24
        {"misma opción", {{6, 4}, {40, 4}}, 6, 5, false},
        // area 10 already names two options
        {"área 10", {{10, 4}, {37, 4}}, 10, 2, false},
        // area 4 (I27) and area 1 (I27 o I26): one contains the other
        {"una contiene a la otra", {{4, 4}, {39, 4}, {36, 4}}, 4, 1, false},
        {"otra opción", {{4, 4}, {39, 4}, {38, 4}}, 4, 3, true},
    };
    for (const auto& k : casos) {
        Cuestionario q;
        const auto r = resultadosESO(q.c, q.respuestas(1, k.respuestas), 40);
        EXPECT_EQ(r.areaRecomendada1, k.area1) << k.que;
        EXPECT_EQ(r.mejorAreaSegundaParte, k.mejor2) << k.que;
        EXPECT_EQ(r.lineas[10] != "      ", k.segunda) << k.que;
        EXPECT_EQ(r.areaRecomendada2, k.segunda ? k.mejor2 : 0) << k.que;
        EXPECT_EQ(r.areaDeLinea(25), k.segunda ? k.mejor2 : k.area1) << k.que;
    }
}

TEST(ResultadosESO, NotaGlobalSoloDeLaPrimeraParte) {
    Cuestionario q;
    EXPECT_EQ(notaGlobalESO(q.c, q.respuestas(1, {{36, 4}, {40, 4}})), 0);
    EXPECT_NEAR(notaGlobalESO(q.c, q.respuestas(1, {{1, 4}})), 70 / 245.01, 1e-9);
    // Exactly 35 questions: the whole questionnaire is the first part.
    Cuestionario corto(35);
    const auto r = resultadosESO(corto.c, corto.respuestas(4), 35);
    EXPECT_EQ(r.lineas[5], "T152 10.0");
    EXPECT_EQ(r.lineas[24], corto.area(1, " 0.0"));  // no second part: every area 0.0
}

TEST(DetallesESO, TitulosYGradosDelArea) {
    Cuestionario q;
    auto& m = q.m;
    m.grado({"Grado en Física", 1, 0, 1, 0});
    m.grado({"Grado en Ingeniería", 1, 0, 4, 1});
    m.grado({"Ciencias del Deporte", 1, 0, 11, 0});
    m.titulo(true, "Automatización", {{1, 9}, {2, 4}});
    m.titulo(true, "Laboratorio", {{1, 4}, {3, 1}});  // family 4 is not area 4
    m.titulo(true, "Animación deportiva", {{2, 11}});
    EXPECT_EQ(detallesDeArea(q.c, 1),
              (std::vector<std::string>{"   Area 1", "", "- T80", "Laboratorio", "", "- T84 T46",
                                        "Grado en Física", "Grado en Ingeniería"}));
    EXPECT_EQ(detallesDeArea(q.c, 4), (std::vector<std::string>{"   Area 4", "", "- T80", "Automatización",
                                                                "", "- T84 T46", "Grado en Ingeniería"}));
    EXPECT_EQ(detallesDeArea(q.c, 11),
              (std::vector<std::string>{"   Area 11", "", "- T84 T46", "Ciencias del Deporte", "T386", "",
                                        "T387", "T388", "T389"}));
    EXPECT_EQ(detallesDeArea(q.c, 13), (std::vector<std::string>{"   Area 13", "", "- T80"}));

    const auto p = impresoDeDetalles(q.c, detallesDeArea(q.c, 4));
    EXPECT_EQ(p.titulo, "   Area 4");
    EXPECT_EQ(p.lineas.front(), std::string(13, ' ') + "T190");
    EXPECT_EQ(p.lineas.size(), 7u);  // k = 7 detail lines: the title goes to element 0
    EXPECT_EQ(p.tamano, 10);
}

TEST(SalidaResultados, NombreDelAlumno) {
    const std::string e46 = [] {
        std::string s;
        for (int i = 0; i < 46; ++i) s += "é";
        return s;
    }();
    const std::pair<std::string, std::string> casos[] = {
        {"  Ana Pérez  ", "Ana Pérez"}, {std::string(50, 'a'), std::string(45, 'a')},
        {e46, e46.substr(0, 90)},  // 45 letters, never half of one
        {"Ana\tLópez\n", "Ana López"},  {"\x1b[2J", "[2J"},
    };
    for (const auto& [tecleado, nombre] : casos) EXPECT_EQ(nombreAlumnoDe(tecleado), nombre) << tecleado;
}

TEST(SalidaResultados, ElNombreDeFicheroNoSaleDeLaCarpeta) {
    EXPECT_EQ(ficheroDeNombre("Ana Pérez"), "Ana Pérez");
    EXPECT_EQ(ficheroDeNombre("M. José"), "M. José");
    EXPECT_EQ(ficheroDeNombre(""), "resultados");
    EXPECT_EQ(ficheroDeNombre(".."), "resultados");
    EXPECT_EQ(ficheroDeNombre("a\x01"
                              "b"),
              "a_b");
    const std::string hostiles[] = {"../../etc/passwd", "/tmp/x", "..\\..\\x", "...hola",  "a/../../b",
                                    ".bashrc",          "x\n/..", "nombre.",   "\x7f\x7f", " . . "};
    for (const auto& h : hostiles) {
        const auto f = ficheroDeNombre(h);
        EXPECT_FALSE(f.empty()) << h;
        EXPECT_EQ(f.find('/'), std::string::npos) << h;
        EXPECT_EQ(f.find('\\'), std::string::npos) << h;
        EXPECT_EQ(f.find(".."), std::string::npos) << h;
        EXPECT_NE(f.front(), '.') << h;
        for (const char ch : f) EXPECT_TRUE(static_cast<unsigned char>(ch) >= 32 && ch != 127) << h;
    }
}

TEST(SalidaResultados, ImpresoYTextoDeLosResultadosESO) {
    Cuestionario q;
    const auto r = resultadosESO(q.c, q.respuestas(4), 40);
    const auto impreso = impresoDeResultados(
        "Ana", r.lineas, {ResultadosESO::kNegritas.begin(), ResultadosESO::kNegritas.end()});
    const auto modelo = maquetar(q.c, impreso);
    EXPECT_EQ(modelo.titulo, "Ana");
    std::map<int, TextoRejilla> porLinea;
    for (const auto& pagina : modelo.paginas)
        for (const auto& op : pagina.operaciones)
            if (const auto* t = std::get_if<TextoRejilla>(&op)) porLinea[t->linea] = *t;
    // an empty line, then the results (empty lines draw nothing)
    const auto escritas =
        std::count_if(r.lineas.begin(), r.lineas.end(), [](const std::string& l) { return !l.empty(); });
    ASSERT_EQ(porLinea.size(), static_cast<std::size_t>(escritas));
    ASSERT_TRUE(porLinea.count(2) && porLinea.count(11) && porLinea.count(15) && porLinea.count(30));
    for (const auto& [linea, t] : porLinea) {
        EXPECT_EQ(t.letra.familia, "Courier New");
        EXPECT_EQ(t.letra.tamano, 12);
        const bool negrita = linea == 2 || linea == 11 || linea == 15 || linea == 30;
        EXPECT_EQ(t.letra.negrita, negrita) << "línea " << linea;
    }
    EXPECT_EQ(porLinea[2].texto, "       I21");
    EXPECT_TRUE(q.c.negritas.empty());

    CarpetaTemporal dir;
    const auto ruta = dir.ruta("Ana.TXT");
    ASSERT_TRUE(escribirLineas(ruta, textoDeResultados("Ana Pérez", r.lineas)));
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream leido;
    leido << f.rdbuf();
    const std::string texto = leido.str();
    EXPECT_EQ(texto.substr(0, 23), "Ana Pérez\n\n       I21\n");
    EXPECT_NE(texto.find(q.area(1, "10.0") + "\n"), std::string::npos);
    EXPECT_EQ(texto.back(), '\n');
    EXPECT_FALSE(escribirLineas(dir.ruta("no/existe/Ana.TXT"), {"x"}));
}

TEST(MensajesAyuda, LineasDeCadaMensaje) {
    Mundo m;
    const auto inicio = mensajeAyuda(m.c.textos, 31);
    ASSERT_TRUE(inicio);
    EXPECT_EQ(*inicio, (MensajeAyuda{"T207", "T208", "T209", "T210", "T211", "T212", "", ""}));
    EXPECT_EQ(mensajeAyuda(m.c.textos, 20).value()[6], "T28");
    EXPECT_EQ(mensajeAyuda(m.c.textos, 32).value()[7], "T220");
    EXPECT_FALSE(mensajeAyuda(m.c.textos, 30));  // no lines of its own

    TablaTexto t = tabla75();
    t.poner(22, "Tus resultados se han guardado ya");  // a text of 40 bytes
    Textos largos;
    largos.copiarTextos(t);
    EXPECT_EQ(mensajeAyuda(largos, 20).value()[0], "Tus resultados se han guar");
}
