#include "widgets/teclado.h"

#include "widgets/etiqueta.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kGrosorMarco = 3;

// The frame around the focused control: drawn over the control's surroundings,
// transparent to the mouse, following the control as it moves.
class MarcoFoco final : public QWidget {
public:
    MarcoFoco(QWidget* padre, const QColor& color) : QWidget(padre), m_color(color) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("marcoFoco"));
    }
    void rodear(const QRect& control) {
        setGeometry(control.adjusted(-kGrosorMarco, -kGrosorMarco, kGrosorMarco, kGrosorMarco));
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen lapiz(m_color, kGrosorMarco);
        lapiz.setJoinStyle(Qt::MiterJoin);
        p.setPen(lapiz);
        p.drawRect(QRectF(rect()).adjusted(kGrosorMarco / 2.0, kGrosorMarco / 2.0, -kGrosorMarco / 2.0,
                                           -kGrosorMarco / 2.0));
    }

private:
    QColor m_color;
};

// A clickable label as the screen reader sees it: a button named by its caption
// (in one line), described by its hint, pressed by its action.
class AccesibleEtiqueta final : public QAccessibleWidget {
public:
    explicit AccesibleEtiqueta(Etiqueta* e) : QAccessibleWidget(e, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        const auto* e = static_cast<const Etiqueta*>(widget());
        if (t == QAccessible::Name)
            return e->accessibleName().isEmpty() ? textoEnUnaLinea(e->text()) : e->accessibleName();
        if (t == QAccessible::Description)
            return e->accessibleDescription().isEmpty() ? textoEnUnaLinea(e->toolTip())
                                                        : e->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& accion) override {
        if (accion == pressAction()) emit static_cast<Etiqueta*>(widget())->pulsada();
    }
};

QAccessibleInterface* fabricaAccesible(const QString& clase, QObject* objeto) {
    // The program's windows are windows to the screen reader, not fillers.
    if (clase == QLatin1String("QWidget") && static_cast<QWidget*>(objeto)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Window);
    if (clase == QLatin1String("Etiqueta")) {
        auto* e = static_cast<Etiqueta*>(objeto);
        if (e->focusPolicy() & Qt::TabFocus) return new AccesibleEtiqueta(e);
    }
    return nullptr;
}

// Whether a signal of an object is connected (QObject keeps that to itself and its kind).
struct Conexiones : QObject {
    static bool conectada(const QObject& o, const QMetaMethod& senal) {
        return (o.*(&Conexiones::isSignalConnected))(senal);
    }
};

