#include "core/informesfp.h"

#include "core/nombrestextos.h"
#include "core/texto.h"

namespace talvira {

std::vector<std::string> filasModulosSuperior(const Comunes& c, int t) {
    constexpr std::size_t kMinimo = 15;
    std::vector<std::string> filas{blancos(6, ' ') + c.textos.t(txt::kSalidasProfesionales)};
    const auto puestos = salidasProfesionales(c, TipoFp::superior, t);
    const auto modulos = modulosDeTitulo(c, TipoFp::superior, t);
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

ImpresoTituloFp impresoTituloGs(const Comunes& c, int t, const std::vector<int>& comunidades) {
    const auto& x = c.textos;
    ImpresoTituloFp resultado;
    Impreso& r = resultado.impreso;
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
    r.titulo = nombreDeTitulo(c, TipoFp::superior, t) + " (" + x.t(txt::kGradoSuperior) + ")";
    seccion(277, requisitosGradoSuperior(c, t));
    seccion(312, filasModulosSuperior(c, t));
    seccion(717, viasDeAcceso(x));
    linea(blancos(7, ' ') + std::string(24, '_'));
    linea({});
    encabezado("-" + mayusculas(x.t(txt::kDondeEstudiaSuperior)));
    resultado.elegirComunidades = anadirCentros(c, TipoFp::superior, t, comunidades, r);
    return resultado;
}

Impreso impresoListadoGs(const Comunes& c, const std::string& nombreZona, const ListadoFp& listado) {
    Impreso r = impresoListadoFp(c, nombreZona, 0, listado);
    r.titulo = c.textos.t(txt::kOfertaEstudios) + ": " + quitarBlancos(nombreZona);
    for (std::size_t i = 0; i < r.lineas.size(); ++i)
        if (r.lineas[i].rfind('-', 0) == 0) r.negritas.push_back(static_cast<int>(i) + 1);
    return r;
}

}  // namespace talvira
