#pragma once
// Tform0: the main menu, the program's main window and hub. A wall of doors,
// each labelled with a module; a walking figure greets the student with a
// balloon; a click on a door opens it, zooms its tile and then hides the menu
// and shows the module window (registered by that window at its creation).
// The leave-school sign opens the certificates window, the configuration panel
// saves the interface language, and closing asks the exit question.

#include "widgets/esperaanimaciones.h"

#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Ui {
class Tform0;
}
struct Entorno;
class Etiqueta;
class QRadioButton;

class Tform0 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tform0)

public:
    explicit Tform0(Entorno& entorno);
    ~Tform0() override;

    // How a module window opens from a door: it prepares itself and returns the
    // window to show (nothing: the door does nothing).
    using Apertura = std::function<QWidget*()>;
    void registrarPuerta(int puerta, Apertura apertura);
    // The window that the leave-school sign opens.
    void registrarDejar(Apertura apertura);

signals:
    // The menu's first show (the splash is closed then).
    void mostradoPorPrimeraVez();
    // The search button: the search should open over the menu.
    void busquedaPedida();

public:
    // True when a picture of the menu was missing: the program must end at once.
    bool terminacionPedida() const { return m_terminar; }

    // Event handlers (public so that tests drive them tick by tick).
    void pilotoTimer();
    void TimerPuertaTimer();
    void TimerZoomTimer();
    void TimerTextoTimer();
    void abrirPuerta(int puerta);
    void LabelDejarClick();
    void LabelConfigClick();
    void ButtonRetroConfClick();
    void ButtonGrabarClick();
    void BotRetroceClick();

    // Animation state, read by the tests.
    int puertaElegida() const { return m_puerta; }
    int pasos() const { return m_paso; }
    int cuadro() const { return m_cuadro; }
    QPoint ultimaFigura() const { return m_ultimaFigura; }
    QTimer piloto, TimerPuerta, TimerZoom, TimerTexto;
    EsperaAnimaciones m_espera{&TimerPuerta, &TimerZoom};  // a door opening waits for its zoom
    Ui::Tform0* ui() { return m_ui; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    void ponerTextos();
    void ponerLetras();
    void ratonSobreFondo();
    void ratonSobreEtiqueta(Etiqueta* etiqueta);
    Etiqueta* etiquetaDePuerta(int puerta) const;
    void borrarFigura();
    bool puertaEnCurso() const;
    // Every door label visible again: the wall is whole whenever it is shown.
    void mostrarPuertas();
    QList<QRadioButton*> botonesIdioma() const;
    void despachar();
    // The exit path; true when the student confirmed leaving.
    bool FormCloseQuery();

    Ui::Tform0* m_ui;
    Entorno& m_entorno;
    QWidget* m_cliente = nullptr;
    QList<QImage> m_figura, m_puertaCuadros;
    QList<Apertura> m_aperturas;  // index = door number
    Apertura m_dejar;
    bool m_terminar = false;
    bool m_mostradoUnaVez = false;
    bool m_saliendo = false;

    int m_puerta = 0;
    int m_paso = 0;
    int m_cuadro = 0;
    int m_tick = 0;
    int m_puertaX = 0, m_puertaY0 = 0, m_yAnterior = 0;
    bool m_sprite = false;
    bool m_figuraBorrada = false;
    QPoint m_ultimaFigura{-100, 235};
    int m_anchoTesela = 0, m_altoTesela = 0;
};
