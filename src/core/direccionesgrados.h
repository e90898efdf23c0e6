#pragma once
// The web addresses of the degree explorer's information buttons: settings of
// the program, not data. Each is the public page that best answers its caption
// (school year 2014/15) and should be checked before a release. The
// universities' own addresses come from the data ("lugar") and are opened as
// "http://www." + the address.

namespace talvira::direccionesGrados {

// botinfo2: the university entrance examination (PAU) and admission.
inline constexpr const char* pruebaAcceso =
    "http://www.mecd.gob.es/educacion-mecd/areas-educacion/estudiantes/universidad/acceso.html";

// botinfo3: grants and aid for university students.
inline constexpr const char* becas = "http://www.becaseducacion.gob.es";

// Prefix of a university's own address (BotIntUni).
inline constexpr const char* prefijoUniversidad = "http://www.";

}  // namespace talvira::direccionesGrados
