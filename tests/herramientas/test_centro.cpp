// The centre configuration command, run as the school's installer would.

#include "../core/carpeta_temporal.h"
#include "centro_ordenes.h"
#include "core/configuracion.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace talvira;

namespace {

struct Orden {
    int codigo;
    std::string salida, errores;
};

Orden ejecutar(std::vector<std::string> args) {
    std::ostringstream out, err;
    int codigo = ordenCentro(args, out, err);
    return {codigo, out.str(), err.str()};
}

// A folder where the languages' texts are installed, as beside the program.
void instalarIdiomas(const CarpetaTemporal& dir) {
    for (const char* carpeta : {"catVal", "galego", "euskera"})
        dir.escribir(std::string(carpeta) + "/textos", "T1\n");
}

RegistroCentro leer(const std::string& ruta) {
    RegistroCentro r{};
    std::ifstream f(ruta, std::ios::binary);
    f.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size()));
    return r;
}

}  // namespace

TEST(Centro, NombresQueVuelvenIguales) {
    const std::string nombres[] = {"IES Ejemplo", "IES Nuestra Señora de la Peña", "CPI Ría de Vigo",
                                   std::string(50, 'x')};
    for (const auto& nombre : nombres) {
        CarpetaTemporal dir;
        instalarIdiomas(dir);
        const auto ruta = dir.ruta("clave15");
        auto o = ejecutar({"--fichero", ruta, "--nombre", nombre, "--idioma", "2"});
        ASSERT_EQ(o.codigo, 0) << o.errores;
        EXPECT_EQ(std::filesystem::file_size(ruta), 86u);
        auto c = interpretarRegistro(leer(ruta));
        EXPECT_EQ(c.nombreCentro, nombre);
        EXPECT_EQ(c.codigoIdioma, 2);
        auto mostrado = ejecutar({"--fichero", ruta, "--show"});
        EXPECT_EQ(mostrado.codigo, 0);
        EXPECT_EQ(mostrado.salida, "Centro: " + nombre + "\nIdioma: 2 (galego)\n");
    }
}

TEST(Centro, ConservaLosDemasBytes) {
    CarpetaTemporal dir;
    instalarIdiomas(dir);
    RegistroCentro original{};
    for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<std::uint8_t>(200 - i);
    const auto ruta = dir.escribir("clave15", std::string(original.begin(), original.end()));
    ASSERT_EQ(ejecutar({"--fichero", ruta, "--nombre", "IES Ejemplo   "}).codigo, 0);
    auto r = leer(ruta);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i >= centro::kOffsetNombre && i <= centro::kOffsetNombre + centro::kMaxNombre) continue;
        EXPECT_EQ(r[i], original[i]) << "byte " << i;
    }
    EXPECT_EQ(interpretarRegistro(r).nombreCentro, "IES Ejemplo");  // trailing blanks removed on reading
    ASSERT_EQ(ejecutar({"--fichero", ruta, "--idioma", "3"}).codigo, 0);
    EXPECT_EQ(leer(ruta)[centro::kOffsetIdioma], 3);
    EXPECT_EQ(interpretarRegistro(leer(ruta)).nombreCentro, "IES Ejemplo");
}

// A wrong command stops with its message and writes nothing; each row on a folder
// of its own, reported by its name. In the arguments, "FICHERO" stands for the
// configuration file and "SIN_CARPETA" for one in a folder that does not exist.
namespace {

struct OrdenMala {
    const char* nombre;
    std::vector<std::string> args;
    const char* mensaje;
};

void PrintTo(const OrdenMala& o, std::ostream* os) {
    *os << o.nombre;
}

const OrdenMala kOrdenesMalas[] = {
    {"NombreDe51Letras",
     {"--fichero", "FICHERO", "--nombre", std::string(51, 'a')},
     "como mucho puede tener 50"},
    {"NombreFueraDeLatin1", {"--fichero", "FICHERO", "--nombre", "Institut — Sant Andreu"}, "Latin-1"},
    {"IdiomaFueraDeRango",
     {"--fichero", "FICHERO", "--nombre", "IES", "--idioma", "4"},
     "el idioma debe ser 0, 1, 2 o 3"},
    {"IdiomaQueNoEsNumero",
     {"--fichero", "FICHERO", "--nombre", "IES", "--idioma", "uno"},
     "el idioma debe ser 0, 1, 2 o 3"},
    {"CarpetaQueNoExiste", {"--fichero", "SIN_CARPETA", "--nombre", "IES"}, "no se puede escribir"},
    {"MostrarSinFichero", {"--fichero", "FICHERO", "--show"}, "no se puede leer"},
    {"OpcionSinValor", {"--fichero", "FICHERO", "--nombre"}, "falta el valor de --nombre"},
    {"OpcionDesconocida", {"--desconocida"}, "opción desconocida"},
};

class OrdenesMalas : public ::testing::TestWithParam<OrdenMala> {};

}  // namespace

