#pragma once
// The texts of the LOMCE window, all from "informa_l" and "materias_l": the
// fixed lines (button hints and captions), the explanation of each of the ten
// steps, the detail of each of the forty diagram buttons (subjects of a course or
// an explanation) and the cells of the implementation calendar.
//
// A line of either file belongs to the section named by its first two columns
// (a number written right-aligned in two characters: " 5", "46"), its text from
// column 3.

#include "core/comunes.h"

#include <array>
#include <string>
#include <vector>

namespace talvira::lomce {

inline constexpr int kUltimoPaso = 9;
inline constexpr int kBotones = 40;
inline constexpr int kFilasCalendario = 13;

// The lines of section n of a table (text from column 3, 60 characters).
std::vector<std::string> seccion(const TablaTexto& tabla, int num, int n);

// Fixed line n (1..53) of "informa_l": its text from column 4, trimmed.
std::string lineaFija(const Comunes& c, int n);
inline constexpr int kLineaSeguir = 44, kLineaMaterias = 45;

// The explanation of step s: section 50 + s, an empty line and, before the last
// step, the reminder to continue (seven blanks first).
std::vector<std::string> explicacion(const Comunes& c, int paso);

// The detail of diagram button v (1..40): the subjects of a course (a heading,
// the course's section of "materias_l", and its common block after an empty
// line), or the button's own explanation section of "informa_l".
std::vector<std::string> detalle(const Comunes& c, int v);

// How the explanation lists draw a line: two blanks first in red; "-" first
// with the bullet picture and the text after it; any other as it is.
enum class Forma { normal, roja, vineta };
Forma formaLinea(const std::string& linea);

// The calendar: row r (0..12), column c (0..1) from section 70 + 2r + c.
using Calendario = std::array<std::array<std::string, 2>, kFilasCalendario>;
Calendario calendario(const Comunes& c);

}  // namespace talvira::lomce
