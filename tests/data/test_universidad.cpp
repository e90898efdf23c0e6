// The university data of the compiled data set (communities, universities, degrees,
// offers, double degrees, profiles, arts and other studies), read through the
// program's own loaders from the program's folder; and the encoding of every
// installed text file.

#include <gtest/gtest.h>

#include "core/avisos.h"
#include "core/bloques.h"
#include "core/cargadores.h"
#include "core/comunes.h"
#include "core/fichero.h"
#include "core/texto.h"
#include "datos_instalados.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace talvira;
namespace fs = std::filesystem;

using datos::carpeta;
using datos::ruta;

// The degrees window's data, loaded once in the order of the window's creation.
struct Datos : datos::RegistroDeCargas {
    Comunes c;
    TablaTexto materiasp = tabla75(), profesio = tabla60();
    int numMateriasp = 0, numProfesio = 0;
    std::vector<int> numArtes;
    std::vector<std::string> grados;  // "grados.txt", converted, read as the window reads it

    Datos() {
        cargar("materiasp", [&](auto& x) { return cargarTextos(x, ruta("materiasp"), materiasp); });
        if (auto l = leerLineas(ruta("materiasp"))) numMateriasp = int(l->size());
        cargar("carreran",
               [&](auto& x) { return cargarTabla(x, ruta("carreran"), c.tablaCarreran, c.numCarreran, 60); });
        cargar("carreranb", [&](auto& x) {
            return cargarTabla(x, ruta("carreranb"), c.tablaCarreranb, c.numCarreranb, 60);
        });
        cargar("otros", [&](auto& x) { return cargarTabla(x, ruta("otros"), c.tablaOtros, c.numOtros, 50); });
        cargar("itinerar", [&](auto& x) {
            int n = 0;
            return cargarTabla(x, ruta("itinerar"), c.tablaItinerar, n, 60);
        });
        cargar("asignaot", [&](auto& x) { return cargarBloques50(x, ruta("asignaot"), c.bloquesAsignaot); });
        cargar("activida",
               [&](auto& x) { return leerTabla(x, ruta("activida"), c.tablaActivida, c.numActivida); });
        cargar("profesio", [&](auto& x) { return leerTabla(x, ruta("profesio"), profesio, numProfesio); });
        cargar("comunida",
               [&](auto& x) { return cargarTabla(x, ruta("comunida"), c.tablaComunida, c.numComunida, 50); });
        cargar("lugar", [&](auto& x) { return cargarLugares(x, ruta("lugar"), c.lugares); });
        cargar("comuint",
               [&](auto& x) { return cargarComuint(x, ruta("comuint"), c.tablaComuint, c.numComuint); });
        cargar("datgrub", [&](auto& x) { return cargarListas(x, ruta("datgrub"), c.datosGrub); });
        cargar("datcarn", [&](auto& x) { return cargarListas(x, ruta("datcarn"), c.datosCarn); });
        cargar("datgrados", [&](auto& x) { return cargarRegistros(x, ruta("datgrados"), c.datosGrados); });
        cargar("dobles", [&](auto& x) {
            return cargarDobles(x, ruta("dobles"), c.dobles, c.numDobles,
                                [&](int cod) { return c.posicionGrado(cod); });
        });
        for (const char* arte : {"artesplas", "musica", "danza", "dramatico"}) {
            numArtes.push_back(0);
            cargar(arte,
                   [&](auto& x) { return cargarTabla(x, ruta(arte), c.tablaArtes, numArtes.back(), 90); });
        }
        for (const char* texto : {"grados.txt", "master.txt"}) {
            cargar(texto, [&](auto& x) {
                auto l = leerLineas(ruta(texto));
                if (!l) x.faltaFichero(ruta(texto));
                if (l && std::string(texto) == "grados.txt")
                    for (const auto& s : *l) grados.push_back(latinAUtf8(s));
                return l.has_value();
            });
        }
    }
};