TEST_P(OrdenesMalas, SeRechazanSinEscribir) {
    CarpetaTemporal dir;
    const auto ruta = dir.ruta("clave15");
    auto args = GetParam().args;
    for (auto& a : args) {
        if (a == "FICHERO") a = ruta;
        if (a == "SIN_CARPETA") a = dir.ruta("no/existe/clave15");
    }
    const auto o = ejecutar(args);
    EXPECT_NE(o.codigo, 0);
    EXPECT_NE(o.errores.find(GetParam().mensaje), std::string::npos) << o.errores;
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

INSTANTIATE_TEST_SUITE_P(Centro, OrdenesMalas, ::testing::ValuesIn(kOrdenesMalas),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(Centro, LaAyudaNombraLasOpciones) {
    auto ayuda = ejecutar({"--help"});
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_NE(ayuda.salida.find("--idioma"), std::string::npos);
}

// What the program would refuse at its start is refused when it is written: a
// name it cannot show on one line, a blank name, a language whose texts are not
// installed beside the file.
TEST(Centro, RechazaLoQueElProgramaNoAdmitiria) {
    CarpetaTemporal dir;
    dir.escribir("galego/textos", "T1\n");
    const auto ruta = dir.ruta("clave15");
    struct Caso {
        std::vector<std::string> args;
        const char* mensaje;
    } casos[] = {
        {{"--nombre", "IES Uno\nCurso 2014"}, "caracteres de control"},
        {{"--nombre", "IES\tDos"}, "caracteres de control"},
        {{"--nombre", "IES\xC2\x85Tres"}, "caracteres de control"},  // U+0085, a C1 control
        {{"--nombre", ""}, "en blanco"},
        {{"--nombre", "   "}, "en blanco"},
        {{"--nombre", "IES", "--idioma", "3"}, "no está instalado"},
        {{"--nombre", "IES", "--idioma", "1"}, "no está instalado"},
    };
    for (const auto& c : casos) {
        auto args = c.args;
        args.insert(args.begin(), {"--fichero", ruta});
        auto o = ejecutar(args);
        EXPECT_EQ(o.codigo, 1) << c.mensaje;
        EXPECT_NE(o.errores.find(c.mensaje), std::string::npos) << o.errores;
        EXPECT_FALSE(std::filesystem::exists(ruta)) << c.mensaje;
    }
    // The language that is installed, and Castilian from the program's own folder.
    EXPECT_EQ(ejecutar({"--fichero", ruta, "--nombre", "IES", "--idioma", "2"}).codigo, 0);
    EXPECT_EQ(ejecutar({"--fichero", ruta, "--idioma", "0"}).codigo, 0);
}

// Whatever stands in the file's place (a pipe, a folder, a link loop), the tool
// neither blocks nor aborts: a message and the exit code, and nothing written.
TEST(Centro, LoQueNoEsUnFicheroSeRechazaSinBloquear) {
    CarpetaTemporal dir;
    const auto tuberia = dir.ruta("tuberia");
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.ruta("carpeta"));
    std::filesystem::create_symlink(dir.ruta("bucle2"), dir.ruta("bucle1"));
    std::filesystem::create_symlink(dir.ruta("bucle1"), dir.ruta("bucle2"));

    // A reader blocked on the pipe is let go after a while, so that a fault fails
    // the test instead of hanging it.
    std::atomic<bool> fin = false;
    std::thread liberador([&] {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fin && std::chrono::steady_clock::now() < limite) {
            const int fd = ::open(tuberia.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(fd >= 0 ? 2000 : 50));
        }
    });
    for (const char* nombre : {"tuberia", "carpeta", "bucle1"}) {
        SCOPED_TRACE(nombre);
        const auto ruta = dir.ruta(nombre);
        const auto inicio = std::chrono::steady_clock::now();
        Orden escrito{}, mostrado{};
        EXPECT_NO_THROW(escrito = ejecutar({"--fichero", ruta, "--nombre", "IES", "--idioma", "0"}));
        EXPECT_NO_THROW(mostrado = ejecutar({"--fichero", ruta, "--show"}));
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
        EXPECT_EQ(escrito.codigo, 1);
        EXPECT_NE(escrito.errores.find("no es un fichero"), std::string::npos) << escrito.errores;
        EXPECT_EQ(mostrado.codigo, 1);
        EXPECT_NE(mostrado.errores.find("no se puede leer"), std::string::npos) << mostrado.errores;
    }
    fin = true;
    liberador.join();
    EXPECT_TRUE(std::filesystem::is_directory(dir.ruta("carpeta")));
    EXPECT_TRUE(std::filesystem::is_fifo(tuberia));
}
