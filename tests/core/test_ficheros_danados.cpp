// Damaged files at the lowest level: whole binary files read exactly, a bitmap
// cut short recognised before the picture reader keeps half of it, and things
// that are no data file at all read as missing ones.

#include "carpeta_temporal.h"
#include "core/avisos.h"
#include "core/bloques.h"
#include "core/cargadores.h"
#include "core/configuracion.h"
#include "core/fichero.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvira;

namespace {

// The 54-byte header of a 24-bit bitmap of w x h pixels, followed by its pixel rows.
std::vector<std::uint8_t> mapaDeBits(int w, int h) {
    const std::uint32_t fila = static_cast<std::uint32_t>((w * 3 + 3) / 4 * 4);
    const std::uint32_t pixeles = fila * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> b(54 + pixeles, 0x5A);
    auto poner = [&b](std::size_t o, std::uint32_t v) {
        for (std::size_t k = 0; k < 4; ++k) b[o + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    b[0] = 'B';
    b[1] = 'M';
    poner(2, static_cast<std::uint32_t>(b.size()));
    poner(6, 0);
    poner(10, 54);
    poner(14, 40);
    poner(18, static_cast<std::uint32_t>(w));
    poner(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    return b;
}

}  // namespace

TEST(FicherosDanados, UnMapaDeBitsCortadoSeReconoce) {
    const auto entero = mapaDeBits(40, 30);
    struct Caso {
        const char* que;
        std::vector<std::uint8_t> datos;
        bool cortado;
    };
    auto primeros = [&entero](std::size_t n) {
        return std::vector<std::uint8_t>(entero.begin(), entero.begin() + static_cast<std::ptrdiff_t>(n));
    };
    std::vector<std::uint8_t> sinTamano = entero;  // some writers leave the file size at 0
    std::fill(sinTamano.begin() + 2, sinTamano.begin() + 6, 0);
    std::vector<std::uint8_t> conCola = entero;
    conCola.insert(conCola.end(), 100, 0);
    const Caso casos[] = {
        {"whole", entero, false},
        {"with bytes after its pixels", conCola, false},
        {"file size left at 0", sinTamano, false},
        {"half", primeros(entero.size() / 2), true},
        {"one byte short", primeros(entero.size() - 1), true},
        {"only the header", primeros(54), true},
        {"header cut", primeros(10), true},
        {"the two letters", primeros(2), true},
        {"file size 0, pixels past the end",
         std::vector<std::uint8_t>(sinTamano.begin(), sinTamano.begin() + 53), true},
        {"not a bitmap", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 0}, false},
        {"empty", {}, false},
    };
    for (const auto& c : casos) EXPECT_EQ(mapaDeBitsCortado(c.datos), c.cortado) << c.que;
}

TEST(FicherosDanados, UnFicheroBinarioSeLeeEntero) {
    CarpetaTemporal dir;
    std::string grande(200001, '\0');  // several reading pieces and a partial last one
    for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    const auto leido = leerBinario(dir.escribir("grande", grande));
    ASSERT_TRUE(leido);
    ASSERT_EQ(leido->size(), grande.size());
    EXPECT_TRUE(std::equal(leido->begin(), leido->end(), grande.begin(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));

    const auto vacio = leerBinario(dir.escribir("vacio", ""));
    ASSERT_TRUE(vacio);
    EXPECT_TRUE(vacio->empty());
    EXPECT_FALSE(leerBinario(dir.ruta("no-existe")));
}

// ---- Hostile files ---------------------------------------------------------------------
// What a tampered program folder may hold in a data file's place. Each must read
// as missing: no wait on a pipe, no endless read of a device, no folder taken for
// an empty file, no read error taken for the end of the file.

namespace {

enum class Hostil { tuberia, dispositivo, carpeta, enorme, errorDeLectura };

struct CasoHostil {
    const char* que;
    Hostil tipo;
};

const CasoHostil kHostiles[] = {
    {"a named pipe nobody writes to", Hostil::tuberia},
    {"a link to /dev/zero", Hostil::dispositivo},
    {"a folder", Hostil::carpeta},
    {"a file far larger than any data file, with no line break", Hostil::enorme},
    {"a file whose reading fails (/proc/self/mem)", Hostil::errorDeLectura},
};

// Puts the hostile entry at `ruta`.
void crear(const std::string& ruta, Hostil h) {
    namespace fs = std::filesystem;
    switch (h) {
        case Hostil::tuberia:
            ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
            break;
        case Hostil::dispositivo:
            fs::create_symlink("/dev/zero", ruta);
            break;
        case Hostil::carpeta:
            fs::create_directory(ruta);
            break;
        case Hostil::enorme:
            std::ofstream(ruta, std::ios::binary).close();
            fs::resize_file(ruta, kLimiteFichero + 1);  // sparse: nothing is written
            break;
        case Hostil::errorDeLectura:
            fs::create_symlink("/proc/self/mem", ruta);
            break;
    }
}

// Runs `leer` on a thread of its own. A reader that waits on the pipe past the
// deadline is released by opening the pipe's other end, and the case fails
// instead of stopping the whole suite.
bool terminaATiempo(const std::string& ruta, std::function<void()> leer) {
    auto hecho = std::make_shared<std::promise<void>>();
    auto futuro = hecho->get_future();
    std::thread([leer = std::move(leer), hecho] {
        leer();
        hecho->set_value();
    }).detach();
    if (futuro.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    futuro.wait();
    return false;
}

}  // namespace

TEST(FicherosHostiles, CadaUnoSeLeeComoSiFaltara) {
    for (const auto& caso : kHostiles) {
        SCOPED_TRACE(caso.que);
        CarpetaTemporal dir;
        const auto ruta = dir.ruta("carreran");
        crear(ruta, caso.tipo);

        std::optional<std::vector<std::string>> lineas{std::vector<std::string>{"sin leer"}};
        std::optional<std::vector<std::uint8_t>> binario{std::vector<std::uint8_t>{1}};
        AvisosGuardados avisos;
        bool error = false;
        ContextoCarga ctx{avisos, error};
        auto tabla = tabla60();
        tabla.poner(1, "anterior");
        int num = 7;
        RegistrosEnteros registros(formato::datgrados);
        registros.bytes()[0] = 9;
        AvisosGuardados avisosConfiguracion;
        std::optional<Configuracion> configuracion;
        ASSERT_TRUE(terminaATiempo(ruta, [&] {
            lineas = leerLineas(ruta);
            binario = leerBinario(ruta);
            cargarTabla(ctx, ruta, tabla, num, 60);
            cargarRegistros(ctx, ruta, registros);
            configuracion = leerConfiguracion(ruta, avisosConfiguracion);
        })) << "a reader waited on the pipe";

        EXPECT_FALSE(lineas);
        EXPECT_FALSE(binario);
        EXPECT_TRUE(error);
        EXPECT_EQ(avisos.mensajes, std::vector<std::string>(2, mensajeFaltaFichero(ruta)));
        EXPECT_EQ(tabla[1], "anterior");  // the table as it was
        EXPECT_EQ(num, 7);
        EXPECT_EQ(registros.campo(1, 1), 0);  // the records zero-filled, never half-written
        EXPECT_FALSE(configuracion);
        EXPECT_EQ(avisosConfiguracion.mensajes.size(), 1u);
        if (caso.tipo != Hostil::enorme && caso.tipo != Hostil::errorDeLectura) {  // those two can be written
            EXPECT_FALSE(probarConfiguracion(ruta));
        }
    }
}

TEST(FicherosHostiles, UnFicheroDeMasLineasDeLasQueCabenSeLeeHastaSuLimite) {
    CarpetaTemporal dir;
    std::string muchas;
    for (std::size_t i = 0; i < kLimiteLineas + 5; ++i) muchas += "x\r\n";
    const auto ruta = dir.escribir("largo", muchas);
    const auto todas = leerLineas(ruta);
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->size(), kLimiteLineas);
    EXPECT_EQ(todas->back(), "x");
    EXPECT_EQ(leerLineas(ruta, 3), (std::vector<std::string>{"x", "x", "x"}));
    // The limit in bytes counts only what must be read to reach the lines asked for.
    EXPECT_EQ(leerLineas(ruta, 2, 8), (std::vector<std::string>{"x", "x"}));
    EXPECT_FALSE(leerLineas(ruta, 10, 8));
    EXPECT_FALSE(leerBinario(ruta, 8));
}
