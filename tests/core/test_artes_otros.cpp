// Arts files (sections by their markers, the centre layouts of each discipline,
// the arts printout) and other studies (what a list click does, the end rule of
// a description) and the masters text file.

#include "carpeta_temporal.h"
#include "core/artes.h"
#include "core/informesgrados.h"
#include "core/otrosestudios.h"
#include "core/texto.h"

#include <gtest/gtest.h>

using namespace talvira;
using Lineas = std::vector<std::string>;

namespace {

// A file as the arts loader leaves it: padded to 90 characters, 60 bytes kept.
TablaTexto tablaDe(const Lineas& lineas) {
    auto t = tabla60();
    for (std::size_t i = 0; i < lineas.size(); ++i) t.poner(i + 1, ajustarAncho(lineas[i], 90));
    return t;
}

FicheroArtes fichero(Disciplina d, const Lineas& lineas) {
    return leerFicheroArtes(d, tablaDe(lineas), static_cast<int>(lineas.size()));
}

TablaTexto comunidades() {
    auto t = tabla60();
    t.poner(1, ajustarAncho("37Andalucía", 50));
    t.poner(13, ajustarAncho("47Madrid", 50));
    return t;
}

// A plastic-arts centre line: community, name and town, telephone, specialities.
std::string centro(const char* k, const char* nombre, const char* tel, const char* esp) {
    return std::string(k) + ajustarAncho(nombre, 22) + tel + " " + esp;
}

Lineas plasticas() {
    Lineas l{"- TÍTULOS",
             "< Título Superior de Diseño",
             "f1",
             "  - ESPECIALIDADES",
             "01Diseño Gráfico",
             "02Diseño de Interiores",
             "03Diseño de Moda"};
    for (int s = 4; s <= 16; ++s)
        l.push_back((s < 10 ? "0" : "") + std::to_string(s) + "Especialidad " + std::to_string(s));
    l.insert(l.end(), {centro("01", "Esc. Arte Sevilla", "000000101", "0102"), "C/ Ejemplo, 1 - Sevilla",
                       centro("01", "Esc. Arte Granada", "000000102", "03"), "C/ Ejemplo, 2 - Granada",
                       centro("13", "ESD Madrid", "915550103", "0103"), "C/ Ejemplo, 3 - Madrid"});
    return l;
}

const Lineas kMusica{"- MÚSICA",         "f1",
                     "< Composición",    "f2",
                     "01 Andalucía",     "  CSM de Málaga http://www.csm.es",
                     "  Centro sin web", "  http://www.sin-nombre.es",
                     "13 Madrid",        "  RCSM de Madrid http://www.rcsmm.eu"};

const Lineas kDanza{"- DANZA",          "f1", "< Pedagogía", "f2", "- Andalucía", "  CSD de Málaga",
                    "http://www.csd.es"};

Lineas drama() {
    return {"- ARTE DRAMÁTICO",
            "f1",
            "< Interpretación",
            "f2",
            "- Escuelas",
            "   Especialidades que imparte:",
            " Dirección Escénica y Dramaturgia",
            " Escenografía",
            " Interpretación textual",
            " Interpretación gestual",
            " Interpretación musical",
            " Interpretación de objetos",
            ajustarAncho("-RESAD (Madrid)", 25) + "000000501      136",
            "http://www.resad.es",
            ajustarAncho("-ESAD Sevilla", 25) + "000000503      3x1"};
}

}  // namespace

TEST(FicheroArtes, SinSusMarcasTodoVaALaPrimeraSeccionYNoHayEspecialidadesNiCentros) {
    struct Caso {
        const char* nombre;
        Disciplina disciplina;
        Lineas lineas;
    };
    const Caso casos[] = {
        {"artes plásticas sin f1", Disciplina::plasticas, {"- TÍTULOS", "01Diseño", "01Esc. Arte Sevilla"}},
        {"música sin marcas", Disciplina::musica, {"- MÚSICA", "01 Andalucía", "  CSM http://www.csm.es"}},
        {"música sin f2", Disciplina::musica, {"- MÚSICA", "f1", "< Composición", "01 Andalucía"}},
        {"danza con f2 antes de f1", Disciplina::danza, {"- DANZA", "f2", "f1", "< Pedagogía"}},
        {"arte dramático sin f2", Disciplina::dramatico, {"- ARTE", "f1", "-RESAD (Madrid)"}},
    };
    const auto comunida = comunidades();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto f = fichero(caso.disciplina, caso.lineas);
        EXPECT_FALSE(f.completo());
        EXPECT_EQ(seccionTitulos(f), caso.lineas);
        EXPECT_TRUE(seccionEspecialidades(f).empty());
        EXPECT_TRUE(centrosArtes(f, comunida).empty());
        EXPECT_TRUE(centrosPlasticas(f).empty());
    }
}

