#include "core/esquema.h"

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
    r.push_back(mixta(2, 43, t(89)));
    // "Más Formación" written down column 28, one character per row
    const std::string vertical = t(341) + " " + t(514);
    for (std::size_t i = 1; i <= longitudCaracteres(vertical); ++i)
        r.push_back({static_cast<int>(i) + 3, 28, columnas(vertical, i, i), Tinta::azul});
    r.push_back(mixta(19, 28, letras(t, 87, 1, 2)));
    r.push_back(mixta(29, 28, letras(t, 86, 1, 2)));
    r.push_back(mixta(36, 28, "4"));
    r.push_back(mixta(42, 28, "3"));
    for (std::size_t i = 1; i <= 3; ++i)
        r.push_back({37 + static_cast<int>(i), 28, letras(t, 2, i, i), Tinta::azul});
    return r;
}

Etapa etapa(const Textos& t, int s) {
    const auto azul = [](int f, int c, std::string x) { return Etiqueta{f, c, std::move(x), Tinta::azul}; };
    const auto negro = [](int f, int c, std::string x) { return Etiqueta{f, c, std::move(x), Tinta::negro}; };
    const std::vector<Etiqueta> bachillerato{negro(30, 38, t(88)), negro(31, 38, t(97)),
                                             negro(33, 39, t(98))};
    switch (s) {
        case 1:
            return {{260},
                    {azul(4, 32, t(92)), negro(30, 31, letras(t, 88, 1, 5) + "."), negro(32, 31, t(92))},
                    12};
        case 2: {
            Etapa e{{312}, {azul(4, 37, letras(t, 93, 1, 7)), azul(5, 38, letras(t, 93, 8, 14))}, 13};
            e.etiquetas.insert(e.etiquetas.end(), bachillerato.begin(), bachillerato.end());
            return e;
        }
        case 3: {
            Etapa e{{355}, {azul(4, 43, letras(t, 94, 1, 7)), azul(5, 43, letras(t, 94, 8, 14))}, 14};
            e.etiquetas.insert(e.etiquetas.end(), bachillerato.begin(), bachillerato.end());
            return e;
        }
        case 4:
            return {{420}, {azul(4, 53, t(99) + " - " + t(96)), azul(5, 51, letras(t, 95, 1, 7))}, 15};
        case 5:
            return {
                {468}, {azul(5, 57, letras(t, 95, 8, 14)), negro(30, 55, t(88)), negro(32, 51, t(99))}, 16};
        case 6:
            return {{516}, {azul(5, 62, t(99)), negro(32, 59, t(96))}, 17};
        case 7:
            return {{581, 165},
                    {azul(13, 71, t(512)), azul(15, 46, t(111)), negro(30, 70, letras(t, 85, 1, 8) + "."),
                     negro(32, 70, letras(t, 106, 1, 8) + "."), negro(39, 63, t(555)), negro(39, 74, t(554))},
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
    {7, 75, {83, 85, 106}},    {7, 32, {83, 107, 92}},   {10, 32, {200, 107, 92}},  {13, 32, {111, 107, 92}},
    {7, 38, {83, 107, 97}},    {7, 44, {83, 99, 100}},   {10, 38, {200, 107, 97}},  {10, 44, {200, 99, 100}},
    {13, 38, {111, 107, 97}},  {13, 44, {111, 99, 100}}, {7, 52, {83, 99, 104}},    {7, 58, {83, 99, 112}},
    {10, 52, {200, 99, 104}},  {10, 58, {200, 99, 112}}, {13, 52, {111, 99, 104}},  {13, 58, {111, 99, 112}},
    {15, 72, {83, 113, 0}},    {7, 64, {83, 107, 99}},   {22, 64, {108, 99, 0}},    {10, 64, {200, 107, 99}},
    {18, 72, {85, 106, 113}},  {13, 64, {111, 107, 99}}, {22, 32, {108, 92, 0}},    {22, 38, {108, 97, 0}},
    {17, 32, {87, 92, 0}},     {22, 44, {108, 99, 100}}, {17, 38, {87, 97, 0}},     {17, 44, {87, 99, 100}},
    {17, 52, {87, 99, 104}},   {17, 58, {87, 99, 112}},  {27, 58, {86, 99, 112}},   {17, 64, {87, 99, 0}},
    {27, 32, {86, 0, 92}},     {27, 38, {86, 0, 97}},    {27, 44, {86, 99, 100}},   {27, 52, {86, 0, 99}},
    {27, 64, {86, 99, 0}},     {27, 72, {85, 106, 113}}, {35, 48, {114, 115, 88}},  {35, 72, {114, -1, 106}},
    {37, 41, {118, 107, 102}}, {23, 48, {121, 107, 0}},  {37, 55, {118, 107, 101}}, {22, 80, {587, 588, 0}},
    {41, 67, {555, 0, 0}},     {37, 75, {119, 120, 0}},  {22, 72, {85, 106, 113}},  {41, 75, {119, 120, 0}},
    {22, 52, {108, 99, 104}},  {22, 58, {108, 99, 112}}, {13, 48, {111, 0, 0}},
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
        const std::string linea = f.textos[i] == -1 ? letras(t, 252, 4, 7) + " " + t(85)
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
            return tema(41, M::modalidad, 0, 65);
        case 4:
            return tema(23);
        case 5:
            return informe(1);
        case 6:
            return informe(3);
        case 7:
            return tema(42, M::modalidad, 1, 59);
        case 8:
            return tema(43, M::modalidad, 3, 60);
        case 9:
            return tema(21);
        case 10:
            return tema(22);
        case 11:
            return informe(4);
        case 12:
            return informe(5);
        case 13:
            return tema(44, M::modalidad, 4, 61);
        case 14:
            return tema(45, M::modalidad, 5, 62);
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
            return tema(46, M::modalidad, 2, 63);
        case 21:
            return tema(19);
        case 22:
            return tema(26);
        case 23:
            return tema(10);
        case 24:
            return tema(11);
        case 25:
            return materias(2014038, {65});
        case 26:
            return tema(12);
        case 27:
            return materias(2054058, {59});
        case 28:
            return materias(2064058, {60});
        case 29:
            return materias(2034048, {99, 104});
        case 30:
            return materias(2044048, {99, 105});
        case 31:
            return materias(1173048, {99, 105});
        case 32:
            return materias(2074068, {99});
        case 33:
            return materias(1123038, {65});
        case 34:
            return materias(1143058, {59});
        case 35:
            return materias(1153058, {60});
        case 36:
            return materias(1133048, {99, 104});
        case 37:
            return materias(1163068, {99});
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
