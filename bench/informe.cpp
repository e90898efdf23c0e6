// A 1,500-line report printed to PDF the way the print buttons do it (the page
// model of imprimirColumnas drawn by Impresora on a high-resolution printer),
// against a minimal QPdfWriter program that writes the same lines on the same
// number of landscape pages. Run from the program's folder (for chica.bmp).

#include "core/informe.h"
#include "bench/medida.h"
#include "startup/impresora.h"
#include "startup/recursos.h"
#include "widgets/dibujos.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <string>

namespace {

constexpr int kLineas = 1500;

// Lines like those of a long listing: headings in bold, accented names, marks.
std::string linea(int i) {
    if (i % 25 == 1) return "-UNIVERSIDAD DE CASTILLA-LA MANCHA (" + std::to_string(i / 25 + 1) + ")";
    return "  " + std::to_string(50 + i % 90 / 10) + "," + std::to_string(i % 10) +
           "  Grado en Ingeniería Técnica de Telecomunicación nº " + std::to_string(i);
}

void llenar(talvira::Comunes& c) {
    c.lineasInforme.poner(0, "Notas de corte de los grados");
    for (int i = 1; i <= kLineas; ++i) c.lineasInforme.poner(i, linea(i));
    c.negritas.clear();
    for (int i = 1; i <= kLineas; i += 25) c.negritas.push_back(i);
}

double programa(talvira::Comunes& c, const QImage& chica, const QString& fichero) {
    llenar(c);
    return medida::milisegundos([&] {
        const auto modelo = talvira::imprimirColumnas(c, c.lineasInforme, kLineas, true);
        QPrinter printer(QPrinter::HighResolution);
        Impresora::preparar(printer, modelo);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fichero);
        Impresora(chica).dibujar(modelo, printer);
    });
}

// The same lines, 150 to a landscape page in three columns of 50, with the title
// on every page: a QPainter on a QPdfWriter and nothing else.
double base(const QString& fichero) {
    QStringList lineas;
    for (int i = 1; i <= kLineas; ++i) lineas << QString::fromStdString(linea(i));
    return medida::milisegundos([&] {
        QPdfWriter w(fichero);
        w.setPageOrientation(QPageLayout::Landscape);
        QPainter p(&w);
        QFont normal(QStringLiteral("Courier New"), 8);
        normal.setStyleHint(QFont::TypeWriter);
        QFont negrita = normal;
        negrita.setBold(true);
        QFont titulo(QStringLiteral("Courier New"), 12, QFont::Bold);
        const double celdaX = w.width() / 150.0, celdaY = w.height() / 58.0;
        for (int pagina = 0; pagina < kLineas / 150; ++pagina) {
            if (pagina) w.newPage();
            p.setFont(titulo);
            p.drawText(QPointF(w.width() / 2.0, celdaY * 2), QStringLiteral("Notas de corte de los grados"));
            for (int fila = 1; fila <= 50; ++fila)
                for (int columna = 0; columna < 3; ++columna) {
                    const int i = pagina * 150 + columna * 50 + fila;
                    p.setFont(i % 25 == 1 ? negrita : normal);
                    p.drawText(QPointF(celdaX * (2 + 50 * columna), celdaY * (fila + 6)), lineas[i - 1]);
                }
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int n = medida::pares(argc, argv, 9);
    QGuiApplication app(argc, argv);
    QTemporaryDir carpeta;
    const QString ficheroPrograma = carpeta.filePath(QStringLiteral("programa.pdf"));
    const QString ficheroBase = carpeta.filePath(QStringLiteral("base.pdf"));

    QImage chica;
    leerDibujo(chica, QStringLiteral("chica.bmp"));
    auto c = std::make_unique<talvira::Comunes>();
    c->nombreCentro = "IES Ejemplo de Talvira";

    programa(*c, chica, ficheroPrograma);  // fonts found and cached on both sides
    base(ficheroBase);
    const auto p = medida::medirPares(
        n, [&] { return programa(*c, chica, ficheroPrograma); }, [&] { return base(ficheroBase); });
    medida::informar("informe", p.medianaPrograma(), p.medianaBase(), p.cociente(), "ms",
                     p.cuartilesCociente());
    return 0;
}