TEST(FicheroArtes, SeccionesDeTitulosYEspecialidadesSegunLasMarcas) {
    const auto p = fichero(Disciplina::plasticas, plasticas());
    EXPECT_EQ(seccionTitulos(p), (Lineas{"- TÍTULOS", "< Título Superior de Diseño"}));
    const auto esp = seccionEspecialidades(p);
    ASSERT_EQ(esp.size(), 17u);
    EXPECT_EQ(esp[0], "- ESPECIALIDADES");
    EXPECT_EQ(esp[1], "Diseño Gráfico");  // position s is speciality s
    EXPECT_EQ(esp[16], "Especialidad 16");

    const auto m = fichero(Disciplina::musica, kMusica);
    EXPECT_EQ(seccionTitulos(m), (Lineas{"- MÚSICA"}));
    EXPECT_EQ(seccionEspecialidades(m), (Lineas{"< Composición"}));
}

TEST(CentrosPlasticas, LineaDeCentroYDireccionConSusEspecialidades) {
    const auto centros = centrosPlasticas(fichero(Disciplina::plasticas, plasticas()));
    ASSERT_EQ(centros.size(), 3u);
    EXPECT_EQ(centros[0].comunidad, 1);
    EXPECT_EQ(centros[0].nombre, "Esc. Arte Sevilla");
    EXPECT_EQ(centros[0].telefono, "000000101");
    EXPECT_EQ(centros[0].direccion, "C/ Ejemplo, 1 - Sevilla");
    EXPECT_EQ(centros[0].especialidades, (std::vector<int>{1, 2}));
    EXPECT_EQ(centros[2].comunidad, 13);
    EXPECT_EQ(centros[2].especialidades, (std::vector<int>{1, 3}));
}

TEST(CentrosPlasticas, PorEspecialidadYPorComunidadBajoCabecerasDeComunidad) {
    const auto f = fichero(Disciplina::plasticas, plasticas());
    const auto comunida = comunidades();
    EXPECT_EQ(
        centrosPorEspecialidad(f, 1, comunida),
        (Lineas{"- Andalucía", "   Esc. Arte Sevilla  -  Tel. \xE2\x80\x94", "     C/ Ejemplo, 1 - Sevilla",
                "", "- Madrid", "   ESD Madrid  -  Tel. 915550103", "     C/ Ejemplo, 3 - Madrid", ""}));
    EXPECT_EQ(
        centrosPorEspecialidad(f, 3, comunida),
        (Lineas{"- Andalucía", "   Esc. Arte Granada  -  Tel. \xE2\x80\x94", "     C/ Ejemplo, 2 - Granada",
                "", "- Madrid", "   ESD Madrid  -  Tel. 915550103", "     C/ Ejemplo, 3 - Madrid", ""}));
    EXPECT_TRUE(centrosPorEspecialidad(f, 9, comunida).empty());
    EXPECT_EQ(centrosDeComunidad(f, 13, comunida, "No hay ningún centro aquí"),
              (Lineas{"- Madrid", "   ESD Madrid  -  Tel. 915550103", "     C/ Ejemplo, 3 - Madrid",
                      "      - Diseño Gráfico", "      - Diseño de Moda", ""}));
    EXPECT_EQ(centrosDeComunidad(f, 5, comunida, "No hay ningún centro aquí"),
              (Lineas{"No hay ningún centro aquí"}));
}

