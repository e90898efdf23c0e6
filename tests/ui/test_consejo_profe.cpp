// The advice and professions questionnaires on the compiled data set, every
// window built by the program's own creation steps: door 8 → qualities (a
// ladder) → their ranking → the average refused until both lists were opened →
// interests → the average → an area's studies → printed in two sections and
// saved, the name asked once; door 7 → the introduction → Yes/No through the
// long sentences → the review → the pages → the single choice → the results,
// their details on hover, printed; a run that reaches no short sentence.

#include "core/consejo.h"
#include "core/mensajesayuda.h"
#include "core/nombrestextos.h"
#include "core/salaorientador.h"
#include "core/texto.h"
#include "instalacion_prueba.h"
#include "ui_formconsejo.h"
#include "ui_profeU.h"
#include "ventanas_prueba.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace txt = talvira::txt;

namespace {

QList<int> resaltadas(const QListWidget* l) {
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) r << i + 1;
    return r;
}

}  // namespace

class TestConsejoProfe : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    std::unique_ptr<InstalacionPrueba>& inst = prog.inst;
    Tform0* menu = nullptr;
    QTemporaryDir carpeta;

    talvira::Comunes& c() { return prog.c(); }
    QString T(int n) { return prog.T(n); }

    void abrirPuerta(int n) { pasarPuerta(*menu, n); }
    // An answer, then its sentence risen into place (the next answer waits for it).
    static void contestar(Tprofe* f, bool si) {
        si ? f->botSiClick() : f->BotNoClick();
        acabarAnimacion(f->TimerFrase, [f] { f->TimerFraseTimer(); });
    }
    // The next question box gets `nombre` typed and Yes.
    void escribirNombre(const QString& nombre) {
        inst->plataforma.accionModal = [nombre](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EditNombre"))->setText(nombre);
            d.accept();
        };
    }

