#pragma once
// The interface texts: line n of the language's "textos" file is text n. Each
// text has a fixed capacity in bytes; windows read the texts only through this
// class.

#include "core/tabla.h"

#include <array>
#include <string>

namespace talvira {

class Textos {
public:
    static constexpr int kUltimo = 910;

    // Capacity in bytes of text n; 0 for a line that feeds no text.
    static int capacidad(int n);

    // Fills every text from the loaded table, each cut to its capacity.
    void copiarTextos(const TablaTexto& tablaTextos);

    // Text n; empty for a line that feeds no text or is outside 1..kUltimo.
    const std::string& t(int n) const;
    const std::string& operator()(int n) const { return t(n); }

    // Element `i` (1-based) of the array run that starts at text `primero`.
    // Empty when `primero` starts no run or `i` is outside it.
    const std::string& arreglo(int primero, int i) const;

private:
    std::array<std::string, kUltimo + 1> m_textos;
};

}  // namespace talvira
