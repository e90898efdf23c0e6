#pragma once
// The text files that start-up reads for more than one table: each is read from
// disk once and its image kept for the readers still to come, then let go when
// the last of them has taken it. Any other file, and a file the store cannot read
// whole, is read by each reader on its own, as a loader always reads.

#include "core/fichero.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvira {

// The first lines of a text file, as a loader walks them: a view of a file image
// that lives as long as the reading.
struct LineasLeidas {
    std::shared_ptr<const TextoFichero> fichero;
    std::span<const std::string_view> lineas;
};

class LecturasRepetidas {
public:
    // How many times start-up reads each file, by its name without the language folder.
    explicit LecturasRepetidas(std::vector<std::pair<std::string, int>> veces);

    // The first `maximo` lines of the file: the image kept by an earlier reader,
    // or a new read (kept when more readers of it are to come). Nothing when the
    // file cannot be read.
    std::optional<LineasLeidas> leer(const std::string& nombre, std::size_t maximo);

    // Images kept for readers still to come.
    std::size_t guardadas() const { return m_guardadas.size(); }

private:
    struct Guardada {
        std::shared_ptr<const TextoFichero> fichero;
        int quedan = 0;  // readers still to come
    };
    int veces(const std::string& nombre) const;

    std::vector<std::pair<std::string, int>> m_veces;
    std::map<std::string, Guardada, std::less<>> m_guardadas;  // by the name read
};

// The files the program's start-up reads more than once, and how many times.
LecturasRepetidas lecturasDeArranque();

// The first `maximo` lines of a file through the store when there is one, else
// read on the spot.
std::optional<LineasLeidas> leerLineasCarga(LecturasRepetidas* lecturas, const std::string& nombre,
                                            std::size_t maximo);

}  // namespace talvira
