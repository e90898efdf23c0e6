#include "core/cuestionarioeso.h"

#include "core/cuestionarios.h"
#include "core/nombrestextos.h"
#include "core/texto.h"

#include <cmath>

namespace talvira {

namespace {

constexpr int kRegistroPreguntas = 3;
constexpr int kPrimerGrupoHabitos = 14, kUltimoGrupoHabitos = 19;
constexpr double kUmbralGrupo = 6.0;
constexpr int kSubrayado = 56;

int cifra(std::string_view s) {
    return s.size() == 1 && s[0] >= '0' && s[0] <= '9' ? s[0] - '0' : 0;
}

std::string linea(const Comunes& c, int k) {
    return std::string(c.tablaItinerar[static_cast<std::size_t>(k)]);
}
// Line k of "itinerar" without its trailing blanks.
std::string itinerar(const Comunes& c, int k) {
    return quitarBlancos(linea(c, k));
}

int respuesta(const RespuestasESO& r, int i) {
    return i >= 1 && static_cast<std::size_t>(i) < r.size() ? r[static_cast<std::size_t>(i)] : 1;
}

// Points and highest points of every question 1..n, by question number.
struct Puntos {
    std::vector<double> p;
    std::vector<int> peso;
};
Puntos puntuar(const Comunes& c, const RespuestasESO& r, int n) {
    Puntos x{std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0),
             std::vector<int>(static_cast<std::size_t>(n) + 1, 0)};
    for (int i = 1; i <= n; ++i) {
        const auto q = preguntaESO(c, i);
        x.p[static_cast<std::size_t>(i)] = puntosRespuesta(respuesta(r, i), q.clasePeso, q.tipoRespuesta);
        x.peso[static_cast<std::size_t>(i)] = pesoMaximo(q.clasePeso);
    }
    return x;
}

double notaDe(const Puntos& x) {
    double s = 0, w = 0.01;
    for (int i = 1; i <= kPrimeraParte && i < static_cast<int>(x.p.size()); ++i) {
        s += x.p[static_cast<std::size_t>(i)];
        w += x.peso[static_cast<std::size_t>(i)];
    }
    return 10.0 * s / w;
}

std::string cortar60(const std::string& s) {
    return primerosCaracteres(s, 60);
}

// The marks of areas 1..13 (from 0) among the marks of every group (from 1).
std::vector<double> notasDeAreas(const std::array<double, 21>& notas) {
    return {notas.begin() + 1, notas.begin() + 1 + kAreasESO};
}

// The questions behind the area marks that the student answered: those of the
// second part, or of the whole questionnaire when it has no second part.
int respuestasDeAreas(const RespuestasESO& r, int n) {
    const int desde = n > kPrimeraParte ? kPrimeraParte + 1 : 1;
    int k = 0;
    for (int q = desde; q <= n && q < static_cast<int>(r.size()); ++q)
        if (r[static_cast<std::size_t>(q)] > 1) ++k;
    return k;
}

// The advice lines of "itinerar" for a weak study-habit group 14..19.
std::vector<int> consejosDeGrupo(int g) {
    switch (g) {
        case 14:
            return {35, 36};
        case 15:
            return {37, 38, 39};
        case 16:
            return {40, 41};
        case 17:
            return {42, 43};
        case 18:
            return {44, 45};
        case 19:
            return {46, 47};
        default:
            return {};
    }
}

}  // namespace

PreguntaESO preguntaESO(const Comunes& c, int i) {
    if (i < 1 || i > c.numCuestion) return {};
    const std::string l(c.tablaCuestion[static_cast<std::size_t>(i)]);
    return {cifra(columnas(l, 1, 1)), cifra(columnas(l, 2, 2)), quitarBlancos(columnas(l, 3, 51))};
}

int pesoMaximo(int clasePeso) {
    switch (clasePeso) {
        case 2:
            return 3;
        case 3:
            return 5;
        case 4:
            return 7;
        case 5:
            return 10;
        case 8:
            return 20;
        case 9:
            return 30;
        default:
            return 7;
    }
}

double puntosRespuesta(int respuesta, int clasePeso, int tipoRespuesta) {
    if (tipoRespuesta == 2) {
        const bool claseConocida = clasePeso == 2 || clasePeso == 3 || clasePeso == 4 || clasePeso == 5 ||
                                   clasePeso == 8 || clasePeso == 9;
        return respuesta == 2 && claseConocida ? pesoMaximo(clasePeso) : 0;
    }
    // answers 2, 3, 4, 5 by class
    static constexpr struct {
        int clase;
        int puntos[4];
    } kTabla[] = {{2, {1, 2, 3, 0}},  {3, {1, 3, 5, 0}},    {4, {2, 5, 7, 0}},
                  {5, {4, 7, 10, 0}}, {8, {5, 10, 15, 20}}, {9, {8, 16, 23, 30}}};
    if (respuesta < 2 || respuesta > 5) return 0;
    for (const auto& f : kTabla)
        if (f.clase == clasePeso) return f.puntos[respuesta - 2];
    return 0;
}

