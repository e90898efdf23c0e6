// The pictures, image lists and region masks written by the artwork tool into
// the program's folder: sizes, bitmap headers, and the masks read through the
// program's own loader.

#include <gtest/gtest.h>

#include "core/avisos.h"
#include "core/bloques.h"
#include "core/listasimagenes.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string carpeta = TALVIRA_APP_DIR;

std::vector<std::uint8_t> leer(const std::string& nombre) {
    std::ifstream f(carpeta + "/" + nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::uint32_t u32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return std::uint32_t(d[i]) | std::uint32_t(d[i + 1]) << 8 | std::uint32_t(d[i + 2]) << 16 |
           std::uint32_t(d[i + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& d, std::size_t i) {
    return static_cast<std::uint16_t>(d[i] | d[i + 1] << 8);
}

// A Windows bitmap as the program loads it: uncompressed, 24 or 32 bits.
struct Bmp {
    bool valido = false;
    int ancho = 0, alto = 0, bits = 0;
    std::vector<std::uint8_t> datos;
    std::uint32_t inicio = 0, fila = 0;
    bool abajoArriba = true;

    explicit Bmp(const std::string& nombre) : datos(leer(nombre)) {
        if (datos.size() < 54 || datos[0] != 'B' || datos[1] != 'M') return;
        if (u32(datos, 2) != datos.size()) return;
        const auto alto32 = static_cast<std::int32_t>(u32(datos, 22));
        ancho = static_cast<std::int32_t>(u32(datos, 18));
        alto = alto32 < 0 ? -alto32 : alto32;
        abajoArriba = alto32 > 0;
        bits = u16(datos, 28);
        inicio = u32(datos, 10);
        if (ancho <= 0 || alto <= 0) return;
        fila = static_cast<std::uint32_t>((ancho * bits / 8 + 3) / 4 * 4);
        valido = u16(datos, 26) == 1 && (bits == 24 || bits == 32) && u32(datos, 30) == 0 &&
                 inicio + std::size_t(fila) * std::size_t(alto) <= datos.size();
    }
    // #RRGGBB of pixel (x, y), (0, 0) at the top left.
    std::uint32_t pixel(int x, int y) const {
        const auto fy = static_cast<std::size_t>(abajoArriba ? alto - 1 - y : y);
        const std::size_t i = inicio + fy * fila + static_cast<std::size_t>(x * (bits / 8));
        return std::uint32_t(datos[i + 2]) << 16 | std::uint32_t(datos[i + 1]) << 8 | datos[i];
    }
};

struct Dimension {
    std::string fichero;
    int ancho, alto;
};

void PrintTo(const Dimension& d, std::ostream* os) {
    *os << d.fichero;
}

// Every picture the program reads, with the size its windows draw it at.
std::vector<Dimension> dimensiones() {
    std::vector<Dimension> casos = {
        {"mapa", 281, 196},
        {"mapac", 281, 220},
        {"mapam", 281, 220},
        // the main menu's wall tile: one door every 176 pixels, rows 340 apart
        {"parte", 176, 340},
        {"imagen", 121, 145},
        {"chica.bmp", 100, 140},
        {"heli.bmp", 150, 110},
        {"suelo", 64, 64},
        {"marco", 24, 24},
        {"marcoar", 48, 24},
        {"rotulon.bmp", 130, 84},
    };
    for (const auto& l : listas::todas) casos.push_back({l.fichero, l.ancho * l.cuadros, l.alto});
    return casos;
}

class Dibujo : public ::testing::TestWithParam<Dimension> {};

TEST_P(Dibujo, EsUnMapaDeBitsDelTamanoEsperado) {
    const auto& c = GetParam();
    const Bmp b(c.fichero);
    ASSERT_TRUE(b.valido);
    EXPECT_EQ(b.ancho, c.ancho);
    EXPECT_EQ(b.alto, c.alto);
}

// Each picture reported by its file name ("chica.bmp" as chica_bmp).
INSTANTIATE_TEST_SUITE_P(Arte, Dibujo, ::testing::ValuesIn(dimensiones()), [](const auto& caso) {
    std::string nombre = caso.param.fichero;
    for (char& ch : nombre)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return nombre;
});

class Mascaras : public ::testing::Test {
protected:
    void SetUp() override {
        talvira::ContextoCarga ctx{avisos, error};
        cargado = talvira::cargarMascaras(ctx, carpeta + "/puntos3", m);
    }
    talvira::AvisosGuardados avisos;
    bool error = false;
    bool cargado = false;
    talvira::MascarasMapa m;
};

TEST_F(Mascaras, ElFicheroTieneElTamanoExactoYSeCarga) {
    EXPECT_EQ(leer("puntos3").size(), 714864u);
    EXPECT_TRUE(cargado);
    EXPECT_FALSE(error);
}

TEST_F(Mascaras, CadaPuntoDeComunidadCaeEnSuComunidad) {
    struct Caso {
        int comunidad, x, y;
    };
    const Caso casos[] = {{1, 102, 141},  {2, 156, 73},  {3, 82, 41},   {4, 221, 100},  {5, 204, 162},
                          {6, 111, 42},   {7, 128, 108}, {8, 100, 68},  {9, 188, 64},   {10, 77, 111},
                          {11, 58, 49},   {12, 131, 60}, {13, 114, 89}, {14, 148, 133}, {15, 143, 52},
                          {16, 160, 107}, {17, 130, 47}, {18, 83, 171}, {19, 136, 174}};
    ASSERT_TRUE(cargado);
    for (const auto& c : casos)
        EXPECT_EQ(m.comunidades.valor(c.x, c.y), c.comunidad) << "community " << c.comunidad;
}

TEST_F(Mascaras, CadaRegionApareceYNingunValorSaleDeSuRango) {
    ASSERT_TRUE(cargado);
    const struct {
        const talvira::Mascara& mascara;
        int regiones;
    } casos[] = {{m.comunidades, 19}, {m.comarcas, 41}, {m.zonasMadrid, 28}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regiones);
        std::set<int> vistos;
        for (int x = 1; x <= c.mascara.ancho(); ++x)
            for (int y = 1; y <= c.mascara.alto(); ++y) vistos.insert(c.mascara.valor(x, y));
        EXPECT_EQ(*vistos.begin(), 0);  // the sea and the land around
        EXPECT_EQ(*vistos.rbegin(), c.regiones);
        EXPECT_EQ(vistos.size(), std::size_t(c.regiones) + 1);
    }
}

// What looks like land on a map is a region of its mask and what looks like
// the background is none: no colour is used both inside and outside regions.
TEST_F(Mascaras, ElDibujoYLaMascaraCoinciden) {
    ASSERT_TRUE(cargado);
    const struct {
        const char* fichero;
        const talvira::Mascara& mascara;
    } casos[] = {{"mapa", m.comunidades}, {"mapac", m.comarcas}, {"mapam", m.zonasMadrid}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        const Bmp b(c.fichero);
        ASSERT_TRUE(b.valido);
        std::set<std::uint32_t> dentro, fuera;
        for (int x = 1; x <= c.mascara.ancho(); ++x)
            for (int y = 1; y <= c.mascara.alto(); ++y)
                (c.mascara.valor(x, y) ? dentro : fuera).insert(b.pixel(x - 1, y - 1));
        for (const auto color : fuera) EXPECT_EQ(dentro.count(color), 0u) << std::hex << color;
    }
}

TEST(Arte, CadaIndiceDeLasTablasTieneSuCuadro) {
    const struct {
        const listas::Lista& lista;
        std::vector<int> indices;
    } casos[] = {
        {listas::iconos, {listas::icono::fabricacionMecanica, listas::icono::volver}},
        {listas::ramas, {listas::imagenDeRama.begin(), listas::imagenDeRama.end()}},
        {listas::nodos, {listas::imagenDeNodo.begin() + 2, listas::imagenDeNodo.end()}},
        {listas::lomce, {listas::glifoDeBoton.begin() + 1, listas::glifoDeBoton.end()}},
        {listas::grados,
         {listas::imagenGrado::libro, listas::imagenGrado::gradoSeleccionado, listas::imagenGrado::punto}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista.fichero);
        for (const int i : c.indices) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, c.lista.cuadros);
        }
    }
}

