// The vocational titles and places as the FP windows walk them: family groups,
// the titles of a family header, jobs, modules and requirements, which
// communities offer a title, the centres of a community for a title, and the
// places of a Catalan comarca and of a Madrid zone. The world is built in memory
// (titles files through their own loader), a handful of lines each.

#include "core/cargasfp.h"
#include "core/formatos.h"
#include "core/listadofp.h"
#include "core/ofertasfp.h"
#include "core/texto.h"
#include "core/titulosfp.h"
#include "prueba_carga.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace talvira;

namespace {

// A small vocational world. Community k (1..19) has its first province at index
// 2k − 1; Andalucía (1) has two province lines, Ceuta (18) none, every other
// community one. Province index i goes to place list 1 + (i mod 4), zone
// letter 'A' + i / 4, so each province has its own zone.
struct MundoFp : PruebaDeCarga {
    Comunes c;

    MundoFp() {
        TablaTexto t = tabla75();  // every interface text n reads "T<n>"
        for (int n = 1; n <= Textos::kUltimo; ++n)
            t.poner(static_cast<std::size_t>(n), "T" + std::to_string(n));
        c.textos.copiarTextos(t);
        for (int k = 1; k <= kComunidades; ++k) comunida(k, 2 * k - 1, "Comunidad " + std::to_string(k));
        provincia(1, "Almería");
        provincia(1, "Cádiz");
        for (int k = 2; k <= kComunidades; ++k)
            if (k != 18) provincia(k, "Provincia " + std::to_string(k));
        for (int i = 1; i <= 64; ++i) c.codigoProvincia[static_cast<std::size_t>(i)] = codigo(i);
    }

    static std::string codigo(int i) { return std::string(1, char('1' + i % 4)) + char('A' + i / 4); }

    void comunida(int k, int primera, const std::string& nombre) {
        char d[3];
        std::snprintf(d, sizeof d, "%02d", primera);
        c.tablaComunida.poner(static_cast<std::size_t>(k), ajustarAncho(d + nombre, 50));
        c.numComunida = std::max(c.numComunida, k);
    }
    void provincia(int comunidad, const std::string& nombre) {
        char d[3];
        std::snprintf(d, sizeof d, "%02d", comunidad);
        const int n = std::max(c.numComunida, kComunidades) + 1;
        c.tablaComunida.poner(static_cast<std::size_t>(n), ajustarAncho(d + nombre, 50));
        c.numComunida = n;
    }

    // Adds a place to province index i's list and zone; returns (list, place).
    std::pair<int, int> lugar(int provincia, const std::string& texto, const std::string& telefono,
                              const std::vector<int>& titulos) {
        const std::string cod = codigo(provincia);
        const int lista = cod[0] - '0';
        int* num[] = {nullptr, &c.numLu1, &c.numLu2, &c.numLu3, &c.numLu4};
        TablaTexto* tabla[] = {nullptr, &c.tablaLu1, &c.tablaLu2, &c.tablaLu3, &c.tablaLu4};
        const int p = ++*num[lista];
        tabla[lista]->poner(static_cast<std::size_t>(p),
                            ajustarAncho(cod.substr(1) + ajustarAncho(texto, 44) + telefono, 60));
        ofrecer(lista, p, titulos);
        return {lista, p};
    }
    void ofrecer(int lista, int lugar, const std::vector<int>& titulos, TipoFp tipo = TipoFp::medio) {
        auto& tabla = tipo == TipoFp::medio      ? c.datosLugGm
                      : tipo == TipoFp::superior ? c.datosLugGs
                                                 : c.datosLugBasica;
        auto& b = tabla.bytes();
        const auto base = tabla.formato().offset(lista, lugar);
        formato::escribirInt32(b, base, static_cast<int>(titulos.size()));
        for (std::size_t k = 0; k < titulos.size(); ++k)
            formato::escribirInt32(b, base + 4 * (k + 1), titulos[k]);
    }

