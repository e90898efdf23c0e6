// The three maps and their region masks.
//
// Every map is first rasterised into a label image (one region number per
// pixel, decided by the pixel's centre), and both the picture and the mask
// are read from that same label image, so what the student sees under the
// pointer is always the region the mask names.

#include "arte.h"

#include <QFile>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace arte {
namespace {

constexpr int anchoMapa = 281;
constexpr int altoComunidades = 196;
constexpr int altoSubmapa = 220;

struct Punto {
    double x, y;
};
using Anillo = std::vector<Punto>;

struct Region {
    QString clave;  // community number or INE code
    QString nombre;
    std::vector<Anillo> anillos;
};

std::vector<Region> leerGeo(const QString& ruta) {
    std::vector<Region> regiones;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(ruta));
        return regiones;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        if (linea.isEmpty() || linea.startsWith('#')) continue;
        if (linea.startsWith("R ")) {
            const auto espacio = linea.indexOf(' ', 2);
            regiones.push_back({linea.mid(2, espacio - 2), linea.mid(espacio + 1), {}});
            continue;
        }
        Anillo anillo;
        for (const QString& par : linea.split(' ', Qt::SkipEmptyParts)) {
            const auto coma = par.indexOf(',');
            anillo.push_back({par.left(coma).toDouble(), par.mid(coma + 1).toDouble()});
        }
        if (!regiones.empty() && anillo.size() >= 3) regiones.back().anillos.push_back(std::move(anillo));
    }
    return regiones;
}

// Rows of "key<TAB>name<TAB>number" (municipality assignments).
std::map<QString, int> leerAsignacion(const QString& ruta) {
    std::map<QString, int> asignacion;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(ruta));
        return asignacion;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        if (linea.isEmpty() || linea.startsWith('#')) continue;
        const QStringList campos = linea.split('\t');
        if (campos.size() >= 3) asignacion[campos[0]] = campos[2].toInt();
    }
    return asignacion;
}

// Affine map from degrees to pixels.
struct Afin {
    double a = 1, b = 0, c = 0;  // x = a u + b v + c
    double d = 0, e = 1, f = 0;  // y = d u + e v + f
    double coslat = 1;           // u = lon * coslat, v = lat
    Punto operator()(Punto g) const {
        const double u = g.x * coslat, v = g.y;
        return {a * u + b * v + c, d * u + e * v + f};
    }
};

// Centroid of the largest ring of a region, in degrees.
Punto centroMayor(const Region& r) {
    double mejor = -1;
    Punto centro{0, 0};
    for (const Anillo& an : r.anillos) {
        double area = 0, cx = 0, cy = 0;
        for (size_t i = 0; i < an.size(); ++i) {
            const Punto p = an[i], q = an[(i + 1) % an.size()];
            const double k = p.x * q.y - q.x * p.y;
            area += k;
            cx += (p.x + q.x) * k;
            cy += (p.y + q.y) * k;
        }
        if (area != 0 && std::abs(area) > mejor) {
            mejor = std::abs(area);
            centro = {cx / (3 * area), cy / (3 * area)};
        }
    }
    return centro;
}

