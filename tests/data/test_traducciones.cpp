// The translated data sets (catVal, galego, euskera, each checked when its folder
// is installed beside the program): every file of a language folder against its
// Castilian original, through the program's loaders. Same line count, the same
// codes and keys in the same columns, blank lines where the original has them,
// lines within the loader's width, interface texts within their capacity, plain
// Latin-1, and no line left in Castilian.

#include <gtest/gtest.h>

#include "core/avisos.h"
#include "core/bloques.h"
#include "core/cargadores.h"
#include "core/cargasfp.h"
#include "core/comunes.h"
#include "core/cuestionarioeso.h"
#include "core/cuestionariogm.h"
#include "core/cuestionarios.h"
#include "core/fichero.h"
#include "core/otrosestudios.h"
#include "core/profesiones.h"
#include "core/texto.h"
#include "core/textos.h"
#include "core/universidad.h"
#include "datos_instalados.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace talvira;

// What must stay as in Castilian on line n (1-based) of a file.
using Clave = std::function<std::string(int n, const std::string& linea)>;

bool esLetra(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The characters that start a line before its first word: numbers, blanks and
// markers ("11", " 2 4   ", "-", "#12 (", "|"); opening question and exclamation
// marks are words' punctuation, not markers.
std::string inicio(int, const std::string& l) {
    std::size_t i = 0;
    while (i < l.size() && !esLetra(static_cast<unsigned char>(l[i])) &&
           static_cast<unsigned char>(l[i]) < 0x80 && l[i] != '"' && l[i] != '\'')
        ++i;
    return l.substr(0, i);
}

// The numbers of a line, in order: what a free text keeps wherever its words put them.
std::string cifras(int, const std::string& l) {
    std::string r;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(l[i])) != 0)
            r += l[i];
        else if (!r.empty() && r.back() != ' ')
            r += ' ';
    return r;
}

// Free prose wrapped by hand: the indentation, the bullets ("- ", "< ") and the
// section markers ("<<" and a code) that open a line; the words may wrap elsewhere.
std::string marcas(int, const std::string& l) {
    std::size_t i = l.find_first_not_of(' ');
    if (i == std::string::npos) return {};
    std::string r = l.substr(0, i);
    if (l.compare(i, 2, "<<") == 0) {
        std::size_t j = i + 2;
        while (j < l.size() && (std::isdigit(static_cast<unsigned char>(l[j])) != 0 || l[j] == '<')) ++j;
        return r + l.substr(i, j - i);
    }
    if (l.compare(i, 2, "- ") == 0 || l.compare(i, 2, "< ") == 0) r += l.substr(i, 2);
    return r;
}

std::string cols(const std::string& l, std::size_t desde, std::size_t hasta) {
    if (desde > l.size()) return {};
    return l.substr(desde - 1, hasta - desde + 1);
}

// Codes in fixed columns: columns 1..ancho.
Clave columnasDeCodigo(std::size_t ancho) {
    return [ancho](int, const std::string& l) { return cols(l, 1, ancho); };
}

// Family lines first (their code in columns 1..ancho), then lines whose column 1 is
// the family or area code and whose column 2 is "-" on a heading.
Clave familiasYTitulos(int familias, std::size_t ancho) {
    return [=](int n, const std::string& l) {
        if (n <= familias) return cols(l, 1, ancho);
        return cols(l, 1, 1) + (cols(l, 2, 2) == "-" ? "-" : "");
    };
}

struct Fichero {
    const char* nombre;
    int ancho;  // the loader's width in characters; 0: the original's longest line
    Clave clave;
    std::function<bool(const ContextoCarga&, Comunes&, const std::string&)> cargar;
};

bool tabla(const ContextoCarga& x, TablaTexto& t, const std::string& ruta, int ancho) {
    int n = 0;
    return cargarTabla(x, ruta, t, n, ancho);
}

