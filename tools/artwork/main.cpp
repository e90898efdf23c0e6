// talvira-arte: writes every picture the program reads, the region masks and
// the image lists into the program's folder.
//
//   talvira-arte <data-src folder> <program folder> [--contact-sheet out.png]
//                [--depfile <dependency file> <stamp>]
//
// With --depfile it names every file it wrote as a dependency of the build's
// stamp, so that a picture deleted from the program's folder is drawn again.

#include "arte.h"
#include "dependencias.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

bool hojaDeContactos(const std::vector<arte::Dibujo>& dibujos, const QString& ruta) {
    const int margen = 12, anchoHoja = 1400, rotulo = 16;
    // Lay the pictures out in rows, left to right.
    struct Sitio {
        int x, y;
    };
    std::vector<Sitio> sitios;
    int x = margen, y = margen, altoFila = 0;
    for (const auto& d : dibujos) {
        const int w = std::max(d.imagen.width(), 90);
        if (x + w > anchoHoja - margen && x > margen) {
            x = margen;
            y += altoFila + rotulo + margen;
            altoFila = 0;
        }
        sitios.push_back({x, y});
        x += w + margen;
        altoFila = std::max(altoFila, d.imagen.height());
    }
    QImage hoja(anchoHoja, y + altoFila + rotulo + margen, QImage::Format_RGB32);
    hoja.fill(QColor(0xE4, 0xE4, 0xE4));
    QPainter p(&hoja);
    p.setFont(QFont("Sans", 8));
    for (size_t i = 0; i < dibujos.size(); ++i) {
        p.drawImage(sitios[i].x, sitios[i].y + rotulo, dibujos[i].imagen);
        p.drawText(sitios[i].x, sitios[i].y + 11,
                   QString("%1 %2x%3")
                       .arg(dibujos[i].nombre)
                       .arg(dibujos[i].imagen.width())
                       .arg(dibujos[i].imagen.height()));
    }
    p.end();
    return hoja.save(ruta, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: talvira-arte <data-src> <program folder> [--contact-sheet out.png] "
                     "[--depfile <dependency file> <stamp>]\n");
        return 2;
    }
    arte::Salida salida(args[2]);
    if (!arte::hacerMapas(args[1], salida) || !arte::hacerIconos(args[1], salida) ||
        !arte::hacerDibujos(salida) || !arte::hacerIconoPrograma(salida)) {
        std::fprintf(stderr, "talvira-arte: failed\n");
        return 1;
    }
    const auto i = args.indexOf("--contact-sheet");
    if (i > 0 && i + 1 < args.size() && !hojaDeContactos(salida.dibujos(), args[i + 1])) {
        std::fprintf(stderr, "talvira-arte: cannot write %s\n", qPrintable(args[i + 1]));
        return 1;
    }
    const auto d = args.indexOf("--depfile");
    if (d > 0 && d + 2 < args.size()) {
        std::vector<std::filesystem::path> escritos;
        for (const QString& e : salida.escritos()) escritos.emplace_back(e.toStdString());
        if (!talvira::herramientas::escribirDependencias(args[d + 1].toStdString(), args[d + 2].toStdString(),
                                                         escritos)) {
            std::fprintf(stderr, "talvira-arte: cannot write %s\n", qPrintable(args[d + 1]));
            return 1;
        }
    }
    return 0;
}
