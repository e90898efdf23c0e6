#pragma once
// VentanaModulo: the frame every module window shares. The window's design (a
// Designer form) is set up on `cliente()`, a 1024 × 768 area; the frame keeps the
// window that size, or makes it scrollable where the screen's free area is smaller,
// centres it when centrarVentanas is set, restyles its controls the common way,
// asks the exit question when the student closes it, and is driven by the
// keyboard as every window is (widgets/teclado.h; Escape as its back button).
//
// HOW A MODULE WINDOW IS BUILT AND WIRED (every module window has this shape)
//
// A module window:
//   - is a VentanaDiseno of its form; its constructor loads only the data files
//     its creation step owns (so that a missing file is reported at start-up);
//   - builds its controls once, at its first show or at the first use of its
//     form (m_ui->, ui(), cliente() or a ParteDeVentana), whichever comes first:
//     the frame and the form set up on cliente(), then construirControles(),
//     which by default takes the creation steps with crearVentana(): floor and
//     frame painted, controls restyled (estilizar), then its own
//     prepararControles(), ponerTextos() (every caption and hint from the
//     interface texts) and conectar(); a public entry point that reaches
//     anything those steps make, other than through the form, calls
//     asegurarControles() first;
//   - knows no other window: what it wants from another is a signal, what
//     others want from it a public entry point, and the program body
//     (src/app/programa.h) connects the two; questions, messages, dialogs,
//     printing and the desktop go through Plataforma;
//   - paints its floor and frame with pintarMosaico (lienzo.h) and its
//     gradients with ponerDegradado: grounds painted when drawn, never
//     window-sized pictures;
//   - is told who opened it when it is opened (abiertaDesde, by the program
//     body): the main menu, the assistant (desdeAsistente) or the itineraries
//     chart's "more information" (desdeMasInformacion);
//   - leaves with volver(): hides itself and shows the window that opened it
//     (opened over the chart it only hides, uncovering the chart; opened by
//     nobody, it shows the main menu);
//   - closes by the title bar with the exit question, or, when it says so with
//     cerrarSinPregunta(), returns to its opener as volver() does;
//   - opens from a main-menu door registered for it by its creation step
//     (src/app/programa.cpp).
//
// What creation may cost. Every window is created at start-up, before the main
// menu is first drawn, and lives until the end; its controls wait for its first
// opening, behind the door's animation. bench/ejecutar.sh measures start-up and
// peak memory against a bare window and the opening of each window on its own.
//   At creation (the constructor) a window may only:
//     - load the data files its creation step owns (the tables are shared and
//       filled once);
//     - set plain values: timers' intervals, the paths it will read.
//   When its controls are built (construirControles):
//     - the form, fonts, colours, captions, hints, connections, list
//       delegates, and the grounds of its picture controls (pintarMosaico,
//       ponerDegradado, Lienzo::ponerFondo): a function, not a picture.
//   What waits for the window's first show (showEvent, or the handler that
//   opens it):
//     - pictures that fill the window or a large part of it: paint them in
//       paintEvent from their tile, brush or gradient; a Lienzo keeps a canvas
//       only where the program really draws on it (a map, a chart), and only as
//       large as that control;
//     - gradients and patterns: painted when drawn, row by row or tile by tile,
//       for the part being drawn;
//     - list and grid contents, and the lines of a view: filled when the view
//       is opened, from the shared tables;
//     - anything computed for one screen of the window only;
//     - headings fitted to their label by measuring the text (encajarTexto):
//       a window does that in primeraVista().

#include "core/comunes.h"
#include "widgets/estilo.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

struct Entorno;
class Lienzo;
namespace talvira {
struct Comunes;
}

// Puts a 1024 × 768 client area into `ventana`: the window keeps that size, or
// scrolls it where the screen's free area is smaller (medidaVentana). Returns
// the client area.
QWidget* montarMarco(QWidget& ventana, const talvira::Comunes& c);
// Centres the window in the primary screen's free area, its top left corner
// kept inside it.
void centrarEnPantalla(QWidget& ventana);

class QLabel;

class VentanaModulo : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VentanaModulo)

public:
    VentanaModulo(Entorno& entorno, const QString& nombre);

    // The 1024 × 768 area on which the window's design is set up (made with the
    // window's controls).
    QWidget* cliente() const {
        asegurarControles();
        return m_cliente;
    }

    // Who opened the window: leaving returns there.
    enum class Procedencia { menu, desdeAsistente, desdeMasInformacion };
    // Recorded by the program body each time it opens the window.
    void abiertaDesde(QWidget* ventana, Procedencia procedencia) {
        m_abridor = ventana;
        m_procedencia = procedencia;
    }
    // Opened in place of `otra`: leaving returns where leaving `otra` would.
    void abiertaEnLugarDe(const VentanaModulo& otra) { abiertaDesde(otra.m_abridor, otra.m_procedencia); }
    Procedencia procedencia() const { return m_procedencia; }
    bool desdeAsistente() const { return m_procedencia == Procedencia::desdeAsistente; }

    // Hides this window and shows the one it came from (see above).
    void volver();

    // The exit question (T49) in the question box; on Yes the main menu is shown,
    // the shared resources are released and the program ends.
    bool preguntarSalida();

    // The window's controls are built once, at its first show or at the first
    // use of its form, whichever comes first: the form set up on cliente(), then
    // construirControles(). Start-up creates every window without its controls.
    void asegurarControles() const;
    bool controlesConstruidos() const { return m_construida; }

    // A show builds the controls first.
    void setVisible(bool visible) override;

