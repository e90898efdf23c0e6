// The ESO window on the compiled data set, every window built by the program's
// own creation steps: door 9 → the questionnaire door → the first part (the
// balloon typing its message a line per tick, answers by click and Enter) → the
// diagnosis → "Continuar" keeping the answers → all the questions → the results
// with their pictures, an area's studies, the printout and the saved file after
// one name prompt; starting again; the doors to the grado medio questionnaire;
// door 4's mode; leaving.

#include "core/cuestionarioeso.h"
#include "core/nombrestextos.h"
#include "core/salaorientador.h"
#include "core/texto.h"
#include "instalacion_prueba.h"
#include "menu/aviso.h"
#include "ui_itinerarios.h"
#include "ventanas_prueba.h"
#include "widgets/globoayuda.h"
#include "widgets/listaresultados.h"
#include "widgets/teclado.h"

#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QtTest>

namespace txt = talvira::txt;

class TestItinerarios : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    std::unique_ptr<InstalacionPrueba>& inst = prog.inst;
    Tform0* menu = nullptr;
    TForm2* f2 = nullptr;

    talvira::Comunes& c() { return *inst->comunes; }
    QString T(int n) { return qtexto(c().textos.t(n)); }

    void abrirPuerta(int puerta) { pasarPuerta(*menu, puerta); }
    // Answers question i with its highest answer (or leaves it at `respuesta`).
    void contestar(int i, int respuesta) {
        auto* g = f2->ui()->Gcuestio;
        g->selectRow(i - 1);
        const int tipo = talvira::preguntaESO(c(), i).tipoRespuesta;
        while (f2->respuesta(i) != respuesta) {
            f2->GcuestioClick();
            if (talvira::numRespuestas(tipo) == 0) break;
        }
    }
    void contestarTodas(int desde, int hasta, bool altas) {
        for (int i = desde; i <= hasta; ++i) {
            const int tipo = talvira::preguntaESO(c(), i).tipoRespuesta;
            contestar(i, altas ? talvira::numRespuestas(tipo) : 1);
        }
    }
    void teclearNombre(const QString& nombre) {
        inst->plataforma.accionModal = [nombre](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EditNombre"))->setText(nombre);
            d.accept();
        };
    }
    // Runs the balloon to its end; the labels' texts.
    QStringList globoTecleado() {
        auto& globo = f2->globo();
        for (int i = 0; i < 8 && globo.TimerAyuda.isActive(); ++i) globo.TimerAyudaTimer();
        QStringList r;
        for (int i = 1; i <= 8; ++i) r << globo.etiqueta(i)->text();
        return r;
    }

