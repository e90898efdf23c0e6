#include "carpeta_temporal.h"
#include "core/avisos.h"
#include "core/configuracion.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>

using namespace talvira;

namespace {

RegistroCentro registroDePrueba(const std::string& nombreLatin1, std::uint8_t idioma) {
    RegistroCentro r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(i * 7 + 3);
    ponerNombre(r, nombreLatin1);
    r[centro::kOffsetIdioma] = idioma;
    return r;
}

std::string escribirRegistro(const CarpetaTemporal& dir, const RegistroCentro& r) {
    return dir.escribir("clave15", std::string(r.begin(), r.end()));
}

RegistroCentro leerFichero(const std::string& ruta) {
    RegistroCentro r{};
    std::ifstream f(ruta, std::ios::binary);
    f.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size()));
    return r;
}

}  // namespace

TEST(Configuracion, ElNombreVaCifradoYVuelveIgual) {
    const std::string nombres[] = {"IES Ejemplo", "Colegio Nuestra Se\xF1ora del Pilar",
                                   "Institut Pompeu Fabra - L'Hospitalet", std::string(50, 'z')};
    for (const auto& n : nombres) {
        auto r = registroDePrueba(n, 0);
        EXPECT_NE(campoNombre(r), n) << "stored in the clear";
        EXPECT_EQ(descifrarNombre(campoNombre(r)), n);
    }
    RegistroCentro r{};
    EXPECT_FALSE(ponerNombre(r, std::string(51, 'a')));
}

TEST(Configuracion, LecturaDeIdiomaYNombre) {
    struct Caso {
        std::uint8_t codigo;
        const char* carpeta;
        bool enCarpeta;
    } casos[] = {
        {0, "", false}, {1, "catVal/", true}, {2, "galego/", true}, {3, "euskera/", true}, {5, "", true}};
    for (const auto& c : casos) {
        CarpetaTemporal dir;
        AvisosGuardados avisos;
        auto conf = leerConfiguracion(escribirRegistro(dir, registroDePrueba("IES A Xunqueira   ", c.codigo)),
                                      avisos);
        ASSERT_TRUE(conf.has_value());
        EXPECT_EQ(conf->codigoIdioma, c.codigo);
        EXPECT_EQ(conf->carpetaIdioma, c.carpeta);
        EXPECT_EQ(conf->idiomaEnCarpeta, c.enCarpeta);
        EXPECT_EQ(conf->nombreCentro, "IES A Xunqueira");  // trailing blanks removed
    }
}

TEST(Configuracion, NombreConAcentosSaleEnUtf8) {
    CarpetaTemporal dir;
    AvisosGuardados avisos;
    auto conf = leerConfiguracion(escribirRegistro(dir, registroDePrueba("  IES Mar\xEDn  ", 0)), avisos);
    ASSERT_TRUE(conf);
    EXPECT_EQ(conf->nombreCentro, "IES Mar\xC3\xADn");
}

// A name written by hand with control characters (a line feed, a tab, a C1 code)
// stays on one line wherever it is shown.
TEST(Configuracion, NombreConCaracteresDeControl) {
    const std::pair<const char*, const char*> casos[] = {
        {"IES Uno\nCurso", "IES Uno Curso"},
        {"\tIES\x01"
         "Dos\r\n",
         "IES Dos"},
        {"IES\x85Tres\x7F", "IES Tres"},
    };
    for (const auto& [nombre, esperado] : casos)
        EXPECT_EQ(interpretarRegistro(registroDePrueba(nombre, 0)).nombreCentro, esperado) << nombre;
}

TEST(Configuracion, FicheroQueFaltaOCorto) {
    CarpetaTemporal dir;
    AvisosGuardados avisos;
    EXPECT_FALSE(leerConfiguracion(dir.ruta("clave15"), avisos).has_value());
    EXPECT_FALSE(leerConfiguracion(dir.escribir("corto", "abc"), avisos).has_value());
    ASSERT_EQ(avisos.mensajes.size(), 2u);
    EXPECT_EQ(avisos.mensajes[0],
              "El programa no funcionará correctamente. Faltan ficheros. Vuelva a instalarlo.");
}

