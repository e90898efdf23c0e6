#pragma once
// The itineraries chart of the ESO window: its two coordinate systems, the
// thirteen boxes of the frame, what each of the seven animation stages adds
// (a red marker, labels, a help message), the fifty-one nodes with their hint
// lines and what clicking each node does. The window draws what these tables
// say; nothing here draws.

#include "core/textos.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talvira::esquema {

inline constexpr int kNodos = 51;  // node 1 has no button; 2..51 are the chart's buttons
inline constexpr int kEtapas = 7;  // stages 1..7; 0 is the frame, 8 the whole chart

// Grid cells: column c at x = 10c + 40, row r at y = 15r - 15.
inline constexpr int xCelda(int columna) {
    return 10 * columna + 40;
}
inline constexpr int yCelda(int fila) {
    return 15 * fila - 15;
}
// Line coordinates: (u, v) at x = round(1.25u) + 48, y = v + 50.
inline constexpr int xLinea(int u) {
    return (5 * u + 2) / 4 + 48;
}
inline constexpr int yLinea(int v) {
    return v + 50;
}

// A box of the frame in grid cells, and the pixels it covers.
struct Caja {
    int fila1, columna1, fila2, columna2;
};
struct Rectangulo {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Rectangulo&) const = default;
};
Rectangulo pixelesCaja(const Caja& caja);
extern const std::array<Caja, 13> kCajas;

// The room inside the box that holds pixel (x, y): the pixels between its black
// left edge and its white right edge, both ends included, and the first row below
// its black top edge. None outside the boxes.
struct Hueco {
    int izquierda = 0, derecha = 0, arriba = 0;
    int ancho() const { return derecha - izquierda + 1; }
    bool operator==(const Hueco&) const = default;
};
std::optional<Hueco> huecoEnCaja(int x, int y);
// Where a label `ancho` pixels wide that would start at x starts so that it ends
// inside `hueco`: moved left as far as needed, never past the inner left edge (a
// label wider than the room is first made smaller by the window).
int xDentroDeHueco(const Hueco& hueco, int x, int ancho);

enum class Tinta { negro, azul };
// A label at the top-left of a grid cell.
struct Etiqueta {
    int fila = 0, columna = 0;
    std::string texto;
    Tinta tinta = Tinta::negro;
    bool operator==(const Etiqueta&) const = default;
};

// A red stage marker from (u, v1) to (u, v2) in line coordinates.
struct Marcador {
    int u = 0, v1 = 55, v2 = 440;
};

// What stage s adds to the chart (s = 1..7): its marker, labels and message.
struct Etapa {
    Marcador marcador;
    std::vector<Etiqueta> etiquetas;
    int mensaje = 0;
};
Etapa etapa(const Textos& t, int s);
// The labels of the frame (stage 0).
std::vector<Etiqueta> etiquetasMarco(const Textos& t);
// Every label of the finished chart: the frame's and those of stages 1..7, a label
// repeated by two stages written once.
std::vector<Etiqueta> etiquetasCompletas(const Textos& t);

// The thin black frame line, in line coordinates.
inline constexpr std::array<int, 4> kLineaMarco{232, 300, 548, 300};

// The help messages of the chart (core/mensajesayuda.h) at the start and the end.
inline constexpr int kMensajeInicio = 9, kMensajeFinal = 22;

// A node: its grid cell and its three hint lines (at most 25 characters each).
struct Nodo {
    int fila = 0, columna = 0;
    std::array<std::string, 3> lineas;
};
Nodo nodo(const Textos& t, int n);  // n = 1..51
// The hint of a node's button: its three lines joined by single blanks.
std::string pista(const Nodo& nodo);

// What a node does when it is clicked.
enum class Accion { informe, tema, materias };
enum class MasInformacion { ninguna, modalidad, certificados, basica, gradoMedio };
struct AccionNodo {
    Accion accion = Accion::tema;
    int numero = 0;                 // report k, topic number or subject code
    std::vector<int> tituloTextos;  // subjects: the title's texts, joined by blanks
    MasInformacion mas = MasInformacion::ninguna;
    int modalidad = 0;        // the modality page the more-information button shows
    int nombreModalidad = 0;  // its name (an interface text)
};
AccionNodo accionNodo(int n);  // n = 2..51
// The first node whose list is topic `tema`; 0 when no node shows it.
int nodoDeTema(int tema);

// Where a node's list opens (window pixels) and how it grows.
struct GeometriaLista {
    int izquierda = 0;
    int arriba = 0;  // the top where the opening animation starts
    int alto = 150;
    bool haciaArriba = false;
    int arribaFinal() const { return haciaArriba ? arriba - 4 * (alto / 4) : arriba; }
};
inline constexpr int kAnchoLista = 300;
GeometriaLista geometriaLista(int nodo, bool larga, int anchoVentana, int altoVentana);
// Whether node n can offer the more-information button under its topic list.
bool ofreceMasInformacion(int n);

}  // namespace talvira::esquema
