// The itineraries chart of the ESO window on the compiled data set, every window
// built by the program's own creation steps: door 4 → the chart drawn stage by
// stage (clicks and keys) → the node buttons → a topic list with its blinking
// more-information button and its modality page, a subject list, a list kept
// inside the window, a printed modality report → the grado medio, certificates
// and basic training windows opened over the chart and left again → leaving and
// opening again; the LOMCE window and back.

#include "core/esquema.h"
#include "core/nodosesquema.h"
#include "core/nombrestextos.h"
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

namespace txt = talvira::txt;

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
        QCOMPARE(primeraLineaGlobo(), T(txt::kEsteEsquemaTe));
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
        QCOMPARE(primeraLineaGlobo(), T(txt::kPrimeroBachillerato));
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
        QCOMPARE(primeraLineaGlobo(), T(txt::kEsquemaCompleto));
        for (int n = 2; n <= e::kNodos; ++n) QVERIFY(esquema->botonNodo(n)->isVisible());
        const e::Nodo nodo44 = e::nodo(c().textos, 44);
        QCOMPARE(esquema->botonNodo(44)->geometry().topLeft() + esquema->pos(),
                 QPoint(e::xCelda(nodo44.columna), e::yCelda(nodo44.fila)));
        QCOMPARE(esquema->botonNodo(2)->toolTip(),
                 T(txt::kImprimirInforme) + " " + T(txt::kItinerario) + " " + T(txt::kArtesEsquema));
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
        QCOMPARE(materias.first(), T(txt::kBachilleratoArtes));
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
        QCOMPARE(lineas(esquema->List_Sel()).last(), T(txt::kAreaDespuesCertificado));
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
        QCOMPARE(mas->text(), T(txt::kMasInformacion));
        esquema->TimerParpadeoTimer();
        QCOMPARE(mas->text(), QString());
        for (int i = 0; i < 7; ++i) esquema->TimerParpadeoTimer();
        QCOMPARE(mas->text(), T(txt::kMasInformacion));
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

    // Every node list as the student reads it: no line cut short (a line wider than
    // the list goes on in the row below), "Cerrar" clear of the lines and of the
    // scroll bar; the chart button pressed with a list open closes it.
    void listasEnterasYCerrarFuera() {
        esquemaCompleto();
        auto* lista = esquema->List_Sel();
        for (int n = 2; n <= e::kNodos; ++n) {
            if (e::accionNodo(n).accion == e::Accion::informe) continue;
            esquema->b48Click(n);
            QVERIFY(lista->isVisible());
            const int ancho = lista->viewport()->width();
            const QFontMetrics medidas(lista->font());
            for (int i = 0; i < lista->count(); ++i) {
                const QString texto = lista->item(i)->text();
                if (medidas.horizontalAdvance(texto) <= ancho) continue;
                QVERIFY2(lista->visualItemRect(lista->item(i)).height() >= 2 * medidas.lineSpacing(),
                         qPrintable(QStringLiteral("node %1: %2").arg(n).arg(texto)));
            }
            QVERIFY2(!esquema->BotCerrarV()->geometry().intersects(lista->geometry()),
                     qPrintable(QString::number(n)));
            QVERIFY(esquema->BotCerrarV()->isVisible());
            QVERIFY(esquema->BotCerrarV()->geometry().bottom() < esquema->height());
            esquema->FormClick();
        }

        esquema->b48Click(3);
        QVERIFY(lista->isVisible());
        QTest::mouseClick(f2->ui()->BotItinerarios, Qt::LeftButton);
        QVERIFY(!lista->isVisible());
        QVERIFY(esquema->listaNodoCerrada());
        QVERIFY(esquema->botonNodo(3)->isVisible());
        esquema->b48Click(9);  // the next node opens its list at once
        QVERIFY(lista->isVisible());
    }

    // The finished chart's labels keep off the black and white edges of their boxes.
    void etiquetasDentroDeSusCajas() {
        esquemaCompleto();
        for (const auto& l : e::etiquetasCompletas(c().textos)) {
            const int x = e::xCelda(l.columna) + 2, y = e::yCelda(l.fila) + 1;
            const auto hueco = e::huecoEnCaja(x, y);
            if (!hueco) continue;
            const auto& caja = *std::find_if(e::kCajas.begin(), e::kCajas.end(), [&](const e::Caja& k) {
                const auto r = e::pixelesCaja(k);
                return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
            });
            const auto r = e::pixelesCaja(caja);
            // an edge shows its own colour, or a red stage marker crossing it
            const auto borde = [&](int px, int py, Qt::GlobalColor color) {
                const QColor visto = pixelVentana(px, py);
                return visto == QColor(color) || visto == QColor(Qt::red);
            };
            const QByteArray cual = l.texto.c_str();
            for (int dy : {2, 6}) {
                QVERIFY2(borde(r.x2 - 1, y + dy, Qt::white), cual);
                QVERIFY2(borde(r.x1, hueco->arriba + dy, Qt::black), cual);
            }
            for (int dx : {2, 12}) QVERIFY2(borde(x + dx, r.y1, Qt::black), cual);
        }
    }

    // The balloon does not keep the message a window was left with: the finished
    // chart's for the questionnaire door, the questionnaire's for the chart door.
    void elGloboEmpiezaVacioEnCadaApertura() {
        auto& globo = f2->globo();
        const auto vacio = [&] {
            for (int i = 1; i <= GloboAyuda::kLineas; ++i)
                if (!globo.etiqueta(i)->text().isEmpty()) return false;
            return !globo.isVisible() && !globo.TimerAyuda.isActive();
        };
        esquemaCompleto();
        QCOMPARE(primeraLineaGlobo(), T(txt::kEsquemaCompleto));
        QTest::mouseClick(f2->ui()->BitAcabarLogse, Qt::LeftButton);
        pasarPuerta(*menu, 9);
        QVERIFY(f2->isVisible());
        QVERIFY(vacio());

        QTest::mouseClick(f2->ui()->BotCuestio1, Qt::LeftButton);
        QCOMPARE(primeraLineaGlobo(), T(txt::kLeeCadaFrase));
        f2->acabarCuesClick();
        QTest::mouseClick(f2->ui()->BitAcabarLogse, Qt::LeftButton);
        abrirPuertaCuatro();
        QVERIFY(vacio());
        // and the chart types its own message from the first line
        QTest::mouseClick(f2->ui()->BotItinerarios, Qt::LeftButton);
        QCOMPARE(primeraLineaGlobo(), T(txt::kEsteEsquemaTe));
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
