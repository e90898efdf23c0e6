// Pictures drawn in code: the guide (walking figure, splash picture), the
// door, the main menu's wall tile, the window tiles, the sign, the balloon,
// the notice board, the LOMCE wall and the assistant's arrows.

#include "arte.h"

#include "core/listasimagenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace arte {
namespace {

const QColor contorno(0x4A, 0x2E, 0x20);
const QColor piel(0xF2, 0xC9, 0xA0);
const QColor pelo(0x6B, 0x3E, 0x26);
const QColor vaquero(0x3B, 0x5B, 0xA5);
const QColor zapatilla(0xF8, 0xF8, 0xF8);
const QColor mochila = colorVerde;

QImage lienzo(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void trazo(QPainter& p, QPointF a, QPointF b, double grosor, const QColor& color) {
    p.setPen(QPen(contorno, grosor + 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

QPointF polar(QPointF origen, double angulo, double largo) {
    // angle 0 points straight down, positive forward (to the right)
    return origen + QPointF(std::sin(angulo) * largo, std::cos(angulo) * largo);
}

// The guide walking to the right, in a 56 x 168 frame; fase in radians.
void chicaAndando(QPainter& p, double fase) {
    const double s = std::sin(fase);
    const QPointF cadera(28, 98), hombro(29, 52);
    const double balanceo = std::abs(std::cos(fase)) * 2;  // the body rises a little mid-step
    p.translate(0, -balanceo);
    auto pierna = [&](double angulo, double doblez, const QColor& tono) {
        const QPointF rodilla = polar(cadera, angulo, 31);
        const QPointF pie = polar(rodilla, angulo - doblez, 31);
        trazo(p, cadera, rodilla, 9, tono);
        trazo(p, rodilla, pie, 8, tono);
        p.setPen(QPen(contorno, 1.2));
        p.setBrush(zapatilla);
        p.drawRoundedRect(QRectF(pie.x() - 5, pie.y() - 2, 14, 7), 3, 3);
        p.setBrush(colorRosa);
        p.drawRect(QRectF(pie.x() - 5, pie.y() + 3, 14, 2));
    };
    // far leg and arm first, a little darker
    pierna(-0.45 * s, s < 0 ? 0.5 * -s : 0.05, vaquero.darker(125));
    trazo(p, hombro, polar(hombro, 0.55 * s, 40), 6.5, piel.darker(115));
    // backpack
    p.setPen(QPen(contorno, 1.4));
    p.setBrush(mochila);
    p.drawRoundedRect(QRectF(9, 50, 13, 38), 5, 5);
    p.setBrush(mochila.darker(120));
    p.drawRoundedRect(QRectF(10, 68, 10, 12), 3, 3);
    // body
    pierna(0.45 * s, s > 0 ? 0.5 * s : 0.05, vaquero);
    p.setPen(QPen(contorno, 1.4));
    p.setBrush(colorRosa);
    p.drawRoundedRect(QRectF(18, 44, 22, 58), 8, 8);
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(0xF6, 0xD5, 0x5C));
    p.drawEllipse(QRectF(26, 60, 8, 8));  // a star badge on the shirt
    // strap of the backpack
    p.setPen(QPen(mochila.darker(140), 3));
    p.drawLine(QPointF(20, 50), QPointF(24, 80));
    // near arm
    const QPointF codo = polar(hombro, -0.55 * s, 21);
    const QPointF mano = polar(codo, -0.55 * s - 0.35, 20);
    trazo(p, hombro, codo, 7, colorRosa);
    trazo(p, codo, mano, 6, piel);
    // head
    p.setPen(QPen(contorno, 1.4));
    p.setBrush(piel);
    p.drawRect(QRectF(26, 36, 7, 10));
    p.drawEllipse(QPointF(31, 27), 13, 14);
    // hair and swinging ponytail
    p.setBrush(pelo);
    QPainterPath melena;
    melena.moveTo(18, 30);
    melena.cubicTo(16, 8, 44, 6, 44, 24);
    melena.cubicTo(38, 16, 30, 18, 26, 24);
    melena.cubicTo(24, 30, 22, 34, 18, 30);
    p.drawPath(melena);
    const double coleta = 0.4 * std::cos(fase);
    QPainterPath cola;
    cola.moveTo(19, 22);
    cola.cubicTo(8, 22 + coleta * 6, 4, 34 + coleta * 8, 8, 44 + coleta * 4);
    cola.cubicTo(12, 36, 16, 30, 21, 28);
    p.drawPath(cola);
    p.setBrush(colorRosa);
    p.drawEllipse(QPointF(19, 23), 3, 3);
    // face
    p.setBrush(contorno);
    p.drawEllipse(QPointF(37.5, 26), 1.6, 2);
    p.setPen(QPen(contorno, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(34, 28, 8, 7), 200 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0x90, 0x90, 160));
    p.drawEllipse(QPointF(34, 32), 2.5, 1.6);
}

// The guide facing the viewer; brazo is the angle of the waving arm.
void chicaSaludando(QPainter& p, double brazo) {
    const QPointF caderaI(23, 98), caderaD(33, 98);
    for (const QPointF& c : {caderaI, caderaD}) {
        const QPointF pie = c + QPointF(c.x() < 28 ? -2 : 2, 60);
        trazo(p, c, pie, 9, vaquero);
        p.setPen(QPen(contorno, 1.2));
        p.setBrush(zapatilla);
        p.drawRoundedRect(QRectF(pie.x() - 6, pie.y() - 1, 12, 7), 3, 3);
        p.setBrush(colorRosa);
        p.drawRect(QRectF(pie.x() - 6, pie.y() + 4, 12, 2));
    }
    // backpack straps seen from the front, body
    p.setPen(QPen(contorno, 1.4));
    p.setBrush(colorRosa);
    p.drawRoundedRect(QRectF(15, 44, 26, 58), 9, 9);
    p.setPen(QPen(mochila.darker(130), 3));
    p.drawLine(QPointF(20, 46), QPointF(20, 78));
    p.drawLine(QPointF(36, 46), QPointF(36, 78));
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(0xF6, 0xD5, 0x5C));
    p.drawEllipse(QRectF(24, 60, 8, 8));
    // resting arm
    trazo(p, QPointF(17, 52), QPointF(12, 72), 7, colorRosa);
    trazo(p, QPointF(12, 72), QPointF(11, 92), 6, piel);
    // waving arm
    const QPointF hombro(39, 52);
    const QPointF codo = hombro + QPointF(6, -8);
    const QPointF mano = codo + QPointF(std::sin(brazo) * 17, -std::cos(brazo) * 17);
    trazo(p, hombro, codo, 7, colorRosa);
    trazo(p, codo, mano, 6, piel);
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(piel);
    p.drawEllipse(mano, 4.5, 4.5);
    // head
    p.setPen(QPen(contorno, 1.4));
    p.drawRect(QRectF(24.5, 36, 7, 10));
    p.setBrush(pelo);
    QPainterPath atras;
    atras.addRoundedRect(QRectF(14, 13, 28, 29), 12, 12);
    atras.addRoundedRect(QRectF(11, 20, 9, 30), 4, 4);  // long hair on both sides
    atras.addRoundedRect(QRectF(36, 20, 9, 30), 4, 4);
    p.drawPath(atras.simplified());
    p.setBrush(piel);
    p.drawEllipse(QPointF(28, 28), 13, 14);
    p.setBrush(pelo);
    QPainterPath flequillo;
    flequillo.moveTo(15, 26);
    flequillo.cubicTo(14, 8, 42, 8, 41, 26);
    flequillo.cubicTo(36, 18, 30, 17, 28, 22);
    flequillo.cubicTo(24, 17, 18, 20, 15, 26);
    p.drawPath(flequillo);
    p.setBrush(colorRosa);
    p.drawEllipse(QPointF(38, 17), 3, 3);  // hair clip
    p.setBrush(contorno);
    p.drawEllipse(QPointF(23.5, 28), 1.6, 2);
    p.drawEllipse(QPointF(32.5, 28), 1.6, 2);
    p.setPen(QPen(contorno, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(0xC0, 0x30, 0x40));
    QPainterPath boca;
    boca.moveTo(24, 33);
    boca.quadTo(28, 38, 32, 33);
    boca.closeSubpath();
    p.drawPath(boca);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0x90, 0x90, 160));
    p.drawEllipse(QPointF(20, 32), 2.5, 1.6);
    p.drawEllipse(QPointF(36, 32), 2.5, 1.6);
}

QImage cuadroFigura(int i) {
    QImage img = lienzo(listas::figura.ancho, listas::figura.alto);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (i < 6)
        chicaAndando(p, i * M_PI / 3);
    else
        chicaSaludando(p, i == 6 ? -0.1 : 0.35);
    p.end();
    return img;
}

const QColor maderaPuerta(0xC8, 0x74, 0x3A);
const QColor marcoPuerta(0x6B, 0x42, 0x26);

// Door frame k of 0 (closed) .. 4 (wide open), 56 x 168, opaque.
QImage cuadroPuerta(int k) {
    const int w = listas::puerta.ancho, h = listas::puerta.alto;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), marcoPuerta);
    // the room behind the door, lit
    QLinearGradient luz(0, 4, 0, h);
    luz.setColorAt(0, QColor(0xFF, 0xFB, 0xE6));
    luz.setColorAt(0.7, QColor(0xFF, 0xE9, 0xA8));
    luz.setColorAt(1, QColor(0xF2, 0xC9, 0x7A));
    p.fillRect(QRectF(4, 4, w - 8, h - 4), luz);
    p.setPen(QPen(QColor(0xE0, 0xB0, 0x60), 1));
    for (int y = 130; y < h; y += 9) p.drawLine(QPointF(4, y), QPointF(w - 4, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 150));
    p.drawEllipse(QPointF(w / 2.0, 40), 14, 14);
    // the leaf, hinged on the left, turning towards the viewer
    const double angulo = k * M_PI / 8;
    const double ancho = std::max(3.0, (w - 8) * std::cos(angulo));
    const double crece = 6 * std::sin(angulo);  // the free edge comes closer: taller
    QPolygonF hoja;
    hoja << QPointF(4, 4) << QPointF(4 + ancho, 4 - crece) << QPointF(4 + ancho, h + crece) << QPointF(4, h);
    QLinearGradient tono(4, 0, 4 + ancho, 0);
    tono.setColorAt(0, maderaPuerta.darker(100 + 12 * k));
    tono.setColorAt(1, maderaPuerta.darker(100 + 20 * k));
    p.setPen(QPen(marcoPuerta.darker(120), 1.5));
    p.setBrush(tono);
    p.drawPolygon(hoja);
    if (ancho > 12) {
        // recessed panels and the knob, squeezed with the leaf
        const double f = ancho / (w - 8);
        p.setBrush(maderaPuerta.darker(118 + 12 * k));
        p.setPen(QPen(marcoPuerta, 1));
        p.drawRoundedRect(QRectF(4 + 7 * f, 70, 34 * f, 34), 3, 3);
        p.drawRoundedRect(QRectF(4 + 7 * f, 112, 34 * f, 44), 3, 3);
        p.setPen(QPen(contorno, 1));
        p.setBrush(QColor(0xF6, 0xD5, 0x5C));
        p.drawEllipse(QPointF(4 + 40 * f, 110), 3 * std::max(f, 0.5), 3);
    }
    p.end();
    return img;
}

