// Basic vocational training, the initial programmes and the certificates of
// professionalism: the split and renumbering of their tables as they load, the
// switch between the two programmes (titles, modules and offers reloaded), the
// family and area lists, the detail views, the place listings with the window's
// own copy of "lu2", and the printouts. Small files written per test and read
// through the program's loaders.

#include "core/basica.h"
#include "core/cargasfp.h"
#include "core/certificados.h"
#include "core/formatos.h"
#include "mundo.h"
#include "prueba_carga.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace talvira;

namespace {

std::string lineas(const std::vector<std::string>& l) {
    std::string s;
    for (const auto& x : l) s += *utf8ALatin(x) + "\n";  // the files are Latin-1
    return s;
}

// An offer file: place (list, place) teaches the titles given.
std::string ofertas(const std::vector<std::tuple<int, int, std::vector<int>>>& lugares) {
    std::vector<std::uint8_t> b(formato::datlugbas.bytes(), 0);
    for (const auto& [lista, lugar, titulos] : lugares) {
        const auto base = formato::datlugbas.offset(lista, lugar);
        formato::escribirInt32(b, base, static_cast<int>(titulos.size()));
        for (std::size_t k = 0; k < titulos.size(); ++k)
            formato::escribirInt32(b, base + 4 * (k + 1), titulos[k]);
    }
    return {b.begin(), b.end()};
}

// A "lu" line: zone, place text (44 characters), telephone, sub-zone letter in column 45.
std::string lugar(char zona, const std::string& texto, const std::string& telefono = "600000000",
                  char subzona = ' ') {
    std::string t = ajustarAncho(texto, 43) + subzona;
    return std::string(1, zona) + t + telefono;
}

struct Basica : PruebaDeCarga {
    Mundo m;
    Comunes& c = m.c;

    // The nine family lines of a titles file: (code, name).
    static std::vector<std::string> familias(const std::vector<std::pair<std::string, std::string>>& f) {
        std::vector<std::string> r;
        for (const auto& [codigo, nombre] : f) r.push_back(ajustarAncho(codigo, 4) + nombre);
        while (r.size() < 9) r.push_back("");
        return r;
    }
    static std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    void escribirProgramas() {
        // Basic training: family 0 has two code characters ("E" listed before "3").
        dir.escribir(
            "fpba",
            lineas(con(
                familias({{"E3", "Agraria y alimentaria"}, {"2", "Administración"}, {"0", "Por lugares"}}),
                {"3-Agraria", "3 Agrojardinería", "E-Alimentarias", "E Panadería",
                 "2 Servicios Administrativos"})));
        std::vector<std::string> asignaba;
        for (int t = 1; t <= 5; ++t) {
            asignaba.push_back("----");
            for (int k = 1; k <= 25; ++k)
                asignaba.push_back("b" + std::to_string(t) + "." + std::to_string(k));
        }
        dir.escribir("asignaba", lineas(asignaba));
        dir.escribir("datlugbas", ofertas({{2, 1, {2}}, {2, 2, {4, 5}}}));
        // Initial programmes: other families, other titles.
        dir.escribir("fpip", lineas(con(familias({{"C", "Imagen personal"}}),
                                        {"C-Imagen Personal", "C Auxiliar de Peluquería"})));
        std::vector<std::string> ipmodulos;
        for (int t = 1; t <= 2; ++t)
            for (int k = 1; k <= 10; ++k)
                ipmodulos.push_back("p" + std::to_string(t) + "." + std::to_string(k));
        dir.escribir("ipmodulos", lineas(ipmodulos));
        dir.escribir("datlugip", ofertas({{2, 3, {2}}}));
        dir.escribir("lu2", lineas({lugar('8', "Getafe           IES Uno", "611111111", 'F'),
                                    lugar('8', "Getafe           IES Dos", "622222222", 'F'),
                                    lugar('H', "Madrid           IES Tres", "633333333", 'A'),
                                    lugar('D', "Cuenca           IES Cuatro", "644444444", 'C')}));
    }

