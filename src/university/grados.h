#pragma once
// TForm1: the degree explorer. Its data are the university tables, loaded when
// the window is created (core/universidad.h); what it shows is built by the core
// (core/listasgrados.h, core/accesogrados.h …) and only put on screen here.
//
// Two roads lead to a degree's details. By place: the community map → the
// universities of a community → the degrees of a university with their cut-off
// marks (a double click on one chooses it). All degrees: the branch list or one
// of four groupings in the tree → a degree → the universities that teach it,
// grouped by community, with the star map on top; the degree buttons then show
// its requirements, profile and outlets, the cut-off and weighting window.
// The same window hosts the double degrees, the masters text, the arts files,
// the other studies, the presentation of the new titles and the printouts.
//
// HOW A WINDOW WITH SEVERAL SCREENS IS BUILT (copy this shape)
//
// Creation. The window is a VentanaDiseno of its form (startup/ventanamodulo.h);
// its constructor loads the data files its creation step owns, and nothing
// else. Its controls are built at its first opening: construirControles paints
// its grounds and takes the common creation steps with crearVentana()
// (estilizar, then its own prepararControles, which makes the panels below,
// ponerTextos and conectar; list rows reach their handlers through
// alPulsarFila, widgets/pulsaciones.h). The panels are ParteDeVentana members,
// so an entry point that reaches one first builds the controls. A failed load
// leaves the window unconnected and asks the program to end
// (terminacionPedida). What only one screen needs waits for that screen.
//
// Screens. `Pantalla` names every screen the student can be on. The handlers
// that open a screen are the window's own (menu buttons, map and list clicks)
// and end with irA(screen). Nothing asks a widget whether it is visible to find
// out where the student is: the window reads m_pantalla.
//
// Back table. One function, BotRetrocederClick, reads m_pantalla in a switch and
// says for each screen where "back" leads; the panel's own back button
// (ButtonRetroN) reads the same value. A test drives a screen and checks
// pantalla() after each back.
//
// Panels. Each part of the window is a class of its own in its own file, made
// on the window's form (Ui::TForm1) and holding the state only it uses:
//   SeleccionGrados   gradosseleccion.h   the selection area on the right (title,
//                                         lists, grid, text, degree buttons)
//   LugaresGrados     gradoslugares.h     the by-place road
//   CarrerasGrados    gradoscarreras.h    the all-degrees road and degree buttons
//   DoblesGrados      gradosdobles.h      the double degrees
//   OtrosGrados       gradosotros.h       masters, arts and other studies
//   ImpresionGrados   gradosimpresion.h   the printouts
//   PanelPresentacion gradospresentacion.h  a widget with its own form and timers
// A panel fills its widgets and reports what the student chose with a signal;
// it never changes the screen, never calls another panel and never reaches
// another window. The window connects the panels to each other in conectar().
// A panel that several windows share lives beside them and works on the
// controls it is handed (vocational/navegaciontitulos.h, vocational/lugaresfp.h
// for the grado medio, grado superior and basic-training windows). When a panel
// walks steps of its own inside one screen, it keeps them and answers atras()
// (false when it has no step left): the window's back table asks it first and
// only then leaves the screen.
//
// Links to other windows. The window emits a signal when another window should
// do something (show the star map, the cut-off window, the statistics) and
// offers public entry points for what other windows ask of it
// (comunidadEnEstrellas, textoRequisitos). The program body connects them in
// one place (enlazarExplorador in app/programa.cpp) and records who opened
// the window each time it opens it (abiertaDesde); a window never holds another
// window's members or state, and asks questions through Plataforma. Leaving
// goes through volver(), back to whoever opened it; a window whose title bar
// closes it without the exit question says what to stop and reset with
// cerrarSinPregunta().

#include "core/artes.h"
#include "core/estadogrados.h"
#include "core/listasgrados.h"
#include "startup/ventanamodulo.h"

#include <QImage>
#include <QList>

#include <memory>

namespace Ui {
class TForm1;
}
class QTreeWidgetItem;
class PanelPresentacion;
class SeleccionGrados;
class LugaresGrados;
class CarrerasGrados;
class DoblesGrados;
class OtrosGrados;
class ImpresionGrados;