int numRespuestas(int tipoRespuesta) {
    switch (tipoRespuesta) {
        case 2:
            return 2;
        case 3:
        case 4:
            return 4;
        case 5:
            return 5;
        default:
            return 0;
    }
}

int siguienteRespuesta(int respuesta, int tipoRespuesta) {
    const int n = numRespuestas(tipoRespuesta);
    if (n == 0) return respuesta;
    return respuesta >= n ? 1 : respuesta + 1;
}

int anteriorRespuesta(int respuesta, int tipoRespuesta) {
    const int n = numRespuestas(tipoRespuesta);
    if (n == 0) return respuesta;
    return respuesta <= 1 || respuesta > n ? n : respuesta - 1;
}

int respuestaNumero(int numero, int tipoRespuesta) {
    return numero >= 1 && numero <= numRespuestas(tipoRespuesta) ? numero : 0;
}

std::string etiquetaRespuesta(const Textos& t, int tipoRespuesta, int respuesta) {
    if (respuesta < 1 || respuesta > numRespuestas(tipoRespuesta)) return {};
    static constexpr int kPrimera[] = {0, 0, txt::kNo, txt::kMal, txt::kNada, txt::kNunca};
    return t.t(kPrimera[tipoRespuesta] + respuesta - 1);
}

std::string marcasRespuesta(int tipoRespuesta, int respuesta) {
    if (respuesta < 1 || respuesta > numRespuestas(tipoRespuesta)) return {};
    static const char* const kDos[] = {"", "***"};
    static const char* const kCuatro[] = {"", "*", "**", "***"};
    static const char* const kCinco[] = {"", "*", "*", "**", "***"};
    const auto i = static_cast<std::size_t>(respuesta - 1);
    switch (tipoRespuesta) {
        case 2:
            return kDos[i];
        case 5:
            return kCinco[i];
        default:
            return kCuatro[i];
    }
}

double notaGlobalESO(const Comunes& c, const RespuestasESO& r) {
    return notaDe(puntuar(c, r, std::min(kPrimeraParte, c.numCuestion)));
}

BandaESO bandaPrimeraParte(double nota, bool avisoLimiteDisponible) {
    if (nota > 6) return BandaESO::alta;
    if (nota >= 5) return BandaESO::media;
    if (nota >= 4.4 && avisoLimiteDisponible) return BandaESO::limite;
    return BandaESO::baja;
}

DiagnosticoESO diagnosticoPrimeraParte(const Comunes& c, const RespuestasESO& r,
                                       bool& avisoLimiteDisponible) {
    const auto& T = c.textos;
    const int n = std::min(kPrimeraParte, c.numCuestion);
    const auto x = puntuar(c, r, n);
    DiagnosticoESO d;
    d.notaGlobal = notaDe(x);
    for (int g = kPrimerGrupoHabitos; g <= kUltimoGrupoHabitos && !d.grupoFlojo; ++g) {
        double s = 0, w = 0;
        for (int q : c.datosGrub.lista(kRegistroPreguntas, g))
            if (q >= 1 && q <= n) {
                s += x.p[static_cast<std::size_t>(q)];
                w += x.peso[static_cast<std::size_t>(q)];
            }
        if (w > 0 && 10.0 * s / w < kUmbralGrupo) d.grupoFlojo = true;
    }

    std::string m[4], cierre = "   " + T.t(txt::kNuestraRecomendacion), recomendacion;
    d.banda = bandaPrimeraParte(d.notaGlobal, avisoLimiteDisponible);
    switch (d.banda) {
        case BandaESO::alta:
            m[0] = T.t(txt::kTienesBuenaBase);
            m[1] = T.t(txt::kSeguirEstudiandoBachillerato);
            recomendacion = T.t(txt::kPuedesSeguirSegunda);
            break;
        case BandaESO::media:
            m[0] = T.t(txt::kTienesBaseSuficiente);
            if (d.grupoFlojo) m[1] = T.t(txt::kAunAsiConviene);
            recomendacion = T.t(txt::kPuedesSeguirSegunda);
            break;
        case BandaESO::baja:
            m[0] = T.t(txt::kAhoraMismoTe);
            m[1] = T.t(txt::kBachilleratoHayOtros);
            recomendacion = T.t(txt::kTeProponemosCuestionario);
            break;
        case BandaESO::limite:
            for (int k = 0; k < 4; ++k) m[k] = T.t(txt::kResultadoNoLlega + k);
            cierre.clear();
            avisoLimiteDisponible = false;
            break;
    }
    d.superada = d.notaGlobal >= 5;
    d.lineas = {"       " + itinerar(c, 21),
                "",
                T.t(txt::kSegunRespuestasEso),
                m[0],
                m[1],
                m[2],
                m[3],
                "",
                "",
                "",
                "",
                cierre,
                recomendacion};
    for (auto& l : d.lineas) l = cortar60(l);
    return d;
}

