cmake_minimum_required(VERSION 3.21)

# Writes the header that names the interface texts: one constant per line of
# data-src/textos.notes that carries a name ("338 (40) kTituloPrograma "..." - ...").
# Run as: cmake -DNOTAS=<textos.notes> -DSALIDA=<nombrestextos.h> -P nombrestextos.cmake
# A repeated name or one that is not an identifier stops the build.

file(STRINGS "${NOTAS}" _lineas ENCODING UTF-8 REGEX "^[0-9]+ \\([0-9]+\\) [^ \"]+ \"")
set(_cuerpo "")
set(_vistos "")
foreach(_linea IN LISTS _lineas)
  string(REGEX MATCH "^([0-9]+) \\([0-9]+\\) ([^ \"]+) \"" _ "${_linea}")
  set(_numero "${CMAKE_MATCH_1}")
  set(_nombre "${CMAKE_MATCH_2}")
  if(NOT _nombre MATCHES "^k[A-Za-z0-9_]*$")
    message(FATAL_ERROR "${NOTAS}: line ${_numero}: '${_nombre}' is not a name (k followed by letters and digits)")
  endif()
  if(_nombre IN_LIST _vistos)
    message(FATAL_ERROR "${NOTAS}: line ${_numero}: the name ${_nombre} is already given to another line")
  endif()
  list(APPEND _vistos "${_nombre}")
  # "001" in the notes is line 1, not an octal literal.
  math(EXPR _numero "${_numero}" OUTPUT_FORMAT DECIMAL)
  string(APPEND _cuerpo "inline constexpr int ${_nombre} = ${_numero};\n")
endforeach()

set(_texto "#pragma once
// Generated from data-src/textos.notes: the names of the interface texts'
// lines, as the notes give them. Do not edit; edit the notes.

namespace talvira::txt {

${_cuerpo}
}  // namespace talvira::txt
")
# Written only when it changes, so that touching the notes rebuilds no more than needed.
set(_previo "")
if(EXISTS "${SALIDA}")
  file(READ "${SALIDA}" _previo)
endif()
if(NOT _previo STREQUAL _texto)
  file(WRITE "${SALIDA}" "${_texto}")
endif()
if(SELLO)
  file(TOUCH "${SELLO}")
endif()