    // Catalonia's tail of "lu4" and Madrid's block of "lu2", their comarca and zone
    // files, loaded and joined as the grado superior window does at creation.
    void comarcasYZonas() {
        // lu4: a line before the Catalan tail, then Girona's comarca "6B" and
        // Barcelona city ("A" → "5") with sub-zone letters in column 45
        auto lu = [](char zona, const std::string& texto, char subzona) {
            return ajustarAncho(std::string(1, zona) + ajustarAncho(texto, 43) + subzona + "000400001", 60);
        };
        const std::vector<std::string> lu4 = {
            lu('1', "Ceuta  IES", 'Z'), lu('5', "Igualada  Institut Anoia", 'A'),
            lu('6', "Figueres  Institut Empordà", 'B'), lu('A', "Barcelona  Institut Eixample", 'P')};
        for (std::size_t i = 0; i < lu4.size(); ++i) c.tablaLu4.poner(i + 1, lu4[i]);
        c.numLu4 = 4;
        const std::vector<std::string> lu2 = {lu('8', "Alcalá  IES Complutense", 'B'),
                                              lu('H', "Madrid  IES Retiro", 'C'),
                                              lu('8', "Getafe  IES Sur", 'B'), lu('D', "Cuenca  IES", 'B')};
        for (std::size_t i = 0; i < lu2.size(); ++i) c.tablaLu2.poner(i + 1, lu2[i]);
        c.numLu2 = 4;

        std::string comarcas;
        for (int m = 1; m <= 41; ++m) {
            char l[40];
            std::snprintf(l, sizeof l, "%s%02dComarca %d\n", m == 7 ? "6B" : m == 37 ? "5P" : "9Z", m, m);
            comarcas += l;
        }
        comarcas += "5AIgualada\n";
        dir.escribir("comarcas", comarcas);
        dir.escribir("comarcasm", "8B01Alcal\xe1 de Henares\n8C02Madrid\n8B01Getafe\n");
        const auto antes = std::filesystem::current_path();
        std::filesystem::current_path(dir.ruta());
        cargarFicherosSuperior(c, avisos);
        std::filesystem::current_path(antes);
        ASSERT_TRUE(avisos.mensajes.empty());
    }

    // Loads a titles file of the given lines as the program does (both loaders).
    void titulosGm(const std::vector<std::string>& lineas) {
        std::string s;
        for (const auto& l : lineas) s += *utf8ALatin(l) + "\n";  // the files are Latin-1
        const auto ruta = dir.escribir("fp2", s);
        ASSERT_TRUE(cargarTabla(ctx, ruta, c.tablaFp2, c.numFp2, 60));
        ASSERT_TRUE(cargarTitulos(ctx, ruta, c.titulosFp2, c.numTitulosFp2, 60, c.lineaTituloFp2));
        c.numPrincipalesFp2 = familiasPrincipales(c.titulosFp2, c.numTitulosFp2);
    }
    void familias(const std::vector<std::string>& lineas) {
        for (std::size_t i = 0; i < lineas.size(); ++i) c.tablaFamilias.poner(i + 1, lineas[i]);
        c.numFamilias = static_cast<int>(lineas.size());
        prepararFamilias(c);
    }
};

std::vector<std::string> nombres(const std::vector<FilaFamilia>& filas) {
    std::vector<std::string> r;
    for (const auto& f : filas) r.push_back(std::to_string(f.cabecera) + " " + f.nombre);
    return r;
}

std::vector<std::string> textos(const std::vector<FilaCentro>& filas) {
    std::vector<std::string> r;
    for (const auto& f : filas) r.push_back(quitarBlancos(f.texto) + "|" + f.telefono);
    return r;
}

// The families file up to its last grado superior group: 26 families, blank
// lines, a heading line before each kind of groups.
std::vector<std::string> ficheroFamilias(const std::vector<std::string>& gm,
                                         const std::vector<std::string>& gs) {
    std::vector<std::string> l;
    for (int k = 1; k <= 26; ++k)
        l.push_back(std::string(1, char('A' + k - 1)) + "Familia " + std::to_string(k));
    l.insert(l.end(), {"", "", "Grupos de grado medio:"});
    l.insert(l.end(), gm.begin(), gm.end());
    if (!gs.empty()) {
        l.push_back("Grupos de grado superior:");
        l.insert(l.end(), gs.begin(), gs.end());
    }
    return l;
}

}  // namespace

