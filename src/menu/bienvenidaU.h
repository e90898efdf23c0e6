#pragma once
// TBienvenida: the splash shown while the windows are created. Its progress bar
// advances as each group of windows is built; it closes when the main menu shows.

#include <QDialog>
#include <QElapsedTimer>

namespace Ui {
class TBienvenida;
}
namespace talvira {
struct Comunes;
}
struct Recursos;

class TBienvenida final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TBienvenida)

public:
    TBienvenida(const talvira::Comunes& comunes, const Recursos& recursos);
    ~TBienvenida() override;

    // Moves the bar and, once a screen frame has passed since it was last drawn,
    // draws it at once (the event loop is not running yet). The first call always
    // draws; between draws the bar only takes its new value, since a screen could
    // not show more than one drawing a frame anyway.
    void avanzar(int posicion);
    int posicion() const;
    QString rotulo() const;

private:
    Ui::TBienvenida* m_ui;
    QElapsedTimer m_dibujada;  // since the bar was last drawn
};
