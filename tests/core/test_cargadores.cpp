#include "core/avisos.h"
#include "core/cargadores.h"
#include "core/texto.h"
#include "prueba_carga.h"

#include <gtest/gtest.h>

using namespace talvira;

namespace {

using Carga = PruebaDeCarga;

std::string lineas(int n, const std::string& prefijo) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefijo + std::to_string(i) + "\n";
    return s;
}

}  // namespace

TEST_F(Carga, CargarTablaRellenaYConvierte) {
    auto f = dir.escribir("comunida", "Madrid\r\n\n\xC1vila\n");
    auto t = tabla60();
    int num = 0;
    ASSERT_TRUE(cargarTabla(ctx, f, t, num, 10));
    EXPECT_EQ(num, 3);
    EXPECT_EQ(t[0], f);
    EXPECT_EQ(t[1], "Madrid    ");
    EXPECT_EQ(t[2], std::string(9, ' '));
    EXPECT_EQ(t[3], "\xC3\x81vila     ");  // five characters and five blanks: ten characters, eleven bytes
    EXPECT_FALSE(errorCarga);
}

TEST_F(Carga, UnaLineaAcentuadaDeAncho60PierdeUnCaracterPorCadaAcento) {
    auto f = dir.escribir("x", std::string("\xE1\xE9") + std::string(58, 'a') + "\n");
    auto t = tabla60();
    int num = 0;
    cargarTabla(ctx, f, t, num, 60);
    EXPECT_EQ(t[1].size(), 60u);
    EXPECT_EQ(longitudCaracteres(t[1]), 58u);
}

TEST_F(Carga, FicheroQueFaltaDejaLaTablaComoEstaba) {
    auto t = tabla60();
    int num = 0;
    ASSERT_TRUE(cargarTabla(ctx, dir.escribir("carreran", "uno\ndos\n"), t, num, 60));
    ASSERT_FALSE(cargarTabla(ctx, "galego/carreran", t, num, 60));
    EXPECT_TRUE(errorCarga);
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_EQ(avisos.mensajes[0], "Faltan ficheros (galego/carreran). Vuelva a instalar el programa");
    EXPECT_EQ(num, 2);
    EXPECT_EQ(recortar(t[2]), "dos");
}

TEST_F(Carga, LasLineasDeMasSeIgnoran) {
    auto t = tabla60();
    int num = 0;
    cargarTabla(ctx, dir.escribir("largo", lineas(1105, "l")), t, num, 60);
    EXPECT_EQ(num, 1100);
    EXPECT_EQ(recortar(t[1100]), "l1100");

    TablaTexto t100 = tabla100();
    int n100 = 0;
    cargarTabla100(ctx, dir.escribir("informa_l", lineas(700, "x")), t100, n100, 60);
    EXPECT_EQ(n100, 600);
}

// A table holds its whole size from the start, whatever has been written in it:
// every element up to the last can be written, read back, or read empty.
TEST(TablaTexto, TodoElTamanoSinEscribirLoAnterior) {
    TablaTexto t(1101, 5);
    EXPECT_EQ(t.elementos(), 1101u);
    EXPECT_TRUE(t.poner(700, "setecientos"));
    EXPECT_EQ(t[700], "setec");
    EXPECT_EQ(t[699], "");
    EXPECT_EQ(t[1100], "");
    EXPECT_TRUE(t.poner(1100, "fin"));
    EXPECT_EQ(t[1100], "fin");
    EXPECT_FALSE(t.poner(1101, "fuera"));
    EXPECT_EQ(t[1101], "");
    EXPECT_TRUE(t.poner(3, "tres"));
    EXPECT_EQ(t[3], "tres");
    EXPECT_EQ(t[700], "setec");
    t.vaciar();
    EXPECT_EQ(t[700], "");
    EXPECT_EQ(t.elementos(), 1101u);
    EXPECT_TRUE(t.poner(1100, ""));
    EXPECT_EQ(t[1100], "");
}