// The main menu's wall: one door per 176-pixel column, doors at (58, 130).
QImage tileParte() {
    const int w = 176, h = 340;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(0xF8, 0xDC, 0xAE));
    p.setPen(QPen(QColor(0xF2, 0xD0, 0x9C), 1));
    for (int y = 14; y < 250; y += 16) p.drawLine(0, y, w, y);
    p.fillRect(QRect(0, 0, w, 8), QColor(0xE3, 0xA8, 0x69));
    p.fillRect(QRect(0, 8, w, 2), QColor(0xB8, 0x7A, 0x44));
    // wainscot
    p.fillRect(QRect(0, 248, w, 50), QColor(0xE9, 0xB9, 0x7A));
    p.setPen(QPen(QColor(0xD0, 0x9A, 0x5C), 1));
    for (int x = 6; x < w; x += 22) p.drawLine(x, 252, x, 296);
    p.fillRect(QRect(0, 246, w, 3), QColor(0xB8, 0x7A, 0x44));
    // floor
    QLinearGradient suelo(0, 298, 0, h);
    suelo.setColorAt(0, QColor(0xB5, 0x82, 0x52));
    suelo.setColorAt(1, QColor(0xD6, 0xA8, 0x78));
    p.fillRect(QRect(0, 298, w, h - 298), suelo);
    p.setPen(QPen(QColor(0xA0, 0x70, 0x46), 1));
    for (int y = 306; y < h; y += 10) p.drawLine(0, y, w, y);
    p.fillRect(QRect(0, 294, w, 5), QColor(0x7A, 0x4A, 0x28));
    // door surround, lamp and the door itself
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE3, 0xA8, 0x69));
    p.drawRoundedRect(QRectF(50, 120, 72, 178), 6, 6);
    p.drawImage(58, 130, cuadroPuerta(0));
    p.setBrush(QColor(0xB8, 0x7A, 0x44));
    p.drawRect(QRectF(80, 100, 12, 5));
    QRadialGradient brillo(QPointF(86, 110), 18);
    brillo.setColorAt(0, QColor(0xFF, 0xF6, 0xC0, 220));
    brillo.setColorAt(1, QColor(0xFF, 0xF6, 0xC0, 0));
    p.setBrush(brillo);
    p.drawEllipse(QPointF(86, 110), 18, 18);
    p.setBrush(QColor(0xFF, 0xE0, 0x70));
    p.setPen(QPen(contorno, 1));
    p.drawChord(QRectF(79, 104, 14, 12), 0, 180 * 16);
    // a small framed picture on the wall between doors
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 3));
    p.drawRect(QRectF(134, 160, 30, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(colorVerdeGris);
    p.drawRect(QRectF(136, 180, 26, 16));
    p.setBrush(QColor(0xF6, 0xD5, 0x5C));
    p.drawEllipse(QPointF(154, 172), 4, 4);
    p.setBrush(colorVerde);
    QPolygonF monte;
    monte << QPointF(136, 196) << QPointF(146, 182) << QPointF(156, 196);
    p.drawPolygon(monte);
    p.end();
    return img;
}

QImage guia() {
    QImage img(100, 140, QImage::Format_ARGB32_Premultiplied);
    img.fill(colorFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colorPanel.darker(104));
    p.drawEllipse(QPointF(50, 64), 46, 46);
    p.translate(18, 4);
    p.scale(0.8, 0.8);
    chicaSaludando(p, 0.45);
    p.end();
    return img;
}

QImage suelo() {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(colorFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xF8, 0xE4, 0xBC), 1));
    p.drawLine(QPointF(0, 32), QPointF(32, 0));
    p.drawLine(QPointF(32, 0), QPointF(64, 32));
    p.drawLine(QPointF(64, 32), QPointF(32, 64));
    p.drawLine(QPointF(32, 64), QPointF(0, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0xE0, 0xB0));
    p.drawEllipse(QPointF(32, 32), 2, 2);
    p.end();
    return img;
}

