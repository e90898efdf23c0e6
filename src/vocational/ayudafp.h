#pragma once
// Pieces the basic-training and certificates windows share: their heading and
// school-year labels, and the help panel in which the girl's picture explains
// the window line by line.

#include <QImage>

class Etiqueta;
class QFrame;
class QLabel;
namespace talvira {
struct Comunes;
}

// The heading and the school year: "Sans" 22 bold, navy with a white shadow.
void prepararCabeceraFp(Etiqueta& titulo, Etiqueta& ano, const talvira::Comunes& c);

// The help panel: the picture at its left, its lines LabelAyu1..LabelAyu7 empty.
void prepararAyudaFp(QFrame& panel, QLabel& dibujo, const QImage& chica);
// Every line of the help panel emptied.
void limpiarAyudaFp(QFrame& panel);
// Line `n` (1..7) of the help panel.
void ponerLineaAyudaFp(QFrame& panel, int n, const QString& texto);
