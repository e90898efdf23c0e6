#include "core/mapabits.h"

#include <cstring>

namespace talvira {

namespace {

constexpr std::size_t kCabeceraFichero = 14;
constexpr std::uint32_t kCabeceraInfo = 40;  // BITMAPINFOHEADER; later versions are longer
constexpr int kLadoMaximo = 16384;

std::uint32_t leer32(std::span<const std::uint8_t> d, std::size_t o) {
    return std::uint32_t(d[o]) | std::uint32_t(d[o + 1]) << 8 | std::uint32_t(d[o + 2]) << 16 |
           std::uint32_t(d[o + 3]) << 24;
}

std::uint16_t leer16(std::span<const std::uint8_t> d, std::size_t o) {
    return static_cast<std::uint16_t>(d[o] | d[o + 1] << 8);
}

struct Disposicion {
    MedidaMapaDeBits medida;
    bool deArribaAbajo = false;
    std::size_t inicio = 0, pasoFila = 0;
};

// The layout of a bitmap from its first bytes `d` (its headers at least) in a file
// of `tamano` bytes.
std::optional<Disposicion> disposicion(std::span<const std::uint8_t> d, std::size_t tamano) {
    if (d.size() < kCabeceraFichero + kCabeceraInfo || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    if (leer32(d, 14) < kCabeceraInfo || leer16(d, 26) != 1 || leer16(d, 28) != 24 || leer32(d, 30) != 0)
        return std::nullopt;
    const auto ancho = static_cast<std::int32_t>(leer32(d, 18));
    const auto altoConSigno = static_cast<std::int32_t>(leer32(d, 22));
    if (ancho <= 0 || ancho > kLadoMaximo || altoConSigno == 0 || altoConSigno < -kLadoMaximo ||
        altoConSigno > kLadoMaximo)
        return std::nullopt;
    Disposicion r;
    r.medida.ancho = ancho;
    r.medida.alto = altoConSigno < 0 ? -altoConSigno : altoConSigno;
    r.medida.puntosPorMetroX = static_cast<std::int32_t>(leer32(d, 38));
    r.medida.puntosPorMetroY = static_cast<std::int32_t>(leer32(d, 42));
    r.deArribaAbajo = altoConSigno < 0;
    r.inicio = leer32(d, 10);
    r.pasoFila = (static_cast<std::size_t>(ancho) * 3 + 3) / 4 * 4;
    // Every row whole, the last one's padding included.
    if (r.inicio < kCabeceraFichero + kCabeceraInfo || r.inicio > tamano ||
        (tamano - r.inicio) / r.pasoFila < static_cast<std::size_t>(r.medida.alto))
        return std::nullopt;
    return r;
}

}  // namespace

std::optional<MedidaMapaDeBits> medidaMapaDeBits24(std::span<const std::uint8_t> datos) {
    const auto d = disposicion(datos, datos.size());
    if (!d) return std::nullopt;
    return d->medida;
}

bool decodificarMapaDeBits24(std::span<const std::uint8_t> datos, std::uint8_t* destino, std::size_t paso) {
    const auto d = disposicion(datos, datos.size());
    if (!d || !destino) return false;
    const auto ancho = static_cast<std::size_t>(d->medida.ancho);
    const auto alto = static_cast<std::size_t>(d->medida.alto);
    for (std::size_t y = 0; y < alto; ++y) {
        const std::size_t fila = d->deArribaAbajo ? y : alto - 1 - y;  // stored bottom row first
        const std::uint8_t* p = datos.data() + d->inicio + fila * d->pasoFila;
        std::uint8_t* q = destino + y * paso;
        for (std::size_t x = 0; x < ancho; ++x, p += 3, q += 4) {
            const std::uint32_t pixel =
                0xFF000000u | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
            std::memcpy(q, &pixel, 4);
        }
    }
    return true;
}

std::optional<MedidaMapaDeBits> medidaMapaDeBits24(std::span<const std::uint8_t> cabecera,
                                                   std::size_t tamanoFichero) {
    if (cabecera.size() < kCabeceraMapaDeBits) return std::nullopt;
    // A file shorter than its header says is cut.
    if (tamanoFichero < leer32(cabecera, 2)) return std::nullopt;
    const auto d = disposicion(cabecera, tamanoFichero);
    if (!d) return std::nullopt;
    return d->medida;
}

}  // namespace talvira
