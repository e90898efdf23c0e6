#pragma once
// The end of the program, shared by every window that can end it.

#include <functional>

struct Entorno;
class QCloseEvent;

// Releases the shared tables and pictures and tells the application to end.
void terminarPrograma(Entorno& entorno);

// A close event goes through only once `confirmar` (the exit question) says yes;
// `confirmado` remembers it so that the closing that follows is not asked again.
void cerrarSiSeConfirma(QCloseEvent* e, bool& confirmado, const std::function<bool()>& confirmar);
