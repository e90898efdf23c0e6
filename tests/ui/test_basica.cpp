// The basic / initial training window and the certificates window on the
// compiled data set, every window built by the program's own creation steps:
// door 6 → the chooser (once per opening) → a family → a title → its details →
// a community's centres; the other programme reloaded on the next opening; the
// family of places → Madrid's two provinces → a locality's centres; printing;
// the leave-school sign → a family → an area → a certificate, printed and
// looked up on the web; leaving and closing without a question.

#include "core/basica.h"
#include "core/certificados.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "instalacion_prueba.h"
#include "ui_certifiU.h"
#include "ui_inipro.h"
#include "ventanas_prueba.h"

#include <QProcess>
#include <QtTest>
#include <algorithm>

namespace txt = talvira::txt;

namespace {}  // namespace

class TestBasica : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    std::unique_ptr<InstalacionPrueba>& inst = prog.inst;
    QTemporaryDir carpeta;
    Tform0* menu = nullptr;
    TFIniPro* fp = nullptr;
    TCertifica* cert = nullptr;

    talvira::Comunes& c() { return prog.c(); }
    QString T(int n) { return prog.T(n); }

    // Door 6, answering the chooser with one of its buttons.
    void abrirPuertaSeis(const char* boton) {
        inst->plataforma.accionModal = [boton](QDialog& d) { d.findChild<QPushButton*>(boton)->click(); };
        menu->show();
        menu->abrirPuerta(6);
        for (int i = 0; i < 5; ++i) menu->TimerPuertaTimer();
        for (int i = 0; i < 11; ++i) menu->TimerZoomTimer();
    }

    // The first family row that lists titles, and its first title row.
    std::pair<int, int> primerTitulo() {
        for (int f = 0; f < 9; ++f) {
            if (talvira::familiaDeLugares(c(), f)) continue;
            const auto filas = talvira::titulosDeFamiliaBasica(c(), f);
            for (std::size_t r = 0; r < filas.size(); ++r)
                if (!filas[r].subencabezado) return {f, static_cast<int>(r)};
        }
        return {-1, -1};
    }

