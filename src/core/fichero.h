#pragma once
// Raw file reading for the loaders: lines as stored (Latin-1 bytes, line feed
// ends a line, a carriage return before it is dropped) and whole binary files.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace talvira {

// Nothing when the file cannot be opened. At most `maximo` lines are returned.
std::optional<std::vector<std::string>> leerLineas(const std::string& nombre,
                                                   std::size_t maximo = SIZE_MAX);

std::optional<std::vector<std::uint8_t>> leerBinario(const std::string& nombre);

// A Windows bitmap (it begins "BM") shorter than the file size or the pixel offset
// its header gives: the file was cut. Other contents are left to the picture reader.
bool mapaDeBitsCortado(std::span<const std::uint8_t> datos);

bool existeFichero(const std::string& nombre);

}  // namespace talvira
