// The guided assistant on the compiled data set, every window built by the
// program's own creation steps: door 11 → the start panel → a stage → the
// sliding text panel, the rising texts with their blinking arrows → an arrow →
// the helicopter flight → the step's buttons → the window each opens, and back
// from it to the assistant at the same step → back to the main menu, after which
// a door's window returns to the main menu again.

#include "core/asistente.h"
#include "core/nombrestextos.h"
#include "instalacion_prueba.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "ui_asistente.h"
#include "ui_itinerarios.h"
#include "ui_medio.h"
#include "ventanas_prueba.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

namespace txt = talvira::txt;

class TestAsistente : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prueba;
    Tform0* menu = nullptr;
    TForm5* f5 = nullptr;
    InstalacionPrueba* inst = nullptr;

    talvira::Comunes& c() { return prueba.c(); }
    QString T(int n) { return prueba.T(n); }

    // An arrow clicked and its flight flown to the end.
    void volarA(int paso) {
        f5->ImageClick(paso);
        for (int i = 0; i < 26; ++i) f5->TimerVuelaTimer();
    }

private slots:
    void init() {
        QVERIFY(prueba.montar());
        menu = prueba.menu;
        inst = prueba.inst.get();
        f5 = inst->ventanas.form5;
        QVERIFY(f5);
    }
    void cleanup() { prueba.desmontar(); }

    void deLaPuertaAlGradoMedioYVueltaAlMenu() {
        auto* u = f5->ui();
        auto* f3 = inst->ventanas.form3;
        pasarPuerta(*menu, 11);
        QVERIFY(f5->isVisible() && !menu->isVisible());
        QCOMPARE(f5->procedencia(), VentanaModulo::Procedencia::menu);
        QVERIFY(u->PInicio->isVisible() && !u->PanelEso->isVisible() && !u->PanelBachi->isVisible());
        QCOMPARE(u->Textoinicio->text(), qtexto(talvira::textosAsistente(c()).inicio));

        f5->elegirEso();
        QVERIFY(!u->PInicio->isVisible() && u->PanelEso->isVisible() && !u->PanelBachi->isVisible());
        QVERIFY(f5->TimerComienzo.isActive());
        for (QWidget* b : f5->botonesDe(3)) QVERIFY(!b->isVisible());

        volarA(3);
        QVERIFY(!f5->TimerVuela.isActive());
        QVERIFY(u->he->isVisible());
        for (int p : {2, 4})
            for (QWidget* b : f5->botonesDe(p)) QVERIFY(!b->isVisible());
        for (QWidget* b : f5->botonesDe(3)) QVERIFY(b->isVisible());

        // The grado medio window with only its by-titles button flying in.
        u->BtGM->click();
        QVERIFY(f3->isVisible() && !f5->isVisible());
        QVERIFY(f3->heli.isActive());
        QVERIFY(!f3->ui()->botSalir->isVisible() && !f3->ui()->botLug2->isVisible());
        for (int i = 0; i < 36; ++i) f3->heliTimer();
        QVERIFY(f3->ui()->botTit2->isVisible());
        f3->botTit2Click();
        f3->BotRetrocederFPClick();
        f3->botSalirClick();
        // Back at the same stage and step.
        QVERIFY(f5->isVisible() && !f3->isVisible() && !menu->isVisible());
        QVERIFY(u->PanelEso->isVisible());
        QCOMPARE(f5->paso(), 3);
        QVERIFY(u->BtGM->isVisible());

        f5->BotRetroAsisClick();
        QVERIFY(menu->isVisible() && !f5->isVisible());
        // A door's window returns to the main menu again.
        pasarPuerta(*menu, 5);
        QVERIFY(f3->isVisible() && !menu->isVisible());
        QCOMPARE(f3->procedencia(), VentanaModulo::Procedencia::menu);
        QVERIFY(!f3->heli.isActive());
        f3->botSalirClick();
        QVERIFY(menu->isVisible() && !f5->isVisible() && !f3->isVisible());
        // Door 11 again starts at the start panel.
        pasarPuerta(*menu, 11);
        QVERIFY(u->PInicio->isVisible() && !u->PanelEso->isVisible());
    }

    // Every button of every step that opens a window: it opens, and leaving it returns here.
    void cadaBotonAbreSuVentanaYVuelve() {
        auto* u = f5->ui();
        auto& v = inst->ventanas;
        struct Caso {
            int paso;
            QPushButton* boton;
            QWidget* ventana;
            std::function<void()> salir;
        };
        const Caso casos[] = {
            {3, u->BtGM, v.form3, [&] { v.form3->botSalirClick(); }},
            {3, u->Biti, v.form2, [&] { v.form2->BitAcabarLogseClick(); }},
            {4, u->BcBachi, v.form2, [&] { v.form2->BitAcabarLogseClick(); }},
            {4, u->BotProfe, v.profe, [&] { v.profe->BotAcabarClick(); }},
            {7, u->BitiB, v.form2, [&] { v.form2->BitAcabarLogseClick(); }},
            {7, u->BiCar, v.form1, [&] { v.form1->menui5Click(); }},
            {8, u->BConsejoAsis, v.formCon, [&] { v.formCon->MenuRetroConClick(); }},
            {8, u->BotProfeB, v.profe, [&] { v.profe->BotAcabarClick(); }},
        };
        for (const Caso& caso : casos) {
            const QString nombre = caso.boton->objectName();
            pasarPuerta(*menu, 11);
            QVERIFY2(f5->isVisible(), qPrintable(nombre));
            caso.paso < 6 ? f5->elegirEso() : f5->elegirBachi();
            volarA(caso.paso);
            QVERIFY2(caso.boton->isVisible(), qPrintable(nombre));
            caso.boton->click();
            QVERIFY2(caso.ventana->isVisible() && !f5->isVisible(), qPrintable(nombre));
            QVERIFY2(qobject_cast<VentanaModulo*>(caso.ventana)->desdeAsistente(), qPrintable(nombre));
            caso.salir();
            QVERIFY2(f5->isVisible() && !caso.ventana->isVisible() && !menu->isVisible(), qPrintable(nombre));
            QCOMPARE(f5->paso(), caso.paso);
            QVERIFY2(caso.boton->isVisible(), qPrintable(nombre));
            f5->BotRetroAsisClick();
            QVERIFY(menu->isVisible());
        }
        // The ESO window opens in the mode the button asks for.
        pasarPuerta(*menu, 11);
        f5->elegirEso();
        volarA(4);
        u->BcBachi->click();
        QVERIFY(v.form2->ui()->botCuestio->isVisible() && !v.form2->ui()->BotItinerarios->isVisible());
        v.form2->BitAcabarLogseClick();
        volarA(3);
        u->Biti->click();
        QVERIFY(!v.form2->ui()->botCuestio->isVisible() && v.form2->ui()->BotItinerarios->isVisible());
    }

    // The ESO questionnaire opened from the assistant leaves the keyboard off its
    // grid: the keys the student presses answer nothing. From the main menu's door
    // the grid has it and Enter answers the selected question.
    void elCuestionarioDelAsistenteNoTomaElTeclado() {
        auto* f2 = inst->ventanas.form2;
        auto* u2 = f2->ui();
        auto* g = u2->Gcuestio;
        // What receives the keys while the window is active.
        const auto foco = [f2]() -> QWidget* { return f2->focusWidget() ? f2->focusWidget() : f2; };
        const auto empezarCompleto = [&] {
            f2->botCuestioMouseMove();
            QTest::mouseClick(u2->BotCuestio1, Qt::LeftButton);
            return f2->pantalla() == TForm2::Pantalla::preguntas;
        };
        pasarPuerta(*menu, 11);
        f5->elegirEso();
        volarA(4);
        f5->ui()->BcBachi->click();
        QVERIFY(f2->isVisible() && f2->desdeAsistente());
        QVERIFY(empezarCompleto());
        QVERIFY(foco() != g);
        for (auto tecla : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_2})
            QTest::keyClick(foco(), tecla);
        QCOMPARE(f2->respuesta(1), 1);
        QCOMPARE(f2->respuesta(2), 1);
        QCOMPARE(g->currentRow(), 0);
        f2->acabarCuesClick();
        QVERIFY(f5->isVisible());
        f5->BotRetroAsisClick();

        inst->plataforma.respuestaModal = true;  // "start again?": Yes
        pasarPuerta(*menu, 9);
        QVERIFY(!f2->desdeAsistente());
        QVERIFY(empezarCompleto());
        QCOMPARE(foco(), g);
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(f2->respuesta(1), 2);
    }

    void textosQueSubenYFlechasQueParpadean() {
        auto* u = f5->ui();
        pasarPuerta(*menu, 11);
        f5->elegirBachi();
        QVERIFY(u->PanelBachi->isVisible() && !u->PanelEso->isVisible());
        // The text panel slides in from the right, then the first text rises.
        const int x0 = u->Panel5->x();
        f5->TimerComienzoTimer();
        QCOMPARE(u->Panel5->x(), x0 - 4);
        while (f5->TimerComienzo.isActive()) f5->TimerComienzoTimer();
        QVERIFY(f5->TimerMueTexFleBACHI.isActive() && !f5->TimerMueTexFleESO.isActive());
        const auto textos = talvira::textosAsistente(c()).bachi;
        QCOMPARE(u->TextoBa->text(), qtexto(textos[0]));
        const int y0 = u->TextoBa->y();
        f5->TimerMueTexTimer();
        f5->TimerMueTexTimer();
        QCOMPARE(u->TextoBa->y(), y0 - 4);
        QVERIFY(f5->flechaEncendida(6));
        f5->TimerMueTexTimer();  // every third tick the explained arrow blinks
        QVERIFY(!f5->flechaEncendida(6) && f5->flechaEncendida(7));
        // A blinking arrow is still there to be clicked.
        QVERIFY(f5->flecha(6)->isVisible());
        int ticks = 3;
        while (u->TextoBa->text() == qtexto(textos[0]) && ticks < 1000) {
            f5->TimerMueTexTimer();
            ++ticks;
        }
        QCOMPARE(u->TextoBa->text(), qtexto(textos[1]));
        QVERIFY(f5->flechaEncendida(6));
        QCOMPARE(u->TextoBa->y(), y0);
        // After the third text the timer stops and every arrow shows steadily.
        while (f5->TimerMueTexFleBACHI.isActive() && ticks < 5000) {
            f5->TimerMueTexTimer();
            ++ticks;
        }
        QVERIFY(!f5->TimerMueTexFleBACHI.isActive());
        for (int p : {6, 7, 8}) QVERIFY(f5->flechaEncendida(p));

        // An arrow during the texts: they stop, the arrows show, the helicopter flies 4 right and 2 down.
        f5->elegirEso();
        while (f5->TimerComienzo.isActive()) f5->TimerComienzoTimer();
        for (int i = 0; i < 3; ++i) f5->TimerMueTexTimer();
        QVERIFY(!f5->flechaEncendida(2));
        f5->ImageClick(4);
        QVERIFY(!f5->TimerMueTexFleESO.isActive() && f5->TimerVuela.isActive() &&
                !f5->TimerVuela2.isActive());
        QVERIFY(f5->flechaEncendida(2));
        const QPoint salida = u->he->pos();
        f5->TimerVuelaTimer();
        QCOMPARE(u->he->pos(), salida + QPoint(4, 2));
        for (int i = 1; i < 26; ++i) f5->TimerVuelaTimer();
        QCOMPARE(u->he->pos(), salida + QPoint(104, 52));
        for (QWidget* b : f5->botonesDe(4)) QVERIFY(b->isVisible());
        // An arrow of the other stage does nothing.
        f5->ImageClick(7);
        QCOMPARE(f5->paso(), 4);
    }

    void listasDeInformacion() {
        auto* u = f5->ui();
        pasarPuerta(*menu, 11);
        f5->elegirEso();
        volarA(2);
        u->BotDiversi->click();
        QVERIFY(u->PanelDiversifi->isVisible());
        QCOMPARE(u->PanelDiversifi->geometry(), QRect(480, 0, u->PanelDiversifi->width(), 170));
        const auto diversificacion = talvira::listaDiversificacion(c());
        QVERIFY(!diversificacion.empty());
        QCOMPARE(u->ListBox1->count(), static_cast<int>(diversificacion.size()));
        QCOMPARE(u->ListBox1->item(0)->text(), qtexto(diversificacion[0]));
        u->BotCerrar->click();
        QVERIFY(!u->PanelDiversifi->isVisible());

        f5->elegirBachi();
        volarA(6);
        u->BotFP2->click();
        QCOMPARE(u->PanelFP2->geometry(), QRect(400, 0, u->PanelFP2->width(), 240));
        QCOMPARE(u->ListFP2->item(0)->text(), T(txt::kTituloTecnico));
        QCOMPARE(u->ListFP2->item(3)->text(), QString());
        QCOMPARE(u->ListFP2->count(), static_cast<int>(talvira::listaDeMedioASuperior(c()).size()));
        QVERIFY(u->ListFP2->count() > 5);  // the topic "19" lines follow
        u->BotFP->click();
        QCOMPARE(u->PanelFP2->geometry(), QRect(360, 0, u->PanelFP2->width(), 190));
        QCOMPARE(u->ListFP2->count(), 5);
        QCOMPARE(u->ListFP2->item(4)->text(), T(txt::kPreguntaCadaUniversidad));
        // Leaving closes the lists.
        f5->BotRetroAsisClick();
        pasarPuerta(*menu, 11);
        QVERIFY(!u->PanelFP2->isVisible());
    }
};

QTEST_MAIN(TestAsistente)
#include "test_asistente.moc"
