// Degree statistics (the sort that carries names, labels and pictures along, the
// rows of each chart, the row geometry, the labels, the performance table) and
// the step model of the new-titles presentation.

#include "core/estadisticagrados.h"
#include "core/presentacion.h"

#include <gtest/gtest.h>

using namespace talvira;

namespace {

Textos textosDePrueba() {
    auto t = tabla75();
    const std::pair<int, const char*> lineas[] = {
        {175, "Curso"},
        {375, "Por ramas de conocimiento"},
        {402, "Universidades públicas"},
        {403, "Universidades privadas"},
        {408, "Estadísticas"},
        {409, "Fuente: Ministerio"},
        {418, "¿Cómo se reparte?"},
        {419, "La rama con más alumnado es"},
        {420, "Estudia en públicas el"},
        {421, "Según el tipo de universidad"},
        {422, "Tasa de rendimiento"},
        {423, "Indica qué parte"},
        {424, "se aprueba."},
        {425, "Media:"},
        {426, "Media total"},
        {427, "Empleo"},
        {428, "Con empleo."},
        {429, "Media en España:"},
        {430, "Media europea:"},
        {431, "Media europea"},
        {432, "Sin título de ESO"},
        {433, "Bachillerato o FP de Grado Medio"},
        {434, "FP de Grado Superior o Universidad"},
        {435, "Tasa de paro"},
        {488, "(25 a 64 años, 2012)"},
        {489, "Nivel de estudios"},
        {515, "Artes y Humanidades"},
        {516, "Ciencias"},
        {517, "Ciencias Sociales y Jurídicas"},
        {518, "Ingeniería y Arquitectura"},
        {519, "Ciencias de la Salud"},
        {539, "s0"},
        {540, "s1"},
        {541, "s2a"},
        {542, "s2b"},
        {543, "s3"},
        {544, "s4"},
        {545, "s5"},
        {546, "s6"},
        {547, "s7"},
        {548, "s8a"},
        {549, "s8b"},
    };
    for (auto [n, s] : lineas) t.poner(static_cast<std::size_t>(n), s);
    Textos textos;
    textos.copiarTextos(t);
    return textos;
}

using Tipo = FilaGrafico::Tipo;

}  // namespace

TEST(EstadisticaGrados, OrdenarDeMayorAMenorConservaElOrdenDeLosIguales) {
    std::vector<BarraRama> barras{
        {5, "a", 1, "A"}, {7, "b", 2, "B"}, {5, "c", 3, "C"}, {7, "d", 4, "D"}, {9, "e", 5, "E"}};
    ordenarBarras(barras);
    std::string orden;
    for (const auto& b : barras) orden += b.etiqueta;
    EXPECT_EQ(orden, "ebdac");
}

TEST(EstadisticaGrados, LasBarrasDeRamaOrdenadasLlevanSuNombreEtiquetaEImagen) {
    const auto t = textosDePrueba();
    struct Barra {
        double valor;
        const char* etiqueta;
        const char* nombre;
        int imagen;
    };
    struct Caso {
        GraficoGrados grafico;
        std::vector<Barra> barras;
    };
    const Caso casos[] = {
        {GraficoGrados::rendimiento,
         {{79.3, "79.30%", "Ciencias de la Salud", 2},
          {74.9, "74.90%", "Ciencias Sociales y Jurídicas", 1},
          {70.3, "70.30%", "Artes y Humanidades", 0},
          {65.1, "65.10%", "Ciencias", 5},
          {60.6, "60.60%", "Ingeniería y Arquitectura", 4}}},
        {GraficoGrados::matricula,
         {{47.0, "47,0%", "Ciencias Sociales y Jurídicas", 1},
          {20.7, "20,7%", "Ingeniería y Arquitectura", 4},
          {16.5, "16,5%", "Ciencias de la Salud", 2},
          {9.9, "9,9%", "Artes y Humanidades", 0},
          {5.8, "5,8%", "Ciencias", 5}}},
        {GraficoGrados::empleo,
         {{61.4, "61,40%", "Ingeniería y Arquitectura", 4},
          {59.8, "59,80%", "Ciencias Sociales y Jurídicas", 1},
          {58.0, "58,00%", "Ciencias de la Salud", 2},
          {47.9, "47,90%", "Ciencias", 5},
          {40.1, "40,10%", "Artes y Humanidades", 0}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.grafico));
        const auto filas = filasGrafico(caso.grafico, t);
        ASSERT_GE(filas.size(), 6u);
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& f = filas[i + 1];  // rows 2..6
            EXPECT_EQ(f.tipo, Tipo::barra);
            EXPECT_DOUBLE_EQ(f.valor, caso.barras[i].valor);
            EXPECT_EQ(f.etiqueta, caso.barras[i].etiqueta);
            EXPECT_EQ(f.nombre, caso.barras[i].nombre);
            EXPECT_EQ(imagenDeCategoria(f.categoria), caso.barras[i].imagen);
        }
    }
    EXPECT_EQ(imagenDeCategoria(0), 3);
    EXPECT_EQ(imagenDeCategoria(6), 3);
}

