#pragma once
// TCertifica: the certificates of professionalism. Its data are "certifica"
// (families, their areas, the certificates of each area) and "certificah" (each
// certificate's requirement codes, hours and description), split and renumbered
// when the window is created (core/certificados.h) and only put on screen here.
//
// Screens: the nine families (with a help panel and a sliding heading) → one
// family's areas; resting the mouse on an area lists its certificates beside it
// → a certificate's name, requirements, hours and description, which can be
// printed with the rest of its area; a button opens the public employment
// service's page on the certificates. "Back" returns to the families, and from
// there to the window that opened this one; closing it does the same without a
// question.
//
// The opener calls abrir() before showing the window: that is its activation.

#include "startup/ventanamodulo.h"

#include <QTimer>

class QListWidget;

#include <vector>

namespace Ui {
class TCertifica;
}

class TCertifica final : public VentanaDiseno<Ui::TCertifica> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCertifica)

public:
    explicit TCertifica(Entorno& entorno);

    enum class Pantalla { familias, areas };
    Pantalla pantalla() const { return m_pantalla; }

    // Opening by another window: the families, the help and the headings start again.
    void abrir();

    // Event handlers (public so that tests drive them; timers tick by tick).
    void ListSelFpMouseUp(int fila);
    void ListTitFPMouseMove(int fila);
    void ListFPExpliMouseUp(int fila);
    void BotImprimirClick();
    void BotInternetMouseUp();
    void BotRetrocederFPClick();
    void TimerAyuTimer();
    void TimerAyudaTimer();

    QTimer TimerAyu, TimerAyuda;

    // The certificate lines of the rows of ListFPExpli and the one chosen.
    const std::vector<int>& certificadosListados() const { return m_certificadoFila; }
    int certificadoElegido() const { return m_certificado; }

private:
    void construirControles() override;
    void ponerTextos() override;
    void prepararControles() override;
    void conectar() override;
    void primeraVista() override;
    void pararTemporizadores();
    void mostrarFamilias();
    static int altoDeLista(const QListWidget& lista);
    void ajustarAlto(QListWidget& lista) const;

    Pantalla m_pantalla = Pantalla::familias;
    std::vector<int> m_areaFila, m_certificadoFila;
    int m_areaSenalada = -1;
    int m_certificado = 0;
    int m_pasoAyuda = 0;
};
