#pragma once
// Comunes: the state every window shares (configuration, language, interface
// texts, data tables, map masks, mode flags) and the start-up that prepares it
// before any window exists. One object, created by the program body and passed to
// every window; tests build their own from a fixture folder.

#include "core/avisos.h"
#include "core/bloques.h"
#include "core/cargadores.h"
#include "core/colores.h"
#include "core/configuracion.h"
#include "core/curso.h"
#include "core/familias.h"
#include "core/lecturas.h"
#include "core/lugares.h"
#include "core/profesiones.h"
#include "core/provincias.h"
#include "core/tabla.h"
#include "core/textos.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace talvira {

struct Punto {
    int x = 0, y = 0;
};

// A report buffer: element 0 the title, 1..1500 the lines (at most 65 characters).
struct BufferInforme {
    static constexpr int kLineas = 1500;
    static constexpr std::size_t kAncho = 65;
    std::array<std::string, kLineas + 1> lineas;
    // Stores a line cut to 65 characters; ignores an index outside 0..1500.
    void poner(int i, const std::string& s);
};

struct Comunes {
    // Start-up and configuration
    bool errorCarga = false;
    std::string carpetaIdioma;
    bool idiomaEnCarpeta = false;
    std::uint8_t codigoIdioma = 0;
    std::string nombreCentro;
    RegistroCentro registroCentro{};
    // The user's own language file (rutaIdiomaUsuario), read before the installed
    // configuration's language; empty: none.
    std::string ficheroIdiomaUsuario;
    int altoPantalla = 768;
    int altoMinimo = 700;
    // The screen's free area (less the desktop's panels) in the windows' own
    // pixels, the scale factor applied; 0 when not known (taken as large enough).
    int anchoDisponible = 0, altoDisponible = 0;
    int ancho60 = 60, ancho50 = 50, ancho90 = 90;
    bool centrarVentanas = true;

    // Colour roles
    Color colorFondo{0xFFEFCE}, colorPanel{0xFDECC0}, colorLetra{colores::marino}, colorResalte{0xFF0000},
        colorSalida{colores::granate}, colorTitulo{colores::granate}, colorGranate{colores::granate},
        colorVerde{0x5AC850}, colorVerdeGris{0xC0DCCE}, colorBeige{0xF1E1C0}, colorRosa{0xE75A5E},
        colorAzul{0x0000FF};

    // Interface texts
    TablaTexto tablaTextos = tabla75();
    Textos textos;

    // Shared picture file names (the pictures themselves live on the window side)
    std::string ficheroChica = "chica.bmp", ficheroParte = "parte", ficheroHeli = "heli.bmp",
                ficheroMapa = "mapa", ficheroMapaC = "mapac", ficheroMapaM = "mapam", ficheroSuelo = "suelo",
                ficheroMarco = "marco", ficheroMarcoAr = "marcoar", ficheroImagen = "imagen",
                ficheroRotulon = "rotulon.bmp";

    // Maps
    std::array<Punto, 20> puntoComunidad{};  // 1..19
    MascarasMapa mascaras;
    int anchoEtiquetaRegion = 115;
    CodigosProvincia codigoProvincia{};

    // Data tables (capacity 60 unless said otherwise)
    TablaTexto tablaCarreran = tabla60(), tablaCarreranb = tabla60(), tablaFp = tabla60(),
               tablaOtros = tabla60(), tablaComunida = tabla60(), tablaArtes = tabla60(),
               tablaInforma = tabla60(), tablaMaterias = tabla60(), tablaReqfp = tabla60(),
               tablaActivida = tabla60(), tablaComuint = tabla60(), tablaLu1 = tabla60(),
               tablaLu2 = tabla60(), tablaLu3 = tabla60(), tablaLu4 = tabla60(), tablaFp2 = tabla60(),
               tablaFpBasica = tabla60(), tablaCertifica = tabla60(), tablaIpmodulos = tabla60(),
               titulosFp = tabla60(), titulosFp2 = tabla60(), tablaFamilias = tabla60(),
               tablaCuestion = tabla60(), tablaCualidad = tabla60(), tablaInteres = tabla60(),
               tablaItinerar = tabla60(), tablaFps = tabla60(), tablaLu2Basica = tabla60();
    TablaTexto tablaCuesgm = tabla75(), tablaTrabajo8 = tabla75();
    TablaTexto tablaCertificah = tabla90();
    TablaTexto tablaInformaL = tabla100(), tablaMateriasL = tabla100();
    int numCarreran = 0, numCarreranb = 0, numFp = 0, numOtros = 0, numComunida = 0, numInforma = 0,
        numMaterias = 0, numReqfp = 0, numActivida = 0, numComuint = 0, numLu1 = 0, numLu2 = 0, numLu3 = 0,
        numLu4 = 0, numFp2 = 0, numFpBasica = 0, numCertifica = 0, numIpmodulos = 0, numTitulosFp = 0,
        numTitulosFp2 = 0, numFamilias = 0, numCuestion = 0, numCualidad = 0, numInteres = 0, numFps = 0,
        numCuesgm = 0, numCertificah = 0, numInformaL = 0, numMateriasL = 0, numDobles = 0, numLu2Basica = 0;
    std::vector<int> lineaTituloFp = std::vector<int>(kLineasTabla, 0);
    std::vector<int> lineaTituloFp2 = std::vector<int>(kLineasTabla, 0);
    TablaLugares lugares;  // tablaLugar, tablaLugarDetalle, codigoLugar
    TablaBloques bloquesAsignafp = tablaBloques25(), bloquesAsignagm = tablaBloques25(),
                 bloquesAsignaba = tablaBloques25(), bloquesAsignaot = tablaBloques50();
    TablaDobles dobles;
    TablaComarcas comarcas;
    TablaZonas zonas;
    // The two interest codes of each field of work of the grado medio questionnaire
    // (line n of tablaCuesgm once its headings are moved to tablaTrabajo8).
    std::vector<int> codigo1Cuesgm = std::vector<int>(kLineasTabla, 0);
    std::vector<int> codigo2Cuesgm = std::vector<int>(kLineasTabla, 0);
    // The professional-interest questionnaire's sentences, professions and links.
    DatosProfesiones profesiones;

