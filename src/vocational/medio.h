#pragma once
// TForm3: the grado medio explorer. Its data are the vocational tables loaded
// at start-up (the titles file "fp2" with its family headers, the module blocks
// "asignagm", the requirement lines of "informa", the place lists and the
// grado medio offer table), read through the core lookups (titulosfp.h,
// ofertasfp.h) and only put on screen here.
//
// Screens: the start screen (by titles, by places, leave) → the family groups →
// one group's families beside the chosen family's titles → a title: its name
// blinks, every community that teaches it pulses on the map, the detail buttons
// show its requirements, jobs and modules, and a click on a community lists its
// centres with their telephones. By places (the panel LugaresFp): community →
// province → locality → the centres there with their titles, or all the
// vocational training taught there; a double click on a title opens its screen.
// Printing: a place listing, or a title with the centres of every community
// (when that is too long, the student first picks the communities on the map).
// "Back" walks the screens back to the start screen; leaving returns to the
// window that opened this one.
//
// The interest questionnaire (opened from the ESO window, CuestionarioMedio):
// the eleven interests → the fields of the ticked ones → the titles of the
// ticked fields → a title's screen, the titles shrunk into a small list beside
// it, where a click on a community lists its centres and adds them to the
// questionnaire's printout. The arrows walk forward and back one stage; the
// eleventh interest leaves the questionnaire for browsing by places.
//
// The opener calls abrir() (or abrirCuestionario(), which puts the window in its
// questionnaire mode until the student leaves it) before showing the window:
// that is its activation. Qt's own activation, which also follows every dialog
// of the window, resets nothing.

#include "startup/ventanamodulo.h"

#include "vocational/cuestionariomedio.h"
#include "vocational/navegaciontitulos.h"

#include <QImage>
#include <QList>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class TForm3;
}
namespace talvira {
struct Impreso;
}
class LugaresFp;

class TForm3 final : public VentanaDiseno<Ui::TForm3> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

    NavegacionTitulos m_titulos;       // first: the timers below are its own
    CuestionarioMedio m_cuestionario;  // likewise

public:
    explicit TForm3(Entorno& entorno);
    ~TForm3() override;  // where LugaresFp is complete

    // What the window shows; "Back" reads it.
    enum class Pantalla {
        inicio,
        grupos,
        familias,
        titulo,
        lugares,             // browsing by places: the map, lists and listings (the panel's level)
        seleccionImpresion,  // picking the communities a title is printed for
        // the interest questionnaire (a title of it shows on `titulo`, with enTituloCuestionario())
        intereses,
        campos,
        resultados,
    };
    Pantalla pantalla() const { return m_pantalla; }
    // The window runs the interest questionnaire: from its opening for it until
    // the student leaves it or the eleventh interest turns to the places.
    bool modoCuestionarioGM() const { return m_modoCuestionarioGM; }

    // Opening by another window (its activation): the start screen. With `volando` (the guided
    // assistant) only the by-titles button comes in, flying from the left.
    void abrir(bool volando);

    // Event handlers (public so that tests drive them; timers tick by tick).
    void botTit2Click();
    void botSalirClick();
    void heliTimer();
    void ListPreFamMouseUp(int fila);
    void BotRetroFamiClick();
    void ListTitMouseUp(int fila);
    void mapaClick(int region);
    void TimerEstrellasTimer();
    void TimerParpadeoTimer();
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    void BotRetrocederFPClick();
    // The title screen of GM title t (a title chosen in a list).
    void mostrarTitulo(int titulo);
    // Browsing by places and printing.
    void botLug2Click();
    void BotImprimirClick();
    void ListImpClick(int fila);
    void BotAceptarClick();
    // The interest questionnaire: its opening (the window's modoCuestionarioGM set), a tick
    // on an interest or a choice among the titles found (ListGM), a tick on a
    // field (ListGM2), another title from the small list, the arrows, printing
    // the questionnaire with the student's name, and leaving.
    void abrirCuestionario();
    void ListGMMouseUp(int fila);
    void ListGM2MouseUp(int fila);
    void ListPequeClick(int fila);
    void BitFleGMdeClick();
    void BitFleGMizClick();
    void BotImprimirCuesGMClick();
    void BotSalirCuesClick();
    void TimerReduceTimer();
    void TimerAyuTimer();

    QTimer heli;
    QTimer &TimerEstrellas, &TimerParpadeo;  // the title side's
    QTimer &TimerReduce, &TimerAyu;          // the questionnaire's

    int tituloActual() const { return m_titulos.tituloActual(); }
    int comunidadActual() const { return m_titulos.comunidadActual(); }
    bool ofreceTitulo(int comunidad) const { return m_titulos.ofreceTitulo(comunidad); }
    bool nivelGrupos() const { return m_titulos.nivelGrupos(); }
    LugaresFp& lugares() { return *m_lugares; }
    // The communities picked for printing, in the order picked.
    const std::vector<int>& comunidadesElegidas() const { return m_titulos.comunidadesElegidas(); }
    // A title found by the questionnaire is on screen.
    bool enTituloCuestionario() const { return m_enTituloCuestionario; }
    const talvira::CuestionarioGm& cuestionario() const { return m_cuestionario.cuestionario(); }

protected:
    // Closing by the title bar: every timer stops, then the exit question.
    void closeEvent(QCloseEvent* e) override;

private:
    void construirControles() override;
    void FormActivate();
    void ponerTextos() override;
    void prepararControles() override;
    void primeraVista() override;
    void conectar() override;
    void pintarFondos();
    void pararTemporizadores();
    void mostrarInicio();
    void ocultarTitulo();
    void tituloDesdeLugares(int titulo);
    void imprimirTitulo(const std::vector<int>& comunidades);
    void imprimir(const talvira::Impreso& impreso);
    void volverDeSeleccion();
    void empezarCuestionario();
    void tituloDelCuestionario(int titulo);
    void mostrarTituloCuestionario(int titulo);
    void ocultarCuestionario();
    // The title screen's detail and print buttons (hidden while communities are picked).
    std::array<QWidget*, 4> botonesTitulo() const;

    Pantalla m_pantalla = Pantalla::inicio;
    bool m_modoCuestionarioGM = false;
    int m_vuelo = 0;  // fly-in steps
    ParteDeVentana<LugaresFp> m_lugares{*this};
    bool m_tituloDesdeLugares = false;    // the title screen was opened from a place listing
    bool m_enTituloCuestionario = false;  // ... or from the questionnaire's titles
};
