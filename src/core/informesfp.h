#pragma once
// What the grado superior window lists and prints for a title: the rows of its
// modules view, its access routes, and the printout of the title with the
// centres of every community (or of the communities the student picked).

#include "core/comunes.h"
#include "core/informe.h"
#include "core/listadofp.h"
#include "core/titulosfp.h"

#include <string>
#include <vector>

namespace talvira {

// The modules view of grado superior title t: a first row of five blanks + T271,
// then lines 1..25 of its block (jobs and modules) with an empty row before line
// 6 when line 5 is not blank; trailing blank rows are dropped, but never below
// 15 rows.
std::vector<std::string> filasModulosSuperior(const Comunes& c, int t);

// The access routes: interface texts 711..715.
std::vector<std::string> viasDeAcceso(const Textos& t);

// The printout of grado superior title t for `comunidades` (all 19 when empty):
// its name, the requirements, modules and access sections under bold headings,
// a rule, the upper-cased heading T317 and the centres (anadirCentros). Printed
// in columns in fixed width.
ImpresoTituloFp impresoTituloGs(const Comunes& c, int t, const std::vector<int>& comunidades);

// The printout of a grado superior place listing: headed T289 + ": " + the zone,
// each row its first 44 characters followed by its telephone, the place headings
// (rows beginning "-") in bold.
Impreso impresoListadoGs(const Comunes& c, const std::string& nombreZona, const ListadoFp& listado);

}  // namespace talvira
