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

// The questionnaire's printout: its own lines and bold rows, which the window's
// other printouts never touch; lines after the 1,500th are not kept.
class InformeCuestionarioGm {
public:
    static constexpr int kMaxLineas = BufferInforme::kLineas;

    void reiniciar();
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

}  // namespace talvira
