#pragma once
// The program body: shared start-up, splash, creation of every window in its
// order, the links between windows, event loop.
//
// HOW THE WINDOWS ARE WIRED
//
// This folder is the only code that knows every window. The layers below it
// (src/CMakeLists.txt) are the core, the shared widgets, the module frame
// (src/startup) and one library per window unit; a unit never includes or
// calls another, and the build links each unit alone to prove it.
//
// Creation. pasosCreacion() lists the windows in their creation order; each
// step builds one window (its constructor loads its data files and takes the
// creation steps of startup/ventanamodulo.h), registers it in Ventanas, and
// then, in this file only, connects it:
//   - a main-menu door opens it through registrarPuerta, which records the
//     menu as its opener (VentanaModulo::abiertaDesde);
//   - what a window asks of another is a signal of the first connected here to
//     a public entry point of the second (enlazarExplorador, enlazarEsquema,
//     enlazarEso, enlazarCatalogo, enlazarSuperior, the assistant's requests in
//     conectarAsistente); the parameters of the view to open travel in the
//     signal, never in Comunes;
//   - each opening records who opened the window (the menu, the assistant, the
//     chart's more-information), and the window's volver() returns there;
//   - the question box is handed to Plataforma, through which every window
//     asks its questions.
// A new link is a new signal and one connect here; a window that needs another
// window's pointer is a sign the link belongs here.

#include <functional>
#include <string>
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

// The letters the program is designed with: "Sans" is Liberation Sans, by the
// font configuration in the program's folder (fuentes.conf), before the first
// letter is drawn. The tests set the same file.
void usarFuentesDelPrograma(const std::string& carpeta);

int ejecutarPrograma(int argc, char** argv);
