// The dependency file a generator leaves for the build: its stamp depends on
// every file it wrote, names with blanks or '#' escaped as make reads them.

#include "../core/carpeta_temporal.h"
#include "dependencias.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

TEST(Dependencias, ElSelloDependeDeCadaFicheroEscrito) {
    CarpetaTemporal carpeta;
    const auto fichero = carpeta.ruta("arte.d");
    ASSERT_TRUE(talvira::herramientas::escribirDependencias(
        fichero, "/b/arte.stamp", {"/b/app/mapa", "/b/app/pdf/Universidad de Almería.pdf", "/b/app/n#1$"}));
    std::ifstream f(fichero);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(),
              "/b/arte.stamp: \\\n  /b/app/mapa \\\n  /b/app/pdf/Universidad\\ de\\ Almería.pdf \\\n"
              "  /b/app/n\\#1$$\n");
    EXPECT_FALSE(talvira::herramientas::escribirDependencias(carpeta.ruta("no/hay/carpeta.d"), "s", {}));
}
