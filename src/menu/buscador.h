#pragma once
// TFormBuscar: the search across everything the program knows. It is created
// last, once every window has loaded its tables, and builds the core's index
// from them (core/busqueda.h). As the student types, the hits are listed grouped
// by kind, each group under its heading and icon, the best first; the arrows
// walk the rows (Down from the field to the first hit, Up from the first hit back
// to the field) and Enter or a click chooses one. A chosen hit is asked for with
// resultadoElegido: the program body opens the window that shows it, at that
// item, and leaving that window comes back here. Opened from the main menu's
// search button and by Ctrl+F in any window; leaving returns to the opener.

#include "core/busqueda.h"
#include "startup/ventanamodulo.h"

#include <QImage>
#include <QList>

#include <vector>

namespace Ui {
class TFormBuscar;
}

class TFormBuscar final : public VentanaDiseno<Ui::TFormBuscar> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormBuscar)

public:
    explicit TFormBuscar(Entorno& entorno);

    // Opening by the menu or Ctrl+F: the field takes the keyboard, its text
    // (the last search) selected so that typing starts a new one.
    void abrir();
    // The hits of `consulta` listed (what typing in the field does).
    void buscar(const QString& consulta);
    // Row `fila` of the list chosen: a hit asks for its window; headings and
    // notes do nothing.
    void elegirFila(int fila);

    // The index of every window's tables, built once: just after the main menu is
    // first drawn (the program body asks for it then), or at the first search.
    void prepararIndice();
    const talvira::IndiceBusqueda& indice() {
        prepararIndice();
        return m_indice;
    }
    // The hit shown on row `fila`; nothing for a heading or a note.
    const talvira::ElementoBusqueda* elementoDeFila(int fila) const;

signals:
    void resultadoElegido(const talvira::ElementoBusqueda& elemento);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construirControles() override;
    void prepararControles() override;
    void ponerTextos() override;
    void conectar() override;
    void nota(const QString& texto);

    talvira::IndiceBusqueda m_indice;
    bool m_indicePreparado = false;
    QList<QImage> m_iconos;
    std::vector<talvira::ElementoBusqueda> m_elementos;  // the hits listed, in row order
    std::vector<int> m_elementoDeFila;                   // by row: index into m_elementos, or -1
};
