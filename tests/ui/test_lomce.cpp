// The LOMCE window on the compiled data set: the arrows walk the ten steps
// (explanations, the blinking of a step's new parts, the reminder to go on, the
// hints of the complete diagram), a button's subjects, the calendar, and leaving
// back to the window that opened it.

#include "core/lomce.h"
#include "instalacion_prueba.h"
#include "ui_formlomce.h"
#include "ventanas_prueba.h"
#include "widgets/lienzo.h"
#include "widgets/teclado.h"

#include <QSignalSpy>
#include <QtTest>

class TestLomce : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    std::unique_ptr<InstalacionPrueba>& inst = prog.inst;
    TFlomce* f = nullptr;

    talvira::Comunes& c() { return prog.c(); }
    // The next step, its parts blinked in (the arrows wait for them).
    void siguiente() {
        QTest::mouseClick(f->ui()->BitFleDe, Qt::LeftButton);
        acabarAnimacion(f->TimerPar, [this] { f->TimerParTimer(); });
    }

private slots:
    void init() {
        QVERIFY(prog.montar());
        f = inst->ventanas.flomce;
        QVERIFY(f);
        f->abrir();
    }
    void cleanup() { prog.desmontar(); }

    void pasosConSusExplicaciones() {
        auto& u = *f->ui();
        const QString recordatorio = QStringLiteral("       ") + qtexto(talvira::lomce::lineaFija(c(), 44));
        QVERIFY(!u.BitFleIz->isEnabled());
        QCOMPARE(lineas(u.ListExplica).last(), recordatorio);
        // step 1 blinks its new parts in and leaves them shown
        QVERIFY(!u.BitESO2->isVisibleTo(f));
        QTest::mouseClick(u.BitFleDe, Qt::LeftButton);
        QCOMPARE(f->paso(), 1);
        QVERIFY(f->TimerPar.isActive());
        f->TimerParTimer();
        QVERIFY(u.BitESO2->isVisibleTo(f));
        f->TimerParTimer();
        QVERIFY(!u.BitESO2->isVisibleTo(f));
        for (int i = 0; i < 4; ++i) f->TimerParTimer();
        QVERIFY(u.BitESO2->isVisibleTo(f));
        QVERIFY(!f->TimerPar.isActive());
        // the reminder blinks after a step, and stays once its ticks are over
        QVERIFY(f->Timerfle.isActive());
        for (int i = 0; i < 21; ++i) f->TimerfleTimer();
        QVERIFY(u.LabelFle->isVisibleTo(f));
        QVERIFY(!f->Timerfle.isActive());

        QVERIFY(!u.BitGS->isVisibleTo(f));
        for (int i = 0; i < 9; ++i) siguiente();
        QCOMPARE(f->paso(), 9);
        QVERIFY(!u.BitFleDe->isEnabled());
        QVERIFY(u.BitFleIz->isEnabled());
        QVERIFY(!lineas(u.ListExplica).contains(recordatorio));
        QCOMPARE(lineas(u.ListExplica).first().trimmed(), QStringLiteral("El esquema completo"));
        // the complete diagram: the six branch names whole, side by side
        QStringList ramas;
        for (int n : {92, 97, 100, 104, 105, 99}) ramas << prog.T(n);
        const QList<QLabel*> fila{u.LabelIti1, u.LabelIti2, u.LabelIti3,
                                  u.LabelIti4, u.LabelIti5, u.LabelIti6};
        for (QLabel* l : fila) QVERIFY(l->isVisibleTo(f));
        QCOMPARE(filaDeEtiquetasCortada(fila, ramas), QString());
        // every button with its hint
        QVERIFY(u.BitGS->isVisibleTo(f));
        QVERIFY(u.BitImplanta->isVisibleTo(f));
        QCOMPARE(f->boton(34), u.BitGS);
        QCOMPARE(u.BitGS->toolTip(), qtexto(talvira::lomce::lineaFija(c(), 34)));
        QVERIFY(u.BitImplanta->toolTip().isEmpty());
        // the course numbers and the basic-training boxes read the language's own texts
        QCOMPARE(textoEnUnaLinea(u.BitESO3->text()), QStringLiteral("3º"));
        QCOMPARE(textoEnUnaLinea(u.BitBas1->text()), QStringLiteral("Qué es"));
        QCOMPARE(textoEnUnaLinea(u.BitBas5->text()), QStringLiteral("El título y después"));

        QTest::mouseClick(u.BitFleIz, Qt::LeftButton);
        QCOMPARE(f->paso(), 8);
        QVERIFY(u.BitFleDe->isEnabled());
    }

    // The complete diagram has no empty box: each gradient box holds a label or a
    // button of the diagram (a connector alone reads as an empty box).
    void ningunaCajaVacia() {
        for (int i = 0; i < 9; ++i) siguiente();
        QWidget* panel = f->ui()->Paneliti;
        const auto cajas = panel->findChildren<Lienzo*>();
        QVERIFY(!cajas.isEmpty());
        for (const Lienzo* caja : cajas) {
            const auto dentro = [&](const QWidget* w) {
                return (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) &&
                       w->parentWidget() == panel && w->isVisibleTo(f) &&
                       caja->geometry().contains(w->geometry().center());
            };
            const auto hijos = panel->findChildren<QWidget*>();
            QVERIFY2(std::any_of(hijos.begin(), hijos.end(), dentro), qPrintable(caja->objectName()));
        }
    }

    void detallesYCalendario() {
        auto& u = *f->ui();
        for (int i = 0; i < 9; ++i) siguiente();
        QTest::mouseClick(u.BitESO1, Qt::LeftButton);
        QVERIFY(u.PanelEx->isVisibleTo(f));
        QVERIFY(u.ListBit->isVisibleTo(f) && !u.grid->isVisibleTo(f));
        const QStringList materias = lineas(u.ListBit);
        QCOMPARE(materias.first(), QStringLiteral(" ") + qtexto(talvira::lomce::lineaFija(c(), 45)));
        QVERIFY(materias.contains(QStringLiteral("Biología y Geología")));
        QVERIFY(!materias.contains(QString()));  // course 1 has no common block after it
        QCOMPARE(u.ListBit->item(1)->foreground().color(), QColor(Qt::red));

        QTest::mouseClick(u.BitImplanta, Qt::LeftButton);
        QVERIFY(u.grid->isVisibleTo(f) && !u.ListBit->isVisibleTo(f));
        QCOMPARE(u.grid->item(0, 0)->text(), QStringLiteral("ENSEÑANZA"));
        QVERIFY(u.grid->item(0, 0)->font().bold());
        QCOMPARE(u.grid->item(12, 1)->text().trimmed(), QStringLiteral("2014/15 y 2015/16"));
        QCOMPARE(u.grid->item(12, 1)->foreground().color(), QColor(Qt::red));

        QTest::mouseClick(u.BotCerrar, Qt::LeftButton);
        QVERIFY(!u.PanelEx->isVisibleTo(f));
        QVERIFY(u.BitESO1->isVisibleTo(f));
    }

    void volverAlEso() {
        QSignalSpy vuelta(f, &TFlomce::vuelta);
        for (int i = 0; i < 3; ++i) siguiente();
        QTest::mouseClick(f->ui()->BitRetro, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QCOMPARE(vuelta.count(), 1);
        // opened again: the first explanation, the step reached kept
        f->abrir();
        QCOMPARE(f->paso(), 3);
        QCOMPARE(lineas(f->ui()->ListExplica).first().trimmed(), QStringLiteral("La LOMCE"));
        f->close();
        QVERIFY(!f->isVisible());
        QCOMPARE(vuelta.count(), 2);
    }
};

QTEST_MAIN(TestLomce)
#include "test_lomce.moc"
