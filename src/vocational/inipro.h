#pragma once
// TFIniPro: basic vocational training and the initial professional programmes.
// Each opening first asks which of the two to explore (the programme chooser)
// and reloads that programme's titles, module or programme lines and offers
// (core/cargasfp.h); the lists, details, place listings and printouts are built
// in core/basica.h and only put on screen here.
//
// Screens: the nine families (with the help panel) → a family's titles beside it,
// resting the mouse on a title previews its jobs → a title: its name blinks over
// the map, the detail buttons show its requirements, studies and work, a click on
// a community lists its centres. The family of places, or the places button,
// leads instead to the map → a community's provinces → a province's localities →
// a locality's centres with the titles each teaches. "Back" walks back one screen
// and leaves from the families or the place map; leaving, or closing the window,
// returns to the window that opened this one without a question.
//
// The opener calls abrir() before showing the window: that is its activation.

#include "core/basica.h"
#include "startup/ventanamodulo.h"

#include <QImage>
#include <QList>
#include <QTimer>

#include <vector>

namespace Ui {
class TFIniPro;
}

class TFIniPro final : public VentanaDiseno<Ui::TFIniPro> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFIniPro)

public:
    explicit TFIniPro(Entorno& entorno);

    enum class Pantalla { familias, titulo, mapaLugares, provincias, localidades };
    Pantalla pantalla() const { return m_pantalla; }

    // Opening by another window: the programme chooser (eleccionPedida), then
    // that programme's data and its families with the help.
    void abrir();

    // Event handlers (public so that tests drive them; timers tick by tick).
    void ListSelFpMouseUp(int fila);
    void ListTitFPMouseMove(int fila);
    void ListTitFPMouseUp(int fila);
    void mapaClick(int region);
    void BotLugClick();
    void ListSelLugFPClick(int fila);
    void BotRequisitosClick();
    void botAsigClick();
    void BotTraClick();
    void BotImprimirClick();
    void BotRetrocederFPClick();
    void TimerParpadeoTimer();
    void TimerAyudaTimer();
    void TimerAyuTimer();

    QTimer TimerParpadeo, TimerAyuda, TimerAyu;

    int tituloActual() const { return m_tituloActual; }
    int comunidadActual() const { return m_comunidadActual; }
    // The rows of the centre grid or place listing on show.
    const std::vector<talvira::FilaCentro>& filasRejilla() const { return m_filas; }

signals:
    // The programme chooser is asked (modal) before the programme's data loads.
    void eleccionPedida();

private:
    void construirControles() override;
    void ponerTextos() override;
    void prepararControles() override;
    void conectar() override;
    void pararTemporizadores();
    void cargarIniPro();
    void mostrarFamilias();
    void ocultarTodo();
    void mostrarDetalle(talvira::DetalleBasica d);
    void mostrarLineas(const QStringList& lineas, bool fijo);
    void mostrarRejilla(const std::vector<talvira::FilaCentro>& filas, int filaArriba);
    void listarLocalidades();
    void listarLocalidad(int fila);
    void salir();

    Pantalla m_pantalla = Pantalla::familias;
    QList<QImage> m_iconos, m_imagenesGrados;

    int m_familia = -1;
    std::vector<talvira::FilaTituloBasica> m_titulos;
    int m_tituloSenalado = -1;
    int m_tituloActual = 0;
    bool m_tituloElegido = false;
    QString m_nombreTitulo;
    int m_comunidadActual = 0;
    std::vector<talvira::Provincia> m_provincias;
    int m_provincia = 0;  // province index being listed
    std::vector<talvira::Localidad> m_localidades;
    std::vector<int> m_lugares;
    bool m_listado = false;  // a locality's listing is on show
    std::string m_nombreZona;
    std::vector<talvira::FilaCentro> m_filas;    // on show in the grid
    std::vector<talvira::FilaCentro> m_centros;  // the chosen title's centres in comunidadActual

    int m_parpadeo = 0;
    int m_pasoAyuda = 0;
    int m_pasoTitulo = 0;
};
