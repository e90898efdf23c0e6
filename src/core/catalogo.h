#pragma once
// The catalogue of titles of one professional family: everything related to the
// family in five lists — university degrees, grado superior titles, grado medio
// titles, basic / initial programmes and certificates of professionalism — each
// entry with the line of its source file, the details of an entry, and the
// printout of the whole family. The families are the first 26 lines of
// "familias" (a one-character code, then the name); the tables are the ones
// loaded at start-up, the basic / initial titles and the certificates already
// numbered from 1 (their family lines moved aside).

#include "core/comunes.h"
#include "core/informe.h"

#include <array>
#include <string>
#include <vector>

namespace talvira {

// The five lists, in their order on screen and on paper.
enum class ListaCatalogo { grados, superior, medio, basica, certificados };
inline constexpr int kListasCatalogo = 5;

// The family number of a family code: "1".."9" are 1..9, "A".."Q" are 10..26;
// 0 for any other character.
int numeroFamilia(char codigo);

// Family f (1-based line of "familias"): its code (the first character; a blank
// outside the file) and its name (column 2 on, right-trimmed).
char codigoFamilia(const Comunes& c, int f);
std::string nombreFamilia(const Comunes& c, int f);

// One entry of a list: the text shown and the line of the source file (the
// degree, the title or the certificate) whose details it shows.
struct EntradaCatalogo {
    std::string texto;
    int linea = 0;
    bool operator==(const EntradaCatalogo&) const = default;
};
using ListasDeCatalogo = std::array<std::vector<EntradaCatalogo>, kListasCatalogo>;

// The five lists of family f. The arts family ("5") also lists the artistic and
// sports studies as one added row of each vocational list, standing for the
// last line of its titles file.
ListasDeCatalogo listasCatalogo(const Comunes& c, int f);

// The lines the details panel shows for an entry of a vocational or certificate
// list (`linea` as the list gave it) of family f. A line that begins with a
// blank is a heading (the lines from the data files come trimmed). Degrees show
// the degree explorer's requirements instead.
std::vector<std::string> detalleCatalogo(const Comunes& c, ListaCatalogo lista, int f, int linea);

// A certificate's description as the details panel shows it: a text longer
// than 30 characters is split at its first blank after the 30th character.
std::vector<std::string> partirDescripcion(const std::string& descripcion);

// The headings of the five lists.
std::array<std::string, kListasCatalogo> encabezadosCatalogo(const Comunes& c);

// The printout of family f: titled with the catalogue's name and the family's;
// then, for each list with entries, an empty line, its heading in bold and one
// " -" line per entry. Proportional letter, size 12.
Impreso informeCatalogo(const Comunes& c, int f, const ListasDeCatalogo& listas);

}  // namespace talvira
