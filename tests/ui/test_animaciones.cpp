// Fast clicks in every window: a click in the middle of an animation never
// leaves the previous step half drawn: an arrow ends the running step at once and
// goes on, an answer waits for its sentence; a button that opens a dialog opens
// it once however often it is clicked.

#include "core/rondasprofesiones.h"
#include "plataformafalsa.h"
#include "questionnaires/esquemaitinerarios.h"
#include "ui_catU.h"
#include "ui_formlomce.h"
#include "ui_itinerarios.h"
#include "ui_medio.h"
#include "ui_profeU.h"
#include "ventanas_prueba.h"
#include "vocational/lugaresfp.h"

#include <QPushButton>
#include <QtTest>

#include <functional>
#include <vector>

class TestAnimaciones : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prueba;
    Ventanas& v() { return prueba.inst->ventanas; }

    // A step's animation interrupted by a click in its middle: the row's window
    // prepared, its two clicks, its timer, one tick, its step and what shows.
    struct CasoAnimacion {
        const char* nombre;
        std::function<void()> preparar;
        std::function<void(int)> pulsar;  // the n-th click (0, 1)
        std::function<QTimer&()> animacion;
        std::function<void()> tic;
        std::function<int()> paso;
        std::function<bool()> terminado;  // the interrupted step left whole (where it shows)
        std::function<bool()> entero;     // the step the click went on to, once over
    };
    bool parteLomce(const char* nombre) {
        auto* w = v().flomce->ui()->Paneliti->findChild<QWidget*>(QLatin1String(nombre));
        return w && w->isVisibleTo(v().flomce);
    }
    bool botonesDelPaso(int paso) {
        const auto botones = v().form5->botonesDe(paso);
        return !botones.empty() &&
               std::all_of(botones.begin(), botones.end(), [](QWidget* b) { return b->isVisible(); });
    }
    std::vector<CasoAnimacion> casosAnimacion() {
        return {
            {"LOMCE: an arrow during a step's blinking", [this] { v().flomce->abrir(); },
             [this](int) { QTest::mouseClick(v().flomce->ui()->BitFleDe, Qt::LeftButton); },
             [this]() -> QTimer& { return v().flomce->TimerPar; },
             [this] {
                 v().flomce->TimerParTimer();
                 v().flomce->TimerParTimer();  // at the blink's hidden half
             },
             [this] { return v().flomce->paso(); },
             [this] { return parteLomce("BitESO2") && parteLomce("LabelEnsAca"); },
             [this] { return parteLomce("BitMej1") && parteLomce("LabelMej2"); }},
            {"assistant: an arrow during the helicopter's flight",
             [this] {
                 v().form5->show();
                 v().form5->elegirEso();
             },
             [this](int n) { v().form5->ImageClick(2 + n); },
             [this]() -> QTimer& { return v().form5->TimerVuela; },
             [this] { v().form5->TimerVuelaTimer(); },
             [this] { return v().form5->paso(); },
             {},
             [this] { return botonesDelPaso(3); }},
        };
    }
    // A print button pressed again while its dialog is open: the row's button, ready to print.
    struct CasoImpresion {
        const char* nombre;
        std::function<QWidget*()> preparar;
    };
    std::vector<CasoImpresion> casosImpresion() {
        return {
            {"catalogue: a family's printout",
             [this]() -> QWidget* {
                 pasarPuerta(*prueba.menu, 2);
                 auto* lista = v().formCat->ui()->ListFam;
                 QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                   lista->visualItemRect(lista->item(0)).center());
                 return v().formCat->ui()->BotImprimir;
             }},
            {"itineraries chart: a modality report",
             [this]() -> QWidget* {
                 pasarPuerta(*prueba.menu, 4);
                 QTest::mouseClick(v().form2->ui()->BotItinerarios, Qt::LeftButton);
                 auto& esquema = v().form2->esquema();
                 for (int i = 0; i < 8; ++i) esquema.FormClick();
                 return esquema.botonNodo(5);
             }},
            {"grado medio: a place's listing",
             [this]() -> QWidget* {
                 pasarPuerta(*prueba.menu, 5);
                 v().form3->botLug2Click();
                 v().form3->mapaClick(6);
                 v().form3->lugares().ListSelLugFPClick(0);
                 return v().form3->ui()->BotImprimir;
             }},
        };
    }
    // One row of a table of cases per entry of `casos`, named after it.
    template <class Caso>
    static void filas(const std::vector<Caso>& casos) {
        QTest::addColumn<int>("fila");
        for (std::size_t i = 0; i < casos.size(); ++i) QTest::newRow(casos[i].nombre) << static_cast<int>(i);
    }

private slots:
    void init() { QVERIFY(prueba.montar()); }
    void cleanup() { prueba.desmontar(); }

    void unaFlechaEnMitadDeUnPasoLoTerminaYSigue_data() { filas(casosAnimacion()); }
    void unaFlechaEnMitadDeUnPasoLoTerminaYSigue() {
        QFETCH(int, fila);
        const auto caso = casosAnimacion()[static_cast<std::size_t>(fila)];
        caso.preparar();
        caso.pulsar(0);
        QVERIFY(caso.animacion().isActive());
        const int empezado = caso.paso();
        caso.tic();
        caso.pulsar(1);  // a click in the middle is not lost
        QCOMPARE(caso.paso(), empezado + 1);
        if (caso.terminado) QVERIFY(caso.terminado());
        acabarAnimacion(caso.animacion(), caso.tic);
        QVERIFY(caso.entero());
    }

    void unaRespuestaEsperaASuFrase() {
        pasarPuerta(*prueba.menu, 7);
        auto* profe = v().profe;
        profe->BotCuestioClick();
        acabarAnimacion(profe->TimerFrase, [&] { profe->TimerFraseTimer(); });
        const auto estado = [&] {
            return profe->ui()->LabelFrase->text() + '|' + profe->ui()->LabelFrase0->text();
        };
        QTest::mouseClick(profe->ui()->BotSi, Qt::LeftButton);
        QVERIFY(profe->TimerFrase.isActive());
        const QString empezado = estado();
        profe->TimerFraseTimer();
        QTest::mouseClick(profe->ui()->BotSi, Qt::LeftButton);  // a click in the middle
        QCOMPARE(estado(), empezado);
        acabarAnimacion(profe->TimerFrase, [&] { profe->TimerFraseTimer(); });
        QTest::mouseClick(profe->ui()->BotSi, Qt::LeftButton);  // once it is over, the next goes on
        QVERIFY(estado() != empezado);
    }

    void unDobleClicAbreUnSoloDialogo_data() { filas(casosImpresion()); }
    void unDobleClicAbreUnSoloDialogo() {
        QFETCH(int, fila);
        const auto caso = casosImpresion()[static_cast<std::size_t>(fila)];
        auto& p = prueba.inst->plataforma;
        QWidget* boton = caso.preparar();
        QVERIFY(boton && boton->isVisible());
        p.aceptarImpresion = false;
        p.durantePrintDialog = [boton] { QTest::mouseClick(boton, Qt::LeftButton); };
        const int antes = p.dialogosImprimir;
        const auto mensajes = p.mensajes;
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(p.dialogosImprimir, antes + 1);
        QCOMPARE(p.mensajes, mensajes);
    }
};

QTEST_MAIN(TestAnimaciones)
#include "test_animaciones.moc"
