#include "startup/ventanamodulo.h"

#include "core/comunes.h"
#include "core/curso.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "startup/salida.h"
#include "startup/ventanas.h"
#include "widgets/encajar.h"
#include "widgets/lienzo.h"
#include "widgets/teclado.h"
#include "widgets/textoplano.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace txt = talvira::txt;

QWidget* montarMarco(QWidget& ventana, const talvira::Comunes& c) {
    auto* scroll = new QScrollArea(&ventana);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // the keyboard goes to the controls, not to the frame
    auto* capa = new QVBoxLayout(&ventana);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(scroll);
    auto* cliente = new QWidget;
    cliente->setFixedSize(1024, 768);
    scroll->setWidget(cliente);
    const int barra = ventana.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    const auto medida = talvira::medidaVentana(c, barra);
    if (medida.desplazable) {
        ventana.setMaximumSize(1024 + barra, 768 + barra);
        ventana.resize(medida.ancho, medida.alto);
    } else {
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ventana.setFixedSize(1024, 768);
    }
    return cliente;
}

void centrarEnPantalla(QWidget& ventana) {
    const auto* pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect zona = pantalla->availableGeometry();
    QPoint esquina = zona.center() - ventana.rect().center();
    // A window as large as the free area starts at its top left corner, its title bar on the screen.
    esquina.rx() = std::max(esquina.x(), zona.left());
    esquina.ry() = std::max(esquina.y(), zona.top());
    ventana.move(esquina);
}

VentanaModulo::VentanaModulo(Entorno& entorno, const QString& nombre) : QWidget(nullptr), m_entorno(entorno) {
    instalarTeclado(qcolor(entorno.comunes.colorResalte));  // first: the screen reader reads it as a window
    setObjectName(nombre);
    setWindowTitle(QString::fromStdString(
        entorno.comunes.textos.t(txt::kTituloPrograma)));  // until shown with the centre
    const auto& c = entorno.comunes;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolor(c.colorFondo));
    setPalette(pal);
    setAutoFillBackground(true);
}

void VentanaModulo::asegurarControles() const {
    if (m_construida) return;
    m_construida = true;  // before building: the building itself uses the form
    auto* ventana = const_cast<VentanaModulo*>(this);
    ventana->m_cliente = montarMarco(*ventana, m_entorno.comunes);
    if (m_entorno.comunes.centrarVentanas) centrarEnPantalla(*ventana);
    ventana->montarDiseno();
    ventana->construirControles();
}

void VentanaModulo::setVisible(bool visible) {
    if (visible) asegurarControles();
    QWidget::setVisible(visible);
}

void VentanaModulo::estilizar() {
    const auto& c = m_entorno.comunes;
    textoPlano(*this);
    // One letter for the whole design, which every control inherits unless it sets its own.
    cliente()->setFont(fuente(10));
    for (auto* w : cliente()->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setCursor(Qt::PointingHandCursor);
        if (auto* vista = qobject_cast<QAbstractItemView*>(w)) {
            vista->setTabKeyNavigation(false);  // Tab leaves a list or grid
            QPalette p = vista->palette();
            p.setColor(QPalette::Base, qcolor(c.colorFondo));
            vista->setPalette(p);
        } else if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) &&
                   w->objectName().startsWith("Panel")) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, qcolor(c.colorPanel));
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
    }
}

void VentanaModulo::volver() {
    if (m_procedencia == Procedencia::desdeMasInformacion) {
        // opened over the itineraries chart: hiding uncovers it, once
        abiertaDesde(nullptr, Procedencia::menu);
        hide();
        return;
    }
    QWidget* destino = m_abridor ? m_abridor.data() : m_entorno.ventanas.inicio;
    if (destino) {
        destino->show();
        destino->raise();
    }
    hide();
}

bool VentanaModulo::preguntarSalida() {
    if (!m_entorno.plataforma.preguntarEnCaja(qtexto(m_entorno.comunes.textos.t(txt::kQuieresCerrarTalvira))))
        return false;
    if (auto* menu = m_entorno.ventanas.inicio) menu->show();
    terminarPrograma(m_entorno);
    return true;
}

void VentanaModulo::encajarCentroYCurso(QLabel& cabecera) const {
    encajarTexto(cabecera, qtexto(talvira::quitarBlancos(m_entorno.comunes.nombreCentro)) +
                               QStringLiteral(" - ") + QLatin1String(talvira::kCursoEscolar));
}

void VentanaModulo::showEvent(QShowEvent* e) {
    if (!m_vista) {
        m_vista = true;
        primeraVista();
    }
    nombrarControles(*this);
    QWidget::showEvent(e);
    activateWindow();  // the keyboard goes to the window just opened
}

void VentanaModulo::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Escape leaves as the screen's own back or leave button does; without one, as the title bar's close.
    if (auto* vuelta = botonDeVuelta(*this))
        vuelta->click();
    else
        close();
}

void VentanaModulo::closeEvent(QCloseEvent* e) {
    if (m_alCerrar) {
        m_alCerrar();
        volver();
        e->ignore();  // hidden, not closed: the window lives until the end
        return;
    }
    cerrarSiSeConfirma(e, m_saliendo, [this] { return preguntarSalida(); });
}

void VentanaModulo::borrarControles() {
    // One child at a time: deleting one may delete others.
    while (!children().isEmpty()) delete children().constLast();
}

void VentanaModulo::crearVentana(Lienzo* suelo, Lienzo* arriba, Lienzo* izquierda, Lienzo* derecha) {
    pintarMarco(suelo, arriba, izquierda, derecha);
    crearVentana();
}

void VentanaModulo::crearVentana() {
    estilizar();
    prepararControles();
    ponerTextos();
    conectar();
}

void VentanaModulo::pintarMarco(Lienzo* suelo, Lienzo* arriba, Lienzo* izquierda, Lienzo* derecha) {
    const auto& c = m_entorno.comunes;
    const auto& r = m_entorno.recursos;
    // Painted from the tiles whenever they are drawn: the window keeps no window-sized picture.
    const QColor fondo = qcolor(c.colorFondo);
    pintarMosaico(*suelo, r.dibujoSuelo, fondo);
    pintarMosaico(*arriba, r.dibujoMarcoAr, fondo);
    pintarMosaico(*izquierda, r.dibujoMarco, fondo);
    pintarMosaico(*derecha, r.dibujoMarco2, fondo);
    derecha->move(cliente()->width() - derecha->width(), 0);
    suelo->lower();
}
