#pragma once
// The keyboard and the screen reader, the same in every window, installed once
// for the whole program (instalarTeclado):
//   - the control with the focus framed in the program's colour;
//   - Enter presses the focused button, as Space does; a button given the focus
//     is told the pointer is over it, so what hovering opens the keyboard opens;
//   - Enter on a list or grid acts on its current row as a click (or a double
//     click, where that is what the list answers) does;
//   - Tab leaves lists and grids: they never keep the focus to themselves;
//   - a list of ticks (a multiple-choice questionnaire's list) answers by keys:
//     Space or the right and left arrows turn the current row's tick over, 1
//     ticks it, 2 or 0 unticks it, each as a click on the row does;
//   - F6 takes the keyboard to the next shown window (a map shown beside the
//     window it serves);
//   - a clickable label (Etiqueta::hacerPulsable) is a button for the screen
//     reader, with a press action.
// nombrarControles gives every control without an accessible name the one a
// sighted student reads beside it.

#include <QColor>
#include <QString>

class Etiqueta;
class QAbstractButton;
class QWidget;

// Called by every window first thing in its creation (before its title is set),
// so that the screen reader reads the window as a window.
void instalarTeclado(const QColor& marco);

// The label read by the screen reader as a button (Etiqueta::hacerPulsable).
void leerComoBoton(Etiqueta& etiqueta);

// Every focusable or clickable control of the window of `raiz` that has no
// accessible name is named: a button without a caption by its hint, a list,
// grid or field by its hint or the heading beside it. The first call lists the
// controls to name (once per window); later calls renew only their names, and
// a control given the focus has its name renewed too (headings change from
// screen to screen). Names set by the window stay.
void nombrarControles(QWidget& raiz);

// Every captioned push button of the window gets a mnemonic (Alt and a letter
// of its caption, underlined), none twice in the window: the first free letter
// that begins a word of the caption, else any free letter; the buttons in view
// choose first. Derived from the captions the window shows, so each language
// gets its own. Done by nombrarControles at a window's first show; after that,
// a button coming into view (another screen) keeps its letter while no shown
// button has it, else takes a free one, so a window with more buttons than
// letters still gives one to each button of the screen in front.
void ponerMnemonicos(QWidget& ventana);

// A caption as one line: line breaks taken out, a word cut by a hyphen at a line
// end joined again, mnemonic marks dropped.
QString textoEnUnaLinea(const QString& rotulo);

// The shown button of `ventana` that leaves the screen in front (back, close or
// leave, by its name, or captioned as a button so named): the most deeply
// nested of them, so a panel's own back button before the window's. Null when
// none is shown.
QAbstractButton* botonDeVuelta(QWidget& ventana);
