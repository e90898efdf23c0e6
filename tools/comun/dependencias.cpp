#include "dependencias.h"

#include <fstream>
#include <string>

namespace talvira::herramientas {

namespace {

// A path as a dependency file writes it: blanks and '#' behind a backslash,
// '$' doubled (file names such as "Universidad de Almería.pdf").
std::string escapado(const std::filesystem::path& p) {
    std::string r;
    for (const char c : p.generic_string()) {
        if (c == ' ' || c == '#') r += '\\';
        if (c == '$') r += '$';
        r += c;
    }
    return r;
}

}  // namespace

bool escribirDependencias(const std::filesystem::path& fichero, const std::filesystem::path& objetivo,
                          const std::vector<std::filesystem::path>& escritos) {
    std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
    f << escapado(objetivo) << ":";
    for (const auto& e : escritos) f << " \\\n  " << escapado(e);
    f << "\n";
    return static_cast<bool>(f);
}

}  // namespace talvira::herramientas
