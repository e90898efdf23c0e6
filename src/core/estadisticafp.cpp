#include "core/estadisticafp.h"

#include "core/fichero.h"
#include "core/lecturas.h"
#include "core/nombrestextos.h"
#include "core/ofertasfp.h"
#include "core/texto.h"
#include "core/titulosfp.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace talvira {

namespace {

// Icons of the family headings of the titles file (view A), headings 1..25.
constexpr std::array<int, 26> kIconoCabecera{-1, 1,  31, 39, 2,  32, 9,  3,  36, 28, 33, 34, 0,
                                             18, 37, 19, 12, 38, 8,  35, 21, 16, 40, 14, 41, 42};
constexpr int kIconoOtraCabecera = 9;
// Icons of the families of the families file (views B, B', C), lines 1..26.
constexpr std::array<int, 27> kIconoFamilia{-1, 31, 2,  1,  32, 9,  3,  28, 33, 34, 0,  18, 37, 36,
                                            19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8,  42};

// Where the names end and the rows lie, by view.
int finNombre(VistaFp v) {
    switch (v) {
        case VistaFp::lugares:
            return 450;
        case VistaFp::estudiosEmpleo:
            return 400;
        default:
            return 350;
    }
}
constexpr int kAltoBarra = 20;
constexpr int kSeparacionIcono = 33;
constexpr int kSubidaIcono = 10;

int iconoDeCabecera(int h) {
    return h >= 1 && h < static_cast<int>(kIconoCabecera.size()) ? kIconoCabecera[static_cast<std::size_t>(h)]
                                                                 : kIconoOtraCabecera;
}

int iconoDeFamilia(int f) {
    return f >= 1 && f < static_cast<int>(kIconoFamilia.size()) ? kIconoFamilia[static_cast<std::size_t>(f)]
                                                                : -1;
}

std::optional<double> numeroDecimal(std::string_view columna) {
    const std::string s = recortar(columna);
    double v = 0;
    const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || error != std::errc() || fin != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string unDecimal(double v) {
    char texto[32];
    const auto [fin, error] = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(texto, fin) : std::string();
}

int redondeo(double v) {
    return static_cast<int>(std::lround(v));
}

BarraFp barraAlumnos(const CifrasFamilia& f) {
    return {redondeo(f.alumnos * 10) + 11, f.textoAlumnos + "%", false};
}

}  // namespace

std::optional<std::vector<std::string>> leerLineasHastaVacia(const std::string& nombre,
                                                             LecturasRepetidas* lecturas) {
    const auto lineas = leerLineasCarga(lecturas, nombre, kLimiteLineas);
    if (!lineas) return std::nullopt;
    std::vector<std::string> r;
    for (const std::string_view l : lineas->lineas) {
        std::string s = recortar(latinAUtf8(l));
        if (s.empty()) break;
        r.push_back(std::move(s));
    }
    return r;
}

void leerCifrasFamilia(std::string_view linea, CifrasFamilia& cifras, Avisos& avisos) {
    auto leer = [&](std::size_t desde, std::size_t hasta, auto&& poner) {
        if (const auto v = numeroDecimal(columnas(linea, desde, hasta)))
            poner(*v);
        else
            avisos.mensaje(kProblemaDecimales);
    };
    leer(1, 4, [&](double v) {
        cifras.alumnos = v;
        cifras.textoAlumnos = recortar(columnas(linea, 1, 4));
    });
    leer(6, 10, [&](double v) { cifras.empleos = v; });
    leer(11, 17, [&](double v) { cifras.cifra = static_cast<long long>(v); });
}

void cargarEstadisticaFp(Comunes& c, Avisos& avisos, DatosEstadisticaFp& d) {
    const auto ctx = c.contexto(avisos);
    auto leer = [&](const std::string& nombre) {
        auto lineas = leerLineasHastaVacia(nombre, ctx.lecturas);
        if (!lineas) ctx.faltaFichero(nombre);
        return lineas;
    };
    if (const auto fp = leer(c.ficheroIdioma("fp"))) {
        d.lineasFp.assign(1, std::string());
        d.cabeceraDeLinea.assign(1, 0);
        int cabecera = 0;
        for (const auto& l : *fp) {
            if (static_cast<int>(d.lineasFp.size()) > DatosEstadisticaFp::kLineasTitulos) break;
            std::string linea = l;
            if (linea.rfind('-', 0) == 0) {
                ++cabecera;
                if (linea.size() > 1 && linea[1] == '|') linea.erase(1, 1);
            }
            d.lineasFp.push_back(std::move(linea));
            d.cabeceraDeLinea.push_back(cabecera);
        }
    }
    if (const auto familias = leer(c.ficheroIdioma("familias")))
        for (int f = 1; f <= DatosEstadisticaFp::kFamilias && f <= static_cast<int>(familias->size()); ++f)
            d.familias[static_cast<std::size_t>(f)] =
                recortar(columnas((*familias)[static_cast<std::size_t>(f - 1)], 2, 56));
    if (const auto cifras = leer("fami_estad.txt")) {
        for (int f = 1; f <= DatosEstadisticaFp::kFamilias && f <= static_cast<int>(cifras->size()); ++f)
            leerCifrasFamilia((*cifras)[static_cast<std::size_t>(f - 1)],
                              d.cifras[static_cast<std::size_t>(f)], avisos);
        if (static_cast<int>(cifras->size()) >= DatosEstadisticaFp::kLineaTituloCifras)
            d.tituloCifras = (*cifras)[DatosEstadisticaFp::kLineaTituloCifras - 1];
    }
}

std::vector<int> lugaresPorTitulo(const Comunes& c, int n) {
    n = std::clamp(n, 0, DatosEstadisticaFp::kLineasTitulos);
    std::vector<int> cuentas(static_cast<std::size_t>(n) + 1, 0);
    for (int lista = 1; lista <= kListasLugares; ++lista)
        for (int lugar = 1; lugar <= numLugares(c, lista); ++lugar)
            for (int t : titulosDeLugar(c, TipoFp::superior, lista, lugar))
                if (t >= 1 && t <= n) ++cuentas[static_cast<std::size_t>(t)];
    return cuentas;
}

int categoriaDeTitulo(const Comunes& c, int titulo) {
    const auto registro = datosTitulo(c, TipoFp::superior, titulo);
    const int categoria = registro.size() >= 24 ? registro[23] : 0;
    return categoria == 0 ? 5 : categoria;
}

GraficoFp graficoFp(VistaFp v, const DatosEstadisticaFp& d, const std::vector<int>& cuentas, int resaltada) {
    GraficoFp g;
    g.vista = v;
    g.resaltada = resaltada;
    constexpr int kF = DatosEstadisticaFp::kFamilias;
    switch (v) {
        case VistaFp::lugares:
            for (std::size_t i = 1; i < d.lineasFp.size(); ++i) {
                FilaFp f;
                f.nombre = d.lineasFp[i];
                f.cabecera = f.nombre.rfind('-', 0) == 0;
                if (f.cabecera) f.icono = iconoDeCabecera(d.cabeceraDeLinea[i]);
                const int n = i < cuentas.size() ? cuentas[i] : 0;
                f.barras.push_back(
                    {redondeo((n + 40) / 3.4), n == 0 ? std::string("----") : std::to_string(n)});
                g.filas.push_back(std::move(f));
            }
            break;
        case VistaFp::porcentaje:
            for (int k = 1; k <= kF; ++k) {
                const auto& c = d.cifras[static_cast<std::size_t>(k)];
                g.filas.push_back(
                    {d.familias[static_cast<std::size_t>(k)], false, iconoDeFamilia(k), {barraAlumnos(c)}});
            }
            break;
        case VistaFp::cifras: {
            std::vector<int> orden;
            for (int k = 1; k <= kF; ++k) orden.push_back(k);
            auto cifra = [&](int k) { return d.cifras[static_cast<std::size_t>(k)].cifra; };
            for (std::size_t pasada = 0; pasada + 1 < orden.size(); ++pasada)
                for (std::size_t i = 0; i + 1 < orden.size() - pasada; ++i)
                    if (cifra(orden[i]) < cifra(orden[i + 1])) std::swap(orden[i], orden[i + 1]);
            for (int k : orden) {
                const long long n = cifra(k);
                g.filas.push_back({d.familias[static_cast<std::size_t>(k)],
                                   false,
                                   iconoDeFamilia(k),
                                   {{static_cast<int>(n / 10000) + 11, conMillares(n)}}});
            }
            g.resaltada = 1;
            break;
        }
        case VistaFp::estudiosEmpleo:
            for (int k = 1; k <= kF; ++k) {
                const auto& c = d.cifras[static_cast<std::size_t>(k)];
                g.filas.push_back(
                    {d.familias[static_cast<std::size_t>(k)],
                     false,
                     iconoDeFamilia(k),
                     {barraAlumnos(c), {redondeo(c.empleos * 10) + 11, unDecimal(c.empleos) + "%", true}}});
            }
            break;
    }
    return g;
}

int filasVisibles(VistaFp v) {
    return v == VistaFp::estudiosEmpleo ? 10 : 15;
}

Desplazamiento desplazamientoInicial(const GraficoFp& g) {
    Desplazamiento d;
    if (g.vista == VistaFp::estudiosEmpleo) {
        d.maximo = DatosEstadisticaFp::kFamilias - 9;
        d.posicion = g.resaltada - 5;
    } else {
        d.maximo = static_cast<int>(g.filas.size()) - 14;
        d.posicion = g.resaltada - 8;
    }
    d.maximo = std::max(d.maximo, 0);
    d.posicion = std::clamp(d.posicion, 0, d.maximo);
    return d;
}

namespace {

// Top of the k-th visible row (of its green bar in view C).
int arribaVisible(VistaFp v, int k) {
    return v == VistaFp::estudiosEmpleo ? 50 * k - 30 : 30 * k;
}

BarraGrafico barraDibujada(VistaFp v, const BarraFp& b, int arriba, Color color) {
    const int e = finNombre(v);
    BarraGrafico g;
    g.x0 = e + 10;
    g.x1 = e + b.largo;
    g.arriba = b.empleos ? arriba + kAltoBarra : arriba;
    g.alto = kAltoBarra;
    g.relleno = b.empleos ? colores::rojo : colores::verdeBarra;
    g.anchoCaja = v == VistaFp::cifras ? 70 : 50;
    g.etiqueta = b.etiqueta;
    g.colorEtiqueta = color;
    return g;
}

// The bar that grows: the only one, or the jobs bar of view C.
std::size_t barraQueCrece(const FilaFp& f) {
    return f.barras.size() > 1 ? f.barras.size() - 1 : 0;
}

}  // namespace

std::vector<FilaDibujo> dibujoFp(const GraficoFp& g, int posicion, std::optional<int> finAnimado) {
    std::vector<FilaDibujo> dibujo;
    const int e = finNombre(g.vista);
    for (int k = 1; k <= filasVisibles(g.vista); ++k) {
        const int r = posicion + k;
        if (r < 1 || r > static_cast<int>(g.filas.size())) continue;
        const auto& f = g.filas[static_cast<std::size_t>(r - 1)];
        const int arriba = arribaVisible(g.vista, k);
        const Color color = f.cabecera ? colores::rojo : colores::marino;
        FilaDibujo d;
        // View C: the name at the meeting of its two bars, the icon beside it.
        const bool doble = g.vista == VistaFp::estudiosEmpleo;
        d.textos.push_back({e, doble ? arriba + kAltoBarra / 2 : arriba + 2, true, f.nombre, color});
        if (f.icono >= 0) d.imagen = {0, f.icono, kSeparacionIcono, doble ? arriba : arriba - kSubidaIcono};
        for (std::size_t i = 0; i < f.barras.size(); ++i) {
            auto b = barraDibujada(g.vista, f.barras[i], arriba, color);
            if (finAnimado && r == g.resaltada && i == barraQueCrece(f)) b.x1 = *finAnimado;
            d.barras.push_back(b);
        }
        dibujo.push_back(std::move(d));
    }
    return dibujo;
}

std::optional<ExtremosBarra> barraResaltada(const GraficoFp& g) {
    if (g.resaltada < 1 || g.resaltada > static_cast<int>(g.filas.size())) return std::nullopt;
    const auto& f = g.filas[static_cast<std::size_t>(g.resaltada - 1)];
    if (f.barras.empty()) return std::nullopt;
    const int e = finNombre(g.vista);
    return ExtremosBarra{e + 10, e + f.barras[barraQueCrece(f)].largo};
}

int CrecimientoBarra::paso() {
    if (m_terminado) return m_barra.fin;
    m_avance += std::max(m_barra.fin - m_barra.inicio, 30) / 10;
    const int fin = m_barra.inicio + m_avance;
    if (fin > m_barra.fin + m_margen) {
        m_terminado = true;
        return m_barra.fin;
    }
    return fin;
}

int margenCrecimiento(VistaFp v) {
    return v == VistaFp::estudiosEmpleo ? 10 : 20;
}

RotulosFp rotulosFp(VistaFp v, const DatosEstadisticaFp& d, const Textos& t, int titulo, int categoria) {
    auto de = [](const auto& tabla, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < tabla.size() ? tabla[static_cast<std::size_t>(i)]
                                                                    : std::string();
    };
    switch (v) {
        case VistaFp::lugares:
            return {t.t(txt::kCentrosImpartenCada), t.t(txt::kTituloElegido) + ": " + de(d.lineasFp, titulo)};
        case VistaFp::porcentaje:
            return {t.t(txt::kAlumnadoCadaFamilia), t.t(txt::kFamilia) + ": " + de(d.familias, categoria)};
        case VistaFp::cifras:
            return {t.t(txt::kDatosEmpleo) + ": " + d.tituloCifras, t.t(txt::kFamiliasMayorMenor)};
        case VistaFp::estudiosEmpleo:
            return {t.t(txt::kEstudiantesContratosFamilia), std::string()};
    }
    return {};
}

std::string conMillares(long long n) {
    const bool negativo = n < 0;
    std::string cifras = std::to_string(negativo ? -n : n);
    for (int i = static_cast<int>(cifras.size()) - 3; i > 0; i -= 3)
        cifras.insert(static_cast<std::size_t>(i), ".");
    return negativo ? "-" + cifras : cifras;
}

}  // namespace talvira
