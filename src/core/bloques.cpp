#include "core/bloques.h"

#include "core/avisos.h"
#include "core/fichero.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace talvira {

RegistrosEnteros::RegistrosEnteros(const formato::RegistrosEnteros& f)
    : m_formato(f), m_bytes(f.bytes(), 0) {}

int RegistrosEnteros::campo(int registro, int campo) const {
    if (!m_formato.valido(registro, campo)) return 0;
    return formato::leerInt32(m_bytes, m_formato.offset(registro, campo));
}

void RegistrosEnteros::vaciar() {
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
}

namespace {

// Whether n bytes are all zero, eight at a time.
bool todoCeros(const std::uint8_t* p, std::size_t n) {
    std::uint64_t o = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        o |= w;
    }
    for (; i < n; ++i) o |= p[i];
    return o == 0;
}

}  // namespace

template <class Elemento>
Listas<Elemento>::Listas(const formato::Listas<Elemento>& f) : m_formato(f) {}

template <class Elemento>
bool Listas<Elemento>::dentro(int bloque, int registro) const {
    return bloque >= 1 && bloque <= m_formato.bloques && registro >= 1 && registro <= m_formato.registros;
}

template <class Elemento>
int Listas<Elemento>::valor(int bloque, int registro, int k) const {
    if (!m_bytes.empty()) {
        const std::size_t offset = m_formato.offset(bloque, registro) + std::size_t(k) * sizeof(Elemento);
        if constexpr (sizeof(Elemento) == 1)
            return m_bytes[offset];
        else
            return formato::leerInt32(m_bytes, offset);
    }
    const std::size_t lista =
        std::size_t(bloque - 1) * std::size_t(m_formato.registros) + std::size_t(registro - 1);
    if (lista >= m_indice.size() || m_indice[lista] == 0) return 0;
    return m_valores[std::size_t(m_indice[lista] - 1) * std::size_t(m_formato.capacidad + 1) +
                     std::size_t(k)];
}

template <class Elemento>
int Listas<Elemento>::cuenta(int bloque, int registro) const {
    return dentro(bloque, registro) ? valor(bloque, registro, 0) : 0;
}

template <class Elemento>
int Listas<Elemento>::elemento(int bloque, int registro, int k) const {
    if (k < 1 || k > m_formato.capacidad || !dentro(bloque, registro)) return 0;
    return valor(bloque, registro, k);
}

template <class Elemento>
std::vector<int> Listas<Elemento>::lista(int bloque, int registro) const {
    std::vector<int> r;
    const int n = std::clamp(cuenta(bloque, registro), 0, m_formato.capacidad);
    for (int k = 1; k <= n; ++k) r.push_back(elemento(bloque, registro, k));
    return r;
}

template <class Elemento>
std::vector<std::uint8_t>& Listas<Elemento>::bytes() {
    if (m_bytes.empty()) {
        m_bytes.assign(m_formato.bytes(), 0);
        const auto valores = std::size_t(m_formato.capacidad + 1);
        for (std::size_t lista = 0; lista < m_indice.size(); ++lista) {
            if (m_indice[lista] == 0) continue;
            const Elemento* v = m_valores.data() + std::size_t(m_indice[lista] - 1) * valores;
            const std::size_t offset = lista * m_formato.bytesRegistro();
            for (std::size_t k = 0; k < valores; ++k) {
                if constexpr (sizeof(Elemento) == 1)
                    m_bytes[offset + k] = static_cast<std::uint8_t>(v[k]);
                else
                    formato::escribirInt32(m_bytes, offset + k * 4, v[k]);
            }
        }
        m_indice = {};
        m_valores = {};
    }
    return m_bytes;
}

template <class Elemento>
void Listas<Elemento>::vaciar() {
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
    m_indice = {};
    m_valores = {};
}

template <class Elemento>
bool Listas<Elemento>::leer(const std::string& nombre, bool delFinal) {
    const std::size_t grupo = m_formato.bytes();
    if (!m_bytes.empty()) {
        // The table is the file's image: read straight into it.
        const auto tamano = leerBinarioEn(nombre, m_bytes, delFinal);
        if (tamano && (!delFinal || *tamano % grupo == 0)) return true;
        vaciar();
        return false;
    }
    // Some five hundred lists at a time; only those that hold something are kept.
    const std::size_t porLista = m_formato.bytesRegistro();
    const std::size_t tamTrozo = porLista * 512;
    const auto trozo = std::make_unique_for_overwrite<std::uint8_t[]>(tamTrozo);
    std::vector<std::uint32_t> indice(std::size_t(m_formato.bloques) * std::size_t(m_formato.registros), 0);
    std::vector<Elemento> valores;
    const std::size_t porValores = porLista / sizeof(Elemento);
    std::size_t lista = 0;
    auto usar = [&](std::span<const std::uint8_t> bytes) {
        for (std::size_t desde = 0; desde + porLista <= bytes.size() && lista < indice.size();
             desde += porLista, ++lista) {
            const std::uint8_t* l = bytes.data() + desde;
            if (todoCeros(l, porLista)) continue;
            const std::size_t n = valores.size();
            valores.resize(n + porValores);
            if constexpr (sizeof(Elemento) == 1)
                std::memcpy(valores.data() + n, l, porLista);
            else
                for (std::size_t k = 0; k < porValores; ++k)
                    valores[n + k] = formato::leerInt32(bytes, desde + k * sizeof(Elemento));
            indice[lista] = static_cast<std::uint32_t>(valores.size() / porValores);
        }
    };
    const auto tamano =
        leerTramoPorTrozos(nombre, {trozo.get(), tamTrozo}, grupo, delFinal, usoDeTrozos(usar));
    vaciar();
    if (!tamano || (delFinal && *tamano % grupo != 0)) return false;
    m_indice = std::move(indice);
    m_valores = std::move(valores);
    return true;
}

