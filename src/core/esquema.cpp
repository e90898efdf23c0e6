#include "core/esquema.h"

#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira::esquema {

const std::array<Caja, 13> kCajas{{
    {1, 31, 4, 77},
    {4, 27, 13, 30},
    {4, 31, 13, 36},
    {4, 37, 13, 49},
    {4, 50, 13, 69},
    {15, 27, 35, 30},
    {15, 31, 35, 36},
    {15, 37, 35, 49},
    {15, 50, 35, 69},
    {15, 70, 35, 77},
    {36, 27, 44, 30},
    {36, 31, 44, 73},
    {36, 74, 44, 81},
}};

Rectangulo pixelesCaja(const Caja& caja) {
    return {xCelda(caja.columna1) - 1, yCelda(caja.fila1) + 1, xCelda(caja.columna2), yCelda(caja.fila2)};
}

std::optional<Hueco> huecoEnCaja(int x, int y) {
    for (const auto& caja : kCajas) {
        const auto r = pixelesCaja(caja);
        if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return Hueco{r.x1 + 2, r.x2 - 3, r.y1 + 2};
    }
    return std::nullopt;
}

int xDentroDeHueco(const Hueco& hueco, int x, int ancho) {
    return std::max(hueco.izquierda, std::min(x, hueco.derecha + 1 - ancho));
}

namespace {

// A mixed label is blue when its text has exactly two characters.
Etiqueta mixta(int fila, int columna, std::string texto) {
    const Tinta tinta = longitudCaracteres(texto) == 2 ? Tinta::azul : Tinta::negro;
    return {fila, columna, std::move(texto), tinta};
}

std::string letras(const Textos& t, int n, std::size_t desde, std::size_t hasta) {
    return columnas(t(n), desde, hasta);
}

}  // namespace

std::vector<Etiqueta> etiquetasMarco(const Textos& t) {
    std::vector<Etiqueta> r;
    r.push_back(mixta(2, 43, t(txt::kItinerariosDespuesEso)));
    // "Más Formación" written down column 28, one character per row
    const std::string vertical = t(txt::kMas) + " " + t(txt::kFormacion);
    for (std::size_t i = 1; i <= longitudCaracteres(vertical); ++i)
        r.push_back({static_cast<int>(i) + 3, 28, columnas(vertical, i, i), Tinta::azul});
    r.push_back(mixta(19, 28, letras(t, txt::kSegundoBachilleratoPista, 1, 2)));
    r.push_back(mixta(29, 28, letras(t, txt::kPrimeroBachilleratoPista, 1, 2)));
    r.push_back(mixta(36, 28, "4"));
    r.push_back(mixta(42, 28, "3"));
    for (std::size_t i = 1; i <= 3; ++i)
        r.push_back({37 + static_cast<int>(i), 28, letras(t, txt::kLetrasEso, i, i), Tinta::azul});
    return r;
}

