#pragma once
// What every questionnaire ranking shares: marks written with one decimal in a
// field of four characters, and the order of a ranking, highest first, where
// equal marks keep the order in which they were listed.

#include <string>
#include <vector>

namespace talvira {

// The mark with one decimal, right-aligned in four characters (" 7.3", "10.0"),
// the same under every locale.
std::string notaUnDecimal(double nota);

// The positions (from 0) of `notas` sorted highest first; equal marks keep their
// listed order.
std::vector<int> ordenDeClasificacion(const std::vector<double>& notas);

}  // namespace talvira
