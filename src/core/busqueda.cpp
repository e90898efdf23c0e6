#include "core/busqueda.h"

#include "core/comunes.h"
#include "core/esquema.h"
#include "core/fichero.h"
#include "core/texto.h"
#include "core/textos.h"
#include "core/titulosfp.h"
#include "core/universidad.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace talvira {

namespace {

// The plain letters of the Latin-1 letters U+00C0..U+00FF, lower case; "" for
// the two signs among them (× and ÷), which part words.
constexpr std::array<const char*, 64> kPlanas = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // C0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",  // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // E0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // F0
};

// The next code point of s from `i` (moved past it); U+FFFD for a broken sequence.
char32_t siguiente(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int resto = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (resto < 0) return U'\uFFFD';
    char32_t cp = b & (0x3F >> resto);
    for (; resto > 0; --resto) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// Where word `w` is found in `s`: 2 a whole word, 3 the start of a word, 4
// inside a word; when only its stem is found (a word of six letters or more
// less its last two, "mecanica" → "mecani", so that "enfermeria" also finds
// "enfermero"), 5 at the start of a word and 6 inside one; 7 when not at all.
int lugarDePalabra(const std::string& s, const std::string& w) {
    int mejor = 7;
    for (auto pos = s.find(w); pos != std::string::npos && mejor > 2; pos = s.find(w, pos + 1)) {
        const bool empieza = pos == 0 || s[pos - 1] == ' ';
        const bool acaba = pos + w.size() == s.size() || s[pos + w.size()] == ' ';
        mejor = std::min(mejor, empieza ? (acaba ? 2 : 3) : 4);
    }
    if (mejor < 7 || w.size() < 6) return mejor;
    const std::string_view raiz = std::string_view(w).substr(0, w.size() - 2);
    for (auto pos = s.find(raiz); pos != std::string::npos && mejor > 5; pos = s.find(raiz, pos + 1))
        mejor = pos == 0 || s[pos - 1] == ' ' ? 5 : 6;
    return mejor;
}

// How well the query `q` (normalised, its words `palabras`) matches the
// normalised text `s`: 0 the whole text, 1 its start, else the worst place of
// its words (lugarDePalabra); -1 no match.
int calidad(const std::string& s, const std::string& q, const std::vector<std::string>& palabras) {
    if (s.empty()) return -1;
    if (s == q) return 0;
    if (s.starts_with(q)) return 1;
    int peor = 2;
    for (const auto& w : palabras) {
        const int lugar = lugarDePalabra(s, w);
        if (lugar == 7) return -1;
        peor = std::max(peor, lugar);
    }
    return peor;
}

std::vector<std::string> palabrasDe(const std::string& q) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < q.size()) {
        const auto fin = std::min(q.find(' ', i), q.size());
        r.emplace_back(q.substr(i, fin - i));
        i = fin + 1;
    }
    return r;
}

// ---- The Castilian names beside the program ------------------------------------------

// The lines of a Castilian file, converted as they are needed.
class FicheroCastellano {
public:
    FicheroCastellano(bool leer, const std::string& ruta) {
        if (leer) m_texto = leerTexto(ruta);
    }
    // Line n (from 1), or "" when the file or the line is missing.
    std::string linea(int n) const {
        if (!m_texto || n < 1 || static_cast<std::size_t>(n) > m_texto->lineas.size()) return {};
        return latinAUtf8(m_texto->lineas[static_cast<std::size_t>(n - 1)]);
    }
    int num() const { return m_texto ? static_cast<int>(m_texto->lineas.size()) : 0; }

private:
    std::optional<TextoFichero> m_texto;
};

// The Castilian name kept beside `nombre` only when it says something else.
std::string otroNombre(const std::string& nombre, const std::string& castellano) {
    return normalizarBusqueda(castellano) == normalizarBusqueda(nombre) ? std::string{} : castellano;
}

