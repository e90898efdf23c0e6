#include "core/asistente.h"

#include "core/nodosesquema.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>
#include <initializer_list>

namespace talvira {
namespace {

// Interface texts joined by line breaks.
std::string unir(const Comunes& c, std::initializer_list<int> numeros) {
    std::string r;
    for (int n : numeros) {
        if (!r.empty()) r += '\n';
        r += c.textos.t(n);
    }
    return r;
}

std::vector<std::string> textos(const Comunes& c, std::initializer_list<int> numeros) {
    std::vector<std::string> r;
    for (int n : numeros) r.push_back(c.textos.t(n));
    return r;
}

}  // namespace

TextosAsistente textosAsistente(const Comunes& c) {
    TextosAsistente t;
    t.inicio = unir(c, {457, 458, 459, 460, 461, 462, 463, 464, 465});
    t.eso = {unir(c, {504, 505, 506, 507, 508}), unir(c, {494, 495, 496, 497}),
             unir(c, {492, 498, 499, 509, 510})};
    t.bachi = {unir(c, {472, 473, 474, 475}), unir(c, {476, 477, 478, 479}), unir(c, {492, 498, 499})};
    return t;
}

std::vector<std::string> listaDiversificacion(const Comunes& c) {
    return lineasTema(c, 34);
}

std::vector<std::string> listaDeMedioASuperior(const Comunes& c) {
    std::vector<std::string> r = textos(c, {480, 481, 482});
    r.emplace_back();
    r.push_back(c.textos.t(txt::kComoHacerlo));
    for (auto& l : lineasTema(c, 19)) r.push_back(std::move(l));
    return r;
}

std::vector<std::string> listaDeSuperiorAUniversidad(const Comunes& c) {
    return textos(c, {711, 712, 713, 714, 715});
}

}  // namespace talvira
