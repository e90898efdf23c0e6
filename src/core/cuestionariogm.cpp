#include "core/cuestionariogm.h"

#include "core/listadofp.h"
#include "core/ofertasfp.h"
#include "core/texto.h"
#include "core/titulosfp.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr int kFilaCodigoCero = 10;  // the tenth interest has code 0
constexpr std::size_t kNombreAlumno = 45;

// Interface texts of the printout's sections.
constexpr int kTextoIntereses = 594, kTextoCampos = 595, kTextoTitulos = 190, kTextoTituloConsultado = 592,
              kTextoDondeSeEstudia = 593, kTextoSinCentros = 292;

int numCampos(const Comunes& c) {
    return std::clamp(c.numCuesgm, 0, static_cast<int>(c.codigo1Cuesgm.size()) - 1);
}

bool elegido(const std::vector<int>& codigos, int codigo) {
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

bool valida(const std::vector<bool>& marcas, int fila) {
    return fila >= 0 && fila < static_cast<int>(marcas.size());
}

}  // namespace

std::vector<std::string> textosIntereses(const Comunes& c) {
    std::vector<std::string> r;
    for (int fila = 1; fila <= kInteresLugares; ++fila)
        r.push_back(quitarBlancos(c.tablaTrabajo8[static_cast<std::size_t>(fila)]));
    return r;
}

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
            const auto datos = datosTitulo(c, TipoFp::medio, t);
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
    m_lineas.push_back(primerosCaracteres(linea, BufferInforme::kAncho));  // one printed line each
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

// ---- The walk ------------------------------------------------------------------------

void CuestionarioGm::empezar() {
    *this = CuestionarioGm();
}

bool CuestionarioGm::marcarInteres(int fila) {
    if (fila < 0 || fila >= kInteresLugares) return false;
    const auto r = static_cast<std::size_t>(fila + 1);
    m_intereses[r] = !m_intereses[r];
    return true;
}

bool CuestionarioGm::interesMarcado(int fila) const {
    return fila >= 0 && fila < kInteresLugares && m_intereses[static_cast<std::size_t>(fila + 1)];
}

bool CuestionarioGm::marcarCampo(int fila) {
    if (!valida(m_camposMarcados, fila)) return false;
    m_camposMarcados[static_cast<std::size_t>(fila)] = !m_camposMarcados[static_cast<std::size_t>(fila)];
    return true;
}

bool CuestionarioGm::campoMarcado(int fila) const {
    return valida(m_camposMarcados, fila) && m_camposMarcados[static_cast<std::size_t>(fila)];
}

CuestionarioGm::Avance CuestionarioGm::adelante(const Comunes& c) {
    const auto& T = c.textos;
    if (m_etapa == Etapa::intereses) {
        if (m_intereses[kInteresLugares]) return Avance::lugares;
        auto codigos = codigosDeIntereses(m_intereses);
        if (codigos.empty()) return Avance::nada;
        m_codigos = std::move(codigos);
        m_informe.reiniciar();
        m_informe.anadir(T.t(kTextoIntereses), true);
        m_informe.anadir("");
        const auto textos = textosIntereses(c);
        for (int fila = 1; fila < kInteresLugares; ++fila)
            if (m_intereses[static_cast<std::size_t>(fila)])
                m_informe.anadir(textos[static_cast<std::size_t>(fila - 1)]);
        m_campos = camposDeIntereses(c, m_codigos);
        m_camposMarcados.assign(m_campos.size(), false);
        m_etapa = Etapa::campos;
        return Avance::campos;
    }
    if (m_etapa != Etapa::campos) return Avance::nada;
    std::vector<int> marcados;
    for (std::size_t r = 0; r < m_campos.size(); ++r)
        if (m_camposMarcados[r]) marcados.push_back(m_campos[r]);
    if (marcados.empty()) return Avance::nada;
    m_informe.anadir("");
    m_informe.anadir(T.t(kTextoCampos), true);
    m_informe.anadir("");
    for (int campo : marcados) m_informe.anadir(textoCampo(c, campo));
    m_titulos = titulosDeCampos(c, marcados);
    m_informe.anadir("");
    m_informe.anadir(T.t(kTextoTitulos), true);
    for (int t : m_titulos) m_informe.anadir(nombreDeTitulo(c, TipoFp::medio, t));
    m_etapa = Etapa::titulos;
    return Avance::titulos;
}

void CuestionarioGm::atras() {
    if (m_etapa == Etapa::titulos) {
        m_etapa = Etapa::campos;
        m_titulos.clear();
    } else if (m_etapa == Etapa::campos) {
        m_etapa = Etapa::intereses;
    }
}

void CuestionarioGm::anadirCentros(const Comunes& c, int titulo, int comunidad) {
    const auto& T = c.textos;
    m_informe.anadir("");
    m_informe.anadir(T.t(kTextoTituloConsultado), true);
    m_informe.anadir(nombreDeTitulo(c, TipoFp::medio, titulo));
    m_informe.anadir("");
    m_informe.anadir(T.t(kTextoDondeSeEstudia) + ":");
    m_informe.anadir("");
    const auto centros = lugaresDeTitulo(c, TipoFp::medio, titulo, comunidad);
    if (centros.empty()) m_informe.anadir(T.t(kTextoSinCentros));
    for (const auto& f : centros) m_informe.anadir(lineaConTelefono(f.texto, f.telefono));
}

}  // namespace talvira
