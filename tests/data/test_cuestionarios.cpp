// The questionnaires of the compiled data set, read through the program's own
// loaders as their windows' creation steps read them: the ESO questions and their
// groups, the qualities and interests of the advice areas, the long and short
// sentences with the professions that use them, the grado medio interests and
// fields with the titles of each field.

#include <gtest/gtest.h>

#include "core/avisos.h"
#include "core/cuestionarioeso.h"
#include "core/cuestionarios.h"
#include "core/fichero.h"
#include "core/texto.h"
#include "core/universidad.h"
#include "datos_instalados.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace talvira;
using datos::ruta;

struct Datos : datos::RegistroDeCargas {
    Comunes c;

    Datos() {
        c.idiomaEnCarpeta = true;
        c.carpetaIdioma = datos::carpeta;
        cargar("carreran",
               [&](auto& x) { return cargarTabla(x, ruta("carreran"), c.tablaCarreran, c.numCarreran, 60); });
        cargar("fp", [&](auto& x) { return cargarTabla(x, ruta("fp"), c.tablaFp, c.numFp, 60); });
        cargar("fp2", [&](auto& x) { return cargarTabla(x, ruta("fp2"), c.tablaFp2, c.numFp2, 60); });
        cargar("datgrub", [&](auto& x) { return cargarListas(x, ruta("datgrub"), c.datosGrub); });
        cargar("datgrados", [&](auto& x) { return cargarRegistros(x, ruta("datgrados"), c.datosGrados); });
        cargar("datfps", [&](auto& x) { return cargarRegistros(x, ruta("datfps"), c.datosFps); });
        cargar("datfpm", [&](auto& x) { return cargarRegistros(x, ruta("datfpm"), c.datosFpm); });
        // The three creation steps, each with its own record of messages.
        const std::pair<const char*, void (*)(Comunes&, Avisos&)> pasos[] = {
            {"ESO window", cargarCuestionariosESO},
            {"advice window", cargarCuestionarioConsejo},
            {"professions window", cargarCuestionarioProfesiones}};
        for (const auto& [nombre, paso] : pasos)
            cargar(nombre, [&](const ContextoCarga& x) {
                AvisosGuardados avisos;
                paso(c, avisos);
                for (const auto& a : avisos.mensajes) x.avisos.mensaje(a);
                return avisos.mensajes.empty();
            });
    }
};

// The installed file's lines, converted, without trailing blanks.
std::vector<std::string> fuente(const std::string& nombre) {
    std::vector<std::string> r;
    const auto lineas = leerLineas(ruta(nombre));
    if (!lineas)
        ADD_FAILURE() << nombre << " cannot be read";
    else
        for (const auto& l : *lineas) r.push_back(quitarBlancos(latinAUtf8(l)));
    return r;
}

std::set<std::string> codigosDeActividad() {
    std::set<std::string> r;
    for (const auto& l : fuente("activida")) r.insert(columnas(l, 1, 4));
    return r;
}

class Cuestionarios : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!d) d = std::make_unique<Datos>();
    }
    static inline std::unique_ptr<Datos> d;
    static const Comunes& c() { return d->c; }
    static const DatosProfesiones& p() { return d->c.profesiones; }
};

TEST_F(Cuestionarios, CadaPasoCargaSinAviso) {
    d->comprobarSinAvisos();
    EXPECT_EQ(c().numCuestion, 100);
    EXPECT_TRUE(cuestionarioESOUtilizable(c()));
    EXPECT_EQ(c().numCualidad, 42);
    EXPECT_EQ(c().numInteres, 48);
}

// Weight class and answer type pair so that every answer above the first scores:
// five answers only with the classes that score a fifth answer, and those classes
// only with two or five answers, so that their top answer reaches the full weight.
TEST_F(Cuestionarios, PreguntasConClaseYTipoEmparejadosYTextoEntero) {
    const auto lineas = fuente("cuestion");
    ASSERT_EQ(lineas.size(), 100u);
    const std::set<int> clases{2, 3, 4, 5, 8, 9}, tipos{2, 3, 4, 5};
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const std::string_view l = c().tablaCuestion[std::size_t(i)];
        const int clase = leerEntero(columnas(l, 1, 1)).value_or(0),
                  tipo = leerEntero(columnas(l, 2, 2)).value_or(0);
        EXPECT_TRUE(clases.contains(clase));
        EXPECT_TRUE(tipos.contains(tipo));
        EXPECT_TRUE(tipo != 5 || clase == 8 || clase == 9);
        EXPECT_TRUE((clase != 8 && clase != 9) || tipo == 2 || tipo == 5);
        EXPECT_LE(longitudCaracteres(lineas[std::size_t(i - 1)]), 50u);
        EXPECT_EQ(quitarBlancos(columnasDesde(l, 3)),
                  columnasDesde(lineas[std::size_t(i - 1)], 3));  // nothing cut
        EXPECT_GE(longitudCaracteres(columnasDesde(lineas[std::size_t(i - 1)], 3)), 15u);
    }
}