template class Listas<std::uint8_t>;
template class Listas<std::int32_t>;

Mascara::Mascara(int ancho, int alto)
    : m_ancho(ancho), m_alto(alto), m_valores(std::size_t(ancho) * std::size_t(alto), 0) {}

int Mascara::valor(int x, int y) const {
    if (x < 1 || x > m_ancho || y < 1 || y > m_alto) return 0;
    return m_valores[std::size_t(y - 1) * std::size_t(m_ancho) + std::size_t(x - 1)];
}

void Mascara::poner(int x, int y, std::uint8_t v) {
    if (x < 1 || x > m_ancho || y < 1 || y > m_alto) return;
    m_valores[std::size_t(y - 1) * std::size_t(m_ancho) + std::size_t(x - 1)] = v;
}

void Mascara::vaciar() {
    std::fill(m_valores.begin(), m_valores.end(), 0);
}

namespace {

// Reads the first `destino.size()` bytes of the file straight into the table.
bool copiarPrincipio(const ContextoCarga& ctx, const std::string& nombre,
                     std::vector<std::uint8_t>& destino) {
    if (leerBinarioEn(nombre, destino)) return true;
    std::fill(destino.begin(), destino.end(), 0);
    ctx.faltaFichero(nombre);
    return false;
}

}  // namespace

bool cargarRegistros(const ContextoCarga& ctx, const std::string& nombre, RegistrosEnteros& t) {
    return copiarPrincipio(ctx, nombre, t.bytes());
}

bool cargarListas(const ContextoCarga& ctx, const std::string& nombre, ListasBytes& t) {
    if (t.leer(nombre, true)) return true;
    ctx.faltaFichero(nombre);
    return false;
}

bool cargarListas(const ContextoCarga& ctx, const std::string& nombre, ListasEnteros& t) {
    if (t.leer(nombre, false)) return true;
    ctx.faltaFichero(nombre);
    return false;
}

bool cargarMascaras(const ContextoCarga& ctx, const std::string& nombre, MascarasMapa& m) {
    constexpr auto f = formato::puntos3;
    m.comunidades.vaciar();
    m.comarcas.vaciar();
    m.zonasMadrid.vaciar();
    // The file runs down the columns and the masks along the rows: it is read a
    // few whole columns at a time and the low byte of each integer goes to its
    // place, without the whole file in memory.
    constexpr std::size_t kColumna = std::size_t(f.alto) * 4;
    std::vector<std::uint8_t> trozo(kColumna * 64);
    std::size_t columnas = 0;  // columns read so far
    Mascara* const mascaras[] = {&m.comunidades, &m.comarcas, &m.zonasMadrid};
    auto usar = [&](std::span<const std::uint8_t> bytes) {
        const std::size_t enTrozo = bytes.size() / kColumna;  // whole columns in this piece
        std::size_t desde = 0;                                // first row of the mask in a column
        for (Mascara* mascara : mascaras) {
            const auto ancho = std::size_t(mascara->ancho()), alto = std::size_t(mascara->alto());
            const std::size_t n = columnas < ancho ? std::min(enTrozo, ancho - columnas) : 0;
            // Row by row, so that each row of the mask is written in one run.
            for (std::size_t y = 0; y < alto && n > 0; ++y) {
                std::uint8_t* fila = mascara->valores().data() + y * ancho + columnas;
                const std::uint8_t* origen = bytes.data() + (desde + y) * 4;
                for (std::size_t k = 0; k < n; ++k) fila[k] = origen[k * kColumna];
            }
            desde += alto;
        }
        columnas += enTrozo;
    };
    const auto tamano = leerBinarioPorTrozos(nombre, trozo, usoDeTrozos(usar));
    if (!tamano || *tamano < f.bytes()) {
        m.comunidades.vaciar();
        m.comarcas.vaciar();
        m.zonasMadrid.vaciar();
        ctx.faltaFichero(nombre);
        return false;
    }
    return true;
}

}  // namespace talvira
