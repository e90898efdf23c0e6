#pragma once
// TForm5: the guided assistant. It asks whether the student is in ESO or in
// Bachillerato, then shows the three ways forward from that stage as arrows,
// each explained in turn by a rising text while the arrow blinks. A click on an
// arrow flies the helicopter to it and brings out the buttons of that way; each
// button opens another window, which comes back here when left. The assistant
// computes nothing: it asks for a window with a signal, and the program body
// hides the assistant and opens that window, recording that the assistant
// opened it (desdeAsistente).
//
// The opener calls abrir() before showing the window: the start panel. Showing
// the window again (back from a window it opened) keeps the stage and the step
// and rebuilds the texts from the interface texts.

#include "startup/ventanamodulo.h"

#include "core/asistente.h"
#include "widgets/esperaanimaciones.h"

#include <QImage>
#include <QList>
#include <QTimer>

namespace Ui {
class TForm5;
}
class Etiqueta;
class QLabel;
class QFrame;

class TForm5 final : public VentanaDiseno<Ui::TForm5> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm5)

public:
    explicit TForm5(Entorno& entorno);

    // Opening from the main menu: the start panel.
    void abrir();

    // Event handlers (public so that tests drive them; timers tick by tick).
    void elegirEso();           // L41, Panel2, BotEso
    void elegirBachi();         // Lb1, Panel3, BotBachi
    void ImageClick(int paso);  // Image2..Image4 (2..4), Image6..Image8 (6..8)
    void TimerComienzoTimer();
    void TimerVuelaTimer();   // both stages: TimerVuela and TimerVuela2
    void TimerMueTexTimer();  // both stages: TimerMueTexFleESO and TimerMueTexFleBACHI
    void BotDiversiClick();
    void BotFP2Click();
    void BotFPClick();
    void BotCerrarClick();
    void BotCerrar2Click();
    void BotRetroAsisClick();

    QTimer TimerComienzo, TimerVuela, TimerVuela2, TimerMueTexFleESO, TimerMueTexFleBACHI;

    int paso() const { return m_paso; }
    bool enEso() const { return m_eso; }
    // The arrow picture of a step (2..4, 6..8).
    Etiqueta* flecha(int paso) const;
    // Whether an arrow shows its picture (a blinking arrow is blank half the time).
    bool flechaEncendida(int paso) const;
    // The buttons a step brings out.
    QList<QWidget*> botonesDe(int paso) const;

signals:
    // One request per window the assistant opens (its timers stopped, its lists closed).
    void pedidaGarantia();         // initial professional training, titles mode
    void pedidosCertificados();    // certificates of professionalism
    void pedidoMedio();            // grado medio, by titles, flying in
    void pedidoItinerarios();      // the ESO window's itineraries chart
    void pedidoCatalogo();         // catalogue of titles
    void pedidoCuestionarioEso();  // the ESO window with its questionnaire
    void pedidasProfesiones();     // professions questionnaire
    void pedidasCarreras();        // university degrees
    void pedidoSuperior();         // grado superior, titles panel
    void pedidoConsejo();          // advice questionnaire

protected:
    void showEvent(QShowEvent* e) override;
    // Closing by the title bar: every timer stops, then the exit question.
    void closeEvent(QCloseEvent* e) override;

private:
    void construirControles() override;
    void FormActivate();
    void prepararControles() override;
    void conectar() override;
    void pararTemporizadores();
    void reiniciarPaneles();
    void ocultarBotones();
    void encenderFlecha(int paso, bool encendida);
    void elegirEtapa(bool eso);
    // Hides the assistant and asks for a window.
    void irA(void (TForm5::*pedido)());
    QFrame* panelTexto() const;
    QLabel* etiquetaTexto() const;
    void ponerTextoDeFlecha();
    void aterrizar();  // the flight ended at once: the helicopter at its arrow, the step's buttons shown
    void mostrarLista(QWidget* panel, int izquierda, int alto, const std::vector<std::string>& lineas);

    QList<QImage> m_flechas;
    talvira::TextosAsistente m_textos;

    bool m_eso = true;
    int m_paso = 0;                                         // the arrow chosen (0: none yet)
    int m_dx = 0, m_dy = 0;                                 // flight step in pixels per tick
    int m_vuelo = 0;                                        // flight ticks
    EsperaAnimaciones m_espera{&TimerVuela, &TimerVuela2};  // the arrows wait for the flight
    int m_textoIndice = 0;                                  // the arrow text shown (0..2)
    int m_textoTicks = 0;
};
