#pragma once
// TForm1: the degree explorer. Its data are the university tables, loaded when
// the window is created (universidad.h); what it shows is built by the core
// (listasgrados.h, accesogrados.h) and only put on screen here.
//
// Two roads lead to a degree's details. By place: the community map → the
// universities of a community → the degrees of a university with their cut-off
// marks (a double click on one chooses it). All degrees: the branch list or one
// of four groupings in the tree → a degree → the universities that teach it,
// grouped by community, with the star map (TForm7) on top; the degree buttons
// then show its requirements, profile and outlets, the cut-off window and the
// weighting documents (TForm6). "Back" leaves one level; menui5 returns to the
// main menu (or the assistant).
//
// The double-degree, masters, arts, other-studies and presentation screens, the
// printouts and the statistics window are reached through `ganchos`: the buttons
// exist and call them; the changes that build those screens fill them.
//
// The handlers live in three files: grados.cpp (creation, menu, back, exit),
// gradoslugares.cpp (by place), gradoscarreras.cpp (by degree and the degree
// buttons).

#include "estadogrados.h"
#include "listasgrados.h"
#include "ventanamodulo.h"

#include <QImage>
#include <QList>
#include <QTimer>

#include <functional>

namespace Ui {
class TForm1;
}
class QTreeWidgetItem;

class TForm1 final : public VentanaModulo {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(Entorno& entorno);
    ~TForm1() override;

    Ui::TForm1* ui() { return m_ui; }
    talvira::EstadoGrados& estado() { return m_estado; }
    const talvira::EstadoGrados& estado() const { return m_estado; }
    const talvira::DatosUniversidad& datos() const { return m_datos; }
    // True when a data file was missing at creation: the program is ending.
    bool terminacionPedida() const { return m_terminar; }

    // The screens other changes build; each button calls its hook when set.
    struct Ganchos {
        std::function<void()> dobles, doblesCarrera, master, presentacion, estadisticas, otros, imprimir,
            imprimirCarrera, artesTitulos, artesEspecialidades, artesLugares;
        std::function<void(talvira::ModoArtes)> artes;
        // A click in ListComunidad outside the by-place road (double-degree menu,
        // other studies, arts specialities), and a map click in double-degree mode.
        std::function<void(int fila)> listaComunidad;
        std::function<void(int comunidad)> mapaDobles;
        std::function<void()> retroceder;  // "back" of those screens, before the general one
    } ganchos;

    // Main menu door 1: the explorer opens on its menu.
    void botinformacionClick();

    // Menu
    void menuCarUni3Click();
    void menunuevo1Click();
    void menui5Click();
    void botinfo2Click();
    void botinfo3Click();
    void BotDoblesClick();
    void BotMasterClick();
    void botinfo1Click();
    void ButEstadisticasClick();
    void menui6Click();
    void artesClick(talvira::ModoArtes modo);

    // By place
    void mapaClick(int region);
    void ListComunidadClick(int fila);
    void GridNotasDblClick(int fila);

    // All degrees
    void ListramasClick(int fila);
    void listgradosClick(int fila);
    void treeClick(QTreeWidgetItem* nodo);
    void ComboAgruChange(int item);
    void ButtonRetroNClick();
    void elegirGrado(int d);

    // Degree buttons
    void BotUniClick();
    void BotReqClick();
    void BotSalClick();
    void BotCorteClick();
    void BotPondeClick();
    void BotIntUniClick();
    void BotDoblesCarClick();
    void BotImprimirClick();
    void BotImprimirNClick();

    void BotRetrocederClick();

    // Used by the star map: the grid's rows (a list of two-column rows), and the
    // grid scrolled so that `fila` is its top row.
    void mostrarEnRejilla(const std::vector<talvira::FilaRejilla>& filas);
    void subirFilaRejilla(int fila);

    // The presentation timers of the new-titles screen.
    QTimer Timergrado, Timerfrase;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    void ponerTextos();
    void prepararControles();
    void conectar();
    void pintarFondos();
    void ocultarSeleccion();
    void ocultarMapaEstrellas();
    void mostrarBotonesGrado(bool visibles);
    void mostrarVista(QWidget* vista);
    void moverPanelesSeleccion(int desplazamiento);
    void ponerTitulo(const QString& titulo);
    void llenarLista(class QListWidget* lista, const std::vector<talvira::LineaGrado>& lineas);
    void mostrarSubmenus(bool info, bool artes);

    Ui::TForm1* m_ui;
    talvira::EstadoGrados m_estado;
    talvira::DatosUniversidad m_datos;
    bool m_terminar = false;
    bool m_rejillaDeUniversidad = false;  // GridNotas holds a university's degrees
    QList<QImage> m_imagenes, m_ramas;
    QList<int> m_yPaneles;  // PanelSel, PanelSelTit, PanelCarSel as designed
    int m_altoCarSel = 0;   // PanelCarSel's designed height (all degree buttons)
};
