// Double degrees (menu, a degree's double degrees by centre, the marks grid, a
// community's centres) and the degree explorer's printouts: title rule, buffer
// lines, bold rows and the routine each one uses.

#include "core/comunes.h"
#include "core/dobles.h"
#include "core/informesgrados.h"
#include "core/listasgrados.h"
#include "core/texto.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

using namespace talvira;

namespace {

void ponerCampo(RegistrosEnteros& r, int registro, int campo, int valor) {
    formato::escribirInt32(r.bytes(), r.formato().offset(registro, campo), valor);
}

struct Grado {
    const char* nombre;
    int rama;
};

// Six degrees, four double-degree centres and the texts the builders use.
std::unique_ptr<Comunes> comunesDePrueba() {
    auto c = std::make_unique<Comunes>();
    auto textos = tabla75();
    textos.poner(48, "Grados");
    textos.poner(515, "Artes y Humanidades   ");
    textos.poner(516, "Ciencias");
    textos.poner(517, "Ciencias Sociales y Jurídicas");
    textos.poner(518, "Ingeniería y Arquitectura");
    textos.poner(519, "Ciencias de la Salud");
    textos.poner(242, "Dobles grados");
    textos.poner(593, "Dónde se estudia");
    textos.poner(393, "Este grado no forma parte de ningún doble grado.");
    textos.poner(292, "No hay ningún centro aquí");
    textos.poner(278, "Salidas");
    textos.poner(289, "Oferta de estudios en");
    textos.poner(290, "Otros estudios");
    textos.poner(296, "Notas de corte");
    textos.poner(522, "Grado");
    textos.poner(551, "Máster");
    c->textos.copiarTextos(textos);

    const Grado grados[] = {
        {"Derecho", 3},
        {"Administración y Dirección de Empresas", 3},
        {"Matemáticas", 2},
        {"Física", 2},
        {"Historia", 1},
        {"Ingeniería Informática", 4},
        {"Ingeniería en Tecnologías Industriales y Economía", 4},   // 49 characters
        {"Ingeniería en Tecnologías Industriales y Economías", 4},  // 50 characters
    };
    int d = 0;
    for (const auto& g : grados) {
        ++d;
        c->tablaCarreran.poner(static_cast<std::size_t>(d), ajustarAncho(g.nombre, 60));
        ponerCampo(c->datosGrados, d, 1, g.rama);
    }
    c->numCarreran = d;
    c->tablaCarreran.poner(0, "Grados");

    auto centro = [&](int comunidad, const char* nombre, std::vector<ParDoble> pares) {
        c->dobles.centros.push_back(CentroDobles{comunidad, nombre, std::move(pares)});
    };
    centro(13, "Universidad Carlos III", {{0, 1, 2, " 9,8"}, {0, 3, 6, " 8,1"}});
    centro(1, "Universidad de Sevilla", {{0, 2, 1, " 8,5"}});
    centro(9, "Universitat de Barcelona", {});
    centro(13, "Universidad Complutense", {{0, 4, 3, "11,2"}});

    c->lugares.nombres.poner(2, "Universidad de Sevilla             ");
    c->lugares.num = 2;
    return c;
}

std::vector<std::string> textosDe(const std::vector<LineaGrado>& lineas) {
    std::vector<std::string> r;
    for (const auto& l : lineas) r.push_back(l.texto);
    return r;
}

// Lines and rows as plain values, to compare them whole.
using Linea = std::tuple<std::string, int, bool>;
std::vector<Linea> valores(const std::vector<LineaGrado>& lineas) {
    std::vector<Linea> r;
    for (const auto& l : lineas) r.emplace_back(l.texto, l.grado, l.encabezado);
    return r;
}
using Fila = std::tuple<std::string, std::string, int>;
std::vector<Fila> valores(const std::vector<FilaRejilla>& filas) {
    std::vector<Fila> r;
    for (const auto& f : filas) r.emplace_back(f.col0, f.col1, f.grado);
    return r;
}

// The bold buffer lines of a page model.
std::set<int> negritasDelModelo(const ModeloInforme& m) {
    std::set<int> r;
    for (const auto& p : m.paginas)
        for (const auto& op : p.operaciones)
            if (const auto* t = std::get_if<TextoRejilla>(&op); t && t->letra.negrita) r.insert(t->linea);
    return r;
}

}  // namespace

TEST(MenuDobles, CadaRamaConSusGradosQueFormanParteDeAlgunDoble) {
    auto c = comunesDePrueba();
    const std::vector<Linea> esperado{
        {"Artes y Humanidades", 0, true},
        {"Ciencias", 0, true},
        {"Matemáticas", 3, false},
        {"Física", 4, false},
        {"Ciencias Sociales y Jurídicas", 0, true},
        {"Derecho", 1, false},
        {"Administración y Dirección de Empresas", 2, false},
        {"Ingeniería y Arquitectura", 0, true},
        // only ever the second degree of a pair, still listed under its own branch
        {"Ingeniería Informática", 6, false},
        {"Ciencias de la Salud", 0, true},
    };
    EXPECT_EQ(valores(menuDobles(*c)), esperado);
}

