#include "core/basica.h"

#include "core/muestras.h"
#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>

namespace talvira {

namespace {

constexpr int kLineaEncabezado = 54;  // of "informa_l"
constexpr int kLineasPrograma = 10;   // per programme in "ipmodulos"

// The lines of section `codigo` (columns 1-2) of an information table: columns
// 3..62, right-trimmed.
std::vector<std::string> seccion(const TablaTexto& t, int num, std::string_view codigo) {
    std::vector<std::string> r;
    for (int i = 1; i <= num; ++i) {
        const std::string_view l = lineaDe(t, num, i);
        if (columnas(l, 1, 2) == codigo) r.push_back(quitarBlancos(columnas(l, 3, 62)));
    }
    return r;
}

std::vector<std::string> seccionBasica(const Comunes& c, int numero) {
    if (c.modoBasica)
        return seccion(c.tablaInformaL, c.numInformaL,
                       numero < 10 ? " " + std::to_string(numero) : std::to_string(numero));
    return seccion(c.tablaInforma, c.numInforma, std::to_string(numero));
}

void anadir(std::vector<std::string>& a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
}

}  // namespace

void prepararTitulosBasica(Comunes& c) {
    c.familiasBasica = apartarFamiliasCodigo(c.tablaFpBasica, c.numFpBasica, 3, 5);
    c.subencabezadosBasica = lineasEncabezado(c.tablaFpBasica, c.numFpBasica);
}

bool familiaDeLugares(const Comunes& c, int fila) {
    if (fila < 0 || fila >= FamiliasCodigo::kFamilias) return false;
    return c.familiasBasica.codigos[static_cast<std::size_t>(fila)].rfind('0', 0) == 0;
}

std::vector<FilaTituloBasica> titulosDeFamiliaBasica(const Comunes& c, int fila) {
    std::vector<FilaTituloBasica> r;
    if (fila < 0 || fila >= FamiliasCodigo::kFamilias) return r;
    const int num = numLineasTitulos(c, TipoFp::basica);
    for (char codigo : c.familiasBasica.codigos[static_cast<std::size_t>(fila)]) {
        if (codigo == ' ') continue;
        for (int t = 1; t <= num; ++t) {
            const std::string_view l = c.tablaFpBasica[static_cast<std::size_t>(t)];
            if (l.empty() || l[0] != codigo) continue;
            const bool sub = columnas(l, 2, 2) == "-";
            r.push_back({recortar(columnas(l, sub ? 2 : 3, 61)), t, sub});
        }
    }
    return r;
}

std::string encabezadoIniPro(const Comunes& c) {
    if (!c.modoBasica) return c.textos.t(txt::kPcpiCualificacionProfesional);
    return recortar(columnas(lineaDe(c.tablaInformaL, c.numInformaL, kLineaEncabezado), 4, 63));
}

std::vector<std::string> lineasPrograma(const Comunes& c, int t, int desde, int hasta) {
    std::vector<std::string> r;
    if (t < 1) return r;
    for (int k = desde; k <= hasta; ++k)
        r.push_back(quitarBlancos(lineaDe(c.tablaIpmodulos, c.numIpmodulos, kLineasPrograma * (t - 1) + k)));
    return r;
}

std::vector<std::string> vistaPreviaBasica(const Comunes& c, int t) {
    std::vector<std::string> r{"    " + c.textos.t(txt::kSalidasProfesionales)};
    anadir(r, c.modoBasica ? salidasProfesionales(c, TipoFp::basica, t) : lineasPrograma(c, t, 1, 5));
    return r;
}

int encabezadoDetalle(DetalleBasica d) {
    switch (d) {
        case DetalleBasica::requisitos:
            return txt::kRequisitosAccesoMedio;
        case DetalleBasica::estudios:
        case DetalleBasica::trabajo:
            break;
    }
    return txt::kModulosEstudianBasica;  // the studies and the work view share their heading
}

std::vector<std::string> detalleBasica(const Comunes& c, DetalleBasica d, int t) {
    std::vector<std::string> r;
    const bool basica = c.modoBasica;
    switch (d) {
        case DetalleBasica::requisitos:
            return seccionBasica(c, basica ? 8 : 38);
        case DetalleBasica::estudios:
            if (basica) {
                r = seccionBasica(c, 9);
                r.emplace_back();
                anadir(r, modulosDeTitulo(c, TipoFp::basica, t));
            } else {
                r.push_back(c.textos.t(txt::kEstudia));
                anadir(r, seccionBasica(c, 39));
            }
            return r;
        case DetalleBasica::trabajo:
            if (basica) {
                r = {"", "  " + c.textos.t(txt::kPuestosTrabajoEncabezado)};
                anadir(r, salidasProfesionales(c, TipoFp::basica, t));
                r.emplace_back();
                anadir(r, seccionBasica(c, 10));
            } else {
                r.push_back("  " + c.textos.t(txt::kEstudia));
                anadir(r, lineasPrograma(c, t, 1, 5));
                r.push_back("  " + c.textos.t(txt::kPuestosTrabajoEncabezado));
                anadir(r, lineasPrograma(c, t, 6, 10));
            }
            return r;
    }
    return r;
}

Impreso informeTituloBasica(const Comunes& c, int t, int comunidad, const std::vector<FilaCentro>& centros) {
    const auto& x = c.textos;
    Impreso r;
    r.titulo = x.t(txt::kPcpi) + " - " + x.t(txt::kFpBasica);
    r.lineas.push_back(recortar(filaTituloBasica(c, t)) + " (" + x.t(txt::kPcpi) + " - " +
                       x.t(txt::kFpBasica) + ")");
    for (auto d : {DetalleBasica::requisitos, DetalleBasica::estudios, DetalleBasica::trabajo}) {
        r.lineas.push_back("** " + x.t(encabezadoDetalle(d)) + " **");
        r.negritas.push_back(static_cast<int>(r.lineas.size()));
        anadir(r.lineas, detalleBasica(c, d, t));
        r.lineas.emplace_back();
    }
    r.lineas.emplace_back();
    if (comunidad >= 1 && comunidad <= kComunidades) {
        r.lineas.push_back(x.t(txt::kCentrosDondeImparte));
        r.negritas.push_back(static_cast<int>(r.lineas.size()));
        const std::string nombre =
            quitarBlancos(columnas(lineaDe(c.tablaComunida, c.numComunida, comunidad), 3, 32));
        r.lineas.push_back("***  " + mayusculas(nombre) + "  ***");
        r.negritas.push_back(static_cast<int>(r.lineas.size()));
        for (const auto& f : centros) r.lineas.push_back(f.texto + "  " + f.telefono);
    }
    r.anchoFijo = true;
    r.tamano = 10;
    return r;
}

// ---- Places ------------------------------------------------------------------

bool zonaGrande(const std::string& codigoProvincia) {
    static constexpr const char* kGrandes[] = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};
    return std::find(std::begin(kGrandes), std::end(kGrandes), codigoProvincia) != std::end(kGrandes);
}

