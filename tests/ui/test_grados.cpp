// The degree explorer on the compiled data set: the road from a map click to a
// university's degrees, from a branch to a degree's universities with the star
// map, the degree buttons, the cut-off window and the way back.

#include "app/programa.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"
#include "instalacion_prueba.h"
#include "menu/aviso.h"
#include "ui_MapaEstrellas.h"
#include "ui_grados.h"
#include "ui_pasarelaFP.h"
#include "ventanas_prueba.h"
#include "widgets/teclado.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace txt = talvira::txt;

namespace {

// A point of the map control whose picture pixel belongs to `region`.
QPoint puntoDeRegion(const MapaRegiones& mapa, int region) {
    for (int y = 0; y < mapa.height(); ++y)
        for (int x = 0; x < mapa.width(); ++x)
            if (mapa.regionEn({x, y}) == region) return {x, y};
    return {-1, -1};
}

}  // namespace

class TestGrados : public QObject, ExploradorEnPrueba {
    Q_OBJECT

    const talvira::Comunes& c() const { return *inst->comunes; }
    int universidadLlamada(const std::string& nombre) const { return ::universidadLlamada(c(), nombre); }
    int gradoLlamado(const std::string& nombre) const { return ::gradoLlamado(c(), nombre); }

private slots:
    void init() { QVERIFY(montar(true)); }
    void cleanup() { desmontar(); }

    void delMapaALosGradosDeUnaUniversidad() {
        auto* u = f1->ui();
        QVERIFY(u->PanelMenu->isVisible());
        QTest::mouseClick(u->menuCarUni3, Qt::LeftButton);
        QVERIFY(u->PanelEstrellas->isVisible());
        QVERIFY(!u->PanelMenu->isVisible());

        // Hovering Asturias names it in the yellow label; a click lists its universities.
        const QPoint asturias = puntoDeRegion(*u->mapa, 3);
        QVERIFY(asturias.x() >= 0);
        u->mapa->moverA(asturias);
        QVERIFY(u->PanelMapa->isVisible());
        QCOMPARE(u->PanelMapa->text(), QStringLiteral("Asturias"));
        u->mapa->pulsarEn(asturias);
        QVERIFY(!u->PanelEstrellas->isVisible());
        QVERIFY(u->ListComunidad->isVisible());
        QCOMPARE(f1->estado().comunidadActual, 3);
        QCOMPARE(u->ListComunidad->count(), 1);
        QCOMPARE(u->ListComunidad->item(0)->text(), QStringLiteral("Universidad de Oviedo"));

        // The university's degrees with their marks, regrouped by branch.
        QTest::mouseClick(u->ListComunidad->viewport(), Qt::LeftButton, {},
                          u->ListComunidad->visualItemRect(u->ListComunidad->item(0)).center());
        QVERIFY(u->GridNotas->isVisible());
        QCOMPARE(u->PanelSelTit->text(), QStringLiteral("Universidad de Oviedo"));
        QVERIFY(u->BotIntUni->isVisible());
        const QStringList grados = columna(u->GridNotas, 0);
        QVERIFY(grados.size() > 16);
        QCOMPARE(grados.first().trimmed(),
                 QString::fromStdString("-   " + c().textos.t(txt::kRamaArtesHumanidades)));
        const auto medicina =
            static_cast<int>(grados.indexOf(QRegularExpression(QStringLiteral("^Medicina +$"))));
        QVERIFY(medicina > 0);
        QVERIFY(QRegularExpression(QStringLiteral("^ [ 1]\\d,\\d$"))
                    .match(columna(u->GridNotas, 1)[medicina])
                    .hasMatch());

        QTest::mouseClick(u->BotIntUni, Qt::LeftButton);
        QCOMPARE(inst->plataforma.abiertas.last(), QUrl(QStringLiteral("http://www.uniovi.es")));

        // A double click on a degree takes the all-degrees road with that degree.
        f1->GridNotasDblClick(medicina);
        QVERIFY(u->PanelTree->isVisible());
        QCOMPARE(f1->estado().carreraActual, gradoLlamado("Medicina"));
        QCOMPARE(u->PanelSelTit->text(), QStringLiteral("Medicina"));
        QVERIFY(u->BotReq->isVisible());
        QVERIFY(f7->isVisible());

        // Back from the branch list closes the road: the menu again.
        QTest::mouseClick(u->ButtonRetroN, Qt::LeftButton);
        QVERIFY(!u->PanelTree->isVisible());
        QVERIFY(!f7->isVisible());
        QVERIFY(u->PanelMenu->isVisible());
    }

