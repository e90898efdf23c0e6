#include "core/clasificacion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

namespace talvira {

std::string notaUnDecimal(double nota) {
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), nota, std::chars_format::fixed, 1);
    std::string s(buf.data(), r.ptr);
    if (s.size() < 4) s.insert(0, 4 - s.size(), ' ');
    return s;
}

std::vector<int> ordenDeClasificacion(const std::vector<double>& notas) {
    std::vector<int> orden(notas.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&notas](int a, int b) {
        return notas[static_cast<std::size_t>(a)] > notas[static_cast<std::size_t>(b)];
    });
    return orden;
}

}  // namespace talvira
