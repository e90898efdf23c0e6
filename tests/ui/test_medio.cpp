// The grado medio explorer on the compiled data set, every window built by the
// program's own creation steps: door 5 → by titles → a group → a family → a
// title (blinking name, pulsing communities, its details) → a community's
// centres → back to the start screen → leaving; the assistant's fly-in; where
// leaving returns to; the exit question.

#include "core/listadofp.h"
#include "core/nombrestextos.h"
#include "core/ofertasfp.h"
#include "core/texto.h"
#include "core/titulosfp.h"
#include "core/universidad.h"
#include "instalacion_prueba.h"
#include "ui_medio.h"
#include "ventanas_prueba.h"
#include "vocational/lugaresfp.h"

#include <QtTest>

namespace txt = talvira::txt;

namespace {

QStringList textos(const talvira::ListadoFp& l) {
    QStringList r;
    for (const auto& f : l.filas) r << qtexto(f.texto);
    return r;
}

QStringList nombres(const talvira::LugaresFp& l) {
    QStringList r;
    for (const auto& loc : l.localidades) r << qtexto(loc.nombre);
    return r;
}

// A point of a map control over region `region` (nothing when none is).
std::optional<QPoint> puntoDeRegion(const MapaRegiones& mapa, int region) {
    for (int y = 0; y < mapa.height(); y += 2)
        for (int x = 0; x < mapa.width(); x += 2)
            if (mapa.regionEn(QPoint(x, y)) == region) return QPoint(x, y);
    return std::nullopt;
}

}  // namespace

class TestMedio : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    std::unique_ptr<InstalacionPrueba>& inst = prog.inst;
    Tform0* menu = nullptr;
    TForm3* f3 = nullptr;

    talvira::Comunes& c() { return *inst->comunes; }
    QString T(int n) { return qtexto(c().textos.t(n)); }

    void abrirPuertaCinco() { pasarPuerta(*menu, 5); }

