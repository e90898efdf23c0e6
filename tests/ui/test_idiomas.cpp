// The program started in each translated language that is installed beside it:
// every window, as the program creates them, shows that language's interface
// texts and none of the Castilian ones, and no window misses a file the language
// folder has.

#include "core/avisos.h"
#include "core/cargadores.h"
#include "core/configuracion.h"
#include "core/fichero.h"
#include "core/formatos.h"
#include "core/textos.h"
#include "menu/bienvenidaU.h"
#include "questionnaires/orientador.h"
#include "university/calculadora.h"
#include "ventanas_prueba.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

namespace {

// The test installation with the language chosen in its configuration.
struct InstalacionEnIdioma : CarpetaPrograma {
    std::unique_ptr<TBienvenida> bienvenida;
    std::unique_ptr<ProgramaCreado> programa;  // deleted before the splash

    explicit InstalacionEnIdioma(std::uint8_t idioma) {
        enlazarDatos();
        QFile clave(carpeta.filePath(QStringLiteral("clave15")));
        clave.setPermissions(clave.permissions() | QFileDevice::WriteOwner);
        if (clave.open(QIODevice::ReadWrite) && clave.seek(talvira::centro::kOffsetIdioma))
            clave.write(reinterpret_cast<const char*>(&idioma), 1);
        clave.close();
        arrancar();
        if (!arrancado) return;
        bienvenida = std::make_unique<TBienvenida>(*comunes, recursos);
        ventanas.bienvenida = bienvenida.get();
        programa = std::make_unique<ProgramaCreado>(entorno);
        ventanas.orientador = new TFormOrientador(entorno);  // built when first opened
    }
};

// The main menu's language panel keeps its captions in every language.
bool deLaConfiguracion(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("PanelConfig")) return true;
    return false;
}

// Every caption a window shows or may show: its title, its labels, buttons and frames.
QStringList rotulos(const QWidget* w) {
    QStringList r{w->windowTitle()};
    for (const auto* l : w->findChildren<QLabel*>())
        if (!deLaConfiguracion(l)) r << l->text();
    for (const auto* b : w->findChildren<QAbstractButton*>())
        if (!deLaConfiguracion(b)) r << b->text();
    for (const auto* g : w->findChildren<QGroupBox*>()) r << g->title();
    for (auto& s : r) s = s.trimmed();
    r.removeAll(QString());
    return r;
}

}  // namespace

class TestIdiomas : public QObject {
    Q_OBJECT

private slots:
    void cadaVentanaEnSuIdioma() {
        talvira::AvisosGuardados avisos;
        bool error = false;
        auto tablaCastellano = talvira::tabla75();
        QVERIFY(talvira::cargarTextos(talvira::ContextoCarga{avisos, error},
                                      std::string(TALVIRA_APP_DIR) + "/textos", tablaCastellano));
        talvira::Textos castellano;
        castellano.copiarTextos(tablaCastellano);

        int probados = 0;
        for (std::uint8_t idioma = 1; idioma <= 3; ++idioma) {
            const std::string carpetaIdioma = talvira::carpetaDeIdioma(idioma);
            if (!QFileInfo::exists(QStringLiteral(TALVIRA_APP_DIR "/") +
                                   QString::fromStdString(carpetaIdioma) + QStringLiteral("textos")))
                continue;
            ++probados;
            InstalacionEnIdioma inst(idioma);
            QVERIFY2(inst.arrancado, carpetaIdioma.c_str());
            QCOMPARE(inst.comunes->carpetaIdioma, carpetaIdioma);
            const auto& textos = inst.comunes->textos;

            // The texts that differ between the two languages, by what each says.
            QSet<QString> propios, ajenos, todos, mismos;
            for (int n = 1; n <= talvira::Textos::kUltimo; ++n) {
                const auto a = QString::fromStdString(castellano.t(n)).trimmed();
                const auto b = QString::fromStdString(textos.t(n)).trimmed();
                todos << b;
                if (a == b) {
                    mismos << a;
                    continue;
                }
                if (!b.isEmpty()) propios << b;
                if (!a.isEmpty()) ajenos << a;
            }
            for (const auto& t : std::as_const(propios)) ajenos.remove(t);

            const QList<QPair<const char*, QWidget*>> ventanas{
                {"main menu", inst.ventanas.form0},
                {"degrees", inst.ventanas.form1},
                {"cut-off marks", inst.ventanas.form6},
                {"star map", inst.ventanas.form7},
                {"statistics", inst.ventanas.estadisticas},
                {"degree statistics", inst.ventanas.formEstGra},
                {"grado superior", inst.ventanas.form8},
                {"advice", inst.ventanas.formCon},
                {"ESO", inst.ventanas.form2},
                {"assistant", inst.ventanas.form5},
                {"grado medio", inst.ventanas.form3},
                {"question box", inst.ventanas.form4},
                {"programmes", inst.ventanas.formmenu},
                {"basic training", inst.ventanas.fIniPro},
                {"certificates", inst.ventanas.certifica},
                {"professions", inst.ventanas.profe},
                {"catalogue", inst.ventanas.formCat},
                {"LOMCE", inst.ventanas.flomce},
                {"admission marks", inst.ventanas.formNota},
                {"counsellor's room", inst.ventanas.orientador},
            };
            for (const auto& [nombre, w] : ventanas) {
                const QString donde = QString::fromStdString(carpetaIdioma) + QLatin1Char(' ') + nombre;
                QVERIFY2(w, qPrintable(donde));
                int traducidos = 0, deTextos = 0, iguales = 0;
                QStringList enCastellano;
                for (const auto& r : rotulos(w)) {
                    if (propios.contains(r)) ++traducidos;
                    if (todos.contains(r)) ++deTextos;
                    if (mismos.contains(r)) ++iguales;
                    if (ajenos.contains(r)) enCastellano << r;
                }
                // (a window whose texts read the same in both languages, as the question box's
                // "Sí" and "No", or that has none, as the star map, has nothing to show)
                QVERIFY2(traducidos > 0 || deTextos == iguales,
                         qPrintable(donde + ": no caption in the language"));
                QVERIFY2(enCastellano.isEmpty(),
                         qPrintable(donde + ": " + enCastellano.join(QStringLiteral(" | "))));
            }

            // A file of the language folder that exists is never reported missing.
            for (const auto& m : std::as_const(inst.plataforma.mensajes)) {
                const auto abre = m.indexOf(QLatin1Char('(')), cierra = m.indexOf(QLatin1Char(')'));
                if (!m.startsWith(QStringLiteral("Faltan ficheros")) || abre < 0 || cierra < abre) continue;
                const auto fichero = m.mid(abre + 1, cierra - abre - 1);
                QVERIFY2(!QFileInfo::exists(QStringLiteral(TALVIRA_APP_DIR "/") + fichero), qPrintable(m));
            }
        }
        if (probados == 0) QSKIP("no translated language is installed");
    }
};

QTEST_MAIN(TestIdiomas)
#include "test_idiomas.moc"
