#pragma once
// TForm8: the grado superior explorer. Its data are the vocational tables loaded
// at start-up (the titles file "fp" with its family headers, the module blocks
// "asignafp", the requirement lines of "reqfp" named by each title's record, the
// place lists and the grado superior offer table); at creation it loads the
// comarcas of Catalonia and the zones of Madrid and prepares their joins, which
// the other vocational windows use too.
//
// Screens: the start menu (by titles, by places, leave) → the family groups →
// a group's families beside the chosen family's titles → a title's sub-menu
// (where it is taught, requirements, modules, access routes, printing, another
// title, statistics; the entries visited are marked while the title stays) →
// where it is taught: every community teaching it pulses on the map, and a click
// lists that community's centres, whose education web page a button opens. By
// places the shared panel LugaresFp walks community → province → locality →
// centres; a double click on a title there opens its sub-menu. "Back" reads the
// screen; leaving returns to the window that opened this one.
//
// The statistics buttons ask the program body (estadisticaPedida) to open the
// statistics window on one of its views for the current title.

#include "startup/ventanamodulo.h"
#include "vocational/navegaciontitulos.h"

#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

namespace Ui {
class TForm8;
}
namespace talvira {
struct Impreso;
}
class LugaresFp;
class QPushButton;

class TForm8 final : public VentanaDiseno<Ui::TForm8> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm8)

    NavegacionTitulos m_titulos;  // first: the timers below are its own

public:
    explicit TForm8(Entorno& entorno);
    ~TForm8() override;  // where LugaresFp is complete

    enum class Pantalla {
        menu,  // the start menu
        grupos,
        familias,
        submenu,             // a title's sub-menu and its detail lines
        mapa,                // where the title is taught (and a community's centres)
        lugares,             // browsing by places (the panel's level)
        seleccionImpresion,  // picking the communities of a long printout
    };
    Pantalla pantalla() const { return m_pantalla; }

    // The statistics entries, in the order of their buttons.
    enum class Estadistica { lugaresPorTitulo, porcentajePorFamilia, cifrasPorFamilia, estudiosEmpleo };

    // Opening by another window: the start menu.
    void abrir();

    // Event handlers (public so that tests drive them; timers tick by tick).
    void MenuFP1Click();
    void MenuFP2Click();
    void menuFP3Click();
    void ListPreFamMouseUp(int fila);
    void ListTitFPMouseUp(int fila);
    void MenuFpTit1Click();
    void MenuFpTit2Click();
    void MenuFpTit3Click();
    void MenuFpTit4Click();
    void MenuFpTit5Click();
    void MenuFpTit6Click();
    void MenuFPTitEstClick();
    void ButtonEstad1Click();
    void ButtonEstad2Click();
    void ButtonEstad3Click();
    void ButtonEstadTrabajoClick();
    void mapaClick(int region);
    void BotInternetCMouseUp();
    void BotRetrocederFPClick();
    void BotImprimirClick();
    void ListImpClick(int fila);
    void BotAceptarClick();

    QTimer &TimerEstrellas, &TimerParpadeo;  // the title side's

    int tituloActual() const { return m_titulos.tituloActual(); }
    int comunidadActual() const { return m_comunidadActual; }
    bool ofreceTitulo(int comunidad) const { return m_titulos.ofreceTitulo(comunidad); }
    // True when the sub-menu entry has been visited for the current title.
    bool visitado(const QPushButton* entrada) const;
    LugaresFp& lugares() { return *m_lugares; }

signals:
    // The statistics window should open on `entrada` for `titulo`.
    // `categoria`: the family of the title, highlighted on the per-family views.
    void estadisticaPedida(TForm8::Estadistica entrada, int titulo, int categoria);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void construirControles() override;
    void ponerTextos() override;
    void prepararControles() override;
    void primeraVista() override;
    void conectar() override;
    void mostrarMenu();
    // Leaving the start menu for one of the two roads.
    void empezarRecorrido(bool porTitulos);
    void ocultarTodo();
    void mostrarSubmenu(int titulo);
    void tituloDesdeLugares(int titulo);
    void visitar(QPushButton* entrada);
    void desmarcarEntradas();
    void detalle(int encabezado, const std::vector<std::string>& lineas, bool requisitos);
    void pedirEstadistica(Estadistica e);
    void imprimirTitulo(const std::vector<int>& comunidades);

    Pantalla m_pantalla = Pantalla::menu;
    ParteDeVentana<LugaresFp> m_lugares{*this};
    QSet<const QPushButton*> m_visitadas;  // the title menu's entries seen since it was opened
    int m_comunidadActual = 0;
    bool m_tituloDesdeLugares = false;
};
