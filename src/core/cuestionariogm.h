#pragma once
// The grado medio interest questionnaire: from the interests a student ticks to
// the fields of work they open ("cuesgm", its fields renumbered 1..numCuesgm with
// two interest codes each), from the ticked fields to the grado medio titles linked
// to them (positions 5..7 of each title's record), and the questionnaire's own
// printout, kept apart from the window's other printouts.

#include "core/informe.h"

#include <string>
#include <vector>

namespace talvira {

// The interest rows: 1..10 open fields, 11 sends the student to browse by places.
inline constexpr int kInteresLugares = 11;

// The interest codes of the ticked rows (`marcas` indexed 1..11), in row order:
// row r of 1..9 gives code r, row 10 gives code 0; row 11 gives none.
std::vector<int> codigosDeIntereses(const std::vector<bool>& marcas);

// The fields of the chosen codes: first every field whose first code is one of
// them, in field order; then every field whose second code (not 0) is one of
// them. A field matching by both codes is listed twice.
std::vector<int> camposDeIntereses(const Comunes& c, const std::vector<int>& codigos);
// A field as shown: columns 3..72 of its line, right-trimmed.
std::string textoCampo(const Comunes& c, int campo);

// The grado medio titles of the fields, field by field, each title once.
std::vector<int> titulosDeCampos(const Comunes& c, const std::vector<int>& campos);

// The eleven interest headings (lines 1..11 of tablaTrabajo8), right-trimmed.
std::vector<std::string> textosIntereses(const Comunes& c);

// The questionnaire's printout: its own lines and bold rows, which the window's
// other printouts never touch; lines after the 1,500th are not kept.
class InformeCuestionarioGm {
public:
    static constexpr int kMaxLineas = BufferInforme::kLineas;

    void reiniciar();
    // A line longer than a printed line (65 characters) goes on in the lines
    // below it, cut at a blank, each of them indented by two blanks.
    void anadir(const std::string& linea, bool negrita = false);
    int numLineas() const { return static_cast<int>(m_lineas.size()); }
    const std::vector<std::string>& lineas() const { return m_lineas; }
    // The printout for student `nombre` (at most 45 characters): one column,
    // fixed width, size 10, the headings in bold.
    Impreso impreso(const std::string& nombre) const;

private:
    std::vector<std::string> m_lineas;
    std::vector<int> m_negritas;
};

// One walk through the questionnaire: the interests ticked, the fields they
// open, the fields ticked, the titles of those fields; the printout grows as
// the student goes forward and as communities are consulted. Rows are counted
// from 0, as the lists on screen count them.
class CuestionarioGm {
public:
    enum class Etapa { intereses, campos, titulos };
    // Where going forward led.
    enum class Avance {
        nada,     // nothing ticked (or nothing further)
        lugares,  // the eleventh interest: browsing by places instead
        campos,   // the fields of the ticked interests
        titulos,  // the titles of the ticked fields
    };

    // A new walk: the interests, nothing ticked, no fields, titles or printout.
    void empezar();
    Etapa etapa() const { return m_etapa; }

    // Ticks or unticks interest row `fila` (0..10) or field row `fila`; false
    // for a row that does not exist.
    bool marcarInteres(int fila);
    bool marcarCampo(int fila);
    bool interesMarcado(int fila) const;
    bool campoMarcado(int fila) const;

    // From the interests: the eleventh ticked leads to places; otherwise the
    // chosen codes are taken again from the ticked rows, the printout starts
    // over with the interests (T594) and the fields are listed, none ticked.
    // From the fields: the ticked fields (T595) and their titles (T190) are
    // added to the printout and the titles listed.
    Avance adelante(const Comunes& c);
    // One stage back (titles → fields → interests); the ticks stay.
    void atras();

    // Community k consulted for title t: the title (T592) and its centres
    // there (T593), as the grid shows them, added to the printout.
    void anadirCentros(const Comunes& c, int titulo, int comunidad);

    const std::vector<int>& codigos() const { return m_codigos; }
    // The field number of each field row, and the title number of each title row.
    const std::vector<int>& campos() const { return m_campos; }
    const std::vector<int>& titulos() const { return m_titulos; }
    const InformeCuestionarioGm& informe() const { return m_informe; }

private:
    Etapa m_etapa = Etapa::intereses;
    std::vector<bool> m_intereses = std::vector<bool>(kInteresLugares + 1, false);  // by row 1..11
    std::vector<int> m_codigos, m_campos, m_titulos;
    std::vector<bool> m_camposMarcados;
    InformeCuestionarioGm m_informe;
};

}  // namespace talvira