class Universidad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!d) d = std::make_unique<Datos>();
    }
    static inline std::unique_ptr<Datos> d;
    const Comunes& c() const { return d->c; }
};

TEST_F(Universidad, CadaFicheroSeCargaSinAviso) {
    d->comprobarSinAvisos();
}

TEST_F(Universidad, LosFicherosBinariosTienenElTamanoExacto) {
    const struct {
        const char* fichero;
        std::size_t bytes;
    } casos[] = {{"datgrados", 19600}, {"datcarn", 2 * 35350}, {"datgrub", 3 * 1020}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fichero);
        const auto b = leerBinario(ruta(k.fichero));
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->size(), k.bytes);
    }
}

TEST_F(Universidad, LasComunidadesYSusUniversidades) {
    ASSERT_GE(c().numComunida, 19);
    for (std::size_t k = 1; k <= 19; ++k)
        EXPECT_NE(recortar(columnasDesde(c().tablaComunida[k], 3)), "") << "community " << k;
    // "comuint": one education authority per community, its address from column 15,
    // whole within the 60 bytes the table keeps
    EXPECT_EQ(c().numComuint, 19);
    const auto comuint = leerLineas(ruta("comuint"));
    ASSERT_TRUE(comuint.has_value());
    for (int k = 1; k <= c().numComuint; ++k) {
        const auto& web = c().tablaComuint[std::size_t(k)];
        EXPECT_EQ(web, quitarBlancos(columnasDesde(latinAUtf8((*comuint)[std::size_t(k - 1)]), 15)))
            << "comuint " << k;
        EXPECT_TRUE(web.find('.') != std::string::npos && web.find(' ') == std::string::npos)
            << "comuint " << k << ": " << web;
    }
    const auto& u = c().lugares;
    ASSERT_GE(u.num, 1);
    ASSERT_LE(u.num, 255);  // a university number is one byte of "datcarn"
    for (std::size_t k = 1; k <= static_cast<std::size_t>(u.num); ++k) {
        SCOPED_TRACE("lugar " + std::to_string(k) + ": " + std::string(u.nombres[k]));
        EXPECT_GE(u.codigos[k], 1);
        EXPECT_LE(u.codigos[k], 19);
        EXPECT_NE(recortar(u.nombres[k]), "");
        // the address starts in column 38: a name longer than 35 characters would run into it
        const auto& web = u.detalles[k];
        EXPECT_FALSE(web.empty());
        EXPECT_EQ(web.find(' '), std::string::npos);
        EXPECT_NE(web.find('.'), std::string::npos);
        EXPECT_EQ(web.find("http"), std::string::npos);
    }
}

TEST_F(Universidad, CadaGradoTieneOfertasDeUniversidadesExistentes) {
    const int n = c().numCarreran;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 350);
    const auto& carn = c().datosCarn;
    for (int g = 1; g <= 350; ++g) {
        SCOPED_TRACE("degree " + std::to_string(g) + " " + std::string(c().tablaCarreran[std::size_t(g)]));
        const auto universidades = carn.lista(1, g);
        const auto notas = carn.lista(2, g);
        if (g > n) {
            EXPECT_TRUE(universidades.empty());
            continue;
        }
        EXPECT_GE(universidades.size(), 1u);
        EXPECT_LE(carn.cuenta(1, g), 100);
        ASSERT_EQ(carn.cuenta(2, g), carn.cuenta(1, g));
        std::set<int> vistas;
        for (std::size_t k = 0; k < universidades.size(); ++k) {
            EXPECT_GE(universidades[k], 1);
            EXPECT_LE(universidades[k], c().lugares.num);
            EXPECT_TRUE(vistas.insert(universidades[k]).second)
                << "university " << universidades[k] << " twice";
            // "no cut-off" has one spelling, "-" (stored 10): a 5,0 would be the same fact written twice
            EXPECT_TRUE(notas[k] == 10 || (notas[k] > 50 && notas[k] <= 135)) << "mark " << notas[k];
        }
    }
}

