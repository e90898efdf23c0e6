#pragma once
// What the questionnaires put on paper and into a text file: the student's name
// as kept for the run, the file name offered for it, the printout of a results
// list and the writing of the text file.

#include "core/informe.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvira {

// The most characters of a student's name.
inline constexpr std::size_t kCaracteresNombre = 45;

// The name as kept for the run: blanks and control characters removed at both
// ends, control characters inside replaced by blanks, at most 45 characters.
std::string nombreAlumnoDe(std::string_view tecleado);

// The file name offered for a name: no folder separator, no "..", no control
// character and no leading dot, so that it can only name a file inside the
// folder it is joined to; "resultados" when nothing usable is left.
std::string ficheroDeNombre(std::string_view nombre);

// A results list as printed: element 0 `titulo`, element 1 empty, then the lines;
// `negritas` are line numbers of the list (1-based), printed in bold. One column
// in "Courier New" at `tamano` points.
Impreso impresoDeResultados(const std::string& titulo, const std::vector<std::string>& lineas,
                            const std::vector<int>& negritas, int tamano = 12);

// The same list as saved: the title, an empty line, then the lines.
std::vector<std::string> textoDeResultados(const std::string& titulo, const std::vector<std::string>& lineas);

// Writes the lines to `ruta`, one per line, as UTF-8 with the system's line
// ending. False when the file could not be written.
bool escribirLineas(const std::string& ruta, const std::vector<std::string>& lineas);

}  // namespace talvira