bool esEnter(int tecla) {
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

constexpr const char* kNombreDeducido = "talviraNombreDeducido";
constexpr const char* kPorNombrar = "talviraPorNombrar";

// The label a sighted student reads as the control's heading: over it (its
// bottom edge at most 60 pixels above the control's top, overlapping it
// horizontally) or on its left (on the same line, at most 200 pixels away); the
// nearest in the control's panel, else in the panels around it. A hidden label
// heads a control hidden with it (the same screen, not yet shown), never a
// shown one.
QString encabezadoDe(const QWidget& control) {
    const QWidget* ventana = control.window();
    const bool controlVisible = control.isVisibleTo(ventana);
    QRect caja = control.geometry();
    for (const QWidget* padre = control.parentWidget(); padre && !padre->isWindow();
         caja.translate(padre->pos()), padre = padre->parentWidget()) {
        const QLabel* mejor = nullptr;
        int distancia = 201;
        for (const auto* l : padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if ((controlVisible && !l->isVisibleTo(ventana)) || textoEnUnaLinea(l->text()).isEmpty())
                continue;
            const QRect g = l->geometry();
            const bool encima = caja.top() - g.bottom() >= -4 && caja.top() - g.bottom() <= 60 &&
                                g.right() >= caja.left() && g.left() <= caja.right();
            const bool izquierda = caja.left() - g.right() >= -4 && caja.left() - g.right() <= 200 &&
                                   g.bottom() >= caja.top() && g.top() <= caja.bottom();
            const int d = encima ? caja.top() - g.bottom() : izquierda ? caja.left() - g.right() : 1000;
            if (d < distancia) {
                distancia = d;
                mejor = l;
            }
        }
        if (mejor) return textoEnUnaLinea(mejor->text());
    }
    return {};
}

// Whether the control's name is the program's to find (see nombrarControles):
// a focusable or pressable control, not a label, not a captioned button, not
// named by its window.
bool porNombrar(const QWidget& w) {
    if (w.objectName() == QLatin1String("marcoFoco") || qobject_cast<const QLabel*>(&w)) return false;
    const auto* boton = qobject_cast<const QAbstractButton*>(&w);
    if (w.focusPolicy() == Qt::NoFocus && !boton) return false;
    if (boton && !textoEnUnaLinea(boton->text()).isEmpty()) return false;
    return w.accessibleName().isEmpty() || w.property(kNombreDeducido).toBool();
}

// The control named by its hint, else (not a button) by its heading; kept when neither says anything.
void deducirNombre(QWidget& w) {
    QString nombre = textoEnUnaLinea(w.toolTip());
    if (nombre.isEmpty() && !qobject_cast<QAbstractButton*>(&w)) nombre = encabezadoDe(w);
    if (nombre.isEmpty() || nombre == w.accessibleName()) return;
    w.setAccessibleName(nombre);
    w.setProperty(kNombreDeducido, true);
}

// The letter of `rotulo` that becomes its mnemonic: the first free one that begins a word, else any free
// one; only the letters a to z (others are hard to type with Alt); -1 when none is free.
int letraLibre(const QString& rotulo, const QString& usadas) {
    auto libre = [&](int i) {
        const QChar c = rotulo.at(i).toLower();
        return c >= QLatin1Char('a') && c <= QLatin1Char('z') && !usadas.contains(c);
    };
    for (int i = 0; i < rotulo.size(); ++i)
        if ((i == 0 || !rotulo.at(i - 1).isLetterOrNumber()) && libre(i)) return i;
    for (int i = 0; i < rotulo.size(); ++i)
        if (libre(i)) return i;
    return -1;
}

constexpr const char* kConMnemonicos = "talviraMnemonicos";

// Where the '&' that marks a caption's mnemonic is ("&&" is an ampersand); -1 when none.
int marcaDe(const QString& rotulo) {
    for (int i = 0; i + 1 < rotulo.size(); ++i) {
        if (rotulo.at(i) != QLatin1Char('&')) continue;
        if (rotulo.at(i + 1) != QLatin1Char('&')) return i;
        ++i;
    }
    return -1;
}

// A button of a window with mnemonics coming into view keeps a letter no other shown button of the window
// has: its own while free, else the first free one of its caption, else none. A caption the window set
// since (without a mark) gets one the same way.
void ajustarMnemonico(QPushButton& boton) {
    QWidget* ventana = boton.window();
    if (!ventana->property(kConMnemonicos).toBool() || boton.text().contains(QLatin1Char('\n'))) return;
    QString usadas;
    for (const auto* b : ventana->findChildren<QPushButton*>())
        if (const int m = marcaDe(b->text()); b != &boton && m >= 0 && b->isVisible())
            usadas += b->text().at(m + 1).toLower();
    QString rotulo = boton.text();
    const int propia = marcaDe(rotulo);
    if (propia >= 0 && !usadas.contains(rotulo.at(propia + 1).toLower())) return;
    if (propia >= 0) rotulo.remove(propia, 1);
    const int i = letraLibre(rotulo, usadas);
    const QString nuevo = i < 0 ? rotulo : rotulo.left(i) + QLatin1Char('&') + rotulo.mid(i);
    if (nuevo != boton.text()) boton.setText(nuevo);
}

// The controls of one window whose names nombrarControles finds, listed at its first call.
class PorNombrar final : public QObject {
public:
    explicit PorNombrar(QWidget& ventana) : QObject(&ventana) {
        for (auto* w : ventana.findChildren<QWidget*>())
            if (w->window() == &ventana && porNombrar(*w)) m_controles << w;
    }
    void nombrar() {
        for (const auto& w : std::as_const(m_controles))
            if (w) deducirNombre(*w);
    }

private:
    QList<QPointer<QWidget>> m_controles;
};

class Teclado final : public QObject {
public:
    // Tab leaves the view; Enter on it answers as a click (see activada).
    void prepararVista(QAbstractItemView& vista) {
        vista.setTabKeyNavigation(false);
        if (vista.property("talviraEnter").toBool()) return;
        vista.setProperty("talviraEnter", true);
        QAbstractItemView* v = &vista;
        connect(v, &QAbstractItemView::activated, this,
                [this, v](const QModelIndex& fila) { activada(v, fila); });
    }

    explicit Teclado(const QColor& marco) : QObject(qApp), m_colorMarco(marco) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* ahora) { enmarcar(ahora); });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::FocusIn:
                if (auto* w = qobject_cast<QWidget*>(objeto); w && porNombrar(*w))
                    deducirNombre(*w);  // its heading as it reads now
                if (auto* vista = qobject_cast<QAbstractItemView*>(objeto)) prepararVista(*vista);
                if (auto* boton = qobject_cast<QAbstractButton*>(objeto)) {
                    // What the pointer over a button opens (a menu of more buttons), the focus opens too.
                    QEnterEvent encima(QPointF(boton->rect().center()),
                                       boton->mapToGlobal(QPointF(boton->rect().center())),
                                       boton->mapToGlobal(QPointF(boton->rect().center())));
                    QCoreApplication::sendEvent(boton, &encima);
                }
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyRelease:
                m_enterEn = nullptr;
                break;
            case QEvent::KeyPress:
                if (teclaPulsada(objeto, *static_cast<QKeyEvent*>(evento))) return true;
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                if (auto* boton = qobject_cast<QPushButton*>(objeto); boton && evento->type() == QEvent::Show)
                    ajustarMnemonico(*boton);
                if (objeto == m_enfocado) enmarcar(m_enfocado);
                break;
            default:
                break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool teclaPulsada(QObject* objeto, const QKeyEvent& tecla) {
        if (tecla.key() == Qt::Key_F6 && tecla.modifiers() == Qt::NoModifier) return siguienteVentana();
        if (auto* lista = qobject_cast<QListWidget*>(objeto);
            lista && lista->selectionMode() == QAbstractItemView::MultiSelection &&
            !(tecla.modifiers() & ~Qt::KeypadModifier))
            return marcarConTecla(*lista, tecla.key());
        if (!esEnter(tecla.key()) || tecla.modifiers() & ~Qt::KeypadModifier) return false;
        if (auto* boton = qobject_cast<QAbstractButton*>(objeto)) {
            if (!boton->isEnabled()) return false;
            boton->click();
            return true;
        }
        // A list's Enter reaches the list only where the window has not taken it for itself.
        if (auto* vista = qobject_cast<QAbstractItemView*>(objeto)) m_enterEn = vista;
        return false;
    }

    // A list of ticks (a questionnaire's answers, each row ticked shown selected): Space and the right and
    // left arrows turn the current row's tick over, 1 ticks it, 2 or 0 unticks it; each as a click on the
    // row, so the window's own rules (one tick bringing others, a limit) hold. Other keys are the list's.
    static bool marcarConTecla(QListWidget& lista, int tecla) {
        const bool cambiar = tecla == Qt::Key_Space || tecla == Qt::Key_Right || tecla == Qt::Key_Left;
        const bool marcar = tecla == Qt::Key_1, desmarcar = tecla == Qt::Key_2 || tecla == Qt::Key_0;
        if (!cambiar && !marcar && !desmarcar) return false;
        QListWidgetItem* fila = lista.currentItem();
        if (!fila || !(fila->flags() & Qt::ItemIsEnabled)) return true;
        if (cambiar || fila->isSelected() != marcar) emit lista.clicked(lista.currentIndex());
        return true;
    }

    // Enter reached the list (activated): its current row as clicked, where the window answers a click.
    void activada(QAbstractItemView* vista, const QModelIndex& fila) {
        if (vista != m_enterEn) return;  // a double click, not Enter
        m_enterEn = nullptr;
        const auto [click, dobleClick] = respuestas(*vista);
        QPointer<QAbstractItemView> guarda(vista);
        if (click) emit vista->clicked(fila);
        if (dobleClick && guarda) emit guarda->doubleClicked(fila);
    }

    // Whether the window answers a click and a double click on the view's rows.
    struct Respuestas {
        bool click = false, dobleClick = false;
    };
    static Respuestas respuestas(const QAbstractItemView& vista) {
        // The item views of the Qt widgets answer their own clicked(): their row signals are the window's.
        const bool deItems =
            vista.inherits("QListWidget") || vista.inherits("QTableWidget") || vista.inherits("QTreeWidget");
        Respuestas r;
        const QMetaObject* meta = vista.metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() != QMetaMethod::Signal || !Conexiones::conectada(vista, m)) continue;
            const QByteArray nombre = m.name();
            const bool esClick =
                deItems ? nombre == "itemClicked" || nombre == "cellClicked" : nombre == "clicked";
            const bool esDoble = deItems ? nombre == "itemDoubleClicked" || nombre == "cellDoubleClicked"
                                         : nombre == "doubleClicked";
            r.click = r.click || esClick;
            r.dobleClick = r.dobleClick || esDoble;
        }
        return r;
    }

    // F6: the keyboard to the next shown window of the program (a map shown beside its window).
    static bool siguienteVentana() {
        QList<QWidget*> ventanas;
        for (auto* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowFlags() & Qt::Popup) &&
                w->objectName() != QLatin1String("marcoFoco"))
                ventanas << w;
        if (ventanas.size() < 2) return false;
        const auto i = ventanas.indexOf(QApplication::activeWindow());
        QWidget* siguiente = ventanas.at((i + 1) % ventanas.size());
        siguiente->raise();
        siguiente->activateWindow();
        return true;
    }

    // The frame lies on the control's window, over every panel the control sits in.
    void enmarcar(QWidget* control) {
        m_enfocado = control;
        QWidget* ventana = control ? control->window() : nullptr;
        if (!ventana || ventana == control || !control->isVisible()) {
            if (m_marco) m_marco->hide();
            return;
        }
        if (!m_marco || m_marco->parentWidget() != ventana) {
            delete m_marco;
            m_marco = new MarcoFoco(ventana, m_colorMarco);
        }
        m_marco->rodear(QRect(control->mapTo(ventana, QPoint(0, 0)), control->size()));
    }

    QColor m_colorMarco;
    QPointer<MarcoFoco> m_marco;
    QPointer<QWidget> m_enfocado;
    QPointer<QAbstractItemView> m_enterEn;  // the list an Enter was pressed on, until it answers
};