using Formacion = MundoFp;

TEST_F(Formacion, LosGruposSalenDeLasLineasDeFamiliasYElRestoQuedaEnBlanco) {
    std::vector<std::string> gm(9, "000000Vacío");
    gm[0] = "010321Agricultura, mar y medio ambiente";
    gm[1] = "0x0400Con un hueco que no es número   ";
    gm[5] = "022400Deporte, artes y oficios";
    familias(ficheroFamilias(gm, {}));  // 38 lines: no grado superior groups

    EXPECT_EQ(c.numFamilias, 26);
    EXPECT_EQ(c.gruposGm.num, 9);
    EXPECT_EQ(c.gruposGm.nombres[1], "Agricultura, mar y medio ambiente");
    EXPECT_EQ(cabecerasDeGrupo(c, TipoFp::medio, 1), (std::vector<int>{1, 3, 21}));
    EXPECT_EQ(cabecerasDeGrupo(c, TipoFp::medio, 2), (std::vector<int>{4}));
    EXPECT_EQ(c.gruposGm.nombres[2], "Con un hueco que no es número");
    EXPECT_TRUE(cabecerasDeGrupo(c, TipoFp::medio, 3).empty());
    EXPECT_TRUE(cabecerasDeGrupo(c, TipoFp::medio, 10).empty());
    for (int g = 1; g <= 9; ++g) {
        EXPECT_EQ(c.gruposGs.nombres[static_cast<std::size_t>(g)], "") << g;
        EXPECT_TRUE(cabecerasDeGrupo(c, TipoFp::superior, g).empty()) << g;
    }
}

TEST_F(Formacion, ElGrupoSeisAnadeLasFamiliasDeSegundaCategoria) {
    titulosGm({"-Agraria", "Jardinería", "-Deportivas", "Conducción", "-Química", "Laboratorio",
               "-|Artes Plásticas", "Cerámica", "-|Diseño"});
    std::vector<std::string> gm(9, "000000Vacío");
    gm[0] = "010300Uno";
    gm[5] = "020305Deporte y artes";  // a third slot is overwritten by the second category
    familias(ficheroFamilias(gm, {}));

    EXPECT_EQ(c.numPrincipalesFp2, 3);
    EXPECT_EQ(nombres(familiasDeGrupo(c, TipoFp::medio, 1)),
              (std::vector<std::string>{"1 Agraria", "3 Química"}));
    EXPECT_EQ(nombres(familiasDeGrupo(c, TipoFp::medio, 6)),
              (std::vector<std::string>{"2 Deportivas", "3 Química", "4 Artes Plásticas", "5 Diseño"}));

    // Without any "|" header the main count stays 0: every header follows the group's own.
    titulosGm({"-Agraria", "Jardinería", "-Deportivas"});
    EXPECT_EQ(c.numPrincipalesFp2, 0);
    EXPECT_EQ(nombres(familiasDeGrupo(c, TipoFp::medio, 6)),
              (std::vector<std::string>{"2 Deportivas", "3 ", "1 Agraria", "2 Deportivas"}));
}

TEST_F(Formacion, LosTitulosDeUnaCabeceraSonSusLineasHastaLaSiguiente) {
    titulosGm({"-Agraria", "Jardinería y Floristería   ", "Producción Agropecuaria", "-Sin títulos",
               "-Química", "Laboratorio"});
    ASSERT_EQ(numCabeceras(c, TipoFp::medio), 3);
    EXPECT_EQ(familiaDeCabecera(c, TipoFp::medio, 2), "Sin títulos");
    EXPECT_EQ(titulosDeCabecera(c, TipoFp::medio, 1), (std::vector<int>{2, 3}));
    EXPECT_TRUE(titulosDeCabecera(c, TipoFp::medio, 2).empty());
    EXPECT_EQ(titulosDeCabecera(c, TipoFp::medio, 3), (std::vector<int>{6}));  // the last runs to the end
    EXPECT_TRUE(titulosDeCabecera(c, TipoFp::medio, 4).empty());
    EXPECT_EQ(nombreDeTitulo(c, TipoFp::medio, 2), "Jardinería y Floristería");
    EXPECT_EQ(nombreDeTitulo(c, TipoFp::medio, 7), "");
}

