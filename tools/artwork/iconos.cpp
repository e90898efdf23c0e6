// Image lists whose frames are emoji pictures (Twemoji), and the helicopter.

#include "arte.h"

#include "core/listasimagenes.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#ifdef TALVIRA_CON_SVG
#include <QSvgRenderer>
#endif

#include <cstdio>

namespace arte {
namespace {

struct Entrada {
    QString emoji, insignia;
};

// Draws one emoji into the rectangle; false when the source is missing.
bool dibujarEmoji(QPainter& p, const QString& fuentes, const QString& codigo, const QRectF& r) {
    const QString ruta = fuentes + "/art/twemoji/" + codigo + ".svg";
    if (!QFile::exists(ruta)) {
        std::fprintf(stderr, "missing %s\n", qPrintable(ruta));
        return false;
    }
#ifdef TALVIRA_CON_SVG
    QSvgRenderer svg(ruta);
    if (!svg.isValid()) return false;
    svg.render(&p, r);
#else
    // Without the SVG module: a plain round badge, so the lists still exist.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80 + int(qHash(codigo) % 0x60), 0x90, 0xC0));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
#endif
    return true;
}

// Background discs of the branch images, one colour per branch image.
QColor colorRama(int i) {
    static const QColor colores[6] = {QColor(0xF4, 0xB6, 0xC2), QColor(0xB8, 0xE0, 0xB0),
                                      QColor(0xF8, 0xD3, 0x8E), QColor(0xFF, 0xE6, 0x8A),
                                      QColor(0xC6, 0xB8, 0xF0), QColor(0xA8, 0xD8, 0xF0)};
    return colores[i % 6];
}

QImage cuadro(const QString& fuentes, const listas::Lista& lista, int i, const Entrada& e) {
    QImage img(lista.ancho, lista.alto, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString fichero = lista.fichero;
    QRectF r(1, 1, lista.ancho - 2, lista.alto - 2);
    if (fichero == listas::ramas.fichero) {
        p.setPen(QPen(colorRama(i).darker(140), 1.5));
        p.setBrush(colorRama(i));
        p.drawEllipse(QRectF(1, 1, lista.ancho - 2, lista.alto - 2));
        r = QRectF(7, 7, lista.ancho - 14, lista.alto - 14);
    }
    if (e.emoji.isEmpty()) {
        // The bullet of the degree lists: an orange arrow head.
        QPainterPath flecha;
        flecha.moveTo(4, 2.5);
        flecha.lineTo(13.5, 8);
        flecha.lineTo(4, 13.5);
        flecha.closeSubpath();
        p.setPen(QPen(QColor(0xB0, 0x40, 0x20), 1));
        p.setBrush(QColor(0xF4, 0x8C, 0x2C));
        p.drawPath(flecha);
    } else {
        dibujarEmoji(p, fuentes, e.emoji, r);
        if (!e.insignia.isEmpty()) {
            const double s = lista.ancho * 0.55;
            dibujarEmoji(p, fuentes, e.insignia, QRectF(lista.ancho - s, lista.alto - s, s, s));
        }
    }
    p.end();
    return aplanar(img, colorClave(), colorFondo);
}

}  // namespace

bool hacerIconos(const QString& fuentes, Salida& salida) {
    QFile f(fuentes + "/art/emoji.tsv");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read emoji.tsv\n");
        return false;
    }
    std::map<QString, std::map<int, Entrada>> tabla;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        if (linea.isEmpty() || linea.startsWith('#')) continue;
        const QStringList c = linea.split('\t');
        if (c.size() < 3) continue;
        tabla[c[0]][c[1].toInt()] = {c[2], c.size() > 3 ? c[3] : QString()};
    }
    for (const listas::Lista* lista :
         {&listas::iconos, &listas::grados, &listas::ramas, &listas::nodos, &listas::lomce}) {
        const QString fichero = lista->fichero;
        const QString clave = fichero.left(fichero.lastIndexOf('.'));
        QImage tira(lista->ancho * lista->cuadros, lista->alto, QImage::Format_RGB32);
        QPainter p(&tira);
        for (int i = 0; i < lista->cuadros; ++i) {
            const auto& entradas = tabla[clave];
            const auto it = entradas.find(i);
            if (it == entradas.end() && !(lista == &listas::grados && i == listas::imagenGrado::punto)) {
                std::fprintf(stderr, "emoji.tsv: no picture for %s frame %d\n", qPrintable(clave), i);
                return false;
            }
            p.drawImage(i * lista->ancho, 0,
                        cuadro(fuentes, *lista, i, it == entradas.end() ? Entrada{} : it->second));
        }
        p.end();
        if (!salida.guardar(fichero, tira)) return false;
    }

    // The assistant's helicopter, on the background of the windows.
    QImage heli(150, 110, QImage::Format_ARGB32_Premultiplied);
    heli.fill(Qt::transparent);
    {
        QPainter p(&heli);
        p.setRenderHint(QPainter::Antialiasing);
        // Mirrored so that it flies to the right, into the window.
        p.translate(heli.width(), 0);
        p.scale(-1, 1);
        if (!dibujarEmoji(p, fuentes, tabla["heli"][0].emoji, QRectF(10, 0, 130, 110))) return false;
    }
    return salida.guardar("heli.bmp", aplanar(heli, colorFondo, colorFondo));
}

}  // namespace arte
