#include "core/clasificacion.h"

#include <algorithm>
#include <numeric>

namespace talvira {

std::vector<int> ordenDeClasificacion(const std::vector<double>& notas) {
    std::vector<int> orden(notas.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&notas](int a, int b) {
        return notas[static_cast<std::size_t>(a)] > notas[static_cast<std::size_t>(b)];
    });
    return orden;
}

}  // namespace talvira
