#pragma once
// Vocational-training statistics: four charts about the grado superior titles
// and their professional families, computed from the statistics' own copies of
// the titles file, the families file and the figures file "fami_estad.txt", and
// from the grado superior offer table.
//   A  places per title: how many places teach each line of the titles file;
//   B  share per family: each family's percentage of students;
//   B' amount per family: each family's absolute figure, largest first;
//   C  studies against jobs: each family's share of students against its share
//      of jobs.
// Here live the figures, the rows of each chart as they are drawn, the visible
// window of a chart and the growing bar of the highlighted row.

#include "core/comunes.h"
#include "core/graficobarras.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvira {

// One family's line of the figures file.
struct CifrasFamilia {
    std::string textoAlumnos;  // columns 1-4 trimmed, as the label shows it
    double alumnos = 0;        // percentage of students
    double empleos = 0;        // percentage of jobs (columns 6-10)
    long long cifra = 0;       // absolute figure (columns 11-17), truncated
};

struct DatosEstadisticaFp {
    static constexpr int kFamilias = 26;
    static constexpr int kLineasTitulos = 170;
    static constexpr int kLineaTituloCifras = 27;
    // Line i of the titles file at index i (index 0 unused); a heading keeps its
    // "-" and loses a "|" right after it.
    std::vector<std::string> lineasFp{std::string()};
    // For each line, the number of the family heading at or above it (headings
    // counted 1.. from the top; 0 before the first).
    std::vector<int> cabeceraDeLinea{0};
    std::array<std::string, kFamilias + 1> familias;  // names, characters 2..56
    std::array<CifrasFamilia, kFamilias + 1> cifras;
    std::string tituloCifras;  // line 27 of the figures file
};

// The lines of a text file as the statistics read them: each trimmed and
// converted from Latin-1, up to the end of the file or the first empty line
// (not counted). Nothing when the file cannot be read. `lecturas`: the images
// of the files read more than once, when there are any.
std::optional<std::vector<std::string>> leerLineasHastaVacia(const std::string& nombre,
                                                             LecturasRepetidas* lecturas = nullptr);

// The message of a figure that does not convert.
inline constexpr const char* kProblemaDecimales = "problema decimales";

// Reads one line of the figures file into `cifras`. Each number is cut from its
// columns, trimmed and read with a decimal point; one that does not convert is
// reported once and leaves its figure as it was.
void leerCifrasFamilia(std::string_view linea, CifrasFamilia& cifras, Avisos& avisos);

// The statistics' three files: "fp" (from the language folder), "familias" (from
// the language folder, like every reader of the family names) and
// "fami_estad.txt". A missing file gives the missing-file message and the flag.
void cargarEstadisticaFp(Comunes& c, Avisos& avisos, DatosEstadisticaFp& d);

// For each title line 1..n (n at most 170), the number of places over the four
// place lists whose grado superior offer entry lists it (a place counts once per
// occurrence). Index 0 unused.
std::vector<int> lugaresPorTitulo(const Comunes& c, int n);

enum class VistaFp { lugares, porcentaje, cifras, estudiosEmpleo };

// A title's statistics category: position 24 of its record, 5 when that is 0.
int categoriaDeTitulo(const Comunes& c, int titulo);

// One bar of a chart row: its length from the name's edge (the bar runs from
// edge + 10 to edge + largo), its label and whether it is the red jobs bar.
struct BarraFp {
    int largo = 0;
    std::string etiqueta;
    bool empleos = false;
};

// One row of a chart, before it is placed on the paint box.
struct FilaFp {
    std::string nombre;
    bool cabecera = false;  // view A: a family heading line (red name)
    int icono = -1;         // index in the main menu's icon list; -1 none
    std::vector<BarraFp> barras;
};

struct GraficoFp {
    VistaFp vista = VistaFp::lugares;
    std::vector<FilaFp> filas;  // row r at index r - 1
    int resaltada = 0;          // row whose bar grows (1-based)
};

// The rows of view `v`, with row `resaltada` highlighted. `cuentas` is
// lugaresPorTitulo (view A only). A zero count shows "----"; view B' is sorted
// largest figure first (equal figures keep file order) and highlights its row 1.
GraficoFp graficoFp(VistaFp v, const DatosEstadisticaFp& d, const std::vector<int>& cuentas, int resaltada);

// The scroll bar of a chart: its maximum and the position it opens at.
struct Desplazamiento {
    int maximo = 0, posicion = 0;
};
Desplazamiento desplazamientoInicial(const GraficoFp& g);
// Rows shown at once.
int filasVisibles(VistaFp v);

// The visible rows from scroll position `posicion` as they are drawn (picture
// list 0: the main menu's icons). The highlighted row's animated bar (the jobs
// bar in view C) ends at `finAnimado` when given, with its label box there.
std::vector<FilaDibujo> dibujoFp(const GraficoFp& g, int posicion, std::optional<int> finAnimado);

// The highlighted bar's real ends on the paint box, or nothing when it is not
// among the rows.
struct ExtremosBarra {
    int inicio = 0, fin = 0;
};
std::optional<ExtremosBarra> barraResaltada(const GraficoFp& g);

// The growing bar: every tick the drawn end moves max(full length, 30) div 10
// further; once it passes the real end by more than `margen` it is set back to
// the real end and the growth is over.
class CrecimientoBarra {
public:
    CrecimientoBarra() = default;
    CrecimientoBarra(ExtremosBarra barra, int margen) : m_barra(barra), m_margen(margen) {}
    // One tick; returns the end drawn now.
    int paso();
    bool terminado() const { return m_terminado; }

private:
    ExtremosBarra m_barra;
    int m_margen = 20;
    int m_avance = 0;
    bool m_terminado = false;
};
// The overshoot allowed to the growing bar of a view.
int margenCrecimiento(VistaFp v);

// The labels above the chart: LabelEst1 and LabelEst2.
struct RotulosFp {
    std::string est1, est2;
};
RotulosFp rotulosFp(VistaFp v, const DatosEstadisticaFp& d, const Textos& t, int titulo, int categoria);

// A whole number with a dot every three digits ("1.935.400").
std::string conMillares(long long n);

}  // namespace talvira