int ResultadosESO::areaDeLinea(int l) const {
    if (l == kLineaRecomendacion) return lectura == LecturaClasificacion::clara ? areaRecomendada1 : 0;
    if (l >= kPrimeraArea && l < kPrimeraArea + kAreasMostradas) return areaMostrada(l - kPrimeraArea + 1);
    if (l == kLineaSegundaParte) return areaRecomendada2 != 0 ? areaRecomendada2 : areaRecomendada1;
    return 0;
}

ResultadosESO resultadosESO(const Comunes& c, const RespuestasESO& r, int n) {
    const auto& T = c.textos;
    const auto x = puntuar(c, r, n);
    ResultadosESO res;
    res.notaGlobal = notaDe(x);

    for (int g = 1; g <= kGruposESO; ++g) {
        double s1 = 0, w1 = 0.05, s2 = 0, w2 = 0.05;
        for (int q : c.datosGrub.lista(kRegistroPreguntas, g)) {
            if (q < 1 || q > n) continue;
            const double p = x.p[static_cast<std::size_t>(q)];
            const int w = x.peso[static_cast<std::size_t>(q)];
            s1 += p;
            w1 += w;
            if (q > kPrimeraParte) {
                s2 += p;
                w2 += w;
            }
        }
        res.notaGrupo[static_cast<std::size_t>(g)] = 10.0 * s1 / w1;
        res.notaSegundaParte[static_cast<std::size_t>(g)] = 10.0 * s2 / w2;
    }

    // The two rankings: the area's name in 45 characters and its mark.
    std::vector<std::string> ranking1(kAreasESO + 1), ranking2(kAreasESO + 1);
    for (int a = 1; a <= kAreasESO; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const std::string nombre = ajustarAncho(linea(c, a), 45);
        ranking1[i] = nombre + notaEnCuatro(res.notaGrupo[i]);
        ranking2[i] = nombre + notaEnCuatro(res.notaSegundaParte[i]);
    }
    // Both rankings on the marks as computed (ties keep the area order); positions
    // from 0 become area numbers.
    const auto notas1 = notasDeAreas(res.notaGrupo);
    const auto posiciones1 = ordenDeClasificacion(notas1);
    res.lectura =
        lecturaDeClasificacion(notas1, posiciones1, respuestasDeAreas(r, n), kMinimoRespuestasAreas);
    std::vector<int> orden1, orden2;
    for (int k : posiciones1) orden1.push_back(k + 1);
    for (int k : ordenDeClasificacion(notasDeAreas(res.notaSegundaParte))) orden2.push_back(k + 1);
    for (std::size_t k = 0; k < res.ordenAreas.size(); ++k) res.ordenAreas[k] = orden1[k];

    res.areaRecomendada1 = orden1[0];
    // The best area of ranking 2 is found by its name, as the top line shows it.
    const std::string cabeza = primerosCaracteres(ranking2[static_cast<std::size_t>(orden2[0])], 20);
    for (int a = 1; a <= kAreasESO; ++a)
        if (primerosCaracteres(ajustarAncho(linea(c, a), 45), 20) == cabeza) res.mejorAreaSegundaParte = a;

    const std::string t1 = recomendacionDeArea(c, res.areaRecomendada1);
    const std::string t2 = recomendacionDeArea(c, res.mejorAreaSegundaParte);
    std::string segunda;
    if (res.areaRecomendada1 == 1 || res.areaRecomendada1 == 10 || t1.find(t2) != std::string::npos ||
        t2.find(t1) != std::string::npos) {
        res.areaRecomendada2 = 0;
    } else {
        segunda = T.t(txt::kTambien) + " " + t2;
        res.areaRecomendada2 = res.mejorAreaSegundaParte;
    }

    // A ranking without a first place recommends nothing and says why.
    const bool clara = res.lectura == LecturaClasificacion::clara;
    const std::array<int, 3> lineaLectura =
        res.lectura == LecturaClasificacion::pocasRespuestas
            ? std::array<int, 3>{txt::kAunNoPodemos, txt::kNoHasContestado, txt::kContestalaVuelveVer}
        : res.lectura == LecturaClasificacion::empate
            ? std::array<int, 3>{txt::kMejoresAreasEstan, txt::kNingunaDestacaSobre,
                                 txt::kComentalasTutorOrientador}
            : std::array<int, 3>{txt::kBachilleratoTeRecomendamos, 0, 0};
    const bool aprobado = res.notaGlobal >= 5;
    const std::string raya(kSubrayado, '_');
    auto& l = res.lineas;
    l = {"       " + itinerar(c, 21),
         "",
         T.t(txt::kSegunRespuestasEso),
         T.t(aprobado ? txt::kTienesBuenaBase : txt::kResultadoNoLlega),
         T.t(aprobado ? txt::kSeguirEstudiandoBachillerato : txt::kFormaEstudiarDebes),
         T.t(txt::kNotaGlobalSobre) + " " + notaEnCuatro(res.notaGlobal),
         raya,
         "",
         T.t(lineaLectura[0]),
         "      " + (clara ? t1 : T.t(lineaLectura[1])),
         "      " + (clara ? segunda : T.t(lineaLectura[2])),
         raya,
         "",
         "        " + itinerar(c, 30),
         itinerar(c, 33) + std::string(9, ' ') + itinerar(c, 32),
         "  " + T.t(txt::kAreasMejorEncajan)};
    for (int k = 0; k < ResultadosESO::kAreasMostradas; ++k)
        l.push_back(ranking1[static_cast<std::size_t>(orden1[static_cast<std::size_t>(k)])]);
    l.insert(l.end(),
             {"", "  " + T.t(txt::kMejoresAreasSegunda), ranking2[static_cast<std::size_t>(orden2[0])],
              ranking2[static_cast<std::size_t>(orden2[1])], raya, "", itinerar(c, 34), ""});
    bool consejos = false;
    for (int g = kPrimerGrupoHabitos; g <= kUltimoGrupoHabitos; ++g) {
        if (res.notaGrupo[static_cast<std::size_t>(g)] >= kUmbralGrupo) continue;
        for (int k : consejosDeGrupo(g)) l.push_back(itinerar(c, k));
        consejos = true;
    }
    if (!consejos) l.insert(l.end(), {itinerar(c, 48), itinerar(c, 49)});
    l.insert(l.end(), {"", itinerar(c, 50), "", itinerar(c, 51), itinerar(c, 52)});
    for (auto& s : l) s = cortar60(s);
    return res;
}

