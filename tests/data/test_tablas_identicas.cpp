// Every table and buffer the loaders fill from the installed data set, compared
// byte for byte with what a plain reader makes of the same files by the loading
// rules (each line read with getline, each Latin-1 byte converted on its own,
// blanks added, characters and bytes counted one by one). The loaders read files
// whole and convert each line in one pass; this catches any byte they would get
// wrong on the real data.

#include <gtest/gtest.h>

#include "core/avisos.h"
#include "core/cargadores.h"
#include "core/comunes.h"
#include "datos_instalados.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace talvira;
using datos::ruta;

// ---- The plain reader ----

std::vector<std::string> lineas(const std::string& nombre) {
    std::ifstream f(ruta(nombre), std::ios::binary);
    std::vector<std::string> r;
    std::string l;
    while (std::getline(f, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

std::vector<std::uint8_t> bytes(const std::string& nombre) {
    std::ifstream f(ruta(nombre), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string utf8(const std::string& latin1) {
    std::string r;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 128) {
            r += char(c);
        } else {
            r += char(0xC0 | (c >> 6));
            r += char(0x80 | (c & 0x3F));
        }
    }
    return r;
}

bool continuacion(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string primeros(const std::string& s, std::size_t caracteres) {
    std::string r;
    std::size_t vistos = 0;
    for (char c : s) {
        if (!continuacion(c) && vistos++ == caracteres) break;
        r += c;
    }
    return r;
}

// Whole characters, one after another, while they fit in n bytes.
std::string hastaBytes(const std::string& s, std::size_t n) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t largo = 1;
        while (i + largo < s.size() && continuacion(s[i + largo])) ++largo;
        if (r.size() + largo > n) break;
        r.append(s, i, largo);
        i += largo;
    }
    return r;
}

std::string blancos(int ancho) {
    return std::string(static_cast<std::size_t>(ancho > 1 ? std::min(ancho - 1, 80) : 0), ' ');
}

std::string sinBlancosFinales(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string trozo(const std::string& l, std::size_t desde, std::size_t largo) {
    return desde < l.size() ? l.substr(desde, largo) : std::string();
}

// A line of cargarTabla: padded, `ancho` characters, at most `capacidad` bytes.
std::function<std::string(const std::string&)> ajustada(int ancho, std::size_t capacidad) {
    return [=](const std::string& l) {
        return hastaBytes(primeros(utf8(l) + blancos(ancho), static_cast<std::size_t>(ancho)), capacidad);
    };
}

// ---- The comparison ----

struct Comprobacion {
    std::string fichero;
    const TablaTexto* tabla;
    int num;
    std::function<std::string(const std::string&)> regla;
};

void comparar(const Comprobacion& k) {
    SCOPED_TRACE(k.fichero);
    const auto l = lineas(k.fichero);
    ASSERT_FALSE(l.empty());
    const auto n = std::min<std::size_t>(l.size(), k.tabla->elementos() - 1);
    EXPECT_EQ(k.num, int(n));
    for (std::size_t i = 1; i <= n; ++i) ASSERT_EQ((*k.tabla)[i], k.regla(l[i - 1])) << "línea " << i;
}

struct Cargado {
    AvisosGuardados avisos;
    bool error = false;
    ContextoCarga ctx{avisos, error};
    std::unique_ptr<Comunes> c = std::make_unique<Comunes>();
    int n[3] = {};
};

TEST(TablasIdenticas, LasTablasDeTextoSonLasDeUnaLecturaLlana) {
    Cargado d;
    auto& c = *d.c;
    auto& x = d.ctx;
    int* n = d.n;
    std::vector<Comprobacion> casos;
    auto tabla = [&](const char* f, TablaTexto& t, int& num, int ancho) {
        cargarTabla(x, ruta(f), t, num, ancho);
        casos.push_back({f, &t, num, ajustada(ancho, t.capacidad())});
    };
    tabla("carreran", c.tablaCarreran, c.numCarreran, 60);
    tabla("carreranb", c.tablaCarreranb, c.numCarreranb, 60);
    tabla("otros", c.tablaOtros, c.numOtros, 50);
    tabla("itinerar", c.tablaItinerar, n[0], 60);
    tabla("fp", c.tablaFp, c.numFp, 60);
    tabla("fp2", c.tablaFp2, c.numFp2, 60);
    tabla("reqfp", c.tablaReqfp, c.numReqfp, 50);
    tabla("comunida", c.tablaComunida, c.numComunida, 50);
    tabla("lu1", c.tablaLu1, c.numLu1, 60);
    tabla("lu2", c.tablaLu2, c.numLu2, 60);
    tabla("lu3", c.tablaLu3, c.numLu3, 60);
    tabla("lu4", c.tablaLu4, c.numLu4, 60);
    tabla("materias", c.tablaMaterias, c.numMaterias, 60);
    tabla("informa", c.tablaInforma, c.numInforma, 60);
    tabla("fps", c.tablaFps, n[1], 50);
    tabla("fpba", c.tablaFpBasica, c.numFpBasica, 60);
    tabla("ipmodulos", c.tablaIpmodulos, c.numIpmodulos, 60);
    tabla("certifica", c.tablaCertifica, c.numCertifica, 60);
    tabla("artesplas", c.tablaArtes, n[2], 90);

    for (auto [f, t, num] : {std::tuple{"activida", &c.tablaActivida, &c.numActivida},
                             std::tuple{"familias", &c.tablaFamilias, &c.numFamilias},
                             std::tuple{"certificah", &c.tablaCertificah, &c.numCertificah}}) {
        leerTabla(x, ruta(f), *t, *num);
        const auto capacidad = t->capacidad();
        casos.push_back({f, t, *num, [=](const std::string& l) { return utf8(l.substr(0, capacidad)); }});
    }
    for (auto [f, t, num] : {std::tuple{"informa_l", &c.tablaInformaL, &c.numInformaL},
                             std::tuple{"materias_l", &c.tablaMateriasL, &c.numMateriasL}}) {
        cargarTabla100(x, ruta(f), *t, *num, 60);
        casos.push_back(
            {f, t, *num, [](const std::string& l) { return hastaBytes(utf8(l) + blancos(60), 60); }});
    }
    cargarTextos(x, ruta("textos"), c.tablaTextos);
    casos.push_back({"textos", &c.tablaTextos, int(std::min<std::size_t>(lineas("textos").size(), 1100)),
                     [](const std::string& l) { return sinBlancosFinales(utf8(l)); }});
    cargarComuint(x, ruta("comuint"), c.tablaComuint, c.numComuint);
    casos.push_back({"comuint", &c.tablaComuint, c.numComuint, [](const std::string& l) {
                         return hastaBytes(utf8(sinBlancosFinales(trozo(l, 14, 100))), 60);
                     }});
    cargarLugares(x, ruta("lugar"), c.lugares);
    casos.push_back({"lugar", &c.lugares.nombres, c.lugares.num,
                     [](const std::string& l) { return hastaBytes(utf8(trozo(l, 2, 35)), 60); }});
    casos.push_back({"lugar", &c.lugares.detalles, c.lugares.num, [](const std::string& l) {
                         return hastaBytes(utf8(sinBlancosFinales(trozo(l, 37, 100))), 60);
                     }});

    EXPECT_TRUE(d.avisos.mensajes.empty());
    for (const auto& k : casos) comparar(k);
}

TEST(TablasIdenticas, LosTitulosYLosBloquesSonLosDeUnaLecturaLlana) {
    Cargado d;
    auto& c = *d.c;
    for (auto [f, t, num, linea] : {std::tuple{"fp", &c.titulosFp, &c.numTitulosFp, &c.lineaTituloFp},
                                    std::tuple{"fp2", &c.titulosFp2, &c.numTitulosFp2, &c.lineaTituloFp2}}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(cargarTitulos(d.ctx, ruta(f), *t, *num, 60, *linea));
        int esperadas = 0;
        const auto l = lineas(f);
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i].empty() || l[i][0] != '-') continue;
            ++esperadas;
            ASSERT_EQ((*t)[std::size_t(esperadas)], ajustada(60, 60)(l[i].substr(1)));
            ASSERT_EQ((*linea)[std::size_t(esperadas)], int(i + 1));
        }
        EXPECT_EQ(*num, esperadas);
    }
    for (auto [f, t, porBloque] :
         {std::tuple{"asignafp", &c.bloquesAsignafp, 25}, std::tuple{"asignagm", &c.bloquesAsignagm, 25},
          std::tuple{"asignaba", &c.bloquesAsignaba, 25}, std::tuple{"asignaot", &c.bloquesAsignaot, 50}}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(porBloque == 25 ? cargarBloques(d.ctx, ruta(f), *t)
                                    : cargarBloques50(d.ctx, ruta(f), *t));
        const auto l = lineas(f);
        for (std::size_t i = 0; i < l.size() && i < std::size_t(porBloque == 25 ? 5000 : 2500); ++i) {
            const int b = int(i) / (porBloque + 1) + 1, k = int(i) % (porBloque + 1);
            if (k == 0 || b > t->bloques()) continue;
            ASSERT_EQ(t->entrada(b, k), ajustada(60, 60)(l[i])) << "línea " << i + 1;
        }
    }
}

