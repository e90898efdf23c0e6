#include "core/bloques.h"

#include "core/avisos.h"
#include "core/fichero.h"

#include <algorithm>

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

template <class Elemento>
Listas<Elemento>::Listas(const formato::Listas<Elemento>& f) : m_formato(f), m_bytes(f.bytes(), 0) {}

template <class Elemento>
bool Listas<Elemento>::dentro(int bloque, int registro) const {
    return bloque >= 1 && bloque <= m_formato.bloques && registro >= 1 && registro <= m_formato.registros;
}

template <class Elemento>
int Listas<Elemento>::leer(std::size_t offset) const {
    if constexpr (sizeof(Elemento) == 1)
        return m_bytes[offset];
    else
        return formato::leerInt32(m_bytes, offset);
}

template <class Elemento>
int Listas<Elemento>::cuenta(int bloque, int registro) const {
    return dentro(bloque, registro) ? leer(m_formato.offset(bloque, registro)) : 0;
}

template <class Elemento>
int Listas<Elemento>::elemento(int bloque, int registro, int k) const {
    if (k < 1 || k > m_formato.capacidad || !dentro(bloque, registro)) return 0;
    return leer(m_formato.offset(bloque, registro) + std::size_t(k) * sizeof(Elemento));
}

template <class Elemento>
std::vector<int> Listas<Elemento>::lista(int bloque, int registro) const {
    std::vector<int> r;
    const int n = std::clamp(cuenta(bloque, registro), 0, m_formato.capacidad);
    for (int k = 1; k <= n; ++k) r.push_back(elemento(bloque, registro, k));
    return r;
}

template <class Elemento>
void Listas<Elemento>::vaciar() {
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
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

// Reads the file's last complete group of `grupo` bytes straight into the
// table. A file that is not a whole number of groups is damaged and is reported
// like a missing one.
bool copiarUltimoGrupo(const ContextoCarga& ctx, const std::string& nombre,
                       std::vector<std::uint8_t>& destino) {
    const auto tamano = leerBinarioEn(nombre, destino, true);
    if (tamano && *tamano % destino.size() == 0) return true;
    std::fill(destino.begin(), destino.end(), 0);
    ctx.faltaFichero(nombre);
    return false;
}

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
    return copiarUltimoGrupo(ctx, nombre, t.bytes());
}

bool cargarListas(const ContextoCarga& ctx, const std::string& nombre, ListasEnteros& t) {
    return copiarPrincipio(ctx, nombre, t.bytes());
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
    const auto tamano = leerBinarioPorTrozos(nombre, trozo, [&](std::span<const std::uint8_t> bytes) {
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
    });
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
