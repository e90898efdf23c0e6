// The data compiler: text sources become Latin-1, TSV sources become records the
// program's own loaders read back, and a bad source stops the build with its
// file and line.

#include "../core/carpeta_temporal.h"
#include "compilador.h"
#include "core/avisos.h"
#include "core/bloques.h"
#include "core/fichero.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace talvira;

namespace {

struct Compilacion : ::testing::Test {
    CarpetaTemporal fuentes, programa;
    AvisosGuardados avisos;
    bool errorCarga = false;
    ContextoCarga ctx{avisos, errorCarga};

    std::string fallo() {
        try {
            compilarDatos(fuentes.ruta(), programa.ruta());
        } catch (const ErrorDatos& e) {
            return e.mensaje;
        }
        return {};
    }
};

}  // namespace

TEST_F(Compilacion, LosTextosPasanALatin1) {
    fuentes.escribir("comunida", "01Andalucía\n02Aragón\n");
    fuentes.escribir("grados.txt", "España\n");
    fuentes.escribir("galego/textos", "Ningún\n");
    fuentes.escribir("README.md", "no se instala: “comillas”\n");
    fuentes.escribir("provincias.tsv", "1\t37\tplan para los editores\n");
    ASSERT_EQ(fallo(), "");
    EXPECT_EQ(*leerLineas(programa.ruta("comunida")), (std::vector<std::string>{"01Andaluc\xED"
                                                                                "a",
                                                                                "02Arag\xF3n"}));
    EXPECT_EQ((*leerLineas(programa.ruta("grados.txt")))[0],
              "Espa\xF1"
              "a");
    EXPECT_EQ((*leerLineas(programa.ruta("galego/textos")))[0], "Ning\xFAn");
    EXPECT_FALSE(existeFichero(programa.ruta("README.md")));
    EXPECT_FALSE(existeFichero(programa.ruta("provincias")));
}

