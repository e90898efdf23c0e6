#include "core/profesiones.h"

#include "core/avisos.h"
#include "core/fichero.h"
#include "core/tabla.h"
#include "core/texto.h"

#include <algorithm>
#include <optional>

namespace talvira {

namespace {

// Fills `destino` (element 0 empty) with one element per line of a file, each
// made by `convertir` from the line converted to UTF-8 and padded with `relleno`
// blanks. A file that cannot be opened gives the missing-file message and leaves
// `destino` as it was.
template <class T, class F>
bool cargarRellenas(const ContextoCarga& ctx, const std::string& nombre, std::size_t relleno,
                    std::vector<T>& destino, F convertir) {
    const auto fichero = leerTexto(nombre, kLineasTabla - 1);
    if (!fichero) {
        ctx.faltaFichero(nombre);
        return false;
    }
    destino.assign(1, T{});
    destino.reserve(fichero->lineas.size() + 1);
    std::string linea;  // one buffer for the whole file
    for (const std::string_view l : fichero->lineas) {
        linea.clear();
        anadirLatin(linea, l);
        linea.append(relleno, ' ');
        destino.push_back(convertir(std::string_view(linea)));
    }
    return true;
}

// Columns desde..hasta, always hasta − desde + 1 characters: what the line does
// not reach reads as blanks.
std::string columnasCompletas(std::string_view s, std::size_t desde, std::size_t hasta) {
    std::string r = columnas(s, desde, hasta);
    const std::size_t ancho = hasta - desde + 1;
    const std::size_t n = longitudCaracteres(r);
    if (n < ancho) r.append(ancho - n, ' ');
    return r;
}

// A sentence number: the field without blanks, 0 when that is not a number.
int numeroSinBlancos(std::string_view campo) {
    std::string s;
    for (char ch : campo)
        if (ch != ' ') s += ch;
    return leerEntero(s).value_or(0);
}

}  // namespace

bool cargarProfesiones(const ContextoCarga& ctx, const std::string& nombre, std::vector<Profesion>& profesiones) {
    return cargarRellenas(ctx, nombre, 22, profesiones, [](std::string_view s) {
        return Profesion{columnasCompletas(s, 1, 4), columnasCompletas(s, 6, 9), recortar(columnas(s, 11, 50)),
                         numeroSinBlancos(columnas(s, 51, 53)), numeroSinBlancos(columnas(s, 54, 56))};
    });
}

bool cargarFrasesLargas(const ContextoCarga& ctx, const std::string& nombre, std::vector<FraseLarga>& frases) {
    return cargarRellenas(ctx, nombre, 22, frases, [](std::string_view s) {
        FraseLarga f;
        f.texto = columnasCompletas(s, 1, 115);
        for (std::size_t k = 0; k < f.codigos.size(); ++k)
            f.codigos[k] = columnasCompletas(s, 116 + 5 * k, 119 + 5 * k);
        return f;
    });
}

bool cargarFrasesCortas(const ContextoCarga& ctx, const std::string& nombre, std::vector<FraseCorta>& frases) {
    return cargarRellenas(ctx, nombre, 22, frases, [](std::string_view s) {
        return FraseCorta{columnasCompletas(s, 1, 4), columnasCompletas(s, 6, 9), columnasCompletas(s, 11, 70)};
    });
}

bool cargarActividades(const ContextoCarga& ctx, const std::string& nombre, std::vector<Actividad>& actividades) {
    return cargarRellenas(ctx, nombre, 0, actividades, [](std::string_view s) {
        return Actividad{columnasCompletas(s, 1, 4), quitarBlancos(columnas(s, 6, 65))};
    });
}

}  // namespace talvira