const std::vector<Fichero>& ficheros() {
    static const std::vector<Fichero> lista = [] {
        auto tabla60 = [](auto miembro) {
            return [miembro](const ContextoCarga& x, Comunes& c, const std::string& r) {
                return tabla(x, c.*miembro, r, 60);
            };
        };
        auto bloques = [](auto miembro) {
            return [miembro](const ContextoCarga& x, Comunes& c, const std::string& r) {
                return cargarBloques(x, r, c.*miembro);
            };
        };
        auto crudo = [](const ContextoCarga& x, Comunes& c, const std::string& r) {
            int n = 0;
            return leerTabla(x, r, c.tablaTrabajo8, n);
        };
        auto arte = [](const ContextoCarga& x, Comunes& c, const std::string& r) {
            return tabla(x, c.tablaArtes, r, 90);
        };
        auto titulos = [](auto tablaTitulos, auto lineas) {
            return [=](const ContextoCarga& x, Comunes& c, const std::string& r) {
                int n = 0;
                return tabla(x, c.tablaFp, r, 60) && cargarTitulos(x, r, c.*tablaTitulos, n, 60, c.*lineas);
            };
        };
        return std::vector<Fichero>{
            {"textos", 75, cifras,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 return cargarTextos(x, r, c.tablaTextos);
             }},
            {"materiasp", 70, inicio,
             [](const ContextoCarga& x, Comunes&, const std::string& r) {
                 std::vector<std::string> m;
                 return cargarMaterias(x, r, m);
             }},
            {"carreran", 60, inicio, tabla60(&Comunes::tablaCarreran)},
            {"carreranb", 60, inicio, tabla60(&Comunes::tablaCarreranb)},
            {"otros", 50, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 return tabla(x, c.tablaOtros, r, 50);
             }},
            {"itinerar", 54, inicio, tabla60(&Comunes::tablaItinerar)},
            {"fp", 60, inicio, titulos(&Comunes::titulosFp, &Comunes::lineaTituloFp)},
            {"reqfp", 50, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 return tabla(x, c.tablaReqfp, r, 50);
             }},
            {"asignafp", 60, inicio, bloques(&Comunes::bloquesAsignafp)},
            {"asignaot", 60, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 return cargarBloques50(x, r, c.bloquesAsignaot);
             }},
            {"activida", 60, columnasDeCodigo(5), crudo},
            {"familias", 56, inicio, crudo},
            // Activity codes in columns 1..10, the name in 11..50, the numbers after it.
            {"profesio", 0, [](int, const std::string& l) { return cols(l, 1, 10) + "|" + cols(l, 51, 200); },
             [](const ContextoCarga& x, Comunes&, const std::string& r) {
                 std::vector<Profesion> p;
                 return cargarProfesiones(x, r, p);
             }},
            {"artesplas", 90, inicio, arte},
            {"musica", 90, inicio, arte},
            {"danza", 90, inicio, arte},
            {"dramatico", 90, inicio, arte},
            {"materias", 60, inicio, tabla60(&Comunes::tablaMaterias)},
            {"informa", 60, inicio, tabla60(&Comunes::tablaInforma)},
            {"fps", 50, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 return tabla(x, c.tablaFps, r, 50);
             }},
            {"fp2", 60, inicio, titulos(&Comunes::titulosFp2, &Comunes::lineaTituloFp2)},
            {"asignagm", 60, inicio, bloques(&Comunes::bloquesAsignagm)},
            {"cuestion", 50, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 return tabla(x, c.tablaCuestion, r, 50);
             }},
            {"cuesgm", 75, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 return tabla(x, c.tablaCuesgm, r, 75);
             }},
            {"cualidad", 60, inicio, tabla60(&Comunes::tablaCualidad)},
            {"interes", 60, inicio, tabla60(&Comunes::tablaInteres)},
            {"fracortas", 0, columnasDeCodigo(10),
             [](const ContextoCarga& x, Comunes&, const std::string& r) {
                 std::vector<FraseCorta> f;
                 return cargarFrasesCortas(x, r, f);
             }},
            {"fralargas", 0, inicio,
             [](const ContextoCarga& x, Comunes&, const std::string& r) {
                 std::vector<FraseLarga> f;
                 return cargarFrasesLargas(x, r, f);
             }},
            {"fpba", 60, familiasYTitulos(9, 4), tabla60(&Comunes::tablaFpBasica)},
            {"fpip", 60, familiasYTitulos(9, 4), tabla60(&Comunes::tablaFpBasica)},
            {"asignaba", 60, inicio, bloques(&Comunes::bloquesAsignaba)},
            {"ipmodulos", 60, inicio, tabla60(&Comunes::tablaIpmodulos)},
            {"certifica", 60, familiasYTitulos(9, 8), tabla60(&Comunes::tablaCertifica)},
            // Requirement letters, hours and the blank before the description.
            {"certificah", 90,
             [](int n, const std::string& l) { return n <= 9 ? cols(l, 1, 1) : cols(l, 1, 7); },
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 int n = 0;
                 return leerTabla(x, r, c.tablaCertificah, n);
             }},
            // The degree profiles: each section opens with "<<" and the degree's code.
            {"grados.txt", 66, marcas,
             [](const ContextoCarga& x, Comunes&, const std::string& r) {
                 const auto f = leerLineas(r);
                 if (!f) x.faltaFichero(r);
                 return f.has_value();
             }},
            {"master.txt", 66, marcas,
             [](const ContextoCarga& x, Comunes&, const std::string& r) {
                 return cargarMaster(x, r).has_value();
             }},
            {"informa_l", 62, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 int n = 0;
                 return cargarTabla100(x, r, c.tablaInformaL, n, 60);
             }},
            {"materias_l", 62, inicio,
             [](const ContextoCarga& x, Comunes& c, const std::string& r) {
                 int n = 0;
                 return cargarTabla100(x, r, c.tablaMateriasL, n, 60);
             }},
        };
    }();
    return lista;
}

