#pragma once
// The vertical gradient of the university windows' backgrounds: white at the
// top to a colour at the bottom, one colour step per pixel row.

#include <QColor>
#include <QImage>

void pintarDegradado(QImage& img, const QColor& abajo);