TEST_F(Formacion, PuestosModulosYRequisitos) {
    titulosGm({"-Agraria", "Jardinería"});
    const char* bloque[] = {"Jardinero", "", "Florista", "", "", "Fundamentos", "Taller", "Viveros"};
    for (int k = 0; k < 8; ++k) c.bloquesAsignagm.poner(2, k + 1, ajustarAncho(bloque[k], 60));
    EXPECT_EQ(salidasProfesionales(c, TipoFp::medio, 2),
              (std::vector<std::string>{"Jardinero", "", "Florista", "", ""}));
    const auto m = modulosDeTitulo(c, TipoFp::medio, 2);
    ASSERT_EQ(m.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 4),
              (std::vector<std::string>{"Fundamentos", "Taller", "Viveros", ""}));
    // the detail list puts a blank row after the first module when a second follows
    const auto vista = modulosEnLista(m);
    EXPECT_EQ(std::vector<std::string>(vista.begin(), vista.begin() + 3),
              (std::vector<std::string>{"Fundamentos", "", "Taller"}));
    EXPECT_EQ(modulosEnLista({"Solo uno", ""}), (std::vector<std::string>{"Solo uno", ""}));
    EXPECT_TRUE(salidasProfesionales(c, TipoFp::medio, 3).empty());

    const char* informa[] = {"16Otra cosa", "17REQUISITOS DE ACCESO", "1 no", "17- Graduado en ESO   "};
    for (int k = 0; k < 4; ++k)
        c.tablaInforma.poner(static_cast<std::size_t>(k + 1), ajustarAncho(informa[k], 60));
    c.numInforma = 4;
    EXPECT_EQ(requisitosGradoMedio(c),
              (std::vector<std::string>{"REQUISITOS DE ACCESO", "- Graduado en ESO"}));

    c.numFp = 2;
    c.numReqfp = 3;
    for (int k = 1; k <= 3; ++k)
        c.tablaReqfp.poner(static_cast<std::size_t>(k), ajustarAncho("Requisito " + std::to_string(k), 50));
    formato::escribirInt32(c.datosFps.bytes(), formato::datfps.offset(1, 5), 3);
    formato::escribirInt32(c.datosFps.bytes(), formato::datfps.offset(1, 17), 1);
    EXPECT_EQ(requisitosGradoSuperior(c, 1), (std::vector<std::string>{"Requisito 3", "Requisito 1"}));
    EXPECT_TRUE(requisitosGradoSuperior(c, 2).empty());  // every position 0
    EXPECT_EQ(datosTitulo(c, TipoFp::superior, 1).size(), 25u);
    EXPECT_EQ(datosTitulo(c, TipoFp::medio, 1).size(), 7u);
}

TEST_F(Formacion, ProvinciasDeUnaComunidad) {
    const auto andalucia = provinciasDe(c, 1);
    ASSERT_EQ(andalucia.size(), 2u);
    EXPECT_EQ(andalucia[0].indice, 1);
    EXPECT_EQ(andalucia[1].indice, 2);
    EXPECT_EQ(andalucia[1].nombre, "Cádiz");
    EXPECT_EQ(provinciaDeComunidad(c, 1, 2), 2);
    const auto ceuta = provinciasDe(c, 18);  // no province line: itself
    ASSERT_EQ(ceuta.size(), 1u);
    EXPECT_EQ(ceuta[0].indice, 35);
    EXPECT_EQ(ceuta[0].nombre, "Comunidad 18");
    EXPECT_EQ(listaDeProvincia(c, 5), 2);
    EXPECT_EQ(zonaDeProvincia(c, 5), 'B');
    c.codigoProvincia[5] = "9Z";
    EXPECT_EQ(listaDeProvincia(c, 5), 0);
}

