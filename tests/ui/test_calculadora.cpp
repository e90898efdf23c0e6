// The admission-mark calculator on the compiled data set: opened from the
// explorer's menu and from the cut-off window and back, marks typed and
// refused, a degree's universities and a community's degrees, a row's steps and
// the printout.

#include "core/notaadmision.h"
#include "core/texto.h"
#include "core/universidad.h"
#include "instalacion_prueba.h"
#include "ui_calculadora.h"
#include "ui_grados.h"
#include "ui_pasarelaFP.h"
#include "ventanas_prueba.h"

#include <QtTest>

#include <algorithm>

using namespace talvira;

class TestCalculadora : public QObject, ExploradorEnPrueba {
    Q_OBJECT

    TFormNota* nota() const { return inst->ventanas.formNota; }
    QString T(int n) { return qtexto(c().textos.t(n)); }

    // The calculator opened from the explorer's menu with a student's marks.
    void calcular(const QString& media, const QString& general, const QString& materia1 = {},
                  const QString& nota1 = {}, const QString& materia2 = {}, const QString& nota2 = {}) {
        auto* u = nota()->ui();
        const auto elegir = [](QComboBox* combo, const QString& nombre) {
            const int i = nombre.isEmpty() ? 0 : combo->findText(nombre);
            QVERIFY2(i >= 0, qPrintable(nombre));
            combo->setCurrentIndex(i);
        };
        for (QLineEdit* e : {u->EditMedia, u->EditGeneral, u->EditNota1, u->EditNota2}) e->clear();
        QTest::keyClicks(u->EditMedia, media);
        QTest::keyClicks(u->EditGeneral, general);
        elegir(u->ComboMateria1, materia1);
        QTest::keyClicks(u->EditNota1, nota1);
        elegir(u->ComboMateria2, materia2);
        QTest::keyClicks(u->EditNota2, nota2);
        QTest::mouseClick(u->BotCalcular, Qt::LeftButton);
    }
    void elegirGrado(const std::string& nombre) {
        auto* combo = nota()->ui()->ComboGrado;
        const int i = combo->findText(qtexto(nombre));
        QVERIFY(i > 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

private slots:
    void init() {
        QVERIFY(montar(true));
        QTest::mouseClick(f1->ui()->MenuNota, Qt::LeftButton);
        QVERIFY(nota()->isVisible());
        QVERIFY(!f1->isVisible());
    }
    void cleanup() { desmontar(); }

    void lasUniversidadesDeUnGradoLasAlcanzablesPrimero() {
        calcular("9,2", "8", "Biología", "9", "Química", "8,5");
        QVERIFY(nota()->notas().has_value());
        elegirGrado("Medicina");
        const int medicina = grado("Medicina");
        const auto& filas = nota()->filas();
        auto* u = nota()->ui();
        QCOMPARE(filas.size(), ofertasGrado(c(), medicina).size());
        QCOMPARE(u->TablaAlcance->rowCount(), static_cast<int>(filas.size()));
        const auto primeraQueNo =
            std::find_if(filas.begin(), filas.end(), [](const Alcance& a) { return !a.alcanza; });
        QVERIFY(primeraQueNo != filas.begin() && primeraQueNo != filas.end());  // both kinds for these marks
        QVERIFY(std::none_of(primeraQueNo, filas.end(), [](const Alcance& a) { return a.alcanza; }));
        const auto llegan =
            std::count_if(filas.begin(), filas.end(), [](const Alcance& a) { return a.alcanza; });
        QVERIFY(u->LabelResumen->text().contains(QString::number(llegan)));

        // A row clicked shows how its mark is made: 0,6 × 9,2 + 0,4 × 8 = 8,72 and,
        // at a public university, each subject times its weight.
        const auto publica =
            std::find_if(filas.begin(), filas.end(), [](const Alcance& a) { return a.conTabla; });
        QVERIFY(publica != filas.end());
        const int fila = static_cast<int>(publica - filas.begin());
        u->TablaAlcance->setCurrentCell(fila, 0);
        QStringList pasos;
        for (int i = 0; i < u->ListPasos->count(); ++i) pasos << u->ListPasos->item(i)->text();
        QVERIFY2(pasos.contains(T(textosNota::kAcceso) + QStringLiteral(": 8,720")),
                 qPrintable(pasos.join('|')));
        QVERIFY(pasos.contains(T(textosNota::kAdmision) + QStringLiteral(": ") +
                               u->TablaAlcance->item(fila, 2)->text()));
        QVERIFY(pasos.contains(qtexto(recortar(nombreUniversidad(c(), publica->universidad)))));
    }

    void unaNotaFueraDeLaEscalaSeRechaza_data() {
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("general");
        QTest::addColumn<int>("texto");
        QTest::newRow("average above 10")
            << QStringLiteral("11") << QStringLiteral("7") << textosNota::kNotaFuera;
        QTest::newRow("average not a number")
            << QStringLiteral("siete") << QStringLiteral("7") << textosNota::kNotaFuera;
        QTest::newRow("average below 5")
            << QStringLiteral("4,5") << QStringLiteral("7") << textosNota::kMediaFuera;
        QTest::newRow("general part missing") << QStringLiteral("7") << QString() << textosNota::kNotaFuera;
    }
    void unaNotaFueraDeLaEscalaSeRechaza() {
        QFETCH(QString, media);
        QFETCH(QString, general);
        QFETCH(int, texto);
        inst->plataforma.mensajes.clear();
        calcular(media, general);
        QCOMPARE(inst->plataforma.mensajes, QStringList{T(texto)});
        QVERIFY(!nota()->notas().has_value());
    }

    void unaMateriaRepetidaSeRechaza() {
        inst->plataforma.mensajes.clear();
        calcular("7", "7", "Biología", "6", "Biología", "8");
        QCOMPARE(inst->plataforma.mensajes, QStringList{T(textosNota::kRepetida)});
        QVERIFY(!nota()->notas().has_value());
    }

    void losGradosAlAlcanceEnUnaComunidad() {
        calcular("7", "6,5");
        auto* u = nota()->ui();
        QTest::mouseClick(u->BotPorComunidad, Qt::LeftButton);
        QCOMPARE(nota()->pantalla(), TFormNota::Pantalla::porComunidad);
        QVERIFY(u->ComboComunidad->isVisible() && !u->ComboGrado->isVisible());
        const int madrid = u->ComboComunidad->findData(13);
        u->ComboComunidad->setCurrentIndex(madrid);
        emit u->ComboComunidad->activated(madrid);
        const auto& filas = nota()->filas();
        QVERIFY(!filas.empty());
        QVERIFY(std::all_of(filas.begin(), filas.end(),
                            [](const Alcance& a) { return a.alcanza && a.comunidad == 13; }));
        QVERIFY(std::is_sorted(filas.begin(), filas.end(),
                               [](const Alcance& a, const Alcance& b) { return a.margen > b.margen; }));
    }

    void elInformeLlevaLasNotasYLasUniversidades() {
        calcular("9,2", "8", "Biología", "9", "Química", "8,5");
        elegirGrado("Medicina");
        QTemporaryDir carpeta;
        inst->plataforma.destinoPdf = carpeta.filePath(QStringLiteral("nota.pdf"));
        QTest::mouseClick(nota()->ui()->BotImprimir, Qt::LeftButton);
        QCOMPARE(inst->plataforma.dialogosImprimir, 1);
        const QString texto = textoDelPdf(inst->plataforma.destinoPdf, true);
        QVERIFY2(texto.contains(QStringLiteral("0,6 x 9,200 + 0,4 x 8,000 = 8,720")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Medicina")));
        const auto& primera = nota()->filas().front();
        QVERIFY(texto.contains(qtexto(recortar(nombreUniversidad(c(), primera.universidad)))));
        QVERIFY(texto.contains(qtexto(nombreComunidad(c(), primera.comunidad))));
    }

    void volverLlevaALaVentanaDeLaQueSeVino() {
        QTest::mouseClick(nota()->ui()->BotSalir, Qt::LeftButton);
        QVERIFY(!nota()->isVisible());
        QVERIFY(f1->isVisible());

        f6->mostrarCorte();
        QTest::mouseClick(f6->ui()->BotNota, Qt::LeftButton);
        QVERIFY(nota()->isVisible());
        QVERIFY(!f6->isVisible());
        QTest::mouseClick(nota()->ui()->BotSalir, Qt::LeftButton);
        QVERIFY(f6->isVisible());
    }
};

QTEST_MAIN(TestCalculadora)
#include "test_calculadora.moc"
