#pragma once
// What the grado superior window lists and prints for a title: the rows of its
// modules view, its access routes, and the printout of the title with the
// centres of every community (or of the communities the student picked).

#include "core/comunes.h"
#include "core/informe.h"
#include "core/titulosfp.h"

#include <optional>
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

// The centres part of a title printout, community by community (`comunidades`
// in order): a community with centres adds the bold heading "***  " + its
// upper-cased name (columns 3..32 of its line) + "  ***", an empty row, then one
// row per grid row (place text followed by its telephone).
std::vector<std::string> centrosParaImprimir(const Comunes& c, TipoFp tipo, int titulo,
                                             const std::vector<int>& comunidades);

// A printout holding more lines than this for all communities asks the student
// to pick communities first.
inline constexpr int kLineasSinElegir = 150;

// The printout of grado superior title t for `comunidades` (all 19 when empty):
// its name, the requirements, modules and access sections under bold headings,
// a rule, the upper-cased heading T317 and the centres. Nothing when it was asked
// for all communities and holds more than kLineasSinElegir lines: the student
// picks communities then. Printed in columns in fixed width.
std::optional<Impreso> informeTituloSuperior(const Comunes& c, int t, const std::vector<int>& comunidades);

}  // namespace talvira
