#include "core/listadofp.h"

#include "core/muestras.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace talvira {

namespace {

constexpr std::size_t kAnchoLugar = 44;      // columns 2..45 of a place line
constexpr std::size_t kClaveLocalidad = 17;  // columns 2..18
constexpr std::size_t kClaveGrande = 35;     // columns 2..36
constexpr int kLineasSinElegir = 150;        // a printout for all communities up to this length

std::string_view lineaLugar(const Comunes& c, int lista, int lugar, const TablaTexto* tabla) {
    static const std::string vacia;
    if (lugar < 1 || lugar > numLugares(c, lista)) return vacia;
    return (tabla ? *tabla : listaLugares(c, lista))[static_cast<std::size_t>(lugar)];
}

// The text a listing shows for title t of a kind: its line of the titles file, or
// columns 2..61 of it for basic training (column 1 is the family code).
std::string textoTitulo(const Comunes& c, TipoFp tipo, int t) {
    if (tipo != TipoFp::basica) return nombreDeTitulo(c, tipo, t);
    if (t < 1 || t > numLineasTitulos(c, tipo)) return {};
    return quitarBlancos(columnas(tablaTitulos(c, tipo)[static_cast<std::size_t>(t)], 2, 61));
}

// Localities of consecutive places with the same key.
void agruparLocalidades(const Comunes& c, LugaresFp& r, std::size_t clave, const TablaTexto* tabla) {
    std::string anterior;
    for (int p : r.lugares) {
        std::string k = columnas(lineaLugar(c, r.lista, p, tabla), 2, 1 + clave);
        if (!r.localidades.empty() && k == anterior) continue;
        anterior = k;
        r.localidades.push_back({recortar(k), p});
    }
}

}  // namespace

std::string lineaConTelefono(const std::string& texto, const std::string& telefono) {
    if (telefono.empty()) return primerosCaracteres(texto, kAnchoLugar);
    return primerosCaracteres(texto + std::string(kAnchoLugar, ' '), kAnchoLugar) + telefono;
}

bool esZonaGrande(const std::string& codigo) {
    static constexpr std::array<std::string_view, 8> kGrandes = {"1J", "2H", "2G", "3G",
                                                                 "3E", "41", "45", "4A"};
    return std::find(kGrandes.begin(), kGrandes.end(), codigo) != kGrandes.end();
}

LugaresFp lugaresDeProvinciaFp(const Comunes& c, TipoFp tipo, int provincia, bool todaFp,
                               const TablaTexto* tabla) {
    LugaresFp r;
    r.lista = listaDeProvincia(c, provincia);
    if (r.lista == 0) return r;
    const char zona = zonaDeProvincia(c, provincia);
    for (int p = 1; p <= numLugares(c, r.lista); ++p) {
        const std::string_view l = lineaLugar(c, r.lista, p, tabla);
        if (l.empty() || l[0] != zona) continue;
        if (!todaFp && titulosDeLugar(c, tipo, r.lista, p).empty()) continue;
        r.lugares.push_back(p);
    }
    const bool grande = provincia >= 1 && provincia < static_cast<int>(c.codigoProvincia.size()) &&
                        esZonaGrande(c.codigoProvincia[static_cast<std::size_t>(provincia)]);
    agruparLocalidades(c, r, grande ? kClaveGrande : kClaveLocalidad, tabla);
    return r;
}

namespace {

// Places joined by a comarca or Madrid-zone code, unfiltered.
LugaresFp lugaresUnidos(const Comunes& c, int lista, std::vector<int> lugares) {
    LugaresFp r;
    r.lista = lista;
    r.lugares = std::move(lugares);
    agruparLocalidades(c, r, kClaveLocalidad, nullptr);
    return r;
}

}  // namespace

LugaresFp lugaresDeComarcaFp(const Comunes& c, int m) {
    return lugaresUnidos(c, 4, lugaresDeComarca(c, m));
}

LugaresFp lugaresDeZonaMadridFp(const Comunes& c, int z) {
    return lugaresUnidos(c, 2, lugaresDeZonaMadrid(c, z));
}

