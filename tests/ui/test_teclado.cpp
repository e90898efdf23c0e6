// The program with the keyboard alone, and as a screen reader reads it: the main
// roads driven by key presses only, and every window's controls named.

#include "core/bloques.h"
#include "core/cuestionarioeso.h"
#include "ui_MapaEstrellas.h"
#include "ui_formconsejo.h"
#include "ui_grados.h"
#include "ui_itinerarios.h"
#include "ui_pasarelaFP.h"
#include "ui_principal.h"
#include "ui_profeU.h"
#include "ventanas_prueba.h"
#include "widgets/etiqueta.h"
#include "widgets/maparegiones.h"
#include "widgets/teclado.h"

#include <QAccessible>
#include <QtTest>

namespace {

// A key pressed on whatever has the focus, as the student's keyboard does.
void tecla(int k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    QVERIFY2(foco, "nothing has the keyboard");
    QTest::keyClick(foco, static_cast<Qt::Key>(k), mod);
}

// Tab pressed until `destino` has the focus; false when a whole round of the
// window never reaches it.
bool tabularHasta(const QWidget* destino) {
    for (int i = 0; i < 80; ++i) {
        if (QApplication::focusWidget() == destino) return true;
        QWidget* foco = QApplication::focusWidget();
        if (!foco) return false;
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == destino;
}

QList<int> resaltadas(const QListWidget* l) {
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) r << i + 1;
    return r;
}

// The buttons shown together in `ventana` that share a letter with Alt, as "one and other (Alt)".
QStringList atajosRepetidos(QWidget& ventana) {
    QStringList repetidos;
    QHash<QKeySequence, QString> atajos;
    for (const auto* b : ventana.findChildren<QPushButton*>()) {
        const QKeySequence atajo = QKeySequence::mnemonic(b->text());
        if (atajo.isEmpty() || b->window() != &ventana || !b->isVisibleTo(&ventana)) continue;
        if (atajos.contains(atajo))
            repetidos << atajos[atajo] + QStringLiteral(" and ") + b->objectName() + QStringLiteral(" (Alt)");
        atajos.insert(atajo, b->objectName());
    }
    return repetidos;
}

bool activa(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

}  // namespace

class TestTeclado : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;

    // The window of door `puerta`, opened from the main menu and given the keyboard; null when it is not.
    template <class Ventana>
    Ventana* porLaPuerta(int puerta, Ventana* Ventanas::*ventana) {
        pasarPuerta(*prog.menu, puerta);
        Ventana* w = prog.inst->ventanas.*ventana;
        return w && activa(w) ? w : nullptr;
    }

private slots:
    void init() { QVERIFY(prog.montar()); }
    void cleanup() { prog.desmontar(); }