protected:
    // What building the window's controls takes once the form is set up: by
    // default the creation steps (crearVentana); a window that paints its own
    // grounds or starts on a screen of its own says so here.
    virtual void construirControles() { crearVentana(); }

    // Every label plain text (textoplano.h); "Sans" 10 set once on the design,
    // inherited by every control that sets no letter of its own; hand cursor on
    // buttons; colorFondo behind lists and grids, colorPanel behind panels.
    void estilizar();

    void closeEvent(QCloseEvent* e) override;

    // The creation steps, in this order: the floor and frame strips painted
    // (pintarMarco), the controls restyled (estilizar), then prepararControles,
    // ponerTextos and conectar. Without pictures the window has painted its own
    // grounds first.
    void crearVentana(Lienzo* suelo, Lienzo* arriba, Lienzo* izquierda, Lienzo* derecha);
    void crearVentana();
    // The window's own creation steps (see crearVentana): fonts, colours, lists and
    // timers; captions and hints; connections.
    virtual void prepararControles() {}
    virtual void ponerTextos() {}
    virtual void conectar() {}
    // The window's first show, before it is first drawn: what only a shown
    // window needs (see the head of this file).
    virtual void primeraVista() {}
    // The centre's name and the school year fitted to a heading, as the module
    // windows show them; in primeraVista().
    void encajarCentroYCurso(QLabel& cabecera) const;

    // Every control named for the screen reader and given its Alt letter (teclado.h): listed at the
    // first show, only the names found beside the controls renewed at later shows.
    void showEvent(QShowEvent* e) override;
    // Escape: the screen's back or leave button (botonDeVuelta), as its click; none shown, the title bar's
    // close.
    void keyPressEvent(QKeyEvent* e) override;

    // Closing by the title bar asks nothing: `alCerrar` runs (timers stopped, the
    // first screen back), then the window returns to its opener as volver() does.
    void cerrarSinPregunta(std::function<void()> alCerrar) { m_alCerrar = std::move(alCerrar); }

    // The floor (tiled with the floor picture) and the frame strips along the top
    // and both sides (tiled with the frame pictures) of the window's design.
    void pintarMarco(Lienzo* suelo, Lienzo* arriba, Lienzo* izquierda, Lienzo* derecha);

    // Deletes every child of the window (controls, panels, layouts) while the
    // window and its form are still whole; see VentanaDiseno.
    void borrarControles();

    Entorno& m_entorno;

private:
    // Sets the form up on cliente() (VentanaDiseno).
    virtual void montarDiseno() {}

    QWidget* m_cliente = nullptr;
    mutable bool m_construida = false;
    bool m_saliendo = false;
    bool m_vista = false;  // shown at least once
    std::function<void()> m_alCerrar;
    QPointer<QWidget> m_abridor;
    Procedencia m_procedencia = Procedencia::menu;
};

// The form of a window, built at its first use: `->` and `*` build the window's
// controls when they are not built yet (VentanaModulo::asegurarControles), so a
// handler, an entry point or a test reaches them whenever it runs.
template <class Diseno>
class FormularioPerezoso {
public:
    FormularioPerezoso(const VentanaModulo& ventana, Diseno* diseno) : m_ventana(ventana), m_diseno(diseno) {}
    Diseno* get() const {
        m_ventana.asegurarControles();
        return m_diseno;
    }
    Diseno* operator->() const { return get(); }
    Diseno& operator*() const { return *get(); }
    // The form whether built or not, for the frame itself.
    Diseno* sinConstruir() const { return m_diseno; }

private:
    const VentanaModulo& m_ventana;
    Diseno* const m_diseno;
};

// A part of a window made with its controls (it holds some of them): `->` and
// `*` build the window's controls first, as the form's own do.
template <class Parte>
class ParteDeVentana {
public:
    explicit ParteDeVentana(const VentanaModulo& ventana) : m_ventana(ventana) {}
    // Made by the window's construirControles.
    template <class... Argumentos>
    void crear(Argumentos&&... argumentos) {
        m_parte = Puntero(new Parte(std::forward<Argumentos>(argumentos)...), [](Parte* p) { delete p; });
    }
    Parte* get() const {
        m_ventana.asegurarControles();
        return m_parte.get();
    }
    Parte* operator->() const { return get(); }
    Parte& operator*() const { return *get(); }

private:
    // Deleted through the function set where the part's class is complete.
    using Puntero = std::unique_ptr<Parte, void (*)(Parte*)>;
    const VentanaModulo& m_ventana;
    Puntero m_parte{nullptr, nullptr};
};

// A module window whose design is the Designer form `Diseno`, set up on
// cliente() when the window's controls are built (at its first show, or at the
// first use of its form); ui() hands its controls to the tests.
//
// The window owns its form and frees it only after every control is gone: the
// controls are deleted first, in the destructor body, so that an event filter
// or a handler that a control's deletion triggers still finds the form.
template <class Diseno>
class VentanaDiseno : public VentanaModulo {
public:
    Diseno* ui() const { return m_ui.get(); }

    ~VentanaDiseno() override {
        borrarControles();
        m_borrarDiseno(m_ui.sinConstruir());
    }

protected:
    VentanaDiseno(Entorno& entorno, const QString& nombre)
        : VentanaModulo(entorno, nombre),
          m_ui(*this, new Diseno),
          m_montarDiseno([](Diseno* d, QWidget* cliente) { d->setupUi(cliente); }),
          m_borrarDiseno([](Diseno* d) { delete d; }) {}

    const FormularioPerezoso<Diseno> m_ui;

private:
    void montarDiseno() final { m_montarDiseno(m_ui.sinConstruir(), cliente()); }

    // Set where the form's class is complete, so that a window's header need not
    // include the generated form.
    void (*const m_montarDiseno)(Diseno*, QWidget*);
    void (*const m_borrarDiseno)(Diseno*);
};