TEST(TablasIdenticas, LosFicherosBinariosYLasMascarasSonSusBytes) {
    Cargado d;
    auto& c = *d.c;
    const std::pair<const char*, std::vector<std::uint8_t>*> principio[] = {
        {"datgrados", &c.datosGrados.bytes()}, {"datfps", &c.datosFps.bytes()},
        {"datfpm", &c.datosFpm.bytes()},       {"datluggs", &c.datosLugGs.bytes()},
        {"datluggm", &c.datosLugGm.bytes()},   {"datlugbas", &c.datosLugBasica.bytes()},
    };
    ASSERT_TRUE(cargarRegistros(d.ctx, ruta("datgrados"), c.datosGrados));
    ASSERT_TRUE(cargarRegistros(d.ctx, ruta("datfps"), c.datosFps));
    ASSERT_TRUE(cargarRegistros(d.ctx, ruta("datfpm"), c.datosFpm));
    ASSERT_TRUE(cargarListas(d.ctx, ruta("datluggs"), c.datosLugGs));
    ASSERT_TRUE(cargarListas(d.ctx, ruta("datluggm"), c.datosLugGm));
    ASSERT_TRUE(cargarListas(d.ctx, ruta("datlugbas"), c.datosLugBasica));
    for (auto [f, destino] : principio) {
        const auto b = bytes(f);
        ASSERT_GE(b.size(), destino->size()) << f;
        EXPECT_TRUE(std::equal(destino->begin(), destino->end(), b.begin())) << f;
    }
    // Groups until the end of the file: the last one stays.
    ASSERT_TRUE(cargarListas(d.ctx, ruta("datcarn"), c.datosCarn));
    ASSERT_TRUE(cargarListas(d.ctx, ruta("datgrub"), c.datosGrub));
    for (auto [f, destino] :
         {std::pair{"datcarn", &c.datosCarn.bytes()}, std::pair{"datgrub", &c.datosGrub.bytes()}}) {
        const auto b = bytes(f);
        ASSERT_EQ(b.size() % destino->size(), 0u) << f;
        EXPECT_TRUE(std::equal(destino->begin(), destino->end(), b.end() - std::ptrdiff_t(destino->size())))
            << f;
    }

    ASSERT_TRUE(cargarMascaras(d.ctx, ruta("puntos3"), c.mascaras));
    const auto b = bytes("puntos3");
    int desde = 0;
    for (const Mascara* m : {&c.mascaras.comunidades, &c.mascaras.comarcas, &c.mascaras.zonasMadrid}) {
        for (int x = 1; x <= m->ancho(); ++x)
            for (int y = 1; y <= m->alto(); ++y)
                ASSERT_EQ(m->valor(x, y), b[((std::size_t(x) - 1) * 636 + std::size_t(desde + y) - 1) * 4])
                    << x << "," << y;
        desde += m->alto();
    }
    EXPECT_TRUE(d.avisos.mensajes.empty());
}

}  // namespace