// An element copied from another element of the same table: past the end (the
// table grows and moves its text), onto itself, and shorter over longer.
TEST(TablaTexto, CopiarUnElementoDeLaMismaTabla) {
    TablaTexto t(1101, 60);
    const std::string largo = "Técnico Superior en Administración y Finanzas";
    ASSERT_TRUE(t.poner(1, largo));
    for (std::size_t i = 2; i <= 1100; i *= 2) ASSERT_TRUE(t.poner(i * 2 > 1100 ? 1100 : i, t[i / 2]));
    EXPECT_EQ(t[1100], largo);
    EXPECT_EQ(t[512], largo);
    EXPECT_TRUE(t.poner(512, t[512]));
    EXPECT_EQ(t[512], largo);
    EXPECT_TRUE(t.poner(1, t[1].substr(0, 7)));
    EXPECT_EQ(t[1], "Técnic");  // seven bytes, "é" counting two
    EXPECT_EQ(t[2], largo);
}

// Converting a Latin-1 line straight into an element stores what storing its
// converted text would: the same cut at the capacity, never half a character,
// and no blank after a character that did not fit.
TEST(TablaTexto, PonerLatinGuardaLoMismoQuePonerElTextoConvertido) {
    constexpr std::size_t kSinLimite = static_cast<std::size_t>(-1);
    struct Caso {
        std::string latin1;
        std::size_t blancos;
        std::size_t limite = kSinLimite;  // bytes, below the capacity
    };
    const std::string eñe =
        "Espa\xF1"
        "a";
    const Caso casos[] = {
        {"", 0},          {"", 3},         {"abc", 0},
        {"abc", 1},       {"abc", 9},                            // fits, blanks cut at the capacity
        {"abcde", 4},     {"abcdef", 2},                         // exactly full, and one past it
        {"abcd\xE9", 2},  {"abc\xE9", 3},  {"\xE9\xE9\xE9", 0},  // a two-byte character at the edge
        {eñe, 0},         {eñe, 5},        {"abcdefgh", 0, 3},
        {"ab\xE9", 4, 3}, {"a\xE9", 4, 2}, {"abc", 9, 5},  // a shorter limit
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << k.latin1 << "\" + " << k.blancos << " limit " << k.limite);
        TablaTexto directa(3, 6), convertida(3, 6);
        ASSERT_TRUE(directa.ponerLatin(2, k.latin1, k.blancos, k.limite));
        const std::string texto = latinAUtf8(k.latin1) + std::string(k.blancos, ' ');
        ASSERT_TRUE(convertida.poner(2, prefijoBytes(texto, k.limite)));
        EXPECT_EQ(directa[2], convertida[2]);
    }
    TablaTexto t(3, 6);
    EXPECT_FALSE(t.ponerLatin(3, "fuera"));
    EXPECT_EQ(t[3], "");
}

// A copy of a table is a table of its own.
TEST(TablaTexto, UnaCopiaEsOtraTabla) {
    TablaTexto t(10, 8);
    t.poner(1, "uno");
    t.poner(7, "siete");
    TablaTexto copia(t);
    t.poner(1, "cambiado");
    t.poner(9, "nueve");
    EXPECT_EQ(copia[1], "uno");
    EXPECT_EQ(copia[7], "siete");
    EXPECT_EQ(copia[9], "");
    copia = t;
    EXPECT_EQ(copia[1], "cambiado");
    EXPECT_EQ(copia[9], "nueve");
    EXPECT_EQ(copia.elementos(), 10u);
}

// The elements are packed: rewriting one with a longer or a shorter text (by
// either way of storing) leaves every other element as it was, and the cut at
// the capacity still holds for a rewritten element.
TEST(TablaTexto, ReescribirMasLargoOMasCortoNoTocaLosDemas) {
    TablaTexto t(20, 10);
    std::vector<std::string> esperado(20);
    auto poner = [&](std::size_t i, const std::string& s, bool latin) {
        ASSERT_TRUE(latin ? t.ponerLatin(i, s) : t.poner(i, s));
        esperado[i] = latin ? prefijoBytes(latinAUtf8(s), 10) : prefijoBytes(s, 10);
        for (std::size_t k = 0; k < esperado.size(); ++k) ASSERT_EQ(t[k], esperado[k]) << "element " << k;
    };
    for (bool latin : {false, true}) {
        SCOPED_TRACE(latin ? "ponerLatin" : "poner");
        poner(1, "uno", latin);
        poner(2, "dos", latin);
        poner(3, "tres", latin);
        poner(2, "dos, largo", latin);           // longer: moves, 1 and 3 stay
        poner(1, "u", latin);                    // shorter, in place
        poner(3, "tres y más que diez", latin);  // longer than the capacity: cut
        poner(2, "", latin);
        poner(2, "otra vez d", latin);  // back into the room it had
        poner(19, "\xE9\xE9\xE9\xE9\xE9\xE9", latin);
        poner(1, "uno largo!", latin);
    }
}

