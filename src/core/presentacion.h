#pragma once
// The animated presentation of the new university titles (Grado, Máster,
// Doctorado): a diagram covered by seven white panels and a sentence line. Each
// step names one covering panel and one sentence; a 10 ms tick slides the panel
// to the right while it narrows to nothing, then the sentence is revealed from
// the left by a second 10 ms tick. The window copies the panels' geometry in,
// drives the ticks and copies the state back out to its widgets.

#include "core/textos.h"

#include <array>
#include <string>

namespace talvira {

class PresentacionGrados {
public:
    static constexpr int kPaneles = 7;
    static constexpr int kUltimoPaso = 9;
    static constexpr int kAnchoFinalTexto = 600;

    struct Panel {
        int x = 0, ancho = 0;
        bool operator==(const Panel&) const = default;
    };

    // The covering panel i (1..7); panel 0 stands for "none".
    Panel& panel(int i);
    const Panel& panel(int i) const;

    // Opening the presentation: step 0, the advance button enabled, the panel
    // tick running. The panels keep whatever geometry they have.
    void iniciar(const Textos& t);
    // The advance button: next step, its panels put away, the panel tick running.
    // Nothing while the button is not active.
    void avanzar();
    // The close button: the advance button is enabled again.
    void acabar();

    // One tick of the panel timer (Timergrado).
    void ticGrado();
    // One tick of the sentence timer (Timerfrase).
    void ticFrase();

    int paso() const { return m_paso; }
    bool timerGrado() const { return m_timerGrado; }
    bool timerFrase() const { return m_timerFrase; }
    // The advance button takes a click once the step's slide and sentence are
    // done: a click in the middle would leave the last step's sentence running
    // over the next step's panel.
    bool avanzaActivo() const { return m_avanzaActivo && !m_timerGrado && !m_timerFrase; }
    const std::string& frase() const { return m_frase; }
    int anchoFrase() const { return m_anchoFrase; }

    // The panel (1..7, 0 none) and the sentence of step s.
    static int panelDePaso(int s);
    std::string fraseDePaso(int s) const;

private:
    std::array<Panel, kPaneles + 1> m_paneles{};
    std::array<std::string, kUltimoPaso> m_frases{};
    int m_paso = 0;
    bool m_timerGrado = false, m_timerFrase = false, m_avanzaActivo = true;
    std::string m_frase;
    int m_anchoFrase = 0;
};

}  // namespace talvira
