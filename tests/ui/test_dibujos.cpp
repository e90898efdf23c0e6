// The program reads its own pictures without Qt's picture reader: every picture
// installed must come out as that reader gives it, pixel for pixel.

#include "startup/recursos.h"
#include "widgets/dibujos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestDibujos : public QObject {
    Q_OBJECT

private slots:
    void cadaDibujoInstaladoSaleComoLoLeeQt() {
        const QDir carpeta(QStringLiteral(TALVIRA_APP_DIR));
        int vistos = 0;
        for (const QString& nombre : carpeta.entryList(QDir::Files)) {
            QFile f(carpeta.filePath(nombre));
            if (!f.open(QIODevice::ReadOnly) || f.read(2) != "BM") continue;
            ++vistos;
            QImage propio, deQt(carpeta.filePath(nombre), "BMP");
            QVERIFY2(leerDibujo(propio, carpeta.filePath(nombre)), qPrintable(nombre));
            QVERIFY2(!deQt.isNull(), qPrintable(nombre));
            QCOMPARE(propio.format(), deQt.format());
            QVERIFY2(propio == deQt, qPrintable(nombre));
            QCOMPARE(propio.dotsPerMeterX(), deQt.dotsPerMeterX());
        }
        QVERIFY(vistos >= 20);  // the maps, tiles, figures and image strips
    }

    // A picture start-up checks by its header is read when first wanted: what its
    // file holds then, read once. What the header cannot vouch for is read at once.
    void unDibujoDiferidoSeLeeCuandoSeQuiere() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("mapa"));
        auto escribir = [&](const QColor& color, const char* formato) {
            QImage d(7, 5, QImage::Format_RGB32);
            d.fill(color);
            QFile::remove(ruta);
            QVERIFY(d.save(ruta, formato));
        };
        escribir(Qt::red, "BMP");
        DibujoDiferido d;
        QVERIFY(d.preparar(ruta.toStdString()));
        QCOMPARE(d.size(), QSize(7, 5));
        QVERIFY(!d.isNull());
        escribir(Qt::green, "BMP");
        QCOMPARE(d.dibujo().pixelColor(1, 2), QColor(Qt::green));
        QVERIFY(QFile::remove(ruta));
        QCOMPARE(static_cast<const QImage&>(d).pixelColor(1, 2), QColor(Qt::green));

        escribir(Qt::blue, "PNG");  // not a bitmap: decoded now
        QVERIFY(d.preparar(ruta.toStdString()));
        QVERIFY(QFile::remove(ruta));
        QCOMPARE(d.dibujo().pixelColor(1, 2), QColor(Qt::blue));

        escribir(Qt::red, "BMP");
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() - 1));  // cut: its last row is short
        }
        QVERIFY(!d.preparar(ruta.toStdString()));
        QVERIFY(d.isNull());
        QVERIFY(QFile::remove(ruta));
        QVERIFY(!d.preparar(ruta.toStdString()));
        QVERIFY(d.isNull());
    }
};

QTEST_MAIN(TestDibujos)
#include "test_dibujos.moc"