ListadoFp listadoLugaresFp(const Comunes& c, TipoFp tipo, int lista, const std::vector<int>& lugares,
                           bool todaFp, int lugarMarcado, const TablaTexto* tabla) {
    ListadoFp r;
    const std::string basica = c.textos.t(txt::kPcpi) + "/" + c.textos.t(txt::kFpBasica) + " ";
    for (int p : lugares) {
        if (p == lugarMarcado) r.filaMarcada = static_cast<int>(r.filas.size());
        const std::string_view l = lineaLugar(c, lista, p, tabla);
        std::vector<FilaLugarFp> filas;
        if (!todaFp) {
            for (int t : titulosDeLugar(c, tipo, lista, p)) filas.push_back({textoTitulo(c, tipo, t), "", t});
        } else {
            struct Tramo {
                TipoFp tipo;
                std::string prefijo;
                bool separador;
            };
            for (const Tramo& tramo :
                 {Tramo{TipoFp::superior, "GS ", true}, Tramo{TipoFp::medio, "GM ", true},
                  Tramo{TipoFp::basica, basica, false}}) {
                const auto titulos = titulosDeLugar(c, tramo.tipo, lista, p);
                for (int t : titulos) filas.push_back({tramo.prefijo + textoTitulo(c, tramo.tipo, t), "", 0});
                if (tramo.separador && !titulos.empty()) filas.push_back({" -----", "", 0});
            }
        }
        if (filas.empty()) continue;
        r.filas.push_back({"-" + columnas(l, 2, 45), telefonoVisible(columnas(l, 46, 54)), 0});
        r.filas.insert(r.filas.end(), filas.begin(), filas.end());
        r.filas.push_back({});
    }
    return r;
}

Impreso impresoListadoFp(const Comunes& c, const std::string& nombreZona, int tipoTexto,
                         const ListadoFp& listado) {
    Impreso r;
    r.titulo =
        c.textos.t(txt::kOfertaEstudios) + ": " + quitarBlancos(nombreZona) + " - " + c.textos.t(tipoTexto);
    for (const auto& f : listado.filas) r.lineas.push_back(lineaConTelefono(f.texto, f.telefono));
    r.rutina = Impreso::Rutina::columnas;
    r.anchoFijo = true;
    return r;
}

bool hayQueElegirComunidades(int lineas, bool todasLasComunidades) {
    return todasLasComunidades && lineas > kLineasSinElegir;
}

ImpresoTituloFp impresoTituloGm(const Comunes& c, int titulo, const std::vector<int>& comunidades) {
    ImpresoTituloFp r;
    auto& imp = r.impreso;
    auto& lineas = imp.lineas;
    const auto& T = c.textos;
    imp.titulo = nombreDeTitulo(c, TipoFp::medio, titulo) + " (" + T.t(txt::kGradoMedio) + ")";
    imp.rutina = Impreso::Rutina::columnas;
    imp.anchoFijo = true;

    auto seccion = [&](int texto, const std::vector<std::string>& filas) {
        lineas.push_back("** " + T.t(texto) + " **");
        imp.negritas.push_back(static_cast<int>(lineas.size()));
        lineas.insert(lineas.end(), filas.begin(), filas.end());
    };
    seccion(29, requisitosGradoMedio(c));
    seccion(199, salidasProfesionales(c, TipoFp::medio, titulo));
    // the modules without the blank lines that close the block (ten at most)
    auto modulos = modulosDeTitulo(c, TipoFp::medio, titulo);
    for (int quitadas = 0; quitadas < 10 && !modulos.empty() && recortar(modulos.back()).empty(); ++quitadas)
        modulos.pop_back();
    seccion(312, modulos);
    lineas.insert(lineas.end(),
                  {std::string(34, '_'), "", "-" + mayusculas(T.t(txt::kDondeEstudiaSuperior)), ""});

    r.elegirComunidades = anadirCentros(c, TipoFp::medio, titulo, comunidades, imp);
    return r;
}

bool anadirCentros(const Comunes& c, TipoFp tipo, int titulo, const std::vector<int>& comunidades,
                   Impreso& imp) {
    auto& lineas = imp.lineas;
    std::vector<int> elegidas = comunidades;
    const bool todas = elegidas.empty();
    if (todas)
        for (int k = 1; k <= kComunidades; ++k) elegidas.push_back(k);
    for (int k : elegidas) {
        const auto centros = lugaresDeTitulo(c, tipo, titulo, k);
        if (centros.empty()) continue;
        lineas.push_back("***  " + mayusculas(primerosCaracteres(nombreComunidad(c, k), 30)) + "  ***");
        imp.negritas.push_back(static_cast<int>(lineas.size()));
        lineas.push_back("");
        for (const auto& f : centros) lineas.push_back(lineaConTelefono(f.texto, f.telefono));
    }
    return hayQueElegirComunidades(static_cast<int>(lineas.size()), todas);
}

}  // namespace talvira
