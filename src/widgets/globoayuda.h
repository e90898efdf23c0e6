#pragma once
// GloboAyuda: the help balloon of the module windows. A message of eight lines is
// typed into it one line per tick of its timer (200 ms), beside a picture. Each
// balloon counts its own lines, and every message starts again at the first
// label: a message shown while another is still being typed is typed whole, not
// from where the other had got to (which left its first lines empty).

#include "core/mensajesayuda.h"

#include <QFrame>
#include <QTimer>

#include <array>

class QLabel;
namespace talvira {
struct Comunes;
}

class GloboAyuda final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GloboAyuda)

public:
    static constexpr int kLineas = 8;

    explicit GloboAyuda(QWidget* padre = nullptr);

    // The letter size, and the picture below the lines; the lines take the
    // balloon's width (call once the balloon has its size).
    void preparar(talvira::Comunes& comunes, const QImage& dibujo);

    // Clears the labels and types `mensaje`; without lines of its own the lines of
    // the previous message are typed again.
    void mostrarAyuda(const std::optional<talvira::MensajeAyuda>& mensaje);

    // No message: the typing stopped, the labels empty, the balloon hidden (a
    // window opened again starts without the message it was left with).
    void vaciar();

    // One tick: the next line into the next label; after the eighth the timer stops.
    void TimerAyudaTimer();

    // Lines typed of the current message (0..8).
    int lineasEscritas() const { return m_linea; }

    QTimer TimerAyuda;
    QLabel* etiqueta(int i) const { return m_etiquetas[static_cast<std::size_t>(i - 1)]; }  // LabelAyu1..8
    QLabel* chica() const { return m_chica; }

signals:
    void pulsado();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    talvira::Comunes* m_comunes = nullptr;
    std::array<QLabel*, kLineas> m_etiquetas{};
    QLabel* m_chica = nullptr;
    QImage m_dibujo;
    talvira::MensajeAyuda m_lineas;
    int m_linea = 0;
};
