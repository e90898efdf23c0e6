#pragma once
// TFlomce: the LOMCE window. A diagram of secondary education builds up over
// ten steps as the student clicks the arrows (each step explained on the left,
// the new parts blinking); once complete, each of its forty buttons shows its
// detail (a course's subjects or an explanation) and the calendar button the
// implementation calendar. Every text comes from "informa_l" and "materias_l"
// through core/lomce.h. Leaving (the back button or the close box) returns to
// the ESO window.

#include "startup/ventanamodulo.h"

#include <QImage>
#include <QList>
#include <QTimer>

#include <array>
#include <vector>

class QPushButton;

namespace Ui {
class TFlomce;
}

class TFlomce final : public VentanaDiseno<Ui::TFlomce> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFlomce)

public:
    explicit TFlomce(Entorno& entorno);

    // Opening from the ESO window (its activation): the first step's explanation
    // is shown again; the step reached is kept.
    void abrir();

    int paso() const { return m_paso; }
    // The diagram button with detail number v (1..40).
    QPushButton* boton(int v) const;

    // Event handlers (public so that tests drive them; timers tick by tick).
    void BitFleDeClick();
    void BitFleIzClick();
    void BitFleESO1Click(int v);
    void BitImplantaClick();
    void BotCerrarClick();
    void BitRetroClick();
    void TimerParTimer();
    void TimerfleTimer();

    QTimer TimerPar, Timerfle;

signals:
    // The student left: the ESO window shows again.
    void vuelta();

protected:
    // The close box leaves the same way as the back button.
    void closeEvent(QCloseEvent* e) override;

private:
    void construirControles() override;
    void prepararControles() override;
    void ponerTextos() override;
    void conectar() override;
    void pasoLomce(int s);
    void mostrarExplicacion(int s);
    void mostrarLineas(class QListWidget& lista, const std::vector<std::string>& lineas);
    void mostrarHasta(int s);
    // The running step's blinking ended at once, its parts left shown.
    void acabarParpadeo();
    std::vector<QWidget*> elementosDePaso(int s) const;

    std::array<QPushButton*, 41> m_botones{};  // by detail number; 0 unused
    QList<QImage> m_glifos, m_imagenesGrados;
    int m_paso = 0;
    int m_parpadeo = 0;  // ticks of TimerPar
    int m_flecha = 0;    // ticks of Timerfle
};