// Groups 14..19 share out the first part; area a owns questions 36 + 5(a − 1) on
// and one or two questions of the first part, so that the second-part ranking can
// differ from the first.
TEST_F(Cuestionarios, GruposDePreguntas) {
    std::map<int, int> habitos, areas;
    for (int g = 14; g <= 19; ++g)
        for (int q : c().datosGrub.lista(3, g)) ++habitos[q];
    for (int q = 1; q <= 35; ++q) EXPECT_EQ(habitos[q], 1) << q;
    EXPECT_EQ(habitos.size(), 35u);
    for (int a = 1; a <= 13; ++a) {
        SCOPED_TRACE(a);
        int primeraParte = 0;
        for (int q : c().datosGrub.lista(3, a)) {
            if (q <= 35)
                ++primeraParte;
            else {
                EXPECT_GE(q, 36 + 5 * (a - 1));
                EXPECT_LE(q, 40 + 5 * (a - 1));
                ++areas[q];
            }
        }
        EXPECT_GE(primeraParte, 1);
        EXPECT_LE(primeraParte, 2);
    }
    for (int q = 36; q <= 100; ++q) EXPECT_EQ(areas[q], 1) << q;
    const auto general = c().datosGrub.lista(3, 20);
    EXPECT_EQ(general.size(), 35u);
}

// What a counsellor expects of the ESO areas: each is measured by five questions
// of its own in the second part, which no other area shares, and borrows at
// most one first-part habit, light enough that study habits alone cannot rank
// it (under a fifth of the area's weight); the areas weigh about the same.
TEST_F(Cuestionarios, CadaAreaSeMideConSusPropiasPreguntas) {
    std::map<int, std::set<int>> areasDe;
    for (int a = 1; a <= 13; ++a)
        for (int q : c().datosGrub.lista(3, a)) areasDe[q].insert(a);
    double menor = 1e9, mayor = 0;
    for (int a = 1; a <= 13; ++a) {
        SCOPED_TRACE(a);
        int propias = 0, prestadas = 0;
        double pesoPropio = 0, pesoPrestado = 0;
        for (int q : c().datosGrub.lista(3, a)) {
            const double w = pesoMaximo(preguntaESO(c(), q).clasePeso);
            if (q > 35) {
                EXPECT_EQ(areasDe[q].size(), 1u) << q;
                ++propias;
                pesoPropio += w;
            } else {
                ++prestadas;
                pesoPrestado += w;
            }
        }
        EXPECT_EQ(propias, 5);
        EXPECT_LE(prestadas, 1);
        EXPECT_LT(pesoPrestado, 0.2 * (pesoPropio + pesoPrestado));
        menor = std::min(menor, pesoPropio);
        mayor = std::max(mayor, pesoPropio);
    }
    EXPECT_LE(mayor, 1.25 * menor);
}

// The advice areas likewise: every area has qualities and interests that no
// other area has; each ladder of qualities belongs to one area only, so that one
// tick lifts one area; no area has more than twice the items of another.
TEST_F(Cuestionarios, CadaAreaDeConsejoTieneSusPropiasCualidadesEIntereses) {
    for (int registro : {1, 2}) {
        SCOPED_TRACE(registro);
        std::map<int, int> usos;
        std::size_t menor = 1000, mayor = 0;
        for (int a = 1; a <= 12; ++a) {
            const auto items = c().datosGrub.lista(registro, a);
            for (int i : items) ++usos[i];
            menor = std::min(menor, items.size());
            mayor = std::max(mayor, items.size());
        }
        for (auto [item, n] : usos) EXPECT_EQ(n, 1) << "item " << item << " belongs to " << n << " areas";
        EXPECT_LE(mayor, 2 * menor);
    }
}

