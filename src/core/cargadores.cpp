#include "core/cargadores.h"

#include "core/avisos.h"
#include "core/fichero.h"
#include "core/lecturas.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

// A text file's first lines, or nothing with the missing-file message.
std::optional<LineasLeidas> abrir(const ContextoCarga& ctx, const std::string& nombre,
                                  std::size_t maximo = kLineasTabla - 1) {
    auto texto = leerLineasCarga(ctx.lecturas, nombre, maximo);
    if (!texto) ctx.faltaFichero(nombre);
    return texto;
}

// The most a converted line may take in the table: every character two bytes.
std::size_t bytesLatin(const TablaTexto& t, const AjusteLatin& a,
                       std::size_t limite = static_cast<std::size_t>(-1)) {
    return std::min({t.capacidad(), limite, 2 * a.texto.size() + a.blancos});
}

// Fills elements 1..n of a table from the lines, converted straight into the
// table: `parte(linea)` says which Latin-1 characters of a line are kept and how
// many blanks follow them. The count becomes the number of elements stored.
template <class F>
void rellenarLatin(TablaTexto& t, int& num, std::span<const std::string_view> lineas, F parte) {
    const std::size_t n = std::min(lineas.size(), t.elementos() - 1);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < n; ++i) bytes += bytesLatin(t, parte(lineas[i]));
    t.prever(n, bytes);
    for (std::size_t i = 0; i < n; ++i) {
        const AjusteLatin a = parte(lineas[i]);
        t.ponerLatin(i + 1, a.texto, a.blancos);
    }
    num = static_cast<int>(n);
}

std::string_view sinBlancosFinales(std::string_view l) {
    return l.substr(0, l.find_last_not_of(' ') + 1);
}

}  // namespace

