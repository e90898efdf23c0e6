// The grado superior explorer and the statistics it opens, on the compiled data
// set with every window built by the program's own creation steps: door 3 → by
// titles → a group → a family → a title's sub-menu (visited entries marked) →
// where it is taught → a community's centres → its web page; the statistics
// views of the title and back to it; a title printed for picked communities.

#include "core/estadisticafp.h"
#include "core/informesfp.h"
#include "core/nombrestextos.h"
#include "core/ofertasfp.h"
#include "core/texto.h"
#include "core/titulosfp.h"
#include "instalacion_prueba.h"
#include "ui_estadistica.h"
#include "ui_superior.h"
#include "ventanas_prueba.h"
#include "vocational/lugaresfp.h"

#include <QTemporaryDir>
#include <QtTest>

namespace txt = talvira::txt;

using talvira::TipoFp;

class TestSuperior : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    std::unique_ptr<InstalacionPrueba>& inst = prog.inst;
    Tform0* menu = nullptr;
    TForm8* f8 = nullptr;
    TEstadisticas* est = nullptr;

    talvira::Comunes& c() { return prog.c(); }
    QString T(int n) { return prog.T(n); }

    // Door 3, by titles, the first family of the group whose first family has a
    // title taught in Andalucía, and that title's sub-menu. Returns the title.
    int abrirUnTitulo() {
        pasarPuerta(*menu, 3);
        f8->MenuFP1Click();
        for (int g = 1; g <= 9; ++g) {
            const auto familias = talvira::familiasDeGrupo(c(), TipoFp::superior, g);
            if (familias.empty()) continue;
            const auto titulos = talvira::titulosDeCabecera(c(), TipoFp::superior, familias[0].cabecera);
            for (std::size_t fila = 0; fila < titulos.size(); ++fila) {
                if (!talvira::comunidadOfrece(c(), TipoFp::superior, titulos[fila], 1)) continue;
                f8->ListPreFamMouseUp(g - 1);
                f8->ListPreFamMouseUp(1);
                f8->ListTitFPMouseUp(static_cast<int>(fila));
                return titulos[fila];
            }
        }
        return 0;
    }

