#include "core/artes.h"

#include "core/muestras.h"
#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr int kLineasEspecialidades = 17;  // plastic arts: heading and 16 specialities
constexpr int kMaxEspecialidadesCentro = 5;
constexpr int kMaxEspecialidadesDrama = 7;

bool empiezaPor(const std::string& s, const char* prefijo) {
    return s.rfind(prefijo, 0) == 0;
}

// "- " + the community's name (columns 3.. of its line, trimmed).
std::string cabeceraComunidad(const TablaTexto& comunida, int k) {
    return "- " + recortar(columnasDesde(comunida[static_cast<std::size_t>(k < 0 ? 0 : k)], 3));
}

std::string nombreEspecialidad(const FicheroArtes& f, int s) {
    return recortar(columnasDesde(f.linea(f.f1 + 1 + s), 3));
}

// The three lines (four with specialities) of a plastic-arts centre.
void escribirCentro(std::vector<std::string>& lineas, const FicheroArtes& f, const CentroPlasticas& c,
                    bool conEspecialidades) {
    lineas.push_back("   " + c.nombre + "  -  Tel. " + telefonoVisible(c.telefono));
    lineas.push_back("     " + sinMuestras(c.direccion));
    if (conEspecialidades)
        for (int s : c.especialidades) lineas.push_back("      - " + nombreEspecialidad(f, s));
    lineas.push_back("");
}

// Centres chosen by `entra`, with a community heading whenever the community changes.
template <class Filtro>
std::vector<std::string> listado(const FicheroArtes& f, const TablaTexto& comunida, bool conEspecialidades,
                                 Filtro entra) {
    std::vector<std::string> lineas;
    int anterior = -1;
    for (const auto& c : centrosPlasticas(f)) {
        if (!entra(c)) continue;
        if (c.comunidad != anterior) {
            lineas.push_back(cabeceraComunidad(comunida, c.comunidad));
            anterior = c.comunidad;
        }
        escribirCentro(lineas, f, c, conEspecialidades);
    }
    return lineas;
}

std::vector<std::string> centrosMusica(const FicheroArtes& f, const TablaTexto& comunida) {
    std::vector<std::string> lineas;
    for (int i = f.f2 + 1; i <= f.num(); ++i) {
        const std::string& l = f.linea(i);
        if (auto k = leerEntero(columnas(l, 1, 2))) {
            lineas.push_back(cabeceraComunidad(comunida, *k));
            continue;
        }
        // The name runs from column 3 up to "http", which begins the address.
        const auto bytes = l.find("http");
        if (bytes == std::string::npos) continue;
        const auto columna = longitudCaracteres(std::string_view(l).substr(0, bytes)) + 1;
        if (columna < 4) continue;
        lineas.push_back("  " + recortar(columnas(l, 3, columna - 1)));
        lineas.push_back("  " + recortar(l.substr(bytes)));
    }
    return lineas;
}

std::vector<std::string> centrosDrama(const FicheroArtes& f) {
    std::vector<std::string> lineas;
    const std::string& rotulo = f.linea(f.f2 + 2);
    for (int i = f.f2 + 8; i <= f.num(); ++i) {
        const std::string& l = f.linea(i);
        if (empiezaPor(l, "-")) {
            lineas.push_back(quitarBlancos(columnas(l, 1, 25)));
            lineas.push_back(rotulo);
            const std::string digitos = columnasDesde(l, 41);
            for (std::size_t j = 0; j < digitos.size() && j < kMaxEspecialidadesDrama; ++j) {
                if (digitos[j] < '0' || digitos[j] > '9') break;
                const int d = digitos[j] - '0';
                lineas.push_back("   " + recortar(columnasDesde(f.linea(f.f2 + 2 + d), 2)));
            }
            lineas.push_back("Tel. " + telefonoVisible(columnas(l, 26, 34)));
        } else if (empiezaPor(l, "http")) {
            lineas.push_back(l);
            lineas.push_back("");
        }
    }
    return lineas;
}

}  // namespace

const char* ficheroDeDisciplina(Disciplina d) {
    switch (d) {
        case Disciplina::plasticas:
            return "artesplas";
        case Disciplina::musica:
            return "musica";
        case Disciplina::danza:
            return "danza";
        case Disciplina::dramatico:
            return "dramatico";
    }
    return "";
}

int textoDeDisciplina(Disciplina d) {
    switch (d) {
        case Disciplina::plasticas:
            return txt::kEnsenanzasArtesPlasticas;
        case Disciplina::musica:
            return txt::kEnsenanzasMusica;
        case Disciplina::danza:
            return txt::kEnsenanzasDanza;
        case Disciplina::dramatico:
            return txt::kEnsenanzasArteDramatico;
    }
    return 0;
}

