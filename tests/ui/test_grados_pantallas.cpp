// The degree explorer's further screens on the compiled data set: the printouts
// through the print dialog (cancelled, and confirmed as a PDF whose bold rows are
// read back), the double degrees with the star map in double-degree mode, the
// arts files, the other studies, the presentation of the new titles and the
// degree statistics window opened from the explorer.

#include "app/programa.h"
#include "core/direcciones.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"
#include "instalacion_prueba.h"
#include "menu/aviso.h"
#include "menu/form_menu.h"
#include "statistics/est_grados.h"
#include "ui_est_grados.h"
#include "ui_grados.h"
#include "ui_gradospresentacion.h"
#include "ventanas_prueba.h"

#include <QPrinter>
#include <QProcess>
#include <QtTest>

#include <functional>

namespace txt = talvira::txt;

namespace {

struct TextoPdf {
    QString texto;
    bool negrita = false;
};

// The text runs of a PDF, each with its weight, as pdftohtml reads them.
QList<TextoPdf> textosDelPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"),
                                          QStringLiteral("-stdout"), pdf});
    if (!p.waitForFinished(30000)) return {};
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    QList<TextoPdf> r;
    static const QRegularExpression texto(QStringLiteral("<text [^>]*>(.*)</text>"));
    static const QRegularExpression etiqueta(QStringLiteral("<[^>]*>"));
    for (auto it = texto.globalMatch(xml); it.hasNext();) {
        const QString dentro = it.next().captured(1);
        QString limpio = dentro;
        limpio.remove(etiqueta);
        limpio.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&#34;"), QStringLiteral("\""));
        r.push_back({limpio.simplified(), dentro.contains(QLatin1String("<b>"))});
    }
    return r;
}

}  // namespace

class TestGradosPantallas : public QObject, ExploradorEnPrueba {
    Q_OBJECT

    QString T(int n) { return qtexto(c().textos.t(n)); }
    int gradoLlamado(const std::string& nombre) { return ::gradoLlamado(c(), nombre); }
    int filaDe(const QListWidget* l, const QString& texto) {
        return static_cast<int>(lineas(l).indexOf(texto));
    }
    // Back (the all-degrees panel's own, then the general one) up to the menu.
    void volverAlMenu() {
        for (int i = 0; i < 3 && f1->ui()->PanelTree->isVisible(); ++i) f1->ButtonRetroNClick();
        for (int i = 0; i < 6 && f1->ui()->BotRetroceder->isVisible(); ++i) f1->BotRetrocederClick();
        QVERIFY(f1->ui()->PanelMenu->isVisible());
    }

private slots:
    void init() {
        QVERIFY(montar());
        inst->plataforma.aceptarImpresion = false;  // the student cancels unless a test gives a PDF
    }
    void cleanup() { desmontar(); }

