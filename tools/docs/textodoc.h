#pragma once
// Renders a document written in the small line format of data-src/pdf-src/*.txt:
//
//   # comment            @apaisado (landscape)     @pie footer text
//   = title              + subtitle                == section heading
//   - bullet             ~ note                    plain lines: a paragraph (blank line ends it)
//   @anchos 3 1 1        @alinear i d c            relative widths and alignment of the next table
//   |! header | header   | cell | cell             |> group heading spanning the table
//   @unidad %            * label | value           a bar chart (consecutive "*" lines)

#include <QString>
#include <QStringList>

namespace talvira::docs {

// Writes the PDF; false (with a message on stderr) when it cannot be written.
bool renderizarTextoDoc(const QStringList& lineas, const QString& rutaPdf, const QString& pieDefecto);

}  // namespace talvira::docs