// Words of four letters or more written the same in Castilian and in the language:
// a line left as in Castilian may hold only these (besides names and codes).
const std::set<std::string>& iguales(const std::string& idioma) {
    static const std::set<std::string> catVal{
        "animal",      "capital",     "central",    "control",       "digital",       "final",
        "general",     "global",      "industrial", "internet",      "local",         "mental",
        "moral",       "natural",     "normal",     "oral",          "social",        "total",
        "universal",   "visual",      "fitness",    "marketing",     "software",      "hardware",
        "online",      "orientadora", "programa",   "específica",    "sobre",         "audiovisual",
        "musical",     "ambiental",   "comercial",  "forestal",      "rural",         "laboral",
        "personal",    "cultural",    "integral",   "internacional", "fiscal",        "oficial",
        "especial",    "naval",       "actual",     "manual",        "virtual",       "nuclear",
        "solar",       "editorial",   "hospital",   "metal",         "nutricionista", "bucodental",
        "restaurador", "telefonista", "shopper"};
    static const std::set<std::string> galego{
        "animal", "capital", "central", "control", "digital", "final", "general", "global", "industrial",
        "internet", "local", "natural", "social", "total", "visual",
        // written alike in Galician (checked line by line)
        "académica", "activo", "acuícola", "acuícolas", "agronómicos", "alimentario", "alumnos", "aprobado",
        "ascensores", "audiometrías", "audioprotésico", "autonómica", "avanzados", "aéreo", "bioquímicos",
        "catering", "cerámico", "coloración", "columna", "competición", "compost", "comunicativas",
        "comunitaria", "consultado", "cosméticos", "cuadrilla", "cuarta", "cívica", "dades", "derivadas",
        "distancia", "domótica", "equilibrada", "espacial", "exterior", "farmacéuticas", "farmacéutico",
        "fitosanitario", "fotovoltaicos", "gabinete", "grupal", "hardware", "hidrotermal", "hospitalaria",
        "implementos", "inmunodiagnóstico", "inserción", "inspección", "intercultural", "intermediación",
        "masas", "memorizar", "microinformática", "municipal", "nario", "nutricionista", "ocupacional",
        "opinar", "optativa", "optometrista", "plástico", "potencia", "privadas", "radiofarmacia", "rápidas",
        "sistema", "sociolaboral", "solidarias", "storyboard", "submarina", "telefonista", "telemáticas",
        "transitorio", "univ", "universitarias", "urbanización", "vitícola", "válidos", "zootécnicos",
        "ético", "último"};
    static const std::set<std::string> euskera{"internet", "marketing", "software", "hardware", "online"};
    if (idioma == "catVal") return catVal;
    if (idioma == "galego") return galego;
    return euskera;
}