QPointer<Teclado> g_teclado;

// Before the first window is made: an interface Qt makes for it is kept, so the factory must be there first.
void instalarFabrica() {
    static const bool instalada = [] {
        QAccessible::installFactory(fabricaAccesible);
        return true;
    }();
    Q_UNUSED(instalada);
}

}  // namespace

void leerComoBoton(Etiqueta& etiqueta) {
    instalarFabrica();
    // An interface made for it as a label (Qt makes one as soon as a caption is set) is made again as a
    // button.
    if (auto* hecha = QAccessible::queryAccessibleInterface(&etiqueta);
        hecha && hecha->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(hecha));
}

void instalarTeclado(const QColor& marco) {
    instalarFabrica();
    if (!g_teclado && qApp) g_teclado = new Teclado(marco);
}

QString textoEnUnaLinea(const QString& rotulo) {
    // Compiled once: a caption is put in one line at every read of the screen reader.
    static const QRegularExpression marca(QStringLiteral("<[^>]*>")), corte(QStringLiteral("-\\s*\\n\\s*")),
        blancos(QStringLiteral("\\s+")), mnemonico(QStringLiteral("&(?!&)"));
    QString t = rotulo;
    if (t.contains(QLatin1Char('<'))) t.remove(marca);
    t.replace(corte, QString());
    t.replace(blancos, QStringLiteral(" "));
    if (t.contains(QLatin1Char('&'))) {
        t.replace(mnemonico, QString());
        t.replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    return t.trimmed();
}

void nombrarControles(QWidget& raiz) {
    QWidget* ventana = raiz.window();
    auto* lista = static_cast<PorNombrar*>(ventana->property(kPorNombrar).value<QObject*>());
    if (!lista) {
        lista = new PorNombrar(*ventana);
        ventana->setProperty(kPorNombrar, QVariant::fromValue<QObject*>(lista));
        ponerMnemonicos(*ventana);
    }
    lista->nombrar();
}

void ponerMnemonicos(QWidget& ventana) {
    // The buttons of the screen in view choose first; those of the other screens take the letters left.
    auto botones = ventana.findChildren<QPushButton*>();
    std::stable_partition(botones.begin(), botones.end(),
                          [&ventana](const QPushButton* b) { return b->isVisibleTo(&ventana); });
    ventana.setProperty(kConMnemonicos, true);
    QString usadas;
    // Letters the window's captions already mark are taken first.
    for (const auto* b : botones)
        if (const int marca = marcaDe(b->text()); marca >= 0) usadas += b->text().at(marca + 1).toLower();
    for (auto* b : botones) {
        const QString rotulo = b->text();
        if (b->window() != &ventana || rotulo.contains(QLatin1Char('&')) ||
            rotulo.contains(QLatin1Char('\n')))
            continue;
        const int i = letraLibre(rotulo, usadas);
        if (i < 0) continue;
        usadas += rotulo.at(i).toLower();
        b->setText(rotulo.left(i) + QLatin1Char('&') + rotulo.mid(i));
    }
}

QAbstractButton* botonDeVuelta(QWidget& ventana) {
    static const QRegularExpression vuelta(QStringLiteral("retro|cerrar|salir|volver"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto botones = ventana.findChildren<QAbstractButton*>();
    // A button captioned as one of the window's back buttons (whatever its own name) is one too.
    QStringList rotulos;
    for (const auto* b : botones)
        if (vuelta.match(b->objectName()).hasMatch()) rotulos << textoEnUnaLinea(b->text());
    QAbstractButton* mejor = nullptr;
    int hondura = -1;
    for (auto* b : botones) {
        if (!b->isVisibleTo(&ventana) || !b->isEnabled()) continue;
        if (!vuelta.match(b->objectName()).hasMatch() && !rotulos.contains(textoEnUnaLinea(b->text())))
            continue;
        int h = 0;
        for (const QWidget* p = b->parentWidget(); p && p != &ventana; p = p->parentWidget()) ++h;
        if (h > hondura) {
            hondura = h;
            mejor = b;
        }
    }
    return mejor;
}