TEST(EstadisticaGrados, FilasDeCabeceraYExtrasDeCadaGrafico) {
    const auto t = textosDePrueba();
    struct Fila {
        Tipo tipo;
        std::string nombre;
        std::string etiqueta;
    };
    auto resumen = [&](GraficoGrados g) {
        std::vector<Fila> r;
        const auto filas = filasGrafico(g, t);
        for (std::size_t i = 0; i < filas.size(); ++i)
            if (i == 0 || i > 5) r.push_back({filas[i].tipo, filas[i].nombre, filas[i].etiqueta});
        return r;
    };
    auto igual = [](const std::vector<Fila>& a, const std::vector<Fila>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].tipo != b[i].tipo || a[i].nombre != b[i].nombre || a[i].etiqueta != b[i].etiqueta)
                return false;
        return true;
    };
    EXPECT_TRUE(
        igual(resumen(GraficoGrados::matricula), {{Tipo::cabecera, "Por ramas de conocimiento...", ""},
                                                  {Tipo::cabecera, "Según el tipo de universidad", ""},
                                                  {Tipo::barra, "Universidades públicas", "85,90%"},
                                                  {Tipo::barra, "Universidades privadas", "14,10%"}}));
    EXPECT_TRUE(
        igual(resumen(GraficoGrados::rendimiento), {{Tipo::cabecera, "Por ramas de conocimiento", ""},
                                                    {Tipo::barra, "Media total", "72.10%"},
                                                    {Tipo::cabecera, "Según el tipo de universidad", ""},
                                                    {Tipo::barra, "Universidades públicas", "70.20%"},
                                                    {Tipo::barra, "Universidades privadas", "84.50%"}}));
    EXPECT_TRUE(
        igual(resumen(GraficoGrados::empleo), {{Tipo::cabecera, "Por ramas de conocimiento - 2012", ""},
                                               {Tipo::barra, "Media europea", "70%"},
                                               {Tipo::vacia, "", ""},
                                               {Tipo::comparacion, "Tasa de paro (25 a 64 años, 2012)", ""},
                                               {Tipo::comparacion, "Nivel de estudios", ""},
                                               {Tipo::triple, "Sin título de ESO", ""},
                                               {Tipo::triple, "Bachillerato o FP de Grado Medio", ""},
                                               {Tipo::triple, "FP de Grado Superior o Universidad", ""}}));
    const auto empleo = filasGrafico(GraficoGrados::empleo, t);
    EXPECT_EQ(empleo[9].columnas, "España                                   UE                  OCDE");
    EXPECT_EQ(empleo[10].tres, (std::array<int, 3>{31, 17, 14}));
    EXPECT_EQ(empleo[12].tres, (std::array<int, 3>{14, 6, 5}));
    // Extra bars carry no branch picture.
    EXPECT_EQ(empleo[6].categoria, 0);
    EXPECT_TRUE(filasGrafico(GraficoGrados::ninguno, t).empty());
}

TEST(EstadisticaGrados, GeometriaDeFilasYBarras) {
    struct Caso {
        int fila, arriba;
    };
    for (auto [fila, arriba] : {Caso{1, 10}, Caso{2, 45}, Caso{13, 430}}) EXPECT_EQ(arribaFila(fila), arriba);
    struct Barra {
        GraficoGrados g;
        double valor;
        int fin;
    };
    const Barra barras[] = {
        {GraficoGrados::matricula, 47.0, 454},  // 340 + 2 * 47 + 20
        {GraficoGrados::matricula, 20.7, 402},  // rounded to 21
        {GraficoGrados::rendimiento, 79.3, 498}, {GraficoGrados::rendimiento, 60.6, 462},
        {GraficoGrados::empleo, 70.0, 480},
    };
    for (const auto& b : barras) EXPECT_EQ(finBarra(b.g, b.valor), b.fin) << b.valor;
}

TEST(EstadisticaGrados, RotulosDeCadaGraficoYTablaDeRendimiento) {
    const auto t = textosDePrueba();
    EXPECT_EQ(rotulosGrafico(GraficoGrados::ninguno, t).est2, "\nFuente: Ministerio. Curso 2013-2014");
    EXPECT_EQ(rotulosGrafico(GraficoGrados::matricula, t).est2,
              "La rama con más alumnado es Ciencias Sociales y Jurídicas\nEstudia en públicas el 85,90%");
    EXPECT_EQ(rotulosGrafico(GraficoGrados::rendimiento, t).est2,
              "Indica qué parte\nse aprueba.\nMedia: 72.10%");
    EXPECT_EQ(rotulosGrafico(GraficoGrados::empleo, t).est2,
              "Con empleo.\nMedia en España: 58%\nMedia europea: 70%");
    EXPECT_EQ(rotulosGrafico(GraficoGrados::empleo, t).est1, "Empleo");

    const auto& tabla = tablaRendimiento();
    EXPECT_EQ(tabla[0].campo, "Tasa de rendimiento (créditos aprobados) - 2011/2012");
    EXPECT_TRUE(tabla[0].tasa.empty());
    EXPECT_EQ(tabla[17].campo, "Informática");
    EXPECT_EQ(tabla[17].tasa, "53,60%");
    EXPECT_EQ(tabla[29].campo, "Turismo y Hostelería");
    for (std::size_t i = 1; i < tabla.size(); ++i) EXPECT_EQ(tabla[i].tasa.back(), '%') << i;
}

