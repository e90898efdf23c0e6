#pragma once

// Shared pieces of the artwork tool: where the sources are, how a picture is
// written, and the colour roles the pictures are painted with.

#include <QColor>
#include <QImage>
#include <QString>

#include <map>
#include <vector>

namespace arte {

// Colour roles of the program.
inline const QColor colorFondo{0xFF, 0xEF, 0xCE};
inline const QColor colorPanel{0xFD, 0xEC, 0xC0};
inline const QColor colorLetra{0x00, 0x00, 0x80};
inline const QColor colorTitulo{0x80, 0x00, 0x00};
inline const QColor colorVerde{0x5A, 0xC8, 0x50};
inline const QColor colorVerdeGris{0xC0, 0xDC, 0xCE};
inline const QColor colorBeige{0xF1, 0xE1, 0xC0};
inline const QColor colorRosa{0xE7, 0x5A, 0x5E};

// The transparent key colour of the image lists.
QColor colorClave();

// A written picture, kept for the contact sheet.
struct Dibujo {
    QString nombre;
    QImage imagen;
};

class Salida {
public:
    explicit Salida(QString carpeta) : carpeta_(std::move(carpeta)) {}
    // Writes the picture as a 24-bit BMP file with this name; false on failure.
    bool guardar(const QString& nombre, const QImage& imagen);
    bool guardarBinario(const QString& nombre, const QByteArray& datos);
    // Writes the picture as a PNG file, transparency kept; the name may hold a folder.
    bool guardarPng(const QString& nombre, const QImage& imagen);
    const std::vector<Dibujo>& dibujos() const { return dibujos_; }
    // Every file written, by its path.
    const std::vector<QString>& escritos() const { return escritos_; }

private:
    bool guardarComo(const QString& nombre, const QImage& imagen, const char* formato);
    QString carpeta_;
    std::vector<Dibujo> dibujos_;
    std::vector<QString> escritos_;
};

// Turns an image with an alpha channel into an opaque one: pixels at least
// half covered are blended over `mezcla`, the rest become `fondo`.
QImage aplanar(const QImage& argb, const QColor& fondo, const QColor& mezcla);

// Maps and masks: writes "mapa", "mapac", "mapam" and "puntos3".
bool hacerMapas(const QString& fuentes, Salida& salida);
// Image lists rendered from the emoji sources, and "heli.bmp".
bool hacerIconos(const QString& fuentes, Salida& salida);
// Pictures drawn in code: figure, door, tiles, sign, balloon, guide, wall.
bool hacerDibujos(Salida& salida);
// The program's icon, one PNG file per size of ladosIcono().
bool hacerIconoPrograma(Salida& salida);
const std::vector<int>& ladosIcono();

}  // namespace arte