TEST(Configuracion, GrabarConservaCadaByte) {
    CarpetaTemporal dir;
    AvisosGuardados avisos;
    auto ruta = escribirRegistro(dir, registroDePrueba("IES Ejemplo", 0));
    auto conf = leerConfiguracion(ruta, avisos);
    ASSERT_TRUE(conf);
    auto original = conf->registro;
    ASSERT_TRUE(grabarConfiguracion(ruta, conf->registro, 2, avisos));
    auto escrito = leerFichero(ruta);
    EXPECT_EQ(std::filesystem::file_size(ruta), 86u);
    for (std::size_t i = 0; i < escrito.size(); ++i) {
        if (i == centro::kOffsetIdioma) continue;
        EXPECT_EQ(escrito[i], original[i]) << "byte " << i;
    }
    EXPECT_EQ(escrito[centro::kOffsetIdioma], 2);
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST(Configuracion, FicheroProtegidoSeLeePeroNoSeGraba) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    CarpetaTemporal dir;
    AvisosGuardados avisos;
    auto ruta = escribirRegistro(dir, registroDePrueba("IES Ejemplo", 1));
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_read);
    EXPECT_FALSE(probarConfiguracion(ruta));
    auto conf = leerConfiguracion(ruta, avisos);
    ASSERT_TRUE(conf);
    EXPECT_FALSE(grabarConfiguracion(ruta, conf->registro, 3, avisos));
    EXPECT_EQ(avisos.mensajes, std::vector<std::string>{"Lo siento. No puedo grabar."});
    EXPECT_EQ(conf->registro[centro::kOffsetIdioma], 1);  // the stored language stays as it was
    EXPECT_EQ(leerFichero(ruta)[centro::kOffsetIdioma], 1);
}

TEST(Configuracion, CarpetaQueNoSePuedeEscribir) {
    CarpetaTemporal dir;
    AvisosGuardados avisos;
    RegistroCentro r = registroDePrueba("IES", 0);
    EXPECT_FALSE(grabarConfiguracion(dir.ruta("no/existe/clave15"), r, 1, avisos));
    EXPECT_EQ(avisos.mensajes, std::vector<std::string>{"Lo siento. No puedo grabar."});
    EXPECT_EQ(r[centro::kOffsetIdioma], 0);
}

// A save cut off in mid-write (here by a file-size limit of the process, as a
// full disk would) leaves the old record whole, its permissions as they were, no
// stray file beside it, and the language in memory unchanged.
TEST(Configuracion, UnaGrabacionInterrumpidaConservaElRegistro) {
    CarpetaTemporal dir;
    AvisosGuardados avisos;
    const auto original = registroDePrueba("IES Ejemplo", 1);
    const auto ruta = escribirRegistro(dir, original);
    std::filesystem::permissions(ruta, std::filesystem::perms(0640));
    auto registro = original;

    auto* anterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    rlimit corto = limite;
    corto.rlim_cur = 40;  // the write stops in the middle of the record
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
    const bool grabado = grabarConfiguracion(ruta, registro, 3, avisos);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, anterior);

    EXPECT_FALSE(grabado);
    EXPECT_EQ(avisos.mensajes, std::vector<std::string>{"Lo siento. No puedo grabar."});
    EXPECT_EQ(registro, original);
    EXPECT_EQ(std::filesystem::file_size(ruta), 86u);
    EXPECT_EQ(leerFichero(ruta), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.ruta()), {}), 1);

    // The same save with room to write: done, permissions kept.
    ASSERT_TRUE(grabarConfiguracion(ruta, registro, 3, avisos));
    EXPECT_EQ(leerFichero(ruta)[centro::kOffsetIdioma], 3);
    EXPECT_EQ(std::filesystem::status(ruta).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.ruta()), {}), 1);
}

// A configuration written where none was is readable by every user of the
// machine, whatever the writer's umask; one that existed keeps its permissions.
TEST(Configuracion, UnRegistroNuevoLoLeeCualquiera) {
    namespace fs = std::filesystem;
    CarpetaTemporal dir;
    const auto existente = escribirRegistro(dir, registroDePrueba("IES", 0));
    fs::permissions(existente, fs::perms(0600));
    const auto mascara = ::umask(077);
    const bool escritos = talvira::escribirRegistro(dir.ruta("nuevo"), registroDePrueba("IES", 0)) &&
                          talvira::escribirRegistro(existente, registroDePrueba("IES", 1));
    ::umask(mascara);
    ASSERT_TRUE(escritos);
    EXPECT_EQ(fs::status(dir.ruta("nuevo")).permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status(existente).permissions(), fs::perms(0600));
    EXPECT_EQ(leerFichero(existente)[centro::kOffsetIdioma], 1);
}

