#pragma once
// Paired measurements for the benchmarks: the program's side and its baseline
// run one after the other, in alternating order, so that the load of the machine
// falls on both alike; each result is the median of its runs and the ratio the
// median of the ratios of the pairs, given with its quartiles (the middle half
// of the pairs lies between them: how far one run may be from the next).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace medida {

inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct Cuartiles {
    double primero = 0, tercero = 0;
};

// The first and third quartiles, interpolated between the two nearest runs.
inline Cuartiles cuartiles(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    auto en = [&](double q) {
        const double pos = q * double(v.size() - 1);
        const auto i = static_cast<std::size_t>(pos);
        const double resto = pos - double(i);
        return i + 1 < v.size() ? v[i] + resto * (v[i + 1] - v[i]) : v[i];
    };
    return {en(0.25), en(0.75)};
}

struct Pares {
    std::vector<double> programa, base;

    double medianaPrograma() const { return mediana(programa); }
    double medianaBase() const { return mediana(base); }
    std::vector<double> cocientes() const {
        std::vector<double> r;
        for (std::size_t i = 0; i < programa.size() && i < base.size(); ++i)
            if (base[i] > 0) r.push_back(programa[i] / base[i]);
        return r;
    }
    std::vector<double> diferencias() const {
        std::vector<double> r;
        for (std::size_t i = 0; i < programa.size() && i < base.size(); ++i)
            r.push_back(programa[i] - base[i]);
        return r;
    }
    double cociente() const { return mediana(cocientes()); }
    double diferencia() const { return mediana(diferencias()); }
    Cuartiles cuartilesCociente() const { return cuartiles(cocientes()); }
    Cuartiles cuartilesDiferencia() const { return cuartiles(diferencias()); }
};

// n pairs of (program, baseline); each function returns its own measurement.
inline Pares medirPares(int n, const std::function<double()>& programa, const std::function<double()>& base) {
    Pares p;
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) {
            p.programa.push_back(programa());
            p.base.push_back(base());
        } else {
            p.base.push_back(base());
            p.programa.push_back(programa());
        }
    }
    return p;
}

namespace detalle {
// The time structure clock_gettime fills, taken from its own declaration.
template <class R, class A, class T>
T tiempoDeReloj(R (*)(A, T*));
}  // namespace detalle

// Milliseconds of processor time the calling thread spends in f (its own work
// and the system's on its behalf, such as page faults). On a shared machine the
// time other processes take the processor away is left out: it would fall on the
// longer of two measurements more than on the shorter one.

inline double milisegundos(const std::function<void()>& f) {
    auto ahora = [] {
        decltype(detalle::tiempoDeReloj(&clock_gettime)) t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double t0 = ahora();
    f();
    return ahora() - t0;
}

// The line bench/ejecutar.sh reads: key, program, baseline, ratio (or
// difference, or the program's own time), unit, and the result's quartiles.
inline void informar(const char* clave, double programa, double base, double resultado, const char* unidad,
                     Cuartiles q) {
    std::printf("RESULTADO %s %.3f %.3f %.3f %s %.3f %.3f\n", clave, programa, base, resultado, unidad,
                q.primero, q.tercero);
    std::fflush(stdout);
}

// Number of pairs from the command line (first argument), `porDefecto` without one.
inline int pares(int argc, char** argv, int porDefecto) {
    if (argc > 1) {
        const int n = std::atoi(argv[1]);
        if (n > 0) return n;
    }
    return porDefecto;
}

}  // namespace medida