QImage marco(int w, int h, bool arriba) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(colorBeige);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int x = 0; x < w; x += 24) {
        p.setPen(QPen(colorBeige.darker(112), 1));
        p.setBrush(colorPanel);
        p.drawRoundedRect(QRectF(x + 3, 3, 18, 18), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(x % 48 == 0 ? colorRosa : colorVerde);
        p.drawEllipse(QPointF(x + 12, 12), 3.5, 3.5);
    }
    if (arriba) p.fillRect(QRect(0, h - 2, w, 2), colorTitulo);
    p.end();
    return img;
}

QImage tablon() {
    QImage img(121, 145, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xF8, 0xDC, 0xAE));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // easel legs
    p.setPen(QPen(marcoPuerta, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 100), QPointF(16, 142));
    p.drawLine(QPointF(97, 100), QPointF(105, 142));
    // board
    p.setPen(QPen(marcoPuerta, 5));
    p.setBrush(QColor(0xC8, 0x92, 0x5A));
    p.drawRoundedRect(QRectF(4, 4, 113, 100), 4, 4);
    auto nota = [&](QRectF r, const QColor& papel, const QColor& chincheta, double giro) {
        p.save();
        p.translate(r.center());
        p.rotate(giro);
        p.translate(-r.center());
        p.setPen(QPen(papel.darker(130), 1));
        p.setBrush(papel);
        p.drawRect(r);
        p.setPen(QPen(QColor(0x90, 0x90, 0xA0), 1));
        for (double y = r.top() + 9; y < r.bottom() - 3; y += 5)
            p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
        p.setPen(QPen(contorno, 0.8));
        p.setBrush(chincheta);
        p.drawEllipse(QPointF(r.center().x(), r.top() + 3), 3, 3);
        p.restore();
    };
    nota(QRectF(12, 12, 38, 34), QColor(0xFF, 0xF6, 0xA0), colorRosa, -5);
    nota(QRectF(58, 14, 48, 28), Qt::white, colorVerde, 4);
    nota(QRectF(14, 56, 30, 38), QColor(0xC8, 0xE8, 0xFF), QColor(0xF6, 0xD5, 0x5C), 3);
    // a little graduation cap on a card
    p.save();
    p.setPen(QPen(contorno, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(54, 52, 54, 42));
    p.setBrush(QColor(0x30, 0x30, 0x48));
    QPolygonF birrete;
    birrete << QPointF(81, 60) << QPointF(100, 68) << QPointF(81, 76) << QPointF(62, 68);
    p.drawPolygon(birrete);
    p.drawRect(QRectF(72, 72, 18, 8));
    p.setPen(QPen(QColor(0xF6, 0xD5, 0x5C), 1.5));
    p.drawLine(QPointF(96, 68), QPointF(96, 82));
    p.setPen(QPen(colorRosa, 2));
    p.drawLine(QPointF(60, 88), QPointF(102, 88));
    p.restore();
    p.setPen(QPen(contorno, 0.8));
    p.setBrush(colorRosa);
    p.drawEllipse(QPointF(81, 55), 3, 3);
    p.end();
    return img;
}

