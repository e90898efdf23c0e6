#pragma once
// Where vocational titles are taught: communities and their provinces (from
// "comunida"), the province code table that sends a province to a place list
// and a zone inside it, the four place lists "lu1".."lu4", the place-offer
// tables that list the titles taught at each place, and the region masks of the
// maps. The listing of a community's centres for one title is built here too.

#include "core/titulosfp.h"

#include <string>
#include <vector>

namespace talvira {

inline constexpr int kComunidades = 19;
inline constexpr int kListasLugares = 4;

// A province of a community: its index in codigoProvincia and its name.
struct Provincia {
    int indice = 0;
    std::string nombre;  // trimmed
};

// The index in codigoProvincia of community k's first province (columns 1-2 of
// its "comunida" line); 0 when not a number.
int primeraProvincia(const Comunes& c, int comunidad);
// Community k's provinces in file order; a community without province lines is
// its own single province, named as the community.
std::vector<Provincia> provinciasDe(const Comunes& c, int comunidad);
// Province index of the i-th (1-based) province of community k.
int provinciaDeComunidad(const Comunes& c, int comunidad, int i);

// The place list (1..4, 0 for any other character) and zone code of province p.
int listaDeProvincia(const Comunes& c, int p);
char zonaDeProvincia(const Comunes& c, int p);

// Place list k ("lu" + k) and its line count.
const TablaTexto& listaLugares(const Comunes& c, int lista);
int numLugares(const Comunes& c, int lista);
// The place list k as the windows of one kind read it: the basic-training window
// has its own copy of "lu2" (Madrid city kept apart from the province).
const TablaTexto& listaLugaresDe(const Comunes& c, TipoFp tipo, int lista);
// The place numbers of list k whose column 1 is `zona`, in file order.
std::vector<int> lugaresDeListaEnZona(const Comunes& c, int lista, char zona);
// The line count of that list, and its place numbers whose column 1 is `zona`.
int numLugaresDe(const Comunes& c, TipoFp tipo, int lista);
std::vector<int> lugaresEnZona(const Comunes& c, TipoFp tipo, int lista, char zona);
// The titles taught at a place: the used entries of its offer record.
std::vector<int> titulosDeLugar(const Comunes& c, TipoFp tipo, int lista, int lugar);
// True when some place of the zone teaches the title.
bool zonaOfrece(const Comunes& c, TipoFp tipo, int titulo, int lista, char zona);
// True when some province of the community (with a place list 1..4) teaches it.
bool comunidadOfrece(const Comunes& c, TipoFp tipo, int titulo, int comunidad);

// The "lu4" places of comarca m (1..41, or a locality line 42.. of "comarcas")
// and the "lu2" places of Madrid zone z (1..28): the lines that share its join
// code. Both need the join codes made when the grado superior window is created.
std::vector<int> lugaresDeComarca(const Comunes& c, int m);
std::vector<int> lugaresDeZonaMadrid(const Comunes& c, int z);

// A row of the two-column centre grid: the place (or a heading starting "-") and
// its telephone.
struct FilaCentro {
    std::string texto, telefono;
};
// The centres of community k that teach the title, province by province: with
// two provinces or more each opens with the heading "- " + name (35 characters)
// + seven blanks; each place row is columns 2..45 of its line with the telephone
// (columns 46..54); a blank row closes each province, also one without such a
// centre (which has no heading). A community without any such centre: nothing.
std::vector<FilaCentro> lugaresDeTitulo(const Comunes& c, TipoFp tipo, int titulo, int comunidad);

}  // namespace talvira