Etapa etapa(const Textos& t, int s) {
    const auto azul = [](int f, int c, std::string x) { return Etiqueta{f, c, std::move(x), Tinta::azul}; };
    const auto negro = [](int f, int c, std::string x) { return Etiqueta{f, c, std::move(x), Tinta::negro}; };
    const std::vector<Etiqueta> bachillerato{negro(30, 38, t(txt::kBachilleratoEsquema)),
                                             negro(31, 38, t(txt::kHumanidadesEsquema)),
                                             negro(33, 39, t(txt::kCienciasSocialesEsquema))};
    switch (s) {
        case 1:
            return {{260},
                    {azul(4, 32, t(txt::kArtesEsquema)),
                     negro(30, 31, letras(t, txt::kBachilleratoEsquema, 1, 5) + "."),
                     negro(32, 31, t(txt::kArtesEsquema))},
                    12};
        case 2: {
            Etapa e{{312},
                    {azul(4, 37, letras(t, txt::kHumanidadesPartido, 1, 7)),
                     azul(5, 38, letras(t, txt::kHumanidadesPartido, 8, 14))},
                    13};
            e.etiquetas.insert(e.etiquetas.end(), bachillerato.begin(), bachillerato.end());
            return e;
        }
        case 3: {
            Etapa e{{355},
                    {azul(4, 43, letras(t, txt::kCienciasSocialesPartido, 1, 7)),
                     azul(5, 43, letras(t, txt::kCienciasSocialesPartido, 8, 14))},
                    14};
            e.etiquetas.insert(e.etiquetas.end(), bachillerato.begin(), bachillerato.end());
            return e;
        }
        case 4:
            return {{420},
                    {azul(4, 53, t(txt::kCienciasEsquema) + " - " + t(txt::kTecnologia)),
                     azul(5, 51, letras(t, txt::kTecnologiaSaludPartido, 1, 7))},
                    15};
        case 5:
            return {{468},
                    {azul(5, 57, letras(t, txt::kTecnologiaSaludPartido, 8, 14)),
                     negro(30, 55, t(txt::kBachilleratoEsquema)), negro(32, 51, t(txt::kCienciasEsquema))},
                    16};
        case 6:
            return {{516}, {azul(5, 62, t(txt::kCienciasEsquema)), negro(32, 59, t(txt::kTecnologia))}, 17};
        case 7:
            return {{581, 165},
                    {azul(13, 71, t(txt::kCiclosGm)), azul(15, 46, t(txt::kSelectividadPau)),
                     negro(30, 70, letras(t, txt::kCicloPista, 1, 8) + "."),
                     negro(32, 70, letras(t, txt::kDeFp, 1, 8) + "."),
                     negro(39, 63, t(txt::kBotonDiversificacion)), negro(39, 74, t(txt::kSinEso))},
                    19};
        default:
            return {};
    }
}

std::vector<Etiqueta> etiquetasCompletas(const Textos& t) {
    std::vector<Etiqueta> r = etiquetasMarco(t);
    for (int s = 1; s <= kEtapas; ++s)
        for (auto& e : etapa(t, s).etiquetas)
            if (std::find(r.begin(), r.end(), e) == r.end()) r.push_back(std::move(e));
    return r;
}

