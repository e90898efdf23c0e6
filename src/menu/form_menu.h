#pragma once
// TFormmenu: the programme chooser. Asks whether to explore basic vocational
// training or the initial professional qualification programmes, and sets
// modoBasica; closing it without choosing keeps the previous choice.

#include <QDialog>

namespace Ui {
class TFormmenu;
}
struct Entorno;

class TFormmenu final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormmenu)

public:
    explicit TFormmenu(Entorno& entorno);
    ~TFormmenu() override;

    // Shows the chooser modally; the caller then loads the programme that
    // modoBasica names, whatever the result.
    void elegir();

    void ButPCPIClick();
    void ButLOMCEClick();

private:
    Ui::TFormmenu* m_ui;
    Entorno& m_entorno;
};
