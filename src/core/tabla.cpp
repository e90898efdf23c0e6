#include "core/tabla.h"

#include "core/texto.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace talvira {

TablaTexto::TablaTexto(std::size_t elementos, std::size_t capacidad)
    : m_elementos(elementos), m_capacidad(capacidad) {}

TablaTexto::TablaTexto(const TablaTexto& otra)
    : m_elementos(otra.m_elementos), m_capacidad(otra.m_capacidad) {
    // The copy packs the elements anew: no room left by rewritten ones.
    std::size_t total = 0;
    for (const Sitio& s : otra.m_sitios) total += s.largo;
    reservar(total);
    m_sitios.resize(otra.m_sitios.size());
    for (std::size_t i = 0; i < m_sitios.size(); ++i) {
        const Sitio& s = otra.m_sitios[i];
        if (s.largo) std::memcpy(m_bytes.get() + m_usados, otra.m_bytes.get() + s.desde, s.largo);
        m_sitios[i] = {static_cast<std::uint32_t>(m_usados), s.largo, s.largo};
        m_usados += s.largo;
    }
}

TablaTexto& TablaTexto::operator=(const TablaTexto& otra) {
    if (this != &otra) *this = TablaTexto(otra);
    return *this;
}

void TablaTexto::reservar(std::size_t bytes) {
    if (bytes <= m_reservados) return;
    auto nuevo = std::make_unique_for_overwrite<char[]>(bytes);
    if (m_usados) std::memcpy(nuevo.get(), m_bytes.get(), m_usados);
    m_bytes = std::move(nuevo);
    m_reservados = bytes;
}

char* TablaTexto::sitioPara(std::size_t i, std::size_t n) {
    if (i >= m_sitios.size()) m_sitios.resize(i + 1);
    if (n <= m_sitios[i].hueco) return m_bytes.get() + m_sitios[i].desde;
    // The last element of the buffer grows where it is; any other moves to the end.
    const Sitio s = m_sitios[i];
    const bool alFinal = s.hueco > 0 && s.desde + s.hueco == m_usados;
    const std::size_t desde = alFinal ? s.desde : m_usados;
    if (desde + n > m_reservados) reservar(std::max({desde + n, 2 * m_reservados, std::size_t{256}}));
    m_sitios[i].desde = static_cast<std::uint32_t>(desde);
    m_sitios[i].hueco = static_cast<std::uint32_t>(n);
    m_usados = desde + n;
    return m_bytes.get() + desde;
}

bool TablaTexto::poner(std::size_t i, std::string_view s) {
    if (i >= m_elementos) return false;
    s = prefijoBytes(s, m_capacidad);
    if (i >= m_sitios.size() && s.empty()) return true;  // an element never written is empty already
    // The text may be another element of this table, which the growth moves.
    const char* base = m_bytes.get();
    const bool propio =
        base && std::less_equal<>()(base, s.data()) && std::less<>()(s.data(), base + m_usados);
    const std::size_t desde = propio ? static_cast<std::size_t>(s.data() - base) : 0;
    char* destino = sitioPara(i, s.size());
    if (propio) s = std::string_view(m_bytes.get() + desde, s.size());
    if (!s.empty()) std::memmove(destino, s.data(), s.size());  // an empty view may hold no pointer
    m_sitios[i].largo = static_cast<std::uint32_t>(s.size());
    return true;
}

bool TablaTexto::ponerLatin(std::size_t i, std::string_view latin1, std::size_t blancos, std::size_t limite) {
    if (i >= m_elementos) return false;
    if (i >= m_sitios.size() && latin1.empty() && blancos == 0) return true;
    // Room for the longest it can come to: every character two bytes, the blanks,
    // within the capacity (or the limit). What it does not take is given back.
    const std::size_t maximo = std::min({m_capacidad, limite, 2 * latin1.size() + blancos});
    std::string propio;
    const char* base = m_bytes.get();
    if (base && std::less_equal<>()(base, latin1.data()) && std::less<>()(latin1.data(), base + m_usados)) {
        propio.assign(latin1);
        latin1 = propio;
    }
    char* const inicio = sitioPara(i, maximo);
    char* p = inicio;
    char* const fin = inicio + maximo;
    // A character that does not fit whole ends the element, as poner cuts.
    bool cortado = false;
    p = escribirLatin(p, fin, latin1, cortado);
    const std::size_t caben = cortado ? 0 : std::min(blancos, static_cast<std::size_t>(fin - p));
    for (std::size_t k = 0; k < caben; ++k) p[k] = ' ';
    const auto largo = static_cast<std::uint32_t>(p + caben - inicio);
    Sitio& s = m_sitios[i];
    s.largo = largo;
    if (s.desde + s.hueco == m_usados) {  // written at the end: the rest is free again
        m_usados = s.desde + largo;
        s.hueco = largo;
    }
    return true;
}

void TablaTexto::prever(std::size_t n, std::size_t bytes) {
    m_sitios.reserve(std::min(n + 1, m_elementos));
    reservar(m_usados + bytes);
}

void TablaTexto::vaciar() {
    for (Sitio& s : m_sitios) s.largo = 0;
}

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
    for (int i = quitar + 1; i <= total; ++i)
        t.poner(static_cast<std::size_t>(i - quitar), t[static_cast<std::size_t>(i)]);
    for (int i = total - quitar + 1; i <= total; ++i) t.poner(static_cast<std::size_t>(i), "");
    num = total - quitar;
    return apartadas;
}

}  // namespace talvira