namespace {

struct FilaNodo {
    int fila, columna;
    std::array<int, 3> textos;  // 0: empty line
};

// Node n at index n - 1.
constexpr std::array<FilaNodo, kNodos> kNodosEsquema{{
    {7, 75, {txt::kImprimirInforme, txt::kCicloPista, txt::kDeFp}},
    {7, 32, {txt::kImprimirInforme, txt::kItinerario, txt::kArtesEsquema}},
    {10, 32, {txt::kEstudiosPosteriores, txt::kItinerario, txt::kArtesEsquema}},
    {13, 32, {txt::kSelectividadPau, txt::kItinerario, txt::kArtesEsquema}},
    {7, 38, {txt::kImprimirInforme, txt::kItinerario, txt::kHumanidadesEsquema}},
    {7, 44, {txt::kImprimirInforme, txt::kCienciasEsquema, txt::kSociales}},
    {10, 38, {txt::kEstudiosPosteriores, txt::kItinerario, txt::kHumanidadesEsquema}},
    {10, 44, {txt::kEstudiosPosteriores, txt::kCienciasEsquema, txt::kSociales}},
    {13, 38, {txt::kSelectividadPau, txt::kItinerario, txt::kHumanidadesEsquema}},
    {13, 44, {txt::kSelectividadPau, txt::kCienciasEsquema, txt::kSociales}},
    {7, 52, {txt::kImprimirInforme, txt::kCienciasEsquema, txt::kTecnologicas}},
    {7, 58, {txt::kImprimirInforme, txt::kCienciasEsquema, txt::kSalud}},
    {10, 52, {txt::kEstudiosPosteriores, txt::kCienciasEsquema, txt::kTecnologicas}},
    {10, 58, {txt::kEstudiosPosteriores, txt::kCienciasEsquema, txt::kSalud}},
    {13, 52, {txt::kSelectividadPau, txt::kCienciasEsquema, txt::kTecnologicas}},
    {13, 58, {txt::kSelectividadPau, txt::kCienciasEsquema, txt::kSalud}},
    {15, 72, {txt::kImprimirInforme, txt::kGradoMedio, 0}},
    {7, 64, {txt::kImprimirInforme, txt::kItinerario, txt::kCienciasEsquema}},
    {22, 64, {txt::kInformacionPista, txt::kCienciasEsquema, 0}},
    {10, 64, {txt::kEstudiosPosteriores, txt::kItinerario, txt::kCienciasEsquema}},
    {18, 72, {txt::kCicloPista, txt::kDeFp, txt::kGradoMedio}},
    {13, 64, {txt::kSelectividadPau, txt::kItinerario, txt::kCienciasEsquema}},
    {22, 32, {txt::kInformacionPista, txt::kArtesEsquema, 0}},
    {22, 38, {txt::kInformacionPista, txt::kHumanidadesEsquema, 0}},
    {17, 32, {txt::kSegundoBachilleratoPista, txt::kArtesEsquema, 0}},
    {22, 44, {txt::kInformacionPista, txt::kCienciasEsquema, txt::kSociales}},
    {17, 38, {txt::kSegundoBachilleratoPista, txt::kHumanidadesEsquema, 0}},
    {17, 44, {txt::kSegundoBachilleratoPista, txt::kCienciasEsquema, txt::kSociales}},
    {17, 52, {txt::kSegundoBachilleratoPista, txt::kCienciasEsquema, txt::kTecnologicas}},
    {17, 58, {txt::kSegundoBachilleratoPista, txt::kCienciasEsquema, txt::kSalud}},
    {27, 58, {txt::kPrimeroBachilleratoPista, txt::kCienciasEsquema, txt::kSalud}},
    {17, 64, {txt::kSegundoBachilleratoPista, txt::kCienciasEsquema, 0}},
    {27, 32, {txt::kPrimeroBachilleratoPista, 0, txt::kArtesEsquema}},
    {27, 38, {txt::kPrimeroBachilleratoPista, 0, txt::kHumanidadesEsquema}},
    {27, 44, {txt::kPrimeroBachilleratoPista, txt::kCienciasEsquema, txt::kSociales}},
    {27, 52, {txt::kPrimeroBachilleratoPista, 0, txt::kCienciasEsquema}},
    {27, 64, {txt::kPrimeroBachilleratoPista, txt::kCienciasEsquema, 0}},
    {27, 72, {txt::kCicloPista, txt::kDeFp, txt::kGradoMedio}},
    {35, 48, {txt::kPasoEso, txt::kAl, txt::kBachilleratoEsquema}},
    {35, 72, {txt::kPasoEso, -1, txt::kDeFp}},
    {37, 41, {txt::kCuartoEso, txt::kItinerario, txt::kHumanistico}},
    {23, 48, {txt::kCambiarDe, txt::kItinerario, 0}},
    {37, 55, {txt::kCuartoEso, txt::kItinerario, txt::kCientifico}},
    {22, 80, {txt::kQuieroDejar, txt::kEstudiar, 0}},
    {41, 67, {txt::kBotonDiversificacion, 0, 0}},
    {37, 75, {txt::kSinTitulo, txt::kDeLaEsoPista, 0}},
    {22, 72, {txt::kCicloPista, txt::kDeFp, txt::kGradoMedio}},
    {41, 75, {txt::kSinTitulo, txt::kDeLaEsoPista, 0}},
    {22, 52, {txt::kInformacionPista, txt::kCienciasEsquema, txt::kTecnologicas}},
    {22, 58, {txt::kInformacionPista, txt::kCienciasEsquema, txt::kSalud}},
    {13, 48, {txt::kSelectividadPau, 0, 0}},
}};

}  // namespace

Nodo nodo(const Textos& t, int n) {
    Nodo r;
    if (n < 1 || n > kNodos) return r;
    const FilaNodo& f = kNodosEsquema[static_cast<std::size_t>(n - 1)];
    r.fila = f.fila;
    r.columna = f.columna;
    for (std::size_t i = 0; i < 3; ++i) {
        // -1: node 40's middle line, "Ir a un" cut from T252 before "Ciclo"
        const std::string linea = f.textos[i] == -1 ? letras(t, txt::kIrAUn, 4, 7) + " " + t(txt::kCicloPista)
                                  : f.textos[i]     ? t(f.textos[i])
                                                    : std::string();
        r.lineas[i] = primerosCaracteres(linea, 25);
    }
    return r;
}

std::string pista(const Nodo& nodo) {
    return nodo.lineas[0] + " " + nodo.lineas[1] + " " + nodo.lineas[2];
}

