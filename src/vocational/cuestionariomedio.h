#pragma once
// CuestionarioMedio: the grado medio interest questionnaire on the grado medio
// window's controls. It keeps the walk (core/cuestionariogm.h: the interests
// ticked, the fields they open, the titles of the ticked fields and the
// questionnaire's own printout) and fills the lists: ListGM (the eleven
// interests with their icons, later the titles found), ListGM2 (the fields),
// ListPeque (the titles again, small, beside a title's screen). It also moves
// the help label with the small helicopter in from the right (TimerAyu) and
// shrinks the titles list into the small list when a title is chosen
// (TimerReduce). Which screen shows what is the window's business.

#include "core/cuestionariogm.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>

class QLabel;
class QListWidget;
class QWidget;
struct Entorno;

class CuestionarioMedio final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CuestionarioMedio)

public:
    struct Controles {
        QListWidget* ListGM;     // interests, then the titles found
        QListWidget* ListGM2;    // fields
        QListWidget* ListPeque;  // the titles beside a title's screen
        QLabel* LabelPeque;      // its heading
        QLabel* LabAyuGM;        // the help label
        QWidget* HeliPeque;      // the small helicopter beside it
    };

    explicit CuestionarioMedio(Entorno& entorno);
    // The controls, once the window's form is set up: letters, row heights, the
    // heading's text. Nothing is listed yet.
    void ponerControles(const Controles& controles);

    // A new walk: the interests listed, nothing ticked, the help sliding in.
    void empezar();

    // A click on row `fila` of ListGM at the interests, or of ListGM2: the row's
    // tick turns over and every row's selection follows the ticks.
    void ListGMMarcar(int fila);
    void ListGM2Marcar(int fila);

    // Forward from the interests or the fields (see CuestionarioGm::adelante):
    // the fields, then the titles, are listed, with the help of their stage.
    talvira::CuestionarioGm::Avance adelante();
    // One stage back: the list of that stage again, its ticks selected, the help
    // of that stage in place.
    void atras();

    // The title of ListGM row `fila` at the titles (also of ListPeque); 0 for none.
    int tituloDeFila(int fila) const;

    // The titles list shrinks into the small list, one step per tick of
    // TimerReduce; when it has got there it is hidden, back in its own place,
    // and the small list with its heading is shown.
    void empezarReduccion();
    void TimerReduceTimer();
    // Stops shrinking (leaving the window) with the titles list back in place.
    void pararReduccion();
    // Both animations done at once (the window's timers stop): the small list
    // shown, the help label in its place.
    void acabarAnimaciones();
    bool reduciendo() const { return TimerReduce.isActive(); }

    // The help label with `texto` (sliding in from the right when `deslizar`).
    void ayuda(const QString& texto, bool deslizar);
    void TimerAyuTimer();
    // The help label and the helicopter shown or hidden together.
    void mostrarAyuda(bool visible);

    // Every control of the questionnaire hidden, its timers stopped.
    void ocultar();

    talvira::CuestionarioGm& cuestionario() { return m_cuestionario; }
    const talvira::CuestionarioGm& cuestionario() const { return m_cuestionario; }

    QTimer TimerReduce, TimerAyu;

private:
    void listarIntereses();
    void listarCampos();
    void listarTitulos(QListWidget* lista, int alto);
    void cargarDibujos();
    void seleccionar(QListWidget* lista, bool (talvira::CuestionarioGm::*marcada)(int) const);
    void ayudaDeEtapa(bool deslizar);
    void llegar();

    Entorno& m_entorno;
    Controles m_c{};
    talvira::CuestionarioGm m_cuestionario;
    QList<QImage> m_iconos, m_vinetas;  // loaded at the first walk
    QRect m_sitioListGM;                // ListGM's own place while it shrinks
    int m_reduccion = 0;                // the shrinking step
    bool m_seleccionando = false;       // the lists' selection is being set from the ticks
};