TEST_F(Universidad, CadaReferenciaDeDatgradosApuntaAUnaLineaExistente) {
    const auto& r = c().datosGrados;
    std::set<int> codigos;
    for (int g = 1; g <= c().numCarreran; ++g) {
        SCOPED_TRACE("degree " + std::to_string(g) + " " + std::string(c().tablaCarreran[std::size_t(g)]));
        const int rama = r.campo(g, 1), grupo = r.campo(g, 2);
        EXPECT_GE(rama, 1);
        EXPECT_LE(rama, 5);
        // branches 1, 3 and 4 are listed by group, so their degrees need one
        const bool conGrupo = rama == 1 || rama == 3 || rama == 4;
        EXPECT_GE(grupo, conGrupo ? 1 : 0);
        EXPECT_LE(grupo, c().numCarreranb);
        EXPECT_GE(r.campo(g, 3), 1);
        EXPECT_LE(r.campo(g, 3), 12);
        EXPECT_GE(r.campo(g, 4), 0);
        EXPECT_LE(r.campo(g, 4), 12);
        for (int f = 5; f <= 8; ++f) {
            EXPECT_GE(r.campo(g, f), 0);
            EXPECT_LE(r.campo(g, f), d->numProfesio) << "profession field " << f;
        }
        EXPECT_GE(r.campo(g, 9), 0);
        EXPECT_LE(r.campo(g, 9), 26);
        const int codigo = r.campo(g, 10);
        EXPECT_GE(codigo, 1);
        EXPECT_LE(codigo, 999);  // three columns in "dobles" and in the profile markers
        EXPECT_TRUE(codigos.insert(codigo).second) << "code " << codigo << " twice";
        for (int f = 11; f <= 14; ++f) {
            const int m = r.campo(g, f);
            EXPECT_TRUE(m == 0 || m == 50 || (m >= 1 && m <= d->numMateriasp)) << "subject " << m;
        }
    }
    ASSERT_GE(c().numActivida, 1);
    ASSERT_LE(c().numActivida, 30);
    std::set<std::string> actividades;
    for (int a = 1; a <= c().numActivida; ++a)
        actividades.insert(columnas(c().tablaActivida[std::size_t(a)], 1, 4));
    ASSERT_GE(d->numProfesio, 1);
    ASSERT_LE(d->numProfesio, 250);
    for (int p = 1; p <= d->numProfesio; ++p) {
        const auto& l = d->profesio[std::size_t(p)];
        EXPECT_EQ(actividades.count(columnas(l, 1, 4)), 1u) << "profesio " << p << ": " << l;
        const auto segunda = columnas(l, 6, 9);
        EXPECT_TRUE(recortar(segunda).empty() || actividades.count(segunda)) << "profesio " << p << ": " << l;
    }
}

