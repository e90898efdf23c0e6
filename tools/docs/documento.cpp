#include "documento.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cmath>

namespace talvira::docs {

namespace {
const QColor kGranate(0x80, 0x00, 0x00);
const QColor kFondoCabecera(0x7a, 0x1f, 0x1f);
const QColor kFondoGrupo(0xf0, 0xdd, 0xb8);
const QColor kFilaAlterna(0xfb, 0xf4, 0xe6);
const QColor kGris(0x55, 0x55, 0x55);
const QColor kBarra(0x2e, 0x7d, 0x32);
constexpr double kPieAlto = 18;
constexpr double kRelleno = 3;
}  // namespace

Documento::Documento(const QString& ruta, const QString& tituloPdf, bool apaisado) : escritor_(ruta) {
    escritor_.setResolution(72);  // one device unit per typographic point
    escritor_.setTitle(tituloPdf);
    escritor_.setCreator(QStringLiteral("Talvira - Orientación Escolar"));
    escritor_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                        apaisado ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
    if (!pintor_.begin(&escritor_)) return;
    const QRectF area = escritor_.pageLayout().paintRectPoints();
    x0_ = 0;
    y0_ = 0;
    ancho_ = area.width();
    alto_ = area.height() - kPieAlto;
    y_ = y0_;
    valido_ = true;
}

QFont Documento::letra(double puntos, bool negrita, bool cursiva) const {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

double Documento::medir(const QString& texto, const QFont& f, double ancho, int banderas) {
    pintor_.setFont(f);
    return pintor_.boundingRect(QRectF(0, 0, ancho, 100000), banderas | Qt::TextWordWrap, texto).height();
}

void Documento::asegurar(double alto) {
    if (y_ + alto > y0_ + alto_ && y_ > y0_) nuevaPagina();
}

void Documento::nuevaPagina() {
    dibujarPie();
    escritor_.newPage();
    ++pagina_;
    y_ = y0_;
}

void Documento::dibujarPie() {
    pintor_.save();
    pintor_.setPen(QPen(kGris, 0.5));
    const double y = y0_ + alto_ + 6;
    pintor_.drawLine(QPointF(x0_, y), QPointF(x0_ + ancho_, y));
    pintor_.setFont(letra(7));
    pintor_.drawText(QRectF(x0_, y + 2, ancho_, kPieAlto - 4), Qt::AlignLeft | Qt::AlignVCenter, pie_);
    pintor_.drawText(QRectF(x0_, y + 2, ancho_, kPieAlto - 4), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Página %1").arg(pagina_));
    pintor_.restore();
}

void Documento::bloque(const QString& texto, const QFont& f, double sangria, double despues,
                       const QColor& color, int banderas) {
    const double ancho = ancho_ - sangria;
    const double alto = medir(texto, f, ancho, banderas);
    asegurar(alto);
    pintor_.setFont(f);
    pintor_.setPen(color);
    pintor_.drawText(QRectF(x0_ + sangria, y_, ancho, alto), banderas | Qt::TextWordWrap, texto);
    y_ += alto + despues;
}

void Documento::titulo(const QString& texto) {
    bloque(texto, letra(17, true), 0, 4, kGranate);
    pintor_.setPen(QPen(kGranate, 1.2));
    pintor_.drawLine(QPointF(x0_, y_), QPointF(x0_ + ancho_, y_));
    y_ += 8;
}

void Documento::subtitulo(const QString& texto) {
    bloque(texto, letra(11, false, true), 0, 8, kGris);
}

void Documento::seccion(const QString& texto) {
    asegurar(40);  // never leave a heading alone at the foot of a page
    y_ += 6;
    bloque(texto, letra(12, true), 0, 5, kGranate);
}

void Documento::parrafo(const QString& texto) {
    bloque(texto, letra(9.5), 0, 6, Qt::black);
}

void Documento::vineta(const QString& texto) {
    const QFont f = letra(9.5);
    const double alto = medir(texto, f, ancho_ - 14, Qt::AlignLeft);
    asegurar(alto);
    pintor_.setFont(f);
    pintor_.setPen(kGranate);
    pintor_.drawText(QRectF(x0_ + 3, y_, 10, alto), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("•"));
    pintor_.setPen(Qt::black);
    pintor_.drawText(QRectF(x0_ + 14, y_, ancho_ - 14, alto), Qt::AlignLeft | Qt::TextWordWrap, texto);
    y_ += alto + 3;
}

void Documento::nota(const QString& texto) {
    bloque(texto, letra(8, false, true), 0, 5, kGris);
}

void Documento::espacio(double puntos) {
    y_ += puntos;
}

void Documento::cabeceraTabla(const Tabla& t, const std::vector<double>& xs) {
    const QFont f = letra(t.tamanoLetra, true);
    double alto = 0;
    if (t.altoCabeceraVertical > 0) {
        alto = t.altoCabeceraVertical;
    } else {
        for (std::size_t c = 0; c < t.columnas.size(); ++c)
            alto = std::max(alto,
                            medir(t.columnas[c].titulo, f, xs[c + 1] - xs[c] - 2 * kRelleno, Qt::AlignLeft));
        alto += 2 * kRelleno;
    }
    pintor_.fillRect(QRectF(xs.front(), y_, xs.back() - xs.front(), alto), kFondoCabecera);
    pintor_.setFont(f);
    pintor_.setPen(Qt::white);
    for (std::size_t c = 0; c < t.columnas.size(); ++c) {
        const double w = xs[c + 1] - xs[c];
        const QString& texto = t.columnas[c].titulo;
        if (t.altoCabeceraVertical > 0 && c > 0) {
            pintor_.save();
            pintor_.translate(xs[c] + w / 2, y_ + alto - kRelleno);
            pintor_.rotate(-90);
            pintor_.drawText(QRectF(0, -w / 2, alto - 2 * kRelleno, w),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texto);
            pintor_.restore();
        } else {
            pintor_.drawText(QRectF(xs[c] + kRelleno, y_ + kRelleno, w - 2 * kRelleno, alto - 2 * kRelleno),
                             int(t.columnas[c].alineacion) | Qt::AlignBottom | Qt::TextWordWrap, texto);
        }
    }
    y_ += alto;
}

void Documento::tabla(const Tabla& t) {
    if (t.columnas.empty()) return;
    double total = 0;
    for (const auto& c : t.columnas) total += c.ancho;
    std::vector<double> xs{x0_};
    for (const auto& c : t.columnas) xs.push_back(xs.back() + ancho_ * c.ancho / total);

    const QFont normal = letra(t.tamanoLetra);
    const QFont negrita = letra(t.tamanoLetra, true);
    asegurar((t.altoCabeceraVertical > 0 ? t.altoCabeceraVertical : 24) + 20);
    cabeceraTabla(t, xs);
    int alterna = 0;
    for (const QStringList& fila : t.filas) {
        const bool grupo = fila.size() == 1 && t.columnas.size() > 1;
        double alto = 0;
        if (grupo) {
            alto = medir(fila.front(), negrita, xs.back() - xs.front() - 2 * kRelleno, Qt::AlignLeft);
        } else {
            for (std::size_t c = 0; c < t.columnas.size() && c < std::size_t(fila.size()); ++c)
                alto = std::max(alto, medir(fila[int(c)], normal, xs[c + 1] - xs[c] - 2 * kRelleno,
                                            int(t.columnas[c].alineacion)));
        }
        alto += 2 * kRelleno;
        // a group heading keeps at least one row of its group on the same page
        const double necesario = grupo ? 2.5 * alto : alto;
        if (y_ + necesario > y0_ + alto_) {
            nuevaPagina();
            cabeceraTabla(t, xs);
        }
        if (grupo) {
            pintor_.fillRect(QRectF(xs.front(), y_, xs.back() - xs.front(), alto), kFondoGrupo);
            pintor_.setFont(negrita);
            pintor_.setPen(kGranate);
            pintor_.drawText(QRectF(xs.front() + kRelleno, y_ + kRelleno,
                                    xs.back() - xs.front() - 2 * kRelleno, alto - 2 * kRelleno),
                             Qt::AlignLeft | Qt::TextWordWrap, fila.front());
            alterna = 0;
        } else {
            if (alterna++ % 2 == 1)
                pintor_.fillRect(QRectF(xs.front(), y_, xs.back() - xs.front(), alto), kFilaAlterna);
            pintor_.setFont(normal);
            pintor_.setPen(Qt::black);
            for (std::size_t c = 0; c < t.columnas.size() && c < std::size_t(fila.size()); ++c)
                pintor_.drawText(QRectF(xs[c] + kRelleno, y_ + kRelleno, xs[c + 1] - xs[c] - 2 * kRelleno,
                                        alto - 2 * kRelleno),
                                 int(t.columnas[c].alineacion) | Qt::TextWordWrap, fila[int(c)]);
        }
        pintor_.setPen(QPen(QColor(0xcc, 0xbb, 0x99), 0.4));
        pintor_.drawLine(QPointF(xs.front(), y_ + alto), QPointF(xs.back(), y_ + alto));
        y_ += alto;
    }
    y_ += 10;
}

void Documento::barras(const std::vector<std::pair<QString, double>>& valores, const QString& unidad) {
    double maximo = 0;
    for (const auto& v : valores) maximo = std::max(maximo, v.second);
    if (maximo <= 0) return;
    const QFont f = letra(8.5);
    const double anchoEtiqueta = ancho_ * 0.38;
    const double anchoBarra = ancho_ - anchoEtiqueta - 80;
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    for (const auto& [etiqueta, valor] : valores) {
        const double alto = std::max(13.0, medir(etiqueta, f, anchoEtiqueta - 8, Qt::AlignRight));
        asegurar(alto + 3);
        pintor_.setFont(f);
        pintor_.setPen(Qt::black);
        pintor_.drawText(QRectF(x0_, y_, anchoEtiqueta - 8, alto),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, etiqueta);
        const double largo = std::max(1.0, anchoBarra * valor / maximo);
        const QRectF barra(x0_ + anchoEtiqueta, y_ + alto / 2 - 5, largo, 10);
        pintor_.fillRect(barra, kBarra);
        const bool entero = std::abs(valor - std::round(valor)) < 1e-9;
        const QString texto =
            (entero ? es.toString(qlonglong(std::llround(valor))) : es.toString(valor, 'f', 1)) + unidad;
        pintor_.drawText(QRectF(barra.right() + 5, y_, 80, alto), Qt::AlignLeft | Qt::AlignVCenter, texto);
        y_ += alto + 3;
    }
    y_ += 8;
}

bool Documento::terminar() {
    if (!valido_) return false;
    dibujarPie();
    return pintor_.end();
}

}  // namespace talvira::docs
