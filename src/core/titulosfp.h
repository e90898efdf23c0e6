#pragma once
// The vocational-training titles as the FP windows walk them: family group →
// family (a header line of the titles file) → title (a line of the titles file,
// known by its line number) → its jobs, modules, access requirements and numeric
// record. The tables are the ones loaded at start-up into Comunes; every lookup
// answers empty (or 0) outside them.

#include "core/comunes.h"

#include <string>
#include <vector>

namespace talvira {

// The kind of training: grado medio ("fp2"), grado superior ("fp"), and basic
// training or the initial programmes (their titles file and module blocks).
enum class TipoFp { medio, superior, basica };

const TablaTexto& tablaTitulos(const Comunes& c, TipoFp tipo);
int numLineasTitulos(const Comunes& c, TipoFp tipo);

// Title t's name: its line of the titles file, right-trimmed.
std::string nombreDeTitulo(const Comunes& c, TipoFp tipo, int t);

int numCabeceras(const Comunes& c, TipoFp tipo);
// Header k's family name, right-trimmed (a second-category name keeps its "|").
std::string familiaDeCabecera(const Comunes& c, TipoFp tipo, int k);
// The title numbers of header k: the lines after its header up to the next one
// (the end of the file after the last header).
std::vector<int> titulosDeCabecera(const Comunes& c, TipoFp tipo, int k);
// The non-zero header numbers of family group g (1..9), in slot order.
std::vector<int> cabecerasDeGrupo(const Comunes& c, TipoFp tipo, int g);

// One row of a family-group list: the header it stands for and its name.
struct FilaFamilia {
    int cabecera = 0;
    std::string nombre;
};
// The rows of family group g below the back row (row 1 first): the group's
// headers; for group 6 the second-category headers follow from row 3 (grado
// medio) or row 4 (grado superior) on, shown without their "|".
std::vector<FilaFamilia> familiasDeGrupo(const Comunes& c, TipoFp tipo, int g);
// Where title t is browsed from: its family group (1..9) and the family's row in
// that group's list (1 = the row below the back row); both 0 when no family lists it.
struct FamiliaDeTitulo {
    int grupo = 0;
    int fila = 0;
};
FamiliaDeTitulo familiaDeTitulo(const Comunes& c, TipoFp tipo, int t);

// Title t's job openings (lines 1..5 of its module block) and modules (lines
// 6..25), right-trimmed, blank lines kept.
std::vector<std::string> salidasProfesionales(const Comunes& c, TipoFp tipo, int t);
std::vector<std::string> modulosDeTitulo(const Comunes& c, TipoFp tipo, int t);
// The modules as the detail list shows them: a blank row after the first module
// when the second one is not blank.
std::vector<std::string> modulosEnLista(const std::vector<std::string>& modulos);

// The grado medio access requirements: the "informa" lines coded "17", columns
// 3..60, right-trimmed.
std::vector<std::string> requisitosGradoMedio(const Comunes& c);
// A grado superior title's access requirements: the "reqfp" lines named by
// positions 5..17 of its record, in order, right-trimmed.
std::vector<std::string> requisitosGradoSuperior(const Comunes& c, int t);
// The numeric record of title t (25 fields for superior, 7 for medio); empty for
// basic training or a title number outside the records.
std::vector<int> datosTitulo(const Comunes& c, TipoFp tipo, int t);

// After "familias" loads: both kinds of family groups are derived from the lines
// read, then the professional-family count becomes 26 whatever the file length.
void prepararFamilias(Comunes& c);

}  // namespace talvira