    void elInformeDeUnGradoLlegaAlPdfConSusNegritas() {
        auto* u = f1->ui();
        const int medicina = gradoLlamado("Medicina");
        QVERIFY(medicina > 0);
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(medicina);
        QVERIFY(u->BotImprimirN->isVisible());
        const QString titulo = u->PanelSelTit->text();
        const QStringList filas = columna(u->GridNotas, 0);

        // Cancelled: the dialog was shown, nothing printed, the screen unchanged.
        QTest::mouseClick(u->BotImprimirN, Qt::LeftButton);
        QCOMPARE(inst->plataforma.dialogosImprimir, 1);
        QCOMPARE(u->PanelSelTit->text(), titulo);
        QCOMPARE(columna(u->GridNotas, 0), filas);
        QVERIFY(u->GridNotas->isVisible());
        QVERIFY(f7->isVisible());

        // Confirmed: the report reaches the PDF with the three parts' headings in bold.
        QTemporaryDir carpeta;
        inst->plataforma.aceptarImpresion = true;
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("grado.pdf"));
        QTest::mouseClick(u->BotImprimirN, Qt::LeftButton);
        QCOMPARE(inst->plataforma.dialogosImprimir, 2);
        const auto textos = textosDelPdf(inst->plataforma.destinoPdf);
        QVERIFY2(!textos.isEmpty(), "no text read from the PDF");
        QStringList negritas, normales;
        for (const auto& t : textos) (t.negrita ? negritas : normales) << t.texto;
        QVERIFY2(negritas.contains(T(txt::kGradoGrados) + QStringLiteral(": Medicina")),
                 qPrintable(negritas.join('|')));
        // (pdftohtml reads runs of blanks as one.)
        for (const QString& cabecera :
             {QStringLiteral("- ") + T(txt::kDondeEstudiaGrados),
              QStringLiteral("- ") + T(txt::kRequisitosAccesoGrados), T(txt::kSalidas)})
            QVERIFY2(negritas.contains(cabecera),
                     qPrintable(cabecera + " not bold in: " + negritas.join('|')));
        // A university line and the requirements' second line are regular.
        const auto oviedo = std::find_if(normales.begin(), normales.end(), [](const QString& s) {
            return s.startsWith(QLatin1String("Universidad de Oviedo"));
        });
        QVERIFY2(oviedo != normales.end(), qPrintable(normales.join('|')));
        for (const QString& s : negritas)
            QVERIFY2(!s.startsWith(QLatin1String("Universidad")), qPrintable(s));
        // Back on the screen, and the next printout starts without bold rows.
        QVERIFY(u->GridNotas->isVisible());
        QVERIFY(c().negritas.empty());
    }

    void cadaBotonImprimeLoQueMuestraLaPantalla() {
        auto* u = f1->ui();
        const int derecho = gradoLlamado("Derecho");
        QVERIFY(derecho > 0);
        struct Caso {
            const char* nombre;
            std::function<void()> preparar;
            QPushButton* boton;
            QString titulo;  // empty: nothing is printed
        };
        const std::string otro = talvira::recortar(c().tablaOtros[1]);
        const QList<Caso> casos{
            {"masters", [&] { f1->BotMasterClick(); }, u->BotImprimir, T(txt::kMaster)},
            {"double degrees of a degree",
             [&] {
                 f1->BotDoblesClick();
                 f1->ListComunidadClick(filaDe(u->ListComunidad, QStringLiteral("Derecho")));
             },
             u->BotImprimir, T(txt::kDoblesGrados) + QStringLiteral(": Derecho")},
            {"other study",
             [&] {
                 f1->menui6Click();
                 f1->ListComunidadClick(0);
             },
             u->BotImprimir, T(txt::kOtrosEstudiosGrados) + QStringLiteral(": ") + qtexto(otro)},
            {"degrees of a university",
             [&] {
                 f1->menuCarUni3Click();
                 f1->mapaClick(3);
                 f1->ListComunidadClick(0);
             },
             u->BotImprimir, T(txt::kOfertaEstudios) + QStringLiteral(": Universidad de Oviedo")},
            {"no university selected",
             [&] {
                 f1->menuCarUni3Click();
                 f1->mapaClick(3);
             },
             u->BotImprimir, QString()},
            {"arts file", [&] { f1->artesClick(talvira::ModoArtes::danza); }, u->BotImprimirN,
             T(txt::kEnsenanzasDanza)},
        };
        for (const auto& caso : casos) {
            volverAlMenu();
            caso.preparar();
            c().lineasInforme.poner(0, "");
            const int antes = inst->plataforma.dialogosImprimir;
            caso.boton->click();
            if (caso.titulo.isEmpty()) {
                QVERIFY2(inst->plataforma.dialogosImprimir == antes, caso.nombre);
                continue;
            }
            QVERIFY2(inst->plataforma.dialogosImprimir == antes + 1, caso.nombre);
            QVERIFY2(
                qtexto(c().lineasInforme.lineas[0]) == caso.titulo,
                qPrintable(QString::fromLatin1(caso.nombre) + ": " + qtexto(c().lineasInforme.lineas[0])));
        }
    }

    void losDoblesGradosDeUnGradoYElMapaEnModoDobles() {
        auto* u = f1->ui();
        const int derecho = gradoLlamado("Derecho");
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(derecho);
        QTest::mouseClick(u->BotDoblesCar, Qt::LeftButton);
        QVERIFY(f1->estado().modoDobles);
        QVERIFY(u->GridNotas->isVisible());
        const QStringList filas = columna(u->GridNotas, 0);
        QCOMPARE(filas.value(1), QStringLiteral("- Derecho"));
        QVERIFY(filas.filter(QRegularExpression(QStringLiteral("^\\+ "))).size() > 3);
        QVERIFY(f7->isVisible());
        QVERIFY(f7->TimerEstrellas.isActive());

        // The stars are on the communities of the centres listed.
        const auto& presente = f1->estado().presente;
        int k = 0;
        for (const auto& centro : c().dobles.centros)
            if (filas.contains(QStringLiteral("- ") + qtexto(talvira::recortar(centro.nombre)))) {
                QVERIFY(presente[static_cast<std::size_t>(centro.comunidad)]);
                if (k == 0) k = centro.comunidad;
            }
        QVERIFY(k > 0);

        // A click on the star map keeps only that community's centres.
        f7->MapaEstrellasClick(k);
        const QStringList deK = columna(u->GridNotas, 0);
        QCOMPARE(deK.value(1), QStringLiteral("- Derecho"));
        QVERIFY(deK.size() > 3 && deK.size() < filas.size());
        for (const auto& centro : c().dobles.centros)
            if (deK.contains(QStringLiteral("- ") + qtexto(talvira::recortar(centro.nombre))))
                QCOMPARE(centro.comunidad, k);

        // The universities button leaves double-degree mode.
        QTest::mouseClick(u->BotUni, Qt::LeftButton);
        QVERIFY(!f1->estado().modoDobles);
        QCOMPARE(columna(u->GridNotas, 0).value(1), QString());

        // From the menu: the degrees that take part, and one degree's double degrees.
        volverAlMenu();
        QTest::mouseClick(u->BotDobles, Qt::LeftButton);
        QVERIFY(u->ListComunidad->isVisible());
        QCOMPARE(u->ListComunidad->item(0)->text(), T(txt::kRamaArtesHumanidades));
        const int fila = filaDe(u->ListComunidad, QStringLiteral("Derecho"));
        QVERIFY(fila > 0);
        QTest::mouseClick(u->ListComunidad->viewport(), Qt::LeftButton, {},
                          u->ListComunidad->visualItemRect(u->ListComunidad->item(fila)).center());
        QVERIFY(u->listSel2->isVisible());
        QVERIFY(!u->ListSel->isVisible());
        QCOMPARE(u->PanelSelTit->text(), T(txt::kDoblesGrados));
        QVERIFY(lineas(u->listSel2).filter(QStringLiteral(" Derecho. + ")).size() > 3);
        QVERIFY(u->BotImprimir->isVisible());
        // Back closes the double-degree list.
        f1->BotRetrocederClick();
        QVERIFY(u->PanelMenu->isVisible());
        QVERIFY(!u->ListComunidad->isVisible());
        QVERIFY(!f1->estado().modoDobles);
    }

    void lasSeccionesDeLasEnsenanzasArtisticas() {
        auto* u = f1->ui();
        // Plastic arts: titles, then a speciality's centres, then a community's on the map.
        u->BotArtesPlas->click();  // in its hover sub-menu
        QCOMPARE(u->PanelSelTit->text(), T(txt::kEnsenanzasArtesPlasticas));
        QVERIFY(u->ListSel->isVisible());
        QVERIFY(u->BotArtesEsp->isVisible() && u->BotArtesLug->isVisible() && u->BotImprimirN->isVisible());
        QCOMPARE(lineas(u->ListSel).value(0), qtexto(f1->otros().ficheroArtes().linea(1)));
        QVERIFY(!lineas(u->ListSel).contains(QStringLiteral("f1")));

        QTest::mouseClick(u->BotArtesEsp, Qt::LeftButton);
        QVERIFY(u->ListComunidad->isVisible());
        QCOMPARE(u->ListComunidad->count(), 17);
        f1->ListComunidadClick(1);  // speciality 1
        const QStringList porEspecialidad = lineas(u->ListSel);
        QCOMPARE(porEspecialidad.value(0), QStringLiteral("- Andalucía"));
        QVERIFY(porEspecialidad.filter(QStringLiteral("  -  Tel. ")).size() > 3);

        QTest::mouseClick(u->BotArtesLug, Qt::LeftButton);
        QVERIFY(u->PanelEstrellas->isVisible());
        QVERIFY(!u->ListComunidad->isVisible());
        f1->mapaClick(13);
        const QStringList madrid = lineas(u->ListSel);
        QCOMPARE(madrid.value(0), QStringLiteral("- Madrid"));
        QCOMPARE(madrid.filter(QRegularExpression(QStringLiteral("^- "))).size(), 1);
        QVERIFY(u->PanelEstrellas->isVisible());  // another community may be chosen

        // Back leaves the arts mode for the menu.
        f1->BotRetrocederClick();
        QVERIFY(u->PanelMenu->isVisible());
        QCOMPARE(f1->estado().modoArtes, talvira::ModoArtes::ninguno);
        QVERIFY(!u->BotArtesTit->isVisible());

        // Music: the centres with their web lines, which open in the browser.
        f1->artesClick(talvira::ModoArtes::musica);
        QCOMPARE(u->PanelSelTit->text(), T(txt::kEnsenanzasMusica));
        QTest::mouseClick(u->BotArtesLug, Qt::LeftButton);
        const QStringList centros = lineas(u->ListSel);
        const int web = static_cast<int>(centros.indexOf(QRegularExpression(QStringLiteral(" *http.*"))));
        QVERIFY(web > 0);
        f1->otros().ListSelDblClick(web);
        QCOMPARE(inst->plataforma.abiertas.value(0), QUrl(centros[web].trimmed()));
        f1->otros().ListSelDblClick(web - 1);  // the centre's name opens nothing
        QCOMPARE(inst->plataforma.abiertas.size(), 1);
    }

    void unOtroEstudioSuDescripcionSusPaginasYElDocumento() {
        auto* u = f1->ui();
        QTest::mouseClick(u->menui6, Qt::LeftButton);
        QVERIFY(u->ListComunidad->isVisible());
        QCOMPARE(u->ListComunidad->count(), c().numOtros);

        f1->ListComunidadClick(0);
        const QString nombre = u->ListComunidad->item(0)->text();
        QCOMPARE(u->PanelSelTit->text(), nombre);
        QVERIFY(u->ListSel->isVisible());
        const QStringList descripcion = lineas(u->ListSel);
        QVERIFY(descripcion.size() > 2 && descripcion.size() < 50);  // ends at the double blank line
        QCOMPARE(descripcion.first(), qtexto(talvira::quitarBlancos(c().bloquesAsignaot.entrada(1, 1))));

        // The third line opens the sports-centres document; the "- n" lines their pages.
        f1->ListComunidadClick(2);
        QCOMPARE(
            inst->plataforma.abiertas.value(0).toLocalFile(),
            QDir::current().absoluteFilePath(QString::fromLatin1(talvira::direcciones::documentoDeportes)));
        const int pagina = filaDe(
            u->ListComunidad,
            qtexto(talvira::quitarBlancos(c().tablaOtros[static_cast<std::size_t>(c().numOtros - 2)])));
        QVERIFY(u->ListComunidad->item(pagina)->text().startsWith(QLatin1String("- 1")));
        f1->ListComunidadClick(pagina);
        QCOMPARE(inst->plataforma.abiertas.value(1),
                 QUrl(QString::fromLatin1(talvira::direcciones::cursosGradoSuperior)));
        QCOMPARE(u->PanelSelTit->text(), nombre);  // the description stays

        f1->BotRetrocederClick();
        QVERIFY(u->PanelMenu->isVisible());
        QVERIFY(!f1->estado().modoOtros);
    }

    void lasMaestriasYSuEnlace() {
        auto* u = f1->ui();
        u->BotMaster->click();  // in its hover sub-menu
        QVERIFY(u->RichSalidas->isVisible());
        QVERIFY(u->LabelMaster2->isVisible());
        QVERIFY(u->RichSalidas->y() > u->LabelMaster2->geometry().bottom());
        QVERIFY(u->RichSalidas->toPlainText().size() > 500);
        QCOMPARE(u->PanelSelTit->text(), T(txt::kMaster));
        f1->otros().LabelMaster2Click();
        QCOMPARE(inst->plataforma.abiertas.value(0),
                 QUrl(QString::fromLatin1(talvira::direcciones::registroTitulos)));
        f1->BotRetrocederClick();
        QVERIFY(u->PanelMenu->isVisible());
        QVERIFY(!f1->estado().masterVisible);
        QCOMPARE(u->RichSalidas->y(), 5);  // back where the profile view wants it
    }

    void laPresentacionPasoAPaso() {
        auto* u = f1->ui();
        auto* p = f1->presentacion().ui();
        const int ancho3 = p->Panelmueve3->width();
        u->botinfo1->click();  // in its hover sub-menu
        QVERIFY(u->PanelGradosT->isVisible());
        QVERIFY(!p->BotAvanza->isEnabled());  // until the first step is shown
        QVERIFY(f1->presentacion().Timergrado.isActive());
        QCOMPARE(p->LabelGTitulo->text(), T(txt::kEstructuraEstudiosUniversitarios));

        // Runs the panel ticks, then the sentence ticks, of the current step.
        auto correr = [&] {
            for (int i = 0; i < 2000 && f1->presentacion().Timergrado.isActive(); ++i)
                f1->presentacion().TimergradoTimer();
            QVERIFY(!f1->presentacion().Timergrado.isActive());
            for (int i = 0; i < 2000 && f1->presentacion().Timerfrase.isActive(); ++i)
                f1->presentacion().TimerfraseTimer();
            QVERIFY(!f1->presentacion().Timerfrase.isActive());
        };
        correr();
        QVERIFY(p->BotAvanza->isEnabled());
        QCOMPARE(p->LabelGTexto->text().simplified(),
                 T(txt::kDesde2010Estudios));  // a long sentence is shown in two lines
        QVERIFY(p->LabelGTexto->width() > 600);
        QVERIFY(p->PanelMueve1->width() > 0);

        for (int paso = 1; paso <= 4; ++paso) {
            QTest::mouseClick(p->BotAvanza, Qt::LeftButton);
            // A second click while the step is still moving does nothing.
            QVERIFY(!p->BotAvanza->isEnabled());
            f1->presentacion().BotAvanzaClick();
            correr();
            QVERIFY(p->BotAvanza->isEnabled());
        }
        QCOMPARE(p->LabelGTexto->text().simplified(), T(txt::kGradoDura));
        QCOMPARE(p->PanelMueve1->width(), 0);
        QCOMPARE(p->panelmueve2->width(), 0);
        QCOMPARE(p->Panelmueve3->width(), 0);
        QVERIFY(p->Panelmueve4->width() > 0);

        for (int paso = 5; paso <= 9; ++paso) {
            QTest::mouseClick(p->BotAvanza, Qt::LeftButton);
            correr();
        }
        QVERIFY(!p->BotAvanza->isEnabled());
        for (QWidget* w : {p->Panelmueve4, p->Panelmueve5, p->Panelmueve6, p->Panelmueve7})
            QCOMPARE(w->width(), 0);
        QCOMPARE(p->LabelGTexto->text().simplified(),
                 T(txt::kDoctoradoDura) + QLatin1Char(' ') + T(txt::kTerminaTesisDoctoral));

        QTest::mouseClick(p->BotAcabarG, Qt::LeftButton);
        QVERIFY(!u->PanelGradosT->isVisible());
        QVERIFY(p->BotAvanza->isEnabled());
        // Opening it again starts from the covered diagram.
        f1->botinfo1Click();
        QCOMPARE(f1->presentacion().presentacion().paso(), 0);
        QCOMPARE(p->Panelmueve3->width(), ancho3);
    }

    void lasEstadisticasSeAbrenDesdeElExploradorYVuelven() {
        // The program's own creation steps, which wire the statistics button.
        InstalacionPrueba otra;
        QVERIFY(otra.arrancado);
        ProgramaCreado todas(otra.entorno);
        auto* explorador = otra.ventanas.form1;
        auto* estadisticas = otra.ventanas.formEstGra;
        QVERIFY(explorador && estadisticas);
        explorador->botinformacionClick();
        explorador->show();
        explorador->ui()->ButEstadisticas->click();  // in its hover sub-menu
        QVERIFY(estadisticas->isVisible());
        QVERIFY(!explorador->isVisible());
        QTest::mouseClick(estadisticas->ui()->ButtonTrabajo, Qt::LeftButton);
        QTest::mouseClick(estadisticas->ui()->ButtonRetroEsta, Qt::LeftButton);
        QVERIFY(!estadisticas->isVisible());
        QVERIFY(explorador->isVisible());
        QVERIFY(explorador->ui()->PanelMenu->isVisible());
    }
};

QTEST_MAIN(TestGradosPantallas)
#include "test_grados_pantallas.moc"