// A certificate's code at the start of its description ("AGAO0108"): four
// letters and four digits; "" when the description does not start with one.
std::string codigoCertificado(std::string_view detalle) {
    const std::string d = recortar(columnasDesde(detalle, 8));
    if (d.size() < 8) return {};
    for (std::size_t i = 0; i < 8; ++i) {
        const char ch = d[i];
        if (i < 4 ? !(ch >= 'A' && ch <= 'Z') : !(ch >= '0' && ch <= '9')) return {};
    }
    return d.substr(0, 8);
}

// The grado superior or grado medio titles: header lines ("-" first) give the
// family of the titles below them.
void anadirTitulosFp(IndiceBusqueda& indice, const Comunes& c, TipoFp tipo, const FicheroCastellano& cas) {
    const TablaTexto& t = tablaTitulos(c, tipo);
    const int num = numLineasTitulos(c, tipo);
    const auto resultado = tipo == TipoFp::superior ? TipoBusqueda::superior : TipoBusqueda::medio;
    std::string familia;
    for (int n = 1; n <= num; ++n) {
        const std::string_view linea = t[static_cast<std::size_t>(n)];
        if (linea.starts_with('-')) {
            familia = recortar(linea.substr(1));
            std::erase(familia, '|');
            continue;
        }
        const std::string nombre = nombreDeTitulo(c, tipo, n);
        indice.anadir({resultado, n, 0, nombre, otroNombre(nombre, recortar(cas.linea(n))), familia, {}});
    }
}

// Basic titles and certificates: line n of the renumbered table is line n + 9 of
// its file; column 2 "-" marks a family or area heading, and the name starts in
// column `columnaNombre`.
template <class Anadir>
void recorrerRenumerada(const TablaTexto& t, int num, int columnaNombre, Anadir anadir) {
    std::string encabezado;
    for (int n = 1; n <= num; ++n) {
        const std::string_view linea = t[static_cast<std::size_t>(n)];
        if (columnas(linea, 2, 2) == "-") {
            encabezado = recortar(columnasDesde(linea, 3));
            continue;
        }
        anadir(n, recortar(columnasDesde(linea, static_cast<std::size_t>(columnaNombre))), encabezado);
    }
}

constexpr int kLineasApartadas = 9;

// The heading of topic `tema` of "informa": its first line, from column 3.
std::string encabezadoTema(const TablaTexto& t, int num, int tema) {
    const std::string codigo = (tema < 10 ? "0" : "") + std::to_string(tema);
    for (int n = 1; n <= num; ++n) {
        const std::string_view linea = t[static_cast<std::size_t>(n)];
        if (columnas(linea, 1, 2) == codigo) return recortar(columnasDesde(linea, 3));
    }
    return {};
}

}  // namespace

