#include "fichero.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace talvira {

std::optional<std::vector<std::string>> leerLineas(const std::string& nombre, std::size_t maximo) {
    std::ifstream f(nombre, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<std::string> lineas;
    std::string linea;
    while (lineas.size() < maximo && std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(std::move(linea));
    }
    return lineas;
}

std::optional<std::vector<std::uint8_t>> leerBinario(const std::string& nombre) {
    std::ifstream f(nombre, std::ios::binary);
    if (!f) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

bool existeFichero(const std::string& nombre) {
    std::error_code ec;
    return std::filesystem::is_regular_file(nombre, ec);
}

}  // namespace talvira