TEST(DoblesDeGrado, PorCentroConSeparadorCabeceraYVeinteCaracteresDelNombre) {
    auto c = comunesDePrueba();
    struct Caso {
        int grado;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {1,
         {"", "        Universidad Carlos III", " Derecho. + Administración y Dirección de Empresas", "",
          "        Universidad de Sevilla", " Derecho. + Administración y Dirección de Empresas"}},
        {2,
         {"", "        Universidad Carlos III", " Administración y Dir. + Derecho", "",
          "        Universidad de Sevilla", " Administración y Dir. + Derecho"}},
        {3,
         {"", "        Universidad Carlos III", " Matemáticas. + Ingeniería Informática", "",
          "        Universidad Complutense", " Matemáticas. + Física"}},
        {5, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.grado);
        const auto lineas = doblesDeGrado(*c, caso.grado);
        EXPECT_EQ(textosDe(lineas), caso.lineas);
        for (const auto& l : lineas) EXPECT_EQ(l.encabezado, l.texto.rfind("        U", 0) == 0) << l.texto;
    }
}

TEST(DoblesDeGrado, RejillaConTitulosCentrosOtroGradoYNotaYComunidadesParaElMapa) {
    auto c = comunesDePrueba();
    const auto r = rejillaDoblesDeGrado(*c, 3);
    const std::vector<Fila> esperado{
        {"     Dobles grados de...", "", 0},
        {"- Matemáticas", "", 0},
        {"     Dónde se estudia...", "", 0},
        {"- Universidad Carlos III", "", 0},
        {"+ Ingeniería Informática                       ", "  8,1", 6},
        {"- Universidad Complutense", "", 0},
        {"+ Física                                       ", " 11,2", 4},
    };
    EXPECT_EQ(valores(r.filas), esperado);
    for (std::size_t k = 1; k <= 19; ++k) EXPECT_EQ(r.comunidades[k], k == 13) << k;

    const auto ninguno = rejillaDoblesDeGrado(*c, 5);
    EXPECT_EQ(valores(ninguno.filas),
              (std::vector<Fila>{{"     Este grado no forma parte de ningún doble grado.", "", 0}}));
    for (bool marcada : ninguno.comunidades) EXPECT_FALSE(marcada);
}

TEST(DoblesDeComunidad, NombresDeSusCentrosONingunCentro) {
    auto c = comunesDePrueba();
    struct Caso {
        int comunidad;
        std::vector<std::string> lineas;
        std::vector<int> centros;
    };
    const Caso casos[] = {
        {13, {"Universidad Carlos III", "Universidad Complutense"}, {1, 4}},
        {9, {"Universitat de Barcelona"}, {3}},
        {5, {"No hay ningún centro aquí"}, {0}},
    };
    for (const auto& caso : casos) {
        const auto r = centrosDoblesDeComunidad(*c, caso.comunidad);
        EXPECT_EQ(r.lineas, caso.lineas);
        EXPECT_EQ(r.universidades, caso.centros);
    }
}

TEST(InformeGrado, NombreDe49CaracteresLlevaElPrefijoYDe50No) {
    auto c = comunesDePrueba();
    ASSERT_EQ(longitudCaracteres(nombreCarreraRecortado(*c, 7)), 49u);
    ASSERT_EQ(longitudCaracteres(nombreCarreraRecortado(*c, 8)), 50u);
    EXPECT_EQ(informeGrado(*c, 7, {}, {}, {})->titulo,
              "Grado: Ingeniería en Tecnologías Industriales y Economía");
    EXPECT_EQ(informeGrado(*c, 8, {}, {}, {})->titulo, "Ingeniería en Tecnologías Industriales y Economías");
    EXPECT_FALSE(informeGrado(*c, 0, {"a"}, {}, {}).has_value());
}