    // Runs a loader in the test's folder, as the program does in its own.
    template <class F>
    void enCarpeta(F cargar) {
        const auto antes = std::filesystem::current_path();
        std::filesystem::current_path(dir.ruta());
        cargar();
        std::filesystem::current_path(antes);
    }

    std::vector<std::string> filas(int familia) {
        std::vector<std::string> r;
        for (const auto& f : titulosDeFamiliaBasica(c, familia))
            r.push_back(std::to_string(f.titulo) + (f.subencabezado ? "*" : " ") + f.texto);
        return r;
    }
};

TEST_F(Basica, ElFicheroDeTitulosApartaSusFamiliasYSeRenumera) {
    escribirProgramas();
    enCarpeta([&] { cargarFicherosIniPro(c, avisos); });
    ASSERT_TRUE(avisos.mensajes.empty());
    EXPECT_TRUE(c.modoBasica);  // the window's creation starts with basic training
    EXPECT_EQ(c.numFpBasica, 5);
    EXPECT_EQ(c.tablaFpBasica[1].substr(0, 9), "3-Agraria");
    EXPECT_EQ(c.tablaFpBasica[6], "");  // nothing left behind the renumbered lines
    EXPECT_EQ(c.familiasBasica.codigos[0], "E3");
    EXPECT_EQ(c.familiasBasica.nombres[0], "Agraria y alimentaria");
    EXPECT_EQ(c.subencabezadosBasica, (std::vector<int>{1, 3}));

    // A family's titles, grouped by its code characters in code order.
    EXPECT_EQ(filas(0),
              (std::vector<std::string>{"3*-Alimentarias", "4 Panadería", "1*-Agraria", "2 Agrojardinería"}));
    EXPECT_EQ(filas(1), (std::vector<std::string>{"5 Servicios Administrativos"}));
    EXPECT_FALSE(familiaDeLugares(c, 1));
    EXPECT_TRUE(familiaDeLugares(c, 2));
    EXPECT_TRUE(filas(8).empty());  // a blank family line lists nothing

    // The module block and the offers follow the renumbered title.
    EXPECT_EQ(modulosDeTitulo(c, TipoFp::basica, 4).front(), "b4.6");
    EXPECT_EQ(titulosDeLugar(c, TipoFp::basica, 2, 2), (std::vector<int>{4, 5}));
}

TEST_F(Basica, CambiarDeProgramaRecargaTitulosModulosYOfertas) {
    escribirProgramas();
    c.tablaInformaL.poner(54, ajustarAncho("00 Formación Profesional Básica", 60));
    c.numInformaL = 54;
    enCarpeta([&] { cargarFicherosIniPro(c, avisos); });
    EXPECT_EQ(encabezadoIniPro(c), "Formación Profesional Básica");

    c.modoBasica = false;  // the chooser's first button
    enCarpeta([&] { cargarIniPro(c, avisos); });
    ASSERT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(encabezadoIniPro(c), "T1");
    EXPECT_EQ(c.numFpBasica, 2);
    EXPECT_EQ(c.familiasBasica.nombres[0], "Imagen personal");
    EXPECT_EQ(c.familiasBasica.codigos[1], "");
    EXPECT_EQ(filas(0), (std::vector<std::string>{"1*-Imagen Personal", "2 Auxiliar de Peluquería"}));
    EXPECT_EQ(titulosDeLugar(c, TipoFp::basica, 2, 2), std::vector<int>{});
    EXPECT_EQ(titulosDeLugar(c, TipoFp::basica, 2, 3), std::vector<int>{2});
    EXPECT_EQ(vistaPreviaBasica(c, 2),
              (std::vector<std::string>{"    T271", "p2.1", "p2.2", "p2.3", "p2.4", "p2.5"}));

    c.modoBasica = true;  // and back
    enCarpeta([&] { cargarIniPro(c, avisos); });
    EXPECT_EQ(c.numFpBasica, 5);
    EXPECT_EQ(filas(1), (std::vector<std::string>{"5 Servicios Administrativos"}));
    EXPECT_EQ(titulosDeLugar(c, TipoFp::basica, 2, 2), (std::vector<int>{4, 5}));
    EXPECT_EQ(vistaPreviaBasica(c, 2),
              (std::vector<std::string>{"    T271", "b2.1", "b2.2", "b2.3", "b2.4", "b2.5"}));
}

TEST_F(Basica, LasVistasDeUnTituloSegunElPrograma) {
    escribirProgramas();
    for (auto [n, l] : {std::pair{1, " 8  Requisitos"},
                        {2, " 8Tener 15 años"},
                        {3, " 9Qué se estudia"},
                        {4, "10Después"},
                        {5, "38Requisitos PCPI"},
                        {6, "39Estudio PCPI"}})
        c.tablaInformaL.poner(static_cast<std::size_t>(n), ajustarAncho(l, 60));
    c.numInformaL = 6;
    for (auto [n, l] : {std::pair{1, "38Requisitos PCPI"}, {2, "39Estudio PCPI"}, {3, " 8No es de PCPI"}})
        c.tablaInforma.poner(static_cast<std::size_t>(n), ajustarAncho(l, 60));
    c.numInforma = 3;
    enCarpeta([&] { cargarFicherosIniPro(c, avisos); });

    std::vector<std::string> modulos, trabajos;
    for (int k = 6; k <= 25; ++k) modulos.push_back("b2." + std::to_string(k));
    std::vector<std::string> estudios = {"Qué se estudia", ""};
    estudios.insert(estudios.end(), modulos.begin(), modulos.end());
    struct Caso {
        bool basica;
        DetalleBasica detalle;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {true, DetalleBasica::requisitos, {"  Requisitos", "Tener 15 años"}},
        {true, DetalleBasica::estudios, estudios},
        {true, DetalleBasica::trabajo, {"", "  T199", "b2.1", "b2.2", "b2.3", "b2.4", "b2.5", "", "Después"}},
        {false, DetalleBasica::requisitos, {"Requisitos PCPI"}},
        {false, DetalleBasica::estudios, {"T67", "Estudio PCPI"}},
        {false,
         DetalleBasica::trabajo,
         {"  T67", "p2.1", "p2.2", "p2.3", "p2.4", "p2.5", "  T199", "p2.6", "p2.7", "p2.8", "p2.9",
          "p2.10"}},
    };
    for (const auto& caso : casos) {
        if (c.modoBasica != caso.basica) {
            c.modoBasica = caso.basica;
            enCarpeta([&] { cargarIniPro(c, avisos); });
        }
        EXPECT_EQ(detalleBasica(c, caso.detalle, 2), caso.lineas)
            << (caso.basica ? "basic " : "initial ") << static_cast<int>(caso.detalle);
    }
}

TEST_F(Basica, LaCopiaDeLu2ConservaMadridCapitalAparteYSinCodigosDeUnion) {
    escribirProgramas();
    enCarpeta([&] {
        cargarTabla(ctx, "lu2", c.tablaLu2, c.numLu2, 60);
        c.unionesLu2 =
            prepararUnionesLu2(c.tablaLu2, c.numLu2);  // the grado superior window's creation, before
        cargarFicherosIniPro(c, avisos);
    });
    ASSERT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(c.tablaLu2[3][0], '8');
    EXPECT_EQ(c.unionesLu2[3], "8A");
    // The copy: zones as in the file, only column 45 blanked from the first "8" line to before the "D" line.
    const std::string esperado[] = {"8 611111111", "8 622222222", "H 633333333", "DC644444444"};
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(std::string(c.tablaLu2Basica[static_cast<std::size_t>(p)].substr(0, 1)) +
                      columnas(c.tablaLu2Basica[static_cast<std::size_t>(p)], 45, 54),
                  esperado[p - 1])
            << "line " << p;

    // Madrid province (zone 8) and Madrid city (zone H) list apart.
    const auto& lu2 = listaLugaresDe(c, TipoFp::basica, 2);
    EXPECT_EQ(&lu2, &c.tablaLu2Basica);
    EXPECT_EQ(lugaresConTitulos(c, TipoFp::basica, 2, '8'), (std::vector<int>{1, 2}));
    EXPECT_EQ(lugaresConTitulos(c, TipoFp::basica, 2, 'H'), std::vector<int>{});  // teaches nothing basic
    c.modoBasica = false;
    enCarpeta([&] { cargarIniPro(c, avisos); });
    EXPECT_EQ(lugaresConTitulos(c, TipoFp::basica, 2, 'H'), std::vector<int>{3});

    // A title's centres in Madrid come under the capital, read from the copy.
    c.tablaComunida.poner(13, ajustarAncho("47Madrid", 50));
    c.tablaComunida.poner(20, ajustarAncho("13Madrid (provincia)", 50));
    c.tablaComunida.poner(21, ajustarAncho("13Madrid (capital)", 50));
    c.numComunida = 21;
    rellenarProvincias(c.codigoProvincia);
    std::vector<std::string> centros;
    for (const auto& f : lugaresDeTitulo(c, TipoFp::basica, 2, 13))
        centros.push_back(quitarBlancos(f.texto) + "|" + f.telefono);
    // the province without such a centre keeps only its blank row
    EXPECT_EQ(centros, (std::vector<std::string>{"|", "- Madrid (capital)|",
                                                 "Madrid           IES Tres|633333333", "|"}));
}

TEST_F(Basica, LocalidadesYListadoDeUnaZona) {
    escribirProgramas();
    enCarpeta([&] { cargarFicherosIniPro(c, avisos); });
    // Zone "G" of list 3: two places in Ávila, one that teaches nothing, one in Arévalo.
    c.tablaLu3.poner(1, lugar('G', "Ávila            IES Uno", "611111111"));
    c.tablaLu3.poner(2, lugar('G', "Ávila            IES Dos", "622222222"));
    c.tablaLu3.poner(3, lugar('G', "Ávila            IES Vacío", "633333333"));
    c.tablaLu3.poner(4, lugar('G', "Arévalo          IES Cuatro", "644444444"));
    c.tablaLu3.poner(5, lugar('K', "Arévalo          IES Otra zona", "655555555"));
    c.numLu3 = 5;
    auto b = c.datosLugBasica.bytes();
    c.datosLugBasica.bytes() = std::vector<std::uint8_t>(b.size(), 0);
    auto ofrecer = [&](int p, std::vector<int> t) {
        auto& bytes = c.datosLugBasica.bytes();
        const auto base = formato::datlugbas.offset(3, p);
        formato::escribirInt32(bytes, base, static_cast<int>(t.size()));
        for (std::size_t k = 0; k < t.size(); ++k) formato::escribirInt32(bytes, base + 4 * (k + 1), t[k]);
    };
    ofrecer(1, {2});
    ofrecer(2, {4, 5});
    ofrecer(4, {5});
    ofrecer(5, {5});

    const auto& lu3 = listaLugaresDe(c, TipoFp::basica, 3);
    const auto lugares = lugaresConTitulos(c, TipoFp::basica, 3, 'G');
    EXPECT_EQ(lugares, (std::vector<int>{1, 2, 4}));
    std::vector<std::string> nombres;
    for (const auto& l : localidadesDe(lu3, lugares, false))
        nombres.push_back(l.nombre + "@" + std::to_string(l.primerLugar));
    EXPECT_EQ(nombres, (std::vector<std::string>{"Ávila@1", "Arévalo@4"}));
    // In a large zone the longer key tells the first two places apart.
    EXPECT_EQ(localidadesDe(lu3, lugares, true).size(), 3u);
    EXPECT_TRUE(zonaGrande("3G"));
    EXPECT_FALSE(zonaGrande("3H"));

    const auto listado =
        listarLugares(c, TipoFp::basica, lu3, 3, lugares, 4, [&](int t) { return filaTituloBasica(c, t); });
    std::vector<std::string> filas;
    for (const auto& f : listado.filas) filas.push_back(quitarBlancos(f.texto) + "|" + f.telefono);
    EXPECT_EQ(filas, (std::vector<std::string>{
                         "-Ávila            IES Uno|611111111", " Agrojardinería|", "|",
                         "-Ávila            IES Dos|622222222", " Panadería|", " Servicios Administrativos|",
                         "|", "-Arévalo          IES Cuatro|644444444", " Servicios Administrativos|", "|"}));
    EXPECT_EQ(listado.filaMarcada, 7);

    const auto impreso = informeLugaresBasica(c, "Ávila   ", listado.filas);
    EXPECT_EQ(impreso.lineas[0], "T289: Ávila - T172 - T263");
    EXPECT_EQ(impreso.lineas[1],
              primerosCaracteres("-Ávila            IES Uno" + std::string(44, ' '), 44) + "611111111");
    EXPECT_TRUE(impreso.negritas.empty());
}

TEST_F(Basica, ElImpresoDeUnTitulo) {
    escribirProgramas();
    enCarpeta([&] { cargarFicherosIniPro(c, avisos); });
    const auto impreso = informeTituloBasica(c, 4, 1, {{"- Almería", ""}, {"IES Uno", "611111111"}});
    const auto& l = impreso.lineas;
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[0], "Panadería (T172 - T263)");
    EXPECT_EQ(l[1], "** T29 **");
    EXPECT_EQ(l[l.size() - 4], "T323");
    EXPECT_EQ(l[l.size() - 3], "***  ANDALUCÍA  ***");
    EXPECT_EQ(l.back(), "IES Uno  611111111");
    std::vector<std::string> negritas;
    for (int n : impreso.negritas) negritas.push_back(l[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(negritas, (std::vector<std::string>{"** T29 **", "** T312 **", "** T312 **", "T323",
                                                  "***  ANDALUCÍA  ***"}));
    // Without a community clicked, no centres section.
    EXPECT_EQ(informeTituloBasica(c, 4, 0, {}).negritas.size(), 3u);
}

struct Certificados : Basica {
    void cargar(const std::vector<std::string>& certifica, const std::vector<std::string>& certificah) {
        dir.escribir("certifica", lineas(certifica));
        dir.escribir("certificah", lineas(certificah));
        enCarpeta([&] { cargarFicherosCertificados(c, avisos); });
        ASSERT_TRUE(avisos.mensajes.empty());
    }
    std::vector<std::string> textos(const std::vector<int>& n) {
        std::vector<std::string> r;
        for (int x : n) r.push_back(textoCertificado(c, x));
        return r;
    }
};

TEST_F(Certificados, LasDosTablasSeRenumeranALaParYLosRequisitosQuedanAparte) {
    std::vector<std::string> certifica = {
        "3J      Agraria y mar", "3       Solo agraria", "", "", "", "", "", "", ""};
    certifica.insert(certifica.end(), {"3-Agraria", "3Jardinería", "J-Marítima", "JPesca", "3Fruticultura"});
    cargar(certifica, {"ASin requisitos académicos   x", "BGraduado en ESO", "CBachiller", "DNivel 2", "", "",
                       "", "", "", "", "A  270 AGAO0108, nivel 1. Jardines.", "", "AB 360 Pesca de bajura.",
                       "AAD490 Frutales."});
    EXPECT_EQ(c.numCertifica, 5);
    EXPECT_EQ(c.numCertificah, 5);
    EXPECT_EQ(c.familiasCertifica.codigos[0], "3J");
    EXPECT_EQ(c.familiasCertifica.nombres[1], "Solo agraria");
    EXPECT_EQ(c.encabezadosCertifica, (std::vector<int>{1, 3}));
    EXPECT_EQ(c.requisitosCertificado[0], "ASin requisitos académicos   x");
    EXPECT_EQ(c.requisitosCertificado[1].substr(0, 8), "BGraduad");

    EXPECT_EQ(textos(areasDeFamilia(c, 0)), (std::vector<std::string>{"-Agraria", "-Marítima"}));
    EXPECT_EQ(textos(certificadosDeArea(c, 1)), (std::vector<std::string>{"Jardinería", "Fruticultura"}));
    EXPECT_EQ(horasCertificado(c, 2), "270");
    EXPECT_EQ(descripcionCertificado(c, 2), "AGAO0108, nivel 1. Jardines.");
    EXPECT_EQ(requisitosDeCertificado(c, 2), (std::vector<std::string>{"Sin requisitos académicos"}));
    EXPECT_EQ(requisitosDeCertificado(c, 4),
              (std::vector<std::string>{"Sin requisitos académicos", "Graduado en ESO"}));
    // A letter repeated lists its label once per occurrence; blank positions are no code.
    EXPECT_EQ(
        requisitosDeCertificado(c, 5),
        (std::vector<std::string>{"Sin requisitos académicos", "Sin requisitos académicos", "Nivel 2"}));
    EXPECT_TRUE(requisitosDeCertificado(c, 1).empty());
}

TEST_F(Certificados, UnAreaBajoDosLetrasDeLaFamiliaSaleDosVeces) {
    std::vector<std::string> certifica = {"3E3     Repetida", "", "", "", "", "", "", "", ""};
    certifica.insert(certifica.end(), {"E-Alimentaria", "EPanadería", "3-Agraria", "3Jardinería"});
    cargar(certifica, std::vector<std::string>(13, ""));
    EXPECT_EQ(textos(areasDeFamilia(c, 0)),
              (std::vector<std::string>{"-Alimentaria", "-Agraria", "-Agraria"}));
    EXPECT_TRUE(areasDeFamilia(c, 1).empty());
}

TEST_F(Certificados, ElImpresoDeUnArea) {
    std::vector<std::string> certifica = {"3       Agraria", "", "", "", "", "", "", "", ""};
    certifica.insert(certifica.end(), {"3-Agraria", "3Jardinería"});
    cargar(certifica,
           {"AUn requisito muy largo que se corta", "", "", "", "", "", "", "", "", "", "A  270 Jardines."});
    const auto impreso = informeCertificados(c, certificadosDeArea(c, 1));
    EXPECT_EQ(impreso.lineas,
              (std::vector<std::string>{"T580", "T583:", "-Agraria", "", "Jardinería", "Jardines.", "T581",
                                        "       Un requisito muy largo qu", "T582: 270", ""}));
    EXPECT_EQ(impreso.negritas, (std::vector<int>{3, 5}));
    EXPECT_FALSE(impreso.anchoFijo);
    EXPECT_EQ(impreso.tamano, 12);
}

// Empty lines after the requirement labels are moved up as empty elements: the
// hours of the certificates that follow keep their places.
TEST_F(Certificados, LineasVaciasTrasLosRequisitos) {
    std::vector<std::string> certificah(28, "x");
    certificah.insert(certificah.end(), {"", ""});
    cargar({"3       Agraria", "", "", "", "", "", "", "", ""}, certificah);
    EXPECT_EQ(c.numCertificah, 21);
    EXPECT_EQ(c.requisitosCertificado[0], "x");
    EXPECT_EQ(std::string(c.tablaCertificah[19]), "x");
    EXPECT_EQ(std::string(c.tablaCertificah[20]), "");
    EXPECT_EQ(std::string(c.tablaCertificah[21]), "");
    EXPECT_EQ(std::string(c.tablaCertificah[22]), "");
}

TEST(Texto, MayusculasConAcentos) {
    EXPECT_EQ(mayusculas("Andalucía, Castilla-La Mancha, España ü ÷"),
              "ANDALUCÍA, CASTILLA-LA MANCHA, ESPAÑA Ü ÷");
}

}  // namespace
