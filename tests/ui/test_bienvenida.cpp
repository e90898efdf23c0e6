// The splash: its caption and text, and the progress it shows while the windows
// are created.

#include "app/programa.h"
#include "core/comunes.h"
#include "menu/bienvenidaU.h"
#include "startup/recursos.h"

#include <QtTest>

class TestBienvenida : public QObject {
    Q_OBJECT

private slots:
    void muestraElNombreYElCurso() {
        talvira::Comunes comunes;
        Recursos recursos;
        TBienvenida b(comunes, recursos);
        QCOMPARE(b.windowTitle(), QStringLiteral("Talvira"));
        QCOMPARE(b.rotulo(), QStringLiteral("Talvira 2014/15"));
        QCOMPARE(b.size(), QSize(354, 154));
        QCOMPARE(b.posicion(), 5);
        QCOMPARE(b.palette().color(QPalette::Window), QColor(0xFF, 0xEF, 0xCE));
    }

    void laBarraAvanzaDeDiezEnDiezMientrasSeCreanLasVentanas() {
        talvira::Comunes comunes;
        Recursos recursos;
        TBienvenida b(comunes, recursos);
        QList<int> vistos;
        const auto pasos = pasosCreacion();
        QCOMPARE(int(pasos.size()), 19);  // the eighteen windows, then the search built from their tables
        QCOMPARE(QString(pasos.front().ventana), QStringLiteral("Tform0"));
        QCOMPARE(QString(pasos.back().ventana), QStringLiteral("TFormBuscar"));
        for (const auto& paso : pasos) {
            if (!paso.progreso) continue;
            b.avanzar(paso.progreso);
            vistos << b.posicion();
        }
        QCOMPARE(vistos, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    }
};

QTEST_MAIN(TestBienvenida)
#include "test_bienvenida.moc"
