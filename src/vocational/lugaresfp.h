#pragma once
// LugaresFp: the by-place road of the vocational windows (grado medio, grado
// superior). The community map → a community's provinces (a community of one
// province goes straight on) → a province's localities → the centres of the
// province with the titles each teaches, the grid scrolled to the chosen
// locality. Catalonia opens the comarca map instead (Barcelonès opens the list
// of its districts), Madrid the zone map; their listings have no locality step.
// The all-FP button switches the listing between the window's own kind of
// training and all of it.
//
// The panel works on the window's own controls, handed over in
// ControlesLugaresFp, and holds the state only it uses. It never changes the
// window's screen: a double click on a title row reports the title
// (tituloElegido), and "back" answers false when the road is over, so that the
// window goes back to its start screen.

#include "core/listadofp.h"

#include <QObject>
#include <QString>

#include <optional>

class MapaRegiones;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;
struct Entorno;

struct ControlesLugaresFp {
    QWidget* PanelEstrellas = nullptr;  // the frame of the three maps
    MapaRegiones* mapa = nullptr;       // communities
    MapaRegiones* mapac = nullptr;      // comarcas of Catalonia
    MapaRegiones* mapam = nullptr;      // zones of Madrid
    QLabel* PanelMapa = nullptr;        // the hover label of the maps
    QListWidget* listBarcelona = nullptr;
    QPushButton* BotCerrar = nullptr;
    QListWidget* ListSelLugFP = nullptr;  // provinces, then localities
    QTableWidget* reja = nullptr;         // the listing
    QLabel* PanelSelTit = nullptr;        // heading of the listing
    QLabel* PanelCarSel = nullptr;        // the place listed
    QPushButton* botTodaFP = nullptr;     // all FP / own kind only
    QPushButton* BotImprimir = nullptr;
};

// The panel's controls from a window's form that names them as the panel does;
// the all-FP button is the window's own.
template <typename Formulario>
ControlesLugaresFp controlesLugaresFp(Formulario& u, QPushButton* botTodaFP) {
    ControlesLugaresFp c;
    c.PanelEstrellas = u.PanelEstrellas;
    c.mapa = u.mapa;
    c.mapac = u.mapac;
    c.mapam = u.mapam;
    c.PanelMapa = u.PanelMapa;
    c.listBarcelona = u.listBarcelona;
    c.BotCerrar = u.BotCerrar;
    c.ListSelLugFP = u.ListSelLugFP;
    c.reja = u.reja;
    c.PanelSelTit = u.PanelSelTit;
    c.PanelCarSel = u.PanelCarSel;
    c.botTodaFP = botTodaFP;
    c.BotImprimir = u.BotImprimir;
    return c;
}

class LugaresFp final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LugaresFp)

public:
    // Where the student is on the road.
    enum class Nivel { mapa, provincias, localidades, listado, comarcas, zonas };

    // `tipo` is the window's own kind of training and `textoSoloTipo` the
    // interface text of its "only this kind" view (390 grado medio, 392 superior).
    LugaresFp(Entorno& entorno, const ControlesLugaresFp& controles, talvira::TipoFp tipo, int textoSoloTipo,
              QObject* padre = nullptr);

    // The grado superior road lists a community's provinces even when it has
    // only one (by default such a community goes straight to its localities).
    void listarSiempreProvincias(bool siempre) { m_provinciasSiempre = siempre; }

    // Connects the clicks on the panel's own controls (the sub-maps, the district
    // list, the province and locality list, the all-FP button, the grid) to it.
    // The community map's clicks stay with the window, which shares that map.
    void conectar();

    // The community map, nothing chosen, the own-kind view.
    void empezar();
    // Shows the controls of the level the student was on (after a title screen).
    void reanudar();
    // Hides every control of the road.
    void ocultar();

    // A click on community k of the map.
    void mapaClick(int k);
    void mapacClick(int comarca);
    void mapamClick(int zona);
    void listBarcelonaClick(int fila);
    void BotCerrarClick();
    // A click on row `fila` of the province or locality list.
    void ListSelLugFPClick(int fila);
    // The all-FP button: the other view, back at the locality step of the same place.
    void BotTelefonoClick();
    void rejaDblClick(int fila);
    // One step back; false at the community map.
    bool atras();

    Nivel nivel() const { return m_nivel; }
    bool todaFp() const { return m_todaFp; }
    int comunidad() const { return m_comunidad; }
    const QString& nombreZona() const { return m_nombreZona; }
    const talvira::ListadoFp& listado() const { return m_listado; }
    // The printout of the listing on screen (the kind's text in its title);
    // nothing when no listing is shown.
    std::optional<talvira::Impreso> impreso(int textoTipo) const;

signals:
    // A title row of an own-kind listing was double-clicked.
    void tituloElegido(int titulo);

private:
    const talvira::Comunes& comunes() const;
    void mostrarMapa();
    void mostrarProvincias();
    void mostrarLocalidades();
    void mostrarListado(int lugarMarcado);
    void listarRegion(const talvira::LugaresFp& lugares, const QString& nombre);
    void ponerTitulos();
    void vaciarRejilla();
    bool conListaDeProvincias() const { return m_provincias.size() >= 2 || m_provinciasSiempre; }
    bool enSubmapa() const { return m_nivel == Nivel::comarcas || m_nivel == Nivel::zonas; }

    Entorno& m_entorno;
    ControlesLugaresFp m_u;
    talvira::TipoFp m_tipo;
    int m_textoSoloTipo;

    Nivel m_nivel = Nivel::mapa;
    bool m_todaFp = false;
    bool m_provinciasSiempre = false;
    int m_comunidad = 0;
    std::vector<talvira::Provincia> m_provincias;
    int m_provincia = 0;  // 1-based among the community's provinces
    int m_region = 0;     // comarca (or "comarcas" line) or Madrid zone last listed
    QString m_nombreZona;
    talvira::LugaresFp m_lugares;
    talvira::ListadoFp m_listado;
    bool m_hayListado = false;
};
