// The itineraries chart of the ESO window on the compiled data set, every window
// built by the program's own creation steps: door 4 → the chart drawn stage by
// stage (clicks and keys) → the node buttons → a topic list with its blinking
// more-information button and its modality page, a subject list, a list kept
// inside the window, a printed modality report → the grado medio, certificates
// and basic training windows opened over the chart and left again → leaving and
// opening again; the LOMCE window and back.

#include "core/esquema.h"
#include "core/nodosesquema.h"
#include "instalacion_prueba.h"
#include "questionnaires/esquemaitinerarios.h"
#include "ui_formlomce.h"
#include "ui_itinerarios.h"
#include "ui_medio.h"
#include "ventanas_prueba.h"
#include "widgets/etiqueta.h"
#include "widgets/globoayuda.h"
#include "widgets/lienzo.h"

#include <QSignalSpy>
#include <QtTest>

namespace e = talvira::esquema;

namespace {

QStringList enQt(const std::vector<std::string>& v) {
    QStringList r;
    for (const auto& s : v) r << qtexto(s);
    return r;
}

}  // namespace

class TestEsquema : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    std::unique_ptr<InstalacionPrueba>& inst = prog.inst;
    Tform0* menu = nullptr;
    TForm2* f2 = nullptr;
    PanelEsquema* esquema = nullptr;

    talvira::Comunes& c() { return prog.c(); }
    QString T(int n) { return prog.T(n); }

    void abrirPuertaCuatro() { pasarPuerta(*menu, 4); }
    // The first line the balloon types for its current message.
    QString primeraLineaGlobo() {
        auto& globo = f2->globo();
        for (int i = 0; i < 8 && globo.TimerAyuda.isActive(); ++i) globo.TimerAyudaTimer();
        return globo.etiqueta(1)->text();
    }
    // Door 4, the chart button, and the seven stages and the end by clicks.
    void esquemaCompleto() {
        abrirPuertaCuatro();
        QTest::mouseClick(f2->ui()->BotItinerarios, Qt::LeftButton);
        for (int i = 0; i < 8; ++i) esquema->FormClick();
        QVERIFY(!esquema->esquemaAnimandose());
    }
    QColor pixelVentana(int x, int y) { return esquema->dibujo().pixelColor(QPoint(x, y) - esquema->pos()); }