int iconoDeArea(int area) {
    // Area 4 (technology, engineering and architecture) has its own picture, a
    // set square with a gear; the atom (13) stays with the laboratory sentence.
    static constexpr int kIconos[kAreasESO] = {1, 9, 16, 22, 25, 29, 17, 23, 24, 14, 27, 26, 28};
    return area >= 1 && area <= kAreasESO ? kIconos[area - 1] : -1;
}

std::string recomendacionDeArea(const Comunes& c, int area) {
    switch (area) {
        case 1:
            return itinerar(c, 27) + " o " + itinerar(c, 26);
        case 2:
            return itinerar(c, 22);
        case 3:
            return itinerar(c, 26);
        case 4:
            return itinerar(c, 27);
        case 5:
        case 6:
        case 7:
            return itinerar(c, 24);
        case 8:
        case 9:
            return itinerar(c, 23);
        case 10:
            return itinerar(c, 24) + " o " + itinerar(c, 23);
        case 11:
        case 12:
        case 13:
            return itinerar(c, 25);
        default:
            return {};
    }
}

std::vector<std::string> detallesDeArea(const Comunes& c, int area) {
    const auto& T = c.textos;
    std::vector<std::string> r{"   " + itinerar(c, area)};
    if (area != 11 && area != 12) {
        r.insert(r.end(), {"", "- " + T.t(txt::kCiclosFormativosGradoSuperior)});
        for (int t : titulosGsDeArea(c, area))
            r.push_back(quitarBlancos(c.tablaFp[static_cast<std::size_t>(t)]));
    }
    if (area != 13) {
        r.insert(r.end(), {"", "- " + T.t(txt::kGradosUniversitariosMenu) + " " + T.t(txt::kUniversidad)});
        for (int d : gradosDeArea(c, area))
            r.push_back(quitarBlancos(c.tablaCarreran[static_cast<std::size_t>(d)]));
        if (area == 11)
            r.insert(r.end(),
                     {T.t(txt::kEnsenanzasDeportivasRelacionadas), "", T.t(txt::kTecnicoDeportivoGrado),
                      T.t(txt::kTecnicoDeportivoSuperior), T.t(txt::kCfgsAnimacionActiv)});
    }
    return r;
}

Impreso impresoDeDetalles(const Comunes& c, const std::vector<std::string>& detalles) {
    Impreso p;
    p.titulo = detalles.empty() ? std::string() : detalles.front();
    p.lineas.push_back(std::string(13, ' ') + c.textos.t(txt::kTitulosMedio));
    if (detalles.size() > 1) p.lineas.insert(p.lineas.end(), detalles.begin() + 1, detalles.end());
    p.rutina = Impreso::Rutina::informe;
    p.anchoFijo = true;
    p.tamano = 10;
    return p;
}

}  // namespace talvira