class TForm1 final : public VentanaDiseno<Ui::TForm1> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    // Where the student is. Every screen but the menu shows "back".
    enum class Pantalla {
        menu,            // the explorer's menu
        mapa,            // by place (or double-degree centres): the community map
        universidades,   // by place: a community's universities, and a university's degrees
        ramas,           // all degrees: the branch list
        gradosRama,      // all degrees: a branch's degrees or a grouping's tree
        menuDobles,      // the degrees that have double degrees
        centrosDobles,   // the double-degree centres of a community
        otros,           // the other studies
        master,          // the masters text
        artes,           // an arts file (its titles, specialities or places)
        especialidades,  // plastic arts: the specialities chosen on the left
    };

    explicit TForm1(Entorno& entorno);
    ~TForm1() override;

    Pantalla pantalla() const { return m_pantalla; }
    const talvira::EstadoGrados& estado() const { return m_estado; }
    const talvira::DatosUniversidad& datos() const { return m_datos; }
    // True when a data file was missing at creation: the program is ending.
    bool terminacionPedida() const { return m_terminar; }

    SeleccionGrados& seleccion() { return *m_seleccion; }
    LugaresGrados& lugares() { return *m_lugares; }
    CarrerasGrados& carreras() { return *m_carreras; }
    DoblesGrados& dobles() { return *m_dobles; }
    OtrosGrados& otros() { return *m_otros; }
    ImpresionGrados& impresion() { return *m_impresion; }
    PanelPresentacion& presentacion();  // PanelGradosT

    // ---- Entry points for other windows ----
    // Main menu door 1: the explorer opens on its menu.
    void botinformacionClick();
    // The star map's click on community `region`.
    void comunidadEnEstrellas(int region);
    // Where the degree buttons are on the screen: the star map keeps clear of them.
    QRect zonaBotonesGrado() const;
    // The access-requirements text of degree d, which becomes the current degree;
    // nothing is shown (the catalogue of titles shows it).
    std::vector<std::string> textoRequisitos(int d);

    // ---- Menu ----
    void menuCarUni3Click();
    void menunuevo1Click();
    void menui5Click();
    void BotDoblesClick();
    void BotMasterClick();
    void botinfo1Click();
    void ButEstadisticasClick();
    void menui6Click();
    void artesClick(talvira::ModoArtes modo);

    // ---- Screen changes inside the roads ----
    void mapaClick(int region);
    void ListComunidadClick(int fila);
    void GridNotasDblClick(int fila);
    void ListramasClick(int fila);
    void ComboAgruChange(int item);
    void BotArtesEspClick();
    void BotArtesLugClick();

    // ---- Printouts ----
    void BotImprimirClick();
    void BotImprimirNClick();

    // ---- Back ----
    void BotRetrocederClick();
    void ButtonRetroNClick();

signals:
    // The star map shows stars on `presentes` / hides.
    void estrellasPedidas(const talvira::PresenciaComunidades& presentes);
    void estrellasRetiradas();
    // The cut-off and weighting window: its cut-off page, its weighting page, closed.
    void cortePedido();
    void ponderacionPedida();
    void corteRetirado();
    // The degree statistics window.
    void estadisticasPedidas();
    // The admission-mark calculator.
    void notaPedida();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ponerTextos() override;
    void construirControles() override;
    void prepararControles() override;
    void primeraVista() override;
    void conectar() override;
    void pintarFondos();
    void mostrarSubmenus(bool info, bool artes);
    void irA(Pantalla p) { m_pantalla = p; }
    void elegirDesdeRejilla(int d);
    void cerrarMenu();
    // The common end of "back" to the menu: every list, the map, the selection
    // area and the star map hidden, the modes of the roads cleared.
    void alMenu();
    // From a community's list back to the map, ready for another community.
    void volverAlMapa();

    talvira::EstadoGrados m_estado;
    talvira::DatosUniversidad m_datos;
    Pantalla m_pantalla = Pantalla::menu;
    bool m_terminar = false;
    QList<QImage> m_imagenes;

    ParteDeVentana<SeleccionGrados> m_seleccion{*this};
    ParteDeVentana<LugaresGrados> m_lugares{*this};
    ParteDeVentana<CarrerasGrados> m_carreras{*this};
    ParteDeVentana<DoblesGrados> m_dobles{*this};
    ParteDeVentana<OtrosGrados> m_otros{*this};
    ParteDeVentana<ImpresionGrados> m_impresion{*this};
};