std::string minusculas(std::string latin1) {
    for (auto& ch : latin1) {
        const auto u = static_cast<unsigned char>(ch);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) ch = static_cast<char>(u + 0x20);
    }
    return latin1;
}

// A word of the line (Latin-1) that starts with a lower-case letter, has at least
// four letters and is neither in `iguales` nor written in a translated line: the
// sign of a line left in Castilian.
std::string palabraCastellana(std::string l, const std::set<std::string>& permitidas) {
    // Web addresses are names, in every language.
    for (auto p = l.find("http"); p != std::string::npos; p = l.find("http", p)) {
        const auto fin = l.find(' ', p);
        l.replace(p, fin == std::string::npos ? std::string::npos : fin - p, " ");
    }
    for (std::size_t i = 0; i < l.size();) {
        if (!esLetra(static_cast<unsigned char>(l[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < l.size() && esLetra(static_cast<unsigned char>(l[j]))) ++j;
        const std::string palabra = l.substr(i, j - i);
        const unsigned char primera = static_cast<unsigned char>(palabra[0]);
        const bool minuscula = (primera >= 'a' && primera <= 'z') || primera >= 0xDF;
        const bool codigo = i > 0 && (std::isdigit(static_cast<unsigned char>(l[i - 1])) != 0);
        if (minuscula && !codigo && palabra.size() >= 4 &&
            !permitidas.contains(latinAUtf8(minusculas(palabra))))
            return palabra;
        i = j;
    }
    return {};
}

std::string sinBlancosFinales(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

std::vector<std::string> lineasLatin1(const std::string& ruta) {
    std::vector<std::string> r;
    if (auto f = leerLineas(ruta))
        for (const auto& l : *f) r.emplace_back(l);
    return r;
}

std::vector<std::string> idiomasInstalados() {
    std::vector<std::string> r;
    for (const char* idioma : {"catVal", "galego", "euskera"})
        if (std::filesystem::is_directory(datos::ruta(idioma))) r.emplace_back(idioma);
    return r;
}

// Every word of the language's lines that differ from Castilian, in lower case: the
// words its translators wrote. A line left as in Castilian may use them too.
std::set<std::string> vocabulario(const std::string& idioma) {
    std::set<std::string> r(iguales(idioma));
    for (const auto& f : ficheros()) {
        const auto cas = lineasLatin1(datos::ruta(f.nombre));
        const auto tra = lineasLatin1(datos::ruta(idioma + "/" + f.nombre));
        for (std::size_t i = 0; i < tra.size() && i < cas.size(); ++i) {
            if (tra[i] == cas[i]) continue;
            const std::string l = minusculas(tra[i]);
            for (std::size_t k = 0; k < l.size();) {
                std::size_t j = k;
                while (j < l.size() && esLetra(static_cast<unsigned char>(l[j]))) ++j;
                if (j > k) r.insert(latinAUtf8(l.substr(k, j - k)));
                k = j + 1;
            }
        }
    }
    return r;
}

TEST(Traducciones, CadaFicheroComoSuOriginal) {
    const auto idiomas = idiomasInstalados();
    if (idiomas.empty()) GTEST_SKIP() << "no translated language is installed";
    for (const auto& idioma : idiomas) {
        std::vector<std::string> faltan;
        for (const auto& f : ficheros()) {
            const std::string original = datos::ruta(f.nombre);
            const std::string traducido = datos::ruta(idioma + "/" + f.nombre);
            if (!existeFichero(traducido)) {
                faltan.emplace_back(f.nombre);
                continue;
            }
            SCOPED_TRACE(idioma + "/" + f.nombre);

            auto c = std::make_unique<Comunes>();
            AvisosGuardados avisos;
            bool error = false;
            EXPECT_TRUE(f.cargar(ContextoCarga{avisos, error}, *c, traducido));
            EXPECT_FALSE(error);
            EXPECT_TRUE(avisos.mensajes.empty()) << avisos.mensajes.front();

            const auto cas = lineasLatin1(original);
            const auto tra = lineasLatin1(traducido);
            ASSERT_EQ(tra.size(), cas.size());
            std::size_t ancho = static_cast<std::size_t>(f.ancho);
            for (const auto& l : cas) ancho = std::max(ancho, sinBlancosFinales(l).size());
            const auto permitidas = vocabulario(idioma);
            for (std::size_t i = 0; i < cas.size(); ++i) {
                const int n = static_cast<int>(i) + 1;
                const auto& a = cas[i];
                const auto& b = tra[i];
                SCOPED_TRACE("line " + std::to_string(n) + ": " + latinAUtf8(b));
                EXPECT_EQ(f.clave(n, b), f.clave(n, a));
                EXPECT_EQ(sinBlancosFinales(b).empty(), sinBlancosFinales(a).empty());
                EXPECT_LE(sinBlancosFinales(b).size(), ancho);
                for (const char letra : b) {
                    const auto ch = static_cast<unsigned char>(letra);
                    EXPECT_FALSE((ch < 0x20 && ch != '\t') || (ch >= 0x80 && ch < 0xA0)) << int(ch);
                }
                // Galician prose shares whole sentences with Castilian ("Investigación
                // oceanográfica."): in the hand-wrapped prose files only its codes and layout
                // are checked.
                const bool prosaGallega = idioma == "galego" && f.clave(1, "<<1 a") == "<<1";
                if (b == a && !prosaGallega) {
                    EXPECT_EQ(latinAUtf8(palabraCastellana(a, permitidas)), "") << "left in Castilian";
                }
            }
            if (std::string(f.nombre) == "textos") {
                for (int n = 1; n <= Textos::kUltimo; ++n) {
                    const auto& texto = c->tablaTextos[static_cast<std::size_t>(n)];
                    const auto capacidad = static_cast<std::size_t>(std::min(Textos::capacidad(n), 75));
                    EXPECT_EQ(texto.empty(), capacidad == 0) << "text " << n;
                    EXPECT_LE(texto.size(), capacidad) << "text " << n << ": \"" << texto << "\"";
                }
            }
        }
        if (!faltan.empty()) {
            std::string lista;
            for (const auto& n : faltan) lista += " " + n;
            std::cout << idioma << ": not translated yet:" << lista << "\n";
        }
    }
}

// The windows' loaders on a whole language folder, with the checks they make across
// files (question groups, the professions' links, the titles' families): a message
// may only name a file the folder does not have yet.
// The program's folder loaded as the windows load it, in `idioma` ("" = Castilian).
std::unique_ptr<Comunes> cargarComoLasVentanas(const std::string& idioma, AvisosGuardados& avisos) {
    auto c = std::make_unique<Comunes>();
    c->idiomaEnCarpeta = !idioma.empty();
    c->carpetaIdioma = idioma.empty() ? "" : idioma + "/";
    bool error = false;
    if (existeFichero(c->ficheroIdioma("textos"))) {
        cargarTextos(ContextoCarga{avisos, error}, c->ficheroIdioma("textos"), c->tablaTextos);
        c->textos.copiarTextos(c->tablaTextos);
    }
    auto u = std::make_unique<DatosUniversidad>();
    cargarFicherosIdioma(*c, *u, avisos);
    cargarFicherosUniversidad(*c, *u, avisos);
    cargarFicherosEso(*c, avisos);
    cargarFicherosIniPro(*c, avisos);
    c->modoBasica = false;
    cargarIniPro(*c, avisos);
    cargarFicherosCertificados(*c, avisos);
    cargarCuestionariosESO(*c, avisos);
    cargarCuestionarioConsejo(*c, avisos);
    cargarCuestionarioProfesiones(*c, avisos);
    return c;
}

// Works in the program's folder for the test's lifetime.
struct EnLaCarpetaDelPrograma {
    std::filesystem::path antes = std::filesystem::current_path();
    EnLaCarpetaDelPrograma() { std::filesystem::current_path(datos::carpeta); }
    ~EnLaCarpetaDelPrograma() { std::filesystem::current_path(antes); }
};

TEST(Traducciones, LasVentanasCarganLaCarpetaSinAvisos) {
    const auto idiomas = idiomasInstalados();
    if (idiomas.empty()) GTEST_SKIP() << "no translated language is installed";
    EnLaCarpetaDelPrograma aqui;
    for (const auto& idioma : idiomas) {
        SCOPED_TRACE(idioma);
        AvisosGuardados avisos;
        const auto c = cargarComoLasVentanas(idioma, avisos);
        for (const auto& m : avisos.mensajes) {
            bool ausente = false;
            for (const auto& f : ficheros())
                ausente = ausente || (m == mensajeFaltaFichero(c->carpetaIdioma + f.nombre) &&
                                      !existeFichero(c->carpetaIdioma + f.nombre));
            EXPECT_TRUE(ausente) << m;
        }
    }
}

// The same answers give the same marks, rankings and titles in every language.
TEST(Traducciones, LosCuestionariosPuntuanComoEnCastellano) {
    const auto idiomas = idiomasInstalados();
    if (idiomas.empty()) GTEST_SKIP() << "no translated language is installed";
    EnLaCarpetaDelPrograma aqui;
    AvisosGuardados avisosCastellano;
    const auto cas = cargarComoLasVentanas("", avisosCastellano);
    ASSERT_GT(cas->numCuestion, 0);
    for (const auto& idioma : idiomas) {
        SCOPED_TRACE(idioma);
        AvisosGuardados avisos;
        const auto c = cargarComoLasVentanas(idioma, avisos);
        if (!existeFichero(c->carpetaIdioma + "cuestion")) continue;
        ASSERT_EQ(c->numCuestion, cas->numCuestion);
        // Answer patterns: every answer the same, and answers that vary along the list.
        for (int patron = 0; patron < 6; ++patron) {
            RespuestasESO r(static_cast<std::size_t>(cas->numCuestion) + 1, 1);
            for (int i = 1; i <= cas->numCuestion; ++i)
                r[static_cast<std::size_t>(i)] = 1 + (i * patron + patron) % 5;
            const auto a = resultadosESO(*cas, r, cas->numCuestion);
            const auto b = resultadosESO(*c, r, c->numCuestion);
            EXPECT_EQ(b.notaGlobal, a.notaGlobal) << patron;
            EXPECT_EQ(b.notaGrupo, a.notaGrupo) << patron;
            EXPECT_EQ(b.ordenAreas, a.ordenAreas) << patron;
            EXPECT_EQ(b.areaRecomendada1, a.areaRecomendada1) << patron;
            EXPECT_EQ(b.areaRecomendada2, a.areaRecomendada2) << patron;
        }
        if (!existeFichero(c->carpetaIdioma + "cuesgm")) continue;
        for (int patron = 1; patron < 1 << 10; patron += 97) {
            std::vector<bool> marcas(kInteresLugares + 1, false);
            for (int k = 1; k <= 10; ++k)
                marcas[static_cast<std::size_t>(k)] = ((patron >> (k - 1)) & 1) != 0;
            const auto codigos = codigosDeIntereses(marcas);
            EXPECT_EQ(titulosDeCampos(*c, camposDeIntereses(*c, codigos)),
                      titulosDeCampos(*cas, camposDeIntereses(*cas, codigos)))
                << patron;
        }
    }
}

}  // namespace
