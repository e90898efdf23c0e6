// The grado medio interest questionnaire on the compiled data set, opened from
// the ESO window (door 9): interests → fields → titles → a title's screen with
// the titles shrunk beside it → a community's centres → the printout with the
// student's name, read back from the PDF; a title printed meanwhile leaves that
// printout as it was; the back arrow step by step; the eleventh interest; a new
// questionnaire at each opening, not after a dialog.

#include "core/cuestionariogm.h"
#include "core/nombrestextos.h"
#include "core/ofertasfp.h"
#include "core/titulosfp.h"
#include "core/universidad.h"
#include "instalacion_prueba.h"
#include "ui_itinerarios.h"
#include "ui_medio.h"
#include "ventanas_prueba.h"
#include "widgets/teclado.h"

#include <QLineEdit>
#include <QtTest>

namespace txt = talvira::txt;

namespace {

// The interests and fields ticked on the way (rows of their lists): nature and
// cooking, then the gardens and the bakery.
constexpr int kIntereses[] = {1, 7};
constexpr int kCampos[] = {1, 5};

QStringList selecionadas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) r << l->item(i)->text();
    return r;
}

}  // namespace

class TestCuestionarioGm : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    TForm2* f2 = nullptr;
    TForm3* f3 = nullptr;

    talvira::Comunes& c() { return prog.c(); }
    QString T(int n) { return prog.T(n); }
    PlataformaFalsa& plataforma() { return prog.inst->plataforma; }

    // The ESO window by its door, then its grado medio questionnaire button.
    void abrirDesdeEso() {
        pasarPuerta(*prog.menu, 9);
        f2->BotCuestio2Click();
    }

    void teclearNombre(const QString& nombre) {
        plataforma().accionModal = [nombre](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EditNombre"))->setText(nombre);
            d.accept();
        };
    }

    // Interests and fields ticked, forward twice: the titles found.
    void hastaLosTitulos() {
        for (int r : kIntereses) f3->ListGMMouseUp(r);
        f3->BitFleGMdeClick();
        for (int r : kCampos) f3->ListGM2MouseUp(r);
        f3->BitFleGMdeClick();
    }

    // The first title found that some community teaches, and that community.
    std::pair<int, int> tituloConCentros() {
        const auto& titulos = f3->cuestionario().titulos();
        for (std::size_t r = 0; r < titulos.size(); ++r)
            for (int k = 1; k <= talvira::kComunidades; ++k)
                if (talvira::comunidadOfrece(c(), talvira::TipoFp::medio, titulos[r], k))
                    return {static_cast<int>(r), k};
        return {-1, 0};
    }

    void reducir() {
        for (int i = 0; i < 100 && f3->TimerReduce.isActive(); ++i) f3->TimerReduceTimer();
    }

