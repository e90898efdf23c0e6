#pragma once
// The program body: shared start-up, splash, creation of every window in its
// order, event loop.

#include <functional>
#include <vector>

struct Entorno;
struct Ventanas;

// One step of the window creation: builds one window (empty for a window this
// build does not have) and, when `progreso` is not 0, moves the splash bar after it.
struct PasoCreacion {
    const char* ventana;
    std::function<void(Entorno&)> crear;
    int progreso;
};

// The links between the degree explorer and the windows it shows (star map,
// cut-off window, degree statistics): the one place where they are connected.
// Runs when the explorer is created, after the windows it shows.
void enlazarExplorador(Ventanas& v);

// The links of the ESO window to the windows it opens (the grado medio
// questionnaire); runs once those windows exist.
void enlazarEso(Ventanas& v);

// The itineraries chart's doors to other windows and the LOMCE window's way in
// and out; runs when the LOMCE window, the last of them, is created.
void enlazarEsquema(Ventanas& v);

// The catalogue of titles asks the degree explorer for a degree's access
// requirements. Runs when the catalogue is created (after the explorer).
void enlazarCatalogo(Ventanas& v);

// The grado superior window's link to the statistics window: its statistics
// buttons open one view of it. Runs when the grado superior window is created.
void enlazarSuperior(Ventanas& v);

// The eighteen windows, in creation order.
std::vector<PasoCreacion> pasosCreacion();

int ejecutarPrograma(int argc, char** argv);
