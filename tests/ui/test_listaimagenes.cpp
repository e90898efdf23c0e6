// Image lists are read once and shared by the windows that ask for them again;
// a list whose file has changed on disk must be read again, and a damaged or
// missing one must still come back empty.

#include "widgets/listaimagenes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

constexpr listas::Lista kLista{"lista_prueba.bmp", 4, 3, 2};

// Writes a strip of two 4 × 3 frames: frame 0 of `color`, frame 1 of the key
// colour except its top-left pixel, which is `color` too.
void escribirTira(const QColor& color, const char* formato = "BMP",
                  int ancho = kLista.ancho * kLista.cuadros) {
    QImage tira(ancho, kLista.alto, QImage::Format_RGB32);
    tira.fill(QColor(0xFF, 0x00, 0xFF));
    for (int y = 0; y < kLista.alto; ++y)
        for (int x = 0; x < kLista.ancho; ++x) tira.setPixelColor(x, y, color);
    tira.setPixelColor(kLista.ancho, 0, color);
    QFile::remove(QString::fromLatin1(kLista.fichero));
    QVERIFY(tira.save(QString::fromLatin1(kLista.fichero), formato));
}

}  // namespace

class TestListaImagenes : public QObject {
    Q_OBJECT

private slots:
    void unaListaCambiadaSeVuelveALeer() {
        QTemporaryDir carpeta;
        const QString anterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(carpeta.path()));

        QVERIFY(cargarLista(kLista).isEmpty());  // no file yet

        escribirTira(Qt::red);
        auto cuadros = cargarLista(kLista);
        QCOMPARE(cuadros.size(), 2);
        QCOMPARE(cuadros[0].pixelColor(2, 1), QColor(Qt::red));
        QCOMPARE(cuadros[1].pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(qAlpha(cuadros[1].pixel(2, 1)), 0);  // the key colour is transparent
        QCOMPARE(cargarLista(kLista)[0].pixelColor(2, 1), QColor(Qt::red));

        // The same file name with other pictures: what is on disk now.
        escribirTira(Qt::blue);
        cuadros = cargarLista(kLista);
        QCOMPARE(cuadros.size(), 2);
        QCOMPARE(cuadros[0].pixelColor(2, 1), QColor(Qt::blue));

        // Drawing on a frame one window got does not change another window's.
        cuadros[0].fill(Qt::green);
        QCOMPARE(cargarLista(kLista)[0].pixelColor(2, 1), QColor(Qt::blue));

        // Cut to half its size, then gone: empty both times.
        {
            QFile f(QString::fromLatin1(kLista.fichero));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() / 2));
        }
        QVERIFY(cargarLista(kLista).isEmpty());
        QVERIFY(QFile::remove(QString::fromLatin1(kLista.fichero)));
        QVERIFY(cargarLista(kLista).isEmpty());

        QDir::setCurrent(anterior);
    }

    // Start-up checks every list once; the windows then get the frames from
    // memory, decoded the first time, without reading the file again.
    void unaListaPreparadaSeDaSinLeerla() {
        QTemporaryDir carpeta;
        const QString anterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(carpeta.path()));
        const QString fichero = QString::fromLatin1(kLista.fichero);

        for (const char* formato : {"BMP", "PNG"}) {
            escribirTira(Qt::red, formato);
            QVERIFY2(prepararLista(kLista), formato);
            QVERIFY(QFile::remove(fichero));
            for (int vez = 0; vez < 2; ++vez) {
                const auto cuadros = cargarLista(kLista);
                QCOMPARE(cuadros.size(), 2);
                QCOMPARE(cuadros[0].pixelColor(2, 1), QColor(Qt::red));
                QCOMPARE(cuadros[1].pixelColor(0, 0), QColor(Qt::red));
                QCOMPARE(qAlpha(cuadros[1].pixel(2, 1)), 0);
            }
        }

        // What start-up must report as missing: the list is then read again when asked for.
        struct Caso {
            const char* nombre;
            std::function<void()> estropear;
        } casos[] = {
            {"falta", [&] { QFile::remove(fichero); }},
            {"cortada",
             [&] {
                 escribirTira(Qt::blue);
                 QFile f(fichero);
                 QVERIFY(f.open(QIODevice::ReadWrite));
                 QVERIFY(f.resize(f.size() / 2));
             }},
            {"estrecha", [&] { escribirTira(Qt::blue, "BMP", kLista.ancho * kLista.cuadros - 1); }},
            {"estrecha en otro formato", [&] { escribirTira(Qt::blue, "PNG", kLista.ancho); }},
            {"no es un dibujo",
             [&] {
                 QFile::remove(fichero);
                 QFile f(fichero);
                 QVERIFY(f.open(QIODevice::WriteOnly));
                 f.write(QByteArray(200, 'x'));
             }},
        };
        for (const auto& caso : casos) {
            escribirTira(Qt::red);
            QVERIFY(prepararLista(kLista));
            caso.estropear();
            QVERIFY2(!prepararLista(kLista), caso.nombre);
            QVERIFY2(cargarLista(kLista).isEmpty(), caso.nombre);
        }

        QDir::setCurrent(anterior);
    }
};

QTEST_MAIN(TestListaImagenes)
#include "test_listaimagenes.moc"
