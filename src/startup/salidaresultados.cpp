#include "startup/salidaresultados.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/salidaresultados.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/plataforma.h"
#include "widgets/estilo.h"

#include <QDir>

namespace txt = talvira::txt;

bool pedirNombreAlumno(Entorno& e, std::string& nombre, const std::string& propuesto) {
    if (!nombre.empty()) return true;
    const auto tecleado =
        e.plataforma.pedirNombre(qtexto(e.comunes.textos.t(txt::kEscribeNombre)), qtexto(propuesto));
    if (!tecleado) return false;
    nombre = talvira::nombreAlumnoDe(tecleado->toStdString());
    return !nombre.empty();
}

bool imprimirResultados(Entorno& e, const talvira::Impreso& impreso, QWidget* padre) {
    const auto modelo = talvira::maquetar(e.comunes, impreso);
    return imprimirConDialogo(modelo, e.recursos, e.plataforma, padre);
}

bool guardarResultados(Entorno& e, QWidget* padre, const std::string& nombre,
                       const std::vector<std::string>& lineas) {
    const QString sugerido =
        QDir::home().filePath(qtexto(talvira::ficheroDeNombre(nombre)) + QStringLiteral(".TXT"));
    // The dialog adds the suffix itself, so it asks before replacing the very file
    // that is written.
    const QString ruta = e.plataforma.dialogoGuardar(
        padre, qtexto(e.comunes.textos.t(txt::kGuardarResultadosEso)), sugerido,
        qtexto(e.comunes.textos.t(txt::kFiltroTexto)) + QStringLiteral(" (*.TXT *.txt);;") +
            qtexto(e.comunes.textos.t(txt::kFiltroTodos)) + QStringLiteral(" (*)"),
        QStringLiteral("TXT"));
    if (ruta.isEmpty()) return false;
    if (!talvira::escribirLineas(QFile::encodeName(ruta).toStdString(), lineas)) {
        e.plataforma.mostrarMensaje(QStringLiteral("Lo siento. No puedo grabar."));
        return false;
    }
    return true;
}