TEST(Configuracion, RutaDelIdiomaDelUsuario) {
    struct Caso {
        const char* xdg;
        const char* home;
        const char* ruta;
    } casos[] = {
        {"/home/ana/.cfg", "/home/ana", "/home/ana/.cfg/talvira/idioma"},
        {nullptr, "/home/ana", "/home/ana/.config/talvira/idioma"},
        {"", "/home/ana", "/home/ana/.config/talvira/idioma"},
        {"relativa", "/home/ana", "/home/ana/.config/talvira/idioma"},  // not absolute: ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(rutaIdiomaUsuario(c.xdg, c.home), c.ruta) << (c.xdg ? c.xdg : "-");
}

TEST(Configuracion, LecturaDelIdiomaDelUsuario) {
    const std::pair<const char*, std::optional<std::uint8_t>> casos[] = {
        {"2\n", 2},
        {"0", 0},
        {" 3 \r\n", 3},
        {"4\n", std::nullopt},
        {"-1\n", std::nullopt},
        {"galego\n", std::nullopt},
        {"", std::nullopt},
        {"\n2\n", std::nullopt},
    };
    for (const auto& [contenido, codigo] : casos) {
        CarpetaTemporal dir;
        EXPECT_EQ(leerIdiomaUsuario(dir.escribir("idioma", contenido)), codigo) << contenido;
    }
    CarpetaTemporal dir;
    EXPECT_EQ(leerIdiomaUsuario(dir.ruta("idioma")), std::nullopt);
    EXPECT_EQ(leerIdiomaUsuario(""), std::nullopt);
}

// Where a new language goes: the installed configuration while it can be written
// and the user has no file of their own; the user's file otherwise; nowhere, with
// the message, when neither can be written.
namespace {

enum class Destino { instalado, usuario, ninguno };
struct CasoGrabacion {
    const char* nombre;
    bool instaladoEscribible;
    bool usuarioExiste;
    bool usuarioPosible;
    Destino destino;
};

void PrintTo(const CasoGrabacion& c, std::ostream* os) {
    *os << c.nombre;
}

const CasoGrabacion kGrabaciones[] = {
    {"InstalacionDeUnUsuario", true, false, true, Destino::instalado},
    {"UsuarioQueYaGrabo", true, true, true, Destino::usuario},
    {"InstalacionCompartida", false, false, true, Destino::usuario},
    {"InstalacionCompartidaSinCarpetaPersonal", false, false, false, Destino::ninguno},
};

class GrabacionIdioma : public ::testing::TestWithParam<CasoGrabacion> {};

}  // namespace

TEST_P(GrabacionIdioma, ElIdiomaSeGrabaDondeSeLeeraPrimero) {
    const auto& c = GetParam();
    CarpetaTemporal dir;
    AvisosGuardados avisos;
    auto instalado = escribirRegistro(dir, registroDePrueba("IES", 1));
    if (!c.instaladoEscribible) {
        // A folder in the file's place cannot be written, even by root.
        std::filesystem::remove(instalado);
        std::filesystem::create_directory(instalado);
    }
    const auto usuario = c.usuarioPosible ? dir.ruta("config/talvira/idioma")
                                          : dir.escribir("un-fichero", "") + "/talvira/idioma";
    if (c.usuarioExiste) dir.escribir("config/talvira/idioma", "0\n");
    RegistroCentro registro = registroDePrueba("IES", 1);
    const bool grabado = grabarIdioma(instalado, usuario, registro, 2, avisos);
    EXPECT_EQ(grabado, c.destino != Destino::ninguno);
    const auto mensajes =
        grabado ? std::vector<std::string>{} : std::vector<std::string>{"Lo siento. No puedo grabar."};
    EXPECT_EQ(avisos.mensajes, mensajes);
    EXPECT_EQ(registro[centro::kOffsetIdioma], c.destino == Destino::instalado ? 2 : 1);
    if (c.instaladoEscribible) {
        EXPECT_EQ(leerFichero(instalado)[centro::kOffsetIdioma], c.destino == Destino::instalado ? 2 : 1);
    }
    const auto propio = leerIdiomaUsuario(usuario);
    EXPECT_EQ(propio == std::optional<std::uint8_t>(2), c.destino == Destino::usuario);
}

INSTANTIATE_TEST_SUITE_P(Configuracion, GrabacionIdioma, ::testing::ValuesIn(kGrabaciones),
                         [](const auto& caso) { return std::string(caso.param.nombre); });
