// The names the code gives the interface texts come from textos.notes: each
// named line carries one identifier, no two lines share one, and a name sits
// only on a line that feeds a text.

#include <gtest/gtest.h>

#include "core/textos.h"
#include "datos_instalados.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What is wrong with the names of a notes text, one message per fault.
std::vector<std::string> faltasDeNombres(std::istream& notas) {
    static const std::regex linea(R"re(^(\d+) \(\d+\) ([^"]*)".*)re");
    std::vector<std::string> faltas;
    std::map<std::string, int> lineaDe;
    for (std::string l; std::getline(notas, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, linea)) continue;
        const int n = std::stoi(m[1]);
        std::string nombre = m[2];
        if (nombre.empty()) continue;  // an unnamed line
        if (nombre.back() == ' ') nombre.pop_back();
        const bool identificador = nombre.size() > 1 && nombre[0] == 'k' &&
                                   std::all_of(nombre.begin(), nombre.end(),
                                               [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (!identificador) faltas.push_back(std::to_string(n) + ": '" + nombre + "' is not an identifier");
        if (talvira::Textos::capacidad(n) == 0)
            faltas.push_back(std::to_string(n) + ": named, but feeds no text");
        if (auto [i, nuevo] = lineaDe.emplace(nombre, n); !nuevo)
            faltas.push_back(std::to_string(n) + ": " + nombre + " already names " +
                             std::to_string(i->second));
    }
    return faltas;
}

TEST(NombresTextos, LasNotasDanUnNombreValidoYUnicoACadaLinea) {
    std::ifstream notas(datos::fuentes + "/textos.notes");
    ASSERT_TRUE(notas.good());
    EXPECT_EQ(faltasDeNombres(notas), std::vector<std::string>{});
}

TEST(NombresTextos, CadaFaltaSeNombra) {
    std::istringstream notas(
        "# a comment line (40) kNada \"\"\n"
        "338 (40) kTituloPrograma \"Orientación Escolar\" - caption\n"
        "013 (11) \"Cerrar\" - unnamed\n"
        "019 (10) kTituloPrograma \"Aceptar\" - a repeated name\n"
        "021 (40) kItine-rarios \"Itinerarios\" - not an identifier\n"
        "022 (40) kGlobo Guardados \"Tus resultados\" - a name with a blank\n"
        "537 (0) kVacia \"\" - an empty line\n");
    EXPECT_EQ(faltasDeNombres(notas), (std::vector<std::string>{
                                          "19: kTituloPrograma already names 338",
                                          "21: 'kItine-rarios' is not an identifier",
                                          "22: 'kGlobo Guardados' is not an identifier",
                                          "537: named, but feeds no text",
                                      }));
}

}  // namespace
