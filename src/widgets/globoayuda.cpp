#include "widgets/globoayuda.h"

#include "core/comunes.h"
#include "widgets/estilo.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {
constexpr int kAltoLinea = 20, kMargen = 10, kAnchoDibujo = 100, kAltoDibujo = 140;
}

GloboAyuda::GloboAyuda(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("payuda"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    for (int i = 0; i < kLineas; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("LabelAyu%1").arg(i + 1));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(kMargen, kMargen + i * kAltoLinea, 240, kAltoLinea);
        m_etiquetas[static_cast<std::size_t>(i)] = l;
    }
    m_chica = new QLabel(this);
    m_chica->setObjectName(QStringLiteral("chica"));
    m_chica->setAlignment(Qt::AlignCenter);
    TimerAyuda.setInterval(200);
    connect(&TimerAyuda, &QTimer::timeout, this, &GloboAyuda::TimerAyudaTimer);
}

void GloboAyuda::preparar(talvira::Comunes& comunes, const QImage& dibujo) {
    m_comunes = &comunes;
    m_dibujo = dibujo;
    // the lines take the balloon's width, as its design gives it
    for (int i = 0; i < kLineas; ++i)
        m_etiquetas[static_cast<std::size_t>(i)]->setGeometry(kMargen, kMargen + i * kAltoLinea,
                                                              width() - 2 * kMargen, kAltoLinea);
    // the picture sits below the lines, at the balloon's right
    m_chica->setGeometry(width() - kAnchoDibujo - kMargen, kMargen + kLineas * kAltoLinea + 4, kAnchoDibujo,
                         kAltoDibujo);
}

void GloboAyuda::mostrarAyuda(const std::optional<talvira::MensajeAyuda>& mensaje) {
    const int ajuste = m_comunes ? m_comunes->ajusteLetra : 0;
    for (QLabel* l : m_etiquetas) {
        l->clear();
        l->setFont(fuente(10 + ajuste));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    if (mensaje) m_lineas = *mensaje;
    m_linea = 0;
    TimerAyuda.start();
    show();
}

void GloboAyuda::vaciar() {
    TimerAyuda.stop();
    for (QLabel* l : m_etiquetas) l->clear();
    m_lineas = {};
    m_linea = 0;
    hide();
}

void GloboAyuda::TimerAyudaTimer() {
    if (m_linea >= kLineas) {
        TimerAyuda.stop();
        return;
    }
    const auto i = static_cast<std::size_t>(m_linea++);
    m_etiquetas[i]->setText(qtexto(m_lineas[i]));
    if (!m_dibujo.isNull())
        m_chica->setPixmap(QPixmap::fromImage(m_dibujo).scaled(m_chica->size(), Qt::KeepAspectRatio));
    if (m_linea >= kLineas) TimerAyuda.stop();
}

void GloboAyuda::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit pulsado();
    QFrame::mouseReleaseEvent(e);
}
