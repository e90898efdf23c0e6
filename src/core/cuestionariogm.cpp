#include "core/cuestionariogm.h"

#include "core/texto.h"
#include "core/titulosfp.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr int kFilaCodigoCero = 10;     // the tenth interest has code 0
constexpr std::size_t kNombreAlumno = 45;

int numCampos(const Comunes& c) {
    return std::clamp(c.numCuesgm, 0, static_cast<int>(c.codigo1Cuesgm.size()) - 1);
}

bool elegido(const std::vector<int>& codigos, int codigo) {
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

}  // namespace

std::vector<int> codigosDeIntereses(const std::vector<bool>& marcas) {
    std::vector<int> r;
    for (int fila = 1; fila <= kFilaCodigoCero && fila < static_cast<int>(marcas.size()); ++fila)
        if (marcas[static_cast<std::size_t>(fila)]) r.push_back(fila == kFilaCodigoCero ? 0 : fila);
    return r;
}

std::vector<int> camposDeIntereses(const Comunes& c, const std::vector<int>& codigos) {
    std::vector<int> r;
    for (int f = 1; f <= numCampos(c); ++f)
        if (elegido(codigos, c.codigo1Cuesgm[static_cast<std::size_t>(f)])) r.push_back(f);
    for (int f = 1; f <= numCampos(c); ++f) {
        const int segundo = c.codigo2Cuesgm[static_cast<std::size_t>(f)];
        if (segundo != 0 && elegido(codigos, segundo)) r.push_back(f);
    }
    return r;
}

std::string textoCampo(const Comunes& c, int campo) {
    if (campo < 1 || campo > numCampos(c)) return {};
    return quitarBlancos(columnas(c.tablaCuesgm[static_cast<std::size_t>(campo)], 3, 72));
}

std::vector<int> titulosDeCampos(const Comunes& c, const std::vector<int>& campos) {
    std::vector<int> r;
    for (int campo : campos)
        for (int t = 1; t <= numLineasTitulos(c, TipoFp::medio); ++t) {
            const auto datos = titleData(c, TipoFp::medio, t);
            for (std::size_t k = 4; k < 7 && k < datos.size(); ++k)
                if (datos[k] == campo && std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
        }
    return r;
}

void InformeCuestionarioGm::reiniciar() {
    m_lineas.clear();
    m_negritas.clear();
}

void InformeCuestionarioGm::anadir(const std::string& linea, bool negrita) {
    if (numLineas() >= kMaxLineas) return;
    m_lineas.push_back(linea);
    if (negrita) m_negritas.push_back(numLineas());
}

Impreso InformeCuestionarioGm::impreso(const std::string& nombre) const {
    Impreso r;
    r.titulo = primerosCaracteres(nombre, kNombreAlumno);
    r.lineas = m_lineas;
    r.negritas = m_negritas;
    r.rutina = Impreso::Rutina::informe;
    r.anchoFijo = true;
    r.tamano = 10;
    return r;
}

}  // namespace talvira