const std::string& FicheroArtes::linea(int i) const {
    static const std::string vacia;
    return i >= 1 && i <= num() ? lineas[static_cast<std::size_t>(i - 1)] : vacia;
}

bool FicheroArtes::completo() const {
    if (f1 == 0) return false;
    return disciplina == Disciplina::plasticas || f2 > f1;
}

FicheroArtes leerFicheroArtes(Disciplina d, const TablaTexto& tabla, int num) {
    FicheroArtes f;
    f.disciplina = d;
    for (int i = 1; i <= num; ++i) {
        f.lineas.push_back(quitarBlancos(tabla[static_cast<std::size_t>(i)]));
        const auto& l = f.lineas.back();
        if (f.f1 == 0 && empiezaPor(l, "f1"))
            f.f1 = i;
        else if (d != Disciplina::plasticas && f.f1 != 0 && f.f2 == 0 && empiezaPor(l, "f2"))
            f.f2 = i;
    }
    return f;
}

std::vector<std::string> seccionTitulos(const FicheroArtes& f) {
    const int fin = f.completo() ? f.f1 - 1 : f.num();
    return std::vector<std::string>(f.lineas.begin(), f.lineas.begin() + fin);
}

std::vector<std::string> seccionEspecialidades(const FicheroArtes& f) {
    std::vector<std::string> lineas;
    if (!f.completo()) return lineas;
    if (f.disciplina == Disciplina::plasticas) {
        for (int i = f.f1 + 1; i <= std::min(f.f1 + kLineasEspecialidades, f.num()); ++i)
            lineas.push_back(columnasDesde(f.linea(i), 3));
    } else {
        for (int i = f.f1 + 1; i < f.f2; ++i) lineas.push_back(f.linea(i));
    }
    return lineas;
}

std::vector<CentroPlasticas> centrosPlasticas(const FicheroArtes& f) {
    std::vector<CentroPlasticas> centros;
    if (f.disciplina != Disciplina::plasticas || !f.completo()) return centros;
    for (int i = f.f1 + kLineasEspecialidades + 1; i <= f.num(); i += 2) {
        const std::string& l = f.linea(i);
        auto k = leerEntero(columnas(l, 1, 2));
        if (!k) continue;
        CentroPlasticas c;
        c.comunidad = *k;
        c.nombre = recortar(columnas(l, 3, 24));
        c.telefono = recortar(columnas(l, 25, 33));
        c.direccion = recortar(f.linea(i + 1));
        const std::string numeros = columnas(l, 35, 44);
        for (std::size_t j = 0; j + 2 <= numeros.size() && c.especialidades.size() < kMaxEspecialidadesCentro;
             j += 2) {
            const char a = numeros[j], b = numeros[j + 1];
            if (a < '0' || a > '9' || b < '0' || b > '9') break;
            c.especialidades.push_back((a - '0') * 10 + (b - '0'));
        }
        centros.push_back(std::move(c));
    }
    return centros;
}

std::vector<std::string> centrosPorEspecialidad(const FicheroArtes& f, int s, const TablaTexto& comunida) {
    return listado(f, comunida, false, [s](const CentroPlasticas& c) {
        return std::find(c.especialidades.begin(), c.especialidades.end(), s) != c.especialidades.end();
    });
}

std::vector<std::string> centrosDeComunidad(const FicheroArtes& f, int k, const TablaTexto& comunida,
                                            const std::string& sinCentros) {
    auto lineas = listado(f, comunida, true, [k](const CentroPlasticas& c) { return c.comunidad == k; });
    if (lineas.empty()) lineas.push_back(sinCentros);
    return lineas;
}

std::vector<std::string> todosLosCentrosPlasticas(const FicheroArtes& f, const TablaTexto& comunida) {
    return listado(f, comunida, true, [](const CentroPlasticas&) { return true; });
}

std::vector<std::string> centrosArtes(const FicheroArtes& f, const TablaTexto& comunida) {
    if (!f.completo()) return {};
    switch (f.disciplina) {
        case Disciplina::musica:
            return centrosMusica(f, comunida);
        case Disciplina::danza:
            return std::vector<std::string>(f.lineas.begin() + f.f2, f.lineas.end());
        case Disciplina::dramatico:
            return centrosDrama(f);
        case Disciplina::plasticas:
            break;
    }
    return {};
}

}  // namespace talvira