std::string normalizarBusqueda(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    bool blanco = true;  // a blank written last (or nothing yet)
    auto poner = [&](std::string_view letras) {
        if (letras.empty()) {
            if (!blanco) r += ' ';
            blanco = true;
            return;
        }
        r += letras;
        blanco = false;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = siguiente(utf8, i);
        if (cp == U'\u00B7') continue;  // the Catalan "l·l" joins its two letters
        if ((cp >= U'a' && cp <= U'z') || (cp >= U'0' && cp <= U'9')) {
            const char ch = static_cast<char>(cp);
            poner({&ch, 1});
        } else if (cp >= U'A' && cp <= U'Z') {
            const char ch = static_cast<char>(cp - U'A' + U'a');
            poner({&ch, 1});
        } else if (cp >= 0xC0 && cp <= 0xFF) {
            poner(kPlanas[cp - 0xC0]);
        } else if (cp == U'\u00AA' || cp == U'\u00BA') {
            poner(cp == U'\u00AA' ? "a" : "o");
        } else {
            poner({});
        }
    }
    if (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

void IndiceBusqueda::anadir(ElementoBusqueda e) {
    Normalizado n{normalizarBusqueda(e.nombre), normalizarBusqueda(e.castellano),
                  normalizarBusqueda(e.codigo)};
    if (n.nombre.empty() || !m_vistos.insert(std::to_string(static_cast<int>(e.tipo)) + n.nombre).second)
        return;
    m_elementos.push_back(std::move(e));
    m_normalizados.push_back(std::move(n));
}

std::vector<GrupoBusqueda> IndiceBusqueda::buscar(std::string_view consulta,
                                                  std::size_t maximoPorTipo) const {
    const std::string q = normalizarBusqueda(consulta);
    std::vector<GrupoBusqueda> grupos;
    if (std::count_if(q.begin(), q.end(), [](char ch) { return ch != ' '; }) < 2) return grupos;
    const auto palabras = palabrasDe(q);

    std::array<std::vector<Coincidencia>, kTiposBusqueda> porTipo;
    for (std::size_t i = 0; i < m_elementos.size(); ++i) {
        const auto& n = m_normalizados[i];
        const int propia = calidad(n.nombre, q, palabras);
        const int castellana = calidad(n.castellano, q, palabras);
        const int codigo = calidad(n.codigo, q, palabras);
        int mejor = -1;
        for (const int k : {propia, codigo, castellana})
            if (k >= 0 && (mejor < 0 || k < mejor)) mejor = k;
        if (mejor < 0) continue;
        const bool porCastellano =
            castellana == mejor && (propia < 0 || propia > mejor) && (codigo < 0 || codigo > mejor);
        porTipo[static_cast<std::size_t>(m_elementos[i].tipo)].push_back(
            {m_elementos[i], mejor, porCastellano});
    }
    for (int k = 0; k < kTiposBusqueda; ++k) {
        auto& lista = porTipo[static_cast<std::size_t>(k)];
        if (lista.empty()) continue;
        // Best match first; then the own name before the Castilian one, the shorter name first.
        std::stable_sort(lista.begin(), lista.end(), [](const Coincidencia& a, const Coincidencia& b) {
            return std::tuple(a.calidad, a.porCastellano, longitudCaracteres(a.elemento.nombre)) <
                   std::tuple(b.calidad, b.porCastellano, longitudCaracteres(b.elemento.nombre));
        });
        GrupoBusqueda g{static_cast<TipoBusqueda>(k), {}, lista.size()};
        if (lista.size() > maximoPorTipo) lista.resize(maximoPorTipo);
        g.coincidencias = std::move(lista);
        grupos.push_back(std::move(g));
    }
    return grupos;
}

IndiceBusqueda indiceBusqueda(const Comunes& c, const std::string& carpetaCastellano) {
    const bool otro = c.idiomaEnCarpeta;
    auto castellano = [&](const char* nombre) { return FicheroCastellano(otro, carpetaCastellano + nombre); };
    IndiceBusqueda indice;

    const auto carreran = castellano("carreran");
    auto nombreGrado = [&](int d) { return nombreCarreraRecortado(c, d); };
    auto gradoCastellano = [&](int d) { return recortar(carreran.linea(d)); };
    for (int d = 1; d <= numGrados(c); ++d) {
        const std::string nombre = nombreGrado(d);
        indice.anadir({TipoBusqueda::grado, d, 0, nombre, otroNombre(nombre, gradoCastellano(d)), {}, {}});
    }

    // A double degree once, whichever centre teaches it and in whichever order.
    std::set<std::pair<int, int>> pares;
    for (const auto& centro : c.dobles.centros)
        for (const auto& par : centro.pares) {
            if (par.grado1 < 1 || par.grado2 < 1 || par.grado1 == par.grado2) continue;
            if (!pares.insert(std::minmax(par.grado1, par.grado2)).second) continue;
            const std::string nombre = nombreGrado(par.grado1) + " + " + nombreGrado(par.grado2);
            const std::string cas =
                otro ? gradoCastellano(par.grado1) + " + " + gradoCastellano(par.grado2) : std::string{};
            indice.anadir(
                {TipoBusqueda::doble, par.grado1, par.grado2, nombre, otroNombre(nombre, cas), {}, {}});
        }

    anadirTitulosFp(indice, c, TipoFp::superior, castellano("fp"));
    anadirTitulosFp(indice, c, TipoFp::medio, castellano("fp2"));

    if (c.modoBasica) {
        const auto fpba = castellano("fpba");
        recorrerRenumerada(
            c.tablaFpBasica, c.numFpBasica, 3,
            [&](int n, const std::string& nombre, const std::string& familia) {
                const auto cas = recortar(columnasDesde(fpba.linea(n + kLineasApartadas), 3));
                indice.anadir({TipoBusqueda::basica, n, 0, nombre, otroNombre(nombre, cas), familia, {}});
            });
    }

    const auto certifica = castellano("certifica");
    recorrerRenumerada(
        c.tablaCertifica, c.numCertifica, 2, [&](int n, const std::string& nombre, const std::string& area) {
            const auto cas = recortar(columnasDesde(certifica.linea(n + kLineasApartadas), 2));
            std::string codigo = n <= c.numCertificah
                                     ? codigoCertificado(c.tablaCertificah[static_cast<std::size_t>(n)])
                                     : std::string{};
            std::string detalle = codigo.empty() ? area : codigo + " - " + area;
            indice.anadir({TipoBusqueda::certificado, n, 0, nombre, otroNombre(nombre, cas),
                           std::move(detalle), std::move(codigo)});
        });

    const auto profesio = castellano("profesio");
    const auto& profesiones = c.profesiones.profesiones;
    for (std::size_t p = 1; p < profesiones.size(); ++p) {
        const std::string nombre = recortar(profesiones[p].nombre);
        const auto cas = recortar(columnas(profesio.linea(static_cast<int>(p)), 11, 50));
        indice.anadir(
            {TipoBusqueda::profesion, static_cast<int>(p), 0, nombre, otroNombre(nombre, cas), {}, {}});
    }

    // The topics a node of the itineraries chart shows, each once.
    const auto informa = castellano("informa");
    TablaTexto informaCastellana = tabla60();
    for (int n = 1; n <= informa.num(); ++n)
        informaCastellana.poner(static_cast<std::size_t>(n), informa.linea(n));
    std::set<int> temas;
    for (int n = 2; n <= esquema::kNodos; ++n) {
        const auto a = esquema::accionNodo(n);
        if (a.accion != esquema::Accion::tema || !temas.insert(a.numero).second) continue;
        const std::string nombre = encabezadoTema(c.tablaInforma, c.numInforma, a.numero);
        const std::string cas = encabezadoTema(informaCastellana, informa.num(), a.numero);
        indice.anadir({TipoBusqueda::tema, a.numero, 0, nombre, otroNombre(nombre, cas), {}, {}});
    }
    return indice;
}

std::vector<FilaBusqueda> filasBusqueda(const IndiceBusqueda& indice, std::string_view consulta,
                                        std::size_t maximoPorTipo, const Textos& textos) {
    namespace tb = textosBusqueda;
    using Clase = FilaBusqueda::Clase;
    std::vector<FilaBusqueda> filas;
    if (consulta.find_first_not_of(" \t\r\n") == std::string_view::npos) return filas;
    const auto grupos = indice.buscar(consulta, maximoPorTipo);
    if (grupos.empty()) {
        FilaBusqueda nota;
        nota.texto = textos(normalizarBusqueda(consulta).size() < 2 ? tb::kCorta : tb::kSinResultados);
        filas.push_back(std::move(nota));
        return filas;
    }
    const std::string sangria(6, ' ');
    for (const auto& g : grupos) {
        const std::string nombreTipo = textos(tb::kPrimerTipo + static_cast<int>(g.tipo));
        filas.push_back(
            {Clase::cabecera, g.tipo, nombreTipo, nombreTipo + " (" + std::to_string(g.total) + ")", {}});
        for (const auto& h : g.coincidencias) {
            const auto& e = h.elemento;
            const std::string detalle =
                h.porCastellano ? rellenar(textos(tb::kCastellano), {e.castellano}) : e.detalle;
            std::string texto = sangria + e.nombre;
            if (!detalle.empty()) texto += "   \u2014 " + detalle;
            filas.push_back({Clase::resultado, g.tipo, nombreTipo, std::move(texto), e});
        }
        if (g.total > g.coincidencias.size()) {
            FilaBusqueda mas;
            mas.texto =
                sangria + rellenar(textos(tb::kMas), {std::to_string(g.total - g.coincidencias.size())});
            filas.push_back(std::move(mas));
        }
    }
    return filas;
}

}  // namespace talvira
