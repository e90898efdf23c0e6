#pragma once
// Sample values of the data set. Where a real figure cannot be known, the data
// files hold a visibly fictional one: telephones made of zeros and a running
// number ("000000401", "000 100 002"), street addresses "C/ Ejemplo, n - town
// (muestra)". The views show them for what they are: a telephone as "—", an
// address by its town alone.

#include <string>
#include <string_view>

namespace talvira {

// What a view shows for telephone `tel`: "—" for a sample (digits and blanks
// beginning "000"), the telephone itself otherwise (trimmed).
std::string telefonoVisible(std::string_view tel);

// A line of centre text as a view shows it: a sample telephone after "Tel. "
// becomes "—" (with its "(muestra)" note), a sample address keeps only its town;
// anything else is left as it is.
std::string sinMuestras(std::string_view linea);

}  // namespace talvira