    // Each road walked forward, then "back" until the menu: the screen after each
    // step, and the menu (with "back" hidden) at the end.
    void laTablaDeRetrocesoLlevaDeCadaPantallaAlMenu() {
        using P = TForm1::Pantalla;
        auto* u = f1->ui();
        const int medicina = gradoLlamado("Medicina");
        struct Paso {
            std::function<void()> accion;
            P pantalla;
        };
        struct Camino {
            const char* nombre;
            QList<Paso> ida;
            QList<P> vuelta;  // the screen after each "back"
        };
        auto atras = [&] { f1->BotRetrocederClick(); };
        const QList<Camino> caminos{
            {"by place",
             {{[&] { f1->menuCarUni3Click(); }, P::mapa},
              {[&] { f1->mapaClick(3); }, P::universidades},
              {[&] { f1->ListComunidadClick(0); }, P::universidades}},
             {P::mapa, P::menu}},
            {"a degree from a university's grid",
             {{[&] { f1->menuCarUni3Click(); }, P::mapa},
              {[&] { f1->mapaClick(3); }, P::universidades},
              {[&] { f1->ListComunidadClick(0); }, P::universidades},
              {[&] {
                   const auto& filas = f1->estado().filaAGrado;
                   f1->GridNotasDblClick(
                       static_cast<int>(std::find(filas.begin(), filas.end(), medicina) - filas.begin()));
               },
               P::ramas}},
             {P::menu}},
            {"all degrees",
             {{[&] { f1->menunuevo1Click(); }, P::ramas},
              {[&] { f1->ListramasClick(4); }, P::gradosRama},
              {[&] { f1->carreras().elegirGrado(medicina); }, P::gradosRama}},
             {P::ramas, P::menu}},
            {"a grouping",
             {{[&] { f1->menunuevo1Click(); }, P::ramas}, {[&] { f1->ComboAgruChange(4); }, P::gradosRama}},
             {P::ramas, P::menu}},
            {"double degrees",
             {{[&] { f1->BotDoblesClick(); }, P::menuDobles},
              {[&] { f1->ListComunidadClick(1); }, P::menuDobles}},
             {P::menu}},
            {"other studies", {{[&] { f1->menui6Click(); }, P::otros}}, {P::menu}},
            {"masters", {{[&] { f1->BotMasterClick(); }, P::master}}, {P::menu}},
            {"plastic arts",
             {{[&] { f1->artesClick(talvira::ModoArtes::plasticas); }, P::artes},
              {[&] { f1->BotArtesEspClick(); }, P::especialidades},
              {[&] { f1->BotArtesLugClick(); }, P::artes}},
             {P::menu}},
        };
        for (const auto& camino : caminos) {
            f1->botinformacionClick();
            for (const auto& paso : camino.ida) {
                paso.accion();
                QVERIFY2(f1->pantalla() == paso.pantalla, camino.nombre);
            }
            for (const P esperada : camino.vuelta) {
                // The branch panel has its own back button; the others share one.
                if (f1->pantalla() == P::ramas || f1->pantalla() == P::gradosRama)
                    f1->ButtonRetroNClick();
                else
                    atras();
                QVERIFY2(f1->pantalla() == esperada, camino.nombre);
            }
            QVERIFY2(u->PanelMenu->isVisible(), camino.nombre);
            QVERIFY2(!u->BotRetroceder->isVisible() && !u->PanelTree->isVisible(), camino.nombre);
            QVERIFY2(!f7->isVisible(), camino.nombre);
        }
    }

