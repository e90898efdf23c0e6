#include "core/profesiones.h"

#include "core/avisos.h"
#include "core/fichero.h"
#include "core/lecturas.h"
#include "core/tabla.h"
#include "core/texto.h"

#include <algorithm>
#include <optional>

namespace talvira {

namespace {

// Fills `destino` (element 0 empty) with one element per line of a file, each
// made by `convertir` from the line as read (Latin-1). A file that cannot be
// opened gives the missing-file message and leaves `destino` as it was.
template <class T, class F>
bool cargarLineas(const ContextoCarga& ctx, const std::string& nombre, std::vector<T>& destino, F convertir) {
    const auto fichero = leerLineasCarga(ctx.lecturas, nombre, kLineasTabla - 1);
    if (!fichero) {
        ctx.faltaFichero(nombre);
        return false;
    }
    destino.assign(1, T{});
    destino.reserve(fichero->lineas.size() + 1);
    for (const std::string_view l : fichero->lineas) destino.push_back(convertir(l));
    return true;
}

// Columns desde..hasta of a Latin-1 line (one byte a character), in UTF-8.
std::string campo(std::string_view latin1, std::size_t desde, std::size_t hasta) {
    if (desde < 1 || hasta < desde || desde > latin1.size()) return {};
    return latinAUtf8(latin1.substr(desde - 1, hasta - desde + 1));
}

// The same, always hasta − desde + 1 characters: what the line does not reach
// reads as blanks.
std::string campoCompleto(std::string_view latin1, std::size_t desde, std::size_t hasta) {
    const std::size_t ancho = hasta - desde + 1;
    const std::size_t propios = desde <= latin1.size() ? std::min(ancho, latin1.size() - (desde - 1)) : 0;
    std::string r = campo(latin1, desde, hasta);
    r.append(ancho - propios, ' ');
    return r;
}

// A sentence number: the field without blanks, 0 when that is not a number.
int numeroSinBlancos(std::string_view latin1, std::size_t desde, std::size_t hasta) {
    std::string s;
    for (char ch : campo(latin1, desde, hasta))
        if (ch != ' ') s += ch;
    return leerEntero(s).value_or(0);
}

}  // namespace

bool cargarProfesiones(const ContextoCarga& ctx, const std::string& nombre,
                       std::vector<Profesion>& profesiones) {
    return cargarLineas(ctx, nombre, profesiones, [](std::string_view l) {
        return Profesion{campoCompleto(l, 1, 4), campoCompleto(l, 6, 9), recortar(campo(l, 11, 50)),
                         numeroSinBlancos(l, 51, 53), numeroSinBlancos(l, 54, 56)};
    });
}

bool cargarFrasesLargas(const ContextoCarga& ctx, const std::string& nombre,
                        std::vector<FraseLarga>& frases) {
    return cargarLineas(ctx, nombre, frases, [](std::string_view l) {
        FraseLarga f;
        f.texto = campoCompleto(l, 1, 115);
        for (std::size_t k = 0; k < f.codigos.size(); ++k)
            f.codigos[k] = campoCompleto(l, 116 + 5 * k, 119 + 5 * k);
        return f;
    });
}

bool cargarFrasesCortas(const ContextoCarga& ctx, const std::string& nombre,
                        std::vector<FraseCorta>& frases) {
    return cargarLineas(ctx, nombre, frases, [](std::string_view l) {
        return FraseCorta{campoCompleto(l, 1, 4), campoCompleto(l, 6, 9), campoCompleto(l, 11, 70)};
    });
}

bool cargarActividades(const ContextoCarga& ctx, const std::string& nombre,
                       std::vector<Actividad>& actividades) {
    return cargarLineas(ctx, nombre, actividades, [](std::string_view l) {
        return Actividad{campoCompleto(l, 1, 4), quitarBlancos(campo(l, 6, 65))};
    });
}

}  // namespace talvira