TEST_F(Universidad, DoblesTieneUnCentroPorUniversidadEnElOrdenDeLugar) {
    const auto& u = c().lugares;
    ASSERT_EQ(c().numDobles, u.num);
    int pares = 0;
    for (int g = 1; g <= u.num; ++g) {
        SCOPED_TRACE("centre " + std::to_string(g) + " " + std::string(u.nombres[std::size_t(g)]));
        const auto* centro = c().dobles.centro(g);
        ASSERT_NE(centro, nullptr);
        EXPECT_EQ(centro->comunidad, u.codigos[std::size_t(g)]);
        EXPECT_EQ(recortar(centro->nombre), recortar(cortarBytes(u.nombres[std::size_t(g)], 40)));
        for (const auto& p : centro->pares) {
            ++pares;
            EXPECT_GE(p.grado1, 1);  // 0: a code that names no degree
            EXPECT_GE(p.grado2, 1);
            EXPECT_NE(p.grado1, p.grado2);
            // a double degree joins two degrees that the same university teaches
            for (const int grado : {p.grado1, p.grado2}) {
                const auto ofertas = c().datosCarn.lista(1, grado);
                EXPECT_NE(std::find(ofertas.begin(), ofertas.end(), g), ofertas.end())
                    << c().tablaCarreran[std::size_t(grado)] << " is not taught there";
            }
            const auto nota = recortar(p.nota);
            if (nota == "-") continue;
            const auto coma = nota.find(',');
            ASSERT_NE(coma, std::string::npos) << "mark '" << p.nota << "'";
            const auto entera = leerEntero(nota.substr(0, coma)), decima = leerEntero(nota.substr(coma + 1));
            ASSERT_TRUE(entera && decima && nota.size() == coma + 2) << "mark '" << p.nota << "'";
            EXPECT_GT(*entera * 10 + *decima, 50) << "mark '" << p.nota << "'";
            EXPECT_LE(*entera * 10 + *decima, 140) << "mark '" << p.nota << "'";
        }
    }
    EXPECT_GE(pares, 1);
}

// The kind of each university (notes table "universidades.tsv", one row per line of
// "lugar") and the degrees that only some universities may teach ("grados_centros.tsv"):
// a closed list of faculties is exactly the offers of its degree; a degree with
// compulsory placements is never offered by a distance university.
TEST_F(Universidad, CadaGradoSoloEnUniversidadesDeSuClase) {
    const auto& u = c().lugares;
    const auto clases = datos::leerNotas("universidades.tsv");
    ASSERT_EQ(int(clases.size()), u.num);
    std::vector<bool> aDistancia(std::size_t(u.num) + 1, false);
    for (int k = 1; k <= u.num; ++k) {
        const auto& f = clases[std::size_t(k - 1)];
        ASSERT_EQ(f.size(), 4u) << "row " << k;
        EXPECT_EQ(f[0], std::to_string(k));
        EXPECT_EQ(f[3], recortar(u.nombres[std::size_t(k)])) << "row " << k << " names another university";
        EXPECT_TRUE(f[1] == "publica" || f[1] == "privada") << f[1];
        EXPECT_TRUE(f[2] == "presencial" || f[2] == "distancia") << f[2];
        aDistancia[std::size_t(k)] = f[2] == "distancia";
    }
    const auto reglas = datos::leerNotas("grados_centros.tsv");
    ASSERT_FALSE(reglas.empty());
    for (const auto& r : reglas) {
        ASSERT_GE(r.size(), 3u);
        SCOPED_TRACE(r[0]);
        int grado = 0;
        for (int g = 1; g <= c().numCarreran && grado == 0; ++g)
            if (recortar(c().tablaCarreran[std::size_t(g)]) == r[0]) grado = g;
        ASSERT_NE(grado, 0) << "no such degree";
        const auto ofertas = c().datosCarn.lista(1, grado);
        const std::set<int> ofrecen(ofertas.begin(), ofertas.end());
        if (r[1] == "solo") {
            std::set<int> lista;
            std::istringstream numeros(r[2]);
            for (int n = 0; numeros >> n;) lista.insert(n);
            for (int k : ofrecen) EXPECT_EQ(lista.count(k), 1u) << "offered at " << u.nombres[std::size_t(k)];
            for (int k : lista) EXPECT_EQ(ofrecen.count(k), 1u) << "missing at " << u.nombres[std::size_t(k)];
        } else {
            ASSERT_EQ(r[1], "presencial");
            for (int k : ofrecen)
                EXPECT_FALSE(aDistancia[std::size_t(k)]) << "offered at " << u.nombres[std::size_t(k)];
        }
    }
}

