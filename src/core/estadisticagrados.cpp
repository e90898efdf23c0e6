#include "core/estadisticagrados.h"
#include "core/nombrestextos.h"

#include <cmath>
#include <utility>

namespace talvira {

namespace {

struct Cifra {
    double valor;
    const char* etiqueta;
};

// The branch figures of each chart, categories 1..5.
constexpr std::array<Cifra, 5> kMatricula{
    {{47.0, "47,0%"}, {20.7, "20,7%"}, {9.9, "9,9%"}, {16.5, "16,5%"}, {5.8, "5,8%"}}};
constexpr std::array<Cifra, 5> kRendimiento{
    {{74.9, "74.90%"}, {60.6, "60.60%"}, {70.3, "70.30%"}, {79.3, "79.30%"}, {65.1, "65.10%"}}};
constexpr std::array<Cifra, 5> kEmpleo{
    {{59.8, "59,80%"}, {61.4, "61,40%"}, {40.1, "40,10%"}, {58.0, "58,00%"}, {47.9, "47,90%"}}};

constexpr std::array<int, 6> kTextoCategoria{0,
                                             txt::kRamaCienciasSocialesJuridicas,
                                             txt::kRamaIngenieriaArquitectura,
                                             txt::kRamaArtesHumanidades,
                                             txt::kRamaCienciasSalud,
                                             txt::kRamaCiencias};
constexpr std::array<int, 6> kImagenCategoria{3, 1, 4, 0, 2, 5};

// Unemployment by level of studies, Spain / EU / OECD (interface text of the row).
struct FilaTriple {
    int texto;
    std::array<int, 3> tres;
};
constexpr std::array<FilaTriple, 3> kComparacion{{{432, {31, 17, 14}}, {433, {22, 9, 8}}, {434, {14, 6, 5}}}};

constexpr const char* kColumnasComparacion =
    "España                                   UE                  OCDE";
constexpr const char* kCurso = "2013-2014";

const std::array<Cifra, 5>* cifras(GraficoGrados g) {
    switch (g) {
        case GraficoGrados::matricula:
            return &kMatricula;
        case GraficoGrados::rendimiento:
            return &kRendimiento;
        case GraficoGrados::empleo:
            return &kEmpleo;
        case GraficoGrados::ninguno:
            break;
    }
    return nullptr;
}

FilaGrafico cabecera(std::string nombre) {
    FilaGrafico f;
    f.tipo = FilaGrafico::Tipo::cabecera;
    f.nombre = std::move(nombre);
    return f;
}

FilaGrafico barra(std::string nombre, double valor, std::string etiqueta, int categoria = 0) {
    FilaGrafico f;
    f.tipo = FilaGrafico::Tipo::barra;
    f.nombre = std::move(nombre);
    f.valor = valor;
    f.etiqueta = std::move(etiqueta);
    f.categoria = categoria;
    return f;
}

}  // namespace

int textoDeCategoria(int c) {
    return c >= 1 && c <= 5 ? kTextoCategoria[static_cast<std::size_t>(c)] : 0;
}

int imagenDeCategoria(int c) {
    return c >= 1 && c <= 5 ? kImagenCategoria[static_cast<std::size_t>(c)] : kImagenCategoria[0];
}

void ordenarBarras(std::vector<BarraRama>& barras) {
    for (std::size_t pasada = 0; pasada + 1 < barras.size(); ++pasada)
        for (std::size_t i = 0; i + 1 < barras.size() - pasada; ++i)
            if (barras[i].valor < barras[i + 1].valor) std::swap(barras[i], barras[i + 1]);
}

std::vector<BarraRama> barrasDeRamas(GraficoGrados g, const Textos& t) {
    std::vector<BarraRama> barras;
    const auto* c = cifras(g);
    if (!c) return barras;
    for (int k = 1; k <= 5; ++k) {
        const auto& cifra = (*c)[static_cast<std::size_t>(k - 1)];
        barras.push_back(BarraRama{cifra.valor, cifra.etiqueta, k, t.t(textoDeCategoria(k))});
    }
    return barras;
}

std::vector<FilaGrafico> filasGrafico(GraficoGrados g, const Textos& t) {
    std::vector<FilaGrafico> filas;
    if (g == GraficoGrados::ninguno) return filas;

    std::string titulo = t.t(txt::kRamasConocimiento);
    if (g == GraficoGrados::matricula) titulo += "...";
    if (g == GraficoGrados::empleo) titulo += " - 2012";
    filas.push_back(cabecera(titulo));

    auto barras = barrasDeRamas(g, t);
    ordenarBarras(barras);
    for (const auto& b : barras) filas.push_back(barra(b.nombre, b.valor, b.etiqueta, b.categoria));

    switch (g) {
        case GraficoGrados::matricula:
            filas.push_back(cabecera(t.t(txt::kSegunTipoUniversidad)));
            filas.push_back(barra(t.t(txt::kUniversidadesPublicas), 85.9, "85,90%"));
            filas.push_back(barra(t.t(txt::kUniversidadesPrivadas), 14.1, "14,10%"));
            break;
        case GraficoGrados::rendimiento:
            filas.push_back(barra(t.t(txt::kMediaTotal), 72.1, "72.10%"));
            filas.push_back(cabecera(t.t(txt::kSegunTipoUniversidad)));
            filas.push_back(barra(t.t(txt::kUniversidadesPublicas), 70.2, "70.20%"));
            filas.push_back(barra(t.t(txt::kUniversidadesPrivadas), 84.5, "84.50%"));
            break;
        case GraficoGrados::empleo: {
            filas.push_back(barra(t.t(txt::kBarraMediaEuropea), 70.0, "70%"));
            filas.emplace_back();  // one empty row before the comparison
            FilaGrafico titulo1;
            titulo1.tipo = FilaGrafico::Tipo::comparacion;
            titulo1.nombre = t.t(txt::kTasaParoSegun) + " " + t.t(txt::kEdadesParo);
            filas.push_back(titulo1);
            FilaGrafico titulo2;
            titulo2.tipo = FilaGrafico::Tipo::comparacion;
            titulo2.nombre = t.t(txt::kNivelEstudios);
            titulo2.columnas = kColumnasComparacion;
            filas.push_back(titulo2);
            for (const auto& fila : kComparacion) {
                FilaGrafico f;
                f.tipo = FilaGrafico::Tipo::triple;
                f.nombre = t.t(fila.texto);
                f.tres = fila.tres;
                filas.push_back(f);
            }
            break;
        }
        case GraficoGrados::ninguno:
            break;
    }
    return filas;
}

int arribaFila(int r) {
    return 35 * r + 10 - 35;
}

int finBarra(GraficoGrados g, double valor) {
    const int desplazamiento = g == GraficoGrados::matricula ? 20 : 0;
    return geometria_grafico::finNombre + 2 * static_cast<int>(std::lround(valor)) + desplazamiento;
}

std::vector<FilaDibujo> dibujoGrafico(GraficoGrados grafico, const std::vector<FilaGrafico>& filas) {
    namespace g = geometria_grafico;
    using Tipo = FilaGrafico::Tipo;
    constexpr Color kVerdesTriple[3] = {Color{0x006000}, Color{0x00A000}, Color{0x00FF00}};
    std::vector<FilaDibujo> dibujo;
    if (grafico == GraficoGrados::ninguno) return dibujo;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const auto& f = filas[i];
        const int arriba = arribaFila(static_cast<int>(i) + 1);
        const int y = arriba + g::bajadaTexto;
        FilaDibujo d;
        switch (f.tipo) {
            case Tipo::vacia:
                break;
            case Tipo::cabecera:
                d.textos.push_back({g::finNombre, y, true, f.nombre, colores::marino});
                break;
            case Tipo::comparacion:
                d.textos.push_back({g::xComparacion, y, false, f.nombre, colores::granate});
                if (!f.columnas.empty())
                    d.textos.push_back({g::xColumnas, y, false, f.columnas, colores::marino});
                break;
            case Tipo::barra: {
                d.textos.push_back({g::finNombre, y, true, f.nombre, Color{0x000000}});
                if (f.categoria >= 1 && f.categoria <= 5)
                    d.imagen = {0, imagenDeCategoria(f.categoria), g::imagenRama, arriba - g::subidaImagen};
                BarraGrafico b;
                b.x0 = g::inicioBarra;
                b.x1 = finBarra(grafico, f.valor);
                b.arriba = arriba;
                b.alto = g::altoFila;
                b.relleno = colores::verdeBarra;
                b.anchoCaja = g::anchoCaja;
                b.separacion = g::separacionCaja;
                b.margen = g::margenEtiqueta;
                b.etiqueta = f.etiqueta;
                b.colorEtiqueta = colores::rojo;
                d.barras.push_back(b);
                break;
            }
            case Tipo::triple: {
                d.textos.push_back({g::finNombre, y, true, f.nombre, Color{0x000000}});
                d.imagen = {1, 0, g::imagenPunto, y};
                int x = g::inicioBarra;
                for (std::size_t k = 0; k < 3; ++k) {
                    const int ancho = g::pixelesPorPunto * f.tres[k];
                    BarraGrafico b;
                    b.x0 = x;
                    b.x1 = x + ancho;
                    b.arriba = arriba;
                    b.alto = g::altoFila;
                    b.relleno = kVerdesTriple[k];
                    b.contorno = false;
                    d.barras.push_back(b);
                    d.textos.push_back({x + g::margenTriple, y, false, std::to_string(f.tres[k]) + "%",
                                        colores::rojo, true, colores::amarillo});
                    x += ancho;
                }
                break;
            }
        }
        dibujo.push_back(std::move(d));
    }
    return dibujo;
}