bool cargarTabla(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num, int ancho) {
    const auto fichero = abrir(ctx, nombre, t.elementos() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    rellenarLatin(t, num, lineas, [&](std::string_view l) { return ajusteLatin(l, ancho); });
    t.poner(0, nombre);
    return true;
}

bool cargarTabla100(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num, int ancho) {
    const auto fichero = abrir(ctx, nombre, t.elementos() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    // The line, then the blanks that make it up to the width, cut at the width.
    const auto limite = static_cast<std::size_t>(std::max(ancho, 0));
    const std::size_t relleno = cuantosBlancos(ancho);
    const std::size_t n = std::min(lineas.size(), t.elementos() - 1);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < n; ++i) bytes += bytesLatin(t, AjusteLatin{lineas[i], relleno}, limite);
    t.prever(n, bytes);
    for (std::size_t i = 0; i < n; ++i) t.ponerLatin(i + 1, lineas[i], relleno, limite);
    num = static_cast<int>(n);
    return true;
}

bool leerTabla(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num) {
    const auto fichero = abrir(ctx, nombre, t.elementos() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    const auto maximo = t.capacidad();
    rellenarLatin(t, num, lineas, [&](std::string_view l) { return AjusteLatin{l.substr(0, maximo), 0}; });
    t.poner(0, nombre);
    return true;
}

bool cargarTextos(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t) {
    const auto fichero = abrir(ctx, nombre, t.elementos() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    int num = 0;
    rellenarLatin(t, num, lineas, [](std::string_view l) { return AjusteLatin{sinBlancosFinales(l), 0}; });
    t.poner(0, nombre);
    return true;
}

bool cargarTitulos(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num, int ancho,
                   std::vector<int>& lineas) {
    const auto fichero = abrir(ctx, nombre, kLimiteLineas);
    if (!fichero) return false;
    if (lineas.size() < t.elementos()) lineas.resize(t.elementos(), 0);
    int n = 0;
    for (std::size_t i = 0; i < fichero->lineas.size(); ++i) {
        const std::string_view l = fichero->lineas[i];
        if (l.empty() || l[0] != '-') continue;
        if (static_cast<std::size_t>(n) + 1 >= t.elementos()) break;
        ++n;
        lineas[static_cast<std::size_t>(n)] = static_cast<int>(i + 1);
        const auto ajuste = ajusteLatin(l.substr(1), ancho);
        t.ponerLatin(static_cast<std::size_t>(n), ajuste.texto, ajuste.blancos);
    }
    num = n;
    return true;
}

TablaBloques::TablaBloques(int bloques, int entradas)
    : m_bloques(bloques),
      m_entradas(entradas),
      m_lineas(static_cast<std::size_t>(bloques) * static_cast<std::size_t>(entradas + 1), 60) {}

std::string_view TablaBloques::entrada(int b, int k) const {
    return m_lineas[indice(b, k)];
}

void TablaBloques::prever(std::size_t lineas, std::size_t bytes) {
    m_lineas.prever(lineas, bytes);
}

void TablaBloques::poner(int b, int k, std::string_view s) {
    m_lineas.poner(indice(b, k), s);
}

namespace {

bool cargarBloquesDe(const ContextoCarga& ctx, const std::string& nombre, TablaBloques& t, int porBloque,
                     std::size_t maxLineas) {
    const auto fichero = abrir(ctx, nombre, maxLineas);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    const int tam = porBloque + 1;
    // Every line of the file straight into its place in the table: the entries,
    // never the separators, and nothing past the last block.
    const std::size_t lineasTabla =
        std::min(lineas.size(), static_cast<std::size_t>(t.bloques()) * static_cast<std::size_t>(tam));
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < lineasTabla; ++i)
        if (i % static_cast<std::size_t>(tam) != 0) {
            const auto a = ajusteLatin(lineas[i], 60);
            bytes += std::min<std::size_t>(60, 2 * a.texto.size() + a.blancos);
        }
    t.prever(lineasTabla, bytes);
    for (std::size_t i = 0; i < lineasTabla; ++i) {
        const auto k = static_cast<int>(i % static_cast<std::size_t>(tam));
        if (k == 0) continue;
        const auto ajuste = ajusteLatin(lineas[i], 60);
        t.ponerLatin(static_cast<int>(i / static_cast<std::size_t>(tam)) + 1, k, ajuste.texto,
                     ajuste.blancos);
    }
    return true;
}

}  // namespace

bool cargarBloques(const ContextoCarga& ctx, const std::string& nombre, TablaBloques& t) {
    return cargarBloquesDe(ctx, nombre, t, 25, 5000);
}

bool cargarBloques50(const ContextoCarga& ctx, const std::string& nombre, TablaBloques& t) {
    return cargarBloquesDe(ctx, nombre, t, 50, 2500);
}

bool cargarLugares(const ContextoCarga& ctx, const std::string& nombre, TablaLugares& t) {
    const auto fichero = abrir(ctx, nombre, t.nombres.elementos() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    t.nombres.poner(0, nombre);
    auto campo = [](std::string_view l, std::size_t desde, std::size_t largo) {
        return desde < l.size() ? l.substr(desde, largo) : std::string_view();
    };
    t.nombres.prever(lineas.size());
    t.detalles.prever(lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string_view l(lineas[i]);
        t.codigos[i + 1] = leerEntero(campo(l, 0, 2)).value_or(0);
        t.nombres.ponerLatin(i + 1, campo(l, 2, 35));
        t.detalles.ponerLatin(i + 1, sinBlancosFinales(campo(l, 37, 100)));
    }
    t.num = static_cast<int>(lineas.size());
    return true;
}

bool cargarComuint(const ContextoCarga& ctx, const std::string& nombre, TablaTexto& t, int& num) {
    const auto fichero = abrir(ctx, nombre, t.elementos() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    rellenarLatin(t, num, lineas, [](std::string_view l) {
        return AjusteLatin{sinBlancosFinales(l.size() > 14 ? l.substr(14, 100) : std::string_view()), 0};
    });
    return true;
}

const CentroDobles* TablaDobles::centro(int g) const {
    if (g < 1 || static_cast<std::size_t>(g) > centros.size()) return nullptr;
    return &centros[static_cast<std::size_t>(g - 1)];
}

bool cargarDobles(const ContextoCarga& ctx, const std::string& nombre, TablaDobles& t, int& num,
                  const std::function<int(int)>& posicionGrado) {
    const auto fichero = abrir(ctx, nombre, kLimiteLineas);
    if (!fichero) return false;
    t.fichero = nombre;
    t.centros.clear();
    bool centroIgnorado = false;  // a centre line beyond capacity: its pairs go nowhere
    for (const std::string_view v : fichero->lineas) {
        if (auto codigo = leerEntero(v.substr(0, std::min<std::size_t>(2, v.size())))) {
            if (*codigo < 1 || *codigo > 99) continue;
            centroIgnorado = t.centros.size() >= TablaDobles::kMaxCentros;
            if (centroIgnorado) continue;
            CentroDobles c;
            c.comunidad = *codigo;
            c.nombre = cortarBytes(latinAUtf8(v.size() > 2 ? v.substr(2, 35) : std::string_view()), 40);
            t.centros.push_back(std::move(c));
            continue;
        }
        if (t.centros.empty() || centroIgnorado) continue;
        auto& c = t.centros.back();
        if (c.pares.size() >= TablaDobles::kMaxPares) continue;
        auto campo = [&](std::size_t desde, std::size_t largo) {
            return desde < v.size() ? v.substr(desde, largo) : std::string_view();
        };
        ParDoble p;
        for (auto [desde, destino] :
             {std::pair{std::size_t(4), &p.grado1}, std::pair{std::size_t(7), &p.grado2}}) {
            if (auto cod = leerEntero(campo(desde, 3)))
                *destino = posicionGrado(*cod);
            else
                ctx.avisos.mensaje("ERROR en fichero de dobles");
        }
        auto nota = latinAUtf8(campo(10, 4));
        p.nota = recortar(nota).empty() ? std::string(" -  ") : nota;
        c.pares.push_back(std::move(p));
    }
    num = static_cast<int>(t.centros.size());
    return true;
}

namespace {
std::string dosColumnas(std::string_view l) {
    return latinAUtf8(l.substr(0, std::min<std::size_t>(2, l.size())));
}
std::string desde(std::string_view l, std::size_t col, std::size_t largo) {
    return col - 1 < l.size() ? latinAUtf8(l.substr(col - 1, largo)) : std::string();
}
}  // namespace

bool cargarComarcas(const ContextoCarga& ctx, const std::string& nombre, TablaComarcas& t, int ancho) {
    const auto fichero = abrir(ctx, nombre, t.nombres.size() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    const auto anchoNombre = static_cast<std::size_t>(std::max(ancho, 0));
    for (std::size_t n = 1; n <= static_cast<std::size_t>(TablaComarcas::kComarcas); ++n) {
        // The first part is read without looking for the end of the file: a
        // missing line reads as empty and stops the loading like a bad one.
        std::string_view l = n <= lineas.size() ? std::string_view(lineas[n - 1]) : std::string_view();
        auto c = leerEntero(l.size() > 2 ? l.substr(2, 2) : std::string_view());
        if (!c) {
            ctx.avisos.mensaje("mal " + std::to_string(n));
            return false;
        }
        t.comarcaDeLinea[n] = *c;
        t.num = static_cast<int>(n);
        if (*c < 1 || *c >= static_cast<int>(t.nombres.size())) continue;
        t.nombres[static_cast<std::size_t>(*c)] = desde(l, 5, anchoNombre);
        t.codigos[static_cast<std::size_t>(*c)] = dosColumnas(l);
    }
    for (std::size_t n = TablaComarcas::kComarcas + 1; n <= lineas.size(); ++n) {
        std::string_view l(lineas[n - 1]);
        t.nombres[n] = desde(l, 3, anchoNombre + 10);
        t.codigos[n] = dosColumnas(l);
        t.num = static_cast<int>(n);
    }
    return true;
}

bool cargarZonas(const ContextoCarga& ctx, const std::string& nombre, TablaZonas& t, int ancho) {
    const auto fichero = abrir(ctx, nombre, t.nombres.size() - 1);
    if (!fichero) return false;
    const auto& lineas = fichero->lineas;
    for (auto& l : t.lineasDeZona) l.clear();
    std::size_t n = 0;
    bool completo = true;
    for (const auto& linea : lineas) {
        std::string_view l(linea);
        auto z = leerEntero(l.size() > 2 ? l.substr(2, 2) : std::string_view());
        if (!z) {
            ctx.avisos.mensaje("mal " + std::to_string(n));
            completo = false;
            break;
        }
        ++n;
        t.zonaDeLinea[n] = *z;
        t.nombres[n] = desde(l, 5, static_cast<std::size_t>(std::max(ancho, 0)));
        t.codigos[n] = dosColumnas(l);
    }
    t.num = static_cast<int>(n);
    for (std::size_t i = 1; i <= n; ++i) {
        int z = t.zonaDeLinea[i];
        if (z >= 1 && z <= TablaZonas::kZonas && t.lineasDeZona[static_cast<std::size_t>(z)].size() < 3)
            t.lineasDeZona[static_cast<std::size_t>(z)].push_back(static_cast<int>(i));
    }
    return completo;
}

std::string TablaZonas::etiqueta(int z) const {
    std::string r;
    if (z < 1 || z > kZonas) return r;
    for (int linea : lineasDeZona[static_cast<std::size_t>(z)]) {
        if (!r.empty()) r += " - ";
        r += recortar(nombres[static_cast<std::size_t>(linea)]);
    }
    return r;
}

std::string TablaZonas::codigo(int z) const {
    if (z < 1 || z > kZonas || lineasDeZona[static_cast<std::size_t>(z)].empty()) return {};
    return codigos[static_cast<std::size_t>(lineasDeZona[static_cast<std::size_t>(z)].front())];
}

}  // namespace talvira
