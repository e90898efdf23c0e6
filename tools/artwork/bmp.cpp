#include "arte.h"

#include "core/listasimagenes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace arte {

QColor colorClave() {
    const unsigned c = listas::colorTransparente;
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

bool Salida::guardarComo(const QString& nombre, const QImage& imagen, const char* formato) {
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    if (!imagen.save(&buffer, formato)) return false;
    dibujos_.push_back({nombre, imagen});
    return guardarBinario(nombre, datos);
}

bool Salida::guardar(const QString& nombre, const QImage& imagen) {
    // Opaque 32-bit pixels make Qt write a plain 24-bit BMP with no
    // time stamp, so the same drawing always gives the same bytes.
    return guardarComo(nombre, imagen.convertToFormat(QImage::Format_RGB32), "BMP");
}

bool Salida::guardarPng(const QString& nombre, const QImage& imagen) {
    return guardarComo(nombre, imagen.convertToFormat(QImage::Format_ARGB32), "PNG");
}

bool Salida::guardarBinario(const QString& nombre, const QByteArray& datos) {
    const QString ruta = carpeta_ + "/" + nombre;
    if (!QDir().mkpath(QFileInfo(ruta).path())) return false;
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    escritos_.push_back(ruta);
    return f.write(datos) == datos.size();
}

QImage aplanar(const QImage& argb, const QColor& fondo, const QColor& mezcla) {
    const QImage origen = argb.convertToFormat(QImage::Format_ARGB32);
    QImage destino(origen.size(), QImage::Format_RGB32);
    for (int y = 0; y < origen.height(); ++y) {
        const QRgb* o = reinterpret_cast<const QRgb*>(origen.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(destino.scanLine(y));
        for (int x = 0; x < origen.width(); ++x) {
            const int a = qAlpha(o[x]);
            if (a < 128) {
                d[x] = fondo.rgb();
                continue;
            }
            auto canal = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            d[x] = qRgb(canal(qRed(o[x]), mezcla.red()), canal(qGreen(o[x]), mezcla.green()),
                        canal(qBlue(o[x]), mezcla.blue()));
        }
    }
    return destino;
}

}  // namespace arte