namespace {
void terminarFrase(PresentacionGrados& p) {
    for (int i = 0; i < 1000 && p.timerFrase(); ++i) p.ticFrase();
}
}  // namespace

TEST(Presentacion, LosTresPrimerosPasosSoloMuestranSuFraseYEmpujanElPrimerPanel) {
    const auto t = textosDePrueba();
    PresentacionGrados p;
    p.panel(1) = {100, 200};
    p.iniciar(t);
    EXPECT_EQ(p.paso(), 0);
    EXPECT_TRUE(p.timerGrado());
    EXPECT_FALSE(p.avanzaActivo());  // until step 0's sentence is out
    const char* frases[] = {"s0", "s1", "s2a s2b"};
    for (int paso = 0; paso < 3; ++paso) {
        SCOPED_TRACE(paso);
        if (paso > 0) {
            // A click while the sentence is still coming out is ignored.
            p.avanzar();
            EXPECT_EQ(p.paso(), paso - 1);
            EXPECT_EQ(p.frase(), frases[paso - 1]);
            terminarFrase(p);
            EXPECT_TRUE(p.avanzaActivo());
            p.avanzar();
            EXPECT_FALSE(p.avanzaActivo());
        }
        p.ticGrado();
        EXPECT_FALSE(p.timerGrado());
        EXPECT_TRUE(p.timerFrase());
        EXPECT_EQ(p.frase(), frases[paso]);
        EXPECT_EQ(p.anchoFrase(), 0);
        EXPECT_EQ(p.panel(1), (PresentacionGrados::Panel{101 + paso, 199 - paso}));
    }
    // The sentence is revealed 2 pixels per tick until its width passes 600.
    for (int i = 0; i < 300; ++i) p.ticFrase();
    EXPECT_TRUE(p.timerFrase());
    p.ticFrase();
    EXPECT_FALSE(p.timerFrase());
    EXPECT_EQ(p.anchoFrase(), 602);
}

TEST(Presentacion, DelPaso3Al8CadaPanelSeDeslizaHastaDesaparecerAntesDeSuFrase) {
    const auto t = textosDePrueba();
    PresentacionGrados p;
    for (int i = 1; i <= 7; ++i) p.panel(i) = {10 * i, 30};
    p.iniciar(t);
    for (int paso = 0; paso < 3; ++paso) {
        terminarFrase(p);
        if (paso > 0) p.avanzar();
        p.ticGrado();
    }
    terminarFrase(p);
    ASSERT_EQ(p.panel(1).ancho, 27);
    struct Caso {
        int paso, panel, ticks;
        const char* frase;
        std::vector<int> guardados;  // panels set to width 0 when the step begins
    };
    const Caso casos[] = {
        {3, 1, 27 + 1, "s3", {}},       {4, 3, 30 + 1, "s4", {1, 2}}, {5, 4, 30 + 1, "s5", {3}},
        {6, 5, 30 + 1, "s6", {4}},      {7, 6, 10 + 1, "s7", {5}},  // three pixels per tick
        {8, 7, 30 + 1, "s8a s8b", {6}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.paso);
        const auto antes = p.panel(caso.panel);
        p.avanzar();
        EXPECT_EQ(p.paso(), caso.paso);
        for (int g : caso.guardados) EXPECT_EQ(p.panel(g).ancho, 0) << g;
        int ticks = 0;
        while (p.timerGrado() && ticks < 1000) {
            p.ticGrado();
            ++ticks;
            if (p.timerGrado()) {
                EXPECT_NE(p.frase(), caso.frase);
            }
        }
        EXPECT_EQ(ticks, caso.ticks);
        EXPECT_EQ(p.frase(), caso.frase);
        EXPECT_EQ(p.panel(caso.panel).ancho, 0);
        const int d = caso.paso == 7 ? 3 : 1;
        EXPECT_EQ(p.panel(caso.panel).x, antes.x + d * caso.ticks);
        terminarFrase(p);
    }
    EXPECT_TRUE(p.avanzaActivo());
    p.avanzar();
    EXPECT_EQ(p.paso(), 9);
    EXPECT_EQ(p.panel(7).ancho, 0);
    EXPECT_FALSE(p.avanzaActivo());
    p.ticGrado();
    EXPECT_FALSE(p.timerGrado());
    p.avanzar();  // the button is disabled
    EXPECT_EQ(p.paso(), 9);
    p.acabar();
    EXPECT_TRUE(p.avanzaActivo());

    // Opening it again restarts at step 0 but leaves the panels where they are.
    p.iniciar(t);
    EXPECT_EQ(p.paso(), 0);
    EXPECT_EQ(p.panel(7).ancho, 0);
}
