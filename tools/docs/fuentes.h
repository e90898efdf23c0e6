#pragma once
// Readers for the UTF-8 sources of data-src/ that the documents are built from.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talvira::docs {

// The lines of a text source, without line ends; nothing when it cannot be read.
std::optional<QStringList> leerLineas(const QString& ruta);

// The TAB-separated fields of every line that is neither empty nor a "#" comment.
std::optional<std::vector<QStringList>> leerTsv(const QString& ruta);

// Characters desde..hasta (1-based, inclusive) of a line, trimmed.
QString columnas(const QString& linea, int desde, int hasta);

// The integer written in a field (blanks allowed); nothing otherwise.
std::optional<int> entero(const QString& campo);

}  // namespace talvira::docs
