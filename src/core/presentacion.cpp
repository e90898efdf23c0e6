#include "core/presentacion.h"
#include "core/nombrestextos.h"

#include <algorithm>

namespace talvira {

namespace {

// The covering panel of each step; steps 0..3 all uncover the first panel.
constexpr std::array<int, PresentacionGrados::kUltimoPaso + 1> kPanel{1, 1, 1, 1, 3, 4, 5, 6, 7, 0};
// Steps 0..2 only show their sentence; the others slide their panel away first.
constexpr int kPrimerPasoDeslizante = 3;
constexpr int kPasoRapido = 7;  // its panel moves three pixels per tick

}  // namespace

PresentacionGrados::Panel& PresentacionGrados::panel(int i) {
    return m_paneles[static_cast<std::size_t>(std::clamp(i, 0, kPaneles))];
}

const PresentacionGrados::Panel& PresentacionGrados::panel(int i) const {
    return m_paneles[static_cast<std::size_t>(std::clamp(i, 0, kPaneles))];
}

int PresentacionGrados::panelDePaso(int s) {
    return s >= 0 && s <= kUltimoPaso ? kPanel[static_cast<std::size_t>(s)] : 0;
}

std::string PresentacionGrados::fraseDePaso(int s) const {
    return s >= 0 && s < kUltimoPaso ? m_frases[static_cast<std::size_t>(s)] : std::string();
}

void PresentacionGrados::iniciar(const Textos& t) {
    m_frases = {t.t(txt::kDesde2010Estudios),
                t.t(txt::kOrganizanTresNiveles),
                t.t(txt::kMidenCreditosEuropeos) + " " + t.t(txt::kHorasCredito),
                t.t(txt::kGradoLlegaDesde),
                t.t(txt::kGradoDura),
                t.t(txt::kGradoPuedesTrabajar),
                t.t(txt::kMasterDura),
                t.t(txt::kAlgunasProfesionesExigen),
                t.t(txt::kDoctoradoDura) + " " + t.t(txt::kTerminaTesisDoctoral)};
    m_avanzaActivo = true;
    m_paso = 0;
    m_timerGrado = true;
}

void PresentacionGrados::avanzar() {
    if (!avanzaActivo() || m_paso >= kUltimoPaso) return;
    ++m_paso;
    // The panel of the step before is put away at once, in case its slide was cut short.
    switch (m_paso) {
        case 4:
            panel(1).ancho = 0;
            panel(2).ancho = 0;
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            panel(panelDePaso(m_paso - 1)).ancho = 0;
            break;
        default:
            break;
    }
    if (m_paso == kUltimoPaso) m_avanzaActivo = false;
    m_timerGrado = true;
}

void PresentacionGrados::acabar() {
    m_avanzaActivo = true;
    m_timerGrado = m_timerFrase = false;
}

void PresentacionGrados::ticGrado() {
    const int p = panelDePaso(m_paso);
    if (p == 0) {
        m_timerGrado = false;
        return;
    }
    Panel& P = panel(p);
    if (m_paso < kPrimerPasoDeslizante || P.ancho <= 0) {
        m_timerGrado = false;
        m_frase = fraseDePaso(m_paso);
        m_anchoFrase = 0;
        m_timerFrase = true;
    }
    const int d = m_paso == kPasoRapido ? 3 : 1;
    P.x += d;
    P.ancho = std::max(0, P.ancho - d);
}

void PresentacionGrados::ticFrase() {
    m_anchoFrase += 2;
    if (m_anchoFrase > kAnchoFinalTexto) m_timerFrase = false;
}

}  // namespace talvira