private slots:
    void init() {
        QVERIFY(prog.montar());
        menu = prog.menu;
        f2 = inst->ventanas.form2;
        QVERIFY(menu && f2);
        esquema = &f2->esquema();
    }
    void cleanup() { prog.desmontar(); }

    void etapaAEtapaHastaLosNodos() {
        abrirPuertaCuatro();
        auto* u = f2->ui();
        QTest::mouseClick(u->BotItinerarios, Qt::LeftButton);
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::esquema);
        QCOMPARE(esquema->etapaEsquema(), 0);
        QVERIFY(esquema->esquemaAnimandose());
        QCOMPARE(primeraLineaGlobo(), T(192));
        // the picture panel leaves the window's surface right of the balloon to the chart
        QCOMPARE(u->PanelItiner->width(), u->payuda->x() + u->payuda->width() + 3);
        QVERIFY(esquema->x() <= e::xCelda(27) - 1);
        // stage 0: box 1's black top edge, its fill; no marker yet
        const auto caja = e::pixelesCaja(e::kCajas[0]);
        QCOMPARE(pixelVentana(caja.x1 + 10, caja.y1), QColor(Qt::black));
        QCOMPARE(pixelVentana(caja.x1 + 10, caja.y1 + 10), qcolor(c().colorVerdeGris));
        QVERIFY(pixelVentana(e::xLinea(260), e::yLinea(100)) != QColor(Qt::red));

        // a click on the chart draws stage 1, a key stage 2, a click on the menu stage 3
        QTest::mouseClick(esquema->findChild<Lienzo*>(), Qt::LeftButton, {}, QPoint(700, 740));
        QCOMPARE(esquema->etapaEsquema(), 1);
        QCOMPARE(pixelVentana(e::xLinea(260), e::yLinea(100)), QColor(Qt::red));
        QCOMPARE(primeraLineaGlobo(), T(245));
        QTest::keyClick(f2, Qt::Key_Space);
        QCOMPARE(esquema->etapaEsquema(), 2);
        QTest::mouseClick(u->PanelMenu, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(esquema->etapaEsquema(), 3);
        for (int i = 0; i < 4; ++i) esquema->FormClick();
        QCOMPARE(esquema->etapaEsquema(), 7);
        QCOMPARE(pixelVentana(e::xLinea(581), e::yLinea(300)), QColor(Qt::red));
        QVERIFY(pixelVentana(e::xLinea(581), e::yLinea(120)) != QColor(Qt::red));  // stage 7 starts lower
        QVERIFY(!esquema->botonNodo(2)->isVisible());

        // the eighth click shows the fifty node buttons with their hints
        esquema->FormClick();
        QVERIFY(!esquema->esquemaAnimandose());
        QCOMPARE(primeraLineaGlobo(), T(260));
        for (int n = 2; n <= e::kNodos; ++n) QVERIFY(esquema->botonNodo(n)->isVisible());
        const e::Nodo nodo44 = e::nodo(c().textos, 44);
        QCOMPARE(esquema->botonNodo(44)->geometry().topLeft() + esquema->pos(),
                 QPoint(e::xCelda(nodo44.columna), e::yCelda(nodo44.fila)));
        QCOMPARE(esquema->botonNodo(2)->toolTip(), T(83) + " " + T(107) + " " + T(92));
        // a ninth click changes nothing
        esquema->FormClick();
        QCOMPARE(esquema->etapaEsquema(), 7);

        // the chart button again without leaving: finished at once
        QTest::mouseClick(u->BotItinerarios, Qt::LeftButton);
        QVERIFY(!esquema->esquemaAnimandose());
        QVERIFY(esquema->botonNodo(51)->isVisible());

        // leaving and opening again animates from stage 0
        QTest::mouseClick(u->BitAcabarLogse, Qt::LeftButton);
        QVERIFY(!f2->isVisible());
        QVERIFY(!esquema->isVisible());
        QCOMPARE(u->BotItinerarios->geometry(), QRect(50, 30, 300, 70));  // the menu back in its place
        abrirPuertaCuatro();
        QTest::mouseClick(u->BotItinerarios, Qt::LeftButton);
        QCOMPARE(esquema->etapaEsquema(), 0);
        QVERIFY(esquema->esquemaAnimandose());
        QVERIFY(!esquema->botonNodo(2)->isVisible());
    }

    void listasDeLosNodos() {
        esquemaCompleto();
        // topic 23 with the lines of topic 20; 9 lines or more open the long list
        QTest::mouseClick(esquema->botonNodo(4), Qt::LeftButton);
        const auto lineasTema = talvira::listaTema(c(), 23);
        const QStringList tema = enQt(lineasTema);
        QCOMPARE(lineas(esquema->List_Sel()), tema);
        QVERIFY(esquema->List_Sel()->isVisible());
        QCOMPARE(esquema->rectanguloLista().height(), talvira::listaLarga(lineasTema.size()) ? 225 : 150);
        QVERIFY(!esquema->botContextual()->isVisible());
        // the next node click only closes the list; the one after acts
        QTest::mouseClick(esquema->botonNodo(25), Qt::LeftButton);
        QVERIFY(esquema->listaNodoCerrada());
        QTest::mouseClick(esquema->botonNodo(25), Qt::LeftButton);
        const QStringList materias = lineas(esquema->List_Sel());
        QCOMPARE(materias.first(), T(65));
        QCOMPARE(materias, enQt(talvira::listaMaterias(c(), c().textos(65), 2014038)));
        QVERIFY(materias.size() > 4);
        // a heading line is maroon
        const auto encabezado =
            static_cast<int>(materias.indexOf(QRegularExpression(QStringLiteral(" \\S.*"))));
        QVERIFY(encabezado > 1);
        QCOMPARE(esquema->List_Sel()->item(encabezado)->foreground().color(), QColor(0x80, 0x00, 0x00));
        QTest::mouseClick(esquema->BotCerrarV(), Qt::LeftButton);
        QVERIFY(!esquema->List_Sel()->isVisible());

        // the right-hand node keeps its list 330 pixels left of the window's edge
        esquema->b48Click(44);
        QCOMPARE(esquema->rectanguloLista().left(), 1024 - 330);
        QCOMPARE(lineas(esquema->List_Sel()).last(), T(568));
        esquema->FormClick();  // a click on the window closes the list
        QVERIFY(esquema->listaNodoCerrada());

        // node 3: its topic, the blinking more-information button, then modality page 0
        esquema->b48Click(3);
        QCOMPARE(lineas(esquema->List_Sel()), enQt(talvira::listaTema(c(), 41)));
        QCOMPARE(esquema->rectanguloLista().height(), 300);
        auto* mas = esquema->botContextual();
        QVERIFY(mas->isVisible());
        QVERIFY(esquema->TimerParpadeo.isActive());
        esquema->TimerParpadeoTimer();
        QCOMPARE(mas->text(), T(43));
        esquema->TimerParpadeoTimer();
        QCOMPARE(mas->text(), QString());
        for (int i = 0; i < 7; ++i) esquema->TimerParpadeoTimer();
        QCOMPARE(mas->text(), T(43));
        QVERIFY(!esquema->TimerParpadeo.isActive());
        QTest::mouseClick(mas, Qt::LeftButton);
        QCOMPARE(lineas(esquema->List_Sel()), enQt(talvira::paginaModalidad(c(), c().textos(65), 0)));
        QVERIFY(!mas->isVisible());
        // no window was opened
        for (QWidget* w : std::initializer_list<QWidget*>{inst->ventanas.form3, inst->ventanas.certifica,
                                                          inst->ventanas.fIniPro})
            QVERIFY(!w->isVisible());

        // opened by the guided assistant: no more-information button
        esquema->FormClick();
        f2->abiertaDesde(nullptr, VentanaModulo::Procedencia::desdeAsistente);
        esquema->b48Click(7);
        QVERIFY(!esquema->List_Sel()->isHidden());
        QVERIFY(!esquema->botContextual()->isVisible());
        f2->abiertaDesde(menu, VentanaModulo::Procedencia::menu);
    }

    void informeDeModalidad() {
        esquemaCompleto();
        auto& p = inst->plataforma;
        const int antes = p.dialogosImprimir;
        p.aceptarImpresion = false;
        QTest::mouseClick(esquema->botonNodo(5), Qt::LeftButton);
        QCOMPARE(p.dialogosImprimir, antes + 1);
        QCOMPARE(p.orientacionImpresion, QPageLayout::Landscape);  // three columns
        QVERIFY(!esquema->List_Sel()->isVisible());
        // no list is shown, yet the next node click only closes
        QTest::mouseClick(esquema->botonNodo(4), Qt::LeftButton);
        QVERIFY(!esquema->List_Sel()->isVisible());
        QTest::mouseClick(esquema->botonNodo(4), Qt::LeftButton);
        QVERIFY(esquema->List_Sel()->isVisible());
    }

    void ventanaAbiertaSobreElEsquema() {
        esquemaCompleto();
        auto* f3 = inst->ventanas.form3;
        QVERIFY(f3);

        // node 48: the grado medio window opens over the chart; leaving it uncovers the chart
        esquema->b48Click(48);
        QTest::mouseClick(esquema->botContextual(), Qt::LeftButton);
        QVERIFY(f3->isVisible());
        QCOMPARE(f3->procedencia(), VentanaModulo::Procedencia::desdeMasInformacion);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::inicio);
        QTest::mouseClick(f3->ui()->botSalir, Qt::LeftButton);
        QVERIFY(!f3->isVisible());
        QCOMPARE(f3->procedencia(), VentanaModulo::Procedencia::menu);  // forgotten once left
        QVERIFY(f2->isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(esquema->esquemaVisible());

        // node 44: the certificates window, whose back button uncovers the chart
        esquema->FormClick();
        auto* certificados = inst->ventanas.certifica;
        QVERIFY(certificados);
        esquema->b48Click(44);
        QTest::mouseClick(esquema->botContextual(), Qt::LeftButton);
        QVERIFY(certificados->isVisible());
        QCOMPARE(certificados->pantalla(), TCertifica::Pantalla::familias);
        certificados->BotRetrocederFPClick();
        QVERIFY(!certificados->isVisible());
        QVERIFY(f2->isVisible() && esquema->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(certificados->procedencia(), VentanaModulo::Procedencia::menu);

        // node 46: the basic training window by titles
        esquema->FormClick();
        auto* basica = inst->ventanas.fIniPro;
        QVERIFY(basica);
        esquema->b48Click(46);
        esquema->botContextualMouseUp();
        QVERIFY(basica->isVisible());
        QCOMPARE(basica->procedencia(), VentanaModulo::Procedencia::desdeMasInformacion);
        basica->close();
        QVERIFY(!basica->isVisible());
        QVERIFY(f2->isVisible());
        QCOMPARE(basica->procedencia(), VentanaModulo::Procedencia::menu);
    }

    void lomceYVuelta() {
        abrirPuertaCuatro();
        auto* lomce = inst->ventanas.flomce;
        QVERIFY(lomce);
        QTest::mouseClick(f2->ui()->BotLOMCE, Qt::LeftButton);
        QVERIFY(lomce->isVisible());
        QVERIFY(!f2->isVisible());
        QTest::mouseClick(lomce->ui()->BitFleDe, Qt::LeftButton);
        QCOMPARE(lomce->paso(), 1);
        QTest::mouseClick(lomce->ui()->BitRetro, Qt::LeftButton);
        QVERIFY(!lomce->isVisible());
        QVERIFY(f2->isVisible());
    }
};

QTEST_MAIN(TestEsquema)
#include "test_esquema.moc"
