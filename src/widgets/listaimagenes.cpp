#include "widgets/listaimagenes.h"

#include "widgets/dibujos.h"

#include "core/fichero.h"
#include "core/mapabits.h"

#include <optional>
#include <span>
#include <vector>

#include <QFile>
#include <QHash>

namespace {

QList<QImage> leerLista(const QByteArray& datos, const listas::Lista& lista) {
    QImage tira;
    if (!leerDibujo(tira, datos) || tira.width() < lista.ancho * lista.cuadros || tira.height() < lista.alto)
        return {};
    tira = tira.convertToFormat(QImage::Format_ARGB32);
    const QRgb clave =
        qRgb(int(listas::colorTransparente >> 16) & 0xFF, int(listas::colorTransparente >> 8) & 0xFF,
             int(listas::colorTransparente) & 0xFF);
    const int ancho = tira.width(), alto = tira.height();
    for (int y = 0; y < alto; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(tira.scanLine(y));
        for (int x = 0; x < ancho; ++x)
            if ((fila[x] & 0xFFFFFF) == (clave & 0xFFFFFF)) fila[x] = 0;
    }
    QList<QImage> cuadros;
    for (int i = 0; i < lista.cuadros; ++i) cuadros << tira.copy(i * lista.ancho, 0, lista.ancho, lista.alto);
    return cuadros;
}

// A list read once is shared (QImage is implicitly shared) by every window that
// asks for it again: the icons and the degree pictures are wanted by most
// windows, and decoding a strip costs far more than reading its file. The frames
// are reused only while the file holds the same bytes (same size and hash) and is
// read for the same frame size.
struct Leida {
    qsizetype tamano = 0;
    size_t huella = 0;
    int ancho = 0, alto = 0, cuadros = 0;
    QList<QImage> cuadrosLeidos;
};

// A list start-up checked: its file image until a window first wants its frames.
struct Preparada {
    std::vector<std::uint8_t> datos;
    int ancho = 0, alto = 0, cuadros = 0;
    QList<QImage> cuadrosLeidos;
};

QHash<QString, Preparada>& preparadas() {
    static QHash<QString, Preparada> p;
    return p;
}

QByteArray comoBytes(const std::vector<std::uint8_t>& datos) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(datos.data()),
                                   static_cast<qsizetype>(datos.size()));
}

// The header of a 24-bit bitmap says, without decoding it, whether the strip holds its frames.
std::optional<bool> cabeTira(std::span<const std::uint8_t> bytes, const listas::Lista& lista) {
    if (talvira::mapaDeBitsCortado(bytes)) return false;
    const auto medida = talvira::medidaMapaDeBits24(bytes);
    if (!medida) return std::nullopt;
    return medida->ancho >= lista.ancho * lista.cuadros && medida->alto >= lista.alto;
}

}  // namespace

bool prepararLista(const listas::Lista& lista) {
    const QString fichero = QString::fromLatin1(lista.fichero);
    auto& p = preparadas();
    p.remove(fichero);
    const auto leido = talvira::leerBinario(QFile::encodeName(fichero).toStdString());
    if (!leido) return false;
    Preparada nueva{std::move(*leido), lista.ancho, lista.alto, lista.cuadros, {}};
    if (const auto cabe = cabeTira(nueva.datos, lista)) {
        if (!*cabe) return false;
    } else {
        // Another kind of picture: only decoding it tells.
        nueva.cuadrosLeidos = leerLista(comoBytes(nueva.datos), lista);
        if (nueva.cuadrosLeidos.isEmpty()) return false;
        nueva.datos = {};
    }
    p.insert(fichero, std::move(nueva));
    return true;
}

QList<QImage> cargarLista(const listas::Lista& lista) {
    static QHash<QString, Leida> leidas;
    const QString fichero = QString::fromLatin1(lista.fichero);
    if (const auto it = preparadas().find(fichero); it != preparadas().end() && it->ancho == lista.ancho &&
                                                    it->alto == lista.alto && it->cuadros == lista.cuadros) {
        if (it->cuadrosLeidos.isEmpty()) {
            it->cuadrosLeidos = leerLista(comoBytes(it->datos), lista);
            it->datos = {};
        }
        return it->cuadrosLeidos;
    }
    const auto leido = talvira::leerBinario(QFile::encodeName(fichero).toStdString());
    if (!leido) {
        leidas.remove(fichero);
        return {};
    }
    const auto datos = QByteArray::fromRawData(reinterpret_cast<const char*>(leido->data()),
                                               static_cast<qsizetype>(leido->size()));
    // Seeded: Qt then hashes long inputs with the processor's AES instructions
    // where it has them, many times faster than the unseeded hash.
    constexpr size_t kSemilla = 0x7a1f;
    const size_t huella = qHashBits(datos.constData(), static_cast<size_t>(datos.size()), kSemilla);
    const auto it = leidas.constFind(fichero);
    if (it != leidas.cend() && it->tamano == datos.size() && it->huella == huella &&
        it->ancho == lista.ancho && it->alto == lista.alto && it->cuadros == lista.cuadros)
        return it->cuadrosLeidos;
    QList<QImage> cuadros = leerLista(datos, lista);
    if (cuadros.isEmpty())
        leidas.remove(fichero);
    else
        leidas.insert(fichero, {datos.size(), huella, lista.ancho, lista.alto, lista.cuadros, cuadros});
    return cuadros;
}

const QList<QImage>& cargarListaUnaVez(QList<QImage>& guardada, const listas::Lista& lista) {
    if (guardada.isEmpty()) guardada = cargarLista(lista);
    return guardada;
}