TEST_F(Universidad, CadaOtroEstudioTieneSuBloqueDeDescripcion) {
    const auto lineas = leerLineas(ruta("asignaot"));
    ASSERT_TRUE(lineas.has_value());
    ASSERT_GE(c().numOtros, 1);
    ASSERT_LE(c().numOtros, 50);
    EXPECT_EQ(lineas->size(), std::size_t(51 * c().numOtros));
}

// The window shows the lines from the second line after "<<" + code (three
// characters) up to the next line holding "<<".
TEST_F(Universidad, CadaCodigoDeGradoTieneSuSeccionEnGradosTxt) {
    const auto& l = d->grados;
    ASSERT_FALSE(l.empty());
    for (int g = 1; g <= c().numCarreran; ++g) {
        const int codigo = c().datosGrados.campo(g, 10);
        std::string marca = "<<" + std::to_string(codigo);
        while (marca.size() < 5) marca.insert(2, " ");
        SCOPED_TRACE(marca + " " + std::string(c().tablaCarreran[std::size_t(g)]));
        std::size_t i = 0;
        while (i < l.size() && l[i].find(marca) == std::string::npos) ++i;
        ASSERT_LT(i, l.size()) << "no section";
        EXPECT_EQ(recortar(l.at(i + 1)), "") << "the line after the marker is skipped";
        std::size_t fin = i + 1;
        while (fin < l.size() && l[fin].find("<<") == std::string::npos) ++fin;
        ASSERT_LT(fin, l.size()) << "no end marker after the section";
        int conTexto = 0;
        for (std::size_t k = i + 2; k < fin; ++k) conTexto += !recortar(l[k]).empty();
        EXPECT_GE(conTexto, 5);
    }
}

// Every line that a loader cuts to a width keeps its whole text: nothing past the
// width (in characters) or past the table's capacity (in bytes) is lost.
TEST_F(Universidad, LasLineasCabenEnSusAnchos) {
    struct Caso {
        const char* fichero;
        std::function<std::string(int)> cargada;
        int ancho;  // characters kept by the loader (0: the table's capacity alone)
        int hasta;  // lines checked (0: all)
    };
    auto tabla = [](const TablaTexto& t) { return [&t](int i) { return std::string(t[std::size_t(i)]); }; };
    const Caso casos[] = {
        {"comunida", tabla(c().tablaComunida), 50, 0},
        {"carreran", tabla(c().tablaCarreran), 60, 0},
        {"carreranb", tabla(c().tablaCarreranb), 60, 0},
        {"otros", tabla(c().tablaOtros), 50, 0},
        // the ESO window loads "itinerar" with width 54; lines from 30 on are long texts
        {"itinerar", tabla(c().tablaItinerar), 54, 29},
        {"activida", tabla(c().tablaActivida), 0, 0},
        {"profesio", tabla(d->profesio), 56, 0},
        {"materiasp", [&](int i) { return cortarBytes(d->materiasp[std::size_t(i)], 70); }, 0, 0},
        {"lugar",
         [&](int i) {
             const auto& u = c().lugares;
             return columnas(std::to_string(100 + u.codigos[std::size_t(i)]), 2, 3) +
                    ajustarAncho(u.nombres[std::size_t(i)], 35) + std::string(u.detalles[std::size_t(i)]);
         },
         0, 0},
        {"asignaot",
         [&](int i) {
             return (i - 1) % 51 == 0
                        ? std::string()
                        : std::string(c().bloquesAsignaot.entrada((i - 1) / 51 + 1, (i - 1) % 51));
         },
         0, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fichero);
        const auto lineas = leerLineas(ruta(k.fichero));
        ASSERT_TRUE(lineas.has_value());
        const int n = k.hasta ? std::min<int>(k.hasta, int(lineas->size())) : int(lineas->size());
        for (int i = 1; i <= n; ++i) {
            const auto entera = quitarBlancos(latinAUtf8((*lineas)[std::size_t(i - 1)]));
            if (std::string(k.fichero) == "asignaot" && (i - 1) % 51 == 0)
                continue;  // separators are dropped
            auto cargada = k.cargada(i);
            if (k.ancho) cargada = primerosCaracteres(cargada, std::size_t(k.ancho));
            EXPECT_EQ(quitarBlancos(cargada), entera) << "line " << i;
        }
    }
    // the arts table keeps 60 bytes of each line loaded with width 90
    for (const char* arte : {"artesplas", "musica", "danza", "dramatico"}) {
        const auto lineas = leerLineas(ruta(arte));
        ASSERT_TRUE(lineas.has_value()) << arte;
        for (std::size_t i = 0; i < lineas->size(); ++i)
            EXPECT_LE(quitarBlancos(latinAUtf8((*lineas)[i])).size(), 60u) << arte << " line " << i + 1;
    }
}

