#pragma once
// TForm7: the star map, a small window that stays on top of the degree
// explorer. It shows the community map with a twinkling star on every community
// it is given (where the chosen degree, or a double degree with it, is taught)
// and reports a click on a community (comunidadPulsada); the program body
// connects both to the explorer.

#include "core/estadogrados.h"

#include "widgets/marcaspulsantes.h"

#include <QTimer>
#include <QWidget>

namespace Ui {
class TForm7;
}
struct Entorno;

class TForm7 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm7)

public:
    explicit TForm7(Entorno& entorno);
    ~TForm7() override;

    Ui::TForm7* ui() {
        prepararDibujo();
        return m_ui;
    }

    // Shown with stars on `presentes`: clean map, timer on.
    void mostrar(const talvira::PresenciaComunidades& presentes);
    // Hidden, timer off.
    void ocultar();
    // Placed over the top right of `zona` (the explorer's 1024 × 768 area), the
    // way the explorer's design expects it, and kept inside the part of that area
    // the student can see: on a low screen the explorer scrolls, on a large one
    // it is centred, and the map goes with it rather than with the screen. Where
    // keeping it in sight would put it over `despejar` (the explorer's buttons),
    // it stays in its place in the area instead, scrolled away with it.
    void colocarSobre(const QWidget& zona, const QRect& despejar);

    void TimerEstrellasTimer();
    void MapaEstrellasClick(int region);

    QTimer TimerEstrellas;
    int dx() const { return m_marcas.dx(); }
    int dy() const { return m_marcas.dy(); }

signals:
    void comunidadPulsada(int region);

protected:
    // Closing the little window only hides it.
    void closeEvent(QCloseEvent* e) override;

private:
    // The map's picture and regions, at the first showing.
    void prepararDibujo();

    Ui::TForm7* m_ui;
    Entorno& m_entorno;
    bool m_preparado = false;
    talvira::PresenciaComunidades m_presentes{};
    MarcasPulsantes m_marcas;
};
