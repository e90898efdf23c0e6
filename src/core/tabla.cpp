#include "core/tabla.h"

#include "core/texto.h"

#include <algorithm>

namespace talvira {

TablaTexto::TablaTexto(std::size_t elementos, std::size_t capacidad)
    : m_elementos(elementos), m_capacidad(capacidad) {}

const std::string& TablaTexto::operator[](std::size_t i) const {
    static const std::string vacio;
    return i < m_datos.size() ? m_datos[i] : vacio;
}

bool TablaTexto::poner(std::size_t i, std::string_view s) {
    if (i >= m_elementos) return false;
    if (i >= m_datos.size()) {
        if (s.empty()) return true;  // an element never written is empty already
        m_datos.resize(i + 1);
    }
    // Into the element's own storage: loading a file again allocates nothing.
    m_datos[i].assign(prefijoBytes(s, m_capacidad));
    return true;
}

void TablaTexto::vaciar() {
    for (auto& e : m_datos) e.clear();
}

const std::string& lineaDe(const TablaTexto& t, int num, int n) {
    static const std::string vacia;
    if (n < 1 || n > std::min(num, static_cast<int>(t.elementos()) - 1)) return vacia;
    return t[static_cast<std::size_t>(n)];
}

std::vector<std::string> apartarPrimeras(TablaTexto& t, int& num, int n) {
    std::vector<std::string> apartadas;
    const int total = std::clamp(num, 0, static_cast<int>(t.elementos()) - 1);
    const int quitar = std::clamp(n, 0, total);
    for (int i = 1; i <= quitar; ++i) apartadas.push_back(t[static_cast<std::size_t>(i)]);
    if (quitar == 0) return apartadas;
    for (int i = quitar + 1; i <= total; ++i) t.poner(static_cast<std::size_t>(i - quitar), t[static_cast<std::size_t>(i)]);
    for (int i = total - quitar + 1; i <= total; ++i) t.poner(static_cast<std::size_t>(i), "");
    num = total - quitar;
    return apartadas;
}

}  // namespace talvira
