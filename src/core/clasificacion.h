#pragma once
// The order of a questionnaire ranking: highest first, equal marks keeping the
// order in which they were listed.

#include <vector>

namespace talvira {

// The positions (from 0) of `notas` sorted highest first; equal marks keep their
// listed order.
std::vector<int> ordenDeClasificacion(const std::vector<double>& notas);

}  // namespace talvira