private slots:
    void init() {
        QVERIFY(prog.montar());
        menu = inst->ventanas.form0;
        f2 = inst->ventanas.form2;
        QVERIFY(f2);
    }
    void cleanup() { prog.desmontar(); }

    void puertaNueveDelPrimerTramoALosResultadosImpresosYGuardados() {
        auto* u = f2->ui();
        abrirPuerta(9);
        QVERIFY(f2->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::menu);
        QVERIFY(u->botCuestio->isVisible());
        QVERIFY(!u->BotItinerarios->isVisible() && !u->BotLOMCE->isVisible());
        QVERIFY(u->BitAcabarLogse->isVisible());
        QCOMPARE(textoEnUnaLinea(u->botCuestio->text()), T(txt::kCuestionarioEso));

        // Hovering the questionnaire door shows its three buttons.
        QVERIFY(!u->PanelMenu2->isVisible());
        QTest::mouseMove(u->botCuestio);
        QVERIFY(u->PanelMenu2->isVisible());

        // The first part: 35 rows, message 31 typed a line per tick.
        f2->BotCuestio3Click();
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::preguntas);
        QCOMPARE(u->Gcuestio->rowCount(), 35);
        QCOMPARE(u->Gcuestio->horizontalHeaderItem(0)->text(), T(txt::kCuestionarioEso));
        QCOMPARE(u->Gcuestio->horizontalHeaderItem(1)->text(), T(txt::kRespuesta));
        QCOMPARE(u->Gcuestio->item(0, 0)->text(), qtexto(talvira::preguntaESO(c(), 1).texto));
        auto& globo = f2->globo();
        QVERIFY(globo.TimerAyuda.isActive());
        QCOMPARE(globo.TimerAyuda.interval(), 200);
        globo.TimerAyudaTimer();
        QCOMPARE(globo.etiqueta(1)->text(), T(txt::kLeeCadaFrase));
        QVERIFY(globo.etiqueta(2)->text().isEmpty());
        QCOMPARE(globoTecleado(), (QStringList{T(txt::kLeeCadaFrase), T(txt::kSobreEllaElegir),
                                               T(txt::kRespuestaCadaClic), T(txt::kCambiaRespuesta),
                                               T(txt::kAcabarPulsa), T(txt::kVerResultados), "", ""}));
        QVERIFY(!globo.TimerAyuda.isActive());
        QCOMPARE(globo.lineasEscritas(), 8);

        // A click on a row and Enter on the next advance their answers with label and marks.
        const int tipo1 = talvira::preguntaESO(c(), 1).tipoRespuesta;
        const QRect fila1 = u->Gcuestio->visualItemRect(u->Gcuestio->item(0, 0));
        QTest::mouseClick(u->Gcuestio->viewport(), Qt::LeftButton, {}, fila1.center());
        QCOMPARE(f2->respuesta(1), 2);
        QCOMPARE(u->Gcuestio->item(0, 1)->text(), qtexto(talvira::etiquetaRespuesta(c().textos, tipo1, 2)));
        QCOMPARE(u->Gcuestio->item(0, 2)->text(), qtexto(talvira::marcasRespuesta(tipo1, 2)));
        u->Gcuestio->selectRow(1);
        QTest::keyClick(u->Gcuestio, Qt::Key_Return);
        QCOMPARE(f2->respuesta(2), 2);
        QVERIFY(!u->Gcuestio->item(2, 1) || u->Gcuestio->item(2, 1)->text().isEmpty());

        // Every answer at its highest: the top band, and "Continuar".
        contestarTodas(1, 35, true);
        f2->BotResCuesClick();
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::resultados);
        QVERIFY(u->ListresCues->isVisible() && !u->Gcuestio->isVisible());
        const QStringList diagnostico = lineas(u->ListresCues);
        QCOMPARE(diagnostico.size(), 13);
        QCOMPARE(diagnostico[3], T(txt::kTienesBuenaBase));
        QCOMPARE(diagnostico[4], T(txt::kSeguirEstudiandoBachillerato));
        QCOMPARE(diagnostico[12], T(txt::kPuedesSeguirSegunda));
        QVERIFY(u->BotContinuar->isVisible());
        QVERIFY(!u->ImpResul->isVisible() && !u->grabar->isVisible());
        QCOMPARE(u->BotResCues->text(), T(txt::kRevisarRespuestas));
        QVERIFY(f2->primeraParteSuperada());

        // Continuing adds questions 36.. and keeps the first part's answers.
        std::vector<int> primeras;
        for (int i = 1; i <= 35; ++i) primeras.push_back(f2->respuesta(i));
        f2->BotContinuarClick();
        QVERIFY(!u->BotContinuar->isVisible());
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::preguntas);
        QCOMPARE(u->Gcuestio->rowCount(), c().numCuestion);
        QCOMPARE(c().numCuestion, 100);
        QCOMPARE(u->Gcuestio->currentRow(), 35);
        u->Gcuestio->doItemsLayout();
        QVERIFY(
            u->Gcuestio->viewport()->rect().contains(u->Gcuestio->visualItemRect(u->Gcuestio->item(35, 0))));
        for (int i = 1; i <= 35; ++i) QCOMPARE(f2->respuesta(i), primeras[static_cast<std::size_t>(i - 1)]);
        QVERIFY(!u->Gcuestio->item(0, 1)->text().isEmpty());
        QVERIFY(u->Gcuestio->item(35, 1)->text().isEmpty());

        // All answered: the full results with the overall mark, the areas and their pictures.
        contestarTodas(36, 100, true);
        f2->BotResCuesClick();
        const auto& res = f2->resultados();
        QVERIFY(res.has_value());
        const QStringList resultado = lineas(u->ListresCues);
        QCOMPARE(resultado.size(), static_cast<int>(res->lineas.size()));
        QCOMPARE(resultado[0],
                 QStringLiteral("       ") + qtexto(talvira::quitarBlancos(c().tablaItinerar[21])));
        QCOMPARE(resultado[5], T(txt::kNotaGlobalSobre) + QStringLiteral(" 10.0"));
        QVERIFY(u->ImpResul->isVisible() && u->grabar->isVisible());
        for (int linea : {17, 18, 19, 20, 21, 22, 25})
            QCOMPARE(u->ListresCues->item(linea - 1)->data(RolDibujo).toInt(),
                     talvira::iconoDeArea(res->areaDeLinea(linea)));
        // Everything at the top ties the areas: the list says so instead of
        // recommending one, and that line has no picture.
        QCOMPARE(resultado[8], T(txt::kMejoresAreasEstan));
        QVERIFY(!u->ListresCues->item(9)->data(RolDibujo).isValid());
        QVERIFY(!u->ListresCues->item(0)->data(RolDibujo).isValid());
        QCOMPARE(globoTecleado().first(), T(txt::kEstosSonResultados));

        // Hovering an area shows the hint; a click its studies.
        f2->ListresCuesMouseMove(16, QPoint(100, 330));
        QVERIFY(u->LabelAviso->isVisible());
        QCOMPARE(u->LabelAviso->text(), T(txt::kPinchaVerEstudios));
        u->ListresCues->verticalScrollBar()->setValue(5);
        QVERIFY(!u->LabelAviso->isVisible());
        u->ListresCues->verticalScrollBar()->setValue(0);
        f2->ListresCuesMouseMove(16, QPoint(100, 330));
        f2->ListresCuesMouseMove(3, QPoint(100, 70));
        QVERIFY(!u->LabelAviso->isVisible());
        f2->ListresCuesClick(16);
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::detalles);
        QVERIFY(u->PanelCar->isVisible());
        const int area = res->areaMostrada(1);
        QCOMPARE(f2->areaDetallada(), area);
        QCOMPARE(lineas(u->ListCar).first(),
                 QStringLiteral("   ") +
                     qtexto(talvira::quitarBlancos(c().tablaItinerar[static_cast<std::size_t>(area)])));
        QTest::keyClick(f2, Qt::Key_Escape);
        QVERIFY(!u->PanelCar->isVisible());
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::resultados);

        // Printing asks the name once; saving then writes the file without asking again.
        QTemporaryDir carpeta;
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("eso.pdf"));
        teclearNombre(QStringLiteral("  Ana Pérez/../x  "));
        f2->ImpResulClick();
        QCOMPARE(inst->plataforma.modales, 1);
        QCOMPARE(inst->plataforma.dialogosImprimir, 1);
        QCOMPARE(qtexto(c().nombreAlumno), QStringLiteral("Ana Pérez/../x"));
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {inst->plataforma.destinoPdf, QStringLiteral("-")});
        QVERIFY(texto.waitForFinished());
        const QString impreso = QString::fromUtf8(texto.readAllStandardOutput());
        QVERIFY(impreso.contains(QStringLiteral("Ana Pérez/../x")));
        QVERIFY(impreso.contains(T(txt::kNotaGlobalSobre)));

        inst->plataforma.rutaGuardar = carpeta.filePath(QStringLiteral("guardado"));
        f2->grabarClick();
        QCOMPARE(inst->plataforma.modales, 1);
        QCOMPARE(inst->plataforma.sugerencias.size(), 1);
        const QString sugerido = inst->plataforma.sugerencias.first();
        QCOMPARE(QFileInfo(sugerido).fileName(), QStringLiteral("Ana Pérez_._x.TXT"));
        QCOMPARE(QFileInfo(sugerido).absolutePath(), QDir::homePath());
        QFile fichero(carpeta.filePath(QStringLiteral("guardado.TXT")));
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        const QStringList leidas = QString::fromUtf8(fichero.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(leidas[0], QStringLiteral("Ana Pérez/../x"));
        QCOMPARE(leidas[1], QString());
        QCOMPARE(leidas.mid(2, resultado.size()), resultado);
        QCOMPARE(globoTecleado().first(), T(txt::kGloboGuardados));
        // The counsellor's room reads the file back as the window showed it.
        std::vector<std::string> guardadas;
        for (const auto& l : leidas) guardadas.push_back(l.toStdString());
        guardadas.pop_back();  // after the last line feed
        talvira::MotivoNoLeido motivo;
        const auto leido = talvira::leerResultado(guardadas, "guardado.TXT", motivo);
        QVERIFY(leido.has_value());
        QCOMPARE(leido->tipo, talvira::TipoResultado::eso);
        QCOMPARE(qtexto(leido->nombre), QStringLiteral("Ana Pérez/../x"));
        QCOMPARE(qtexto(talvira::textoNotaGlobal(*leido->notaGlobal)), resultado[5].section(' ', -1));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(qtexto(leido->rankings[0][static_cast<std::size_t>(k)]),
                     resultado[16 + k].left(45).trimmed());
        fichero.close();

        // The same name typed again: the dialog asks before replacing "guardado.TXT",
        // and No keeps the file as it was; Yes replaces it.
        QVERIFY(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichero.write("anterior\n");
        fichero.close();
        f2->grabarClick();
        QCOMPARE(inst->plataforma.reemplazos, QStringList{fichero.fileName()});
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        QCOMPARE(fichero.readAll(), QByteArray("anterior\n"));
        fichero.close();
        inst->plataforma.reemplazarGuardado = true;
        f2->grabarClick();
        QCOMPARE(inst->plataforma.reemplazos.size(), 2);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(fichero.readLine()).trimmed(), QStringLiteral("Ana Pérez/../x"));

        // The area's studies print too, without asking the name.
        f2->ListresCuesClick(17);
        f2->BotImpTitMouseUp();
        QCOMPARE(inst->plataforma.modales, 1);
        QCOMPARE(inst->plataforma.dialogosImprimir, 2);
    }

    void empezarDeNuevoOSeguirConLasRespuestas() {
        auto* u = f2->ui();
        abrirPuerta(9);
        f2->BotCuestio1Click();
        QCOMPARE(u->Gcuestio->rowCount(), 100);
        contestar(1, 2);
        c().nombreAlumno = "Ana";
        f2->acabarCuesClick();
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::menu);
        QVERIFY(!u->PanelCuestio->isVisible());
        QVERIFY(u->PanelMenu->isVisible() && u->PanelMenu2->isVisible());

        // Declining keeps the answers (and takes the whole questionnaire).
        inst->plataforma.respuestaModal = false;
        f2->BotCuestio3Click();
        QCOMPARE(inst->plataforma.modales, 1);
        QCOMPARE(u->Gcuestio->rowCount(), 100);
        QVERIFY(!f2->modoPrimeraParte());
        QCOMPARE(f2->respuesta(1), 2);
        QCOMPARE(c().nombreAlumno, std::string("Ana"));

        // Accepting starts afresh and forgets the name.
        f2->acabarCuesClick();
        inst->plataforma.accionModal = [](QDialog& d) { d.accept(); };
        f2->BotCuestio3Click();
        QCOMPARE(inst->plataforma.modales, 2);
        QCOMPARE(u->Gcuestio->rowCount(), 35);
        QCOMPARE(f2->respuesta(1), 1);
        QVERIFY(c().nombreAlumno.empty());

        // Revising: the results button toggles back to the grid.
        f2->BotResCuesClick();
        QVERIFY(u->ListresCues->isVisible());
        f2->BotResCuesClick();
        QVERIFY(!u->ListresCues->isVisible() && u->Gcuestio->isVisible());
        QCOMPARE(u->BotResCues->text(), T(txt::kVerResultadosEso));
        QCOMPARE(f2->pantalla(), TForm2::Pantalla::preguntas);
    }

    void unaPrimeraParteFlojaLlevaAlCuestionarioDeGradoMedio() {
        auto* u = f2->ui();
        abrirPuerta(9);
        f2->BotCuestio3Click();
        f2->BotResCuesClick();  // every answer at its lowest
        const QStringList diagnostico = lineas(u->ListresCues);
        QCOMPARE(diagnostico[3], T(txt::kAhoraMismoTe));
        QCOMPARE(diagnostico[12], T(txt::kTeProponemosCuestionario));
        QVERIFY(!f2->primeraParteSuperada());
        f2->BotContinuarClick();
        QVERIFY(inst->ventanas.form3->modoCuestionarioGM());
        QCOMPARE(inst->ventanas.form3->pantalla(), TForm3::Pantalla::intereses);
        QVERIFY(inst->ventanas.form3->isVisible());
        QVERIFY(!f2->isVisible());
    }

    void elTercerBotonAbreElCuestionarioDeGradoMedio() {
        abrirPuerta(9);
        c().nombreAlumno = "Ana";
        f2->BotCuestio2Click();
        QVERIFY(c().nombreAlumno.empty());
        QVERIFY(inst->ventanas.form3->modoCuestionarioGM());
        QCOMPARE(inst->ventanas.form3->pantalla(), TForm3::Pantalla::intereses);
        QVERIFY(inst->ventanas.form3->isVisible());
        QVERIFY(!f2->isVisible());
    }

    void puertaCuatroYSalida() {
        auto* u = f2->ui();
        abrirPuerta(4);
        QVERIFY(f2->isVisible());
        QVERIFY(u->BotItinerarios->isVisible() && u->BotLOMCE->isVisible());
        QVERIFY(!u->botCuestio->isVisible());
        QCOMPARE(textoEnUnaLinea(u->BotItinerarios->text()),
                 T(txt::kItinerarios) + QLatin1Char(' ') + T(txt::kEducativos));
        QCOMPARE(textoEnUnaLinea(u->BotLOMCE->text()),
                 T(txt::kNovedades) + QLatin1Char(' ') + T(txt::kLomce));
        QCOMPARE(f2->windowTitle(),
                 T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c().nombreCentro));
        f2->BitAcabarLogseClick();
        QVERIFY(!f2->isVisible());
        QVERIFY(menu->isVisible());

        // The close box asks the exit question; No keeps the window.
        abrirPuerta(9);
        inst->plataforma.respuestaModal = false;
        const int antes = inst->plataforma.modales;
        f2->close();
        QCOMPARE(inst->plataforma.modales, antes + 1);
        QVERIFY(f2->isVisible());
    }

    // Fast clicks: a message shown while another is typed is typed whole, from its
    // first line.
    void globoEmpiezaCadaMensajeEntero() {
        abrirPuerta(9);
        f2->BotCuestio3Click();
        auto& globo = f2->globo();
        globo.TimerAyudaTimer();
        globo.TimerAyudaTimer();
        f2->BotResCuesClick();
        f2->BotResCuesClick();
        f2->acabarCuesClick();
        f2->BotCuestio1Click();  // declined restart: message 31 again
        QCOMPARE(globo.lineasEscritas(), 0);
        globo.TimerAyudaTimer();
        QCOMPARE(globo.etiqueta(1)->text(), T(txt::kLeeCadaFrase));
        QVERIFY(globo.etiqueta(3)->text().isEmpty());
        QCOMPARE(globoTecleado(), (QStringList{T(txt::kLeeCadaFrase), T(txt::kSobreEllaElegir),
                                               T(txt::kRespuestaCadaClic), T(txt::kCambiaRespuesta),
                                               T(txt::kAcabarPulsa), T(txt::kVerResultados), "", ""}));
    }
};

QTEST_MAIN(TestItinerarios)
#include "test_itinerarios.moc"