// Memory follows the content, not the capacity: a large table of short lines
// holds about their bytes, and a copy holds exactly them.
TEST(TablaTexto, OcupaLoQueGuarda) {
    TablaTexto t(1101, 300);
    std::size_t bytes = 0;
    for (std::size_t i = 1; i <= 1000; ++i) {
        const std::string s = "linea " + std::to_string(i);
        ASSERT_TRUE(t.ponerLatin(i, s));
        bytes += s.size();
    }
    t.poner(5, "la quinta, ahora mucho más larga que antes");
    EXPECT_LT(t.bytesReservados(), 4 * bytes);
    const TablaTexto copia(t);
    EXPECT_EQ(copia.bytesReservados(), bytes - std::string("linea 5").size() + t[5].size());
    EXPECT_EQ(copia[5], t[5]);
    EXPECT_EQ(copia[1000], "linea 1000");
}

TEST_F(Carga, RecargarSustituyeDesdeElUnoYConservaLoDemas) {
    auto t = tabla60();
    int num = 0;
    cargarTabla(ctx, dir.escribir("a", "uno\ndos\ntres\n"), t, num, 20);
    cargarTabla(ctx, dir.escribir("b", "UNO\n"), t, num, 20);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(recortar(t[1]), "UNO");
    EXPECT_EQ(recortar(t[3]), "tres");
}

TEST_F(Carga, Tabla100CortaEnBytesSinPartirCaracteres) {
    // 59 ASCII characters and an ñ: the 60-byte cut falls inside the ñ.
    auto f = dir.escribir("materias_l", std::string(59, 'a') + "\xF1" + "b\n");
    auto t = tabla100();
    int num = 0;
    cargarTabla100(ctx, f, t, num, 60);
    EXPECT_EQ(t[1], std::string(59, 'a'));
    EXPECT_EQ(t[0], "");
}

TEST_F(Carga, LeerTablaTomaLosPrimerosCaracteres) {
    auto f = dir.escribir("familias", std::string(70, 'x') + "\n\xE9l\n");
    auto t = tabla60();
    int num = 0;
    leerTabla(ctx, f, t, num);
    EXPECT_EQ(t[1], std::string(60, 'x'));
    EXPECT_EQ(t[2], "\xC3\xA9l");
    auto t90 = tabla90();
    leerTabla(ctx, f, t90, num);
    EXPECT_EQ(t90[1], std::string(70, 'x'));
}

TEST_F(Carga, TextosQuitanBlancosFinalesYNoLosIniciales) {
    auto f = dir.escribir("textos",
                          "  Hola   \nSal\xED"
                          "r\n");
    auto t = tabla75();
    ASSERT_TRUE(cargarTextos(ctx, f, t));
    EXPECT_EQ(t[1], "  Hola");
    EXPECT_EQ(t[2],
              "Sal\xC3\xAD"
              "r");
    EXPECT_EQ(t[0], f);
}

TEST_F(Carga, TitulosCuentanSoloLasCabecerasDeFamilia) {
    auto f = dir.escribir("fp",
                          "-Agraria\nGanader\xED"
                          "a\n-Comercio\n");
    auto t = tabla60();
    int num = 0;
    std::vector<int> lineasTitulo;
    ASSERT_TRUE(cargarTitulos(ctx, f, t, num, 60, lineasTitulo));
    EXPECT_EQ(num, 2);
    EXPECT_EQ(lineasTitulo[1], 1);
    EXPECT_EQ(lineasTitulo[2], 3);
    EXPECT_EQ(recortar(t[1]), "Agraria");
    EXPECT_EQ(recortar(t[2]), "Comercio");
}

