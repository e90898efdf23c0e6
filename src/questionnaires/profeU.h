#pragma once
// Tprofe: the professional-interest questionnaire. Its sentences, activities and
// professions ("fralargas", "fracortas", "activida", "profesio") load at its
// creation with the studies linked to each profession; the rounds, the scores
// and every list it shows come from core/rondasprofesiones.h.
//
// Screens: the introduction → the long sentences, one at a time, Yes or No →
// the review (one to three kept) → the pages of short sentences → the single
// choice → the results (the two best activities, the professions of the chosen
// sentence; hovering shows an activity's professions and a profession's
// studies). When the kept sentences lead to no short sentence, or no activity
// scores, the window says so and offers to start again. Opened by door 7 and by
// the guided assistant through BotCuestioClick.

#include "core/rondasprofesiones.h"
#include "startup/ventanamodulo.h"
#include "widgets/esperaanimaciones.h"

#include <QImage>
#include <QList>
#include <QTimer>

namespace Ui {
class Tprofe;
}
class QListWidget;

class Tprofe final : public VentanaDiseno<Ui::Tprofe> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tprofe)

public:
    explicit Tprofe(Entorno& entorno);

    const talvira::RondasProfesiones& rondas() const { return m_rondas; }

    // The entry point: a new run from the introduction.
    void BotCuestioClick();
    // Profession p's results (the search): its activities, the profession and
    // the studies that lead to it; back starts a new run.
    void mostrarProfesion(int p);

    // Event handlers (public so that tests drive them; timers tick by tick).
    void botSiClick();
    void BotNoClick();
    void ListCuesMouseUp(int fila);
    void ListSelMouseUp(int fila);
    void BotFraSigClick();
    void BotFraRetClick();
    void ListResulActMouseMove(int fila);
    void ListResulProfMouseMove(int fila);
    void ListTitMouseDown();
    void BotImpClick();
    void BotGrabarClick();
    void BotAcabarClick();
    void TimerFraseTimer();
    void TimerAyuTimer();
    void TimerAyu0Timer();

    QTimer TimerFrase, TimerAyu, TimerAyu0;

protected:
    void closeEvent(QCloseEvent* e) override;
    // A sentence is answered by 1 (Yes) or 2 (No) too, as by its buttons.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construirControles() override;
    void ponerTextos() override;
    void prepararControles() override;
    void conectar() override;
    void pararTemporizadores();
    void responder(bool si);
    void mostrarPaso();
    void mostrarRonda1();
    void mostrarLista();
    void mostrarResultados();
    void ofrecerEmpezar(const QString& motivo);
    void resaltarSolo(QListWidget& lista, int fila);
    void acabar(bool segundaLinea);

    talvira::RondasProfesiones m_rondas;
    QList<QImage> m_iconos;
    QRect m_lugarFrase;                       // PanelFrase's place once grown
    EsperaAnimaciones m_espera{&TimerFrase};  // an answer waits for the sentence to rise
    int m_pasosAyu = 0;
};