// Every advice area has items, every item belongs to an area, and the two ladders
// (qualities 1..3 and 4..6) always go together.
TEST_F(Cuestionarios, CualidadesEInteresesDeCadaArea) {
    const struct {
        const char* fichero;
        int registro, num;
        const TablaTexto& tabla;
    } casos[] = {{"cualidad", 1, 42, c().tablaCualidad}, {"interes", 2, 48, c().tablaInteres}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fichero);
        const auto lineas = fuente(k.fichero);
        ASSERT_EQ(int(lineas.size()), k.num);
        std::set<int> usados;
        for (int a = 1; a <= 12; ++a) {
            const auto items = c().datosGrub.lista(k.registro, a);
            EXPECT_FALSE(items.empty()) << a;
            const std::set<int> s(items.begin(), items.end());
            usados.insert(s.begin(), s.end());
            if (k.registro == 1) {
                for (int base : {1, 4})
                    EXPECT_TRUE(s.count(base) == s.count(base + 1) && s.count(base) == s.count(base + 2))
                        << a;
            }
        }
        EXPECT_EQ(int(usados.size()), k.num);
        EXPECT_EQ(*usados.begin(), 1);
        EXPECT_EQ(*usados.rbegin(), k.num);
        for (int i = 1; i <= k.num; ++i)
            EXPECT_EQ(quitarBlancos(k.tabla[std::size_t(i)]), lineas[std::size_t(i - 1)]) << i;
    }
}

TEST_F(Cuestionarios, FrasesLargasCubrenTodasLasActividades) {
    const auto actividades = codigosDeActividad();
    ASSERT_EQ(p().numFrasesLargas(), 15);  // one icon per position
    std::set<std::string> cubiertas;
    const auto lineas = fuente("fralargas");
    for (int i = 1; i <= p().numFrasesLargas(); ++i) {
        SCOPED_TRACE(i);
        const auto& f = p().frasesLargas[std::size_t(i)];
        EXPECT_LE(longitudCaracteres(lineas[std::size_t(i - 1)]), 134u);
        EXPECT_NE(columnas(f.texto, 115, 115), ".");  // 115 characters are the text, the last one a blank
        EXPECT_NE(recortar(f.texto), "");
        for (const auto& codigo : f.codigos) {
            if (recortar(codigo).empty()) continue;
            EXPECT_TRUE(actividades.contains(codigo)) << codigo;
            cubiertas.insert(codigo);
        }
        EXPECT_FALSE(recortar(f.codigos[0]).empty());
    }
    EXPECT_EQ(cubiertas, actividades);
}

TEST_F(Cuestionarios, FrasesCortasDeCadaActividadUsadasPorSusProfesiones) {
    const auto actividades = codigosDeActividad();
    ASSERT_EQ(p().numActividades(), int(actividades.size()));
    std::map<std::string, int> porActividad;
    for (int s = 1; s <= p().numFrasesCortas(); ++s) {
        SCOPED_TRACE(s);
        const auto& f = p().frasesCortas[std::size_t(s)];
        EXPECT_TRUE(actividades.contains(f.actividad1));
        EXPECT_TRUE(recortar(f.actividad2).empty() ||
                    (actividades.contains(f.actividad2) && f.actividad2 != f.actividad1));
        EXPECT_NE(quitarBlancos(f.texto), "");
        EXPECT_LE(longitudCaracteres(fuente("fracortas")[std::size_t(s - 1)]), 70u);
        ++porActividad[f.actividad1];
    }
    for (const auto& a : actividades) {
        EXPECT_GE(porActividad[a], 2) << a;
        EXPECT_LE(porActividad[a], 3) << a;
    }
    for (int a = 1; a <= p().numActividades(); ++a) EXPECT_GE(p().frasesDeActividad[std::size_t(a)], 2) << a;

    std::set<int> usadas;
    ASSERT_EQ(p().numProfesiones(), 223);
    for (int k = 1; k <= p().numProfesiones(); ++k) {
        const auto& prof = p().profesiones[std::size_t(k)];
        SCOPED_TRACE(prof.nombre);
        EXPECT_NE(prof.frase1, prof.frase2);
        for (int s : {prof.frase1, prof.frase2}) {
            ASSERT_GE(s, 1);
            ASSERT_LE(s, p().numFrasesCortas());
            const auto& f = p().frasesCortas[std::size_t(s)];
            const std::set<std::string> codigos{f.actividad1, f.actividad2};
            EXPECT_TRUE(codigos.contains(prof.actividad1) ||
                        (!recortar(prof.actividad2).empty() && codigos.contains(prof.actividad2)))
                << s;
            usadas.insert(s);
        }
    }
    EXPECT_EQ(int(usadas.size()), p().numFrasesCortas());
}