private slots:
    void init() {
        QVERIFY(prog.montar());
        menu = prog.menu;
        f8 = inst->ventanas.form8;
        est = inst->ventanas.estadisticas;
        QVERIFY(menu && f8 && est);
    }
    void cleanup() { prog.desmontar(); }

    void dePuertaTresAUnTituloYDondeSeEstudia() {
        auto* u = f8->ui();
        pasarPuerta(*menu, 3);
        QVERIFY(f8->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::menu);
        QVERIFY(u->PanelFP->isVisible());

        const int titulo = abrirUnTitulo();
        QVERIFY(titulo > 0);
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::submenu);
        QCOMPARE(f8->tituloActual(), titulo);
        QVERIFY(u->PanelFpTit->isVisible());
        QVERIFY(!u->PanelEstrellas->isVisible());  // the map waits for "where it is taught"
        QVERIFY(!u->ListPreFam->isVisible());
        QCOMPARE(u->PanelCarSel->text(), qtexto(talvira::nombreDeTitulo(c(), TipoFp::superior, titulo)));

        // Requirements, modules and access routes; each entry visited stays marked.
        f8->MenuFpTit2Click();
        QCOMPARE(u->PanelSelTit->text(), T(txt::kRequisitosAccesoGrados));
        QCOMPARE(u->listSelFP->count(),
                 static_cast<int>(talvira::requisitosGradoSuperior(c(), titulo).size()));
        f8->MenuFpTit3Click();
        QCOMPARE(u->PanelSelTit->text(), T(txt::kModulosEstudianBasica));
        QCOMPARE(u->listSelFP->item(0)->text(), QStringLiteral("     ") + T(txt::kSalidasProfesionales));
        QVERIFY(u->listSelFP->count() >= 15);
        f8->MenuFpTit4Click();
        QCOMPARE(u->listSelFP->count(), 5);
        QCOMPARE(u->listSelFP->item(0)->text(), T(txt::kTituloTecnicoSuperior));
        // the entries seen are marked, in italics
        for (QPushButton* b : {u->MenuFpTit2, u->MenuFpTit3, u->MenuFpTit4})
            QVERIFY(f8->visitado(b) && b->font().italic());
        for (QPushButton* b : {u->MenuFpTit1, u->MenuFpTit5, u->MenuFPTitEst})
            QVERIFY(!f8->visitado(b) && !b->font().italic());

        // Where it is taught: the map with its pulsing markers, then Andalucía's centres.
        f8->MenuFpTit1Click();
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::mapa);
        QVERIFY(u->PanelEstrellas->isVisible());
        QVERIFY(!u->PanelFpTit->isVisible());
        QVERIFY(f8->TimerEstrellas.isActive());
        QVERIFY(f8->ofreceTitulo(1));
        f8->mapaClick(1);
        QVERIFY(u->reja->isVisible());
        QCOMPARE(u->PanelSelTit->text(), T(txt::kCentrosDondeImparte));
        const auto centros = talvira::lugaresDeTitulo(c(), TipoFp::superior, titulo, 1);
        QCOMPARE(u->reja->rowCount(), static_cast<int>(centros.size()));
        QCOMPARE(u->reja->item(0, 0)->text(), qtexto(talvira::primerosCaracteres(centros[0].texto, 44)));

        // The community's education web page goes to the desktop's browser.
        QVERIFY(u->BotInternetC->isVisible());
        f8->BotInternetCMouseUp();
        QCOMPARE(inst->plataforma.abiertas.size(), 1);
        const QString web = QStringLiteral("http://") + qtexto(talvira::recortar(c().tablaComuint[1]));
        QCOMPARE(inst->plataforma.abiertas.last().toString(), web);
        QVERIFY(inst->plataforma.mensajes.isEmpty());
        // a desktop without a browser: a message with the address
        inst->plataforma.abreEscritorio = false;
        f8->BotInternetCMouseUp();
        QCOMPARE(inst->plataforma.mensajes.size(), 1);
        QVERIFY(inst->plataforma.mensajes.last().startsWith(T(txt::kNoSeAbre)));
        QVERIFY(inst->plataforma.mensajes.last().endsWith(web));
        inst->plataforma.abreEscritorio = true;

        // Back: the sub-menu again, marks kept; another title clears them.
        f8->BotRetrocederFPClick();
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::submenu);
        QVERIFY(!f8->TimerEstrellas.isActive());
        QVERIFY(!u->PanelEstrellas->isVisible());
        QVERIFY(u->PanelFpTit->isVisible());
        QVERIFY(f8->visitado(u->MenuFpTit1));
        f8->MenuFpTit6Click();
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::familias);
        QVERIFY(u->ListTitFP->isVisible());
        f8->ListTitFPMouseUp(0);
        for (QPushButton* b : {u->MenuFpTit1, u->MenuFpTit2, u->MenuFpTit6}) QVERIFY(!f8->visitado(b));

        // Back to the start menu, and leaving to the main menu.
        f8->BotRetrocederFPClick();
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::menu);
        f8->menuFP3Click();
        QVERIFY(!f8->isVisible());
        QVERIFY(menu->isVisible());
    }

    void lasEstadisticasDelTituloYVueltaAlTitulo() {
        auto* u = f8->ui();
        auto* e = est->ui();
        const int titulo = abrirUnTitulo();
        QVERIFY(titulo > 0);
        f8->MenuFPTitEstClick();
        QVERIFY(u->PanelEstadistica->isVisible());

        // Places per title: the title's row near the middle, its bar growing tick by tick.
        f8->ButtonEstad1Click();
        QVERIFY(est->isVisible());
        QVERIFY(!f8->isVisible());
        QCOMPARE(est->grafico().vista, talvira::VistaFp::lugares);
        QCOMPARE(est->grafico().resaltada, titulo);
        QVERIFY(
            e->LabelEst2->text().endsWith(qtexto(talvira::nombreDeTitulo(c(), TipoFp::superior, titulo))));
        QVERIFY(e->PanelEst1->isVisible());
        QVERIFY(est->Timer1.isActive());
        const auto barra = talvira::barraResaltada(est->grafico());
        QVERIFY(barra.has_value());
        QList<int> fines;
        for (int i = 0; i < 100 && est->Timer1.isActive(); ++i) {
            est->Timer1Timer();
            fines << est->finAnimado();
        }
        QVERIFY(!est->Timer1.isActive());
        QVERIFY(fines.size() > 2);
        QVERIFY(fines.first() < fines[fines.size() - 2]);  // it grows,
        QCOMPARE(fines.last(), barra->fin);                // then settles at its real end

        // Back to the title's sub-menu.
        est->ButtonRetroEstaClick();
        QVERIFY(!est->isVisible());
        QVERIFY(f8->isVisible());
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::submenu);
        QCOMPARE(f8->tituloActual(), titulo);

        // Share per family (the title's category, 5 when its record has none),
        // the amounts largest first, and students against jobs on the second chart.
        const int categoria = talvira::categoriaDeTitulo(c(), titulo);
        f8->ButtonEstad2Click();
        QCOMPARE(est->grafico().vista, talvira::VistaFp::porcentaje);
        QCOMPARE(est->grafico().resaltada, categoria);
        est->ButtonRetroEstaClick();
        f8->ButtonEstadTrabajoClick();
        QCOMPARE(est->grafico().vista, talvira::VistaFp::cifras);
        QCOMPARE(est->grafico().resaltada, 1);
        QVERIFY(e->chart1->filas().size() > 1);
        est->Timer1Timer();
        QVERIFY(!est->Timer1.isActive());  // no growing bar in this view
        est->ButtonRetroEstaClick();
        f8->ButtonEstad3Click();
        QCOMPARE(est->grafico().vista, talvira::VistaFp::estudiosEmpleo);
        QCOMPARE(est->grafico().resaltada, categoria);
        QVERIFY(e->PanelEst2->isVisible());
        QVERIFY(!e->PanelEst1->isVisible());
        QVERIFY(est->Timer2.isActive());
        QCOMPARE(e->Chart2->filas().at(0).barras.size(), 2u);

        // The figures document opens with the desktop's viewer.
        est->LabelInfo2Click();
        QVERIFY(
            inst->plataforma.abiertas.last().toString().endsWith(QStringLiteral("pdf/FP_Datos_2014.pdf")));
        // no viewer: the message names the file
        inst->plataforma.abreEscritorio = false;
        const auto mensajes = inst->plataforma.mensajes.size();
        est->LabelInfo2Click();
        QCOMPARE(inst->plataforma.mensajes.size(), mensajes + 1);
        QVERIFY(inst->plataforma.mensajes.last().endsWith(QStringLiteral("pdf/FP_Datos_2014.pdf")));
        inst->plataforma.abreEscritorio = true;
        est->ButtonRetroEstaClick();
        QVERIFY(!est->Timer2.isActive());
        QVERIFY(f8->isVisible());
    }

    void porLugaresUnaComunidadDeUnaProvinciaMuestraSuProvincia() {
        auto* u = f8->ui();
        pasarPuerta(*menu, 3);
        f8->MenuFP2Click();
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::lugares);
        QVERIFY(u->PanelEstrellas->isVisible());
        QVERIFY(u->PanelSelTit->text().isEmpty());  // no caption before a community
        const int comunidad = 6;                    // Cantabria: one province
        QCOMPARE(talvira::provinciasDe(c(), comunidad).size(), 1u);
        f8->mapaClick(comunidad);
        QCOMPARE(f8->lugares().nivel(), LugaresFp::Nivel::provincias);
        QCOMPARE(u->ListSelLugFP->count(), 1);
        f8->lugares().ListSelLugFPClick(0);
        QCOMPARE(f8->lugares().nivel(), LugaresFp::Nivel::localidades);
        f8->lugares().ListSelLugFPClick(0);
        QCOMPARE(f8->lugares().nivel(), LugaresFp::Nivel::listado);

        // A grado superior title of the listing opens its sub-menu; back returns to the listing.
        const auto& filas = f8->lugares().listado().filas;
        const auto fila =
            std::find_if(filas.begin(), filas.end(), [](const auto& f) { return f.titulo > 0; });
        QVERIFY(fila != filas.end());
        f8->lugares().rejaDblClick(static_cast<int>(fila - filas.begin()));
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::submenu);
        QCOMPARE(f8->tituloActual(), fila->titulo);
        // "another title" offers the title's own family, the title's row marked
        f8->MenuFpTit6Click();
        QVERIFY(u->ListTitFP->isVisible());
        QVERIFY(talvira::familiaDeTitulo(c(), talvira::TipoFp::superior, fila->titulo).grupo > 0);
        QVERIFY(u->ListTitFP->currentItem());
        QCOMPARE(u->ListTitFP->currentItem()->text(),
                 qtexto(talvira::nombreDeTitulo(c(), talvira::TipoFp::superior, fila->titulo)));
        f8->lugares().rejaDblClick(static_cast<int>(fila - filas.begin()));
        f8->BotRetrocederFPClick();
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::lugares);
        QCOMPARE(f8->lugares().nivel(), LugaresFp::Nivel::listado);
        f8->BotRetrocederFPClick();
        QCOMPARE(f8->lugares().nivel(), LugaresFp::Nivel::localidades);  // one province, still listed
        f8->BotRetrocederFPClick();
        QCOMPARE(f8->lugares().nivel(), LugaresFp::Nivel::provincias);
    }

    void unTituloImpresoParaLasComunidadesElegidas() {
        auto* u = f8->ui();
        const int titulo = abrirUnTitulo();
        QVERIFY(titulo > 0);
        QTemporaryDir carpeta;
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("titulo.pdf"));
        const bool elegir = talvira::impresoTituloGs(c(), titulo, {}).elegirComunidades;
        f8->MenuFpTit5Click();
        QVERIFY(f8->visitado(u->MenuFpTit5));
        if (elegir) {
            // too long for every community: pick two on the map
            QCOMPARE(f8->pantalla(), TForm8::Pantalla::seleccionImpresion);
            QCOMPARE(inst->plataforma.dialogosImprimir, 0);
            QVERIFY(u->PanelImp->isVisible());
            f8->mapaClick(1);
            f8->mapaClick(1);  // once only
            f8->mapaClick(2);
            QCOMPARE(u->ListImp->count(), 2);
            f8->BotAceptarClick();
        }
        QCOMPARE(inst->plataforma.dialogosImprimir, 1);
        QCOMPARE(f8->pantalla(), TForm8::Pantalla::submenu);
        QCOMPARE(u->listSelFP->item(0)->text(), QStringLiteral("- ") + T(txt::kRequisitosAccesoGrados));
        QVERIFY(QFileInfo(inst->plataforma.destinoPdf).size() > 0);
    }
};

QTEST_MAIN(TestSuperior)
#include "test_superior.moc"
