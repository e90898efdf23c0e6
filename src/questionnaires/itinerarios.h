#pragma once
// TForm2: the ESO window. Door 9 of the main menu opens it on the questionnaire
// door (abrirCuestionario), door 4 on the itineraries chart and the LOMCE
// window's door (abrirItinerarios). Its data are "cuestion" and "itinerar" (loaded
// when the window is created, with the other files of its creation step) and the
// question groups of "datgrub"; the scoring and every line of the results come
// from the core (core/cuestionarioeso.h) and are only put on screen here.
//
// Screens: the menu → the questions (the grid; the first part only, or all of
// them; after a first part that passes, "Continuar" adds the rest keeping the
// answers) → the results (a diagnosis after the first part; after the whole
// questionnaire the overall mark, the areas ranked with their pictures, the
// recommended options and advice) → an area's details over the results. The
// results can be printed and saved (startup/salidaresultados.h). The help
// balloon types the window's messages.
//
// The questionnaire's handlers live in itinerarioscuestionario.cpp; the shell
// (creation, modes, menu, leaving, keys) in itinerarios.cpp. The itineraries chart
// is a screen of its own (Pantalla::esquema), opened by BotItinerarios and drawn
// by its own class.
//
// Other windows are reached through signals wired in app/programa.cpp: the
// grado medio questionnaire (cuestionarioGMPedido, which opens the grado medio
// window in its questionnaire) and the LOMCE window (lomcePedido).

#include "core/cuestionarioeso.h"
#include "startup/ventanamodulo.h"

#include <QImage>
#include <QList>

#include <optional>
#include <vector>

namespace Ui {
class TForm2;
}
class GloboAyuda;
class PanelEsquema;

class TForm2 final : public VentanaDiseno<Ui::TForm2> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    explicit TForm2(Entorno& entorno);

    GloboAyuda& globo();

    // Where the student is.
    enum class Pantalla {
        menu,        // the window's menu (questionnaire door, or chart and LOMCE doors)
        preguntas,   // the questionnaire's grid
        resultados,  // the results list (diagnosis or full results)
        detalles,    // an area's studies over the full results
        esquema,     // the itineraries chart
    };
    Pantalla pantalla() const { return m_pantalla; }

    // Opening from the main menu: door 4 (chart and LOMCE) and door 9 (questionnaire).
    void abrirItinerarios();
    void abrirCuestionario();

    // Event handlers (public so that tests drive them; the balloon tick by tick).
    void botCuestioMouseMove();
    void BotCuestio1Click();
    void BotCuestio2Click();
    void BotCuestio3Click();
    void GcuestioClick();
    // Enter, the right and left arrows and the digits on the questionnaire; true when the key was its.
    bool GcuestioKeyPress(int tecla);
    void BotResCuesClick();
    void acabarCuesClick();
    void BotContinuarClick();
    void ListresCuesMouseMove(int fila, QPoint posicion);
    void ListresCuesClick(int fila);
    void BotCerrarMouseUp();
    void ListCarClick();
    void ImpResulClick();
    void grabarClick();
    void BotImpTitMouseUp();
    void BitAcabarLogseClick();
    void BotLOMCEClick();
    // The chart button (itinerariosesquema.cpp); the chart itself is esquema().
    void BotItinerariosClick();
    PanelEsquema& esquema() {
        asegurarControles();
        return *m_esquema;
    }

    // The questionnaire's state, read by the tests.
    int preguntasMostradas() const { return m_n; }
    int respuesta(int pregunta) const;
    bool modoPrimeraParte() const { return m_modoPrimeraParte; }
    bool primeraParteSuperada() const { return m_primeraParteSuperada; }
    const std::optional<talvira::ResultadosESO>& resultados() const { return m_resultados; }
    int areaDetallada() const { return m_areaDetallada; }

signals:
    // The grado medio window should open in its questionnaire.
    void cuestionarioGMPedido();
    // The LOMCE window should open in this window's place.
    void lomcePedido();
    // The chart's more-information button: the certificates, the basic / initial
    // training or the grado medio window should open over this one (leaving it
    // uncovers the chart).
    void certificadosPedidos();
    void basicaPedida();
    void gradoMedioPedido();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construirControles() override;
    void ponerTextos() override;
    void prepararControles() override;
    void conectar() override;
    void mostrarMenu();
    void mostrarAyuda(int mensaje);
    void prepararEsquema();  // itinerariosesquema.cpp

    // The questionnaire (itinerarioscuestionario.cpp).
    void empezar();
    void llenarFila(int i);
    void mostrarFilas();
    void ponerRespuestaEnFila(int i);
    void mostrarResultados(const std::vector<std::string>& lineas, bool completos);
    void ocultarResultados();
    void cerrarDetalles();

    PanelEsquema* m_esquema = nullptr;
    Pantalla m_pantalla = Pantalla::menu;
    QList<QImage> m_iconos;
    QPoint m_posicionGlobo;

    // The questionnaire's state
    int m_n = 0;  // questions shown
    bool m_modoPrimeraParte = false, m_primeraParteSuperada = false, m_cuestionarioIniciado = false,
         m_cuestionarioAcabado = false, m_resultadosVisibles = false, m_avisoLimiteDisponible = true;
    talvira::RespuestasESO m_respuestas;                 // by question number
    std::vector<bool> m_llena;                           // the question's row has been filled
    std::vector<bool> m_contestada;                      // the question has been answered at least once
    std::optional<talvira::ResultadosESO> m_resultados;  // the last full results
    std::vector<std::string> m_detalles;                 // the lines of the area's details
    int m_areaDetallada = 0;
};