    // What the catalogue of titles asks for: the requirements text of a degree,
    // the same lines the explorer shows, and nothing shown.
    void elTextoDeRequisitosParaOtraVentana() {
        auto* u = f1->ui();
        const int medicina = gradoLlamado("Medicina");
        const auto lineas = f1->textoRequisitos(medicina);
        QCOMPARE(f1->estado().carreraActual, medicina);
        QVERIFY(u->PanelMenu->isVisible());
        QVERIFY(!u->ListSel->isVisible());
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(medicina);
        f1->carreras().BotReqClick();
        // The explorer adds its closing lines after the same text.
        QVERIFY(u->ListSel->count() > static_cast<int>(lineas.size()));
        for (int i = 0; i < static_cast<int>(lineas.size()); ++i)
            QCOMPARE(u->ListSel->item(i)->text(),
                     QString::fromStdString(lineas[static_cast<std::size_t>(i)]));
    }

    void ceutaYMelillaSonAndalucia() {
        auto* u = f1->ui();
        f1->menuCarUni3Click();
        for (const int region : {18, 19}) {
            f1->mapaClick(region);
            QCOMPARE(f1->estado().comunidadActual, 1);
            QCOMPARE(u->ListComunidad->item(0)->text(), QStringLiteral("Universidad de Almería"));
            f1->BotRetrocederClick();
            QVERIFY(u->PanelEstrellas->isVisible());
        }
        f1->BotRetrocederClick();
        QVERIFY(u->PanelMenu->isVisible());
        QVERIFY(!u->BotRetroceder->isVisible());
    }