TEST_F(Carga, BloquesDeVeintiseisLineas) {
    std::string s;
    for (int b = 1; b <= 2; ++b) {
        s += "----\n";
        for (int k = 1; k <= 25; ++k) s += "b" + std::to_string(b) + "e" + std::to_string(k) + "\n";
    }
    auto t = tablaBloques25();
    ASSERT_TRUE(cargarBloques(ctx, dir.escribir("asignafp", s), t));
    EXPECT_EQ(recortar(t.entrada(1, 1)), "b1e1");
    EXPECT_EQ(recortar(t.entrada(2, 25)), "b2e25");
    EXPECT_EQ(t.entrada(3, 1), "");
    EXPECT_EQ(t.entrada(2, 26), "");

    // A last, incomplete block fills only its first entries; nothing beyond block 170 is stored.
    std::string largo;
    for (int i = 0; i < 5000; ++i) largo += "x\n";
    auto t2 = tablaBloques25();
    ASSERT_TRUE(cargarBloques(ctx, dir.escribir("grande", largo), t2));
    EXPECT_EQ(recortar(t2.entrada(170, 25)), "x");
    EXPECT_EQ(t2.entrada(171, 1), "");
}

TEST_F(Carga, BloquesDeCincuentaYUnaLineas) {
    std::string s = "sep\n";
    for (int k = 1; k <= 50; ++k) s += "e" + std::to_string(k) + "\n";
    s += "sep\nsegundo\n";
    auto t = tablaBloques50();
    ASSERT_TRUE(cargarBloques50(ctx, dir.escribir("asignaot", s), t));
    EXPECT_EQ(recortar(t.entrada(1, 50)), "e50");
    EXPECT_EQ(recortar(t.entrada(2, 1)), "segundo");
}

TEST_F(Carga, Lugares) {
    std::string linea1 = "13" + std::string("Universidad Complutense de Madrid") + "  " + "ucm.es    ";
    std::string linea2 =
        "xxUniversidad sin c\xF3"
        "digo";
    TablaLugares t;
    ASSERT_TRUE(cargarLugares(ctx, dir.escribir("lugar", linea1 + "\n" + linea2 + "\n"), t));
    EXPECT_EQ(t.num, 2);
    EXPECT_EQ(t.codigos[1], 13);
    EXPECT_EQ(recortar(t.nombres[1]), "Universidad Complutense de Madrid");
    EXPECT_EQ(t.detalles[1], "ucm.es");
    EXPECT_EQ(t.codigos[2], 0);
    EXPECT_EQ(t.nombres[2],
              "Universidad sin c\xC3\xB3"
              "digo");
}

TEST_F(Carga, Comuint) {
    auto t = tabla60();
    int num = 0;
    ASSERT_TRUE(
        cargarComuint(ctx, dir.escribir("comuint", "Andalucia     www.juntadeandalucia.es   \n"), t, num));
    EXPECT_EQ(t[1], "www.juntadeandalucia.es");
}

TEST_F(Carga, Dobles) {
    // Codes 101 → degree 1, 102 → degree 2; anything else matches no degree.
    auto posicion = [](int codigo) { return codigo == 101 ? 1 : codigo == 102 ? 2 : 0; };
    std::string s;
    s += "13Universidad de Madrid\n";
    s += "    101102 9,5\n";
    s += "    101999    \n";           // second code matches nothing; blank mark
    s += "00Centro fuera de rango\n";  // skipped: its pairs go to the previous centre
    s += "    102101 7,0\n";
    s += "09Universitat de Barcelona\n";
    s += "    1x1102 8,0\n";  // not a number: message, degree left unset
    TablaDobles t;
    int num = 0;
    ASSERT_TRUE(cargarDobles(ctx, dir.escribir("dobles", s), t, num, posicion));
    ASSERT_EQ(num, 2);
    const auto* madrid = t.centro(1);
    ASSERT_NE(madrid, nullptr);
    EXPECT_EQ(madrid->comunidad, 13);
    EXPECT_EQ(recortar(madrid->nombre), "Universidad de Madrid");
    ASSERT_EQ(madrid->pares.size(), 3u);
    EXPECT_EQ(madrid->pares[0].grado1, 1);
    EXPECT_EQ(madrid->pares[0].grado2, 2);
    EXPECT_EQ(madrid->pares[0].nota, " 9,5");
    EXPECT_EQ(madrid->pares[1].grado2, 0);
    EXPECT_EQ(madrid->pares[1].nota, " -  ");
    EXPECT_EQ(madrid->pares[2].grado1, 2);
    const auto* bcn = t.centro(2);
    ASSERT_NE(bcn, nullptr);
    EXPECT_EQ(bcn->pares[0].grado1, 0);
    EXPECT_EQ(bcn->pares[0].grado2, 2);
    EXPECT_EQ(avisos.mensajes, std::vector<std::string>{"ERROR en fichero de dobles"});
    EXPECT_EQ(t.centro(3), nullptr);
}

