#pragma once
// Headings that show what the configuration holds (the centre's name, up to 50
// characters) must fit the label the design gives them, whatever the name.

#include <QLabel>

// Sets `texto` on `etiqueta`, taking points off its font, down to `puntosMinimos`,
// until the text fits the label's width. Text that still does not fit is cut with
// "…" and shown whole in the label's tooltip.
void encajarTexto(QLabel& etiqueta, const QString& texto, int puntosMinimos = 7);
