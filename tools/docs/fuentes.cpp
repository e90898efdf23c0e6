#include "fuentes.h"

#include <QFile>

namespace talvira::docs {

std::optional<QStringList> leerLineas(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString texto = QString::fromUtf8(f.readAll());
    texto.remove(QLatin1Char('\r'));
    QStringList lineas = texto.split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
    return lineas;
}

std::optional<std::vector<QStringList>> leerTsv(const QString& ruta) {
    const auto lineas = leerLineas(ruta);
    if (!lineas) return std::nullopt;
    std::vector<QStringList> filas;
    for (const QString& l : *lineas) {
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
        filas.push_back(l.split(QLatin1Char('\t')));
    }
    return filas;
}

QString columnas(const QString& linea, int desde, int hasta) {
    if (desde > linea.size()) return {};
    return linea.mid(desde - 1, hasta - desde + 1).trimmed();
}

std::optional<int> entero(const QString& campo) {
    bool ok = false;
    const int v = campo.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace talvira::docs
