#pragma once
// The text loaders of the data files. Every loader reports a file it cannot open
// with the missing-file message and the shared flag, and then leaves its tables as
// they were. Lines beyond a table's capacity are ignored.

#include "core/bloques.h"
#include "core/tabla.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace talvira {

struct ContextoCarga;

// Pads to `ancho` and keeps `ancho` characters per line; element 0 := file name.
bool cargarTabla(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num, int ancho);
// As cargarTabla for a capacity-100 table: element 0 is not set.
bool cargarTabla100(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num, int ancho);
// The first 60 (or the table's capacity, 90) characters of each line, converted.
bool leerTabla(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num);
// Each line converted, trailing blanks removed; element 0 := file name.
bool cargarTextos(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t);

// The family header lines of a titles file (lines starting with "-"): element n is
// header n without its dash, `lineas[n]` its line number in the file.
bool cargarTitulos(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num, int ancho,
                   std::vector<int>& lineas);

// Module blocks: each block of the file is a separator line and `entradas` lines.
class TablaBloques {
public:
    TablaBloques(int bloques, int entradas);
    // Entry k (1-based) of block b (1-based); empty outside.
    std::string_view entrada(int b, int k) const;
    void poner(int b, int k, std::string_view s);
    // As TablaTexto::ponerLatin.
    void ponerLatin(int b, int k, std::string_view latin1, std::size_t blancos) {
        m_lineas.ponerLatin(indice(b, k), latin1, blancos);
    }
    // Room for a file of `lineas` lines, separators included, and `bytes` of text.
    void prever(std::size_t lineas, std::size_t bytes = 0);
    int bloques() const { return m_bloques; }
    int entradas() const { return m_entradas; }

private:
    // Where entry k of block b is kept; past the end (nothing) outside the blocks.
    std::size_t indice(int b, int k) const {
        if (b < 1 || b > m_bloques || k < 1 || k > m_entradas) return m_lineas.elementos();
        return static_cast<std::size_t>(b - 1) * static_cast<std::size_t>(m_entradas + 1) +
               static_cast<std::size_t>(k);
    }

    int m_bloques, m_entradas;
    TablaTexto m_lineas;  // block b, entry k at (b − 1) × (entradas + 1) + k
};

inline TablaBloques tablaBloques25() {
    return TablaBloques(170, 25);
}
inline TablaBloques tablaBloques50() {
    return TablaBloques(50, 60);
}

// Blocks of 26 lines (one separator, 25 entries), at most 5,000 lines.
bool cargarBloques(const ContextoCarga& ctx, const std::string& nombre, TablaBloques& t);
// Blocks of 51 lines (one separator, 50 entries), at most 2,500 lines.
bool cargarBloques50(const ContextoCarga& ctx, const std::string& nombre, TablaBloques& t);

// "lugar": community code, university name and web address per line.
struct TablaLugares {
    TablaTexto nombres = tabla60();
    TablaTexto detalles = tabla60();
    std::vector<int> codigos = std::vector<int>(kLineasTabla, 0);
    int num = 0;
};
bool cargarLugares(const ContextoCarga& ctx, const std::string& nombre, TablaLugares& t);

// "comuint": columns 15 onward of each line, trailing blanks removed.
bool cargarComuint(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num);

// Double degrees, by centre.
struct ParDoble {
    int marca = 0;   // per-pair flag used by the degrees window
    int grado1 = 0;  // degree numbers (0 when the code matches none)
    int grado2 = 0;
    std::string nota;  // four characters, " -  " when blank
};
struct CentroDobles {
    int comunidad = 0;
    std::string nombre;           // at most 40 bytes
    std::vector<ParDoble> pares;  // at most 50
};
struct TablaDobles {
    static constexpr int kMaxCentros = 234;
    static constexpr int kMaxPares = 50;
    std::string fichero;
    std::vector<CentroDobles> centros;  // centre g is centros[g - 1]
    // Centre g (1-based), or nothing.
    const CentroDobles* centro(int g) const;
};
// `posicionGrado` turns a degree code into a degree number.
bool cargarDobles(const ContextoCarga& ctx, const std::string& nombre, TablaDobles& t, int& num,
                  const std::function<int(int)>& posicionGrado);

// Catalonia's comarcas: lines 1..41 the comarcas, then extra localities.
struct TablaComarcas {
    static constexpr int kComarcas = 41;
    std::vector<int> comarcaDeLinea = std::vector<int>(kLineasTabla, 0);
    std::vector<std::string> nombres = std::vector<std::string>(kLineasTabla);
    std::vector<std::string> codigos = std::vector<std::string>(kLineasTabla);
    int num = 0;
};
bool cargarComarcas(const ContextoCarga& ctx, const std::string& nombre, TablaComarcas& t, int ancho);

// Madrid's zones: one line per locality, each with its zone number.
struct TablaZonas {
    static constexpr int kZonas = 28;
    std::vector<int> zonaDeLinea = std::vector<int>(kLineasTabla, 0);
    std::vector<std::string> nombres = std::vector<std::string>(kLineasTabla);
    std::vector<std::string> codigos = std::vector<std::string>(kLineasTabla);
    // For zone z (1..28), the numbers of its lines, at most three.
    std::array<std::vector<int>, kZonas + 1> lineasDeZona;
    int num = 0;

    // The zone's label: its localities joined by " - ".
    std::string etiqueta(int z) const;
    // The join code of the zone's first line; empty for a zone without lines.
    std::string codigo(int z) const;
};
bool cargarZonas(const ContextoCarga& ctx, const std::string& nombre, TablaZonas& t, int ancho);

}  // namespace talvira
