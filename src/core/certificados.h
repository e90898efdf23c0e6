#pragma once
// The certificates of professionalism: "certifica" names the families, their
// areas (heading lines, "-" in column 2) and the certificates of each area;
// "certificah" holds, line for line, a certificate's requirement codes, hours and
// description. When both load their nine head lines are moved aside and the rest
// renumbered from 1, so line n of each describes the same area or certificate.

#include "core/comunes.h"
#include "core/informe.h"

#include <string>
#include <vector>

namespace talvira {

// After "certifica" has loaded: its nine family lines go to familiasCertifica
// (code columns 1-8, name columns 9..60) and its area headings are listed in
// encabezadosCertifica.
void prepararCertifica(Comunes& c);
// After "certificah" has loaded: its nine head lines become requisitosCertificado
// (their first 30 characters).
void prepararCertificah(Comunes& c);

// The area lines of family `fila` (0..8): for each line of the table, once for
// every code character of the family that is the line's column 1 with "-" after
// it (a line under two of the family's characters is listed twice).
std::vector<int> areasDeFamilia(const Comunes& c, int fila);
// The certificates of the area on line `area`: every line with its column 1 that
// is not a heading.
std::vector<int> certificadosDeArea(const Comunes& c, int area);
// An area or certificate line as the lists show it: columns 2..61, right-trimmed.
std::string textoCertificado(const Comunes& c, int n);

// The requirement labels of certificate n: for each of its three code letters,
// every requirement whose letter it is (columns 2..29, right-trimmed).
std::vector<std::string> requisitosDeCertificado(const Comunes& c, int n);
// Its hours (columns 4..6) and its description (columns 8 on, right-trimmed).
std::string horasCertificado(const Comunes& c, int n);
std::string descripcionCertificado(const Comunes& c, int n);

// The printout of the certificates listed for an area: T580, T583 + ":", the
// area heading (the line before the first of them), then each certificate's
// name, description, requirements and hours. The heading and the names are bold;
// "Arial" 12.
Impreso informeCertificados(const Comunes& c, const std::vector<int>& certificados);

}  // namespace talvira
