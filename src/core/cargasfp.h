#pragma once
// The data files that windows other than the degree explorer load while they are
// created, each in its window's order (the creation order of the windows is the
// loading order of the program).

#include "core/comunes.h"

namespace talvira {

// The grado superior window: the comarcas of Catalonia (width 20) and the zones
// of Madrid (width 25), and the join codes of "lu4" and "lu2" that the comarca
// and Madrid-zone maps use.
void cargarFicherosSuperior(Comunes& c, Avisos& avisos);

// The ESO window: "itinerar" again (width 54), "materias", "informa", "fps", the
// grado medio titles "fp2" with their family headers (the line index closed by
// the line count + 1), "asignagm", "datluggm" and "datfpm".
void cargarFicherosEso(Comunes& c, Avisos& avisos);

// The basic / initial training window: its own copy of "lu2" (the Madrid
// sub-zone letters blanked, no join codes), the province codes, then the data of
// the programme in use (basic training at creation).
void cargarFicherosIniPro(Comunes& c, Avisos& avisos);
// The data of the programme in use: basic training ("datlugbas", "fpba",
// "asignaba") when modoBasica is set, else the initial programmes ("datlugip",
// "fpip", "ipmodulos"). Their text files always take the language folder. The
// titles table is split as it loads (prepararTitulosBasica).
void cargarIniPro(Comunes& c, Avisos& avisos);

// The certificates window: "certifica" and "certificah", each split as it loads
// (prepararCertifica, prepararCertificah).
void cargarFicherosCertificados(Comunes& c, Avisos& avisos);

}  // namespace talvira
