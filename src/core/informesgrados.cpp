#include "core/informesgrados.h"

#include "core/listasgrados.h"
#include "core/muestras.h"
#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr std::size_t kNombreLargo = 49;
constexpr std::size_t kAnchoColumna0 = 50;

bool empiezaPorGuion(const std::string& s) {
    return !s.empty() && s[0] == '-';
}

// Marks every line that begins "-".
void negritasDeGuion(Impreso& impreso) {
    for (std::size_t i = 0; i < impreso.lineas.size(); ++i)
        if (empiezaPorGuion(impreso.lineas[i])) impreso.negritas.push_back(static_cast<int>(i + 1));
}

void anadir(std::vector<std::string>& destino, const std::vector<std::string>& origen) {
    destino.insert(destino.end(), origen.begin(), origen.end());
}

}  // namespace

std::string tituloInformeGrado(const std::string& nombre, const Textos& t) {
    const std::string limpio = recortar(nombre);
    if (longitudCaracteres(limpio) > kNombreLargo) return limpio;
    return t.t(txt::kGradoGrados) + ": " + limpio;
}

std::optional<Impreso> informeGrado(const Comunes& c, int d, const std::vector<std::string>& universidades,
                                    const std::vector<std::string>& requisitos,
                                    const std::vector<std::string>& perfil) {
    if (d < 1) return std::nullopt;
    Impreso r;
    r.titulo = tituloInformeGrado(std::string(nombreCarrera(c, d)), c.textos);
    r.rutina = Impreso::Rutina::columnas;
    r.anchoFijo = false;

    const int primeraUniversidad = static_cast<int>(r.lineas.size()) + 1;
    anadir(r.lineas, universidades);
    const int primerRequisito = static_cast<int>(r.lineas.size()) + 1;
    anadir(r.lineas, requisitos);
    r.lineas.push_back("             " + c.textos.t(txt::kSalidas));
    const int cabeceraPerfil = static_cast<int>(r.lineas.size());
    anadir(r.lineas, perfil);

    if (!universidades.empty()) r.negritas.push_back(primeraUniversidad);
    r.negritas.push_back(cabeceraPerfil);
    if (!requisitos.empty()) r.negritas.push_back(primerRequisito);
    return r;
}

std::vector<std::string> universidadesParaInforme(const Comunes& c, int d) {
    std::vector<std::string> lineas;
    for (const auto& f : universidadesDeGrado(c, d).filas) {
        const std::string col0 = f.col0.starts_with(" < ") ? "   " + f.col0.substr(3) : f.col0;
        const std::string col1 = recortar(f.col1);
        lineas.push_back(col1.empty() ? quitarBlancos(col0) : quitarBlancos(col0) + "\t" + col1);
    }
    return lineas;
}

std::optional<Impreso> informeGradosUniversidad(const Comunes& c, int u,
                                                const std::vector<FilaRejilla>& filas) {
    if (u < 1) return std::nullopt;
    Impreso r;
    r.titulo = c.textos.t(txt::kOfertaEstudios) + ": " + recortar(nombreUniversidad(c, u));
    r.lineas.push_back(
        primerosCaracteres("    " + c.textos.t(txt::kGrados) + std::string(kAnchoColumna0, ' '),
                           kAnchoColumna0) +
        c.textos.t(txt::kNotasCorte));
    for (const auto& f : filas) {
        const std::string linea =
            primerosCaracteres(f.col0 + std::string(kAnchoColumna0, ' '), kAnchoColumna0) + f.col1;
        r.lineas.push_back(linea);
        if (empiezaPorGuion(linea) || primerosCaracteres(linea, 3) == "   ")
            r.negritas.push_back(static_cast<int>(r.lineas.size()));
    }
    r.anchoFijo = true;
    r.tamano = 10;
    return r;
}

std::optional<Impreso> informeDobles(const Comunes& c, int d) {
    if (d < 1) return std::nullopt;
    Impreso r;
    r.titulo = c.textos.t(txt::kDoblesGrados) + ": " + nombreCarreraRecortado(c, d);
    for (const auto& l : doblesDeGrado(c, d)) {
        r.lineas.push_back(l.texto);
        if (l.encabezado) r.negritas.push_back(static_cast<int>(r.lineas.size()));
    }
    r.anchoFijo = false;
    r.tamano = 10;
    return r;
}

Impreso informeMaster(const std::vector<std::string>& texto, const Textos& t) {
    Impreso r;
    r.titulo = t.t(txt::kMaster);
    r.lineas = texto;
    negritasDeGuion(r);
    return r;
}

Impreso informeOtros(const std::string& nombreItem, const std::vector<std::string>& descripcion,
                     const Textos& t) {
    Impreso r;
    r.titulo = t.t(txt::kOtrosEstudiosGrados) + ": " + recortar(nombreItem);
    r.lineas = descripcion;
    negritasDeGuion(r);
    return r;
}

Impreso informeArtes(const FicheroArtes& f, const TablaTexto& comunida, const Textos& t) {
    Impreso r;
    r.titulo = t.t(textoDeDisciplina(f.disciplina));
    r.rutina = Impreso::Rutina::columnas;
    r.anchoFijo = false;
    r.lineas.push_back("");
    const bool completo = f.completo();
    switch (f.disciplina) {
        case Disciplina::musica:
        case Disciplina::danza:
            for (int i = 1; i <= f.num(); ++i) {
                if (i == f.f1 || i == f.f2) continue;
                const bool recortarInicio = f.disciplina == Disciplina::musica && f.f2 > 0 && i > f.f2;
                r.lineas.push_back(sinMuestras(recortarInicio ? columnasDesde(f.linea(i), 3) : f.linea(i)));
            }
            break;
        case Disciplina::plasticas:
            anadir(r.lineas, seccionTitulos(f));
            if (completo) anadir(r.lineas, todosLosCentrosPlasticas(f, comunida));
            break;
        case Disciplina::dramatico: {
            const int fin = completo ? f.f2 - 1 : f.num();
            for (int i = 1; i <= fin; ++i)
                if (i != f.f1) r.lineas.push_back(f.linea(i));
            anadir(r.lineas, centrosArtes(f, comunida));
            break;
        }
    }
    negritasDeGuion(r);
    return r;
}

}  // namespace talvira
