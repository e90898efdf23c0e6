#include "core/tabla.h"

#include "core/texto.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace talvira {

TablaTexto::TablaTexto(std::size_t elementos, std::size_t capacidad)
    : m_elementos(elementos), m_capacidad(capacidad) {}

std::string_view TablaTexto::operator[](std::size_t i) const {
    if (i >= m_largos.size()) return {};
    return {m_bytes.data() + i * m_capacidad, m_largos[i]};
}

bool TablaTexto::poner(std::size_t i, std::string_view s) {
    if (i >= m_elementos) return false;
    s = prefijoBytes(s, m_capacidad);
    if (i >= m_largos.size()) {
        if (s.empty()) return true;  // an element never written is empty already
        // The text may be another element of this table, which the growth moves.
        const auto* base = m_bytes.data();
        const bool propio = !m_bytes.empty() && std::less_equal<>()(base, s.data()) &&
                            std::less<>()(s.data(), base + m_bytes.size());
        const std::size_t desde = propio ? static_cast<std::size_t>(s.data() - base) : 0;
        m_bytes.resize((i + 1) * m_capacidad);
        m_largos.resize(i + 1, 0);
        if (propio) s = std::string_view(m_bytes.data() + desde, s.size());
    }
    std::memmove(m_bytes.data() + i * m_capacidad, s.data(), s.size());
    m_largos[i] = static_cast<std::uint32_t>(s.size());
    return true;
}

void TablaTexto::prever(std::size_t n) {
    n = std::min(n + 1, m_elementos);
    m_bytes.reserve(n * m_capacidad);
    m_largos.reserve(n);
}

void TablaTexto::vaciar() { std::fill(m_largos.begin(), m_largos.end(), 0); }

std::string_view lineaDe(const TablaTexto& t, int num, int n) {
    if (n < 1 || n > std::min(num, static_cast<int>(t.elementos()) - 1)) return {};
    return t[static_cast<std::size_t>(n)];
}

std::vector<std::string> apartarPrimeras(TablaTexto& t, int& num, int n) {
    std::vector<std::string> apartadas;
    const int total = std::clamp(num, 0, static_cast<int>(t.elementos()) - 1);
    const int quitar = std::clamp(n, 0, total);
    for (int i = 1; i <= quitar; ++i) apartadas.emplace_back(t[static_cast<std::size_t>(i)]);
    if (quitar == 0) return apartadas;
    for (int i = quitar + 1; i <= total; ++i) t.poner(static_cast<std::size_t>(i - quitar), t[static_cast<std::size_t>(i)]);
    for (int i = total - quitar + 1; i <= total; ++i) t.poner(static_cast<std::size_t>(i), "");
    num = total - quitar;
    return apartadas;
}

}  // namespace talvira
