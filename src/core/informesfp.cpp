#include "core/informesfp.h"

#include "core/ofertasfp.h"
#include "core/texto.h"

namespace talvira {

std::vector<std::string> filasModulosSuperior(const Comunes& c, int t) {
    constexpr std::size_t kMinimo = 15;
    std::vector<std::string> filas{blancos(6, ' ') + c.textos.t(271)};
    const auto puestos = jobs(c, TipoFp::superior, t);
    const auto modulos = modules(c, TipoFp::superior, t);
    filas.insert(filas.end(), puestos.begin(), puestos.end());
    if (puestos.size() == 5 && !recortar(puestos[4]).empty()) filas.emplace_back();
    filas.insert(filas.end(), modulos.begin(), modulos.end());
    while (filas.size() > kMinimo && recortar(filas.back()).empty()) filas.pop_back();
    while (filas.size() < kMinimo) filas.emplace_back();
    return filas;
}

std::vector<std::string> viasDeAcceso(const Textos& t) {
    std::vector<std::string> r;
    for (int n = 711; n <= 715; ++n) r.push_back(t.t(n));
    return r;
}

std::vector<std::string> centrosParaImprimir(const Comunes& c, TipoFp tipo, int titulo,
                                             const std::vector<int>& comunidades) {
    std::vector<std::string> lineas;
    for (int k : comunidades) {
        const auto filas = lugaresDeTitulo(c, tipo, titulo, k);
        if (filas.empty()) continue;
        const std::string nombre = recortar(columnas(c.tablaComunida[static_cast<std::size_t>(k)], 3, 32));
        lineas.push_back("***  " + mayusculas(nombre) + "  ***");
        lineas.emplace_back();
        for (const auto& f : filas) lineas.push_back(primerosCaracteres(f.texto, 44) + f.telefono);
    }
    return lineas;
}

std::optional<Impreso> informeTituloSuperior(const Comunes& c, int t, const std::vector<int>& comunidades) {
    const auto& x = c.textos;
    std::vector<int> elegidas = comunidades;
    const bool todas = elegidas.empty();
    if (todas)
        for (int k = 1; k <= kComunidades; ++k) elegidas.push_back(k);

    Impreso r;
    r.rutina = Impreso::Rutina::columnas;
    r.anchoFijo = true;
    auto linea = [&r](std::string s) { r.lineas.push_back(std::move(s)); };
    auto encabezado = [&](const std::string& s) {
        linea(s);
        r.negritas.push_back(static_cast<int>(r.lineas.size()));
    };
    auto seccion = [&](int texto, const std::vector<std::string>& filas) {
        encabezado("- " + x.t(texto));
        for (const auto& f : filas) linea(f);
        linea({});
    };
    r.titulo = titleName(c, TipoFp::superior, t);
    linea(r.titulo + " (" + x.t(47) + ")");
    seccion(277, gsRequirements(c, t));
    seccion(312, filasModulosSuperior(c, t));
    seccion(717, viasDeAcceso(x));
    linea(blancos(7, ' ') + std::string(24, '_'));
    linea({});
    encabezado("-" + mayusculas(x.t(317)));
    for (auto& l : centrosParaImprimir(c, TipoFp::superior, t, elegidas)) {
        if (l.rfind("***", 0) == 0) r.negritas.push_back(static_cast<int>(r.lineas.size()) + 1);
        linea(std::move(l));
    }
    if (todas && static_cast<int>(r.lineas.size()) > kLineasSinElegir) return std::nullopt;
    return r;
}

}  // namespace talvira