QImage rotulo() {
    QImage img(130, 84, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xF8, 0xDC, 0xAE));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawRect(QRectF(60, 50, 9, 34));
    QPolygonF tabla;
    tabla << QPointF(3, 6) << QPointF(108, 6) << QPointF(127, 29) << QPointF(108, 52) << QPointF(3, 52);
    p.setPen(QPen(QColor(0x7A, 0x4A, 0x28), 3));
    p.setBrush(QColor(0xE8, 0xB8, 0x78));
    p.drawPolygon(tabla);
    p.setPen(QPen(QColor(0xD4, 0x9C, 0x5A), 1));
    for (int y = 16; y < 50; y += 9) p.drawLine(QPointF(8, y), QPointF(104, y));
    p.setPen(QPen(contorno, 1));
    p.setBrush(QColor(0xC0, 0xC0, 0xC8));
    p.drawEllipse(QPointF(10, 12), 2, 2);
    p.drawEllipse(QPointF(10, 46), 2, 2);
    p.end();
    return img;
}

QImage globo() {
    QImage img = lienzo(listas::bocadillo.ancho, listas::bocadillo.alto);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(4, 3, 242, 84), 24, 24);
    QPainterPath cola;
    cola.moveTo(30, 80);
    cola.lineTo(10, 106);
    cola.lineTo(56, 84);
    cola.closeSubpath();
    forma = forma.united(cola);
    p.setPen(QPen(colorLetra, 2.2));
    p.setBrush(Qt::white);
    p.drawPath(forma);
    p.end();
    return aplanar(img, colorClave(), Qt::white);
}