    void deUnaRamaALasUniversidadesDeUnGradoConElMapaDeEstrellas() {
        auto* u = f1->ui();
        // The explorer away from the screen's corner: the star map must follow it.
        f1->move(f1->pos() + QPoint(150, 120));
        QTest::mouseClick(u->menunuevo1, Qt::LeftButton);
        QVERIFY(u->PanelTree->isVisible());
        QVERIFY(u->Listramas->isVisible());
        QCOMPARE(u->Listramas->count(), 6);
        QCOMPARE(u->PanelSel->y(), 280 + 50);

        // Branch 5 (health): a plain list in degree order.
        QTest::mouseClick(u->Listramas->viewport(), Qt::LeftButton, {},
                          u->Listramas->visualItemRect(u->Listramas->item(4)).center());
        QVERIFY(u->listgrados->isVisible());
        QVERIFY(!u->Listramas->isVisible());
        const int medicina = gradoLlamado("Medicina");
        const auto encontrados = u->listgrados->findItems(QStringLiteral("Medicina"), Qt::MatchExactly);
        QCOMPARE(encontrados.size(), 1);
        QTest::mouseClick(u->listgrados->viewport(), Qt::LeftButton, {},
                          u->listgrados->visualItemRect(encontrados.first()).center());
        QCOMPARE(f1->estado().carreraActual, medicina);

        // Its universities grouped by community, the star map over the communities present.
        QVERIFY(u->GridNotas->isVisible());
        const QStringList filas = columna(u->GridNotas, 0);
        QVERIFY(filas[0].endsWith(QString::fromStdString(c().textos.t(txt::kDondeEstudiaGrados))));
        QCOMPARE(columna(u->GridNotas, 1)[1], QString::fromStdString(c().textos.t(txt::kNotasCorte)));
        QCOMPARE(filas[2], QStringLiteral("- Andalucía"));
        QVERIFY(f7->isVisible());
        QVERIFY(f7->TimerEstrellas.isActive());
        // Over the explorer's top right, inside the part of it on the screen, clear of
        // the degree buttons.
        const QRect visto =
            QRect(f1->mapToGlobal(QPoint(0, 0)), f1->size()) & f1->screen()->availableGeometry();
        const QRect botones(u->PanelCarSel->mapToGlobal(QPoint(0, 0)), u->PanelCarSel->size());
        QVERIFY2(visto.contains(f7->frameGeometry()), "the star map floats outside the explorer");
        QVERIFY(!botones.intersects(f7->frameGeometry()));
        const int derecha = std::min(f1->cliente()->mapToGlobal(QPoint(1004, 0)).x(), visto.right() + 1);
        QVERIFY2(std::abs(f7->frameGeometry().right() + 1 - derecha) <= 12,
                 qPrintable(QString::number(f7->frameGeometry().right())));
        const auto& e = f1->estado();
        QVERIFY(e.presente[1] && e.presente[13]);
        QCOMPARE(filas[e.filaComunidad[13]], QStringLiteral("- Madrid"));

        // A star tick draws on Madrid; a click on Madrid scrolls the grid to its heading.
        const QImage antes = f7->ui()->MapaEstrellas->canvas();
        f7->TimerEstrellasTimer();
        const auto madrid = c().puntoComunidad[13];
        QVERIFY(f7->ui()->MapaEstrellas->canvas().pixel(madrid.x, madrid.y) !=
                    antes.pixel(madrid.x, madrid.y) ||
                f7->ui()->MapaEstrellas->canvas().pixel(madrid.x + 1, madrid.y) !=
                    antes.pixel(madrid.x + 1, madrid.y));
        f7->MapaEstrellasClick(13);
        QCOMPARE(u->GridNotas->rowAt(0), e.filaComunidad[13]);

        // Requirements hide the star map and show the difficulty text.
        QTest::mouseClick(u->BotReq, Qt::LeftButton);
        QVERIFY(!f7->isVisible());
        QVERIFY(u->ListSel->isVisible());
        QCOMPARE(u->ListSel->item(0)->text(),
                 QString::fromStdString("-     " + c().textos.t(txt::kRequisitosAccesoGrados)));
        QCOMPARE(u->ListSel->item(3)->text().left(
                     QString::fromStdString(c().textos.t(txt::kNotaCorteAlta)).size()),
                 QString::fromStdString(c().textos.t(txt::kNotaCorteAlta)));

        // Profile and outlets from grados.txt.
        QTest::mouseClick(u->BotSal, Qt::LeftButton);
        QVERIFY(u->RichSalidas->isVisible());
        QVERIFY(u->RichSalidas->toPlainText().contains(QStringLiteral("Medicina")));

        // The cut-off window: 10 or more, and a row's universities.
        QTest::mouseClick(u->BotCorte, Qt::LeftButton);
        QVERIFY(f6->isVisible());
        QVERIFY(f6->ui()->PanelCorte->isVisible());
        QTest::mouseClick(f6->ui()->ButtonCorte8, Qt::LeftButton);
        QCOMPARE(f6->ui()->LabelMasde->text(), textoEnUnaLinea(f6->ui()->ButtonCorte8->text()));
        const QStringList corte = columna(f6->ui()->L, 0);
        const auto fila = static_cast<int>(corte.indexOf(QStringLiteral("Medicina")));
        QVERIFY(fila >= 0);
        f6->LClick(fila);
        QCOMPARE(f6->ui()->LabelCorte3->text(), QStringLiteral("Medicina"));
        QVERIFY(f6->ui()->listCalc->rowCount() > 0);
        QTest::mouseClick(f6->ui()->BotCerrar3, Qt::LeftButton);
        QVERIFY(!f6->isVisible());

        // Weightings: the documents of the program's "pdf" folder; a double click opens one.
        f6->ponerCarpetaPdf(
            QDir(QStringLiteral(TALVIRA_APP_DIR)).filePath(QStringLiteral("pdf/")).toStdString());
        QTest::mouseClick(u->BotPonde, Qt::LeftButton);
        QVERIFY(f6->isVisible());
        QVERIFY(f6->ui()->PanelPonderacion->isVisible());
        QVERIFY(!f6->ui()->PanelCorte->isVisible());
        const auto oviedo =
            f6->ui()->ListUnis->findItems(QStringLiteral("Universidad de Oviedo.pdf"), Qt::MatchExactly);
        QCOMPARE(oviedo.size(), 1);
        f6->ListUnisDblClick(f6->ui()->ListUnis->row(oviedo.first()));
        QCOMPARE(inst->plataforma.abiertas.last(),
                 QUrl::fromLocalFile(QStringLiteral(TALVIRA_APP_DIR "/pdf/Universidad de Oviedo.pdf")));

        // Leaving the explorer takes the cut-off and weightings window with it.
        QVERIFY(f6->isVisible());
        f1->menui5Click();
        QVERIFY(!f6->isVisible());
    }

