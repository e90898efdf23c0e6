#include "widgets/encajar.h"

#include <QFontMetrics>

#include <algorithm>

namespace {
int anchoUtil(const QLabel& l) {
    return l.contentsRect().width() - 2 * l.margin() - 2;
}
}  // namespace

void encajarTexto(QLabel& etiqueta, const QString& texto, int puntosMinimos) {
    const int ancho = anchoUtil(etiqueta);
    QFont f = etiqueta.font();
    const int medido = QFontMetrics(f).horizontalAdvance(texto);
    if (medido > ancho && f.pointSize() > puntosMinimos) {
        // A text's width grows with its size: start at the size that should just fit,
        // then step down only where hinting makes it a little wider.
        f.setPointSize(std::max(puntosMinimos, f.pointSize() * ancho / medido));
        while (QFontMetrics(f).horizontalAdvance(texto) > ancho && f.pointSize() > puntosMinimos)
            f.setPointSize(f.pointSize() - 1);
    }
    etiqueta.setFont(f);
    const QFontMetrics medida(f);
    if (medida.horizontalAdvance(texto) <= ancho) {
        etiqueta.setText(texto);
        etiqueta.setToolTip({});
        return;
    }
    etiqueta.setText(medida.elidedText(texto, Qt::ElideRight, ancho));
    etiqueta.setToolTip(texto);
}