TEST_F(Formacion, QueComunidadesOfrecenUnTitulo) {
    // title 7 only in Cádiz; title 9 somewhere in every community; title 8 at a
    // place whose count is 0
    lugar(2, "Cádiz       IES Uno", "000100001", {5, 7});
    for (int k = 1; k <= kComunidades; ++k)
        lugar(provinciaDeComunidad(c, k, 1), "Sitio       IES", "000100002", {9});
    const auto [lista, p] = lugar(3, "Aragón      IES Cero", "000100003", {8});
    formato::escribirInt32(c.datosLugGm.bytes(), formato::datluggm.offset(lista, p), 0);

    for (int k = 1; k <= kComunidades; ++k) {
        EXPECT_EQ(comunidadOfrece(c, TipoFp::medio, 7, k), k == 1) << k;
        EXPECT_TRUE(comunidadOfrece(c, TipoFp::medio, 9, k)) << k;
        EXPECT_FALSE(comunidadOfrece(c, TipoFp::medio, 8, k)) << k;
        EXPECT_FALSE(comunidadOfrece(c, TipoFp::superior, 9, k)) << k;  // another offer table
    }
    EXPECT_TRUE(titulosDeLugar(c, TipoFp::medio, lista, p).empty());
    // a province sent to no place list is skipped
    c.codigoProvincia[2] = "0" + codigo(2).substr(1);
    EXPECT_FALSE(comunidadOfrece(c, TipoFp::medio, 7, 1));
}

TEST_F(Formacion, LosCentrosDeUnaComunidadPorProvincias) {
    lugar(1, "Almería     IES Alborán", "000100001", {4});
    lugar(1, "Almería     IES Otro", "000100002", {5});
    lugar(2, "Cádiz       IES Bahía", "000100003", {4, 5});
    lugar(3, "Aragón      IES Cierzo", "976555004", {4});

    EXPECT_EQ(textos(lugaresDeTitulo(c, TipoFp::medio, 4, 1)),
              (std::vector<std::string>{"- Almería|", "Almería     IES Alborán|\xE2\x80\x94", "|", "- Cádiz|",
                                        "Cádiz       IES Bahía|\xE2\x80\x94", "|"}));
    const auto filas = lugaresDeTitulo(c, TipoFp::medio, 4, 1);
    EXPECT_EQ(longitudCaracteres(filas[0].texto), 44u);
    EXPECT_EQ(textos(lugaresDeTitulo(c, TipoFp::medio, 5, 1)).front(), "- Almería|");
    // a province without a centre for the title drops its heading, not its blank row
    // (the printout's line count asks for communities by it)
    lugar(1, "Almería     IES Tercero", "000100005", {6});
    EXPECT_EQ(textos(lugaresDeTitulo(c, TipoFp::medio, 6, 1)),
              (std::vector<std::string>{"- Almería|", "Almería     IES Tercero|\xE2\x80\x94", "|", "|"}));
    lugar(2, "Cádiz       IES Cuarto", "000100006", {7});
    EXPECT_EQ(textos(lugaresDeTitulo(c, TipoFp::medio, 7, 1)),
              (std::vector<std::string>{"|", "- Cádiz|", "Cádiz       IES Cuarto|\xE2\x80\x94", "|"}));
    // one province: no heading; none at all: nothing
    EXPECT_EQ(textos(lugaresDeTitulo(c, TipoFp::medio, 4, 2)),
              (std::vector<std::string>{"Aragón      IES Cierzo|976555004", "|"}));
    EXPECT_TRUE(lugaresDeTitulo(c, TipoFp::medio, 4, 3).empty());
}