private slots:
    void init() {
        QVERIFY(prog.montar());
        f2 = prog.inst->ventanas.form2;
        f3 = prog.inst->ventanas.form3;
        QVERIFY(f2 && f3);
    }
    void cleanup() { prog.desmontar(); }

    void deLosInteresesALosCentrosYSuImpreso() {
        auto* u = f3->ui();
        abrirDesdeEso();
        QVERIFY(f3->isVisible() && !f2->isVisible());
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::intereses);
        QVERIFY(!u->botTit2->isVisible());

        // The eleven interests with their icons; the help comes in from the right.
        QStringList intereses;
        for (const auto& t : talvira::textosIntereses(c())) intereses << qtexto(t);
        QCOMPARE(lineas(u->ListGM), intereses);
        for (int r = 0; r < u->ListGM->count(); ++r) QVERIFY(!u->ListGM->item(r)->icon().isNull());
        QVERIFY(u->BitFleGMde->isVisible() && u->BotSalirCues->isVisible() && !u->BitFleGMiz->isVisible());
        QCOMPARE(u->LabAyuGM->text(), T(txt::kMarcaCosasTe));
        QCOMPARE(u->LabAyuGM->y(), u->ListGM->y() - 30);
        QVERIFY(f3->TimerAyu.isActive());
        for (int i = 0; i < 40 && f3->TimerAyu.isActive(); ++i) f3->TimerAyuTimer();
        QVERIFY(!f3->TimerAyu.isActive());
        QVERIFY(u->LabAyuGM->x() <= 299 && u->LabAyuGM->x() > 299 - 40);
        QCOMPARE(u->HeliPeque->x(), u->LabAyuGM->x() - 85);

        // Forward with nothing ticked does nothing; a row ticked twice is unticked.
        f3->BitFleGMdeClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::intereses);
        f3->ListGMMouseUp(3);
        f3->ListGMMouseUp(3);
        for (int r : kIntereses) f3->ListGMMouseUp(r);
        QCOMPARE(selecionadas(u->ListGM), (QStringList{intereses[kIntereses[0]], intereses[kIntereses[1]]}));
        // A real click ticks its row once, a second one unticks it; what a drag or
        // a key selects by itself is put back.
        const QPoint fila4 = u->ListGM->visualItemRect(u->ListGM->item(4)).center();
        QTest::mouseClick(u->ListGM->viewport(), Qt::LeftButton, {}, fila4);
        QVERIFY(f3->cuestionario().interesMarcado(4) && u->ListGM->item(4)->isSelected());
        QTest::mouseClick(u->ListGM->viewport(), Qt::LeftButton, {}, fila4);
        QVERIFY(!f3->cuestionario().interesMarcado(4) && !u->ListGM->item(4)->isSelected());
        u->ListGM->item(5)->setSelected(true);
        QCOMPARE(selecionadas(u->ListGM), (QStringList{intereses[kIntereses[0]], intereses[kIntereses[1]]}));

        // The fields of those interests.
        f3->BitFleGMdeClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::campos);
        QVERIFY(u->ListGM2->isVisible() && !u->ListGM->isVisible() && u->BitFleGMiz->isVisible());
        QCOMPARE(u->LabAyuGM->text(),
                 T(txt::kAhoraMarcaCampos) + QStringLiteral(" ") + T(txt::kTeAtraenPulsa));
        QStringList campos;
        for (int f : talvira::camposDeIntereses(c(), {kIntereses[0] + 1, kIntereses[1] + 1}))
            campos << qtexto(talvira::textoCampo(c(), f));
        QCOMPARE(lineas(u->ListGM2), campos);
        QVERIFY(campos.size() > kCampos[1]);

        // The titles of the ticked fields.
        for (int r : kCampos) f3->ListGM2MouseUp(r);
        f3->BitFleGMdeClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::resultados);
        QVERIFY(u->ListGM->isVisible() && !u->ListGM2->isVisible() && !u->BitFleGMde->isVisible());
        QCOMPARE(u->LabAyuGM->text(), T(txt::kEstosSonTitulos));
        const auto& elegidos = f3->cuestionario().campos();
        const auto titulos = talvira::titulosDeCampos(
            c(), {elegidos[std::size_t{kCampos[0]}], elegidos[std::size_t{kCampos[1]}]});
        QStringList nombres;
        for (int t : titulos) nombres << qtexto(talvira::nombreDeTitulo(c(), talvira::TipoFp::medio, t));
        QCOMPARE(lineas(u->ListGM), nombres);
        QVERIFY(!nombres.isEmpty());

        // A title: its screen at once; the list shrinks into the small list, and
        // takes no click meanwhile.
        const auto [fila, comunidad] = tituloConCentros();
        QVERIFY(fila >= 0);
        const int titulo = titulos[static_cast<std::size_t>(fila)];
        f3->ListGMMouseUp(fila);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::titulo);
        QVERIFY(f3->enTituloCuestionario());
        QCOMPARE(f3->tituloActual(), titulo);
        QVERIFY(u->PanelEstrellas->isVisible() && u->BotRequisitos->isVisible());
        QVERIFY(!u->BotRetrocederFP->isVisible() && !u->LabAyuGM->isVisible());
        QVERIFY(f3->TimerReduce.isActive());
        const int arriba = u->ListGM->y();
        f3->TimerReduceTimer();
        QVERIFY(u->ListGM->y() > arriba);
        f3->ListGMMouseUp(fila == 0 ? 1 : 0);
        f3->BitFleGMizClick();
        QCOMPARE(f3->tituloActual(), titulo);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::titulo);
        reducir();
        QVERIFY(!f3->TimerReduce.isActive());
        QVERIFY(!u->ListGM->isVisible() && u->ListPeque->isVisible() && u->LabelPeque->isVisible());
        QCOMPARE(u->ListGM->y(), arriba);  // back in its place
        QCOMPARE(lineas(u->ListPeque), nombres);
        QCOMPARE(u->LabelPeque->text(), T(txt::kTitulosEncajanIntereses));

        // Another title from the small list, then the first again.
        if (nombres.size() > 1) {
            f3->ListPequeClick(fila == 0 ? 1 : 0);
            QVERIFY(f3->tituloActual() != titulo);
            f3->ListPequeClick(fila);
        }

        // A community's centres: in the grid, and the print button appears.
        QVERIFY(!u->BotImprimirCuesGM->isVisible());
        f3->mapaClick(comunidad);
        QVERIFY(u->reja->isVisible());
        QVERIFY(u->BotImprimirCuesGM->isVisible());
        QCOMPARE(textoEnUnaLinea(u->BotImprimirCuesGM->text()),
                 QStringLiteral("Imprimir Cuestionario y Título elegido"));
        const QString centro =
            columna(u->reja, 0).filter(QRegularExpression(QStringLiteral("^[^- ]"))).first();

        // Printing: without a name nothing is printed; with one, everything walked.
        QTemporaryDir carpeta;
        auto& p = plataforma();
        p.accionModal = [](QDialog& d) { d.reject(); };
        f3->BotImprimirCuesGMClick();
        QCOMPARE(p.dialogosImprimir, 0);
        teclearNombre(QStringLiteral("Lucía Fernández"));
        p.destinoPdf = carpeta.filePath(QStringLiteral("cuestionario.pdf"));
        f3->BotImprimirCuesGMClick();
        QCOMPARE(p.dialogosImprimir, 1);
        QCOMPARE(qtexto(c().nombreAlumno), QStringLiteral("Lucía Fernández"));
        const QString impreso = textoDelPdf(p.destinoPdf).simplified();
        QStringList esperado{QStringLiteral("Lucía Fernández"),
                             T(txt::kMisIntereses),
                             T(txt::kCamposProfesionales),
                             T(txt::kTitulosMedio),
                             T(txt::kTituloConsultado),
                             T(txt::kDondeEstudiaGrados) + ":",
                             centro.simplified()};
        esperado << intereses[kIntereses[1]] << campos[kCampos[0]] << nombres;
        for (const QString& e : esperado) QVERIFY2(impreso.contains(e), qPrintable(e + " | " + impreso));

        // The title printed on its own from the same screen: the questionnaire's
        // printout stays as it was.
        const auto antes = f3->cuestionario().informe().lineas();
        p.destinoPdf = carpeta.filePath(QStringLiteral("titulo.pdf"));
        f3->BotImprimirClick();
        if (f3->pantalla() == TForm3::Pantalla::seleccionImpresion) {
            f3->mapaClick(comunidad);
            f3->BotAceptarClick();
        }
        QCOMPARE(p.dialogosImprimir, 2);
        QVERIFY(textoDelPdf(p.destinoPdf).contains(T(txt::kDondeEstudiaSuperior).toUpper()));
        QCOMPARE(f3->cuestionario().informe().lineas(), antes);
        teclearNombre(QStringLiteral("Lucía Fernández"));
        p.destinoPdf = carpeta.filePath(QStringLiteral("otra vez.pdf"));
        f3->BotImprimirCuesGMClick();
        QCOMPARE(p.dialogosImprimir, 3);
        QCOMPARE(textoDelPdf(p.destinoPdf).simplified(), impreso);
    }

    void atrasPasoAPaso() {
        auto* u = f3->ui();
        abrirDesdeEso();
        hastaLosTitulos();
        const QStringList titulos = lineas(u->ListGM);
        const auto [fila, comunidad] = tituloConCentros();
        f3->ListGMMouseUp(fila);
        reducir();
        f3->mapaClick(comunidad);
        QVERIFY(u->BotImprimirCuesGM->isVisible());

        // The titles found: the title's screen and the small list go away.
        f3->BitFleGMizClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::resultados);
        QVERIFY(!f3->enTituloCuestionario());
        QVERIFY(u->ListGM->isVisible() && lineas(u->ListGM) == titulos);
        for (QWidget* w : {static_cast<QWidget*>(u->PanelSelec), static_cast<QWidget*>(u->PanelEstrellas),
                           static_cast<QWidget*>(u->ListPeque), static_cast<QWidget*>(u->BotImprimirCuesGM),
                           static_cast<QWidget*>(u->BotRequisitos)})
            QVERIFY(!w->isVisible());
        QVERIFY(!f3->TimerEstrellas.isActive());

        // The fields, still ticked.
        f3->BitFleGMizClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::campos);
        QVERIFY(u->ListGM2->isVisible() && !u->ListGM->isVisible() && u->BitFleGMde->isVisible());
        QCOMPARE(selecionadas(u->ListGM2),
                 (QStringList{u->ListGM2->item(kCampos[0])->text(), u->ListGM2->item(kCampos[1])->text()}));
        QCOMPARE(u->LabAyuGM->text(),
                 T(txt::kAhoraMarcaCampos) + QStringLiteral(" ") + T(txt::kTeAtraenPulsa));

        // The interests, the chosen ones selected.
        f3->BitFleGMizClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::intereses);
        QVERIFY(u->ListGM->isVisible() && !u->ListGM2->isVisible() && !u->BitFleGMiz->isVisible());
        QCOMPARE(selecionadas(u->ListGM), (QStringList{u->ListGM->item(kIntereses[0])->text(),
                                                       u->ListGM->item(kIntereses[1])->text()}));
        QCOMPARE(u->LabAyuGM->text(), T(txt::kMarcaCosasTe));

        // One unticked and forward again: only the other's code is chosen now.
        f3->ListGMMouseUp(kIntereses[0]);
        f3->BitFleGMdeClick();
        QCOMPARE(f3->cuestionario().codigos(), std::vector<int>{kIntereses[1] + 1});
        QCOMPARE(u->ListGM2->count(),
                 static_cast<int>(talvira::camposDeIntereses(c(), {kIntereses[1] + 1}).size()));
        QVERIFY(selecionadas(u->ListGM2).isEmpty());
    }

    void elUndecimoInteresLlevaALosLugares() {
        auto* u = f3->ui();
        abrirDesdeEso();
        f3->ListGMMouseUp(0);
        f3->ListGMMouseUp(talvira::kInteresLugares - 1);
        f3->BitFleGMdeClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::lugares);
        QVERIFY(!f3->modoCuestionarioGM());
        QVERIFY(u->mapa->isVisible() && u->BotRetrocederFP->isVisible());
        for (QWidget* w : {static_cast<QWidget*>(u->ListGM), static_cast<QWidget*>(u->BotSalirCues),
                           static_cast<QWidget*>(u->BitFleGMde), static_cast<QWidget*>(u->LabAyuGM)})
            QVERIFY(!w->isVisible());
        // back from the map: the window's own start screen
        f3->BotRetrocederFPClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::inicio);
        QVERIFY(u->botTit2->isVisible());
    }

    void unCuestionarioNuevoEnCadaApertura() {
        auto* u = f3->ui();
        abrirDesdeEso();
        for (int r : kIntereses) f3->ListGMMouseUp(r);
        f3->BitFleGMdeClick();
        // Qt activates the window again after every dialog: nothing is reset then.
        QEvent activacion(QEvent::WindowActivate);
        QApplication::sendEvent(f3, &activacion);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::campos);
        QCOMPARE(f3->cuestionario().codigos().size(), std::size_t{2});

        // Leaving: the main menu, the questionnaire mode and the name cleared.
        c().nombreAlumno = "Lucía";
        f3->BotSalirCuesClick();
        QVERIFY(!f3->isVisible() && prog.menu->isVisible());
        QVERIFY(!f3->modoCuestionarioGM());
        QVERIFY(c().nombreAlumno.empty());
        QVERIFY(!u->BitFleGMiz->isVisible() && !u->ListGM2->isVisible());

        // Opened again: the interests, nothing ticked, an empty printout.
        abrirDesdeEso();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::intereses);
        QVERIFY(u->ListGM->isVisible() && !u->ListGM2->isVisible() && !u->BitFleGMiz->isVisible());
        QVERIFY(selecionadas(u->ListGM).isEmpty());
        QCOMPARE(f3->cuestionario().informe().numLineas(), 0);
        // and the main menu's door opens the window at its start screen
        f3->BotSalirCuesClick();
        pasarPuerta(*prog.menu, 5);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::inicio);
        QVERIFY(!u->ListGM->isVisible() && !u->BotSalirCues->isVisible());
    }
};

QTEST_MAIN(TestCuestionarioGm)
#include "test_cuestionariogm.moc"
