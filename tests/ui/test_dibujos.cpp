// The program reads its own pictures without Qt's picture reader: every picture
// installed must come out as that reader gives it, pixel for pixel.

#include "widgets/dibujos.h"

#include <QDir>
#include <QFile>
#include <QImage>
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
};

QTEST_MAIN(TestDibujos)
#include "test_dibujos.moc"