TEST_F(Carga, DoblesNoPasaDeSuCapacidad) {
    std::string s = "01Centro\n";
    for (int i = 0; i < 60; ++i) s += "    101101 5,0\n";
    for (int i = 0; i < 240; ++i) s += "02Otro\n";
    TablaDobles t;
    int num = 0;
    cargarDobles(ctx, dir.escribir("dobles", s), t, num, [](int) { return 1; });
    EXPECT_EQ(t.centro(1)->pares.size(), 50u);
    EXPECT_EQ(num, 234);
}

TEST_F(Carga, Comarcas) {
    std::string s;
    for (int n = 1; n <= 41; ++n) {
        char cod[3] = {'5', static_cast<char>('A' + (n - 1) % 26), 0};
        int comarca = 42 - n;  // stored under its own number, not the line's
        char num[3];
        std::snprintf(num, sizeof num, "%2d", comarca);
        s += std::string(cod) + num + "Comarca " + std::to_string(comarca) + "\n";
    }
    s += "5ZL'Hospitalet de Llobregat\n";
    TablaComarcas t;
    ASSERT_TRUE(cargarComarcas(ctx, dir.escribir("comarcas", s), t, 20));
    EXPECT_EQ(t.num, 42);
    EXPECT_EQ(t.comarcaDeLinea[1], 41);
    EXPECT_EQ(recortar(t.nombres[41]), "Comarca 41");
    EXPECT_EQ(t.codigos[41], "5A");
    EXPECT_EQ(recortar(t.nombres[42]), "L'Hospitalet de Llobregat");
    EXPECT_EQ(t.codigos[42], "5Z");
}

TEST_F(Carga, ComarcaMalNumeradaParaLaCarga) {
    TablaComarcas t;
    EXPECT_FALSE(cargarComarcas(ctx, dir.escribir("comarcas", "5A 1Alt Camp\n5Bxx Mal\n"), t, 20));
    EXPECT_EQ(avisos.mensajes, std::vector<std::string>{"mal 2"});
    EXPECT_EQ(recortar(t.nombres[1]), "Alt Camp");
}

TEST_F(Carga, ZonasDeMadrid) {
    std::string s = "8A 1Madrid-Centro\n8B 2Alcal\xE1 de Henares\n8B 2Torrej\xF3n\n8B 2Coslada\n8B 2Cuarta\n";
    TablaZonas t;
    ASSERT_TRUE(cargarZonas(ctx, dir.escribir("comarcasm", s), t, 25));
    EXPECT_EQ(t.num, 5);
    EXPECT_EQ(t.etiqueta(2), "Alcal\xC3\xA1 de Henares - Torrej\xC3\xB3n - Coslada");
    EXPECT_EQ(t.codigo(2), "8B");
    EXPECT_EQ(t.etiqueta(3), "");  // a zone without lines
    EXPECT_EQ(t.codigo(3), "");

    TablaZonas mala;
    EXPECT_FALSE(cargarZonas(ctx, dir.escribir("malm", "8A 1Uno\n8Bxx\n"), mala, 25));
    EXPECT_EQ(avisos.mensajes.back(), "mal 1");
    EXPECT_EQ(mala.num, 1);
}