QImage muro() {
    QImage img(listas::muro.ancho, listas::muro.alto, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xE8, 0xD5, 0xB5));
    QPainter p(&img);
    const QColor ladrillo(0xB5, 0x52, 0x3B);
    for (int fila = 0; fila < 3; ++fila)
        for (int x = (fila % 2) ? -10 : 0; x < img.width(); x += 20) {
            p.fillRect(QRect(x + 1, fila * 8 + 1, 18, 6), fila % 2 ? ladrillo : ladrillo.lighter(110));
        }
    p.end();
    return img;
}

// The assistant's arrows: a thick arrow with a light top edge, turned up (-28
// degrees), level or down (+28 degrees); warm for ESO, green and blue for
// Bachillerato.
QImage flecha(int k) {
    static const QColor colores[6] = {QColor(0xE7, 0x5A, 0x5E), QColor(0xF2, 0x9A, 0x38),
                                      QColor(0xE0, 0xB0, 0x30), QColor(0x3F, 0x9F, 0x6A),
                                      QColor(0x3B, 0x7B, 0xC5), QColor(0x7A, 0x5C, 0xB8)};
    static const double giros[3] = {-28, 0, 28};
    const auto& l = listas::flechas;
    QImage img = lienzo(l.ancho, l.alto);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(l.ancho / 2.0, l.alto / 2.0);
    p.rotate(giros[k % 3]);
    QPainterPath forma;
    forma.moveTo(-50, -11);
    forma.lineTo(14, -11);
    forma.lineTo(14, -26);
    forma.lineTo(52, 0);
    forma.lineTo(14, 26);
    forma.lineTo(14, 11);
    forma.lineTo(-50, 11);
    forma.quadTo(-42, 0, -50, -11);
    const QColor color = colores[k];
    // shadow, body, light upper half
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(forma.translated(3, 4));
    QLinearGradient luz(0, -26, 0, 26);
    luz.setColorAt(0, color.lighter(150));
    luz.setColorAt(0.45, color);
    luz.setColorAt(1, color.darker(125));
    p.setPen(QPen(contorno, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(luz);
    p.drawPath(forma);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-44, -6), QPointF(10, -6));
    p.end();
    return img;
}

