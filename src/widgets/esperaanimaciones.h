#pragma once
// EsperaAnimaciones: the animations a window's buttons wait for. A button that
// starts a door, a step, a flight or an answer ignores its click while one of
// them is still running, so a double click or a click in the middle never
// leaves a view showing half of one step and half of the next.
//
//     if (m_espera.enCurso()) return;   // first line of the click handler

#include <initializer_list>
#include <vector>

class QTimer;

class EsperaAnimaciones {
public:
    EsperaAnimaciones(std::initializer_list<const QTimer*> animaciones) : m_animaciones(animaciones) {}

    // True while one of the animations runs.
    bool enCurso() const;

private:
    std::vector<const QTimer*> m_animaciones;
};