private slots:
    void init() {
        QVERIFY(prog.montar());
        menu = prog.menu;
        fp = inst->ventanas.fIniPro;
        cert = inst->ventanas.certifica;
        QVERIFY(menu && fp && cert);
        QVERIFY(c().modoBasica);  // created in basic-training mode
    }
    void cleanup() { prog.desmontar(); }

    void puertaSeisUnaFamiliaUnTituloYSusCentros() {
        auto* u = fp->ui();
        abrirPuertaSeis("ButLOMCE");
        QCOMPARE(inst->plataforma.modales, 1);
        QVERIFY(fp->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(inst->plataforma.modales, 1);  // showing the window does not ask again
        QCOMPARE(u->LabelFPIp1->text(), QStringLiteral("Formación Profesional Básica"));
        QCOMPARE(u->ListSelFp->count(), 9);
        QCOMPARE(u->ListSelFp->item(0)->text(), qtexto(c().familiasBasica.nombres[0]));

        // The help panel types its lines, then the heading blinks.
        for (int i = 0; i < 6; ++i) fp->TimerAyudaTimer();
        QVERIFY(u->PanelAyuda->isVisible());
        QCOMPARE(u->PanelAyuda->findChild<QLabel*>(QStringLiteral("LabelAyu6"))->text(),
                 T(txt::kDondeEstudian));
        for (int i = 0; i < 3; ++i) fp->TimerAyudaTimer();
        QVERIFY(!fp->TimerAyuda.isActive());
        QVERIFY(fp->TimerAyu.isActive());

        // A family: its titles beside it; resting on a title previews its jobs.
        const auto [familia, fila] = primerTitulo();
        QVERIFY(familia >= 0);
        fp->ListSelFpMouseUp(familia);
        const auto filas = talvira::titulosDeFamiliaBasica(c(), familia);
        QCOMPARE(u->ListTitFP->count(), static_cast<int>(filas.size()));
        QVERIFY(u->ListTitFP->isVisible());
        fp->ListTitFPMouseMove(fila);
        const int titulo = filas[static_cast<std::size_t>(fila)].titulo;
        QCOMPARE(u->ListFPExpli->item(0)->text(), QStringLiteral("    ") + T(txt::kSalidasProfesionales));
        QCOMPARE(u->ListFPExpli->item(1)->text(),
                 qtexto(talvira::salidasProfesionales(c(), talvira::TipoFp::basica, titulo)[0]));

        // The title: its name over the map, its three views.
        fp->ListTitFPMouseUp(fila);
        QCOMPARE(fp->pantalla(), TFIniPro::Pantalla::titulo);
        QCOMPARE(fp->tituloActual(), titulo);
        QVERIFY(!u->ListSelFp->isVisible());
        QVERIFY(u->PanelEstrellas->isVisible());
        QCOMPARE(u->PanelCarSel->text(), qtexto(filas[static_cast<std::size_t>(fila)].texto));
        fp->BotRequisitosClick();
        QCOMPARE(u->PanelSelTit->text(), T(txt::kRequisitosAccesoMedio));
        QVERIFY(u->Listsel->count() > 3);
        fp->botAsigClick();
        QVERIFY(lineas(u->Listsel)
                    .contains(qtexto(talvira::modulosDeTitulo(c(), talvira::TipoFp::basica, titulo)[0])));
        fp->BotTraClick();
        QCOMPARE(u->PanelSelTit->text(), T(txt::kModulosEstudianBasica));
        QCOMPARE(u->Listsel->item(1)->text(), QStringLiteral("  ") + T(txt::kPuestosTrabajoEncabezado));

        // A community that teaches it lists its centres with telephones.
        int comunidad = 0;
        for (int k = 1; k <= talvira::kComunidades && !comunidad; ++k)
            if (!talvira::lugaresDeTitulo(c(), talvira::TipoFp::basica, titulo, k).empty()) comunidad = k;
        QVERIFY(comunidad);
        fp->mapaClick(comunidad);
        QVERIFY(u->reja->isVisible());
        QCOMPARE(u->PanelSelTit->text(), T(txt::kCentrosDondeImparte));
        const QStringList telefonos = columna(u->reja, 1);
        QVERIFY(
            std::any_of(telefonos.begin(), telefonos.end(), [](const QString& t) { return !t.isEmpty(); }));

        // Printing it: the lines shown, the print dialog once.
        inst->plataforma.aceptarImpresion = false;
        fp->BotImprimirClick();
        QCOMPARE(inst->plataforma.dialogosImprimir, 1);
        QVERIFY(lineas(u->Listsel).contains(T(txt::kCentrosDondeImparte)));

        // Back: the families, then out to the main menu.
        fp->BotRetrocederFPClick();
        QCOMPARE(fp->pantalla(), TFIniPro::Pantalla::familias);
        QVERIFY(u->ListSelFp->isVisible());
        fp->BotRetrocederFPClick();
        QVERIFY(!fp->isVisible());
        QVERIFY(menu->isVisible());
    }

    // Whichever family of either programme is chosen, its titles and their preview
    // stand clear of the print button.
    void losTitulosYSuVistaPreviaNoQuedanBajoImprimir() {
        auto* u = fp->ui();
        for (const char* programa : {"ButLOMCE", "ButPCPI"}) {
            abrirPuertaSeis(programa);
            const QRect imprimir = u->BotImprimir->geometry();
            QVERIFY(u->BotImprimir->isVisible());
            for (int familia = 0; familia < u->ListSelFp->count(); ++familia) {
                if (talvira::familiaDeLugares(c(), familia)) continue;
                fp->ListSelFpMouseUp(familia);
                QVERIFY2(!u->ListTitFP->geometry().intersects(imprimir), programa);
                QVERIFY2(!u->ListFPExpli->geometry().intersects(imprimir), programa);
                QVERIFY(u->ListFPExpli->geometry().top() >= u->ListTitFP->geometry().bottom());
            }
            fp->BotRetrocederFPClick();
        }
    }

    void otraAperturaCargaElOtroPrograma() {
        abrirPuertaSeis("ButLOMCE");
        const int basicas = c().numFpBasica;
        const std::string familiaBasica = c().familiasBasica.nombres[0];
        fp->BotRetrocederFPClick();

        abrirPuertaSeis("ButPCPI");
        QCOMPARE(inst->plataforma.modales, 2);  // once per opening
        QVERIFY(!c().modoBasica);
        QCOMPARE(fp->ui()->LabelFPIp1->text(), T(txt::kPcpiCualificacionProfesional));
        QVERIFY(c().familiasBasica.nombres[0] != familiaBasica || c().numFpBasica != basicas);
        QCOMPARE(fp->ui()->ListSelFp->item(1)->text(), qtexto(c().familiasBasica.nombres[1]));

        // What the grado medio window's all-FP listing reads now: the offers and titles of the programmes.
        int lugaresConPcpi = 0;
        for (int lista = 1; lista <= 4; ++lista)
            for (int p = 1; p <= talvira::numLugares(c(), lista); ++p)
                for (int t : talvira::titulosDeLugar(c(), talvira::TipoFp::basica, lista, p)) {
                    QVERIFY(t >= 1 && t <= c().numFpBasica);
                    QVERIFY(!talvira::recortar(talvira::filaTituloBasica(c(), t)).empty());
                    ++lugaresConPcpi;
                }
        QVERIFY(lugaresConPcpi > 0);

        // Printing before any title was chosen in this opening.
        fp->BotImprimirClick();
        QCOMPARE(inst->plataforma.mensajes.value(0), T(txt::kPrimeroTienesElegir));
        QCOMPARE(inst->plataforma.dialogosImprimir, 0);

        // Closing by the title bar: no question, back to the main menu.
        fp->close();
        QVERIFY(!fp->isVisible());
        QVERIFY(menu->isVisible());
        QVERIFY(inst->plataforma.preguntas.isEmpty());
        QCOMPARE(inst->plataforma.modales, 2);
    }

    void porLugaresMadridTieneProvinciaYCapital() {
        auto* u = fp->ui();
        abrirPuertaSeis("ButLOMCE");
        int lugares = -1;
        for (int f = 0; f < 9; ++f)
            if (talvira::familiaDeLugares(c(), f)) lugares = f;
        QVERIFY(lugares >= 0);
        fp->ListSelFpMouseUp(lugares);
        QCOMPARE(fp->pantalla(), TFIniPro::Pantalla::mapaLugares);
        QVERIFY(u->PanelEstrellas->isVisible());
        QCOMPARE(u->PanelSelTit->text(), T(txt::kTitulosMedio));

        fp->mapaClick(13);
        QCOMPARE(fp->pantalla(), TFIniPro::Pantalla::provincias);
        QCOMPARE(lineas(u->ListSelLugFP),
                 (QStringList{QStringLiteral("Madrid (provincia)"), QStringLiteral("Madrid (capital)")}));
        for (int provincia : {1, 0}) {
            fp->ListSelLugFPClick(provincia);
            QCOMPARE(fp->pantalla(), TFIniPro::Pantalla::localidades);
            QVERIFY(u->ListSelLugFP->count() > 0);
            fp->ListSelLugFPClick(0);
            const auto& filas = fp->filasRejilla();
            QVERIFY(!filas.empty());
            QVERIFY(filas.front().texto.rfind('-', 0) == 0);
            QVERIFY(!filas.front().telefono.empty());
            fp->BotRetrocederFPClick();  // back to the province list
            QCOMPARE(fp->pantalla(), TFIniPro::Pantalla::provincias);
        }
        // The capital's places are the city's (a large zone: one entry per centre), apart from the
        // province's.
        fp->ListSelLugFPClick(1);
        const QStringList capital = lineas(u->ListSelLugFP);
        QVERIFY(!capital.isEmpty());
        for (const auto& l : capital) QVERIFY2(l.startsWith(QStringLiteral("Madrid ")), qPrintable(l));

        // A listing printed: a place heading and its titles, no bold rows.
        fp->ListSelLugFPClick(0);
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("lugares.pdf"));
        fp->BotImprimirClick();
        const QString texto = textoDelPdf(inst->plataforma.destinoPdf, true);
        QVERIFY2(texto.contains(T(txt::kOfertaEstudios) + QStringLiteral(": Madrid (capital)")),
                 qPrintable(texto.left(400)));

        // Back: the provinces, the map, then out.
        fp->BotRetrocederFPClick();
        fp->BotRetrocederFPClick();
        QCOMPARE(fp->pantalla(), TFIniPro::Pantalla::mapaLugares);
        fp->BotRetrocederFPClick();
        QVERIFY(!fp->isVisible());
        QVERIFY(menu->isVisible());
    }

    void certificadosDeUnAreaYSuImpreso() {
        auto* u = cert->ui();
        QWidget asistente;
        menu->show();
        menu->LabelDejarClick();
        QVERIFY(cert->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(u->ListSelFp->count(), 9);
        QCOMPARE(u->ListSelFp->item(0)->text(), qtexto(c().familiasCertifica.nombres[0]));

        // The help, then the headings slide in from the right.
        for (int i = 0; i < 15; ++i) cert->TimerAyudaTimer();
        QVERIFY(cert->TimerAyu.isActive());
        QCOMPARE(u->PanelAyuda->findChild<QLabel*>(QStringLiteral("LabelAyu7"))->text(),
                 T(txt::kAreaDespuesCertificado));
        const int antes = u->LabelTit1->x();
        cert->TimerAyuTimer();
        QCOMPARE(u->LabelTit1->x(), antes - 4);

        // A family → its areas; resting on an area → its certificates; one chosen.
        cert->ListSelFpMouseUp(0);
        QCOMPARE(cert->pantalla(), TCertifica::Pantalla::areas);
        const auto areas = talvira::areasDeFamilia(c(), 0);
        QCOMPARE(u->ListTitFP->count(), static_cast<int>(areas.size()));
        QVERIFY(u->ListTitFP->item(0)->text().startsWith(QLatin1Char('-')));
        cert->ListTitFPMouseMove(0);
        QVERIFY(u->ListFPExpli->isVisible());
        QCOMPARE(cert->certificadosListados(), talvira::certificadosDeArea(c(), areas[0]));
        cert->ListFPExpliMouseUp(0);
        const int n = cert->certificadosListados()[0];
        QVERIFY(u->PanelResul->isVisible());
        QCOMPARE(u->LabelTitulo->text(), qtexto(talvira::textoCertificado(c(), n)));
        QCOMPARE(u->LabelHoras->text(), qtexto(talvira::horasCertificado(c(), n)));
        QVERIFY(!u->LabelRequisitos->text().isEmpty());
        QVERIFY(!u->LabelDes->text().isEmpty());
        cert->ListTitFPMouseMove(1);  // ignored while the details are on show
        QCOMPARE(cert->certificadosListados(), talvira::certificadosDeArea(c(), areas[0]));

        // Printed: the area heading and the names in bold, "Arial" 12.
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("certificados.pdf"));
        cert->BotImprimirClick();
        const QString texto = textoDelPdf(inst->plataforma.destinoPdf, true);
        QVERIFY2(texto.contains(qtexto(talvira::textoCertificado(c(), n))), qPrintable(texto.left(400)));
        QVERIFY(texto.contains(T(txt::kHorasFormacion) + QStringLiteral(": ") +
                               qtexto(talvira::horasCertificado(c(), n))));

        cert->BotInternetMouseUp();
        QCOMPARE(inst->plataforma.abiertas.size(), 1);
        QVERIFY(inst->plataforma.abiertas[0].host().endsWith(QStringLiteral("sepe.es")));

        // Back: the families; then out, to the menu that opened it.
        cert->BotRetrocederFPClick();
        QCOMPARE(cert->pantalla(), TCertifica::Pantalla::familias);
        QVERIFY(!u->PanelResul->isVisible());
        QVERIFY(u->ListSelFp->isVisible());
        cert->BotRetrocederFPClick();
        QVERIFY(!cert->isVisible());
        QVERIFY(menu->isVisible());

        // Opened by the assistant: out, to the assistant.
        cert->abiertaDesde(&asistente, VentanaModulo::Procedencia::desdeAsistente);
        cert->abrir();
        cert->show();
        menu->hide();
        cert->BotRetrocederFPClick();
        QVERIFY(!cert->isVisible());
        QVERIFY(asistente.isVisible());
        QVERIFY(!menu->isVisible());

        // Closed by the title bar from the chart's more-information: only hidden, no question.
        cert->abiertaDesde(nullptr, VentanaModulo::Procedencia::desdeMasInformacion);
        asistente.hide();
        cert->abrir();
        cert->show();
        QCOMPARE(u->ListSelFp->count(), 9);  // shown again: the families are listed once
        cert->close();
        QVERIFY(!cert->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(cert->procedencia(), VentanaModulo::Procedencia::menu);
        QVERIFY(inst->plataforma.preguntas.isEmpty());
    }
};

QTEST_MAIN(TestBasica)
#include "test_basica.moc"
