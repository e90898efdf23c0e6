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
    std::vector<std::uint8_t>& bytes() { return m_bytes; }
    void vaciar();

private:
    bool dentro(int bloque, int registro) const;
    int leer(std::size_t offset) const;

    formato::Listas<Elemento> m_formato;
    std::vector<std::uint8_t> m_bytes;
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