RotulosGrafico rotulosGrafico(GraficoGrados g, const Textos& t) {
    switch (g) {
        case GraficoGrados::ninguno:
            return {t.t(txt::kEstadisticasEstudiosUniversitarios),
                    "\n" + t.t(txt::kFuenteMinisterioEducacion) + ". " + t.t(txt::kCurso) + " " + kCurso};
        case GraficoGrados::matricula:
            return {t.t(txt::kComoReparteAlumnado), t.t(txt::kRamaAlumnado) + " " + t.t(textoDeCategoria(1)) +
                                                        "\n" + t.t(txt::kEstudiaUniversidadesPublicas) + " " +
                                                        "85,90%"};
        case GraficoGrados::rendimiento:
            return {t.t(txt::kTasaRendimientoCreditos), t.t(txt::kTasaRendimientoIndica) + "\n" +
                                                            t.t(txt::kCreditosMatriculadosAprueba) + "\n" +
                                                            t.t(txt::kMediaTodasRamas) + " " + "72.10%"};
        case GraficoGrados::empleo:
            return {t.t(txt::kEmpleoTituladosRamas), t.t(txt::kPorcentajeTituladosUniversitarios) + "\n" +
                                                         t.t(txt::kMediaRamasEspana) + " " + "58%" + "\n" +
                                                         t.t(txt::kMediaEuropeaEstadistica) + " " + "70%"};
    }
    return {};
}