// A valid UTF-8 sequence of two to four bytes inside a Latin-1 file is text that
// was converted twice (or never): "Ã³" where "ó" was meant.
std::size_t secuenciaUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t largo = b >= 0xC2 && b <= 0xDF   ? 2
                                  : b >= 0xE0 && b <= 0xEF ? 3
                                  : b >= 0xF0 && b <= 0xF4 ? 4
                                                           : 0;
        if (!largo || i + largo > s.size()) continue;
        bool valida = true;
        for (std::size_t k = 1; k < largo; ++k)
            valida = valida && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (valida) return i;
    }
    return std::string::npos;
}

std::string leerTodo(const fs::path& p) {
    const auto b = leerBinario(p.string());
    return b ? std::string(b->begin(), b->end()) : std::string();
}

// Every text source (no extension, or ".txt") of the data folder and its language
// folders is UTF-8 holding Latin-1 characters only, and its installed file is the
// Latin-1 form: no double-converted letter, no control character of the Latin-1
// upper range (curly quotes pasted from a word processor), no carriage return.
TEST(Datos, LosFicherosDeTextoInstaladosSonLatin1) {
    const fs::path fuentes = datos::fuentes;
    ASSERT_TRUE(fs::is_directory(fuentes)) << fuentes;
    int vistos = 0;
    for (const char* sub : {"", "catVal", "galego", "euskera"}) {
        const auto dir = fuentes / sub;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir)) {
            const auto& p = e.path();
            const auto ext = p.extension().string();
            if (!e.is_regular_file() || p.filename().string().starts_with(".") ||
                !(ext.empty() || ext == ".txt"))
                continue;
            ++vistos;
            const auto nombre = (fs::path(sub) / p.filename()).string();
            SCOPED_TRACE(nombre);
            const auto fuente = leerTodo(p);
            const auto latin = utf8ALatin(fuente);
            ASSERT_TRUE(latin.has_value()) << "not UTF-8, or a character outside Latin-1";
            const auto instalado = leerTodo(fs::path(carpeta) / sub / p.filename());
            ASSERT_FALSE(instalado.empty()) << "not installed";
            const auto i = secuenciaUtf8(instalado);
            EXPECT_EQ(i, std::string::npos)
                << "UTF-8 at byte " << i << ": '"
                << instalado.substr(i == std::string::npos ? 0 : (i < 20 ? 0 : i - 20), 40) << "'";
            for (std::size_t k = 0; k < instalado.size(); ++k) {
                const auto b = static_cast<unsigned char>(instalado[k]);
                if ((b >= 0x80 && b <= 0x9F) || b == '\r' || (b < 0x20 && b != '\n' && b != '\t')) {
                    ADD_FAILURE() << "control byte " << int(b) << " at byte " << k;
                    break;
                }
            }
            std::string esperado = *latin;
            std::erase(esperado, '\r');
            if (!esperado.empty() && esperado.back() != '\n') esperado += '\n';
            EXPECT_TRUE(instalado == esperado) << "the installed file is not the Latin-1 form of its source";
        }
    }
    EXPECT_GE(vistos, 40);
}

}  // namespace