std::vector<int> lugaresConTitulos(const Comunes& c, TipoFp tipo, int lista, char zona) {
    std::vector<int> r;
    for (int p : lugaresEnZona(c, tipo, lista, zona))
        if (!titulosDeLugar(c, tipo, lista, p).empty()) r.push_back(p);
    return r;
}

std::vector<Localidad> localidadesDe(const TablaTexto& tabla, const std::vector<int>& lugares, bool grande) {
    std::vector<Localidad> r;
    std::string anterior;
    for (int p : lugares) {
        const std::string clave = columnas(tabla[static_cast<std::size_t>(p)], 2, grande ? 36 : 18);
        if (!r.empty() && clave == anterior) continue;
        r.push_back({recortar(clave), p});
        anterior = clave;
    }
    return r;
}

ListadoLugares listarLugares(const Comunes& c, TipoFp tipo, const TablaTexto& tabla, int lista,
                             const std::vector<int>& lugares, int marcado,
                             const std::function<std::string(int)>& textoTitulo) {
    ListadoLugares r;
    for (int p : lugares) {
        const auto titulos = titulosDeLugar(c, tipo, lista, p);
        if (titulos.empty()) continue;
        const std::string_view l = tabla[static_cast<std::size_t>(p)];
        if (p == marcado) r.filaMarcada = static_cast<int>(r.filas.size());
        r.filas.push_back({"-" + columnas(l, 2, 45), telefonoVisible(columnas(l, 46, 54))});
        for (int t : titulos) r.filas.push_back({textoTitulo(t), ""});
        r.filas.push_back({"", ""});
    }
    return r;
}

std::string filaTituloBasica(const Comunes& c, int t) {
    if (t < 1 || t > numLineasTitulos(c, TipoFp::basica)) return {};
    return quitarBlancos(columnas(c.tablaFpBasica[static_cast<std::size_t>(t)], 2, 61));
}

Impreso informeLugaresBasica(const Comunes& c, const std::string& nombreZona,
                             const std::vector<FilaCentro>& filas) {
    const auto& x = c.textos;
    Impreso r;
    r.titulo = x.t(txt::kPcpi) + " - " + x.t(txt::kFpBasica);
    r.lineas.push_back(x.t(txt::kOfertaEstudios) + ": " + quitarBlancos(nombreZona) + " - " +
                       x.t(txt::kPcpi) + " - " + x.t(txt::kFpBasica));
    for (const auto& f : filas)
        r.lineas.push_back(primerosCaracteres(f.texto + std::string(44, ' '), 44) + f.telefono);
    r.anchoFijo = true;
    r.tamano = 10;
    return r;
}

}  // namespace talvira
