#pragma once
// In-memory forms of the binary record files, with typed, bounds-checked access.
// Each is zero-filled until its file loads completely.

#include "core/formatos.h"

#include <cstdint>
#include <vector>

namespace talvira {

struct ContextoCarga;

// datgrados, datfps, datfpm: records of 32-bit integers.
class RegistrosEnteros {
public:
    explicit RegistrosEnteros(const formato::RegistrosEnteros& f);
    // Field `campo` of record `registro` (both 1-based); 0 outside the table.
    int campo(int registro, int campo) const;
    const formato::RegistrosEnteros& formato() const { return m_formato; }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }
    void vaciar();

private:
    formato::RegistrosEnteros m_formato;
    std::vector<std::uint8_t> m_bytes;
};

// datcarn, datgrub (byte items) and datluggs, datluggm, datlugbas, datlugip (per
// place list, per place, the titles taught: 32-bit items): lists with a count.
// Most lists of a file are empty: a loaded table keeps only the lists that hold
// something, not the file's image. bytes() gives the table as the file lays it
// out (for the tools and the tests) and from then on the table is that image.
template <class Elemento>
class Listas {
public:
    explicit Listas(const formato::Listas<Elemento>& f);
    int cuenta(int bloque, int registro) const;
    // Item k (1-based) of a list; 0 outside.
    int elemento(int bloque, int registro, int k) const;
    // The used items (at most the capacity, whatever the count says).
    std::vector<int> lista(int bloque, int registro) const;
    const formato::Listas<Elemento>& formato() const { return m_formato; }
    std::vector<std::uint8_t>& bytes();
    void vaciar();

    // Reads one group of the file: its first bytes, or its last ones when
    // `delFinal` is set (the file must then be a whole number of groups). False,
    // and the table emptied, when the file cannot be read so.
    bool leer(const std::string& nombre, bool delFinal);

private:
    bool dentro(int bloque, int registro) const;
    // Value k (0: the count) of a list inside the table.
    int valor(int bloque, int registro, int k) const;

    formato::Listas<Elemento> m_formato;
    std::vector<std::uint8_t> m_bytes;  // the file's layout, once bytes() has been asked for
    // Otherwise: for each list, 0 when it is all zero, else n for the n-th list
    // kept in m_valores (its count and items, capacidad + 1 values).
    std::vector<std::uint32_t> m_indice;
    std::vector<Elemento> m_valores;
};

using ListasBytes = Listas<std::uint8_t>;
using ListasEnteros = Listas<std::int32_t>;
extern template class Listas<std::uint8_t>;
extern template class Listas<std::int32_t>;

// One region mask: the region number under each pixel of a map picture.
class Mascara {
public:
    Mascara(int ancho, int alto);
    // x, y counted from 1 at the picture's top-left pixel; 0 outside the picture.
    int valor(int x, int y) const;
    void poner(int x, int y, std::uint8_t v);
    int ancho() const { return m_ancho; }
    int alto() const { return m_alto; }
    // Row by row from the top, ancho() values each.
    std::vector<std::uint8_t>& valores() { return m_valores; }
    void vaciar();

private:
    int m_ancho, m_alto;
    std::vector<std::uint8_t> m_valores;
};

struct MascarasMapa {
    Mascara comunidades{281, 196};
    Mascara comarcas{281, 220};
    Mascara zonasMadrid{281, 220};
};

// Block loaders. A missing file, or one shorter than a whole record group, is
// reported with the missing-file message and leaves the table zero-filled.
bool cargarRegistros(const ContextoCarga& ctx, const std::string& nombre, RegistrosEnteros& t);
// Reads groups of blocks until the end of the file; the last group stays.
bool cargarListas(const ContextoCarga& ctx, const std::string& nombre, ListasBytes& t);
bool cargarListas(const ContextoCarga& ctx, const std::string& nombre, ListasEnteros& t);
bool cargarMascaras(const ContextoCarga& ctx, const std::string& nombre, MascarasMapa& m);

}  // namespace talvira
