#include "core/avisos.h"
#include "core/bloques.h"
#include "core/formatos.h"
#include "prueba_carga.h"

#include <gtest/gtest.h>

using namespace talvira;

namespace {

struct Bloques : PruebaDeCarga {
    std::string escribir(const std::string& nombre, const std::vector<std::uint8_t>& b) {
        return dir.escribir(nombre, std::string(b.begin(), b.end()));
    }
};

}  // namespace

TEST_F(Bloques, RegistrosDeGrados) {
    const auto f = formato::datgrados;
    std::vector<std::uint8_t> b(f.bytes(), 0);
    formato::escribirInt32(b, f.offset(3, 10), 123);
    formato::escribirInt32(b, f.offset(350, 14), -1);
    RegistrosEnteros t(f);
    ASSERT_TRUE(cargarRegistros(ctx, escribir("datgrados", b), t));
    EXPECT_EQ(t.campo(3, 10), 123);
    EXPECT_EQ(t.campo(350, 14), -1);
    EXPECT_EQ(t.campo(351, 1), 0);
    EXPECT_EQ(t.campo(1, 15), 0);
}

TEST_F(Bloques, FicheroCortoOQueFaltaSeAvisaYDejaLaTablaACeros) {
    const auto f = formato::datfps;
    std::vector<std::uint8_t> lleno(f.bytes(), 7);
    RegistrosEnteros t(f);
    ASSERT_TRUE(cargarRegistros(ctx, escribir("datfps", lleno), t));
    ASSERT_NE(t.campo(1, 1), 0);

    std::vector<std::uint8_t> corto(f.bytes() - 1, 9);
    EXPECT_FALSE(cargarRegistros(ctx, escribir("corto", corto), t));
    EXPECT_TRUE(errorCarga);
    EXPECT_EQ(avisos.mensajes.back(),
              "Faltan ficheros (" + dir.ruta("corto") + "). Vuelva a instalar el programa");
    for (int r = 1; r <= f.registros; ++r)
        for (int c = 1; c <= f.campos; ++c) ASSERT_EQ(t.campo(r, c), 0);

    ListasEnteros lugares(formato::datluggs);
    EXPECT_FALSE(cargarListas(ctx, dir.ruta("no-existe"), lugares));
    EXPECT_EQ(avisos.mensajes.size(), 2u);
}

TEST_F(Bloques, DatcarnGuardaElUltimoPar) {
    const auto f = formato::datcarn;
    std::vector<std::uint8_t> b(f.bytes() * 2, 0);
    auto par2 = f.bytes();
    b[f.offset(1, 1)] = 1;  // first pair: degree 1 offered once
    b[par2 + f.offset(1, 1)] = 2;
    b[par2 + f.offset(1, 1) + 1] = 5;
    b[par2 + f.offset(1, 1) + 2] = 7;
    b[par2 + f.offset(2, 1)] = 2;
    b[par2 + f.offset(2, 1) + 1] = 85;
    b[par2 + f.offset(2, 1) + 2] = 10;
    ListasBytes t(f);
    ASSERT_TRUE(cargarListas(ctx, escribir("datcarn", b), t));
    EXPECT_EQ(t.lista(1, 1), (std::vector<int>{5, 7}));
    EXPECT_EQ(t.lista(2, 1), (std::vector<int>{85, 10}));

    // A file that is not a whole number of pairs is damaged: reported, nothing half-written.
    b.push_back(1);
    EXPECT_FALSE(cargarListas(ctx, escribir("roto", b), t));
    EXPECT_TRUE(t.lista(1, 1).empty());
}

TEST_F(Bloques, DatgrubConSeisRegistrosGuardaLosTresUltimos) {
    const auto f = formato::datgrub;
    std::vector<std::uint8_t> b(f.bytes() * 2, 0);
    b[f.bytes() + f.offset(3, 20)] = 1;
    b[f.bytes() + f.offset(3, 20) + 1] = 42;
    b[f.offset(1, 1)] = 1;
    b[f.offset(1, 1) + 1] = 9;
    ListasBytes t(f);
    ASSERT_TRUE(cargarListas(ctx, escribir("datgrub", b), t));
    EXPECT_EQ(t.lista(3, 20), std::vector<int>{42});
    EXPECT_TRUE(t.lista(1, 1).empty());
}

TEST_F(Bloques, UnaCuentaMayorQueLaCapacidadNoLeeFueraDeLaLista) {
    const auto f = formato::datluggs;
    std::vector<std::uint8_t> b(f.bytes(), 0);
    formato::escribirInt32(b, f.offset(2, 1100), 1000);
    ListasEnteros t(f);
    ASSERT_TRUE(cargarListas(ctx, escribir("datluggs", b), t));
    EXPECT_EQ(t.lista(2, 1100).size(), 25u);
    EXPECT_TRUE(t.lista(5, 1).empty());
}

TEST_F(Bloques, MascarasDePuntos3) {
    const auto f = formato::puntos3;
    std::vector<std::uint8_t> b(f.bytes(), 0);
    formato::escribirInt32(b, f.offset(102, 141), 0x101);  // only the low byte counts
    formato::escribirInt32(b, f.offset(281, 196 + 220), 41);
    formato::escribirInt32(b, f.offset(1, 416 + 1), 28);
    MascarasMapa m;
    ASSERT_TRUE(cargarMascaras(ctx, escribir("puntos3", b), m));
    EXPECT_EQ(m.comunidades.valor(102, 141), 1);
    EXPECT_EQ(m.comarcas.valor(281, 220), 41);
    EXPECT_EQ(m.zonasMadrid.valor(1, 1), 28);
    EXPECT_EQ(m.comunidades.valor(0, 5), 0);
    EXPECT_EQ(m.comunidades.valor(282, 5), 0);

    EXPECT_FALSE(cargarMascaras(ctx, dir.ruta("falta"), m));
    EXPECT_EQ(m.comunidades.valor(102, 141), 0);
    EXPECT_TRUE(errorCarga);
}

// A loaded table keeps only the lists that hold something, but reads as the file
// does, items past the count included, and gives back the file's own bytes.
TEST_F(Bloques, UnaTablaDeListasSeLeeYSeDaComoElFichero) {
    const auto f = formato::datluggm;
    std::vector<std::uint8_t> b(f.bytes(), 0);
    formato::escribirInt32(b, f.offset(1, 1), 2);
    formato::escribirInt32(b, f.offset(1, 1) + 4, 17);
    formato::escribirInt32(b, f.offset(1, 1) + 8, -3);
    formato::escribirInt32(b, f.offset(1, 1) + 12, 99);  // past the count
    formato::escribirInt32(b, f.offset(4, 1100) + 25 * 4, 5);
    ListasEnteros t(f);
    ASSERT_TRUE(cargarListas(ctx, escribir("datluggm", b), t));
    EXPECT_EQ(t.lista(1, 1), (std::vector<int>{17, -3}));
    EXPECT_EQ(t.elemento(1, 1, 3), 99);
    EXPECT_EQ(t.cuenta(4, 1100), 0);
    EXPECT_EQ(t.elemento(4, 1100, 25), 5);
    EXPECT_EQ(t.cuenta(2, 7), 0);
    EXPECT_EQ(t.bytes(), b);
    // From then on the table is that image: what is written into it is read.
    formato::escribirInt32(t.bytes(), f.offset(2, 7), 1);
    EXPECT_EQ(t.cuenta(2, 7), 1);
    EXPECT_EQ(t.elemento(1, 1, 1), 17);
}
