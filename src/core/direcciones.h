#pragma once
// The web addresses the program opens, kept together so that a centre (or the
// next school year's edition) changes them in one place. They are settings, not
// data: each is the public page that best answers the link's caption, and each
// should be checked before a release, because addresses change.

namespace talvira::direcciones {

// Degree explorer, information sub-menu: the university entrance examination
// (PAU) and admission (botinfo2); grants and aid for university students
// (botinfo3).
inline constexpr const char* pruebaAcceso =
    "http://www.mecd.gob.es/educacion-mecd/areas-educacion/estudiantes/universidad/acceso.html";
inline constexpr const char* becas = "http://www.becaseducacion.gob.es";

// Prefix of a university's own address (BotIntUni); the address itself comes
// from the data ("lugar").
inline constexpr const char* prefijoUniversidad = "http://www.";

// Degree explorer, masters screen: the official register of universities,
// centres and titles (RUCT).
inline constexpr const char* registroTitulos = "https://www.educacion.gob.es/ruct/home";

// Degree explorer, other studies: the lines "- 1", "- 2" and "- 3".
inline constexpr const char* cursosGradoSuperior = "http://www.todofp.es";
inline constexpr const char* cursosFormacion = "http://www.sepe.es";
inline constexpr const char* estudiosNoReglados = "http://www.educacion.gob.es/centros/home.do";

// Degree statistics: the ministry's yearly note on university figures and the
// OECD's indicators report.
inline constexpr const char* datosUniversitarios =
    "http://www.mecd.gob.es/educacion-mecd/areas-educacion/universidades/estadisticas-informes/"
    "datos-cifras.html";
inline constexpr const char* indicadoresOcde = "http://www.oecd.org/edu/eag.htm";

// The folder of the program's documents (the weighting tables among them),
// relative to the program's folder like every data file.
inline constexpr const char* carpetaDocumentos = "pdf/";
// The sports-centres document, relative to the program's folder.
inline constexpr const char* documentoDeportes = "pdf/DeportesCentros.pdf";
// The vocational-training figures, opened from the statistics.
inline constexpr const char* documentoDatosFp = "pdf/FP_Datos_2014.pdf";

}  // namespace talvira::direcciones
