#pragma once
// Loads an image list (a strip of equal frames beside the executable) into
// separate frames; the key colour becomes transparent. A list is decoded once
// and its frames are shared by every window that asks for it again, for as long
// as its file holds the same bytes: asking twice costs a file read, not a decode.

#include "widgets/listasimagenes.h"

#include <QImage>
#include <QList>

// The frames of a list; empty when its file is missing or has another size.
QList<QImage> cargarLista(const listas::Lista& lista);
