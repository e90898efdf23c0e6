#include "core/salidaresultados.h"

#include "core/texto.h"

#include <fstream>

namespace talvira {

namespace {

bool esControl(unsigned char ch) { return ch < 32 || ch == 127; }

}  // namespace

std::string nombreAlumnoDe(std::string_view tecleado) {
    std::string limpio;
    limpio.reserve(tecleado.size());
    for (char ch : tecleado) limpio += esControl(static_cast<unsigned char>(ch)) ? ' ' : ch;
    return primerosCaracteres(recortar(limpio), kCaracteresNombre);
}

std::string ficheroDeNombre(std::string_view nombre) {
    std::string r;
    for (char ch : nombre) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '/' || ch == '\\' || esControl(u)) ch = '_';
        // a dot never starts the name nor follows another dot: no ".." and no hidden file
        if (ch == '.' && (r.empty() || r.back() == '.')) continue;
        r += ch;
    }
    r = recortar(r);
    while (!r.empty() && r.back() == '.') r.pop_back();
    return r.empty() ? std::string("resultados") : r;
}

Impreso impresoDeResultados(const std::string& titulo, const std::vector<std::string>& lineas,
                            const std::vector<int>& negritas, int tamano) {
    Impreso p;
    p.titulo = titulo;
    p.lineas.reserve(lineas.size() + 1);
    p.lineas.emplace_back();
    p.lineas.insert(p.lineas.end(), lineas.begin(), lineas.end());
    for (int n : negritas) p.negritas.push_back(n + 1);
    p.rutina = Impreso::Rutina::informe;
    p.anchoFijo = true;
    p.tamano = tamano;
    return p;
}

std::vector<std::string> textoDeResultados(const std::string& titulo, const std::vector<std::string>& lineas) {
    std::vector<std::string> r{titulo, std::string()};
    r.insert(r.end(), lineas.begin(), lineas.end());
    return r;
}

bool escribirLineas(const std::string& ruta, const std::vector<std::string>& lineas) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    for (const auto& l : lineas) f << l << '\n';
    f.flush();
    return static_cast<bool>(f);
}

}  // namespace talvira
