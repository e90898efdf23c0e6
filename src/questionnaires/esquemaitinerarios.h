#pragma once
// PanelEsquema: the itineraries chart of the ESO window. It lies over the
// window's surface to the right of the narrowed picture panel and draws the
// chart in the window's own coordinates (core/esquema.h): each click on the
// window, the menu or the balloon, or any key, draws the next stage with its help
// message; after the seventh the fifty node buttons appear. A node shows its list
// (an information topic, subjects, a modality page, core/nodosesquema.h) in a
// small popup beside it, or prints its modality report; the more-information
// button under some topic lists shows a modality page or asks for another window
// (the signals below, wired by the program through the ESO window).
//
// The ESO window creates it, opens it from its chart button (abrir) and closes it
// when it is left (cerrarEsquema); keys and clicks on the window's menu and
// balloon reach it through event filters, so the window's own handlers stay as
// they are.

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QTimer>
#include <QWidget>

class VentanaModulo;

#include <array>
#include <string>
#include <vector>

struct Entorno;
class Etiqueta;
class Lienzo;
class QListWidget;
class QPushButton;
namespace Ui {
class TForm2;
}

class PanelEsquema final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelEsquema)

public:
    // `ventana` is the ESO window, `u` its design.
    PanelEsquema(Entorno& entorno, VentanaModulo& ventana, Ui::TForm2& u);

    // The chart button: narrows the picture panel and shows the chart (a first
    // showing starts at stage 0; a chart already drawn shows finished at once).
    void abrir();
    // The next stage, or the end of the animation with the node buttons.
    void avanzarEsquema();
    // Leaving the window: the next showing animates again from stage 0.
    void cerrarEsquema();
    // The chart finished at once and node n's list open (a topic reached from
    // elsewhere); only once the chart is open.
    void mostrarNodo(int nodo);

    // Event handlers (public so that tests drive them; the timer tick by tick).
    void FormClick();
    void b48Click(int nodo);
    void BotCerrarVMouseUp();
    void botContextualMouseUp();
    void TimerParpadeoTimer();
    // Escape and any key while the chart is animated; true when the key was used.
    bool teclaPulsada(int tecla);

    QTimer TimerParpadeo;

    int etapaEsquema() const { return m_etapa; }
    bool esquemaAnimandose() const { return m_animandose; }
    bool esquemaVisible() const { return m_visible; }
    bool listaNodoCerrada() const { return m_listaCerrada; }
    int nodoElegido() const { return m_nodoElegido; }
    QPushButton* botonNodo(int nodo) const;  // 2..51
    QListWidget* List_Sel() const { return m_lista; }
    QPushButton* BotCerrarV() const { return m_cerrar; }
    Etiqueta* botContextual() const { return m_contextual; }
    // The list's rectangle in the window's coordinates.
    QRect rectanguloLista() const;
    const QImage& dibujo() const;

signals:
    void certificadosPedidos();
    void basicaPedida();
    void gradoMedioPedido();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void dibujarEtapa(int s);
    void mostrarNodos();
    void cerrarLista();
    void mostrarLista(int nodo, const std::vector<std::string>& lineas, bool larga);
    void mostrarTema(int nodo, int tema);
    void mostrarModalidad(int nodo, int nombre, int m);
    void imprimirInforme(int k);
    void mostrarAyuda(int mensaje);
    void colocarMenu(bool enEsquema);
    QPoint enPanel(QPoint ventana) const { return ventana - pos(); }

    Entorno& m_entorno;
    VentanaModulo& m_ventana;
    Ui::TForm2& m_u;
    Lienzo* m_lienzo;
    std::array<QPushButton*, 52> m_botones{};  // by node; 0 and 1 unused
    QListWidget* m_lista;
    QPushButton* m_cerrar;
    Etiqueta* m_contextual;
    QList<QImage> m_imagenes;
    // The menu's place on the window and over the chart
    struct Sitio {
        QWidget* control;
        QRect geometria;
        QFont letra;
    };
    std::vector<Sitio> m_sitioMenu;

    int m_etapa = -1;
    bool m_animandose = false, m_visible = false, m_nuevo = true;
    int m_nodoElegido = 0;
    bool m_listaCerrada = true, m_masInformacion = false;
    int m_parpadeo = 0;
};