const std::array<FilaRendimiento, 30>& tablaRendimiento() {
    static const std::array<FilaRendimiento, 30> tabla{{
        {"Tasa de rendimiento (créditos aprobados) - 2011/2012", ""},
        {"Formación de docentes de enseñanza infantil", "91,30%"},
        {"Formación de docentes de enseñanza primaria", "87,70%"},
        {"Otra Formación de personal docente y cc. de la educ.", "80,80%"},
        {"Artes", "75,00%"},
        {"Humanidades", "64,80%"},
        {"Lenguas", "71,80%"},
        {"Técnicas audiovisuales y medios de comunicación", "85,30%"},
        {"Administración y gestión de empresas", "67,50%"},
        {"Derecho", "66,20%"},
        {"Economía", "60,80%"},
        {"Otra Educación comercial y empresarial", "72,30%"},
        {"Otras Ciencias sociales y del comportamiento", "68,70%"},
        {"Periodismo e información", "84,90%"},
        {"Psicología", "63,70%"},
        {"Ciencias de la vida", "70,30%"},
        {"Ciencias Físicas, químicas, geológicas", "59,70%"},
        {"Informática", "53,60%"},
        {"Matemáticas y Estadística", "54,30%"},
        {"Arquitectura y construcción", "68,00%"},
        {"Ingenierías", "59,80%"},
        {"Agricultura, ganadería y pesca", "53,50%"},
        {"Veterinaria", "71,20%"},
        {"Enfermería y atención a enfermos", "90,30%"},
        {"Medicina", "87,40%"},
        {"Otras ciencias de la Salud", "80,60%"},
        {"Trabajo social y orientación", "77,90%"},
        {"Deportes", "82,40%"},
        {"Otros Servicios", "75,90%"},
        {"Turismo y Hostelería", "72,80%"},
    }};
    return tabla;
}

}  // namespace talvira
