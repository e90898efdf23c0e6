#pragma once
// TFormCat: the catalogue of titles. It answers what can be studied in one
// professional family: the families of "familias" are listed on the left with
// their icons; a family fills five lists on the right (university degrees,
// grado superior, grado medio, basic / initial programmes, certificates of
// professionalism), built by the core (core/catalogo.h) from the tables loaded
// at start-up. A click on an entry opens a small panel with its details; a
// degree's access requirements come from the degree explorer, asked for with
// requisitosGradoPedidos and answered through mostrarRequisitosGrado (the
// program body wires both). The whole family can be printed. Back returns to
// the main menu or the assistant; closing the window does the same, without the
// exit question.
//
// The opener calls abrir() before showing the window: that is its activation.

#include "core/catalogo.h"
#include "startup/ventanamodulo.h"

#include <QImage>
#include <QList>
#include <QTimer>

class QListWidget;
namespace Ui {
class TFormCat;
}

class TFormCat final : public VentanaDiseno<Ui::TFormCat> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormCat)

public:
    explicit TFormCat(Entorno& entorno);

    // Opening by another window: the help line slides in again.
    void abrir();

    // The family chosen (1-based line of "familias"; 0 before any) and its lists.
    int familia() const { return m_familia; }
    const talvira::ListasDeCatalogo& listas() const { return m_listas; }

    // Event handlers (public so that tests drive them; the timer tick by tick).
    void ListFamClick(int fila);
    // A click on row `fila` of ListCat1..ListCat5.
    void ListCatMouseUp(talvira::ListaCatalogo lista, int fila);
    void botcerrarClick();
    void BotRetrocederMouseUp();
    void BotImprimirMouseUp();
    void TimerAyuTimer();

    QTimer TimerAyu;

public slots:
    // The access-requirements lines of the degree asked for, shown in the details.
    void mostrarRequisitosGrado(const std::vector<std::string>& lineas);

signals:
    // The access requirements of degree d are wanted.
    void requisitosGradoPedidos(int d);

private:
    void construirControles() override;
    void prepararControles() override;
    void ponerTextos() override;
    void conectar() override;
    QListWidget* listaCat(talvira::ListaCatalogo lista) const;
    void listarFamilias();
    void mostrarDetalle(const std::vector<std::string>& lineas);

    QList<QImage> m_iconos, m_imagenesGrados;
    int m_familia = 0;
    talvira::ListasDeCatalogo m_listas;
};
