#pragma once
// The search across everything the program knows: university degrees and double
// degrees, grado superior, grado medio and basic vocational titles, certificates
// of professionalism (by name and by code), professions and the information
// topics of the itineraries chart. The index is built once, at start-up, from
// the tables the windows have loaded, in the interface language; in another
// language each entry also carries its Castilian name, read from the Castilian
// files beside the program (a pupil may know a title that way).
//
// Matching ignores case, accents and punctuation ("enfermeria" finds
// "Enfermería"); every word of the query must be found. Results come grouped by
// kind, the best matches first: the whole name, then the start of the name,
// whole words, starts of words, a word found inside another, and last a word of
// the same stem ("mecanica" finds "Mecánico").

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace talvira {

struct Comunes;

// The kinds of result, in the order their groups are shown.
enum class TipoBusqueda { grado, doble, superior, medio, basica, certificado, profesion, tema };
inline constexpr int kTiposBusqueda = 8;

// One thing that can be found and the window place that shows it.
struct ElementoBusqueda {
    TipoBusqueda tipo = TipoBusqueda::grado;
    // The item: the degree (line of "carreran"), the title line of its titles
    // file (basic titles: the line once the family lines are moved aside), the
    // certificate line (likewise), the profession, the topic number.
    int clave = 0;
    int clave2 = 0;          // a double degree's second degree
    std::string nombre;      // as shown, in the interface language
    std::string castellano;  // its Castilian name, when another language is loaded and it differs
    std::string detalle;     // the family, the area or the certificate's code
    std::string codigo;      // a code found as the name is (certificates)
};

// One hit: the entry, how good the match is (0 best) and whether it was found
// through its Castilian name only.
struct Coincidencia {
    ElementoBusqueda elemento;
    int calidad = 0;
    bool porCastellano = false;
};

// The hits of one kind, best first, at most the number asked; `total` counts
// them all.
struct GrupoBusqueda {
    TipoBusqueda tipo = TipoBusqueda::grado;
    std::vector<Coincidencia> coincidencias;
    std::size_t total = 0;
};

// A text as the search compares it: lower case, without accents (the Latin-1
// letters and "l·l" folded to their plain letters), every other character a
// single blank between words.
std::string normalizarBusqueda(std::string_view utf8);

class IndiceBusqueda {
public:
    // Entries with an empty name are not added; an entry of the same kind and
    // name as an earlier one is not added twice.
    void anadir(ElementoBusqueda e);
    std::size_t size() const { return m_elementos.size(); }

    // Queries shorter than two letters or digits find nothing. Only the kinds
    // with hits are returned, in the order of TipoBusqueda.
    std::vector<GrupoBusqueda> buscar(std::string_view consulta, std::size_t maximoPorTipo) const;

private:
    struct Normalizado {
        std::string nombre, castellano, codigo;
    };
    std::vector<ElementoBusqueda> m_elementos;
    std::vector<Normalizado> m_normalizados;
    std::unordered_set<std::string> m_vistos;  // kind and name of every entry, once
};

class Textos;

// The interface texts of the search's list.
namespace textosBusqueda {
inline constexpr int kSinResultados = 843, kMas = 844, kCastellano = 846, kCorta = 850;
inline constexpr int kPrimerTipo = 835;  // the heading of each kind, in TipoBusqueda order
}  // namespace textosBusqueda

// One line of the results list: a kind's heading with its count, a hit (its name,
// then its detail or, found by its Castilian name, that name), or a note (nothing
// found, a query too short, how many more hits a kind has).
struct FilaBusqueda {
    enum class Clase { cabecera, resultado, nota };
    Clase clase = Clase::nota;
    TipoBusqueda tipo = TipoBusqueda::grado;
    std::string nombreTipo;     // the kind's heading text (headings and hits)
    std::string texto;          // the line as listed
    ElementoBusqueda elemento;  // a hit's entry
};

// The lines listed for `consulta`, at most `maximoPorTipo` hits of each kind;
// none for a blank query.
std::vector<FilaBusqueda> filasBusqueda(const IndiceBusqueda& indice, std::string_view consulta,
                                        std::size_t maximoPorTipo, const Textos& textos);

// The index of the tables loaded in `c`. When c.idiomaEnCarpeta, the Castilian
// names are read from the files of the same names in `carpetaCastellano` ("" for
// the current folder, the program's); a missing Castilian file only leaves those
// names out.
IndiceBusqueda indiceBusqueda(const Comunes& c, const std::string& carpetaCastellano);

}  // namespace talvira
