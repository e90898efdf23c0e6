#pragma once
// Layouts of the binary record files. The loaders of the program and the data
// compiler that writes the files both use these definitions, so a layout can only
// change in one place.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace talvira::formato {

// Little-endian helpers on raw bytes.
inline std::int32_t leerInt32(std::span<const std::uint8_t> b, std::size_t offset) {
    if (offset + 4 > b.size()) return 0;
    std::uint32_t v = std::uint32_t(b[offset]) | std::uint32_t(b[offset + 1]) << 8 |
                      std::uint32_t(b[offset + 2]) << 16 | std::uint32_t(b[offset + 3]) << 24;
    return static_cast<std::int32_t>(v);
}
inline void escribirInt32(std::span<std::uint8_t> b, std::size_t offset, std::int32_t v) {
    if (offset + 4 > b.size()) return;
    auto u = static_cast<std::uint32_t>(v);
    for (std::size_t k = 0; k < 4; ++k) b[offset + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

// Records of `campos` 32-bit integers; record r (1-based), field f (1-based).
struct RegistrosEnteros {
    std::string_view nombre;
    int campos;
    int registros;
    constexpr std::size_t bytes() const { return std::size_t(campos) * std::size_t(registros) * 4; }
    constexpr std::size_t offset(int registro, int campo) const {
        return (std::size_t(registro - 1) * std::size_t(campos) + std::size_t(campo - 1)) * 4;
    }
    constexpr bool valido(int registro, int campo) const {
        return registro >= 1 && registro <= registros && campo >= 1 && campo <= campos;
    }
};

inline constexpr RegistrosEnteros datgrados{"datgrados", 14, 350};
inline constexpr RegistrosEnteros datfps{"datfps", 25, 200};
inline constexpr RegistrosEnteros datfpm{"datfpm", 7, 200};

// A group of `bloques` consecutive blocks, each holding `registros` lists of a
// count followed by `capacidad` items, count and items each one `Elemento`
// (bytes, or little-endian 32-bit integers).
template <class Elemento>
struct Listas {
    std::string_view nombre;
    int bloques;
    int registros;
    int capacidad;
    constexpr std::size_t bytesRegistro() const { return (std::size_t(capacidad) + 1) * sizeof(Elemento); }
    constexpr std::size_t bytesBloque() const { return bytesRegistro() * std::size_t(registros); }
    constexpr std::size_t bytes() const { return bytesBloque() * std::size_t(bloques); }
    // Offset of the count of list `registro` (1-based) in block `bloque` (1-based).
    constexpr std::size_t offset(int bloque, int registro) const {
        return std::size_t(bloque - 1) * bytesBloque() + std::size_t(registro - 1) * bytesRegistro();
    }
};
// The file of byte lists is read in groups until its end; the last complete group stays in memory.
using ListasBytes = Listas<std::uint8_t>;
using ListasEnteros = Listas<std::int32_t>;

// Degree offers: block 1 the universities, block 2 the cut-off marks (× 10).
inline constexpr ListasBytes datcarn{"datcarn", 2, 350, 100};
// Group tables: record 1 qualities, 2 interests, 3 ESO question groups.
inline constexpr ListasBytes datgrub{"datgrub", 3, 20, 50};

// Place offers: one record per place list lu1..lu4, each 1,100 entries of a count
// and 25 title numbers, all 32-bit.
inline constexpr ListasEnteros datluggs{"datluggs", 4, 1100, 25};
inline constexpr ListasEnteros datluggm{"datluggm", 4, 1100, 25};
inline constexpr ListasEnteros datlugbas{"datlugbas", 4, 1100, 25};
inline constexpr ListasEnteros datlugip{"datlugip", 4, 1100, 25};

// Region masks: 281 columns (x) of 636 integers (y), x-major.
struct Mascaras {
    int ancho = 281;
    int alto = 636;
    int altoMapa = 196;      // community map, y 1..196
    int altoComarcas = 220;  // y 197..416
    int altoMadrid = 220;    // y 417..636
    constexpr std::size_t bytes() const { return std::size_t(ancho) * std::size_t(alto) * 4; }
    constexpr std::size_t offset(int x, int y) const {
        return (std::size_t(x - 1) * std::size_t(alto) + std::size_t(y - 1)) * 4;
    }
};
inline constexpr Mascaras puntos3{};

static_assert(datgrados.bytes() == 19600);
static_assert(datfps.bytes() == 20000);
static_assert(datfpm.bytes() == 5600);
static_assert(datcarn.bytesBloque() == 35350);
static_assert(datgrub.bytesBloque() == 1020);
static_assert(datluggs.bytesBloque() == 114400);
static_assert(puntos3.bytes() == 714864);

}  // namespace talvira::formato
