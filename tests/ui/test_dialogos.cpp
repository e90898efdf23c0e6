// The question box and the programme chooser, answered as a student would.

#include "instalacion_prueba.h"
#include "menu/aviso.h"
#include "menu/form_menu.h"
#include "startup/traduccionesqt.h"

#include "core/nombrestextos.h"
#include "startup/plataforma.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

namespace txt = talvira::txt;

class TestDialogos : public QObject {
    Q_OBJECT

    // How the student answers the question box, and whether that is a yes.
    struct Respuesta {
        const char* accion;
        std::function<void(QDialog&)> hacer;
        bool si;
    };
    static const std::vector<Respuesta>& respuestas() {
        static const std::vector<Respuesta> r = {
            {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
            {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
            {"close box", [](QDialog& d) { d.close(); }, false},
            {"No", [](QDialog& d) { d.findChild<QPushButton*>("ShadowNo")->click(); }, false},
            {"Yes", [](QDialog& d) { d.findChild<QPushButton*>("ShadowSi")->click(); }, true},
        };
        return r;
    }

private slots:
    void laCajaDePreguntas_data() {
        QTest::addColumn<int>("fila");
        for (std::size_t i = 0; i < respuestas().size(); ++i)
            QTest::newRow(respuestas()[i].accion) << static_cast<int>(i);
    }
    void laCajaDePreguntas() {
        QFETCH(int, fila);
        const auto& respuesta = respuestas()[static_cast<std::size_t>(fila)];
        InstalacionPrueba inst;
        QVERIFY(inst.arrancado);
        TForm4 caja(inst.entorno);
        QCOMPARE(caja.windowTitle(), QStringLiteral("IES Ejemplo"));
        QCOMPARE(caja.findChild<QPushButton*>("ShadowSi")->text(),
                 QString::fromStdString(inst.comunes->textos.t(txt::kSi)));
        inst.plataforma.accionModal = [&](QDialog& d) {
            d.show();
            respuesta.hacer(d);
        };
        QCOMPARE(caja.preguntar(QStringLiteral("¿Seguro?")), respuesta.si);
    }

    void elNombreSePideHastaQueSeEscribe() {
        InstalacionPrueba inst;
        TForm4 caja(inst.entorno);
        int veces = 0;
        QStringList nombres = {"", "   ", "Lucía Fernández"};
        // The fake clears its action after each dialog: script the three tries one by one.
        std::function<void(QDialog&)> intento;
        intento = [&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>("EditNombre");
            QVERIFY(edit->isVisibleTo(&d));
            QVERIFY(edit->text().isEmpty());  // emptied on every try
            edit->setText(nombres.value(veces++));
            d.accept();
            if (veces < 3) inst.plataforma.accionModal = intento;
        };
        inst.plataforma.accionModal = intento;
        QCOMPARE(caja.pedirNombre(QStringLiteral("Escribe tu nombre")),
                 std::optional<QString>("Lucía Fernández"));
        QCOMPARE(veces, 3);
        // Closing resets the box: no name field for the next question.
        QVERIFY(!caja.findChild<QLineEdit*>("EditNombre")->isVisibleTo(&caja));

        inst.plataforma.accionModal = [](QDialog& d) { d.reject(); };
        QCOMPARE(caja.pedirNombre(QStringLiteral("Escribe tu nombre")), std::nullopt);
    }

    void elElectorDeProgramas() {
        InstalacionPrueba inst;
        TFormmenu elector(inst.entorno);
        inst.comunes->modoBasica = true;
        inst.plataforma.accionModal = [](QDialog& d) { d.findChild<QPushButton*>("ButPCPI")->click(); };
        elector.elegir();
        QVERIFY(!inst.comunes->modoBasica);
        inst.plataforma.accionModal = [](QDialog& d) { d.close(); };  // closed without choosing
        elector.elegir();
        QVERIFY(!inst.comunes->modoBasica);
        inst.plataforma.accionModal = [](QDialog& d) { d.findChild<QPushButton*>("ButLOMCE")->click(); };
        elector.elegir();
        QVERIFY(inst.comunes->modoBasica);
        QCOMPARE(elector.findChild<QLabel*>("LabelSelec")->text(),
                 QString::fromStdString(inst.comunes->textos.t(txt::kEligePrograma)) + " ...");
    }

    // The program's save dialog: a name typed without its suffix gets it, and a
    // file that exists under that final name is replaced only after a Yes.
    void elDialogoDeGuardarPreguntaAntesDeReemplazar_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("reemplaza");
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    }
    void elDialogoDeGuardarPreguntaAntesDeReemplazar() {
        QFETCH(int, respuesta);
        QFETCH(bool, reemplaza);
        QTemporaryDir dir;
        QFile existente(dir.filePath(QStringLiteral("informe.TXT")));
        QVERIFY(existente.open(QIODevice::WriteOnly));
        existente.close();
        PlataformaQt plataforma;
        // The student types "informe" and confirms; answers the question; and,
        // back in the dialog after a No, cancels it.
        bool escrito = false;
        int preguntas = 0;
        QTimer alumno;
        QObject::connect(&alumno, &QTimer::timeout, [&] {
            QWidget* activo = QApplication::activeModalWidget();
            if (auto* caja = qobject_cast<QMessageBox*>(activo)) {
                ++preguntas;
                caja->button(static_cast<QMessageBox::StandardButton>(respuesta))->click();
            } else if (auto* dialogo = qobject_cast<QFileDialog*>(activo)) {
                if (!escrito)
                    dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                        ->setText(QStringLiteral("informe"));
                QMetaObject::invokeMethod(dialogo, escrito ? "reject" : "accept", Qt::QueuedConnection);
                escrito = true;
            }
        });
        alumno.start(20);
        const QString elegido = plataforma.dialogoGuardar(
            nullptr, QStringLiteral("Guardar"), dir.filePath(QStringLiteral("otro.TXT")),
            QStringLiteral("Texto (*.TXT *.txt)"), QStringLiteral("TXT"));
        alumno.stop();
        QCOMPARE(preguntas, 1);
        QCOMPARE(elegido, reemplaza ? existente.fileName() : QString());
    }

    // Qt's own buttons and dialogs speak the interface language: Qt's translation,
    // else the program's own one, else Castilian.
    void losDialogosDeQtNoHablanIngles_data() {
        const QString propias = QStringLiteral(TALVIRA_APP_DIR "/qt");
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("carpetaPropia");
        QTest::addColumn<QString>("cancelar");
        QTest::addColumn<QString>("nombreFichero");
        QTest::newRow("Castilian") << QStringLiteral("") << propias << QStringLiteral("Cancelar")
                                   << QStringLiteral("&Nombre de fichero:");
        QTest::newRow("Catalan") << QStringLiteral("catVal/") << propias << QStringLiteral("Cancel\u00b7la")
                                 << QStringLiteral("&Nom de fitxer:");
        QTest::newRow("Galician") << QStringLiteral("galego/") << propias << QStringLiteral("Cancelar")
                                  << QStringLiteral("&Nome do ficheiro:");
        QTest::newRow("Basque") << QStringLiteral("euskera/") << propias << QStringLiteral("Utzi")
                                << QStringLiteral("Fitxategi-&izena:");
        QTest::newRow("Galician, no own translations")
            << QStringLiteral("galego/") << QString() << QStringLiteral("Cancelar")
            << QStringLiteral("&Nombre de fichero:");
        QTest::newRow("Basque, own folder missing")
            << QStringLiteral("euskera/") << QStringLiteral("/nonexistent") << QStringLiteral("Cancelar")
            << QStringLiteral("&Nombre de fichero:");
    }
    void losDialogosDeQtNoHablanIngles() {
        QFETCH(QString, carpeta);
        QFETCH(QString, carpetaPropia);
        QFETCH(QString, cancelar);
        QFETCH(QString, nombreFichero);
        QVERIFY(instalarTraduccionesQt(*QCoreApplication::instance(), carpeta.toStdString(), carpetaPropia));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelar);
        // The save dialog the program opens, built after the language is chosen.
        QFileDialog dialogo;
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        const auto* etiqueta = dialogo.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->text(), nombreFichero);
        const auto* botones = dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(botones);
        QStringList textos;
        for (const auto* b : botones->buttons()) textos << b->text();
        QVERIFY2(textos.contains(cancelar), qPrintable(textos.join(u'|')));
    }
};

QTEST_MAIN(TestDialogos)
#include "test_dialogos.moc"
