#pragma once

// The image lists of the program: one BMP strip per list, written beside the
// executable by the artwork tool (tools/artwork) and read by the windows.
// A strip holds its frames side by side from left to right, frame i at
// x = i * ancho, all of the same size; the strip is ancho * cuadros wide and
// alto high. Pixels of colorTransparente are transparent where a list is
// drawn "with transparency" (walking figure, icons, glyphs).
// This header is shared by the tool and the program and includes no Qt.

#include <array>

namespace listas {

struct Lista {
    const char* fichero;  // file name in the program's folder
    int ancho;            // frame width in pixels
    int alto;             // frame height in pixels
    int cuadros;          // number of frames
};

// #RRGGBB of the key colour that marks transparent pixels.
inline constexpr unsigned colorTransparente = 0xFF00FF;

// Main menu: the walking figure (frames 0-5 walk cycle, 6-7 greeting) and the
// opening door (frame 0 closed ... frame 4 fully open).
inline constexpr Lista figura{"lista_figura.bmp", 56, 168, 8};
inline constexpr Lista puerta{"lista_puerta.bmp", 56, 168, 5};
// Main menu: the speech balloon of the walking figure (one frame).
inline constexpr Lista bocadillo{"bocadillo.bmp", 250, 110, 1};

// Guided assistant: the three arrows of each stage (ESO: frames 0-2, Bachillerato:
// frames 3-5), each pointing up and right, right, and down and right.
inline constexpr Lista flechas{"lista_flechas.bmp", 120, 84, 6};

// Icons the main menu lends to the module windows (ImageListIconos).
inline constexpr Lista iconos{"lista_iconos.bmp", 30, 30, 44};

// What each icon of `iconos` shows. The professional families are the 26 of
// the families file; the other names say what the picture means where the
// windows use it for questionnaire areas, sentences, groups and interests.
namespace icono {
inline constexpr int fabricacionMecanica = 0;        // gear
inline constexpr int agraria = 1;                    // seedling: agriculture, nature
inline constexpr int administracion = 2;             // file folder: administration and management
inline constexpr int comercio = 3;                   // shopping trolley: trade and marketing
inline constexpr int artesania = 4;                  // amphora: arts and crafts workshops
inline constexpr int industria = 5;                  // factory: industry and production
inline constexpr int informacion = 6;                // "i": information
inline constexpr int industriasExtractivas = 7;      // pick: mining and quarrying
inline constexpr int vehiculos = 8;                  // car: transport and vehicle maintenance
inline constexpr int artes = 9;                      // palette: art and design
inline constexpr int lugares = 10;                   // compass: places, other options
inline constexpr int turismo = 11;                   // aeroplane: travel and tourism
inline constexpr int informatica = 12;               // laptop: computing and communications
inline constexpr int cienciaTecnologia = 13;         // atom: science and technology
inline constexpr int serviciosPersonas = 14;         // handshake: social and community services
inline constexpr int animales = 15;                  // paw prints: animals
inline constexpr int sanidad = 16;                   // stethoscope: health
inline constexpr int derecho = 17;                   // scales: law and society
inline constexpr int hosteleria = 18;                // plate and cutlery: hotel and catering
inline constexpr int alimentaria = 19;               // bread: food industries
inline constexpr int ensenanza = 20;                 // books: teaching and studying
inline constexpr int quimica = 21;                   // test tube: chemistry
inline constexpr int tecnologia = 22;                // set square and gear: technology, engineering
inline constexpr int economia = 23;                  // rising chart: economics and business
inline constexpr int comunicacion = 24;              // megaphone: communication and media
inline constexpr int lenguas = 25;                   // open book: languages and literature
inline constexpr int musica = 26;                    // guitar: music and performing arts
inline constexpr int dibujoTecnico = 27;             // set square: technical drawing, design
inline constexpr int edificacion = 28;               // crane: building and civil works
inline constexpr int historiaGeografia = 29;         // globe: history and geography
inline constexpr int saludDeporte = 30;              // stethoscope and runner: health, sport, care
inline constexpr int deporte = 31;                   // football: physical and sports activities
inline constexpr int artesGraficas = 32;             // printer: graphic arts
inline constexpr int electricidad = 33;              // lightning: electricity and electronics
inline constexpr int energiaAgua = 34;               // sun and water drop: energy and water
inline constexpr int instalacionMantenimiento = 35;  // hammer and wrench: installation and maintenance
inline constexpr int imagenSonido = 36;              // clapperboard: image and sound
inline constexpr int imagenPersonal = 37;            // scissors: personal image
inline constexpr int madera = 38;                    // wood: wood, furniture and cork
inline constexpr int maritimoPesquera = 39;          // fish: maritime and fishing
inline constexpr int seguridadMedioAmbiente = 40;    // shield and leaf: safety and environment
inline constexpr int textil = 41;                    // thread: textiles, clothing and leather
inline constexpr int vidrioCeramica = 42;            // jar: glass and ceramics
inline constexpr int volver = 43;                    // left arrow: the "back" row of a list
}  // namespace icono

// Degree explorer's small list images (ImageList1, 16 x 16).
inline constexpr Lista grados{"lista_grados.bmp", 16, 16, 4};
namespace imagenGrado {
inline constexpr int libro = 0;              // closed book
inline constexpr int grado = 1;              // mortarboard: a degree node of the tree
inline constexpr int gradoSeleccionado = 2;  // mortarboard with a star: the selected node
inline constexpr int punto = 3;              // arrow bullet: list rows, titles, subjects
}  // namespace imagenGrado

// Branches of knowledge (ImageListRamas, 40 x 40). Branches are numbered as
// in the degree records and interface texts 515-519: 1 Artes y Humanidades,
// 2 Ciencias, 3 Ciencias Sociales y Jurídicas, 4 Ingeniería y Arquitectura,
// 5 Ciencias de la Salud. The frames are not in branch order: the branch list
// and the degree statistics both choose them through imagenDeRama.
inline constexpr Lista ramas{"lista_ramas.bmp", 40, 40, 6};
namespace imagenRama {
inline constexpr int artesHumanidades = 0;  // theatre masks (branch 1)
inline constexpr int sociales = 1;          // scales (branch 3)
inline constexpr int salud = 2;             // stethoscope (branch 5)
inline constexpr int todas = 3;             // mortarboard: every branch
inline constexpr int ingenieria = 4;        // crane (branch 4)
inline constexpr int ciencias = 5;          // microscope (branch 2)
}  // namespace imagenRama
// Image of branch b at index b - 1 (index 5 is the sixth row of the branch
// list, "all degrees").
inline constexpr std::array<int, 6> imagenDeRama{
    imagenRama::artesHumanidades, imagenRama::ciencias, imagenRama::sociales,
    imagenRama::ingenieria,       imagenRama::salud,    imagenRama::todas};
static_assert(imagenDeRama[0] == 0 && imagenDeRama[1] == 5 && imagenDeRama[2] == 1 && imagenDeRama[3] == 4 &&
              imagenDeRama[4] == 2 && imagenDeRama[5] == 3);

// Pictures of the itineraries chart's node buttons (28 x 28), chosen by the
// first hint line of the node.
inline constexpr Lista nodos{"lista_nodos.bmp", 28, 28, 13};
namespace imagenNodo {
inline constexpr int libroAzul = 0;     // nodes whose first line is T83
inline constexpr int libroVerde = 1;    // T200
inline constexpr int libroNaranja = 2;  // T111
inline constexpr int herramientas = 3;  // T87
inline constexpr int birrete = 4;       // T108
inline constexpr int maletin = 5;       // T86
inline constexpr int llave = 6;         // T85
inline constexpr int examen = 7;        // T114
inline constexpr int escuela = 8;       // T118
inline constexpr int informacion = 9;   // T121
inline constexpr int puerta = 10;       // T587
inline constexpr int documento = 11;    // T555
inline constexpr int medalla = 12;      // T119
}  // namespace imagenNodo
// Picture of chart node n (2..51); entries 0 and 1 are unused (-1).
inline constexpr std::array<int, 52> imagenDeNodo{-1, -1, 0,  1,  2,  0, 0,  1, 1, 2, 2, 0,  // nodes 2..11
                                                  0,  1,  1,  2,  2,  0, 0,  4, 1, 6,        // nodes 12..21
                                                  2,  4,  4,  3,  4,  3, 3,  3, 3, 5,        // nodes 22..31
                                                  3,  5,  5,  5,  5,  5, 6,  7, 7, 8,        // nodes 32..41
                                                  9,  8,  10, 11, 12, 6, 12, 4, 4, 2};       // nodes 42..51

// Glyphs of the LOMCE diagram's buttons (24 x 24) and its wall image.
inline constexpr Lista lomce{"lista_lomce.bmp", 24, 24, 18};
namespace glifoLomce {
inline constexpr int eso = 0;     // book: an ESO course
inline constexpr int mejora = 1;  // handshake: improvement programmes
inline constexpr int basica = 2;  // wrench: basic vocational training
inline constexpr int flechaAbajo = 3;
inline constexpr int flechaDerecha = 4;
inline constexpr int dejar = 5;       // door: leaving school
inline constexpr int gradoMedio = 6;  // hammer and wrench
inline constexpr int evaluacion = 7;  // memo: final evaluations
inline constexpr int artes = 8;
inline constexpr int humanidades = 9;
inline constexpr int sociales = 10;
inline constexpr int ingenieria = 11;
inline constexpr int salud = 12;
inline constexpr int ciencias = 13;
inline constexpr int gradoSuperior = 14;  // briefcase
inline constexpr int calendario = 15;
inline constexpr int anterior = 16;
inline constexpr int siguiente = 17;
}  // namespace glifoLomce
// Glyph of the diagram button with detail number v (1..40); entry 0 unused.
inline constexpr std::array<int, 41> glifoDeBoton{
    -1, 0,  0,  0,  0,        // BitESO1..4
    1,  1,                    // BitMej1, BitMej2
    2,  2,  2,  2,  2,        // BitBas1..5
    3,  3,  5,                // BitFleESO1, BitFleESO2, BitFleDejar
    6,  6,                    // BitGM1, BitGM2
    4,  4,                    // BitFleFP, BitFleGM
    7,  7,                    // BitEva1, BitEva2
    3,                        // BitFleSel
    12, 13, 10, 8,  11, 9,    // BitSal1, BitCie1, BitSoc1, BitArt1, BitIng1, BitHu1
    8,  9,  10, 11, 12, 13,   // BitArt2, BitHu2, BitSoc2, BitIng2, BitSal2, BitCie2
    14,                       // BitGS
    8,  9,  10, 11, 12, 13};  // BitArt3, BitHu3, BitSoc3, BitIng3, BitSal3, BitCie3
inline constexpr Lista muro{"lista_muro.bmp", 160, 24, 1};

// Every list, for the tool that writes them and the checks that read them.
inline constexpr std::array<Lista, 10> todas{figura, puerta, bocadillo, flechas, iconos,
                                             grados, ramas,  nodos,     lomce,   muro};

}  // namespace listas
