#pragma once
// The pictures the program installs are uncompressed 24-bit Windows bitmaps; they
// are decoded here straight into the pixels a window draws, without the image
// plug-ins a general picture reader loads first. Any other kind of bitmap is left
// to that reader.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace talvira {

struct MedidaMapaDeBits {
    int ancho = 0, alto = 0;
    int puntosPorMetroX = 0, puntosPorMetroY = 0;
};

// The size of an uncompressed 24-bit bitmap whose pixels are all in `datos`, or
// nothing for any other contents.
std::optional<MedidaMapaDeBits> medidaMapaDeBits24(std::span<const std::uint8_t> datos);

// The same from the file's first kCabeceraMapaDeBits bytes and its size, without
// reading its pixels: nothing for a file cut short of them, and for any other
// contents.
inline constexpr std::size_t kCabeceraMapaDeBits = 54;
std::optional<MedidaMapaDeBits> medidaMapaDeBits24(std::span<const std::uint8_t> cabecera,
                                                   std::size_t tamanoFichero);

// Writes the pixels of such a bitmap as 32-bit words 0xFFRRGGBB, rows from the
// top, each row `paso` bytes after the one above. False (nothing written) when the
// contents are not such a bitmap.
bool decodificarMapaDeBits24(std::span<const std::uint8_t> datos, std::uint8_t* destino, std::size_t paso);

}  // namespace talvira
