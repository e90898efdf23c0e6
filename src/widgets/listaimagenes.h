#pragma once
// Loads an image list (a strip of equal frames beside the executable) into
// separate frames; the key colour becomes transparent. A list is decoded once
// and its frames are shared by every window that asks for it again, for as long
// as its file holds the same bytes: asking twice costs a file read, not a decode.

#include "core/listasimagenes.h"

#include <QImage>
#include <QList>

// The frames of a list; empty when its file is missing or has another size.
QList<QImage> cargarLista(const listas::Lista& lista);

// Start-up's check of a list: reads its file and tells whether it can be cut into
// its frames. A list checked so is kept as read, decoded the first time a window
// asks for it, and handed out from memory from then on (no second read) until it
// is checked again at the next start-up.
bool prepararLista(const listas::Lista& lista);

// The frames kept in `guardada`, loaded into it the first time they are wanted
// (again while the list could not be read): for a window that needs a list only
// when it fills a view, not when it is created.
const QList<QImage>& cargarListaUnaVez(QList<QImage>& guardada, const listas::Lista& lista);
