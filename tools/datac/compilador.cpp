// The data compiler: turns the readable sources of data-src/ into the files the
// program reads, in the program's folder. Text sources are converted from UTF-8
// to Latin-1; TSV sources become the binary record files. A file is rewritten
// only when its content changes, so a rebuild with nothing new is quick.

#include "compilador.h"

#include "core/formatos.h"
#include "core/texto.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace talvira;

namespace {

[[noreturn]] void fallo(const fs::path& f, std::size_t linea, const std::string& que) {
    std::ostringstream s;
    s << f.string();
    if (linea > 0) s << ":" << linea;
    s << ": " << que;
    throw ErrorDatos{s.str()};
}

std::string leerTodo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes only when the content differs.
void escribirSiCambia(const fs::path& destino, const std::string& contenido) {
    if (fs::exists(destino) && leerTodo(destino) == contenido) return;
    fs::create_directories(destino.parent_path());
    std::ofstream f(destino, std::ios::binary | std::ios::trunc);
    f << contenido;
    if (!f) throw ErrorDatos{"cannot write " + destino.string()};
}

std::vector<std::string> partirLineas(const std::string& s) {
    std::vector<std::string> r;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

std::string convertirTexto(const fs::path& origen) {
    std::string salida;
    std::size_t n = 0;
    for (const auto& l : partirLineas(leerTodo(origen))) {
        ++n;
        auto latin = utf8ALatin(l);
        if (!latin) fallo(origen, n, "character outside Latin-1 (or invalid UTF-8)");
        salida += *latin;
        salida += '\n';
    }
    return salida;
}

// One TSV row: its line number and its fields.
struct Fila {
    std::size_t linea;
    std::vector<std::string> campos;
};

std::vector<Fila> leerTsv(const fs::path& origen) {
    std::vector<Fila> filas;
    std::size_t n = 0;
    for (const auto& l : partirLineas(leerTodo(origen))) {
        ++n;
        if (recortar(l).empty() || l[0] == '#') continue;
        Fila f{n, {}};
        std::string campo;
        std::istringstream in(l);
        while (std::getline(in, campo, '\t')) f.campos.push_back(campo);
        filas.push_back(std::move(f));
    }
    return filas;
}

int entero(const fs::path& origen, const Fila& f, std::size_t i, int minimo, int maximo) {
    if (i >= f.campos.size()) fallo(origen, f.linea, "missing field " + std::to_string(i + 1));
    auto v = leerEntero(f.campos[i]);
    if (!v)
        fallo(origen, f.linea,
              "field " + std::to_string(i + 1) + " is not a whole number: '" + f.campos[i] + "'");
    if (*v < minimo || *v > maximo)
        fallo(origen, f.linea,
              "field " + std::to_string(i + 1) + " = " + std::to_string(*v) + " outside " +
                  std::to_string(minimo) + ".." + std::to_string(maximo));
    return *v;
}

// The integers from field `desde` to the end of the row (comments are not allowed here).
std::vector<int> resto(const fs::path& origen, const Fila& f, std::size_t desde, int minimo, int maximo) {
    std::vector<int> r;
    for (std::size_t i = desde; i < f.campos.size(); ++i) {
        if (recortar(f.campos[i]).empty()) continue;
        r.push_back(entero(origen, f, i, minimo, maximo));
    }
    return r;
}

std::string compilarRegistros(const fs::path& origen, const formato::RegistrosEnteros& fmt) {
    std::vector<std::uint8_t> b(fmt.bytes(), 0);
    std::set<int> vistos;
    for (const auto& f : leerTsv(origen)) {
        int r = entero(origen, f, 0, 1, fmt.registros);
        if (!vistos.insert(r).second) fallo(origen, f.linea, "record " + std::to_string(r) + " given twice");
        for (int c = 1; c <= fmt.campos; ++c)
            formato::escribirInt32(b, fmt.offset(r, c),
                                   entero(origen, f, std::size_t(c), INT32_MIN, INT32_MAX));
    }
    return std::string(b.begin(), b.end());
}

int notaPorDiez(const fs::path& origen, const Fila& f) {
    if (f.campos.size() < 3) fallo(origen, f.linea, "missing mark");
    auto t = recortar(f.campos[2]);
    if (t == "-") return 10;
    for (auto& ch : t)
        if (ch == ',') ch = '.';
    try {
        std::size_t usado = 0;
        double v = std::stod(t, &usado);
        int m = static_cast<int>(std::lround(v * 10));
        if (usado != t.size() || m < 0 || m > 255) throw std::invalid_argument("range");
        return m;
    } catch (const std::exception&) {
        fallo(origen, f.linea, "bad mark '" + f.campos[2] + "'");
    }
}

std::string compilarOfertas(const fs::path& origen) {
    const auto fmt = formato::datcarn;
    std::vector<std::uint8_t> b(fmt.bytes(), 0);
    for (const auto& f : leerTsv(origen)) {
        int grado = entero(origen, f, 0, 1, fmt.registros);
        int universidad = entero(origen, f, 1, 1, 255);
        int nota = notaPorDiez(origen, f);
        auto oa = fmt.offset(1, grado), ob = fmt.offset(2, grado);
        int n = b[oa];
        if (n >= fmt.capacidad) fallo(origen, f.linea, "more than 100 offers for one degree");
        ++n;
        b[oa] = b[ob] = static_cast<std::uint8_t>(n);
        b[oa + std::size_t(n)] = static_cast<std::uint8_t>(universidad);
        b[ob + std::size_t(n)] = static_cast<std::uint8_t>(nota);
    }
    return std::string(b.begin(), b.end());
}

// Rows "block, list, items...": each list given once, with at most the format's
// capacity of items; `escribir` stores a list (count and items) at its offset.
template <class Formato, class Escribir>
std::string compilarListas(const fs::path& origen, const Formato& fmt, int maximo, Escribir escribir) {
    std::vector<std::uint8_t> b(fmt.bytes(), 0);
    std::set<std::pair<int, int>> vistos;
    for (const auto& f : leerTsv(origen)) {
        int bloque = entero(origen, f, 0, 1, fmt.bloques);
        int registro = entero(origen, f, 1, 1, fmt.registros);
        if (!vistos.insert({bloque, registro}).second) fallo(origen, f.linea, "list given twice");
        auto items = resto(origen, f, 2, 1, maximo);
        if (items.size() > std::size_t(fmt.capacidad))
            fallo(origen, f.linea, "more than " + std::to_string(fmt.capacidad) + " items");
        escribir(b, fmt.offset(bloque, registro), items);
    }
    return std::string(b.begin(), b.end());
}

std::string compilarGrupos(const fs::path& origen) {
    return compilarListas(origen, formato::datgrub, 255,
                          [](auto& b, std::size_t o, const std::vector<int>& items) {
                              b[o] = static_cast<std::uint8_t>(items.size());
                              for (std::size_t k = 0; k < items.size(); ++k)
                                  b[o + 1 + k] = static_cast<std::uint8_t>(items[k]);
                          });
}

std::string compilarLugares(const fs::path& origen, const formato::ListasEnteros& fmt) {
    return compilarListas(origen, fmt, 1100, [](auto& b, std::size_t o, const std::vector<int>& titulos) {
        formato::escribirInt32(b, o, static_cast<int>(titulos.size()));
        for (std::size_t k = 0; k < titulos.size(); ++k)
            formato::escribirInt32(b, o + 4 * (k + 1), titulos[k]);
    });
}

// The binary file a TSV source compiles into; nothing for a TSV that is only a
// table for the editors (such as the province plan).
bool esBinario(const fs::path& origen) {
    static const std::set<std::string> kNombres = {"datgrados", "datfps",   "datfpm",    "datcarn", "datgrub",
                                                   "datluggs",  "datluggm", "datlugbas", "datlugip"};
    return kNombres.contains(origen.stem().string());
}

std::string compilarTsv(const fs::path& origen) {
    const auto nombre = origen.stem().string();
    if (nombre == "datgrados") return compilarRegistros(origen, formato::datgrados);
    if (nombre == "datfps") return compilarRegistros(origen, formato::datfps);
    if (nombre == "datfpm") return compilarRegistros(origen, formato::datfpm);
    if (nombre == "datcarn") return compilarOfertas(origen);
    if (nombre == "datgrub") return compilarGrupos(origen);
    for (const auto* fmt : {&formato::datluggs, &formato::datluggm, &formato::datlugbas, &formato::datlugip})
        if (nombre == fmt->nombre) return compilarLugares(origen, *fmt);
    fallo(origen, 0, "no binary layout is known for this file");
}

bool esTexto(const fs::path& p) {
    auto ext = p.extension().string();
    return ext.empty() || ext == ".txt";
}

void compilarCarpeta(const fs::path& origen, const fs::path& destino, std::vector<fs::path>& escritos) {
    for (const auto& e : fs::directory_iterator(origen)) {
        if (!e.is_regular_file()) continue;
        const auto& p = e.path();
        if (p.filename().string().starts_with(".")) continue;
        if (p.extension() == ".tsv" && esBinario(p)) {
            escritos.push_back(destino / p.stem());
            escribirSiCambia(escritos.back(), compilarTsv(p));
        } else if (esTexto(p)) {
            escritos.push_back(destino / p.filename());
            escribirSiCambia(escritos.back(), convertirTexto(p));
        }
    }
}

// "ponderac": the rows of the weighting documents' source table that the
// program's admission-mark calculator needs (the branches' related subjects and
// the public universities' web domains, in their order).
std::string compilarPonderaciones(const fs::path& origen) {
    std::string salida;
    std::size_t n = 0;
    for (const auto& l : partirLineas(leerTodo(origen))) {
        ++n;
        if (l.starts_with("afines\t")) {
            salida += l + '\n';
        } else if (l.starts_with("universidad\t")) {
            const auto fin = l.find('\t', 12);
            const auto dominios = l.substr(12, fin == std::string::npos ? std::string::npos : fin - 12);
            if (dominios.find_first_not_of(' ') == std::string::npos)
                fallo(origen, n, "a university row without web domains");
            salida += "universidad\t" + dominios + '\n';
        }
    }
    return salida;
}

}  // namespace

std::vector<fs::path> compilarDatos(const fs::path& origen, const fs::path& destino) {
    std::vector<fs::path> escritos;
    compilarCarpeta(origen, destino, escritos);
    if (const auto ponderaciones = origen / "pdf-src" / "ponderaciones.tsv";
        fs::is_regular_file(ponderaciones)) {
        escritos.push_back(destino / "ponderac");
        escribirSiCambia(escritos.back(), compilarPonderaciones(ponderaciones));
    }
    for (const char* idioma : {"catVal", "galego", "euskera"})
        if (fs::is_directory(origen / idioma)) compilarCarpeta(origen / idioma, destino / idioma, escritos);
    return escritos;
}
