#pragma once
// GraficoBarras: the paint box of the statistics windows. It draws the rows of
// a horizontal bar chart, computed by the core (core/graficobarras.h), on its
// background colour: texts, the picture left of a row's name, bars with their
// joining line and label box. Repainting redraws the rows last given; with no
// rows it shows its background only.

#include "core/graficobarras.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

#include <vector>

class QPainter;

class GraficoBarras final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GraficoBarras)

public:
    explicit GraficoBarras(QWidget* padre = nullptr);

    // The picture lists the rows refer to (ImagenGrafico::lista) and the background.
    void ponerDibujos(std::vector<QList<QImage>> listas, const QColor& fondo);

    void mostrar(std::vector<talvira::FilaDibujo> filas);
    const std::vector<talvira::FilaDibujo>& filas() const { return m_filas; }

signals:
    // The mouse wheel, in steps (positive: away from the student).
    void ruedaGirada(int pasos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void pintarFila(QPainter& p, const talvira::FilaDibujo& f) const;

    std::vector<talvira::FilaDibujo> m_filas;
    std::vector<QList<QImage>> m_listas;
    QColor m_fondo{0xFD, 0xEC, 0xC0};
};