TEST(InformeGrado, PartesEnOrdenYNegritasDeSusPrimerasLineasYDeLaCabeceraDeSalidas) {
    auto c = comunesDePrueba();
    struct Caso {
        const char* nombre;
        std::vector<std::string> universidades, requisitos;
        std::set<int> negritas;
    };
    const Caso casos[] = {
        {"tres partes", {"-  Dónde se estudia", "- Andalucía"}, {"-  Requisitos", "Bachillerato"}, {1, 3, 5}},
        {"sin universidades", {}, {"-  Requisitos"}, {1, 2}},
        {"sin requisitos", {"-  Dónde se estudia"}, {}, {1, 2}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto r = informeGrado(*c, 1, caso.universidades, caso.requisitos, {"PERFIL", "Abogacía"});
        ASSERT_TRUE(r);
        std::vector<std::string> esperadas = caso.universidades;
        esperadas.insert(esperadas.end(), caso.requisitos.begin(), caso.requisitos.end());
        esperadas.push_back("             Salidas");
        esperadas.push_back("PERFIL");
        esperadas.push_back("Abogacía");
        EXPECT_EQ(r->lineas, esperadas);
        EXPECT_EQ(std::set<int>(r->negritas.begin(), r->negritas.end()), caso.negritas);
        EXPECT_EQ(r->rutina, Impreso::Rutina::columnas);
        EXPECT_FALSE(r->anchoFijo);

        // Bold lines left from an earlier printout never reach this one.
        c->negritas = {4, 6, 7, 40};
        EXPECT_EQ(negritasDelModelo(maquetar(*c, *r)), caso.negritas);
        EXPECT_TRUE(c->negritas.empty());
    }
}

TEST(InformeGradosUniversidad, SinUniversidadNoHayInformeYConEllaFilasCortadasA50ConNegritas) {
    auto c = comunesDePrueba();
    const std::vector<FilaRejilla> filas{
        {"-   Ciencias Sociales y Jurídicas", "", 0},
        {"Derecho", " 8,5", 1},
        {"Administración y Dirección de Empresas y Derecho Económico", " 9,1", 9},
        {"", "", 0},
        {"-                Dobles grados", "", 0},
        {" + Derecho", "", 0},
        {"                 -----     ", "", 0},
    };
    EXPECT_FALSE(informeGradosUniversidad(*c, 0, filas).has_value());

    const auto r = informeGradosUniversidad(*c, 2, filas);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->titulo, "Oferta de estudios en: Universidad de Sevilla");
    const std::vector<std::string> esperadas{
        "    Grados" + std::string(40, ' ') + "Notas de corte",
        "-   Ciencias Sociales y Jurídicas" + std::string(17, ' '),
        "Derecho" + std::string(43, ' ') + " 8,5",
        "Administración y Dirección de Empresas y Derecho E 9,1",
        std::string(50, ' '),
        "-                Dobles grados" + std::string(20, ' '),
        " + Derecho" + std::string(40, ' '),
        "                 -----" + std::string(28, ' '),
    };
    EXPECT_EQ(r->lineas, esperadas);
    EXPECT_EQ(r->negritas, (std::vector<int>{2, 5, 6, 8}));
    EXPECT_EQ(r->rutina, Impreso::Rutina::informe);
    EXPECT_TRUE(r->anchoFijo);
    EXPECT_EQ(r->tamano, 10);
}

TEST(InformeDobles, TituloLineasDeLaVistaYCabecerasDeCentroEnNegrita) {
    auto c = comunesDePrueba();
    const auto r = informeDobles(*c, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->titulo, "Dobles grados: Derecho");
    EXPECT_EQ(r->lineas, textosDe(doblesDeGrado(*c, 1)));
    EXPECT_EQ(r->negritas, (std::vector<int>{2, 5}));
    EXPECT_EQ(r->rutina, Impreso::Rutina::informe);
    EXPECT_FALSE(r->anchoFijo);
    EXPECT_EQ(r->tamano, 10);

    const auto modelo = maquetar(*c, *r);
    EXPECT_EQ(modelo.titulo, "Dobles grados: Derecho");
    EXPECT_EQ(modelo.orientacion, Orientacion::vertical);
    EXPECT_EQ(negritasDelModelo(modelo), (std::set<int>{2, 5}));
}

TEST(InformesDeTexto, MasterYOtrosEstudiosMarcanEnNegritaLasLineasConGuion) {
    auto c = comunesDePrueba();
    const std::vector<std::string> texto{"- QUÉ ES UN MÁSTER", "Dura de uno a dos años.", " - no es cabecera",
                                         "", "- Acceso"};
    const auto master = informeMaster(texto, c->textos);
    EXPECT_EQ(master.titulo, "Máster");
    EXPECT_EQ(master.lineas, texto);
    EXPECT_EQ(master.negritas, (std::vector<int>{1, 5}));
    EXPECT_TRUE(master.anchoFijo);
    EXPECT_EQ(master.tamano, 10);

    const auto otros = informeOtros("Guardia Civil                 ", texto, c->textos);
    EXPECT_EQ(otros.titulo, "Otros estudios: Guardia Civil");
    EXPECT_EQ(otros.lineas, texto);
    EXPECT_EQ(otros.negritas, (std::vector<int>{1, 5}));
    EXPECT_EQ(otros.rutina, Impreso::Rutina::informe);
    EXPECT_TRUE(otros.anchoFijo);
}