private slots:
    void init() {
        QVERIFY(prog.montar());
        menu = prog.menu;
        QVERIFY(menu && inst->ventanas.formCon && inst->ventanas.profe);
    }
    void cleanup() { prog.desmontar(); }

    void consejoDeLaPuertaOchoALosEstudiosDeUnAreaImpresosYGuardados() {
        auto* f = inst->ventanas.formCon;
        auto* u = f->ui();
        abrirPuerta(8);
        QVERIFY(f->isVisible());
        QCOMPARE(f->pantalla(), TFormCon::Pantalla::menu);

        // Qualities: the third ticks the first two; the balloon types message 4.
        f->MenucuaClick();
        QCOMPARE(f->mensajeAyuda(), 4);
        QCOMPARE(u->ListCua->count(), c().numCualidad);
        QVERIFY(u->ListCua->isVisible() && u->VerResul->isVisible() && !u->MenuGus->isVisible());
        // Nothing ticked yet: the ranking says there is nothing to rank, and the note goes with it.
        f->VerResulClick();
        auto* lectura = f->findChild<QLabel*>(QStringLiteral("LabelLectura"));
        QVERIFY(lectura && lectura->isVisible());
        QCOMPARE(lectura->text(), T(txt::kNoHasMarcado));
        f->revisaClick();
        QVERIFY(!lectura->isVisible() && u->ListCua->isVisible());
        f->ListCuaMouseUp(3);
        QCOMPARE(resaltadas(u->ListCua), (QList<int>{1, 2, 3}));
        // Enter changes only the highlight of the current line; the next click restores it from the choices.
        u->ListCua->setCurrentRow(4, QItemSelectionModel::NoUpdate);
        QTest::keyClick(u->ListCua, Qt::Key_Return);
        QCOMPARE(resaltadas(u->ListCua), (QList<int>{1, 2, 3, 5}));
        f->ListCuaMouseUp(7);
        QCOMPARE(resaltadas(u->ListCua), (QList<int>{1, 2, 3, 7}));
        f->VerResulClick();
        QCOMPARE(f->pantalla(), TFormCon::Pantalla::clasificacion);
        QCOMPARE(u->ListResul->rowCount(), 12);
        QCOMPARE(u->PanelResCon->text(),
                 T(txt::kClasificacionAreas) + QStringLiteral("    ") + T(txt::kCualidades));
        QVERIFY(!lectura->isVisible());  // mathematics leads
        const auto cualidades =
            talvira::clasificarAreas(c(), talvira::valoresDeAreas(c(), 1, {1, 2, 3, 7}), 4);
        QCOMPARE(f->ordenAreas(), cualidades.orden);
        QCOMPARE(u->ListResul->item(0, 1)->text(),
                 qtexto(cualidades.lineas[0].substr(cualidades.lineas[0].size() - 4)));
        for (int r = 0; r < 12; ++r) QVERIFY(!u->ListResul->item(r, 0)->icon().isNull());

        // The average before the interests were opened: only message 18.
        f->acabarCuaClick();
        QCOMPARE(f->pantalla(), TFormCon::Pantalla::menu);
        f->MenuMediaClick();
        QCOMPARE(f->mensajeAyuda(), 18);
        QVERIFY(!u->ListResul->isVisible());
        QVERIFY(u->MenuRetroCon->isVisible());

        // Interests, then the average of both.
        f->MenuGusClick();
        QCOMPARE(u->Listint->count(), c().numInteres);
        f->ListintMouseUp(3);
        QCOMPARE(resaltadas(u->Listint), (QList<int>{3}));
        f->VerResulClick();
        f->acabarCuaClick();
        f->MenuMediaClick();
        QCOMPARE(f->mensajeAyuda(), 8);
        QCOMPARE(u->PanelResCon->text(), T(txt::kMediaCualidadesIntereses));
        for (QWidget* w : std::initializer_list<QWidget*>{u->ImpResul, u->grabar, u->acabarCua, u->MenuMedia})
            QVERIFY(w->isVisible());
        QVERIFY(!u->MenuRetroCon->isVisible());
        const auto media =
            talvira::clasificarAreas(c(),
                                     talvira::mediaDeAreas(talvira::valoresDeAreas(c(), 1, {1, 2, 3, 7}),
                                                           talvira::valoresDeAreas(c(), 2, {3})),
                                     5);
        QCOMPARE(f->ordenAreas(), media.orden);

        // A double click on the first area, as the hint beside the ranking says: its
        // degrees and titles, with nothing standing over them.
        QVERIFY(u->LabelAviso->isVisible());
        QCOMPARE(u->LabelAviso->text(), T(txt::kDobleClicEstudios));
        QVERIFY(u->ImpResul->isVisible() && u->grabar->isVisible());
        f->ListResulClick(0);
        QCOMPARE(f->pantalla(), TFormCon::Pantalla::estudios);
        QVERIFY(u->ListCarreras->isVisible() && !u->ListResul->isVisible());
        for (const QWidget* w : u->PanelListCon->findChildren<QWidget*>())
            if (w != u->ListCarreras && w->isVisible() && !u->ListCarreras->isAncestorOf(w))
                QVERIFY2(!w->geometry().intersects(u->ListCarreras->geometry()), qPrintable(w->objectName()));
        const auto estudios = lineas(u->ListCarreras);
        QCOMPARE(estudios.value(0), qtexto(c().tablaItinerar[static_cast<std::size_t>(media.orden[0])]));
        QVERIFY(estudios.value(2).startsWith(T(txt::kGradosUniversitariosConsejo)));
        QVERIFY2(estudios.size() > 5, qPrintable(estudios.join('|')));
        f->ListCarrerasClick();
        QVERIFY(u->ListResul->isVisible());
        QVERIFY(u->ImpResul->isVisible() && u->grabar->isVisible());

        // Printing: the name once, the first section, "T274 ??" answered Yes, the second.
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("consejo.pdf"));
        escribirNombre(QStringLiteral("Lucía Fernández"));
        inst->plataforma.respuestas = {true};
        const int modales = inst->plataforma.modales;
        f->ImpResulClick();
        QCOMPARE(inst->plataforma.modales, modales + 1);
        QCOMPARE(inst->plataforma.dialogosImprimir, 2);
        QCOMPARE(inst->plataforma.preguntas.value(0),
                 QStringLiteral("|") + T(txt::kImprimirEstudiosRelacionados) + QStringLiteral(" ??"));
        QCOMPARE(f->mensajeAyuda(), 17);
        const QString impreso = textoDelPdf(inst->plataforma.destinoPdf, true);  // the second section
        QVERIFY2(impreso.contains(T(txt::kEstudiosRelacionadosAreas)), qPrintable(impreso.left(400)));

        // Saving: no name asked again; the file starts with T596 and holds the average.
        inst->plataforma.rutaGuardar = carpeta.filePath(QStringLiteral("consejo.TXT"));
        f->grabarClick();
        QCOMPARE(inst->plataforma.modales, modales + 1);
        QVERIFY(inst->plataforma.sugerencias.value(0).endsWith(QStringLiteral("Lucía Fernández.TXT")));
        QFile fichero(inst->plataforma.rutaGuardar);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        const QStringList guardado = QString::fromUtf8(fichero.readAll()).split('\n');
        QCOMPARE(guardado.value(0), T(txt::kResultadosTestOrientacion) + QStringLiteral(" ") +
                                        T(txt::kCualidadesInteresesParte2));
        QCOMPARE(guardado.value(36), QStringLiteral("        ") + qtexto(media.lineas[0]));
        QCOMPARE(guardado.value(50), T(txt::kEstudiosRelacionadosAreas));
        {
            // Read back by the counsellor's room, the name from the file's.
            std::vector<std::string> texto;
            for (const auto& l : guardado) texto.push_back(l.toStdString());
            talvira::MotivoNoLeido motivo;
            const auto leido = talvira::leerResultado(texto, "consejo.TXT", motivo);
            QVERIFY(leido.has_value());
            QCOMPARE(leido->tipo, talvira::TipoResultado::consejo);
            QCOMPARE(leido->nombre, std::string("consejo"));
            QCOMPARE(leido->rankings.size(), std::size_t{3});
            QCOMPARE(qtexto(leido->rankings[2].at(0)), qtexto(media.lineas[0]).left(50).trimmed());
        }
        QCOMPARE(f->mensajeAyuda(), 19);
        // the saved ranking stays on show, its hint beside it: no empty panel
        QVERIFY(u->ListResul->isVisible());
        QCOMPARE(u->ListResul->rowCount(), 12);
        QVERIFY(u->LabelAviso->isVisible());

        // Leaving, then opening again offers to start afresh: Yes clears the lists.
        f->acabarCuaClick();
        f->MenuRetroConClick();
        QVERIFY(!f->isVisible() && menu->isVisible());
        inst->plataforma.accionModal = [](QDialog& d) { d.accept(); };
        abrirPuerta(8);
        QCOMPARE(inst->plataforma.modales, modales + 2);
        f->MenucuaClick();
        QVERIFY(resaltadas(u->ListCua).isEmpty());
    }

    void profesionesDeLaPuertaSieteALosResultados() {
        auto* f = inst->ventanas.profe;
        auto* u = f->ui();
        const auto& d = c().profesiones;
        using Paso = talvira::RondasProfesiones::Paso;
        c().nombreAlumno = "de otro cuestionario";
        abrirPuerta(7);
        QVERIFY(f->isVisible());
        QVERIFY(c().nombreAlumno.empty());
        QCOMPARE(u->LabelFrase0->text(), T(txt::kCuestionarioProfesiones));
        QVERIFY(u->BotSi->isVisible() && !u->BotNo->isVisible());
        QVERIFY(u->BotFraSig->isVisible());  // round 1 may be cut short from the start
        QCOMPARE(u->ListCues->count(), d.numFrasesLargas());

        // The panel grows into place tick by tick.
        QVERIFY(f->TimerFrase.isActive());
        for (int i = 0; i < 20 && f->TimerFrase.isActive(); ++i) f->TimerFraseTimer();
        QVERIFY(!f->TimerFrase.isActive());

        // Yes to the introduction and to the first sentence, No to every other.
        contestar(f, true);
        QCOMPARE(u->LabelFrase0->text(), T(txt::kTeGustaria));
        QCOMPARE(u->LabelFrase->text(), qtexto(talvira::recortar(d.frasesLargas[1].texto)));
        QVERIFY(u->ImageIcono->isVisible() && u->BotNo->isVisible());
        contestar(f, true);
        for (int k = 2; k <= d.numFrasesLargas(); ++k) contestar(f, false);
        QCOMPARE(f->rondas().paso(), Paso::finRonda1);
        QCOMPARE(u->LabelFrase0->text(), T(txt::kFinPrimeraParte));
        QCOMPARE(resaltadas(u->ListCues), (QList<int>{1}));
        QVERIFY(u->BotFraSig->isVisible() && !u->BotSi->isVisible());

        // The review insists on one to three: none kept does not advance.
        f->ListCuesMouseUp(1);
        f->BotFraSigClick();
        QCOMPARE(f->rondas().paso(), Paso::finRonda1);
        f->ListCuesMouseUp(1);
        f->BotFraSigClick();
        QCOMPARE(f->rondas().paso(), Paso::ronda2);
        QVERIFY(u->ListSel->isVisible() && !u->ListCues->isVisible());
        QCOMPARE(u->LabelTit0->text(), T(txt::kEligeHastaDos));

        // Two sentences on every page; a third click keeps only itself.
        const int paginas = f->rondas().paginas().paginas;
        QVERIFY(paginas >= 1);
        f->ListSelMouseUp(1);
        f->ListSelMouseUp(2);
        if (u->ListSel->count() >= 3) {
            f->ListSelMouseUp(3);
            QCOMPARE(resaltadas(u->ListSel), (QList<int>{3}));
            f->ListSelMouseUp(1);
        }
        for (int p = 2; p <= paginas; ++p) {
            f->BotFraSigClick();
            f->ListSelMouseUp(1);
        }
        f->BotFraSigClick();
        QCOMPARE(f->rondas().paso(), Paso::ronda3);
        QCOMPARE(u->LabelTit0->text(), T(txt::kAhoraEligeFrase));
        QVERIFY(u->ListSel->count() >= 1);
        QVERIFY(resaltadas(u->ListSel).isEmpty());
        f->ListSelMouseUp(1);
        f->BotFraSigClick();

        // Results: the best activities, the professions of the chosen sentence, their studies on hover.
        QCOMPARE(f->rondas().paso(), Paso::resultados);
        QVERIFY(u->PanelResul->isVisible() && u->BotImp->isVisible());
        const auto acts = lineas(u->ListResulAct);
        QCOMPARE(acts.value(0), QStringLiteral("         ") + T(txt::kCamposFavoritos));
        QVERIFY(acts.value(1).startsWith(QStringLiteral("1. ")));
        const auto profs = lineas(u->ListResulProf);
        QVERIFY2(profs.size() >= 2, qPrintable(profs.join('|')));
        QCOMPARE(profs.value(0), QString());
        QCOMPARE(resaltadas(u->ListResulAct), (QList<int>{2}));
        QVERIFY(lineas(u->ListResProf).value(0).endsWith(T(txt::kProfesionesCampo) + QStringLiteral(" 1.")));
        QCOMPARE(u->LabelTit3->text(), profs.value(1));
        int conEstudios = 0;
        for (int r = 1; r < profs.size(); ++r) {
            f->ListResulProfMouseMove(r);
            QCOMPARE(resaltadas(u->ListResulProf), (QList<int>{r + 1}));
            if (!u->ListTit->toPlainText().isEmpty()) ++conEstudios;
        }
        QVERIFY(conEstudios > 0);

        // Printed with the name asked once, proportional letter.
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("profesiones.pdf"));
        escribirNombre(QStringLiteral("Pablo"));
        const int modales = inst->plataforma.modales;
        f->BotImpClick();
        f->BotImpClick();
        QCOMPARE(inst->plataforma.modales, modales + 1);
        QCOMPARE(inst->plataforma.dialogosImprimir, 2);
        QCOMPARE(c().nombreAlumno, std::string("Pablo"));
        const QString impreso = textoDelPdf(inst->plataforma.destinoPdf, true);
        QVERIFY2(impreso.contains(T(txt::kResultadosCuestionarioProfesiones)) &&
                     impreso.contains(T(txt::kCamposActividadTe)),
                 qPrintable(impreso.left(400)));

        // Saved like the other questionnaires (no name asked again), and read back.
        QVERIFY(u->BotGrabar->isVisible());
        inst->plataforma.rutaGuardar = carpeta.filePath(QStringLiteral("profesiones.TXT"));
        f->BotGrabarClick();
        QCOMPARE(inst->plataforma.modales, modales + 1);
        QFile fichero(inst->plataforma.rutaGuardar);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        std::vector<std::string> texto;
        for (const auto& l : QString::fromUtf8(fichero.readAll()).split('\n'))
            texto.push_back(l.toStdString());
        QCOMPARE(texto.at(0), std::string("Pablo"));
        talvira::MotivoNoLeido motivo;
        const auto leido = talvira::leerResultado(texto, "profesiones.TXT", motivo);
        QVERIFY(leido.has_value());
        QCOMPARE(leido->tipo, talvira::TipoResultado::profesiones);
        QVERIFY(!leido->rankings.at(0).empty());
        QVERIFY2(profs.value(1).contains(qtexto(leido->rankings[0][0])), qPrintable(profs.value(1)));

        // Back from the results: round 3 again.
        f->BotFraRetClick();
        QCOMPARE(f->rondas().paso(), Paso::ronda3);
        QVERIFY(!u->PanelResul->isVisible());

        // Leaving asks T649; Yes returns to the main menu.
        inst->plataforma.accionModal = [](QDialog& caja) { caja.accept(); };
        f->BotAcabarClick();
        QVERIFY(!f->isVisible() && menu->isVisible());
    }

    // Kept sentences that reach no short sentence: the window says so and offers
    // to start again; No leaves the review as it was.
    void unaRondaSinFrasesOfreceEmpezarDeNuevo() {
        auto* f = inst->ventanas.profe;
        auto& d = c().profesiones;
        using Paso = talvira::RondasProfesiones::Paso;
        // A long sentence whose only code no profession carries.
        d.frasesLargas.push_back({"Nada que ver", {"ZZZZ", "    ", "    ", "    "}});
        f->show();
        f->BotCuestioClick();
        acabarAnimacion(f->TimerFrase, [f] { f->TimerFraseTimer(); });
        contestar(f, true);
        for (int k = 1; k < d.numFrasesLargas(); ++k) contestar(f, false);
        contestar(f, true);
        QCOMPARE(f->rondas().paso(), Paso::finRonda1);
        QString pregunta;
        inst->plataforma.accionModal = [&pregunta](QDialog& caja) {
            for (auto* l : caja.findChildren<QLabel*>())
                if (l->isVisibleTo(&caja)) pregunta += l->text() + QLatin1Char('|');
            caja.reject();
        };
        f->BotFraSigClick();
        QVERIFY2(pregunta.contains(QString::fromUtf8(talvira::kSinFrasesCortas)), qPrintable(pregunta));
        QCOMPARE(f->rondas().paso(), Paso::finRonda1);
        QVERIFY(f->ui()->ListCues->isVisible());

        // Yes starts again from the introduction.
        inst->plataforma.accionModal = [](QDialog& caja) { caja.accept(); };
        f->BotFraSigClick();
        QCOMPARE(f->rondas().paso(), Paso::introduccion);
    }
};

QTEST_MAIN(TestConsejoProfe)
#include "test_consejo_profe.moc"
