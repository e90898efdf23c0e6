#pragma once
// A text table: capacity-limited UTF-8 strings indexed from 0 (element 0 usually
// holds the file name, elements 1..count the lines of a data file). Capacities are
// limits: an element keeps at most `capacidad` bytes, cut at a whole character,
// and nothing is ever stored past the last element. The elements are packed one
// after another in one buffer, each taking only its own length (most lines are
// far shorter than their capacity, and most tables far larger than the file they
// hold): loading a file allocates once per table, not once per line. An element
// rewritten with a text that fits where it was stays there; a longer one moves to
// the end of the buffer. A view of an element lasts until the table is next written.

#include <cstddef>
#include <cstdint>
#include <memory>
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
    std::string_view operator[](std::size_t i) const {
        if (i >= m_sitios.size()) return {};
        return {m_bytes.get() + m_sitios[i].desde, m_sitios[i].largo};
    }
    // Stores s cut to the capacity; returns false (and stores nothing) when i is
    // outside the table.
    bool poner(std::size_t i, std::string_view s);
    // Stores the UTF-8 form of a Latin-1 text followed by `blancos` blanks, cut to
    // the capacity (or to `limite` bytes, when fewer) as poner cuts: what a loader
    // stores for a line of its file, converted straight into the element.
    bool ponerLatin(std::size_t i, std::string_view latin1, std::size_t blancos = 0,
                    std::size_t limite = static_cast<std::size_t>(-1));
    // Room for elements 0..n and `bytes` bytes of text at once, for a loader that
    // knows how much it will write.
    void prever(std::size_t n, std::size_t bytes = 0);
    void vaciar();
    // Bytes the table holds for its texts (what it has allocated for them).
    std::size_t bytesReservados() const { return m_reservados; }

    TablaTexto(const TablaTexto& otra);
    TablaTexto& operator=(const TablaTexto& otra);
    TablaTexto(TablaTexto&&) noexcept = default;
    TablaTexto& operator=(TablaTexto&&) noexcept = default;

private:
    struct Sitio {
        std::uint32_t desde = 0, largo = 0;
        std::uint32_t hueco = 0;  // bytes the element may take where it is
    };
    // Where `n` bytes for element i go: its place when they fit there, else the
    // end of the buffer (grown as needed). The element's place is set; its
    // length is left to the caller.
    char* sitioPara(std::size_t i, std::size_t n);
    void reservar(std::size_t bytes);

    // The written-to elements' texts; only the bytes of each element are ever
    // read, so the buffer is not cleared when it grows.
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_usados = 0, m_reservados = 0;
    std::vector<Sitio> m_sitios;  // elements 0 .. the last one written
    std::size_t m_elementos;
    std::size_t m_capacidad;
};

// The table sizes used throughout the program.
inline constexpr std::size_t kLineasTabla = 1101;    // elements 0..1100
inline constexpr std::size_t kLineasTabla90 = 251;   // elements 0..250
inline constexpr std::size_t kLineasTabla100 = 601;  // elements 1..600

// Line n of a table loaded with num lines; an empty line outside 1..num.
std::string_view lineaDe(const TablaTexto& t, int num, int n);

// Moves the first n lines of a loaded table aside: lines n+1..num become lines
// 1..num−n, the places they leave at the end are emptied and num drops by n (to
// 0 at least). Returns the lines moved aside, in order.
std::vector<std::string> apartarPrimeras(TablaTexto& t, int& num, int n);

inline TablaTexto tabla60() {
    return TablaTexto(kLineasTabla, 60);
}
inline TablaTexto tabla75() {
    return TablaTexto(kLineasTabla, 75);
}
inline TablaTexto tabla90() {
    return TablaTexto(kLineasTabla90, 90);
}
inline TablaTexto tabla100() {
    return TablaTexto(kLineasTabla100, 100);
}

}  // namespace talvira