    // Vocational families: the groups of each kind and, per titles file, the count
    // of headers before the second category ("fp" superior, "fp2" medio).
    GruposFamilias gruposGm, gruposGs;
    int numPrincipalesFp = 0, numPrincipalesFp2 = 0;
    // Basic training or the initial programmes (whichever was loaded last) and the
    // certificates of professionalism: their nine families, the numbers of the
    // heading lines of their renumbered tables, and the certificates' requirement
    // labels (code letter and label, the first 30 characters of each line).
    FamiliasCodigo familiasBasica, familiasCertifica;
    std::vector<int> subencabezadosBasica, encabezadosCertifica;
    std::array<std::string, FamiliasCodigo::kFamilias> requisitosCertificado;
    // The join codes of the Catalan lines of "lu4" and the Madrid lines of "lu2".
    CodigosUnion unionesLu4, unionesLu2;

    // Binary records
    RegistrosEnteros datosGrados{formato::datgrados};
    RegistrosEnteros datosFps{formato::datfps};
    RegistrosEnteros datosFpm{formato::datfpm};
    ListasBytes datosCarn{formato::datcarn};  // block 1 = datosCarn1, block 2 = datosCarn2
    ListasBytes datosGrub{formato::datgrub};  // blocks 1..3 = datosGrub1..3
    ListasEnteros datosLugGs{formato::datluggs};
    ListasEnteros datosLugGm{formato::datluggm};
    ListasEnteros datosLugBasica{formato::datlugbas};

    // Report buffers and the bold lines of the next printout (lineasInforme3 keeps the
    // grado medio questionnaire's answers while the student goes on to a title).
    BufferInforme lineasInforme, lineasInforme3;
    std::vector<int> negritas;

    // Window-mode flags shared by several windows
    // (Who opened a window is the window's own record: VentanaModulo::abiertaDesde.)
    bool modoBasica = false;
    int ajusteLetra = 0;
    std::string nombreAlumno;

    // The name of a language-dependent data file, with the language folder when one is in use.
    std::string ficheroIdioma(const std::string& nombre) const;
    // A file every installation has in the program's folder, of which a language
    // folder may hold its own copy: that copy when it exists, else the common one.
    std::string ficheroIdiomaOComun(const std::string& nombre) const;

    // Position (1-based) of the first degree record whose code is `codigo`; 0 when none.
    int posicionGrado(int codigo) const;
    // The same lookup with the records indexed once, for many codes in a row.
    std::function<int(int)> buscadorGrados() const;

    // The files start-up reads for more than one table, each read once.
    LecturasRepetidas lecturas = lecturasDeArranque();

    ContextoCarga contexto(Avisos& avisos) { return ContextoCarga{avisos, errorCarga, &lecturas}; }

    // Releases the shared text and data tables at the end of the run.
    void liberarRecursos();
};

// How a 1024 × 768 module window is framed on its screen: at its own size, or
// scrollable, as large as the screen's free area allows once the title bar the
// desktop adds above it is counted, and never larger than the area and its
// scroll bars (`barra` pixels wide). Scrollable whenever the area is smaller
// than the window, and on any screen lower than altoMinimo.
struct MedidaVentana {
    bool desplazable = false;
    int ancho = 1024, alto = 768;
};
inline constexpr int kAltoBarraTitulo = 40;
MedidaVentana medidaVentana(const Comunes& c, int barra);

// The folder that holds the running executable, ending in "/".
std::string carpetaEjecutable();

// Applies the three optional command-line parameters (the program name not included).
void aplicarLineaDeOrdenes(Comunes& c, const std::vector<std::string>& parametros);

// The start-up of the shared state, before any window exists. `cargarDibujos` loads
// the shared pictures (the window side owns them) and sets `errorCarga` for a missing
// one. Returns false when the start-up stopped early (configuration or texts
// missing): no window can be built then.
bool arrancar(Comunes& c, Avisos& avisos, const std::string& carpetaPrograma,
              const std::vector<std::string>& parametros, int altoPantalla,
              const std::function<void(Comunes&)>& cargarDibujos);

}  // namespace talvira
