// A file start-up reads for several tables is read from disk once: the readers
// after the first get its image, whatever the file holds meanwhile, and the
// image goes when the last of them has had it. A file that cannot be read is
// reported to every reader, as each would report it alone.

#include "core/cargadores.h"
#include "core/lecturas.h"
#include "core/texto.h"
#include "prueba_carga.h"

#include <gtest/gtest.h>

using namespace talvira;

namespace {

struct Lecturas : PruebaDeCarga {
    LecturasRepetidas lecturas{{{"fp", 3}, {"lu2", 2}}};
    ContextoCarga conLecturas{avisos, errorCarga, &lecturas};
};

}  // namespace

TEST_F(Lecturas, CadaLectorTrasElPrimeroTomaLaMismaImagen) {
    const auto fp = dir.escribir("fp", "-Familia\nTitulo uno\n");
    auto tabla = tabla60();
    int num = 0;
    ASSERT_TRUE(cargarTabla(conLecturas, fp, tabla, num, 20));
    EXPECT_EQ(lecturas.guardadas(), 1u);
    dir.escribir("fp", "otra cosa\n");  // not read again while readers are to come
    auto titulos = tabla60();
    std::vector<int> lineas;
    int numTitulos = 0;
    ASSERT_TRUE(cargarTitulos(conLecturas, fp, titulos, numTitulos, 20, lineas));
    EXPECT_EQ(numTitulos, 1);
    EXPECT_EQ(recortar(titulos[1]), "Familia");
    const auto tercera = lecturas.leer(fp, 1);
    ASSERT_TRUE(tercera);
    ASSERT_EQ(tercera->lineas.size(), 1u);  // only the lines asked for
    EXPECT_EQ(tercera->lineas[0], "-Familia");
    EXPECT_EQ(lecturas.guardadas(), 0u);
    // Past its readers the file is read as it is now.
    const auto despues = lecturas.leer(fp, 10);
    ASSERT_TRUE(despues);
    EXPECT_EQ(despues->lineas[0], "otra cosa");
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(Lecturas, UnFicheroQueFaltaSeAvisaACadaLector) {
    const auto lu2 = dir.ruta("lu2");
    for (int lector = 0; lector < 2; ++lector) {
        auto t = tabla60();
        int num = 0;
        EXPECT_FALSE(cargarTabla(conLecturas, lu2, t, num, 60));
    }
    EXPECT_EQ(avisos.mensajes, std::vector<std::string>(2, mensajeFaltaFichero(lu2)));
    EXPECT_TRUE(errorCarga);
    EXPECT_EQ(lecturas.guardadas(), 0u);
}

// A file read once only is never kept.
TEST_F(Lecturas, UnFicheroDeUnSoloLectorNoSeGuarda) {
    const auto otros = dir.escribir("otros", "uno\n");
    auto t = tabla60();
    int num = 0;
    ASSERT_TRUE(cargarTabla(conLecturas, otros, t, num, 10));
    EXPECT_EQ(lecturas.guardadas(), 0u);
    dir.escribir("otros", "dos\n");
    ASSERT_TRUE(cargarTabla(conLecturas, otros, t, num, 10));
    EXPECT_EQ(recortar(t[1]), "dos");
}