TEST_F(Formacion, LugaresDeUnaComarcaYDeUnaZonaDeMadrid) {
    comarcasYZonas();
    EXPECT_EQ(lugaresDeComarca(c, 7), (std::vector<int>{3}));
    EXPECT_EQ(lugaresDeComarca(c, 37), (std::vector<int>{4}));  // Barcelona city, now zone 5
    EXPECT_EQ(lugaresDeComarca(c, 42), (std::vector<int>{2}));  // a locality line after the comarcas
    EXPECT_TRUE(lugaresDeComarca(c, 1).empty());
    EXPECT_EQ(lugaresDeZonaMadrid(c, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(lugaresDeZonaMadrid(c, 2), (std::vector<int>{2}));  // Madrid city, now zone 8
    EXPECT_TRUE(lugaresDeZonaMadrid(c, 3).empty());               // a zone without lines
    EXPECT_EQ(c.zonas.etiqueta(1), "Alcalá de Henares - Getafe");
}

// ---- Browsing by place: localities, listings and printouts -------------------------

namespace {

const std::string kRaya = "\xE2\x80\x94";  // a sample telephone as the views show it

std::vector<std::string> localidades(const LugaresFp& l) {
    std::vector<std::string> r;
    for (const auto& loc : l.localidades) r.push_back(loc.nombre + "@" + std::to_string(loc.primerLugar));
    return r;
}

std::vector<std::string> filas(const ListadoFp& l) {
    std::vector<std::string> r;
    for (const auto& f : l.filas)
        r.push_back(quitarBlancos(f.texto) + "|" + f.telefono +
                    (f.titulo ? "#" + std::to_string(f.titulo) : ""));
    return r;
}

// A printed row: the text in 44 characters, then the telephone.
std::string conTelefono(const std::string& texto, const std::string& telefono) {
    return primerosCaracteres(texto + std::string(44, ' '), 44) + telefono;
}

void ponerLineas(TablaTexto& t, int& num, const std::vector<std::string>& lineas) {
    for (std::size_t i = 0; i < lineas.size(); ++i) t.poner(i + 1, ajustarAncho(lineas[i], 60));
    num = static_cast<int>(lineas.size());
}

}  // namespace

// Cádiz (province 2: list 3, zone A): a place per line, its locality in columns
// 2..18; some teach grado medio, one only grado superior and basic training.
struct ListadoPorLugares : MundoFp {
    ListadoPorLugares() {
        ponerLineas(c.tablaFp2, c.numFp2,
                    {"-Agraria", "Jardinería", "-Química", "Laboratorio", "Planta Química"});
        ponerLineas(c.tablaFp, c.numFp, {"-Agraria", "Paisajismo", "Ganadería"});
        ponerLineas(c.tablaFpBasica, c.numFpBasica, {"2Agro-jardinería", "3Cocina"});
        lugar(2, "Cádiz            IES Bahía", "000100001", {4});
        const auto [lista, caleta] = lugar(2, "Cádiz            IES Caleta", "000100002", {});
        ofrecer(lista, caleta, {3}, TipoFp::superior);
        ofrecer(lista, caleta, {1}, TipoFp::basica);
        lugar(2, "Jerez            IES Uno", "956123003", {4, 5});
        lugar(2, "Cádiz            IES Tercero", "000100004", {5});
        lugar(2, "Cádiz            IES Vacío", "000100005", {});
        lugar(6, "Zaragoza         IES Otra zona", "000100006", {4});  // list 3 as well, zone B
        lugar(1, "Almería          IES Otra lista", "000100007", {4});
    }
};

TEST_F(ListadoPorLugares, LasLocalidadesDeUnaProvincia) {
    struct Caso {
        bool todaFp;
        std::vector<int> lugares;
        std::vector<std::string> localidades;
    };
    // the same key further down is another locality; without the all-FP view the
    // places teaching no grado medio title are left out
    for (const Caso& caso : {Caso{false, {1, 3, 4}, {"Cádiz@1", "Jerez@3", "Cádiz@4"}},
                             Caso{true, {1, 2, 3, 4, 5}, {"Cádiz@1", "Jerez@3", "Cádiz@4"}}}) {
        const auto l = lugaresDeProvinciaFp(c, TipoFp::medio, 2, caso.todaFp);
        EXPECT_EQ(l.lista, 3);
        EXPECT_EQ(l.lugares, caso.lugares) << caso.todaFp;
        EXPECT_EQ(localidades(l), caso.localidades) << caso.todaFp;
    }
    // a province sent to no place list has no places
    c.codigoProvincia[2] = "9A";
    EXPECT_TRUE(lugaresDeProvinciaFp(c, TipoFp::medio, 2, true).lugares.empty());
}

TEST_F(ListadoPorLugares, UnaZonaGrandeAgrupaPorUnaClaveMasLarga) {
    // Aragón's province 3 is zone "4A", one of the large zones; Cantabria's
    // province 11 ("4C") is not: the same two lines make two or one locality.
    EXPECT_TRUE(esZonaGrande("4A"));
    EXPECT_FALSE(esZonaGrande("4C"));
    for (int provincia : {3, 11}) {
        lugar(provincia, "Zaragoza         Delicias          IES A", "000100008", {4});
        lugar(provincia, "Zaragoza         Actur             IES B", "000100009", {4});
    }
    EXPECT_EQ(localidades(lugaresDeProvinciaFp(c, TipoFp::medio, 3, false)),
              (std::vector<std::string>{"Zaragoza         Delicias@1", "Zaragoza         Actur@2"}));
    EXPECT_EQ(localidades(lugaresDeProvinciaFp(c, TipoFp::medio, 11, false)),
              (std::vector<std::string>{"Zaragoza@3"}));
}

TEST_F(ListadoPorLugares, ElListadoSoloDeGradoMedioYElDeTodaLaFp) {
    const std::vector<int> todos = {1, 2, 3, 4, 5};
    // grado medio only: each title row knows its title; the Caleta (no grado
    // medio) and the empty place are left out; the chosen locality's heading is
    // the row the grid scrolls to
    const auto gm = listadoLugaresFp(c, TipoFp::medio, 3, todos, false, 3);
    EXPECT_EQ(filas(gm), (std::vector<std::string>{
                             "-Cádiz            IES Bahía|" + kRaya, "Laboratorio|#4", "|",
                             "-Jerez            IES Uno|956123003", "Laboratorio|#4", "Planta Química|#5",
                             "|", "-Cádiz            IES Tercero|" + kRaya, "Planta Química|#5", "|"}));
    EXPECT_EQ(gm.filaMarcada, 3);
    EXPECT_EQ(longitudCaracteres(gm.filas[0].texto), 45u);  // "-" + columns 2..45

    // all FP: grado superior, a separator, grado medio, a separator, basic training
    const auto todas = listadoLugaresFp(c, TipoFp::medio, 3, {1, 2, 5}, true, 5);
    EXPECT_EQ(filas(todas),
              (std::vector<std::string>{"-Cádiz            IES Bahía|" + kRaya, "GM Laboratorio|", " -----|",
                                        "|", "-Cádiz            IES Caleta|" + kRaya, "GS Ganadería|",
                                        " -----|", "T172/T263 Agro-jardinería|", "|"}));
    // the marked place offers nothing: the grid scrolls to where it would stand
    EXPECT_EQ(todas.filaMarcada, 9);
    // the grado superior window lists its own titles the same way
    EXPECT_EQ(filas(listadoLugaresFp(c, TipoFp::superior, 3, todos, false)),
              (std::vector<std::string>{"-Cádiz            IES Caleta|" + kRaya, "Ganadería|#3", "|"}));
}

TEST_F(ListadoPorLugares, LosLugaresDeUnaComarcaYDeUnaZonaDeMadrid) {
    comarcasYZonas();
    const auto comarca = lugaresDeComarcaFp(c, 7);
    EXPECT_EQ(comarca.lista, 4);
    EXPECT_EQ(comarca.lugares, (std::vector<int>{3}));
    const auto zona = lugaresDeZonaMadridFp(c, 1);
    EXPECT_EQ(zona.lista, 2);
    EXPECT_EQ(zona.lugares, (std::vector<int>{1, 3}));
    EXPECT_EQ(localidades(zona), (std::vector<std::string>{"Alcalá  IES Compl@1", "Getafe  IES Sur@3"}));
    ofrecer(2, 1, {});  // the line the fixture had there taught title 4
    ofrecer(2, 3, {4});
    EXPECT_EQ(filas(listadoLugaresFp(c, TipoFp::medio, zona.lista, zona.lugares, false)),
              (std::vector<std::string>{"-Getafe  IES Sur|" + kRaya, "Laboratorio|#4", "|"}));
    EXPECT_TRUE(lugaresDeZonaMadridFp(c, 3).lugares.empty());
}

TEST_F(ListadoPorLugares, ElImpresoDeUnListadoVaEnTresColumnasSinNegritas) {
    const auto imp = impresoListadoFp(c, "Cádiz   ", 113, listadoLugaresFp(c, TipoFp::medio, 3, {3}, false));
    EXPECT_EQ(imp.titulo, "T289: Cádiz - T113");
    ASSERT_EQ(imp.lineas.size(), 4u);
    // the first 44 characters of the place (the "-" counts), then its telephone
    EXPECT_EQ(imp.lineas[0], conTelefono("-Jerez            IES Uno", "956123003"));
    EXPECT_EQ(imp.lineas[1], "Laboratorio");
    EXPECT_TRUE(imp.negritas.empty());
    EXPECT_EQ(imp.rutina, Impreso::Rutina::columnas);
    EXPECT_TRUE(imp.anchoFijo);
}

TEST(ImpresoFp, ElUmbralParaElegirComunidades) {
    struct Caso {
        int lineas;
        bool todas, elegir;
    };
    for (const Caso& caso : {Caso{150, true, false}, Caso{151, true, true}, Caso{1500, false, false}})
        EXPECT_EQ(hayQueElegirComunidades(caso.lineas, caso.todas), caso.elegir)
            << caso.lineas << " " << caso.todas;
}

TEST_F(ListadoPorLugares, ElImpresoDeUnTituloConLosCentrosDeCadaComunidad) {
    comunida(1, 1, "Andalucía");
    const char* bloque[] = {"Analista", "", "", "", "", "Muestreo", "Ensayos", "", "", "", "", "", "",
                            "",         "", "", "", "", "",         "",        "", "", "", "", ""};
    for (int k = 0; k < 25; ++k) c.bloquesAsignagm.poner(4, k + 1, ajustarAncho(bloque[k], 60));
    c.tablaInforma.poner(1, ajustarAncho("17- Graduado en ESO", 60));
    c.numInforma = 1;
    lugar(3, "Huesca           IES Pirineo", "000100010", {4});  // Aragón

    const auto r = impresoTituloGm(c, 4, {});
    const auto& imp = r.impreso;
    EXPECT_EQ(imp.titulo, "Laboratorio (T113)");
    // of the twenty module lines only ten trailing blanks go
    std::vector<std::string> esperado = {"** T29 **",
                                         "- Graduado en ESO",
                                         "** T199 **",
                                         "Analista",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "** T312 **",
                                         "Muestreo",
                                         "Ensayos",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         std::string(34, '_'),
                                         "",
                                         "-T317",
                                         "",
                                         "***  ANDALUCÍA  ***",
                                         "",
                                         conTelefono("- Almería", ""),
                                         conTelefono("Almería          IES Otra lista", kRaya),
                                         "",
                                         conTelefono("- Cádiz", ""),
                                         conTelefono("Cádiz            IES Bahía", kRaya),
                                         conTelefono("Jerez            IES Uno", "956123003"),
                                         "",
                                         "***  COMUNIDAD 2  ***",
                                         "",
                                         conTelefono("Huesca           IES Pirineo", kRaya),
                                         ""};
    EXPECT_EQ(imp.lineas, esperado);
    EXPECT_EQ(imp.negritas, (std::vector<int>{1, 3, 9, 24, 33}));
    EXPECT_FALSE(r.elegirComunidades);

    // the communities picked, in the order picked
    const auto elegidas = impresoTituloGm(c, 4, {2}).impreso.lineas;
    EXPECT_EQ(std::vector<std::string>(elegidas.begin() + 23, elegidas.end()),
              (std::vector<std::string>{"***  COMUNIDAD 2  ***", "",
                                        conTelefono("Huesca           IES Pirineo", kRaya), ""}));

    // so many centres that all the communities make 151 lines: pick them first
    for (int k = 0; k < 120; ++k) lugar(5, "Sitio            IES " + std::to_string(k), "000100011", {4});
    EXPECT_TRUE(impresoTituloGm(c, 4, {}).elegirComunidades);
    EXPECT_FALSE(impresoTituloGm(c, 4, {2, 3}).elegirComunidades);
}

TEST(Texto, MayusculasConAcentos) {
    EXPECT_EQ(mayusculas("dónde se estudia: Peñíscola, Girona i Lleida (ç, ü, à)"),
              "DÓNDE SE ESTUDIA: PEÑÍSCOLA, GIRONA I LLEIDA (Ç, Ü, À)");
}
