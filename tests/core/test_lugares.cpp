#include "core/lugares.h"
#include "core/texto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace talvira;

namespace {

// A place line as loaded: zone, locality and centre (columns 2..44), sub-zone
// letter in column 45, telephone in 46..54, padded to 60 characters.
std::string linea(char zona, const std::string& lugar, char subzona) {
    std::string s(1, zona);
    s += lugar;
    while (longitudCaracteres(s) < 44) s += ' ';
    s += subzona;
    s += "000400001";
    return ajustarAncho(s, 60);
}

TablaTexto lista(const std::vector<std::string>& lineas) {
    auto t = tabla60();
    for (std::size_t i = 0; i < lineas.size(); ++i) t.poner(i + 1, lineas[i]);
    return t;
}

std::string zonaYSubzona(std::string_view l) {
    return columnas(l, 1, 1) + "|" + columnas(l, 45, 45);
}

}  // namespace

TEST(Lugares, Lu4UneLaColaCatalanaYPasaBarcelonaCiudadALaZona5) {
    auto t = lista({
        linea('1', "Ceuta           IES Uno", 'Z'),  // before the tail: untouched
        linea('5', "Igualada        Institut Anoia", 'A'),
        linea('A', "Barcelona       Institut Eixample", 'P'),
        linea('6', "Figueres        Institut Empordà", 'B'),  // accent before column 45
        linea('A', "Barcelona       Escola d'Art Gràcia", 'T'),
    });
    const auto codigos = prepararUnionesLu4(t, 5);
    ASSERT_EQ(codigos.size(), 6u);
    EXPECT_EQ(codigos[1], "");
    EXPECT_EQ(codigos[2], "5A");
    EXPECT_EQ(codigos[3], "5P");
    EXPECT_EQ(codigos[4], "6B");
    EXPECT_EQ(codigos[5], "5T");
    const std::vector<std::string> esperado = {"1|Z", "5| ", "5| ", "6| ", "5| "};
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(zonaYSubzona(t[i]), esperado[i - 1]) << "line " << i;
    // the rest of the line is kept: the telephone stays in its columns
    EXPECT_EQ(columnas(t[4], 2, 33), "Figueres        Institut Empordà");
    EXPECT_EQ(columnas(t[4], 46, 54), "000400001");
}

TEST(Lugares, Lu2UneElBloqueDeMadridHastaLaPrimeraLineaDeCuenca) {
    auto t = lista({
        linea('1', "Albacete        IES Uno", 'Q'), linea('8', "Alcalá Henares  IES Dos", 'B'),
        linea('H', "Madrid          IES Tres", 'A'), linea('D', "Cuenca          IES Cuatro", 'C'),
        linea('H', "Madrid          IES Cinco", 'A'),  // after Cuenca: zone changes, no join code
    });
    const auto codigos = prepararUnionesLu2(t, 5);
    const std::vector<std::string> union_ = {"", "8B", "8A", "", ""};
    const std::vector<std::string> columnas_ = {"1|Q", "8| ", "8| ", "D|C", "8|A"};
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(codigos[i], union_[i - 1]) << "line " << i;
        EXPECT_EQ(zonaYSubzona(t[i]), columnas_[i - 1]) << "line " << i;
    }
}

TEST(Lugares, SinLineaDeCuencaElBloqueDeMadridLlegaAlFinal) {
    auto t = lista({linea('9', "Murcia          IES Uno", ' '), linea('8', "Getafe          IES Dos", 'F'),
                    linea('H', "Madrid          IES Tres", 'A')});
    const auto codigos = prepararUnionesLu2(t, 3);
    EXPECT_EQ(codigos, (CodigosUnion{"", "", "8F", "8A"}));
}

TEST(Lugares, LaCopiaDeFpBasicaSoloBorraLaSubzonaDelBloqueDeMadrid) {
    auto t = lista({
        linea('1', "Albacete        IES Uno", 'Q'),
        linea('8', "Getafe          IES Dos", 'F'),
        linea('H', "Madrid          IES Tres", 'A'),
        linea('D', "Cuenca          IES Cuatro", 'C'),
    });
    blanquearSubzonasLu2(t, 4);
    const std::vector<std::string> esperado = {"1|Q", "8| ", "H| ", "D|C"};
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(zonaYSubzona(t[i]), esperado[i - 1]) << "line " << i;
}

TEST(Lugares, LineasDeUnionDevuelveLasLineasDeUnCodigo) {
    const CodigosUnion codigos = {"", "", "5A", "5B", "5A", ""};
    EXPECT_EQ(lineasDeUnion(codigos, "5A"), (std::vector<int>{2, 4}));
    EXPECT_EQ(lineasDeUnion(codigos, "5C"), std::vector<int>{});
    EXPECT_EQ(lineasDeUnion(codigos, ""), std::vector<int>{});  // lines without a code are no comarca
}

TEST(Lugares, UnaListaSinLaZonaBuscadaNoCambia) {
    const auto original = linea('3', "Bilbao          IES Uno", 'K');
    auto t = lista({original});
    const auto codigos = prepararUnionesLu4(t, 1);
    EXPECT_EQ(codigos, (CodigosUnion{"", ""}));
    EXPECT_EQ(t[1], original);
}