TEST(CentrosArtes, MusicaDanzaYArteDramaticoConSusDisposiciones) {
    const auto comunida = comunidades();
    struct Caso {
        const char* nombre;
        Disciplina disciplina;
        Lineas lineas, centros;
    };
    const Caso casos[] = {
        {"música: nombre hasta http y la dirección; sin http o con http antes de la columna 4, nada",
         Disciplina::musica,
         kMusica,
         {"- Andalucía", "  CSM de Málaga", "  http://www.csm.es", "- Madrid", "  RCSM de Madrid",
          "  http://www.rcsmm.eu"}},
        {"danza: tal cual",
         Disciplina::danza,
         kDanza,
         {"- Andalucía", "  CSD de Málaga", "http://www.csd.es"}},
        {"arte dramático: nombre, rótulo, especialidades por dígito hasta uno que no lo es, teléfono, web",
         Disciplina::dramatico,
         drama(),
         {"-RESAD (Madrid)", "   Especialidades que imparte:", "   Dirección Escénica y Dramaturgia",
          "   Interpretación textual", "   Interpretación de objetos", "Tel. \xE2\x80\x94",
          "http://www.resad.es", "", "-ESAD Sevilla",
          "   Especialidades que imparte:", "   Interpretación textual", "Tel. \xE2\x80\x94"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(centrosArtes(fichero(caso.disciplina, caso.lineas), comunida), caso.centros);
    }
}

TEST(InformeArtes, LineasYNegritasDeCadaDisciplina) {
    auto textos = tabla75();
    textos.poner(529, "Enseñanzas de Artes Plásticas");
    textos.poner(530, "Enseñanzas de Música");
    textos.poner(531, "Enseñanzas de Danza");
    textos.poner(532, "Enseñanzas de Arte Dramático");
    Textos t;
    t.copiarTextos(textos);
    const auto comunida = comunidades();
    struct Caso {
        Disciplina disciplina;
        Lineas fichero;
        const char* titulo;
        Lineas lineas;
    };
    // Every centre of every community, each with its specialities by name.
    const Lineas lineasPlasticas{"",
                                 "- TÍTULOS",
                                 "< Título Superior de Diseño",
                                 "- Andalucía",
                                 "   Esc. Arte Sevilla  -  Tel. \xE2\x80\x94",
                                 "     C/ Ejemplo, 1 - Sevilla",
                                 "      - Diseño Gráfico",
                                 "      - Diseño de Interiores",
                                 "",
                                 "   Esc. Arte Granada  -  Tel. \xE2\x80\x94",
                                 "     C/ Ejemplo, 2 - Granada",
                                 "      - Diseño de Moda",
                                 "",
                                 "- Madrid",
                                 "   ESD Madrid  -  Tel. 915550103",
                                 "     C/ Ejemplo, 3 - Madrid",
                                 "      - Diseño Gráfico",
                                 "      - Diseño de Moda",
                                 ""};
    const Caso casos[] = {
        {Disciplina::musica,
         kMusica,
         "Enseñanzas de Música",
         {"", "- MÚSICA", "< Composición", " Andalucía", "CSM de Málaga http://www.csm.es", "Centro sin web",
          "http://www.sin-nombre.es", " Madrid", "RCSM de Madrid http://www.rcsmm.eu"}},
        {Disciplina::danza,
         kDanza,
         "Enseñanzas de Danza",
         {"", "- DANZA", "< Pedagogía", "- Andalucía", "  CSD de Málaga", "http://www.csd.es"}},
        {Disciplina::plasticas, plasticas(), "Enseñanzas de Artes Plásticas", lineasPlasticas},
        {Disciplina::dramatico,
         drama(),
         "Enseñanzas de Arte Dramático",
         {"", "- ARTE DRAMÁTICO", "< Interpretación", "-RESAD (Madrid)", "   Especialidades que imparte:",
          "   Dirección Escénica y Dramaturgia", "   Interpretación textual", "   Interpretación de objetos",
          "Tel. \xE2\x80\x94", "http://www.resad.es", "", "-ESAD Sevilla",
          "   Especialidades que imparte:", "   Interpretación textual", "Tel. \xE2\x80\x94"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        const auto r = informeArtes(fichero(caso.disciplina, caso.fichero), comunida, t);
        EXPECT_EQ(r.titulo, caso.titulo);
        EXPECT_EQ(r.lineas, caso.lineas);
        std::vector<int> negritas;
        for (std::size_t i = 0; i < caso.lineas.size(); ++i)
            if (caso.lineas[i].rfind('-', 0) == 0) negritas.push_back(static_cast<int>(i + 1));
        EXPECT_EQ(r.negritas, negritas);
        EXPECT_EQ(r.rutina, Impreso::Rutina::columnas);
        EXPECT_FALSE(r.anchoFijo);
    }
}

TEST(OtrosEstudios, QueHaceUnClicSegunLaLinea) {
    struct Caso {
        int indice;
        const char* linea;
        AccionOtros accion;
    };
    const Caso casos[] = {
        {0, "Enseñanzas Deportivas (Técnico Deportivo)", AccionOtros::descripcion},
        {2, "Centros de enseñanzas deportivas (PDF)", AccionOtros::documento},
        {2, "   ", AccionOtros::documento},
        {3, "                                                  ", AccionOtros::nada},
        {25, "- 1 Directorio de cursos de grado superior (web)", AccionOtros::pagina1},
        {26, "- 2 Directorio de cursos de formación (web)", AccionOtros::pagina2},
        {27, "- 3 Centros de estudios no reglados (web)", AccionOtros::pagina3},
        {8, "- 4 otra cosa", AccionOtros::descripcion},
        {9, "  Guardia Civil", AccionOtros::descripcion},
    };
    for (const auto& caso : casos) EXPECT_EQ(accionOtros(caso.indice, caso.linea), caso.accion) << caso.linea;
    for (auto a : {AccionOtros::pagina1, AccionOtros::pagina2, AccionOtros::pagina3})
        EXPECT_EQ(direccionOtros(a).rfind("http", 0), 0u);
    EXPECT_TRUE(direccionOtros(AccionOtros::descripcion).empty());
}

TEST(OtrosEstudios, LaDescripcionTerminaAntesDeDosLineasSeguidasDe16Blancos) {
    const std::string blancos16(16, ' ');
    auto bloques = TablaBloques(4, 60);
    auto poner = [&](int b, const Lineas& lineas) {
        for (std::size_t k = 1; k <= 50; ++k)
            bloques.poner(
                b, static_cast<int>(k),
                ajustarAncho(k <= lineas.size() ? lineas[k - 1] : "línea " + std::to_string(k), 60));
    };
    // 1: ends at line 4 (lines 4 and 5 begin with 16 blanks); a single such line does not end it.
    poner(1, {"- GUARDIA CIVIL", blancos16, "Requisitos", blancos16, blancos16 + "x"});
    // 2: no pair anywhere: all 50 lines.
    poner(2, {"- PILOTO", blancos16, "Licencia"});
    // 3: 15 blanks and a letter do not count.
    poner(3,
          {"- BOMBERO", std::string(15, ' ') + "a", std::string(15, ' ') + "b", "Fin", blancos16, blancos16});
    // block 4 is not in the file

    EXPECT_EQ(descripcionOtros(bloques, 1), (Lineas{"- GUARDIA CIVIL", "", "Requisitos"}));
    const auto todas = descripcionOtros(bloques, 2);
    ASSERT_EQ(todas.size(), 50u);
    EXPECT_EQ(todas[2], "Licencia");
    EXPECT_EQ(todas[49], "línea 50");
    EXPECT_EQ(descripcionOtros(bloques, 3),
              (Lineas{"- BOMBERO", std::string(15, ' ') + "a", std::string(15, ' ') + "b", "Fin"}));
    EXPECT_TRUE(descripcionOtros(bloques, 4).empty());
    EXPECT_TRUE(descripcionOtros(bloques, 9).empty());
}

TEST(Master, SeLeeEnteroEnUtf8OFaltaElFichero) {
    CarpetaTemporal carpeta;
    const auto ruta =
        carpeta.escribir("master.txt", "- EL M\xC1STER   \r\nDura de uno a dos a\xF1os.\n\n- Acceso\n");
    AvisosGuardados avisos;
    bool error = false;
    const ContextoCarga ctx{avisos, error};
    const auto texto = cargarMaster(ctx, ruta);
    ASSERT_TRUE(texto);
    EXPECT_EQ(*texto, (Lineas{"- EL MÁSTER", "Dura de uno a dos años.", "", "- Acceso"}));
    EXPECT_FALSE(error);

    EXPECT_FALSE(cargarMaster(ctx, carpeta.ruta("no-esta.txt")));
    EXPECT_TRUE(error);
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_NE(avisos.mensajes[0].find("Faltan ficheros"), std::string::npos);
}
