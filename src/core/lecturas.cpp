#include "core/lecturas.h"

#include <algorithm>

namespace talvira {

namespace {

LineasLeidas primeras(std::shared_ptr<const TextoFichero> fichero, std::size_t maximo) {
    const std::span<const std::string_view> todas(fichero->lineas);
    return {std::move(fichero), todas.first(std::min(maximo, todas.size()))};
}

std::optional<LineasLeidas> leerSolo(const std::string& nombre, std::size_t maximo) {
    auto texto = leerTexto(nombre, maximo);
    if (!texto) return std::nullopt;
    return primeras(std::make_shared<const TextoFichero>(std::move(*texto)), maximo);
}

}  // namespace

LecturasRepetidas::LecturasRepetidas(std::vector<std::pair<std::string, int>> veces)
    : m_veces(std::move(veces)) {}

int LecturasRepetidas::veces(const std::string& nombre) const {
    const auto barra = nombre.find_last_of('/');
    const std::string_view base =
        barra == std::string::npos ? std::string_view(nombre) : std::string_view(nombre).substr(barra + 1);
    for (const auto& [fichero, n] : m_veces)
        if (fichero == base) return n;
    return 1;
}

std::optional<LineasLeidas> LecturasRepetidas::leer(const std::string& nombre, std::size_t maximo) {
    if (const auto g = m_guardadas.find(nombre); g != m_guardadas.end()) {
        auto fichero = g->second.fichero;
        if (--g->second.quedan <= 0) m_guardadas.erase(g);
        return primeras(std::move(fichero), maximo);
    }
    const int n = veces(nombre);
    if (n <= 1) return leerSolo(nombre, maximo);
    // Read as the most demanding of its readers would; a file that cannot be read
    // so is left to each reader's own read.
    auto texto = leerTexto(nombre);
    if (!texto) return leerSolo(nombre, maximo);
    auto fichero = std::make_shared<const TextoFichero>(std::move(*texto));
    m_guardadas[nombre] = Guardada{fichero, n - 1};
    return primeras(std::move(fichero), maximo);
}

LecturasRepetidas lecturasDeArranque() {
    // The degree explorer reads "fp" for its titles table and its family headers,
    // the FP statistics for its chart; "activida", "profesio" go to the degree
    // explorer and the professions questionnaire; "familias" to the degree explorer
    // and the FP statistics; "itinerar" to the degree explorer and the ESO window;
    // "fp2" to the ESO window's titles table and its family headers; "lu2" to the
    // degree explorer and the basic training window.
    return LecturasRepetidas({{"fp", 3},
                              {"activida", 2},
                              {"familias", 2},
                              {"profesio", 2},
                              {"itinerar", 2},
                              {"fp2", 2},
                              {"lu2", 2}});
}

std::optional<LineasLeidas> leerLineasCarga(LecturasRepetidas* lecturas, const std::string& nombre,
                                            std::size_t maximo) {
    return lecturas ? lecturas->leer(nombre, maximo) : leerSolo(nombre, maximo);
}

}  // namespace talvira
