#include "core/rondasprofesiones.h"

#include "core/clasificacion.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"

#include <algorithm>
#include <array>

namespace talvira {

namespace {

std::size_t indice(int k) {
    return static_cast<std::size_t>(k);
}

bool enBlanco(const std::string& codigo) {
    return recortar(codigo).empty();
}

template <class T>
bool contiene(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

std::string nombreProfesion(const DatosProfesiones& d, int p) {
    return recortar(d.profesiones[indice(p)].nombre);
}

const std::string& codigoActividad(const DatosProfesiones& d, int a) {
    static const std::string ninguno;
    return a >= 1 && a <= d.numActividades() ? d.actividades[indice(a)].codigo : ninguno;
}

// One group of studies: its heading, then each study named by `nombre`.
template <class Nombre>
void grupoEstudios(std::vector<std::string>& r, const std::string& cabecera, const std::vector<int>& estudios,
                   Nombre nombre) {
    if (estudios.empty()) return;
    r.push_back(std::string(6, ' ') + cabecera + ":");
    for (int e : estudios) r.push_back(primerosCaracteres(nombre(e), 70));
}

}  // namespace

int iconoDeFraseLarga(int posicion, int anterior) {
    static constexpr std::array<int, 15> iconos{2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};
    return posicion >= 0 && indice(posicion) < iconos.size() ? iconos[indice(posicion)] : anterior;
}

std::vector<std::string> codigosDeFrasesLargas(const DatosProfesiones& d, const std::vector<int>& largas) {
    std::vector<std::string> codigos;
    for (int l : largas) {
        if (l < 1 || l > d.numFrasesLargas()) continue;
        for (const auto& codigo : d.frasesLargas[indice(l)].codigos)
            if (!enBlanco(codigo) && !contiene(codigos, codigo)) codigos.push_back(codigo);
    }
    return codigos;
}

std::vector<int> frasesCortasDeCodigos(const DatosProfesiones& d, const std::vector<std::string>& codigos) {
    std::vector<int> frases;
    auto anadir = [&](int f) {
        if (f != 0 && !contiene(frases, f)) frases.push_back(f);
    };
    for (const auto& c : codigos) {
        // First the professions of which c is the first activity, then those of
        // which it is the second; each time the first sentences before the second.
        for (bool primera : {true, false})
            for (bool fraseUno : {true, false})
                for (int p = 1; p <= d.numProfesiones(); ++p) {
                    const auto& prof = d.profesiones[indice(p)];
                    if ((primera ? prof.actividad1 : prof.actividad2) == c)
                        anadir(fraseUno ? prof.frase1 : prof.frase2);
                }
    }
    return frases;
}

std::vector<int> PaginasRonda2::pagina(int p) const {
    if (p < 1 || p > paginas) return {};
    const auto desde = std::min(frases.size(), indice((p - 1) * porPagina));
    const auto hasta = std::min(frases.size(), indice(p * porPagina));
    return {frases.begin() + static_cast<std::ptrdiff_t>(desde),
            frases.begin() + static_cast<std::ptrdiff_t>(hasta)};
}

PaginasRonda2 repartirEnPaginas(std::vector<int> frases) {
    constexpr int kMaxPaginas = 4;
    PaginasRonda2 r;
    const int k = static_cast<int>(frases.size());
    r.frases = std::move(frases);
    r.porPagina = 4;
    r.paginas = (k + 3) / 4;
    if (r.paginas > kMaxPaginas) {
        r.paginas = kMaxPaginas;
        r.porPagina = (k + 3) / 4;
    }
    return r;
}

void pulsarEnPagina(std::vector<bool>& marcadas, int k) {
    if (k < 1 || indice(k) > marcadas.size()) return;
    const auto i = indice(k - 1);
    marcadas[i] = !marcadas[i];
    if (std::count(marcadas.begin(), marcadas.end(), true) == 3) {
        std::fill(marcadas.begin(), marcadas.end(), false);
        marcadas[i] = true;
    }
}

std::vector<ActividadPuntuada> puntuarActividades(const DatosProfesiones& d, const std::vector<int>& ronda3,
                                                  int elegida) {
    std::vector<ActividadPuntuada> todas;
    std::vector<double> puntos;
    for (int a = 1; a <= d.numActividades(); ++a) {
        const auto& codigo = codigoActividad(d, a);
        if (enBlanco(codigo)) continue;
        double v = 0;
        for (int s : ronda3) {
            if (s < 1 || s > d.numFrasesCortas()) continue;
            const auto& f = d.frasesCortas[indice(s)];
            const bool esElegida = s == elegida;
            if (f.actividad1 == codigo) v += esElegida ? 2.5 : 1.0;
            if (!enBlanco(f.actividad2) && f.actividad2 == codigo) v += esElegida ? 1.25 : 0.5;
        }
        if (v > 0) {
            todas.push_back({a, v});
            puntos.push_back(v);
        }
    }
    std::vector<ActividadPuntuada> r;
    for (int k : ordenDeClasificacion(puntos)) r.push_back(todas[indice(k)]);
    return r;
}

std::vector<int> profesionesDeFrase(const DatosProfesiones& d, int frase) {
    std::vector<int> r;
    std::vector<std::string> nombres;
    if (frase == 0) return r;
    for (int p = 1; p <= d.numProfesiones(); ++p) {
        const auto& prof = d.profesiones[indice(p)];
        if (prof.frase1 != frase && prof.frase2 != frase) continue;
        auto nombre = nombreProfesion(d, p);
        if (contiene(nombres, nombre)) continue;
        nombres.push_back(std::move(nombre));
        r.push_back(p);
    }
    return r;
}

std::vector<int> profesionesDeActividad(const DatosProfesiones& d, int actividad) {
    std::vector<int> r;
    const auto& codigo = codigoActividad(d, actividad);
    if (enBlanco(codigo)) return r;
    for (int p = 1; p <= d.numProfesiones(); ++p) {
        const auto& prof = d.profesiones[indice(p)];
        if (prof.actividad1 == codigo || prof.actividad2 == codigo) r.push_back(p);
    }
    return r;
}

std::vector<std::string> lineasActividades(const Comunes& c,
                                           const std::vector<ActividadPuntuada>& puntuadas) {
    const auto& d = c.profesiones;
    std::vector<std::string> r{std::string(9, ' ') + c.textos(625)};
    for (std::size_t k = 0; k < puntuadas.size() && k < 2; ++k)
        r.push_back(std::to_string(k + 1) + ". " +
                    recortar(d.actividades[indice(puntuadas[k].actividad)].nombre));
    return r;
}

std::vector<std::string> lineasProfesionesDeActividad(const Comunes& c, int puesto, int actividad) {
    std::vector<std::string> r{std::string(5, ' ') + c.textos(624) + " " + std::to_string(puesto) + "."};
    for (int p : profesionesDeActividad(c.profesiones, actividad))
        r.push_back("- " + nombreProfesion(c.profesiones, p));
    return r;
}

std::vector<std::string> estudiosDeProfesion(const Comunes& c, int profesion) {
    const auto& d = c.profesiones;
    std::vector<std::string> r;
    if (profesion < 1 || indice(profesion) >= d.gradosDeProfesion.size()) return r;
    const auto p = indice(profesion);
    grupoEstudios(r, c.textos(627), d.gradosDeProfesion[p],
                  [&](int g) { return nombreCarreraRecortado(c, g); });
    grupoEstudios(r, c.textos(47), d.titulosGsDeProfesion[p],
                  [&](int t) { return recortar(c.tablaFp[indice(t)]); });
    grupoEstudios(r, c.textos(113), d.titulosGmDeProfesion[p],
                  [&](int t) { return recortar(c.tablaFp2[indice(t)]); });
    return r;
}

std::vector<std::string> lineasProfesiones(const Comunes& c, const std::vector<int>& profesiones) {
    std::vector<std::string> r{""};
    for (int p : profesiones) r.push_back("- " + nombreProfesion(c.profesiones, p));
    return r;
}

Impreso informeProfesiones(const Comunes& c, const std::string& nombre, const std::vector<int>& profesiones,
                           const std::vector<ActividadPuntuada>& puntuadas) {
    const auto& t = c.textos;
    Impreso r;
    r.titulo = nombre;
    r.rutina = Impreso::Rutina::informe;
    r.anchoFijo = false;
    r.tamano = 12;
    auto negrita = [&](const std::string& l) {
        r.lineas.push_back(l);
        r.negritas.push_back(static_cast<int>(r.lineas.size()));
    };
    negrita(t(txt::kResultadosCuestionarioProfesiones));
    r.lineas.insert(r.lineas.end(), {"", t(txt::kSegunRespuestasEso)});
    negrita(t(txt::kProfesionesRelacionadasFrase));
    r.lineas.push_back("");
    for (int p : profesiones) {
        negrita("- " + nombreProfesion(c.profesiones, p));
        for (const auto& l : estudiosDeProfesion(c, p)) r.lineas.push_back(std::string(4, ' ') + l);
    }
    r.lineas.push_back("");
    negrita(t(txt::kCamposActividadTe));
    for (auto& l : lineasActividades(c, puntuadas)) r.lineas.push_back(std::move(l));
    r.lineas.push_back("");
    r.lineas.push_back(std::string(5, ' ') + t(txt::kProfesionesCampo) + " 1.:");
    if (!puntuadas.empty())
        for (int p : profesionesDeActividad(c.profesiones, puntuadas.front().actividad))
            r.lineas.push_back(" - " + nombreProfesion(c.profesiones, p));
    return r;
}

RondasProfesiones::RondasProfesiones(const DatosProfesiones& d) : m_d(d) {}

int RondasProfesiones::numLargasElegidas() const {
    return static_cast<int>(std::count(m_si.begin(), m_si.end(), true));
}

void RondasProfesiones::empezar() {
    m_profesionSuelta = false;
    m_si.resize(indice(m_d.numFrasesLargas() + 1), false);
    m_indice = -2;
    responder(true);
}

void RondasProfesiones::responder(bool si) {
    const int n = m_d.numFrasesLargas();
    if (m_indice >= n) return;  // the answers are over: the review is shown
    ++m_indice;
    if (m_indice == -1) {
        m_paso = Paso::introduccion;
        return;
    }
    // A Yes keeps the sentence shown before.
    if (si && m_indice >= 1) m_si[indice(m_indice)] = true;
    if (m_indice < n) {
        m_icono = iconoDeFraseLarga(m_indice, m_icono);
        m_paso = Paso::frase;
    } else {
        m_paso = Paso::finRonda1;
    }
}

void RondasProfesiones::pulsarLarga(int k) {
    if (m_paso == Paso::finRonda1 && k >= 1 && indice(k) < m_si.size()) m_si[indice(k)] = !m_si[indice(k)];
}

void RondasProfesiones::siguiente() {
    switch (m_paso) {
        case Paso::introduccion:
        case Paso::frase:
            // ">>" before the last sentence: on with the sentences kept so far, or
            // the review when they are not one to three
            if (const int n = numLargasElegidas(); n >= 1 && n <= 3) {
                empezarRonda2();
            } else {
                m_indice = m_d.numFrasesLargas();
                m_paso = Paso::finRonda1;
            }
            break;
        case Paso::finRonda1:
            if (const int n = numLargasElegidas(); n >= 1 && n <= 3) empezarRonda2();
            break;
        case Paso::ronda2:
            m_elegidasPagina[indice(m_pagina)] = m_marcas;
            if (m_pagina < m_paginas.paginas)
                mostrarPagina(m_pagina + 1);
            else
                empezarRonda3();
            break;
        case Paso::ronda3:
            resultados();
            break;
        default:
            break;
    }
}

void RondasProfesiones::verProfesion(int p) {
    if (p < 1 || p > m_d.numProfesiones()) return;
    const auto& prof = m_d.profesiones[static_cast<std::size_t>(p)];
    m_actividades.clear();
    for (int a = 1; a <= m_d.numActividades(); ++a) {
        const auto& codigo = m_d.actividades[static_cast<std::size_t>(a)].codigo;
        if (codigo == prof.actividad1 || codigo == prof.actividad2) m_actividades.push_back({a, 0});
    }
    m_profesiones = {p};
    m_paso = Paso::resultados;
    m_profesionSuelta = true;
}

void RondasProfesiones::atras() {
    switch (m_paso) {
        case Paso::ronda2:
            if (m_pagina > 1)
                mostrarPagina(m_pagina - 1);
            else
                m_paso = Paso::finRonda1;
            break;
        case Paso::ronda3:
            mostrarPagina(m_paginas.paginas);
            break;
        case Paso::resultados:
        case Paso::sinActividades:
            m_paso = Paso::ronda3;
            break;
        case Paso::sinFrasesCortas:
            m_paso = Paso::finRonda1;
            break;
        default:
            break;
    }
}

void RondasProfesiones::pulsarCorta(int k) {
    if (k < 1 || indice(k) > m_marcas.size()) return;
    if (m_paso == Paso::ronda2) {
        pulsarEnPagina(m_marcas, k);
    } else if (m_paso == Paso::ronda3) {
        std::fill(m_marcas.begin(), m_marcas.end(), false);
        m_marcas[indice(k - 1)] = true;
    }
}

void RondasProfesiones::empezarRonda2() {
    std::vector<int> largas;
    for (int l = 1; indice(l) < m_si.size(); ++l)
        if (m_si[indice(l)]) largas.push_back(l);
    auto paginas = repartirEnPaginas(frasesCortasDeCodigos(m_d, codigosDeFrasesLargas(m_d, largas)));
    if (paginas.frases.empty()) {
        m_paso = Paso::sinFrasesCortas;
        return;
    }
    // The choices made on the pages stay while the pages hold the same sentences.
    if (paginas.frases != m_paginas.frases || paginas.porPagina != m_paginas.porPagina) {
        m_paginas = std::move(paginas);
        m_elegidasPagina.assign(indice(m_paginas.paginas + 1), {});
    }
    mostrarPagina(1);
}

void RondasProfesiones::mostrarPagina(int p) {
    m_pagina = p;
    m_lista = m_paginas.pagina(p);
    m_marcas = m_elegidasPagina[indice(p)];
    m_marcas.resize(m_lista.size(), false);
    m_paso = Paso::ronda2;
}

void RondasProfesiones::empezarRonda3() {
    m_lista.clear();
    for (int p = 1; p <= m_paginas.paginas; ++p) {
        const auto frases = m_paginas.pagina(p);
        const auto& elegidas = m_elegidasPagina[indice(p)];
        for (std::size_t k = 0; k < frases.size() && k < elegidas.size(); ++k)
            if (elegidas[k]) m_lista.push_back(frases[k]);
    }
    m_marcas.assign(m_lista.size(), false);
    m_paso = Paso::ronda3;
}

void RondasProfesiones::resultados() {
    int elegida = 0;
    for (std::size_t k = 0; k < m_lista.size(); ++k)
        if (m_marcas[k]) elegida = m_lista[k];
    m_actividades = puntuarActividades(m_d, m_lista, elegida);
    if (m_actividades.empty()) {
        m_paso = Paso::sinActividades;
        return;
    }
    m_profesiones = profesionesDeFrase(m_d, elegida);
    m_paso = Paso::resultados;
}

}  // namespace talvira