// Every profession leads the student to some studies: a degree or a vocational
// title. Those reached by an exam, a licence or a conservatory say so in their
// name as well, and still point at the closest studies (the other-studies list
// explains the exam or the licence).
TEST_F(Cuestionarios, CadaProfesionLlevaAUnosEstudios) {
    for (int k = 1; k <= p().numProfesiones(); ++k) {
        const auto& prof = p().profesiones[std::size_t(k)];
        EXPECT_TRUE(!p().gradosDeProfesion[std::size_t(k)].empty() ||
                    !p().titulosGsDeProfesion[std::size_t(k)].empty() ||
                    !p().titulosGmDeProfesion[std::size_t(k)].empty())
            << recortar(prof.nombre) << " leads to no studies";
    }
}

TEST_F(Cuestionarios, EstudiosDeProfesionesConocidas) {
    auto profesion = [](const std::string& nombre) {
        for (int k = 1; k <= p().numProfesiones(); ++k)
            if (p().profesiones[std::size_t(k)].nombre == nombre) return k;
        return 0;
    };
    auto nombres = [](const std::vector<int>& l, const TablaTexto& t) {
        std::set<std::string> r;
        for (int i : l) r.insert(recortar(t[std::size_t(i)]));
        return r;
    };
    const int enfermero = profesion("Enfermero"), electricista = profesion("Electricista");
    ASSERT_GT(enfermero, 0);
    ASSERT_GT(electricista, 0);
    EXPECT_TRUE(
        nombres(p().gradosDeProfesion[std::size_t(enfermero)], c().tablaCarreran).contains("Enfermería"));
    EXPECT_TRUE(nombres(p().titulosGmDeProfesion[std::size_t(electricista)], c().tablaFp2)
                    .contains("Instalaciones Eléctricas y Automáticas"));
    EXPECT_TRUE(nombres(p().titulosGsDeProfesion[std::size_t(electricista)], c().tablaFp)
                    .contains("Sistemas Electrotécnicos y Automatizados"));
}

// Rows 1..9 of the interests give codes 1..9 and row 10 code 0; every code opens
// some field by its first code, and every grado medio title lies in one to three
// fields, every field holding some title.
TEST_F(Cuestionarios, InteresesYCamposDeGradoMedio) {
    const auto lineas = fuente("cuesgm");
    for (const auto& l : lineas) EXPECT_LE(l.size(), 75u) << l;  // bytes: nothing is cut at 75
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(quitarBlancos(c().tablaTrabajo8[std::size_t(i)]), lineas[std::size_t(i - 1)]);
    const int n = c().numCuesgm;
    EXPECT_GE(n, 25);
    EXPECT_LE(n, 40);
    std::set<int> primeros;
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        const std::string& linea = lineas[std::size_t(k + 10)];
        EXPECT_TRUE(linea[0] >= '0' && linea[0] <= '9' && linea[1] >= '0' && linea[1] <= '9');
        const int a = c().codigo1Cuesgm[std::size_t(k)], b = c().codigo2Cuesgm[std::size_t(k)];
        EXPECT_TRUE(b == 0 || b != a);
        primeros.insert(a);
        EXPECT_NE(recortar(columnas(c().tablaCuesgm[std::size_t(k)], 3, 72)), "");
    }
    EXPECT_EQ(primeros.size(), 10u);

    std::set<int> usados;
    int titulos = 0;
    for (int t = 1; t <= c().numFp2; ++t) {
        SCOPED_TRACE(c().tablaFp2[std::size_t(t)]);
        std::vector<int> campos;
        for (int k = 5; k <= 7; ++k) campos.push_back(c().datosFpm.campo(t, k));
        if (c().tablaFp2[std::size_t(t)].starts_with("-")) {
            EXPECT_EQ(campos, (std::vector<int>{0, 0, 0}));
            continue;
        }
        ++titulos;
        EXPECT_GE(campos[0], 1);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_LE(campos[k], n);
            EXPECT_TRUE(k == 0 || campos[k - 1] != 0 || campos[k] == 0);  // no gaps
            if (campos[k] > 0) usados.insert(campos[k]);
        }
    }
    EXPECT_EQ(titulos, 62);
    EXPECT_EQ(int(usados.size()), n);
}

}  // namespace
