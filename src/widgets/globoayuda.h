#pragma once
// GloboAyuda: the help balloon of the module windows. A message of eight lines is
// typed into it one line per tick of its timer (200 ms), beside a picture. The
// label position and the line reached are the two help-step counters shared by
// the balloons of every window: they go back to 0 only after the eighth line, so
// a message shown while another is still being typed continues where that one
// had got to, and the labels already passed stay empty.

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

    // The shared counters and letter size, and the picture below the lines; the
    // lines take the balloon's width (call once the balloon has its size).
    void preparar(talvira::Comunes& comunes, const QImage& dibujo);

    // Clears the labels and types `mensaje`; without lines of its own the lines of
    // the previous message are typed again.
    void mostrarAyuda(const std::optional<talvira::MensajeAyuda>& mensaje);

    // One tick: the next line into the next label; after the eighth the timer
    // stops and the counters return to 0.
    void TimerAyudaTimer();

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
};
