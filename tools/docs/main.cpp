// talvira-docs DATA-SRC PDF-FOLDER [MANIFEST [DEPENDENCY-FILE STAMP]]
//
// Renders the documents of the program's "pdf" folder: every data-src/pdf-src/*.txt
// document (same name, .pdf) and the weighting tables of the public universities.
// The manifest remembers what was written, so that a document whose source is gone
// is removed on the next run without touching files written by other tools. The
// dependency file names every document written as a dependency of the build's
// stamp, so that a document deleted from the folder is rendered again.

#include "core/curso.h"
#include "core/direcciones.h"
#include "dependencias.h"
#include "fuentes.h"
#include "ponderaciones.h"
#include "textodoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <filesystem>
#include <vector>

using namespace talvira::docs;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: talvira-docs DATA-SRC PDF-FOLDER [MANIFEST [DEPENDENCY-FILE STAMP]]\n";
        return 2;
    }
    const QString carpetaDatos = args[1];
    const QDir salida(args[2]);
    const QString manifiesto = args.value(3);
    if (!QDir().mkpath(salida.path())) {
        err << "talvira-docs: cannot create " << salida.path() << "\n";
        return 1;
    }

    bool ok = true;
    QStringList escritos;
    const QString pie =
        QStringLiteral("Talvira - Orientación Escolar - curso ") + QLatin1String(talvira::kCursoEscolar);
    const QDir fuentes(QDir(carpetaDatos).filePath(QStringLiteral("pdf-src")));
    for (const QFileInfo& fi : fuentes.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const auto lineas = leerLineas(fi.filePath());
        const QString fichero = fi.completeBaseName() + QStringLiteral(".pdf");
        if (!lineas || !renderizarTextoDoc(*lineas, salida.filePath(fichero), pie)) {
            err << "talvira-docs: failed on " << fi.fileName() << "\n";
            ok = false;
            continue;
        }
        escritos << fichero;
    }
    ok = generarPonderaciones(carpetaDatos, salida.path(), escritos) && ok;
    // The documents the program opens by name must be there.
    for (const char* documento :
         {talvira::direcciones::documentoDeportes, talvira::direcciones::documentoDatosFp}) {
        const QString nombre = QFileInfo(QString::fromUtf8(documento)).fileName();
        if (!escritos.contains(nombre)) {
            err << "talvira-docs: " << nombre << " was not written (is its source in pdf-src?)\n";
            ok = false;
        }
    }

    if (!manifiesto.isEmpty()) {
        if (const auto anteriores = leerLineas(manifiesto))
            for (const QString& f : *anteriores)
                if (!f.isEmpty() && !escritos.contains(f)) QFile::remove(salida.filePath(f));
        QFile m(manifiesto);
        if (m.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QTextStream(&m) << escritos.join(QLatin1Char('\n')) << "\n";
        }
    }
    if (args.size() >= 6) {
        std::vector<std::filesystem::path> rutas;
        for (const QString& f : escritos) rutas.emplace_back(salida.filePath(f).toStdString());
        if (!talvira::herramientas::escribirDependencias(args[4].toStdString(), args[5].toStdString(),
                                                         rutas)) {
            err << "talvira-docs: cannot write " << args[4] << "\n";
            ok = false;
        }
    }
    QTextStream(stdout) << "talvira-docs: " << escritos.size() << " documents in " << salida.path() << "\n";
    return ok ? 0 : 1;
}