int nodoDeTema(int tema) {
    for (int n = 2; n <= kNodos; ++n) {
        const AccionNodo a = accionNodo(n);
        if (a.accion == Accion::tema && a.numero == tema) return n;
    }
    return 0;
}

AccionNodo accionNodo(int n) {
    using M = MasInformacion;
    const auto informe = [](int k) { return AccionNodo{Accion::informe, k, {}}; };
    const auto tema = [](int k, M mas = M::ninguna, int modalidad = 0, int nombre = 0) {
        return AccionNodo{Accion::tema, k, {}, mas, modalidad, nombre};
    };
    const auto materias = [](int codigo, std::vector<int> titulo = {}) {
        return AccionNodo{Accion::materias, codigo, std::move(titulo)};
    };
    switch (n) {
        case 2:
            return informe(8);
        case 3:
            return tema(41, M::modalidad, 0, txt::kBachilleratoArtes);
        case 4:
            return tema(23);
        case 5:
            return informe(1);
        case 6:
            return informe(3);
        case 7:
            return tema(42, M::modalidad, 1, txt::kHumanidades);
        case 8:
            return tema(43, M::modalidad, 3, txt::kCienciasSociales);
        case 9:
            return tema(21);
        case 10:
            return tema(22);
        case 11:
            return informe(4);
        case 12:
            return informe(5);
        case 13:
            return tema(44, M::modalidad, 4, txt::kCientificoTecnologico);
        case 14:
            return tema(45, M::modalidad, 5, txt::kCienciasSalud);
        case 15:
            return tema(25);
        case 16:
            return tema(24);
        case 17:
            return informe(7);
        case 18:
            return informe(6);
        case 19:
            return tema(15);
        case 20:
            return tema(46, M::modalidad, 2, txt::kCiencias);
        case 21:
            return tema(19);
        case 22:
            return tema(26);
        case 23:
            return tema(10);
        case 24:
            return tema(11);
        case 25:
            return materias(2014038, {txt::kBachilleratoArtes});
        case 26:
            return tema(12);
        case 27:
            return materias(2054058, {txt::kHumanidades});
        case 28:
            return materias(2064058, {txt::kCienciasSociales});
        case 29:
            return materias(2034048, {txt::kCienciasEsquema, txt::kTecnologicas});
        case 30:
            return materias(2044048, {txt::kCienciasEsquema, txt::kSanitarias});
        case 31:
            return materias(1173048, {txt::kCienciasEsquema, txt::kSanitarias});
        case 32:
            return materias(2074068, {txt::kCienciasEsquema});
        case 33:
            return materias(1123038, {txt::kBachilleratoArtes});
        case 34:
            return materias(1143058, {txt::kHumanidades});
        case 35:
            return materias(1153058, {txt::kCienciasSociales});
        case 36:
            return materias(1133048, {txt::kCienciasEsquema, txt::kTecnologicas});
        case 37:
            return materias(1163068, {txt::kCienciasEsquema});
        case 38:
            return tema(36);
        case 39:
            return tema(16);
        case 40:
            return tema(17);
        case 41:
            return materias(501);
        case 42:
            return tema(18);
        case 43:
            return materias(502);
        case 44:
            return tema(99, M::certificados);
        case 45:
            return tema(34);
        case 46:
            return tema(35, M::basica);
        case 47:
            return tema(37, M::basica);
        case 48:
            return tema(31, M::gradoMedio);
        case 49:
            return tema(13);
        case 50:
            return tema(14);
        case 51:
            return tema(30);
        default:
            return {};
    }
}

bool ofreceMasInformacion(int n) {
    return accionNodo(n).mas != MasInformacion::ninguna;
}

GeometriaLista geometriaLista(int n, bool larga, int anchoVentana, int altoVentana) {
    GeometriaLista g;
    if (n < 1 || n > kNodos) return g;
    const FilaNodo& f = kNodosEsquema[static_cast<std::size_t>(n - 1)];
    g.izquierda = xCelda(f.columna);
    g.arriba = yCelda(f.fila);
    g.alto = larga ? 225 : 150;
    if (g.izquierda + kAnchoLista + 30 > anchoVentana) g.izquierda = anchoVentana - 330;
    g.haciaArriba = g.arriba + g.alto > altoVentana - 40;
    return g;
}

}  // namespace talvira::esquema