QImage tira(const listas::Lista& lista, QImage (*cuadro)(int), bool transparente) {
    QImage t(lista.ancho * lista.cuadros, lista.alto, QImage::Format_RGB32);
    QPainter p(&t);
    for (int i = 0; i < lista.cuadros; ++i) {
        const QImage c = cuadro(i);
        p.drawImage(i * lista.ancho, 0, transparente ? aplanar(c, colorClave(), colorFondo) : c);
    }
    p.end();
    return t;
}

}  // namespace

bool hacerDibujos(Salida& salida) {
    return salida.guardar("chica.bmp", guia()) && salida.guardar("parte", tileParte()) &&
           salida.guardar("suelo", suelo()) && salida.guardar("marco", marco(24, 24, false)) &&
           salida.guardar("marcoar", marco(48, 24, true)) && salida.guardar("imagen", tablon()) &&
           salida.guardar("rotulon.bmp", rotulo()) &&
           salida.guardar(listas::figura.fichero, tira(listas::figura, cuadroFigura, true)) &&
           salida.guardar(listas::puerta.fichero, tira(listas::puerta, cuadroPuerta, false)) &&
           salida.guardar(listas::bocadillo.fichero, globo()) &&
           salida.guardar(listas::muro.fichero, muro()) &&
           salida.guardar(listas::flechas.fichero, tira(listas::flechas, flecha, true));
}

}  // namespace arte