TEST_F(Compilacion, UnCaracterFueraDeLatin1NombraFicheroYLinea) {
    fuentes.escribir("carreran", "Medicina\nCiencias del €uro\n");
    auto mensaje = fallo();
    EXPECT_NE(mensaje.find("carreran:2"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("Latin-1"), std::string::npos) << mensaje;
}

TEST_F(Compilacion, LasOfertasSeLeenConElCargadorDelPrograma) {
    fuentes.escribir("datcarn.tsv",
                     "# grado\tuniversidad\tnota\n"
                     "3\t12\t8,5\tMedicina en la 12\n"
                     "3\t7\t-\n"
                     "1\t80\t13.4\n");
    ASSERT_EQ(fallo(), "");
    ListasBytes ofertas(formato::datcarn);
    ASSERT_TRUE(cargarListas(ctx, programa.ruta("datcarn"), ofertas));
    EXPECT_EQ(ofertas.lista(1, 3), (std::vector<int>{12, 7}));
    EXPECT_EQ(ofertas.lista(2, 3), (std::vector<int>{85, 10}));
    EXPECT_EQ(ofertas.lista(2, 1), (std::vector<int>{134}));
    EXPECT_TRUE(ofertas.lista(1, 2).empty());
}

TEST_F(Compilacion, RegistrosGruposYLugares) {
    fuentes.escribir("datgrados.tsv", "2\t1\t3\t4\t0\t10\t0\t0\t0\t16\t101\t3\t21\t50\t0\tMedicina\n");
    fuentes.escribir("datgrub.tsv", "3\t20\t1\t2\t3\n");
    fuentes.escribir("datluggm.tsv", "4\t1100\t5\t6\n");
    ASSERT_EQ(fallo(), "");
    RegistrosEnteros grados(formato::datgrados);
    ASSERT_TRUE(cargarRegistros(ctx, programa.ruta("datgrados"), grados));
    EXPECT_EQ(grados.campo(2, 10), 101);
    EXPECT_EQ(grados.campo(2, 13), 50);
    EXPECT_EQ(grados.campo(1, 10), 0);
    ListasBytes grupos(formato::datgrub);
    ASSERT_TRUE(cargarListas(ctx, programa.ruta("datgrub"), grupos));
    EXPECT_EQ(grupos.lista(3, 20), (std::vector<int>{1, 2, 3}));
    ListasEnteros lugares(formato::datluggm);
    ASSERT_TRUE(cargarListas(ctx, programa.ruta("datluggm"), lugares));
    EXPECT_EQ(lugares.lista(4, 1100), (std::vector<int>{5, 6}));
    EXPECT_TRUE(avisos.mensajes.empty());
}

// A bad binary source stops the build with its file and what is wrong; each row
// its own source folder, reported by its name.
namespace {

struct FuenteMala {
    const char* nombre;
    const char* fichero;
    const char* contenido;
    const char* mensaje;
};

void PrintTo(const FuenteMala& f, std::ostream* os) {
    *os << f.nombre;
}

const FuenteMala kFuentesMalas[] = {
    {"RegistroFueraDeLaTabla", "datgrados.tsv", "351\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\n",
     "datgrados.tsv:1"},
    {"CampoQueFalta", "datgrados.tsv", "1\t1\t0\n", "missing field"},
    {"RegistroRepetido", "datgrados.tsv",
     "1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\n1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\n",
     "given twice"},
    {"NotaFueraDeRango", "datcarn.tsv", "1\t2\t30,0\n", "bad mark"},
    {"NotaQueNoEsNumero", "datcarn.tsv", "1\t2\tocho\n", "bad mark"},
    {"BloqueFueraDeRango", "datgrub.tsv", "4\t1\t1\n", "outside 1..3"},
    {"ListaDemasiadoLarga", "datluggs.tsv",
     "1\t1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20\t21\t22\t23\t24\t25\t26"
     "\n",
     "more than 25 items"},
};

class FuentesBinariasMalas : public ::testing::TestWithParam<FuenteMala> {};

}  // namespace

TEST_P(FuentesBinariasMalas, DetienenLaCompilacion) {
    const auto& c = GetParam();
    CarpetaTemporal fuentes, programa;
    fuentes.escribir(c.fichero, c.contenido);
    std::string mensaje;
    try {
        compilarDatos(fuentes.ruta(), programa.ruta());
    } catch (const ErrorDatos& e) {
        mensaje = e.mensaje;
    }
    EXPECT_NE(mensaje.find(c.mensaje), std::string::npos) << c.fichero << ": " << mensaje;
}

INSTANTIATE_TEST_SUITE_P(Compilacion, FuentesBinariasMalas, ::testing::ValuesIn(kFuentesMalas),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// The build learns the files the data set makes from what the compiler returns:
// every one of them, written or already there, and nothing else.
TEST_F(Compilacion, DevuelveCadaFicheroQueHace) {
    fuentes.escribir("comunida", "01Andalucía\n");
    fuentes.escribir("grados.txt", "España\n");
    fuentes.escribir("catVal/textos", "Cap\n");
    fuentes.escribir("provincias.tsv", "1\t37\tplan para los editores\n");
    fuentes.escribir("datgrub.tsv", "1\t1\t4\t5\n");
    fuentes.escribir("pdf-src/ponderaciones.tsv", "universidad\tuma.es\tx\n");
    fuentes.escribir("README.md", "no se instala\n");
    namespace fs = std::filesystem;
    auto nombres = [&](const std::vector<fs::path>& rutas) {
        std::set<std::string> r;
        for (const auto& p : rutas) r.insert(fs::relative(p, programa.ruta()).generic_string());
        return r;
    };
    const std::set<std::string> esperados = {"comunida", "grados.txt", "catVal/textos", "datgrub",
                                             "ponderac"};
    EXPECT_EQ(nombres(compilarDatos(fuentes.ruta(), programa.ruta())), esperados);
    std::vector<fs::path> enCarpeta;
    for (const auto& e : fs::recursive_directory_iterator(programa.ruta()))
        if (e.is_regular_file()) enCarpeta.push_back(e.path());
    EXPECT_EQ(nombres(enCarpeta), esperados);
    // A second run writes nothing new and still names them all.
    EXPECT_EQ(nombres(compilarDatos(fuentes.ruta(), programa.ruta())), esperados);
}
