#include "ventanamodulo.h"

#include "aviso.h"
#include "comunes.h"
#include "principal.h"
#include "recursos.h"
#include "salida.h"
#include "ventanas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

VentanaModulo::VentanaModulo(Entorno& entorno, const QString& nombre) : QWidget(nullptr), m_entorno(entorno) {
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Orientación Escolar"));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_scroll);
    m_cliente = new QWidget;
    m_cliente->setFixedSize(1024, 768);
    m_scroll->setWidget(m_cliente);

    const auto& c = entorno.comunes;
    if (c.altoPantalla < c.altoMinimo) {
        resize(1024, std::max(200, c.altoPantalla - 60));
        setMaximumSize(1024, 768);
    } else {
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedSize(1024, 768);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolor(c.colorFondo));
    setPalette(pal);
    setAutoFillBackground(true);
    if (c.centrarVentanas)
        if (auto* pantalla = QGuiApplication::primaryScreen())
            move(pantalla->availableGeometry().center() - rect().center());
}

void VentanaModulo::estilizar() {
    const auto& c = m_entorno.comunes;
    const QFont sans(QStringLiteral("Sans"), 10);
    for (auto* w : m_cliente->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w))
            w->setFont(sans);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setCursor(Qt::PointingHandCursor);
        if (auto* vista = qobject_cast<QAbstractItemView*>(w)) {
            vista->setFont(sans);
            QPalette p = vista->palette();
            p.setColor(QPalette::Base, qcolor(c.colorFondo));
            vista->setPalette(p);
        } else if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) && w->objectName().startsWith("Panel")) {
            w->setFont(sans);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, qcolor(c.colorPanel));
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
    }
}

void VentanaModulo::volver() {
    auto& v = m_entorno.ventanas;
    QWidget* destino = v.form0;
    if (m_entorno.comunes.desdeAsistente && v.asistente) destino = v.asistente;
    if (destino) destino->show();
    hide();
}

bool VentanaModulo::preguntarSalida() {
    auto& v = m_entorno.ventanas;
    if (!v.form4) return false;
    if (!v.form4->preguntar(qtexto(m_entorno.comunes.textos.t(49)))) return false;
    if (v.form0) v.form0->show();
    terminarPrograma(m_entorno);
    return true;
}

void VentanaModulo::closeEvent(QCloseEvent* e) {
    cerrarSiSeConfirma(e, m_saliendo, [this] { return preguntarSalida(); });
}
