#pragma once
// Raw file reading for the loaders: lines as stored (Latin-1 bytes, line feed
// ends a line, a carriage return before it is dropped) and whole binary files.
//
// Only regular files are read. The program folder may hold anything in a data
// file's place (a folder, a pipe, a link to a device, a file grown out of all
// proportion): such a file, and one that cannot be read to its end, counts as
// missing. Nothing is ever returned half-read.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvira {

// Far above the largest data file (the region masks, under 1 MB) and the
// largest picture; a bigger file is not one the program installed.
inline constexpr std::size_t kLimiteFichero = std::size_t{16} << 20;
// Far above the longest text file (a few thousand lines).
inline constexpr std::size_t kLimiteLineas = 100000;

// The bytes of a file as read: the buffer is not cleared before the read fills
// it, and it stays in place when moved (views into it stay valid).
class BytesLeidos {
public:
    char* data() { return m_datos.get(); }
    const char* data() const { return m_datos.get(); }
    std::size_t size() const { return m_tamano; }
    char* end() { return m_datos.get() + m_tamano; }
    // Bytes added by a larger size are left as they are, to be written.
    void resize(std::size_t n);
    void insert(char* donde, const char* desde, const char* hasta);  // at the end only

private:
    std::unique_ptr<char[]> m_datos;
    std::size_t m_tamano = 0, m_capacidad = 0;
};

// A text file read whole, and its first lines as views into it. The loaders read
// this way: one buffer per file, not a string per line.
struct TextoFichero {
    BytesLeidos texto;
    std::vector<std::string_view> lineas;
};

// The first `maximo` lines. Nothing when the file is not a readable regular file
// of at most `limite` bytes, or when reading it fails.
std::optional<TextoFichero> leerTexto(const std::string& nombre, std::size_t maximo = kLimiteLineas,
                                      std::size_t limite = kLimiteFichero);
std::optional<std::vector<std::string>> leerLineas(const std::string& nombre,
                                                   std::size_t maximo = kLimiteLineas,
                                                   std::size_t limite = kLimiteFichero);

// The whole file. Nothing when it is not a readable regular file of at most `limite` bytes.
std::optional<std::vector<std::uint8_t>> leerBinario(const std::string& nombre,
                                                     std::size_t limite = kLimiteFichero);

// Reads a binary file straight into `destino` (no buffer in between): its first
// bytes, or its last ones when `delFinal` is set. Returns the file's size; nothing
// when the file cannot be read, is not a regular file of at most kLimiteFichero
// bytes, or is shorter than `destino`.
std::optional<std::size_t> leerBinarioEn(const std::string& nombre, std::span<std::uint8_t> destino,
                                         bool delFinal = false);

// What a piecewise reader hands each piece to: a call through a plain pointer,
// with nothing allocated (see leerBinarioPorTrozos).
struct UsoDeTrozos {
    void* objeto;
    void (*usar)(void*, std::span<const std::uint8_t>);
};

// Reads a whole binary file through the caller's buffer, handing each piece to
// `usar` (every piece as long as the buffer but the last). Returns the file's
// size; nothing when it cannot be read to its end within kLimiteFichero bytes.
std::optional<std::size_t> leerBinarioPorTrozos(const std::string& nombre, std::span<std::uint8_t> trozo,
                                                UsoDeTrozos uso);
// The first `largo` bytes of the file, or its last ones when `delFinal` is set,
// piece by piece as above. Returns the file's size; nothing when the file cannot
// be read, is not a regular file of at most kLimiteFichero bytes, or is shorter
// than `largo`.
std::optional<std::size_t> leerTramoPorTrozos(const std::string& nombre, std::span<std::uint8_t> trozo,
                                              std::size_t largo, bool delFinal, UsoDeTrozos uso);

template <class F>
UsoDeTrozos usoDeTrozos(F& f) {
    return {&f, [](void* o, std::span<const std::uint8_t> t) { (*static_cast<F*>(o))(t); }};
}

// A Windows bitmap (it begins "BM") shorter than the file size or the pixel offset
// its header gives: the file was cut. Other contents are left to the picture reader.
bool mapaDeBitsCortado(std::span<const std::uint8_t> datos);

bool existeFichero(const std::string& nombre);

// Whether the file exists as a regular file that can be opened for writing.
bool sePuedeEscribir(const std::string& nombre);

// Replaces the file's contents as a whole: the bytes go to a new file beside it,
// which is synced and then renamed over the old one, so that a failure at any
// point (a full disk, an I/O error) leaves the old file as it was. The new file
// keeps the old one's permissions; a file that did not exist is made readable
// by all and writable by its owner (0644). False on any failure.
bool reemplazarFichero(const std::string& nombre, std::span<const std::uint8_t> datos);

}  // namespace talvira