    void lasAgrupacionesDelArbol() {
        auto* u = f1->ui();
        f1->menunuevo1Click();
        f1->ComboAgruChange(4);
        QVERIFY(u->tree->isVisible());
        QCOMPARE(u->tree->topLevelItemCount(), c().numCarreran);
        QCOMPARE(u->Labelgrados->text(), u->ComboAgru->itemText(4));
        f1->ComboAgruChange(1);
        QTreeWidgetItem* grupo = nullptr;
        for (int i = 0; i < u->tree->topLevelItemCount() && !grupo; ++i)
            if (u->tree->topLevelItem(i)->childCount() > 0) grupo = u->tree->topLevelItem(i);
        QVERIFY(grupo);
        f1->carreras().treeClick(grupo);
        QCOMPARE(u->PanelSelTit->text(), QString());
        f1->carreras().treeClick(grupo->child(0));
        QCOMPARE(u->PanelSelTit->text(), grupo->child(0)->text(0));
        QVERIFY(u->GridNotas->isVisible());
        // Back from the tree shows the branch list again.
        f1->ButtonRetroNClick();
        QVERIFY(u->Listramas->isVisible());
        QVERIFY(!u->tree->isVisible());
    }

    void laPuertaUnoAbreElMenuDelExplorador() {
        // The program's own creation steps, on a fresh installation.
        InstalacionPrueba otra;
        QVERIFY(otra.arrancado);
        ProgramaCreado todas(otra.entorno);
        auto* principal = otra.ventanas.form0;
        auto* explorador = otra.ventanas.form1;
        QVERIFY(principal && explorador && otra.ventanas.form6 && otra.ventanas.form7);
        principal->show();
        principal->abrirPuerta(1);
        for (int i = 0; i < 5; ++i) principal->TimerPuertaTimer();
        for (int i = 0; i < 11; ++i) principal->TimerZoomTimer();
        QVERIFY(explorador->isVisible());
        QVERIFY(explorador->ui()->PanelMenu->isVisible());
        QVERIFY(!principal->isVisible());
    }

    void laPreguntaDeSalida() {
        TForm4 pregunta(inst->entorno);
        inst->plataforma.ponerCajaPreguntas(&pregunta);
        inst->plataforma.accionModal = [](QDialog& d) { d.reject(); };
        f1->presentacion().Timergrado.start();
        f1->close();
        QVERIFY(f1->isVisible());
        QVERIFY(!f1->presentacion().Timergrado.isActive());
        QCOMPARE(inst->plataforma.modales, 1);
    }

    void unFicheroQueFaltaTerminaLaCreacion() {
        InstalacionPrueba otra;
        QVERIFY(otra.arrancado);
        QVERIFY(QFile::remove(otra.ruta(QStringLiteral("carreran"))));
        TForm1 explorador(otra.entorno);
        QVERIFY(explorador.terminacionPedida());
        QVERIFY(otra.comunes->errorCarga);
        QVERIFY(otra.plataforma.mensajes.contains(
            QStringLiteral("Faltan ficheros (carreran). Vuelva a instalar el programa")));
        QCOMPARE(otra.comunes->lugares.num, 0);  // nothing after the language files was loaded
    }

    void salirVuelveAlMenuPrincipal() {
        f1->menui5Click();
        QVERIFY(!f1->isVisible());
        QVERIFY(menu->isVisible());
        QVERIFY(!f1->ui()->PanelMenu->isVisible());
    }
};

QTEST_MAIN(TestGrados)
#include "test_grados.moc"
