// The grado medio explorer on the compiled data set, every window built by the
// program's own creation steps: door 5 → by titles → a group → a family → a
// title (blinking name, pulsing communities, its details) → a community's
// centres → back to the start screen → leaving; the assistant's fly-in; where
// leaving returns to; the exit question.

#include "instalacion_prueba.h"
#include "core/ofertasfp.h"
#include "core/titulosfp.h"
#include "ui_medio.h"
#include "ventanas_prueba.h"

#include <QtTest>

namespace {

QStringList lineas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

QStringList columna(const QTableWidget* t, int c) {
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i) r << (t->item(i, c) ? t->item(i, c)->text() : QString());
    return r;
}

}  // namespace

class TestMedio : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacionPrueba> inst;
    std::unique_ptr<ProgramaCreado> programa;
    Tform0* menu = nullptr;
    TForm3* f3 = nullptr;

    talvira::Comunes& c() { return *inst->comunes; }
    QString T(int n) { return qtexto(c().textos.t(n)); }

    void abrirPuertaCinco() { pasarPuerta(*menu, 5); }

private slots:
    void init() {
        inst = std::make_unique<InstalacionPrueba>();
        QVERIFY(inst->arrancado);
        programa = std::make_unique<ProgramaCreado>(inst->entorno);
        QVERIFY(!c().errorCarga);
        menu = inst->ventanas.form0;
        f3 = inst->ventanas.form3;
        QVERIFY(menu && f3);
        menu->show();
    }
    void cleanup() {
        programa.reset();
        inst.reset();
    }

    void dePuertaCincoAUnTituloYSusCentrosYDeVuelta() {
        auto* u = f3->ui();
        abrirPuertaCinco();
        QVERIFY(f3->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::inicio);
        for (QWidget* b : {u->botTit2, u->botLug2, u->botSalir}) QVERIFY(b->isVisible());

        // By titles: the nine groups, each with its icon.
        f3->botTit2Click();
        QVERIFY(!u->botTit2->isVisible());
        QCOMPARE(u->PanelSelTit->text(), T(595));
        QCOMPARE(u->ListPreFam->count(), 9);
        QCOMPARE(u->ListPreFam->item(0)->text(), qtexto(c().gruposGm.nombres[1]));
        for (int r = 0; r < 9; ++r) QVERIFY(!u->ListPreFam->item(r)->icon().isNull());

        // A group: the back row, then its families.
        f3->ListPreFamMouseUp(0);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::familias);
        QStringList familias{T(82)};
        for (const auto& f : talvira::familiasDeGrupo(c(), talvira::TipoFp::medio, 1)) familias << qtexto(f.nombre);
        QCOMPARE(lineas(u->ListPreFam), familias);
        QVERIFY(familias.size() > 1);

        // A family: its titles beside it, under "family - choose a title...".
        f3->ListPreFamMouseUp(1);
        QVERIFY(u->ListTit->isVisible());
        const auto titulos = talvira::titlesOfHeader(c(), talvira::TipoFp::medio, c().gruposGm.cabeceras[1][1]);
        QCOMPARE(u->ListTit->count(), static_cast<int>(titulos.size()));
        QVERIFY(u->Labeltitulo->text().startsWith(familias[1] + QStringLiteral(" - ") + T(307)));

        // The first of them taught in Andalucía.
        int fila = 0;
        while (fila < static_cast<int>(titulos.size()) &&
               !talvira::communityOffers(c(), talvira::TipoFp::medio, titulos[static_cast<std::size_t>(fila)], 1))
            ++fila;
        QVERIFY(fila < static_cast<int>(titulos.size()));
        const int titulo = titulos[static_cast<std::size_t>(fila)];
        f3->ListTitMouseUp(fila);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::titulo);
        QCOMPARE(f3->tituloActual(), titulo);
        QVERIFY(!u->ListPreFam->isVisible());
        QVERIFY(u->PanelEstrellas->isVisible());
        for (QWidget* b : {u->BotRequisitos, u->BotPuesto, u->botAsig}) QVERIFY(b->isVisible());
        const QString nombre = qtexto(talvira::titleName(c(), talvira::TipoFp::medio, titulo));
        QCOMPARE(u->PanelCarSel->text(), nombre);
        int noOfrece = 0;
        for (int k = 1; k <= talvira::kComunidades; ++k) {
            QCOMPARE(f3->ofreceTitulo(k), talvira::communityOffers(c(), talvira::TipoFp::medio, titulo, k));
            if (!f3->ofreceTitulo(k) && !noOfrece) noOfrece = k;
        }

        // The name blinks nine ticks and stays; the markers pulse over the map.
        QVERIFY(f3->TimerParpadeo.isActive());
        QStringList parpadeo;
        for (int i = 0; i < 9; ++i) {
            f3->TimerParpadeoTimer();
            parpadeo << u->PanelCarSel->text();
        }
        QCOMPARE(parpadeo[0], nombre);
        QCOMPARE(parpadeo[1], QString());
        QCOMPARE(parpadeo[8], nombre);
        QVERIFY(!f3->TimerParpadeo.isActive());
        QVERIFY(f3->TimerEstrellas.isActive());
        const auto& p = c().puntoComunidad[1];
        const QColor antes = u->mapa->canvas().pixelColor(p.x, p.y);
        for (int i = 0; i < 3; ++i) f3->TimerEstrellasTimer();
        QVERIFY(u->mapa->canvas().pixelColor(p.x, p.y) != antes);

        // Its requirements, jobs and modules.
        f3->BotRequisitosClick();
        QVERIFY(u->listSelFP->isVisible());
        QCOMPARE(u->listSelFP->count(), static_cast<int>(talvira::gmRequirements(c()).size()));
        QVERIFY(u->listSelFP->count() > 0);
        f3->BotPuestoClick();
        QCOMPARE(u->PanelSelTit->text(), T(199));
        QCOMPARE(u->listSelFP->count(), 5);
        QCOMPARE(u->listSelFP->item(0)->text(), qtexto(talvira::jobs(c(), talvira::TipoFp::medio, titulo)[0]));
        f3->botAsigClick();
        QCOMPARE(u->PanelSelTit->text(), T(312));
        QCOMPARE(u->listSelFP->item(0)->text(), qtexto(talvira::modules(c(), talvira::TipoFp::medio, titulo)[0]));

        // Andalucía: its centres under province headings, with telephones (the data
        // set's are samples, shown as a dash).
        f3->mapaClick(1);
        QVERIFY(u->reja->isVisible());
        QVERIFY(!u->listSelFP->isVisible());
        QCOMPARE(u->PanelSelTit->text(), T(323));
        const QStringList textos = columna(u->reja, 0), telefonos = columna(u->reja, 1);
        QVERIFY(textos[0].startsWith(QStringLiteral("- ")));
        QVERIFY(!textos[1].isEmpty());
        QCOMPARE(telefonos[1], QStringLiteral("—"));
        QCOMPARE(u->reja->item(0, 0)->foreground().color(), QColor(Qt::white));
        // A community that does not teach it.
        if (noOfrece) {
            f3->mapaClick(noOfrece);
            QCOMPARE(columna(u->reja, 0), QStringList{T(292)});
        }

        // Back: the families and titles, then the start screen.
        f3->BotRetrocederFPClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::familias);
        QVERIFY(u->ListPreFam->isVisible());
        QVERIFY(u->ListTit->isVisible());
        QVERIFY(!u->PanelEstrellas->isVisible());
        QVERIFY(!f3->TimerEstrellas.isActive());
        f3->ListPreFamMouseUp(0);  // the back row: the groups again
        QVERIFY(f3->nivelGrupos());
        QCOMPARE(u->ListPreFam->count(), 9);
        f3->BotRetrocederFPClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::inicio);
        QVERIFY(!u->PanelSelec->isVisible());
        for (QWidget* b : {u->botTit2, u->botLug2, u->botSalir}) QVERIFY(b->isVisible());

        // Leaving returns to the main menu.
        f3->botSalirClick();
        QVERIFY(!f3->isVisible());
        QVERIFY(menu->isVisible());
    }

    void elAsistenteTraeSoloElBotonDeTitulosVolando() {
        auto* u = f3->ui();
        f3->abrir(true);
        f3->show();
        QVERIFY(f3->heli.isActive());
        QVERIFY(!u->botLug2->isVisible());
        QVERIFY(!u->botSalir->isVisible());
        f3->heliTimer();
        QCOMPARE(u->botTit2->pos(), QPoint(-285, 150));
        QVERIFY(u->botTit2->isVisible());
        for (int i = 1; i < 36; ++i) f3->heliTimer();
        QCOMPARE(u->botTit2->pos(), QPoint(240, 130));
        QVERIFY(!f3->heli.isActive());
        QVERIFY(!u->botLug2->isVisible());
        // Back from the groups shows the three start buttons.
        f3->botTit2Click();
        f3->BotRetrocederFPClick();
        QVERIFY(u->botLug2->isVisible() && u->botSalir->isVisible());
        // Opened by a door: no flight.
        f3->abrir(false);
        QVERIFY(!f3->heli.isActive());
        QVERIFY(u->botLug2->isVisible());
    }

    void salirVuelveAQuienAbrio() {
        QWidget asistente;
        inst->ventanas.asistente = &asistente;
        struct Caso {
            bool masInformacion, asistente;
            QWidget* destino;
        };
        for (const Caso& caso : {Caso{true, false, nullptr}, Caso{false, true, &asistente}, Caso{false, false, menu}}) {
            menu->hide();
            asistente.hide();
            c().desdeMasInformacion = caso.masInformacion;
            c().desdeAsistente = caso.asistente;
            f3->abrir(false);
            f3->show();
            f3->botTit2Click();
            f3->botSalirClick();
            QVERIFY(!f3->isVisible());
            QVERIFY(!c().desdeMasInformacion);
            QCOMPARE(menu->isVisible(), caso.destino == menu);
            QCOMPARE(asistente.isVisible(), caso.destino == &asistente);
        }
        inst->ventanas.asistente = nullptr;
    }

    void cerrarLaVentanaPreguntaYParaLosTemporizadores() {
        inst->plataforma.accionModal = [](QDialog& d) { d.reject(); };
        abrirPuertaCinco();
        f3->botTit2Click();
        f3->ListPreFamMouseUp(0);
        f3->ListPreFamMouseUp(1);
        f3->ListTitMouseUp(0);
        QVERIFY(f3->TimerEstrellas.isActive());
        f3->close();
        QVERIFY(f3->isVisible());  // "No": the window stays
        QVERIFY(!f3->TimerEstrellas.isActive());
        QCOMPARE(inst->plataforma.modales, 1);
    }
};

QTEST_MAIN(TestMedio)
#include "test_medio.moc"