// Least-squares fit of x = a u + b v + c to the pairs (u, v) -> x.
std::array<double, 3> ajustar(const std::vector<Punto>& uv, const std::vector<double>& x) {
    double m[3][4] = {};
    for (size_t i = 0; i < uv.size(); ++i) {
        const double fila[3] = {uv[i].x, uv[i].y, 1.0};
        for (int r = 0; r < 3; ++r) {
            for (int s = 0; s < 3; ++s) m[r][s] += fila[r] * fila[s];
            m[r][3] += fila[r] * x[i];
        }
    }
    for (int p = 0; p < 3; ++p) {  // Gauss-Jordan with partial pivoting
        int piv = p;
        for (int r = p + 1; r < 3; ++r)
            if (std::abs(m[r][p]) > std::abs(m[piv][p])) piv = r;
        for (int s = 0; s < 4; ++s) std::swap(m[p][s], m[piv][s]);
        for (int r = 0; r < 3; ++r) {
            if (r == p) continue;
            const double k = m[r][p] / m[p][p];
            for (int s = 0; s < 4; ++s) m[r][s] -= k * m[p][s];
        }
    }
    return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

// A raster of region numbers, plus the finer unit (municipality) of each pixel.
struct Etiquetas {
    int ancho, alto;
    std::vector<int> region, unidad;
    Etiquetas(int w, int h)
        : ancho(w), alto(h), region(size_t(w) * size_t(h), 0), unidad(size_t(w) * size_t(h), 0) {}
    // The place of pixel (x, y), inside the raster.
    size_t indice(int x, int y) const { return size_t(y) * size_t(ancho) + size_t(x); }
    bool dentro(int x, int y) const { return x >= 0 && y >= 0 && x < ancho && y < alto; }
    int en(int x, int y) const { return dentro(x, y) ? region[indice(x, y)] : 0; }
    int unidadEn(int x, int y) const { return dentro(x, y) ? unidad[indice(x, y)] : 0; }
};

// Marks with (valor, unidad) every pixel whose centre lies inside the rings
// (even-odd rule), the rings already in pixel coordinates.
void rellenar(Etiquetas& et, const std::vector<std::vector<Punto>>& anillos, int valor, int unidad) {
    double ymin = 1e9, ymax = -1e9;
    for (const auto& an : anillos)
        for (const Punto& p : an) {
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    const int y0 = std::max(0, int(std::floor(ymin)));
    const int y1 = std::min(et.alto - 1, int(std::ceil(ymax)));
    std::vector<double> cortes;
    for (int y = y0; y <= y1; ++y) {
        const double yc = y + 0.5;
        cortes.clear();
        for (const auto& an : anillos)
            for (size_t i = 0; i < an.size(); ++i) {
                const Punto p = an[i], q = an[(i + 1) % an.size()];
                if ((p.y <= yc) != (q.y <= yc))
                    cortes.push_back(p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y));
            }
        std::sort(cortes.begin(), cortes.end());
        for (size_t i = 0; i + 1 < cortes.size(); i += 2) {
            const int xa = std::max(0, int(std::ceil(cortes[i] - 0.5)));
            const int xb = std::min(et.ancho - 1, int(std::floor(cortes[i + 1] - 0.5)));
            for (int x = xa; x <= xb; ++x) {
                et.region[et.indice(x, y)] = valor;
                et.unidad[et.indice(x, y)] = unidad;
            }
        }
    }
}

// Rings in pixels; `ampliacion` enlarges the region around `centro` (pixels)
// before it is moved by `desplazamiento`.
std::vector<std::vector<Punto>> proyectar(const Region& r, const Afin& t, Punto desplazamiento = {0, 0},
                                          double ampliacion = 1, Punto centro = {0, 0}) {
    std::vector<std::vector<Punto>> salida;
    for (const Anillo& an : r.anillos) {
        std::vector<Punto> p;
        p.reserve(an.size());
        for (const Punto& g : an) {
            const Punto q = t(g);
            p.push_back({centro.x + (q.x - centro.x) * ampliacion + desplazamiento.x,
                         centro.y + (q.y - centro.y) * ampliacion + desplazamiento.y});
        }
        salida.push_back(std::move(p));
    }
    return salida;
}

// Pastel fills; neighbouring regions get different ones.
const std::array<QColor, 8> paleta{
    QColor(0xF6, 0xD5, 0x5C), QColor(0x9B, 0xD7, 0x70), QColor(0xF4, 0xA2, 0x59), QColor(0x7C, 0xC6, 0xE8),
    QColor(0xE8, 0x8E, 0xA8), QColor(0xB4, 0x9F, 0xDC), QColor(0x8F, 0xD6, 0xC0), QColor(0xF2, 0xC0, 0x90)};

std::map<int, QColor> colorear(const Etiquetas& et, int numRegiones) {
    std::map<int, std::set<int>> vecinos;
    for (int y = 0; y < et.alto; ++y)
        for (int x = 0; x < et.ancho; ++x) {
            const int a = et.en(x, y);
            for (const int b : {et.en(x + 1, y), et.en(x, y + 1), et.en(x + 1, y + 1), et.en(x - 1, y + 1)})
                if (a > 0 && b > 0 && a != b) {
                    vecinos[a].insert(b);
                    vecinos[b].insert(a);
                }
        }
    std::map<int, QColor> colores;
    std::map<int, int> indice;
    for (int r = 1; r <= numRegiones; ++r) {
        std::set<int> usados;
        for (const int v : vecinos[r])
            if (indice.count(v)) usados.insert(indice[v]);
        int i = (r * 3) % int(paleta.size());  // spread the colours, then avoid neighbours
        for (int intento = 0; intento < int(paleta.size()) && usados.count(i); ++intento)
            i = (i + 1) % int(paleta.size());
        indice[r] = i;
        colores[r] = paleta[size_t(i)];
    }
    return colores;
}

// The picture of a label raster: region fills, a dark line where regions or
// the coast meet, a faint line between the municipalities of one region.
QImage pintar(const Etiquetas& et, const std::map<int, QColor>& colores, bool lineasUnidad) {
    QImage img(et.ancho, et.alto, QImage::Format_RGB32);
    const QColor fuera(0xFF, 0xF8, 0xE8);
    for (int y = 0; y < et.alto; ++y)
        for (int x = 0; x < et.ancho; ++x) {
            const int r = et.en(x, y);
            if (r == 0) {
                img.setPixel(x, y, fuera.rgb());
                continue;
            }
            QColor c = colores.at(r);
            const bool costa =
                et.en(x - 1, y) == 0 || et.en(x + 1, y) == 0 || et.en(x, y - 1) == 0 || et.en(x, y + 1) == 0;
            const bool frontera = et.en(x + 1, y) != r || et.en(x, y + 1) != r;
            const int u = et.unidadEn(x, y);
            const bool lineaUnidad = lineasUnidad && ((et.en(x + 1, y) == r && et.unidadEn(x + 1, y) != u) ||
                                                      (et.en(x, y + 1) == r && et.unidadEn(x, y + 1) != u));
            if (costa || frontera)
                c = c.darker(230);
            else if (lineaUnidad)
                c = c.darker(112);
            img.setPixel(x, y, c.rgb());
        }
    return img;
}

// Mask bytes: for x = 1..281 a column of little-endian int32, one per y.
void anadirMascara(QByteArray& columna, const Etiquetas& et, int x) {
    for (int y = 0; y < et.alto; ++y) {
        const int v = et.en(x, y);
        columna.append(char(v & 0xFF));
        columna.append(char((v >> 8) & 0xFF));
        columna.append(char((v >> 16) & 0xFF));
        columna.append(char((v >> 24) & 0xFF));
    }
}

// Community map: peninsula by an affine fit to the marker points, islands and
// the two cities as pieces centred on their own points.
bool mapaComunidades(const QString& geo, Etiquetas& et, QImage& imagen) {
    // Marker points of the 19 communities (x, y counted from 1).
    static const std::array<Punto, 20> puntoComunidad{
        Punto{0, 0}, {102, 141}, {156, 73},  {82, 41},  {221, 100}, {204, 162}, {111, 42},
        {128, 108},  {100, 68},  {188, 64},  {77, 111}, {58, 49},   {131, 60},  {114, 89},
        {148, 133},  {143, 52},  {160, 107}, {130, 47}, {83, 171},  {136, 174}};
    const std::vector<Region> regiones = leerGeo(geo);
    std::map<int, const Region*> porNumero;
    for (const Region& r : regiones) porNumero[r.clave.toInt()] = &r;
    if (porNumero.size() != 19) {
        std::fprintf(stderr, "comunidades.geo: %zu communities instead of 19\n", porNumero.size());
        return false;
    }
    Afin t;
    t.coslat = std::cos(40.0 * M_PI / 180.0);
    std::vector<Punto> uv;
    std::vector<double> xs, ys;
    for (int k = 1; k <= 17; ++k) {
        if (k == 4 || k == 5) continue;
        const Punto c = centroMayor(*porNumero[k]);
        uv.push_back({c.x * t.coslat, c.y});
        // Pixel centres: point (x, y) counted from 1 is the centre of pixel x-1.
        xs.push_back(puntoComunidad[size_t(k)].x - 0.5);
        ys.push_back(puntoComunidad[size_t(k)].y - 0.5);
    }
    const auto fx = ajustar(uv, xs), fy = ajustar(uv, ys);
    t.a = fx[0], t.b = fx[1], t.c = fx[2];
    t.d = fy[0], t.e = fy[1], t.f = fy[2];

    for (int k = 1; k <= 17; ++k) {
        Punto desplazamiento{0, 0}, natural{0, 0};
        double ampliacion = 1;
        if (k == 4 || k == 5) {  // islands keep their shape, centred on their point
            natural = t(centroMayor(*porNumero[k]));
            desplazamiento = {puntoComunidad[size_t(k)].x - 0.5 - natural.x,
                              puntoComunidad[size_t(k)].y - 0.5 - natural.y};
            if (k == 5) ampliacion = 1.4;  // the Canary Islands inset is drawn larger, easier to click
        }
        rellenar(et, proyectar(*porNumero[k], t, desplazamiento, ampliacion, natural), k, k);
    }
    // Ceuta and Melilla: discs big enough to click, on their points.
    for (int k : {18, 19}) {
        const Punto c = puntoComunidad[size_t(k)];
        for (int y = 0; y < et.alto; ++y)
            for (int x = 0; x < et.ancho; ++x) {
                const double dx = x + 0.5 - (c.x - 0.5), dy = y + 0.5 - (c.y - 0.5);
                if (dx * dx + dy * dy <= 4.6 * 4.6) {
                    et.region[et.indice(x, y)] = k;
                    et.unidad[et.indice(x, y)] = k;
                }
            }
    }
    for (int k = 1; k <= 19; ++k) {
        const Punto p = puntoComunidad[size_t(k)];
        const int v = et.en(int(p.x) - 1, int(p.y) - 1);
        if (v != k) {
            std::fprintf(stderr, "mapa: point of community %d reads %d\n", k, v);
            return false;
        }
    }
    imagen = pintar(et, colorear(et, 19), false);
    // A frame around the Canary Islands inset, on pixels outside every region.
    int x0 = et.ancho, y0 = et.alto, x1 = 0, y1 = 0;
    for (int y = 0; y < et.alto; ++y)
        for (int x = 0; x < et.ancho; ++x)
            if (et.en(x, y) == 5) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    const QRgb gris = QColor(0x9A, 0x8C, 0x78).rgb();
    for (int x = x0 - 4; x <= x1 + 4; ++x)
        for (int y : {y0 - 4, y1 + 4})
            if (et.en(x, y) == 0 && et.dentro(x, y)) imagen.setPixel(x, y, gris);
    for (int y = y0 - 4; y <= y1 + 4; ++y)
        for (int x : {x0 - 4, x1 + 4})
            if (et.en(x, y) == 0 && et.dentro(x, y)) imagen.setPixel(x, y, gris);
    return true;
}

// Pixels outside every municipality but enclosed by them (municipalities
// that simplification shrank to nothing) take the region of a neighbour.
void taparHuecos(Etiquetas& et) {
    std::vector<char> exterior(et.region.size(), 0);
    std::vector<std::pair<int, int>> pila;
    for (int x = 0; x < et.ancho; ++x) pila.insert(pila.end(), {{x, 0}, {x, et.alto - 1}});
    for (int y = 0; y < et.alto; ++y) pila.insert(pila.end(), {{0, y}, {et.ancho - 1, y}});
    while (!pila.empty()) {
        const auto [x, y] = pila.back();
        pila.pop_back();
        if (!et.dentro(x, y)) continue;
        const size_t i = et.indice(x, y);
        if (exterior[i] || et.region[i] != 0) continue;
        exterior[i] = 1;
        pila.insert(pila.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    for (int pasada = 0; pasada < 4; ++pasada)
        for (int y = 0; y < et.alto; ++y)
            for (int x = 0; x < et.ancho; ++x) {
                const size_t i = et.indice(x, y);
                if (et.region[i] != 0 || exterior[i]) continue;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (et.en(x + dx, y + dy) != 0) {
                        et.region[i] = et.en(x + dx, y + dy);
                        et.unidad[i] = et.unidadEn(x + dx, y + dy);
                        break;
                    }
            }
}

// A map of one community's municipalities grouped into numbered regions.
bool submapa(const QString& geo, const QString& asignacion, double latMedia, int numRegiones,
             const char* nombre, Etiquetas& et, QImage& imagen) {
    const std::vector<Region> municipios = leerGeo(geo);
    const std::map<QString, int> region = leerAsignacion(asignacion);
    if (municipios.empty()) return false;
    Afin t;
    t.coslat = std::cos(latMedia * M_PI / 180.0);
    double umin = 1e9, umax = -1e9, vmin = 1e9, vmax = -1e9;
    for (const Region& m : municipios)
        for (const Anillo& an : m.anillos)
            for (const Punto& p : an) {
                umin = std::min(umin, p.x * t.coslat), umax = std::max(umax, p.x * t.coslat);
                vmin = std::min(vmin, p.y), vmax = std::max(vmax, p.y);
            }
    const double margen = 4;
    const double escala =
        std::min((et.ancho - 2 * margen) / (umax - umin), (et.alto - 2 * margen) / (vmax - vmin));
    t.a = escala, t.b = 0, t.c = (et.ancho - escala * (umax - umin)) / 2 - escala * umin;
    t.d = 0, t.e = -escala, t.f = (et.alto - escala * (vmax - vmin)) / 2 + escala * vmax;
    int unidad = 0;
    for (const Region& m : municipios) {
        ++unidad;
        const auto it = region.find(m.clave);
        if (it == region.end() || it->second < 1 || it->second > numRegiones) {
            std::fprintf(stderr, "%s: municipality %s has no region\n", nombre, qPrintable(m.clave));
            return false;
        }
        rellenar(et, proyectar(m, t), it->second, unidad);
    }
    taparHuecos(et);
    std::set<int> presentes(et.region.begin(), et.region.end());
    for (int r = 1; r <= numRegiones; ++r)
        if (!presentes.count(r)) {
            std::fprintf(stderr, "%s: region %d has no pixel\n", nombre, r);
            return false;
        }
    imagen = pintar(et, colorear(et, numRegiones), true);
    return true;
}

}  // namespace

bool hacerMapas(const QString& fuentes, Salida& salida) {
    Etiquetas comunidades(anchoMapa, altoComunidades), comarcas(anchoMapa, altoSubmapa),
        zonas(anchoMapa, altoSubmapa);
    QImage mapa, mapac, mapam;
    if (!mapaComunidades(fuentes + "/geo/comunidades.geo", comunidades, mapa)) return false;
    if (!submapa(fuentes + "/geo/cataluna.geo", fuentes + "/geo/municipios_cataluna.tsv", 41.7, 41, "mapac",
                 comarcas, mapac))
        return false;
    if (!submapa(fuentes + "/geo/madrid.geo", fuentes + "/geo/municipios_madrid.tsv", 40.5, 28, "mapam",
                 zonas, mapam))
        return false;
    QByteArray puntos;
    puntos.reserve(anchoMapa * 636 * 4);
    for (int x = 0; x < anchoMapa; ++x) {
        anadirMascara(puntos, comunidades, x);
        anadirMascara(puntos, comarcas, x);
        anadirMascara(puntos, zonas, x);
    }
    return salida.guardar("mapa", mapa) && salida.guardar("mapac", mapac) && salida.guardar("mapam", mapam) &&
           salida.guardarBinario("puntos3", puntos);
}

}  // namespace arte