    void delMenuALasNotasDeCorteDeUnGradoSoloConTeclas() {
        auto* menu = prog.menu;
        auto& v = prog.inst->ventanas;
        QVERIFY(activa(menu));
        acabarAnimacion(menu->piloto, [menu] { menu->pilotoTimer(); });
        auto* m = menu->ui();
        // The doors in their order: the arrows step through them, Tab too, up to "Salir".
        QVERIFY(tabularHasta(m->LabelCarreras));
        tecla(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), m->LabelCat);
        tecla(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), m->LabelCarreras);
        QVERIFY(tabularHasta(m->BotRetroce));
        QVERIFY(tabularHasta(m->LabelCarreras));
        // Enter opens the door with its animation, as a click does.
        tecla(Qt::Key_Return);
        QCOMPARE(menu->puertaElegida(), 1);
        QVERIFY(menu->TimerPuerta.isActive());
        acabarAnimacion(menu->TimerPuerta, [menu] { menu->TimerPuertaTimer(); });
        acabarAnimacion(menu->TimerZoom, [menu] { menu->TimerZoomTimer(); });
        auto* f1 = v.form1;
        QVERIFY(f1->isVisible() && !menu->isVisible());
        QVERIFY(activa(f1));
        auto* u = f1->ui();

        // Every degree: a branch by arrows and Enter, a degree by its first letters and Enter.
        QVERIFY(tabularHasta(u->menunuevo1));
        tecla(Qt::Key_Return);
        QVERIFY(u->Listramas->isVisible());
        QVERIFY(tabularHasta(u->Listramas));
        tecla(Qt::Key_Home);
        for (int i = 0; i < 4; ++i) tecla(Qt::Key_Down);
        tecla(Qt::Key_Return);
        QVERIFY(u->listgrados->isVisible());
        QVERIFY(tabularHasta(u->listgrados));
        QTest::keyClicks(u->listgrados, QStringLiteral("Medicina"));
        QCOMPARE(u->listgrados->currentItem()->text(), QStringLiteral("Medicina"));
        tecla(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f1->estado().carreraActual, gradoLlamado(prog.c(), "Medicina"));
        QVERIFY(u->GridNotas->isVisible());

        // The screen in front has its own letters with Alt, its back button one too, none twice.
        QVERIFY(atajosRepetidos(*f1).isEmpty());
        QVERIFY(botonDeVuelta(*f1) && !QKeySequence::mnemonic(botonDeVuelta(*f1)->text()).isEmpty());

        // The grid does not keep Tab: the buttons after it are reached.
        QVERIFY(tabularHasta(u->GridNotas));
        tecla(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != u->GridNotas);
        QVERIFY(tabularHasta(u->BotCorte));
        tecla(Qt::Key_Return);
        auto* f6 = v.form6;
        QVERIFY(f6->isVisible() && f6->ui()->PanelCorte->isVisible());
        QVERIFY(activa(f6));
        QVERIFY(tabularHasta(f6->ui()->ButtonCorte8));
        tecla(Qt::Key_Space);
        QCOMPARE(f6->ui()->LabelMasde->text(), textoEnUnaLinea(f6->ui()->ButtonCorte8->text()));
        const auto fila = static_cast<int>(columna(f6->ui()->L, 0).indexOf(QStringLiteral("Medicina")));
        QVERIFY(fila >= 0);
        QVERIFY(tabularHasta(f6->ui()->L));
        tecla(Qt::Key_Home);
        for (int i = 0; i < fila; ++i) tecla(Qt::Key_Down);
        tecla(Qt::Key_Return);
        QCOMPARE(f6->ui()->LabelCorte3->text(), QStringLiteral("Medicina"));
        QVERIFY(f6->ui()->listCalc->rowCount() > 0);

        // Escape is the screen's close button.
        tecla(Qt::Key_Escape);
        QVERIFY(!f6->isVisible());

        // Escape again and again: each screen back to the one before, then the main menu, never the exit
        // question (the menu screen's back button has a name of its own, not its caption).
        QVERIFY(activa(f1));
        for (int i = 0; i < 5 && f1->isVisible(); ++i) tecla(Qt::Key_Escape);
        QVERIFY(!f1->isVisible() && menu->isVisible());
        QVERIFY(prog.inst->plataforma.preguntas.isEmpty());
    }

    void unCuestionarioDeLaPrimeraPreguntaASusResultadosSoloConTeclas() {
        auto* menu = prog.menu;
        QVERIFY(activa(menu));
        acabarAnimacion(menu->piloto, [menu] { menu->pilotoTimer(); });
        QVERIFY(tabularHasta(menu->ui()->LabelCuesE));
        tecla(Qt::Key_Space);
        QCOMPARE(menu->puertaElegida(), 9);
        acabarAnimacion(menu->TimerPuerta, [menu] { menu->TimerPuertaTimer(); });
        acabarAnimacion(menu->TimerZoom, [menu] { menu->TimerZoomTimer(); });
        auto* f2 = prog.inst->ventanas.form2;
        QVERIFY(f2->isVisible());
        QVERIFY(activa(f2));
        // The questionnaire's button opens its three parts on the focus, as the pointer over it does.
        QVERIFY(tabularHasta(f2->ui()->botCuestio));
        QVERIFY(f2->ui()->PanelMenu2->isVisible());
        QVERIFY(tabularHasta(f2->ui()->BotCuestio3));
        tecla(Qt::Key_Return);
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::preguntas);
        auto* g = f2->ui()->Gcuestio;
        QVERIFY(tabularHasta(g));
        tecla(Qt::Key_Home);
        // The first question: a digit chooses its answer, the arrows step it either way.
        const int tipo1 = talvira::preguntaESO(prog.c(), 1).tipoRespuesta;
        const int n1 = talvira::numRespuestas(tipo1);
        QVERIFY(n1 >= 2);
        tecla(Qt::Key_1);
        QCOMPARE(f2->respuesta(1), 1);
        tecla(Qt::Key_Left);
        QCOMPARE(f2->respuesta(1), n1);
        tecla(Qt::Key_Right);
        QCOMPARE(f2->respuesta(1), 1);
        tecla(Qt::Key_0 + n1);
        QCOMPARE(f2->respuesta(1), n1);
        QCOMPARE(g->item(0, 1)->text(), qtexto(talvira::etiquetaRespuesta(prog.c().textos, tipo1, n1)));
        // Every other question at its highest answer, row by row.
        for (int i = 2; i <= g->rowCount(); ++i) {
            tecla(Qt::Key_Down);
            QCOMPARE(g->currentRow(), i - 1);
            const int n = talvira::numRespuestas(talvira::preguntaESO(prog.c(), i).tipoRespuesta);
            if (n > 0) tecla(Qt::Key_0 + n);
        }
        QVERIFY(tabularHasta(f2->ui()->BotResCues));
        tecla(Qt::Key_Return);
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::resultados);
        QVERIFY(f2->ui()->ListresCues->isVisible());
    }

    // The questionnaires of ticks and of Yes or No answer by keys as by clicks: the advice questionnaire's
    // qualities (ticking a higher rung ticks the ones below it), the professions' sentences and their review.
    void lasCualidadesSeMarcanConTeclas() {
        auto* con = porLaPuerta(8, &Ventanas::formCon);
        QVERIFY(con);
        QVERIFY(tabularHasta(con->ui()->Menucua));
        tecla(Qt::Key_Return);
        auto* cua = con->ui()->ListCua;
        QVERIFY(cua->isVisible());
        QVERIFY(tabularHasta(cua));
        tecla(Qt::Key_Home);
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Down);
        for (const auto& [k, marcadas] : {std::pair{Qt::Key_1, QList<int>{1, 2, 3}},
                                          {Qt::Key_1, {1, 2, 3}},
                                          {Qt::Key_2, {1, 2}},
                                          {Qt::Key_Space, {1, 2, 3}},
                                          {Qt::Key_Left, {1, 2}},
                                          {Qt::Key_Right, {1, 2, 3}}}) {
            tecla(k);
            QCOMPARE(resaltadas(cua), marcadas);
        }
    }

    void lasFrasesDeProfesionesSeRespondenConDigitosYSuRepasoConTeclas() {
        auto* f = porLaPuerta(7, &Ventanas::profe);
        QVERIFY(f);
        acabarAnimacion(f->TimerFrase, [f] { f->TimerFraseTimer(); });
        const int frases = prog.c().profesiones.numFrasesLargas();
        for (int k = 0; k <= frases; ++k) {  // the introduction, then every sentence
            tecla(k <= 1 ? Qt::Key_1 : Qt::Key_2);
            acabarAnimacion(f->TimerFrase, [f] { f->TimerFraseTimer(); });
        }
        QCOMPARE(f->rondas().paso(), talvira::RondasProfesiones::Paso::finRonda1);
        auto* cues = f->ui()->ListCues;
        QCOMPARE(resaltadas(cues), QList<int>{1});
        QVERIFY(tabularHasta(cues));
        tecla(Qt::Key_Home);
        tecla(Qt::Key_Space);
        QCOMPARE(resaltadas(cues), QList<int>{});
        tecla(Qt::Key_Down);
        tecla(Qt::Key_1);
        QCOMPARE(resaltadas(cues), QList<int>{2});
    }

    // A button's underlined letter with Alt presses it, as its click does.
    void unaLetraConAltPulsaSuBoton() {
        auto* f6 = prog.inst->ventanas.form6;
        f6->mostrarCorte();
        QVERIFY(activa(f6));
        auto* b = f6->ui()->Buttoncorte7;
        const QKeySequence atajo = QKeySequence::mnemonic(b->text());
        QVERIFY2(!atajo.isEmpty(), qPrintable(b->text()));
        tecla(atajo[0].key(), atajo[0].keyboardModifiers());
        QTRY_COMPARE(f6->ui()->LabelMasde->text(), textoEnUnaLinea(b->text()));  // pressed, then let go
    }

    void unMapaSeEligeConTeclasComoConUnClick() {
        // Two regions named, a third not: the keys go through the named ones only.
        talvira::Mascara mascara(40, 20);
        for (int y = 1; y <= 20; ++y)
            for (int x = 1; x <= 40; ++x) mascara.poner(x, y, x <= 15 ? 1 : x <= 30 ? 2 : 3);
        const QStringList nombres{QString(), QStringLiteral("Aragón"), QStringLiteral("Asturias")};
        QWidget ventana;
        ventana.resize(120, 80);
        auto* mapa = new MapaRegiones(&ventana);
        auto* rotulo = new QLabel(&ventana);
        QImage dibujo(40, 20, QImage::Format_RGB32);
        dibujo.fill(Qt::white);
        prepararMapa(
            *mapa, dibujo, mascara, [&nombres](int r) { return nombres.value(r); }, rotulo, {5, 5}, 100);
        mapa->setGeometry(0, 0, 80, 40);
        QList<int> elegidas;
        connect(mapa, &MapaRegiones::regionPulsada, this, [&elegidas](int r) { elegidas << r; });
        ventana.show();
        QVERIFY(activa(&ventana));
        QVERIFY(tabularHasta(mapa));
        for (const auto& [k, region] : {std::pair{Qt::Key_Right, 1},
                                        {Qt::Key_Right, 2},
                                        {Qt::Key_Down, 1},
                                        {Qt::Key_Left, 2},
                                        {Qt::Key_A, 1},
                                        {Qt::Key_A, 2}}) {
            tecla(k);
            QCOMPARE(mapa->regionBajoRaton(), region);
            QVERIFY(rotulo->isVisible());
            QCOMPARE(rotulo->text(), nombres[region]);
            QCOMPARE(mapa->accessibleDescription(), nombres[region]);
        }
        tecla(Qt::Key_Return);
        QCOMPARE(elegidas, QList<int>{2});
        // The point the keys chose at is Asturias under the pointer too.
        QTest::mouseClick(mapa, Qt::LeftButton, {}, mapa->puntosDeRegiones().at(1).second);
        QCOMPARE(elegidas, (QList<int>{2, 2}));
    }

    // Every control a student can focus or press, in every window, has a name for the screen reader, and
    // none the keyboard reaches reads as plain text.
    void cadaControlTieneNombre_data() {
        QTest::addColumn<QString>("ventana");
        QVERIFY(prog.montar());
        QStringList nombres;
        for (auto* w : QApplication::topLevelWidgets())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                nombres << w->objectName();
        nombres.sort();
        nombres.removeDuplicates();
        for (const auto& n : nombres) QTest::newRow(qPrintable(n)) << n;
        prog.desmontar();
    }
    void cadaControlTieneNombre() {
        QFETCH(QString, ventana);
        QWidget* w = nullptr;
        for (auto* t : QApplication::topLevelWidgets())
            if (t->objectName() == ventana) w = t;
        QVERIFY(w);
        // Shown as its door shows it: a module window builds its controls at its first opening and names
        // them at its first show.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QStringList sinNombre;
        std::function<void(QAccessibleInterface*)> recorrer = [&](QAccessibleInterface* i) {
            if (!i || !i->isValid()) return;
            auto* control = qobject_cast<QWidget*>(i->object());
            if (!control || control->window() != w) return;  // a row or cell, or a list's popup
            const bool pulsable = i->actionInterface() && i->actionInterface()->actionNames().contains(
                                                              QAccessibleActionInterface::pressAction());
            const QString cual =
                control->objectName() + QLatin1Char(' ') + QLatin1String(control->metaObject()->className());
            if ((i->state().focusable || pulsable) && i->text(QAccessible::Name).trimmed().isEmpty())
                sinNombre << cual;
            // A label the keyboard reaches is pressed: the screen reader must offer it as a button.
            if (i->state().focusable && i->role() == QAccessible::StaticText)
                sinNombre << cual + QStringLiteral(" (text)");
            for (int k = 0; k < i->childCount(); ++k) recorrer(i->child(k));
        };
        recorrer(QAccessible::queryAccessibleInterface(w));
        sinNombre << atajosRepetidos(*w);
        // The window itself says which it is, not only the program's name.
        const QString titulo = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed();
        if (titulo.isEmpty() || titulo == prog.T(338) ||
            !QList{QAccessible::Window, QAccessible::Dialog}.contains(
                QAccessible::queryAccessibleInterface(w)->role()))
            sinNombre << ventana + QStringLiteral(" (window)");
        QVERIFY2(sinNombre.isEmpty(), qPrintable(sinNombre.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestTeclado)
#include "test_teclado.moc"
