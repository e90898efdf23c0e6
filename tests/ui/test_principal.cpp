// The main menu: the walking figure, the door animation and dispatch, the
// configuration panel and the exit path, driven tick by tick.

#include "core/nombrestextos.h"
#include "instalacion_prueba.h"
#include "startup/salida.h"
#include "startup/ventanamodulo.h"
#include "ui_formconsejo.h"
#include "ui_grados.h"
#include "ui_itinerarios.h"
#include "ui_medio.h"
#include "ui_principal.h"
#include "ui_superior.h"
#include "ventanas_prueba.h"
#include "widgets/etiqueta.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace txt = talvira::txt;

class TestPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacionPrueba> inst;
    std::unique_ptr<ProgramaCreado> soloMenu;  // the creation steps up to the main menu
    Tform0* menu = nullptr;

private slots:
    void init() {
        inst = std::make_unique<InstalacionPrueba>();
        QVERIFY(inst->arrancado);
        // Each test installs the languages it needs; those built beside the program are left out.
        for (const char* idioma : {"catVal", "galego", "euskera"}) QFile::remove(inst->ruta(idioma));
        soloMenu = std::make_unique<ProgramaCreado>(inst->entorno, "Tform0");
        menu = inst->ventanas.form0;
        QVERIFY(!menu->terminacionPedida());
        menu->show();
    }
    QList<Etiqueta*> puertas() const {
        auto* u = menu->ui();
        return {u->LabelCarreras, u->LabelCat,   u->LabelFpS,   u->LabelIti,   u->LabelFPM,
                u->LabelFPip,     u->LabelProfe, u->LabelCuesB, u->LabelCuesE, u->LabelAsistente};
    }
    void cleanup() {
        soloMenu.reset();
        menu = nullptr;
        inst.reset();
    }

    // The frame of the main menu and of every module window on a laptop's
    // 1366 × 768 at a scale factor of 2 (683 × 384 of the windows' own pixels):
    // the window fits, and the whole 1024 × 768 design is reached by scrolling.
    void elMarcoCabeEnLaPantalla() {
        struct Caso {
            int ancho, alto;
            bool desplazable;
        } casos[] = {{683, 384, true}, {1366, 740, true}, {1920, 1040, false}};
        for (const auto& caso : casos) {
            talvira::Comunes c;
            c.anchoDisponible = caso.ancho;
            c.altoDisponible = caso.alto;
            QWidget ventana;
            QWidget* cliente = montarMarco(ventana, c);
            ventana.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ventana));
            auto* scroll = ventana.findChild<QScrollArea*>();
            QVERIFY(scroll);
            QCOMPARE(cliente->size(), QSize(1024, 768));
            QVERIFY(ventana.width() <= caso.ancho);
            QVERIFY(ventana.height() <= caso.alto - talvira::kAltoBarraTitulo);
            QCOMPARE(ventana.minimumSize() == ventana.maximumSize(), !caso.desplazable);
            // With both bars at their end, the design's bottom right corner is in view.
            scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            const QPoint esquina = cliente->mapTo(scroll->viewport(), QPoint(1023, 767));
            QVERIFY2(scroll->viewport()->rect().contains(esquina),
                     qPrintable(QStringLiteral("%1x%2").arg(caso.ancho).arg(caso.alto)));
        }
    }

    void elMenuMuestraElCentroYElCurso() {
        QCOMPARE(menu->windowTitle(), QStringLiteral("Orientación Escolar"));
        QCOMPARE(menu->ui()->LabelCentro->text(), QStringLiteral("IES Ejemplo"));
        QCOMPARE(menu->ui()->LabelAno->text(), QStringLiteral("2014/15"));
        QVERIFY(menu->piloto.isActive());
        for (auto* puerta : puertas()) QVERIFY2(puerta->isVisible(), qPrintable(puerta->objectName()));
    }

    // The configuration takes names of up to 50 characters: each heading that shows
    // the name shows it whole, in the label the design gives it, once its window
    // is shown (the module windows fit it at their first show).
    void unCentroDeCincuentaLetrasCabeEnCadaCabecera() {
        soloMenu.reset();
        menu = nullptr;
        const std::string nombre = "IES Maestro Wenceslao Fernández Flórez de Cambados";
        QCOMPARE(QString::fromStdString(nombre).size(), 50);
        inst->comunes->nombreCentro = nombre;
        ProgramaCreado programa(inst->entorno);
        const QList<QLabel*> cabeceras = {
            programa.v.form0->ui()->LabelCentro,   programa.v.form1->ui()->labelCentro,
            programa.v.form3->ui()->LabelFPGM,     programa.v.form8->ui()->labelCentro,
            programa.v.formCon->ui()->labelCentro, programa.v.form2->ui()->LabelNom};
        for (QLabel* l : cabeceras) {
            l->window()->show();
            QVERIFY2(l->text().startsWith(QString::fromStdString(nombre)), qPrintable(l->objectName()));
            const int ancho = l->contentsRect().width() - 2 * l->margin();
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= ancho,
                     qPrintable(l->objectName()));
        }
    }

    // Start-up creates every module window, its data loaded, without its controls;
    // a door builds its window's controls when it opens it, and only that window's.
    void cadaVentanaSeConstruyeAlAbrirse() {
        ProgramaCreado programa(inst->entorno);
        QList<VentanaModulo*> modulos;
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<VentanaModulo*>(w)) modulos << m;
        QVERIFY(modulos.contains(programa.v.form8) && modulos.contains(programa.v.form1));
        for (auto* m : modulos) QVERIFY2(!m->controlesConstruidos(), qPrintable(m->objectName()));
        auto* principal = programa.v.form0;
        principal->show();
        principal->abrirPuerta(3);
        for (int i = 0; i < 5 && principal->TimerPuerta.isActive(); ++i) principal->TimerPuertaTimer();
        for (int i = 0; i < 11 && principal->TimerZoom.isActive(); ++i) principal->TimerZoomTimer();
        QVERIFY(programa.v.form8->isVisible());
        for (auto* m : modulos)
            QVERIFY2(m->controlesConstruidos() == (m == programa.v.form8), qPrintable(m->objectName()));
    }

    // The program's letters: "Sans" is Liberation Sans by the font configuration
    // beside the program, which the program sets unless the user has set one.
    void lasLetrasSonLasDelPrograma() {
        QCOMPARE(QFontInfo(fuente(10)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(fuente(10, true)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(fuenteFija(10)).family(), QStringLiteral("Liberation Mono"));
        const QByteArray antes = qgetenv("FONTCONFIG_FILE");
        qunsetenv("FONTCONFIG_FILE");
        usarFuentesDelPrograma(TALVIRA_APP_DIR);
        QCOMPARE(qgetenv("FONTCONFIG_FILE"), QByteArray(TALVIRA_APP_DIR "/fuentes.conf"));
        qputenv("FONTCONFIG_FILE", "/otra/fuentes.conf");
        usarFuentesDelPrograma(TALVIRA_APP_DIR);
        QCOMPARE(qgetenv("FONTCONFIG_FILE"), QByteArray("/otra/fuentes.conf"));
        qunsetenv("FONTCONFIG_FILE");
        usarFuentesDelPrograma("/sin/programa");  // no file there: nothing set
        QVERIFY(!qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
        qputenv("FONTCONFIG_FILE", antes);
    }

    void laFiguraCaminaDeDiezEnDiezYSaluda() {
        menu->piloto.stop();
        QList<int> xs;
        for (int i = 0; i < 100 && !menu->TimerTexto.isActive(); ++i) {
            menu->pilotoTimer();
            xs << menu->ultimaFigura().x();
            QCOMPARE(menu->ultimaFigura().y(), 235);
        }
        QCOMPARE(xs.first(), -100);
        for (int i = 1; i < xs.size(); ++i) QCOMPARE(xs[i] - xs[i - 1], 10);
        // It stops after passing x = 120, once the two greeting frames have been shown.
        QVERIFY(xs.last() >= 120 && xs.last() < 120 + 60);
        QVERIFY(!menu->piloto.isActive());
        QVERIFY(menu->TimerTexto.isActive());
        QCOMPARE(menu->TimerTexto.interval(), 3000);
        QVERIFY(menu->ui()->LabelCarreras->isVisible());
        QVERIFY(menu->ui()->Bocadillo1->isVisible());
        QVERIFY(menu->ui()->LabelBocadillo1->isVisible());
        QVERIFY(!menu->ui()->labelBocadillo2->isVisible());
        menu->TimerTextoTimer();
        QVERIFY(menu->ui()->labelBocadillo2->isVisible());
        QVERIFY(!menu->ui()->LabelBocadillo1->isVisible());
        QVERIFY(!menu->TimerTexto.isActive());
    }

    void unaPuertaSeAbreCrecePasaALaVentana() {
        QWidget destino;
        int aperturas = 0;
        QImage alAbrir;  // the wall where the door rose, when the window behind it opens
        bool puertaALaVista = false;
        const QRect puerta(menu->ui()->LabelFpS->x() + 10, 130, 56, 40);
        menu->registrarPuerta(3, [&] {
            ++aperturas;
            alAbrir = menu->ui()->mosaico->grab(puerta).toImage();
            puertaALaVista = menu->ui()->LabelFpS->isVisible();
            return &destino;
        });
        for (int i = 0; i < 5; ++i) menu->pilotoTimer();  // the figure is still walking
        menu->abrirPuerta(3);
        QVERIFY(!menu->piloto.isActive());
        QVERIFY(!menu->ui()->LabelFpS->isVisible());
        QVERIFY(!menu->ui()->LabelBocadillo1->isVisible());
        QVERIFY(menu->TimerPuerta.isActive());
        // What the wall shows where the door rises, drawn as the screen would draw it.
        const QImage antes = menu->ui()->mosaico->grab(puerta).toImage();
        for (int i = 0; i < 5; ++i) {
            QVERIFY(menu->TimerPuerta.isActive());
            menu->TimerPuertaTimer();
        }
        QVERIFY(!menu->TimerPuerta.isActive());
        QVERIFY(menu->TimerZoom.isActive());
        QCOMPARE(menu->pasos(), 5);
        QVERIFY(menu->ui()->mosaico->grab(puerta).toImage() != antes);
        for (int i = 0; i < 10; ++i) menu->TimerZoomTimer();
        QCOMPARE(menu->pasos(), 105);
        QCOMPARE(aperturas, 0);
        menu->TimerZoomTimer();
        QVERIFY(!menu->TimerZoom.isActive());
        QCOMPARE(aperturas, 1);
        // The animation has ended before: a question the opening asks finds the wall
        // whole, its door shut and its label back, with no grown tile around it.
        QCOMPARE(alAbrir, antes);
        QVERIFY(puertaALaVista);
        QVERIFY(destino.isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(menu->ui()->LabelFpS->isVisibleTo(menu));
    }

    void lasPuertasCuatroYNueveAbrenLaMismaVentanaEnDosModos() {
        QWidget eso;
        QString modo;
        menu->registrarPuerta(4, [&] {
            modo = "itinerarios";
            return &eso;
        });
        menu->registrarPuerta(9, [&] {
            modo = "cuestionario";
            return &eso;
        });
        for (auto [puerta, esperado] : {std::pair{4, "itinerarios"}, std::pair{9, "cuestionario"}}) {
            menu->show();
            eso.hide();
            menu->abrirPuerta(puerta);
            for (int i = 0; i < 5; ++i) menu->TimerPuertaTimer();
            for (int i = 0; i < 11; ++i) menu->TimerZoomTimer();
            QCOMPARE(modo, QString(esperado));
            QVERIFY(eso.isVisible());
            QVERIFY(!menu->isVisible());
        }
    }

    // However the student clicks, presses Escape or answers, no door is lost for the run.
    void ningunaPuertaSePierde() {
        QWidget destino;
        for (int puerta : {1, 3, 5}) menu->registrarPuerta(puerta, [&] { return &destino; });
        auto abrirHastaElFinal = [&] {
            for (int i = 0; i < 5 && menu->TimerPuerta.isActive(); ++i) menu->TimerPuertaTimer();
            for (int i = 0; i < 11 && menu->TimerZoom.isActive(); ++i) menu->TimerZoomTimer();
        };
        auto volverAlMenu = [&] {
            destino.hide();
            menu->show();
        };
        auto todasVisibles = [&] {
            for (auto* puerta : puertas())
                if (!puerta->isVisible()) return false;
            return true;
        };

        // Two doors clicked one after the other: the second click is ignored.
        for (int i = 0; i < 3; ++i) menu->pilotoTimer();  // the figure is walking
        menu->abrirPuerta(3);
        menu->TimerPuertaTimer();
        menu->abrirPuerta(1);
        QCOMPARE(menu->puertaElegida(), 3);
        abrirHastaElFinal();
        menu->abrirPuerta(5);  // the wall is gone: nothing opens
        QVERIFY(destino.isVisible() && !menu->isVisible());
        QVERIFY(!menu->TimerPuerta.isActive());
        volverAlMenu();
        QVERIFY(todasVisibles());

        // Escape and No while a door opens: the door stays shut and every door is back.
        inst->plataforma.respuestas = {false};
        menu->abrirPuerta(1);
        menu->TimerPuertaTimer();
        QVERIFY(!menu->ui()->LabelCarreras->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(menu->isVisible() && !destino.isVisible());
        QVERIFY(todasVisibles());
        menu->abrirPuerta(1);  // and it opens again
        QVERIFY(menu->TimerPuerta.isActive());
        abrirHastaElFinal();
        QVERIFY(destino.isVisible());
        volverAlMenu();
        QVERIFY(todasVisibles());
    }

    // Leaving is asked once: after Yes in any window the program ends without
    // another question from the main menu.
    void salirPreguntaUnaSolaVez() {
        QTimer::singleShot(0, menu, [this] { terminarPrograma(inst->entorno); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });  // a question would block here
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(inst->plataforma.preguntas.isEmpty());
    }

    void unaPuertaSinVentanaNoHaceNada() {
        menu->abrirPuerta(7);
        for (int i = 0; i < 5; ++i) menu->TimerPuertaTimer();
        for (int i = 0; i < 11; ++i) menu->TimerZoomTimer();
        QVERIFY(menu->isVisible());
        QVERIFY(menu->ui()->LabelProfe->isVisible());
    }

    void responderNoALaSalidaDejaLaVentanaConLosTemporizadoresParados() {
        inst->plataforma.respuestas = {false};
        QVERIFY(menu->piloto.isActive());
        menu->BotRetroceClick();
        QCOMPARE(inst->plataforma.preguntas.size(), 1);
        QCOMPARE(inst->plataforma.preguntas.first(),
                 "|" + QString::fromStdString(inst->comunes->textos.t(txt::kQuieresCerrarTalvira)));
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->piloto.isActive());
        QVERIFY(!menu->TimerTexto.isActive());
    }

    void escapePreguntaDondeQuieraQueEsteElFoco() {
        inst->plataforma.respuestas = {false};
        menu->activateWindow();
        menu->LabelConfigClick();
        menu->ui()->ButtonGrabar->setFocus();
        QTest::keyClick(menu->ui()->ButtonGrabar, Qt::Key_Escape);
        QCOMPARE(inst->plataforma.preguntas.size(), 1);
        QVERIFY(menu->isVisible());
    }

    void responderSiTermina() {
        inst->plataforma.respuestas = {true};
        menu->close();
        QVERIFY(!menu->isVisible());
        QVERIFY(inst->comunes->errorCarga);
        QCOMPARE(inst->comunes->textos.t(txt::kQuieresCerrarTalvira).empty(),
                 false);  // texts stay readable until the end
    }

    void grabarElIdioma() {
        auto elegir = [&](QRadioButton* boton) {
            menu->LabelConfigClick();
            QVERIFY(menu->ui()->PanelConfig->isVisible());
            boton->setChecked(true);
            menu->ButtonGrabarClick();
            QVERIFY(!menu->ui()->PanelConfig->isVisible());
        };
        // Galician installed for this test, Basque not: a folder of its own in place of the
        // linked data set's one, with only the texts.
        QFile::remove(inst->ruta("galego"));
        QVERIFY(QDir(inst->carpeta.path()).mkdir("galego"));
        QVERIFY(QFile::copy(inst->ruta("textos"), inst->ruta("galego/textos")));
        auto idiomaGrabado = [&] {
            QFile f(inst->ruta("clave15"));
            return f.open(QIODevice::ReadOnly) ? int(f.readAll().at(58)) : -1;
        };

        elegir(menu->ui()->cas);  // the same language: written again, no reminder
        QVERIFY(inst->plataforma.mensajes.isEmpty());
        menu->LabelConfigClick();
        QVERIFY(!menu->ui()->eus->isEnabled() && !menu->ui()->cat->isEnabled());
        QVERIFY(menu->ui()->gal->isEnabled() && menu->ui()->cas->isEnabled());
        QVERIFY(menu->ui()->LabelNoInstalados->isVisible());
        menu->ButtonRetroConfClick();

        elegir(menu->ui()->gal);
        QCOMPARE(inst->plataforma.mensajes, QStringList{"Recuerda que hay que reiniciar el Talvira"});
        QCOMPARE(idiomaGrabado(), 2);
        QCOMPARE(inst->comunes->codigoIdioma, 2);

        // A language that is not installed is never saved, even if its button is checked.
        inst->plataforma.mensajes.clear();
        menu->ui()->eus->setEnabled(true);
        menu->ui()->eus->setChecked(true);
        menu->ButtonGrabarClick();
        QCOMPARE(inst->plataforma.mensajes, QStringList{"Ese idioma no está instalado."});
        QCOMPARE(idiomaGrabado(), 2);
        QCOMPARE(inst->comunes->codigoIdioma, 2);
    }

    void unaConfiguracionQueNoSePuedeGrabar() {
        QVERIFY(QFile::remove(inst->ruta("clave15")));
        QVERIFY(QDir(inst->carpeta.path()).mkdir("clave15"));  // not a file: cannot be written, even by root
        QFile::remove(inst->ruta("galego"));
        QVERIFY(QDir(inst->carpeta.path()).mkdir("galego"));
        QVERIFY(QFile::copy(inst->ruta("textos"), inst->ruta("galego/textos")));
        const auto antes = inst->comunes->codigoIdioma;
        menu->LabelConfigClick();
        menu->ui()->gal->setChecked(true);
        menu->ButtonGrabarClick();
        QCOMPARE(inst->plataforma.mensajes, QStringList{"Lo siento. No puedo grabar."});
        QVERIFY(!menu->ui()->PanelConfig->isVisible());
        QCOMPARE(inst->comunes->codigoIdioma, antes);  // the language in memory is the one still saved
        QCOMPARE(inst->comunes->registroCentro[talvira::centro::kOffsetIdioma], antes);

        // The same installation for a user with a configuration folder of their own:
        // the choice is kept there, and the installed record is left alone.
        QTemporaryDir casa;
        const QString propio = casa.filePath(QStringLiteral("talvira/idioma"));
        inst->comunes->ficheroIdiomaUsuario = propio.toStdString();
        inst->plataforma.mensajes.clear();
        const auto registro = inst->comunes->registroCentro;
        menu->LabelConfigClick();
        menu->ui()->gal->setChecked(true);
        menu->ButtonGrabarClick();
        QCOMPARE(inst->plataforma.mensajes, QStringList{"Recuerda que hay que reiniciar el Talvira"});
        QCOMPARE(inst->comunes->codigoIdioma, 2);
        QVERIFY(inst->comunes->registroCentro == registro);
        QFile f(propio);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("2\n"));
    }

    void elRatonSobreUnaPuertaLaResalta() {
        auto* etiqueta = menu->ui()->LabelIti;
        QTest::mouseMove(etiqueta, QPoint(5, 5));
        QMouseEvent mover(QEvent::MouseMove, QPointF(5, 5), etiqueta->mapToGlobal(QPointF(5, 5)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(etiqueta, &mover);
        QCOMPARE(etiqueta->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
        QMouseEvent fondo(QEvent::MouseMove, QPointF(500, 400), QPointF(500, 400), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(menu->ui()->mosaico, &fondo);
        QCOMPARE(etiqueta->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    }
};

QTEST_MAIN(TestPrincipal)
#include "test_principal.moc"