private slots:
    void init() {
        QVERIFY(prog.montar());
        menu = inst->ventanas.form0;
        f3 = inst->ventanas.form3;
        QVERIFY(f3);
    }
    void cleanup() { prog.desmontar(); }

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
        QCOMPARE(u->PanelSelTit->text(), T(txt::kCamposProfesionales));
        QCOMPARE(u->ListPreFam->count(), 9);
        QCOMPARE(u->ListPreFam->item(0)->text(), qtexto(c().gruposGm.nombres[1]));
        for (int r = 0; r < 9; ++r) QVERIFY(!u->ListPreFam->item(r)->icon().isNull());

        // A group: the back row, then its families.
        f3->ListPreFamMouseUp(0);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::familias);
        QStringList familias{T(txt::kRetroceder)};
        for (const auto& f : talvira::familiasDeGrupo(c(), talvira::TipoFp::medio, 1))
            familias << qtexto(f.nombre);
        QCOMPARE(lineas(u->ListPreFam), familias);
        QVERIFY(familias.size() > 1);

        // A family: its titles beside it, under "family - choose a title...".
        f3->ListPreFamMouseUp(1);
        QVERIFY(u->ListTit->isVisible());
        const auto titulos =
            talvira::titulosDeCabecera(c(), talvira::TipoFp::medio, c().gruposGm.cabeceras[1][1]);
        QCOMPARE(u->ListTit->count(), static_cast<int>(titulos.size()));
        QVERIFY(
            u->Labeltitulo->text().startsWith(familias[1] + QStringLiteral(" - ") + T(txt::kEligeTitulo)));

        // The first of them taught in Andalucía.
        int fila = 0;
        while (fila < static_cast<int>(titulos.size()) &&
               !talvira::comunidadOfrece(c(), talvira::TipoFp::medio, titulos[static_cast<std::size_t>(fila)],
                                         1))
            ++fila;
        QVERIFY(fila < static_cast<int>(titulos.size()));
        const int titulo = titulos[static_cast<std::size_t>(fila)];
        f3->ListTitMouseUp(fila);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::titulo);
        QCOMPARE(f3->tituloActual(), titulo);
        QVERIFY(!u->ListPreFam->isVisible());
        QVERIFY(u->PanelEstrellas->isVisible());
        for (QWidget* b : {u->BotRequisitos, u->BotPuesto, u->botAsig}) QVERIFY(b->isVisible());
        const QString nombre = qtexto(talvira::nombreDeTitulo(c(), talvira::TipoFp::medio, titulo));
        QCOMPARE(u->PanelCarSel->text(), nombre);
        int noOfrece = 0;
        for (int k = 1; k <= talvira::kComunidades; ++k) {
            QCOMPARE(f3->ofreceTitulo(k), talvira::comunidadOfrece(c(), talvira::TipoFp::medio, titulo, k));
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
        QCOMPARE(u->listSelFP->count(), static_cast<int>(talvira::requisitosGradoMedio(c()).size()));
        QVERIFY(u->listSelFP->count() > 0);
        f3->BotPuestoClick();
        QCOMPARE(u->PanelSelTit->text(), T(txt::kPuestosTrabajoEncabezado));
        QCOMPARE(u->listSelFP->count(), 5);
        QCOMPARE(u->listSelFP->item(0)->text(),
                 qtexto(talvira::salidasProfesionales(c(), talvira::TipoFp::medio, titulo)[0]));
        f3->botAsigClick();
        QCOMPARE(u->PanelSelTit->text(), T(txt::kModulosEstudianBasica));
        QCOMPARE(u->listSelFP->item(0)->text(),
                 qtexto(talvira::modulosDeTitulo(c(), talvira::TipoFp::medio, titulo)[0]));

        // Andalucía: its centres under province headings, with telephones (the data
        // set's are samples, shown as a dash).
        f3->mapaClick(1);
        QVERIFY(u->reja->isVisible());
        QVERIFY(!u->listSelFP->isVisible());
        QCOMPARE(u->PanelSelTit->text(), T(txt::kCentrosDondeImparte));
        const QStringList textos = columna(u->reja, 0), telefonos = columna(u->reja, 1);
        // (a province without the title keeps only its closing blank row)
        const auto cabecera = static_cast<int>(
            textos.indexOf(QRegularExpression(QStringLiteral("- .*"))));  // whole-string match
        QVERIFY(cabecera >= 0);
        for (int r = 0; r < cabecera; ++r) QVERIFY(textos[r].isEmpty());
        QVERIFY(!textos[cabecera + 1].isEmpty());
        QCOMPARE(telefonos[cabecera + 1], QStringLiteral("—"));
        QCOMPARE(u->reja->item(cabecera, 0)->foreground().color(), QColor(Qt::white));
        // A community that does not teach it.
        if (noOfrece) {
            f3->mapaClick(noOfrece);
            QCOMPARE(columna(u->reja, 0), QStringList{T(txt::kNoHayCentro)});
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

    void porLugaresCantabriaAndaluciaCatalunaYMadrid() {
        using talvira::TipoFp;
        auto* u = f3->ui();
        auto& L = f3->lugares();
        f3->abrir(false);
        f3->show();
        f3->botLug2Click();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::lugares);
        QVERIFY(u->mapa->isVisible());
        QCOMPARE(u->PanelSelTit->text(),
                 T(txt::kTitulosMedio) + QStringLiteral(" - ") + T(txt::kSoloGradoMedio));

        // Cantabria has one province: its localities at once.
        f3->mapaClick(6);
        QCOMPARE(L.nivel(), LugaresFp::Nivel::localidades);
        QVERIFY(!u->PanelEstrellas->isVisible());
        const auto provincias = talvira::provinciasDe(c(), 6);
        QCOMPARE(provincias.size(), std::size_t{1});
        const auto cantabria = talvira::lugaresDeProvinciaFp(c(), TipoFp::medio, provincias[0].indice, false);
        QCOMPARE(lineas(u->ListSelLugFP), nombres(cantabria));
        QVERIFY(cantabria.localidades.size() > 3);
        QVERIFY(u->BotTelefono->isVisible());
        QVERIFY(u->BotImprimir->isVisible());

        // A locality further down: the province's centres, the grid scrolled to it.
        const int fila = static_cast<int>(cantabria.localidades.size()) - 1;
        L.ListSelLugFPClick(fila);
        const auto listado = talvira::listadoLugaresFp(c(), TipoFp::medio, cantabria.lista, cantabria.lugares,
                                                       false, cantabria.localidades.back().primerLugar);
        QCOMPARE(columna(u->reja, 0), textos(listado));
        QVERIFY(listado.filaMarcada > 0);
        // (the last rows cannot come to the top: the grid scrolls as far as it goes)
        const QRect marcada = u->reja->visualItemRect(u->reja->item(listado.filaMarcada, 0));
        QVERIFY(u->reja->viewport()->rect().contains(marcada));
        QVERIFY(u->reja->rowAt(0) > 0);
        QCOMPARE(u->reja->item(listado.filaMarcada, 0)->foreground().color(), QColor(Qt::white));
        QCOMPARE(u->PanelCarSel->text(), qtexto(provincias[0].nombre));
        QVERIFY(u->BotImprimir->isVisible());

        // All FP: the localities again, in the other view; a listing then shows every kind.
        L.BotTelefonoClick();
        QVERIFY(L.todaFp());
        QCOMPARE(L.nivel(), LugaresFp::Nivel::localidades);
        QCOMPARE(u->PanelSelTit->text(), T(txt::kTitulosMedio) + QStringLiteral(" - ") + T(txt::kTodaFp));
        QCOMPARE(u->BotTelefono->text(), T(txt::kSoloGradoMedio));
        const auto todas = talvira::lugaresDeProvinciaFp(c(), TipoFp::medio, provincias[0].indice, true);
        QCOMPARE(lineas(u->ListSelLugFP), nombres(todas));
        L.ListSelLugFPClick(0);
        const QStringList filasTodas = columna(u->reja, 0);
        QVERIFY(filasTodas.filter(QRegularExpression(QStringLiteral("^GS "))).size() > 0);
        QVERIFY(filasTodas.filter(QRegularExpression(QStringLiteral("^GM "))).size() > 0);
        // a double click opens nothing in the all-FP view
        L.rejaDblClick(1);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::lugares);
        // one province: back from the listing to the map, in the grado medio view
        f3->BotRetrocederFPClick();
        QCOMPARE(L.nivel(), LugaresFp::Nivel::mapa);
        QVERIFY(!L.todaFp());
        QVERIFY(u->mapa->isVisible() && !u->ListSelLugFP->isVisible());

        // Andalucía: provinces → localities → centres, and back step by step.
        f3->mapaClick(1);
        QCOMPARE(L.nivel(), LugaresFp::Nivel::provincias);
        QCOMPARE(u->ListSelLugFP->count(), static_cast<int>(talvira::provinciasDe(c(), 1).size()));
        L.ListSelLugFPClick(1);
        QCOMPARE(L.nivel(), LugaresFp::Nivel::localidades);
        QCOMPARE(u->PanelCarSel->text(), qtexto(talvira::provinciasDe(c(), 1)[1].nombre));
        L.ListSelLugFPClick(0);
        QCOMPARE(L.nivel(), LugaresFp::Nivel::listado);
        QVERIFY(columna(u->reja, 0).first().startsWith(QLatin1Char('-')));
        for (auto nivel :
             {LugaresFp::Nivel::localidades, LugaresFp::Nivel::provincias, LugaresFp::Nivel::mapa}) {
            f3->BotRetrocederFPClick();
            QCOMPARE(L.nivel(), nivel);
        }

        // Cataluña: the comarca map, its names on hover; a comarca lists its centres at once.
        f3->mapaClick(9);
        QCOMPARE(L.nivel(), LugaresFp::Nivel::comarcas);
        QVERIFY(u->mapac->isVisible() && !u->mapa->isVisible() && !u->ListSelLugFP->isVisible());
        int comarca = 1;
        while (comarca <= 41 &&
               (comarca == 37 ||
                talvira::listadoLugaresFp(c(), TipoFp::medio, 4,
                                          talvira::lugaresDeComarcaFp(c(), comarca).lugares, false)
                    .filas.empty()))
            ++comarca;
        QVERIFY(comarca <= 41);
        const auto punto = puntoDeRegion(*u->mapac, comarca);
        QVERIFY(punto);
        u->mapac->moverA(*punto);
        QCOMPARE(u->PanelMapa->text(),
                 qtexto(talvira::recortar(c().comarcas.nombres[static_cast<std::size_t>(comarca)])));
        L.mapacClick(comarca);
        QCOMPARE(columna(u->reja, 0),
                 textos(talvira::listadoLugaresFp(c(), TipoFp::medio, 4,
                                                  talvira::lugaresDeComarcaFp(c(), comarca).lugares, false)));
        QCOMPARE(u->PanelCarSel->text(), u->PanelMapa->text());
        // Barcelonès: its districts, whose heading row does nothing
        L.mapacClick(37);
        QVERIFY(u->listBarcelona->isVisible());
        QCOMPARE(u->listBarcelona->count(), c().comarcas.num - 41);
        const QStringList antes = columna(u->reja, 0);
        L.listBarcelonaClick(4);
        QCOMPARE(columna(u->reja, 0), antes);
        L.listBarcelonaClick(5);
        QCOMPARE(u->PanelCarSel->text(), u->listBarcelona->item(5)->text());
        QCOMPARE(columna(u->reja, 0),
                 textos(talvira::listadoLugaresFp(c(), TipoFp::medio, 4,
                                                  talvira::lugaresDeComarcaFp(c(), 47).lugares, false)));
        L.BotCerrarClick();
        QVERIFY(!u->listBarcelona->isVisible());
        f3->BotRetrocederFPClick();
        QCOMPARE(L.nivel(), LugaresFp::Nivel::mapa);

        // Madrid: the zone map, the zone's towns on hover; a zone lists its centres.
        f3->mapaClick(13);
        QVERIFY(u->mapam->isVisible());
        const auto zona = puntoDeRegion(*u->mapam, 1);
        QVERIFY(zona);
        u->mapam->moverA(*zona);
        QCOMPARE(u->PanelMapa->text(), qtexto(c().zonas.etiqueta(1)));
        QCOMPARE(u->PanelMapa->width(), 250);
        // the label of every zone stays whole inside the window, the right-hand ones too
        for (int z = 1; z <= 28; ++z) {
            const auto en = puntoDeRegion(*u->mapam, z);
            if (!en) continue;
            u->mapam->moverA(*en);
            const QWidget* capa = u->PanelMapa->parentWidget();
            QVERIFY2(capa->rect().contains(u->PanelMapa->geometry()), qPrintable(QString::number(z)));
        }
        L.mapamClick(1);
        const auto madrid = talvira::listadoLugaresFp(c(), TipoFp::medio, 2,
                                                      talvira::lugaresDeZonaMadridFp(c(), 1).lugares, false);
        QCOMPARE(columna(u->reja, 0), textos(madrid));
        QVERIFY(!madrid.filas.empty());
        // the heading names the community, not the zone's towns
        QCOMPARE(u->PanelCarSel->text(), qtexto(talvira::nombreComunidad(c(), 13)));

        // A double click on a title row: that title's screen; back returns to the listing.
        const auto conTitulo = std::find_if(madrid.filas.begin(), madrid.filas.end(),
                                            [](const auto& f) { return f.titulo != 0; });
        QVERIFY(conTitulo != madrid.filas.end());
        L.rejaDblClick(static_cast<int>(conTitulo - madrid.filas.begin()));
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::titulo);
        QCOMPARE(f3->tituloActual(), conTitulo->titulo);
        QVERIFY(u->mapa->isVisible() && !u->mapam->isVisible() && !u->BotTelefono->isVisible());
        QVERIFY(u->BotRequisitos->isVisible());
        f3->BotRetrocederFPClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::lugares);
        QVERIFY(u->mapam->isVisible() && u->reja->isVisible());
        QCOMPARE(columna(u->reja, 0), textos(madrid));
        f3->BotRetrocederFPClick();
        f3->BotRetrocederFPClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::inicio);
        QVERIFY(u->botLug2->isVisible() && !u->PanelEstrellas->isVisible());
    }

    void imprimirUnListadoYUnTituloParaLasComunidadesElegidas() {
        using talvira::TipoFp;
        auto* u = f3->ui();
        auto& p = inst->plataforma;
        QTemporaryDir carpeta;
        f3->abrir(false);
        f3->show();

        // A place listing: titled with the place, printed as listed, no bold rows.
        p.destinoPdf = carpeta.filePath(QStringLiteral("listado.pdf"));
        f3->botLug2Click();
        f3->mapaClick(6);
        f3->lugares().ListSelLugFPClick(0);
        f3->BotImprimirClick();
        QCOMPARE(p.dialogosImprimir, 1);
        const QString listado = textoDelPdf(p.destinoPdf);
        QVERIFY2(listado.contains(T(txt::kOfertaEstudios) + QStringLiteral(": Cantabria - ") +
                                  T(txt::kGradoMedio)),
                 qPrintable(listado));
        // (pdftotext reads runs of blanks as one.)
        const QString primera = columna(u->reja, 0).first().simplified();
        QVERIFY2(listado.simplified().contains(primera), qPrintable(primera));

        // A title taught in so many places that all communities are too long.
        int titulo = 1;
        while (titulo <= c().numFp2 && !talvira::impresoTituloGm(c(), titulo, {}).elegirComunidades) ++titulo;
        QVERIFY(titulo <= c().numFp2);
        f3->mostrarTitulo(titulo);
        f3->BotImprimirClick();
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::seleccionImpresion);
        QCOMPARE(p.dialogosImprimir, 1);
        QVERIFY(u->PanelImp->isVisible() && u->PanelEstrellas->isVisible());
        QCOMPARE(u->LabelSelCom1->text(),
                 T(txt::kHayDemasiadosCentros) + QStringLiteral(" ") + T(txt::kImprimirlosTodosVez));
        QVERIFY(!u->BotRequisitos->isVisible() && !u->BotImprimir->isVisible());
        // Each community once; a click on the list takes one out.
        std::vector<int> ofrecen;
        for (int k = 1; k <= talvira::kComunidades; ++k)
            if (talvira::comunidadOfrece(c(), TipoFp::medio, titulo, k)) ofrecen.push_back(k);
        QVERIFY(ofrecen.size() >= 3);
        const int a = ofrecen[0], b = ofrecen[1];
        auto nombre = [this](int k) { return qtexto(talvira::nombreComunidad(c(), k)); };
        for (int k : {b, a, b}) f3->mapaClick(k);
        QCOMPARE(f3->comunidadesElegidas(), (std::vector<int>{b, a}));
        QCOMPARE(lineas(u->ListImp), (QStringList{nombre(b), nombre(a)}));
        f3->ListImpClick(0);
        f3->mapaClick(b);
        QCOMPARE(f3->comunidadesElegidas(), (std::vector<int>{a, b}));

        p.destinoPdf = carpeta.filePath(QStringLiteral("titulo.pdf"));
        f3->BotAceptarClick();
        QCOMPARE(p.dialogosImprimir, 2);
        QCOMPARE(f3->pantalla(), TForm3::Pantalla::titulo);
        QVERIFY(!u->PanelImp->isVisible());
        QVERIFY(u->BotRequisitos->isVisible() && u->BotImprimir->isVisible());
        const auto esperado = talvira::impresoTituloGm(c(), titulo, {a, b}).impreso;
        // what is printed is on the screen too, the communities in the order picked
        QStringList enPantalla;
        for (const auto& l : esperado.lineas) enPantalla << qtexto(l);
        QCOMPARE(lineas(u->listSelFP), enPantalla);
        if (esperado.lineas.size() > 74) QCOMPARE(p.orientacionImpresion, QPageLayout::Landscape);
        const QString texto = textoDelPdf(p.destinoPdf, true).simplified();
        auto encabezado = [&](int k) {
            return QStringLiteral("*** ") + nombre(k).toUpper() + QStringLiteral(" ***");
        };
        QVERIFY2(texto.contains(encabezado(a)), qPrintable(texto));
        QVERIFY(texto.contains(encabezado(b)));
        QVERIFY(!texto.contains(encabezado(ofrecen[2])));  // a community not picked
        QVERIFY(c().negritas.empty());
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
        using P = VentanaModulo::Procedencia;
        struct Caso {
            QWidget* abridor;
            P procedencia;
            QWidget* destino;
        };
        for (const Caso& caso : {Caso{inst->ventanas.form2, P::desdeMasInformacion, nullptr},
                                 Caso{&asistente, P::desdeAsistente, &asistente}, Caso{menu, P::menu, menu},
                                 Caso{nullptr, P::menu, menu}}) {
            menu->hide();
            asistente.hide();
            f3->abiertaDesde(caso.abridor, caso.procedencia);
            f3->abrir(false);
            f3->show();
            f3->botTit2Click();
            f3->botSalirClick();
            QVERIFY(!f3->isVisible());
            QVERIFY(f3->procedencia() != P::desdeMasInformacion);  // that opening is forgotten once left
            QCOMPARE(menu->isVisible(), caso.destino == menu);
            QCOMPARE(asistente.isVisible(), caso.destino == &asistente);
        }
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
