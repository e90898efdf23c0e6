#pragma once
// A text table: fixed-capacity UTF-8 strings indexed from 0 (element 0 usually
// holds the file name, elements 1..count the lines of a data file). Capacities are
// limits: an element keeps at most `capacidad` bytes, cut at a whole character,
// and nothing is ever stored past the last element. Every element has its own
// fixed slot of `capacidad` bytes in one buffer, as the tables of the data files
// are laid out: loading a file allocates once per table, not once per line. The
// buffer reaches only as far as the last element written (most tables are far
// larger than the file they hold), so a view of an element lasts until the next
// element past the end is written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvira {

class TablaTexto {
public:
    TablaTexto(std::size_t elementos, std::size_t capacidad);

    std::size_t elementos() const { return m_elementos; }
    std::size_t capacidad() const { return m_capacidad; }

    // Empty string for an index outside the table.
    std::string_view operator[](std::size_t i) const;
    // Stores s cut to the capacity; returns false (and stores nothing) when i is
    // outside the table.
    bool poner(std::size_t i, std::string_view s);
    // Room for elements 0..n at once, for a loader that knows how many it will write.
    void prever(std::size_t n);
    void vaciar();

private:
    std::vector<char> m_bytes;            // slots of elements 0 .. the last one written
    std::vector<std::uint32_t> m_largos;  // the length of each of those elements
    std::size_t m_elementos;
    std::size_t m_capacidad;
};

// The table sizes used throughout the program.
inline constexpr std::size_t kLineasTabla = 1101;   // elements 0..1100
inline constexpr std::size_t kLineasTabla90 = 251;  // elements 0..250
inline constexpr std::size_t kLineasTabla100 = 601; // elements 1..600

// Line n of a table loaded with num lines; an empty line outside 1..num.
std::string_view lineaDe(const TablaTexto& t, int num, int n);

// Moves the first n lines of a loaded table aside: lines n+1..num become lines
// 1..num−n, the places they leave at the end are emptied and num drops by n (to
// 0 at least). Returns the lines moved aside, in order.
std::vector<std::string> apartarPrimeras(TablaTexto& t, int& num, int n);

inline TablaTexto tabla60() { return TablaTexto(kLineasTabla, 60); }
inline TablaTexto tabla75() { return TablaTexto(kLineasTabla, 75); }
inline TablaTexto tabla90() { return TablaTexto(kLineasTabla90, 90); }
inline TablaTexto tabla100() { return TablaTexto(kLineasTabla100, 100); }

}  // namespace talvira
