#pragma once
// A horizontal bar chart as it is drawn: rows of texts (a name right-aligned to
// an edge, a heading, a value written over a bar), a picture at the left of a
// row's first text, and bars with their joining line and yellow label box. The
// statistics of the program compute these rows; one paint box draws them all.

#include "core/colores.h"

#include <string>
#include <vector>

namespace talvira {

// A text whose top sits at y; x is its left end, or its right end when aDerecha.
// With conFondo the text's own rectangle is filled with `fondo` first.
struct TextoGrafico {
    int x = 0, y = 0;
    bool aDerecha = false;
    std::string texto;
    Color color{0x000000};
    bool conFondo = false;
    Color fondo{0xFFFF00};
};

// A bar from x0 to x1 between `arriba` and `arriba + alto`: with `contorno` a
// black-outlined rectangle, otherwise a plain fill. With anchoCaja > 0 a black
// line joins its end, at mid-height, to a yellow box `separacion` pixels further
// right, in which the label is written `margen` pixels from the box's left edge.
struct BarraGrafico {
    int x0 = 0, x1 = 0, arriba = 0, alto = 20;
    Color relleno{0x008000};
    bool contorno = true;
    int anchoCaja = 0, separacion = 15, margen = 3;
    std::string etiqueta;
    Color colorEtiqueta{0xFF0000};
};

// A picture of one of the chart's picture lists, `dx` pixels left of the left end
// of the row's first text, its top at y. lista < 0: none.
struct ImagenGrafico {
    int lista = -1, indice = -1;
    int dx = 0, y = 0;
};

struct FilaDibujo {
    std::vector<TextoGrafico> textos;
    ImagenGrafico imagen;
    std::vector<BarraGrafico> barras;
};

namespace colores {
inline constexpr Color verdeBarra{0x008000};
inline constexpr Color rojo{0xFF0000};
}  // namespace colores

}  // namespace talvira
