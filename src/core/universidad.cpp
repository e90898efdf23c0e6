#include "core/universidad.h"

#include "core/fichero.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/titulosfp.h"

#include <algorithm>
#include <cstdio>

namespace talvira {

bool cargarMaterias(const ContextoCarga& ctx, const std::string& nombre, std::vector<std::string>& materias) {
    const auto fichero = leerTexto(nombre, kLineasTabla - 1);
    if (!fichero) {
        ctx.faltaFichero(nombre);
        return false;
    }
    materias.assign(1, std::string());
    for (const auto l : fichero->lineas) materias.push_back(cortarBytes(latinAUtf8(l), 70));
    return true;
}

void cargarFicherosIdioma(Comunes& c, DatosUniversidad& u, Avisos& avisos) {
    const auto ctx = c.contexto(avisos);
    cargarMaterias(ctx, c.ficheroIdioma("materiasp"), u.materias);
    if (cargarTabla(ctx, c.ficheroIdioma("carreran"), c.tablaCarreran, c.numCarreran, c.ancho60))
        c.tablaCarreran.poner(0, c.textos.t(txt::kGrados));
    cargarTabla(ctx, c.ficheroIdioma("carreranb"), c.tablaCarreranb, c.numCarreranb, c.ancho60);
    cargarTabla(ctx, c.ficheroIdioma("otros"), c.tablaOtros, c.numOtros, c.ancho50);
    cargarTabla(ctx, c.ficheroIdioma("itinerar"), c.tablaItinerar, u.numItinerar, c.ancho60);
    cargarTabla(ctx, c.ficheroIdioma("fp"), c.tablaFp, c.numFp, c.ancho60);
    if (cargarTitulos(ctx, c.ficheroIdioma("fp"), c.titulosFp, c.numTitulosFp, c.ancho60, c.lineaTituloFp))
        c.numPrincipalesFp = familiasPrincipales(c.titulosFp, c.numTitulosFp);
    cargarTabla(ctx, c.ficheroIdioma("reqfp"), c.tablaReqfp, c.numReqfp, c.ancho50);
    cargarBloques(ctx, c.ficheroIdioma("asignafp"), c.bloquesAsignafp);
    cargarBloques50(ctx, c.ficheroIdioma("asignaot"), c.bloquesAsignaot);
    leerTabla(ctx, c.ficheroIdioma("activida"), c.tablaActivida, c.numActivida);
    leerTabla(ctx, c.ficheroIdioma("familias"), c.tablaFamilias, c.numFamilias);
    prepararFamilias(c);
    cargarProfesiones(ctx, c.ficheroIdioma("profesio"), u.profesiones);
}

void cargarFicherosUniversidad(Comunes& c, DatosUniversidad& u, Avisos& avisos) {
    const auto ctx = c.contexto(avisos);
    if (cargarTabla(ctx, "comunida", c.tablaComunida, c.numComunida, c.ancho50))
        c.tablaComunida.poner(0, c.textos.t(txt::kComunidades));
    cargarLugares(ctx, "lugar", c.lugares);
    cargarComuint(ctx, "comuint", c.tablaComuint, c.numComuint);
    cargarTabla(ctx, "lu1", c.tablaLu1, c.numLu1, c.ancho60);
    cargarTabla(ctx, "lu2", c.tablaLu2, c.numLu2, c.ancho60);
    cargarTabla(ctx, "lu3", c.tablaLu3, c.numLu3, c.ancho60);
    cargarTabla(ctx, "lu4", c.tablaLu4, c.numLu4, c.ancho60);
    cargarListas(ctx, "datgrub", c.datosGrub);
    cargarListas(ctx, "datcarn", c.datosCarn);
    cargarRegistros(ctx, "datgrados", c.datosGrados);
    u.ramaDeGrado.assign(static_cast<std::size_t>(numGrados(c)) + 1, 0);
    for (int d = 1; d <= numGrados(c); ++d) u.ramaDeGrado[static_cast<std::size_t>(d)] = ramaGrado(c, d);
    cargarRegistros(ctx, "datfps", c.datosFps);
    cargarListas(ctx, "datluggs", c.datosLugGs);
    cargarDobles(ctx, "dobles", c.dobles, c.numDobles, c.buscadorGrados());
}

std::string textoNotaSimple(int nota) {
    char b[8];
    std::snprintf(b, sizeof b, "%3d", nota);
    const std::string s(b);
    return s.substr(0, s.size() - 1) + "," + s.back();
}

std::string textoNota(int nota) {
    const std::string s = textoNotaSimple(nota);
    return s == " 1,0" ? std::string("  - ") : s;
}

int numGrados(const Comunes& c) {
    return std::clamp(c.numCarreran, 0, DatosUniversidad::kMaxGrados);
}

std::string_view nombreCarrera(const Comunes& c, int d) {
    static const std::string vacio;
    if (d < 0 || d > numGrados(c)) return vacio;
    return c.tablaCarreran[static_cast<std::size_t>(d)];
}

std::string nombreCarreraRecortado(const Comunes& c, int d) {
    return recortar(nombreCarrera(c, d));
}

int ramaGrado(const Comunes& c, int d) {
    return c.datosGrados.campo(d, 1);
}
int grupoGrado(const Comunes& c, int d) {
    return c.datosGrados.campo(d, 2);
}
int codigoGrado(const Comunes& c, int d) {
    return c.datosGrados.campo(d, 10);
}

std::vector<Oferta> ofertasGrado(const Comunes& c, int d) {
    std::vector<Oferta> r;
    if (d < 1 || d > numGrados(c)) return r;
    const auto unis = c.datosCarn.lista(1, d);
    const auto notas = c.datosCarn.lista(2, d);
    for (std::size_t k = 0; k < unis.size(); ++k) r.push_back({unis[k], k < notas.size() ? notas[k] : 0});
    return r;
}

std::string_view nombreUniversidad(const Comunes& c, int u) {
    static const std::string vacio;
    if (u < 1 || u > c.lugares.num) return vacio;
    return c.lugares.nombres[static_cast<std::size_t>(u)];
}

int comunidadUniversidad(const Comunes& c, int u) {
    if (u < 1 || u > c.lugares.num) return 0;
    return c.lugares.codigos[static_cast<std::size_t>(u)];
}

std::string_view webUniversidad(const Comunes& c, int u) {
    static const std::string vacio;
    if (u < 1 || u > c.lugares.num) return vacio;
    return c.lugares.detalles[static_cast<std::size_t>(u)];
}

std::string nombreComunidad(const Comunes& c, int k) {
    if (k < 1 || k > c.numComunida) return {};
    return recortar(columnasDesde(c.tablaComunida[static_cast<std::size_t>(k)], 3));
}

std::string nombreGrupo(const Comunes& c, int g) {
    if (g < 1 || g > c.numCarreranb) return {};
    return recortar(c.tablaCarreranb[static_cast<std::size_t>(g)]);
}

std::string nombreRama(const Comunes& c, int b) {
    if (b < 1 || b > 5) return {};
    return c.textos.t(txt::kFormacion + b);
}

std::string nombreMateria(const DatosUniversidad& u, int s) {
    if (s < 1 || s > u.numMaterias()) return {};
    return u.materias[static_cast<std::size_t>(s)];
}

std::vector<std::string> perfilGrado(const std::vector<std::string>& fichero, int codigo) {
    char marca[8];
    std::snprintf(marca, sizeof marca, "<<%3d", codigo);
    std::size_t i = 0;
    while (i < fichero.size() && fichero[i].find(marca) == std::string::npos) ++i;
    std::size_t fin = i + 1;
    while (fin < fichero.size() && fichero[fin].find("<<") == std::string::npos) ++fin;
    if (i >= fichero.size() || fin >= fichero.size()) return std::vector<std::string>(100, "  ");
    std::vector<std::string> r;
    for (std::size_t k = i + 2; k < fin; ++k)
        if (fichero[k].rfind("<<", 0) != 0) r.push_back(latinAUtf8(fichero[k]));
    return r;
}

}  // namespace talvira
