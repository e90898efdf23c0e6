#pragma once
// Pictures from the program's folder: reading one safely, and tiling one over
// an image.

#include <QImage>
#include <QString>

class QPainter;
class QRect;

// Reads a picture file. False when the file is missing, holds no picture or is a
// bitmap cut short (the toolkit's reader would keep the rows it could read and
// leave the others undefined).
bool leerDibujo(QImage& destino, const QString& fichero);
// The same for the bytes of a picture file already read.
bool leerDibujo(QImage& destino, const QByteArray& datos);

// Covers the whole of `lienzo` with copies of `dibujo`, rows from the top, each
// row from the left.
void pintarMosaico(QImage& lienzo, const QImage& dibujo);
// The same pattern (copies from the painter's origin) drawn only where it meets `zona`.
void pintarMosaico(QPainter& pintor, const QRect& zona, const QImage& dibujo);
