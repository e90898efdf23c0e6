#include "core/certificados.h"

#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr std::size_t kLetrasRequisito = 3;
constexpr std::size_t kAnchoRequisitoImpreso = 25;

std::string_view lineaCertifica(const Comunes& c, int n) {
    return lineaDe(c.tablaCertifica, c.numCertifica, n);
}
std::string_view lineaCertificah(const Comunes& c, int n) {
    return lineaDe(c.tablaCertificah, c.numCertificah, n);
}

bool esArea(std::string_view l) {
    return columnas(l, 2, 2) == "-";
}

}  // namespace

void prepararCertifica(Comunes& c) {
    c.familiasCertifica = apartarFamiliasCodigo(c.tablaCertifica, c.numCertifica, 8, 9);
    c.encabezadosCertifica = lineasEncabezado(c.tablaCertifica, c.numCertifica);
}

void prepararCertificah(Comunes& c) {
    const auto requisitos = apartarPrimeras(c.tablaCertificah, c.numCertificah, FamiliasCodigo::kFamilias);
    c.requisitosCertificado = {};
    for (std::size_t r = 0; r < requisitos.size(); ++r)
        c.requisitosCertificado[r] = primerosCaracteres(requisitos[r], 30);
}

std::vector<int> areasDeFamilia(const Comunes& c, int fila) {
    std::vector<int> r;
    if (fila < 0 || fila >= FamiliasCodigo::kFamilias) return r;
    const std::string& codigo = c.familiasCertifica.codigos[static_cast<std::size_t>(fila)];
    for (int n = 1; n <= c.numCertifica; ++n) {
        const std::string_view l = lineaCertifica(c, n);
        if (!esArea(l)) continue;
        for (char letra : codigo)
            if (letra != ' ' && l[0] == letra) r.push_back(n);
    }
    return r;
}

std::vector<int> certificadosDeArea(const Comunes& c, int area) {
    std::vector<int> r;
    const std::string_view a = lineaCertifica(c, area);
    if (a.empty()) return r;
    for (int n = 1; n <= c.numCertifica; ++n) {
        const std::string_view l = lineaCertifica(c, n);
        if (!l.empty() && l[0] == a[0] && !esArea(l)) r.push_back(n);
    }
    return r;
}

std::string textoCertificado(const Comunes& c, int n) {
    return quitarBlancos(columnas(lineaCertifica(c, n), 2, 61));
}

std::vector<std::string> requisitosDeCertificado(const Comunes& c, int n) {
    std::vector<std::string> r;
    const std::string_view l = lineaCertificah(c, n);
    for (std::size_t i = 0; i < kLetrasRequisito && i < l.size(); ++i) {
        if (l[i] == ' ') continue;  // no code at this position
        for (const auto& requisito : c.requisitosCertificado)
            if (!requisito.empty() && requisito[0] == l[i])
                r.push_back(quitarBlancos(columnas(requisito, 2, 29)));
    }
    return r;
}

std::string horasCertificado(const Comunes& c, int n) {
    return columnas(lineaCertificah(c, n), 4, 6);
}

std::string descripcionCertificado(const Comunes& c, int n) {
    return quitarBlancos(columnasDesde(lineaCertificah(c, n), 8));
}

Impreso informeCertificados(const Comunes& c, const std::vector<int>& certificados) {
    const auto& x = c.textos;
    Impreso r;
    r.titulo = x.t(txt::kCertificadosProfesionalidad);
    r.anchoFijo = false;
    r.tamano = 12;
    r.lineas = {x.t(txt::kCertificadosProfesionalidad), x.t(txt::kFamilia) + ":"};
    r.lineas.push_back(certificados.empty() ? std::string() : textoCertificado(c, certificados.front() - 1));
    r.negritas.push_back(static_cast<int>(r.lineas.size()));
    r.lineas.emplace_back();
    for (int n : certificados) {
        r.lineas.push_back(textoCertificado(c, n));
        r.negritas.push_back(static_cast<int>(r.lineas.size()));
        r.lineas.push_back(quitarBlancos(columnas(lineaCertificah(c, n), 8, 67)));
        r.lineas.push_back(x.t(txt::kRequisitosAcceso));
        const auto requisitos = requisitosDeCertificado(c, n);
        for (std::size_t i = 0; i < std::min(requisitos.size(), kLetrasRequisito); ++i)
            r.lineas.push_back("       " + primerosCaracteres(requisitos[i], kAnchoRequisitoImpreso));
        r.lineas.push_back(x.t(txt::kHorasFormacion) + ": " + horasCertificado(c, n));
        r.lineas.emplace_back();
    }
    return r;
}

}  // namespace talvira