// Every frame of every list holds a picture: at least a tenth of its pixels
// are not the transparent key colour, and no two neighbouring frames of a
// list are identical (a list padded with copies would pass the size check).
TEST(Arte, CadaCuadroDeCadaListaTieneDibujo) {
    for (const auto& l : listas::todas) {
        SCOPED_TRACE(l.fichero);
        const Bmp b(l.fichero);
        ASSERT_TRUE(b.valido);
        std::vector<std::uint32_t> anterior;
        for (int i = 0; i < l.cuadros; ++i) {
            int visibles = 0;
            std::vector<std::uint32_t> cuadro;
            for (int y = 0; y < l.alto; ++y)
                for (int x = 0; x < l.ancho; ++x) {
                    const auto p = b.pixel(i * l.ancho + x, y);
                    cuadro.push_back(p);
                    visibles += p != listas::colorTransparente;
                }
            EXPECT_GE(visibles * 10, l.ancho * l.alto) << "frame " << i;
            EXPECT_NE(cuadro, anterior) << "frame " << i;
            anterior = std::move(cuadro);
        }
    }
}

// The walking figure and the icons are drawn over other pictures: their frame
// corners must be transparent, or a box would show around them.
TEST(Arte, LasListasTransparentesTienenFondoTransparente) {
    for (const auto* l :
         {&listas::figura, &listas::iconos, &listas::lomce, &listas::nodos, &listas::bocadillo}) {
        SCOPED_TRACE(l->fichero);
        const Bmp b(l->fichero);
        ASSERT_TRUE(b.valido);
        for (int i = 0; i < l->cuadros; ++i)
            EXPECT_EQ(b.pixel(i * l->ancho + l->ancho - 1, 0), listas::colorTransparente) << "frame " << i;
    }
}

}  // namespace
