#pragma once
// The built-in province code table: for each province index 1..64, the place
// list ("1".."4" → lu1..lu4) and the zone code inside it.

#include <array>
#include <string>

namespace talvira {

using CodigosProvincia = std::array<std::string, 65>;  // element 0 unused

void rellenarProvincias(CodigosProvincia& codigoProvincia);

}  // namespace talvira
