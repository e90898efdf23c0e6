// The search on the compiled data set, every window built by the program's own
// creation steps: the main menu's button opens it; typing lists the hits of
// each kind under their headings; choosing a hit (by the keyboard or a click)
// opens the window that shows it, at that item; leaving that window comes back
// to the search, and leaving the search back to where it was opened (Ctrl+F
// from a module window included).

#include "core/esquema.h"
#include "core/texto.h"
#include "instalacion_prueba.h"
#include "menu/buscador.h"
#include "questionnaires/esquemaitinerarios.h"
#include "ui_buscador.h"
#include "ui_certifiU.h"
#include "ui_grados.h"
#include "ui_principal.h"
#include "ui_profeU.h"
#include "ventanas_prueba.h"

#include <QtTest>

using T = talvira::TipoBusqueda;
Q_DECLARE_METATYPE(T)

class TestBusqueda : public QObject {
    Q_OBJECT

    ProgramaEnPrueba prog;
    Ventanas* v = nullptr;
    TFormBuscar* b = nullptr;

    // The kinds whose headings are listed, in order.
    QList<T> tiposListados() const {
        QList<T> r;
        int tipo = -1;
        for (int f = 0; f < b->ui()->ListResultados->count(); ++f)
            if (const auto* e = b->elementoDeFila(f); e && static_cast<int>(e->tipo) != tipo) {
                tipo = static_cast<int>(e->tipo);
                r << e->tipo;
            }
        return r;
    }
    // The first row of kind `tipo` named `nombre`; -1 when none is listed.
    int filaDe(T tipo, const QString& nombre) const {
        for (int f = 0; f < b->ui()->ListResultados->count(); ++f)
            if (const auto* e = b->elementoDeFila(f); e && e->tipo == tipo && qtexto(e->nombre) == nombre)
                return f;
        return -1;
    }
    void escribir(const QString& consulta) {
        b->ui()->EditBuscar->clear();
        QTest::keyClicks(b->ui()->EditBuscar, consulta);
    }
    void abrirDesdeElMenu() {
        QTest::mouseClick(prog.menu->ui()->BotBuscar, Qt::LeftButton);
        QVERIFY(b->isVisible());
        QVERIFY(!prog.menu->isVisible());
    }

private slots:
    void init() {
        QVERIFY(prog.montar());
        v = &prog.inst->ventanas;
        b = v->buscador;
        QVERIFY(b);
    }
    void cleanup() { prog.desmontar(); }

    void escribirListaCadaTipo_data() {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QList<T>>("tipos");
        QTest::newRow("enfermeria") << "enfermeria" << QList<T>{T::grado, T::doble, T::medio, T::profesion};
        QTest::newRow("mecanica") << "mecanica"
                                  << QList<T>{T::grado, T::doble, T::superior, T::medio, T::certificado};
        QTest::newRow("informatica") << "INFORMÁTICA"
                                     << QList<T>{T::grado, T::doble, T::superior, T::medio, T::basica};
        QTest::newRow("peluqueria") << "peluqueria"
                                    << QList<T>{T::superior, T::medio, T::basica, T::certificado,
                                                T::profesion};
        QTest::newRow("certificate code") << "impq0108" << QList<T>{T::certificado};
        QTest::newRow("topic") << "grado medio" << QList<T>{T::tema};
    }
    void escribirListaCadaTipo() {
        QFETCH(QString, consulta);
        QFETCH(QList<T>, tipos);
        abrirDesdeElMenu();
        escribir(consulta);
        const auto listados = tiposListados();
        for (T t : tipos) QVERIFY2(listados.contains(t), qPrintable(QString::number(static_cast<int>(t))));
        // each group under its heading (the kind's text and its icon), each hit named for the screen reader
        auto* lista = b->ui()->ListResultados;
        int tipo = -1;
        for (int f = 0; f < lista->count(); ++f) {
            const auto* e = b->elementoDeFila(f);
            if (!e) continue;
            if (static_cast<int>(e->tipo) != tipo) {
                tipo = static_cast<int>(e->tipo);
                const auto* cabecera = lista->item(f - 1);
                QVERIFY(!b->elementoDeFila(f - 1));
                QVERIFY(cabecera->text().startsWith(prog.T(835 + tipo)));
                QVERIFY(!cabecera->icon().isNull());
                QCOMPARE(cabecera->flags(), Qt::NoItemFlags);  // the arrows pass it by
            }
            QVERIFY(lista->item(f)->data(Qt::AccessibleTextRole).toString().startsWith(prog.T(835 + tipo)));
            QVERIFY(lista->item(f)->text().contains(qtexto(e->nombre)));
        }
    }

    void sinResultadosOConsultaCorta() {
        abrirDesdeElMenu();
        for (const auto& [consulta, texto] :
             {std::pair{QStringLiteral("zzqxw"), 843}, std::pair{QStringLiteral("e"), 850}}) {
            escribir(consulta);
            QCOMPARE(b->ui()->ListResultados->count(), 1);
            QCOMPARE(b->ui()->ListResultados->item(0)->text(), prog.T(texto));
            QVERIFY(!b->elementoDeFila(0));
        }
        escribir(QString());
        QCOMPARE(b->ui()->ListResultados->count(), 0);
    }

    // One hit of each kind opens its window at the item; leaving it shows the search again.
    void elegirAbreSuVentanaEnElElemento_data() {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<T>("tipo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("degree") << "enfermeria" << T::grado << "Enfermería";
        QTest::newRow("double degree") << "enfermeria" << T::doble << "Enfermería + Fisioterapia";
        QTest::newRow("grado superior")
            << "peluqueria" << T::superior << "Estilismo y Dirección de Peluquería";
        QTest::newRow("grado medio") << "enfermeria" << T::medio << "Cuidados Auxiliares de Enfermería";
        QTest::newRow("basic") << "peluqueria" << T::basica << "Peluquería y Estética";
        QTest::newRow("certificate") << "IMPQ0108" << T::certificado << "Servicios auxiliares de peluquería";
        QTest::newRow("profession") << "peluqueria" << T::profesion << "Peluquero";
        QTest::newRow("topic") << "grado medio" << T::tema << "CICLOS FORMATIVOS DE GRADO MEDIO";
    }
    void elegirAbreSuVentanaEnElElemento() {
        QFETCH(QString, consulta);
        QFETCH(T, tipo);
        QFETCH(QString, nombre);
        abrirDesdeElMenu();
        escribir(consulta);
        const int fila = filaDe(tipo, nombre);
        QVERIFY(fila >= 0);
        const int clave = b->elementoDeFila(fila)->clave;
        auto* lista = b->ui()->ListResultados;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(fila)).center());
        QVERIFY(!b->isVisible());

        VentanaModulo* w = nullptr;
        auto& c = prog.c();
        switch (tipo) {
            case T::grado:
                w = v->form1;
                QCOMPARE(v->form1->pantalla(), TForm1::Pantalla::gradosRama);
                QCOMPARE(v->form1->estado().carreraActual, clave);
                QCOMPARE(v->form1->ui()->listgrados->currentItem()->text().trimmed(), nombre);
                QVERIFY(v->form7->isVisible());  // the star map over its universities
                break;
            case T::doble:
                w = v->form1;
                QCOMPARE(v->form1->pantalla(), TForm1::Pantalla::menuDobles);
                QVERIFY(v->form1->ui()->listSel2->isVisible());
                QVERIFY(!v->form1->ui()
                             ->listSel2->findItems(QStringLiteral("Fisioterapia"), Qt::MatchContains)
                             .isEmpty());
                break;
            case T::superior:
                w = v->form8;
                QCOMPARE(v->form8->pantalla(), TForm8::Pantalla::submenu);
                QCOMPARE(v->form8->tituloActual(), clave);
                break;
            case T::medio:
                w = v->form3;
                QCOMPARE(v->form3->pantalla(), TForm3::Pantalla::titulo);
                QCOMPARE(v->form3->tituloActual(), clave);
                break;
            case T::basica:
                w = v->fIniPro;
                QVERIFY(c.modoBasica);
                QCOMPARE(v->fIniPro->pantalla(), TFIniPro::Pantalla::titulo);
                QCOMPARE(v->fIniPro->tituloActual(), clave);
                break;
            case T::certificado:
                w = v->certifica;
                QCOMPARE(v->certifica->certificadoElegido(), clave);
                QCOMPARE(v->certifica->ui()->LabelTitulo->text(), nombre);
                QVERIFY(v->certifica->ui()->PanelResul->isVisible());
                break;
            case T::profesion:
                w = v->profe;
                QCOMPARE(v->profe->rondas().profesiones(), std::vector<int>{clave});
                QVERIFY(v->profe->ui()->PanelResul->isVisible());
                QVERIFY(v->profe->ui()->LabelTit3->text().contains(nombre));
                QVERIFY(!v->profe->ui()->ListTit->toPlainText().isEmpty());  // the studies that lead to it
                break;
            case T::tema: {
                w = v->form2;
                auto& esquema = v->form2->esquema();
                QVERIFY(esquema.esquemaVisible() && !esquema.esquemaAnimandose());
                QCOMPARE(esquema.nodoElegido(), talvira::esquema::nodoDeTema(clave));
                QVERIFY(esquema.List_Sel()->isVisible());
                QVERIFY(esquema.List_Sel()->item(0)->text().contains(nombre));
                break;
            }
        }
        QVERIFY(w->isVisible());

        w->volver();
        QVERIFY(!w->isVisible());
        QVERIFY(b->isVisible());
        QCOMPARE(b->ui()->EditBuscar->text(), consulta);  // the same hits to choose another
        QVERIFY(filaDe(tipo, nombre) >= 0);
        QTest::mouseClick(b->ui()->BotVolver, Qt::LeftButton);
        QVERIFY(!b->isVisible());
        QVERIFY(prog.menu->isVisible());
    }

    // Ctrl+F in a module window opens the search in its place; the keyboard alone
    // chooses a hit; opened over the very window it then shows, leaving that window
    // and then the search goes where leaving the window would have gone.
    void controlFTecladoYVuelta() {
        pasarPuerta(*prog.menu, 5);
        auto* f3 = v->form3;
        QVERIFY(f3->isVisible());
        QTest::keyClick(f3, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(b->isVisible());
        QVERIFY(!f3->isVisible());
        QTest::keyClick(b, Qt::Key_Escape);  // leaving: back to the window it came from
        QVERIFY(!b->isVisible());
        QVERIFY(f3->isVisible());

        QTest::keyClick(f3, Qt::Key_F, Qt::ControlModifier);
        auto* campo = b->ui()->EditBuscar;
        auto* lista = b->ui()->ListResultados;
        escribir(QStringLiteral("cuidados auxiliares de enfermeria"));
        campo->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(b));
        QTest::keyClick(campo, Qt::Key_Down);  // to the first hit, over its heading
        QCOMPARE(QApplication::focusWidget(), lista);
        QVERIFY(b->elementoDeFila(lista->currentRow()));
        const int titulo = b->elementoDeFila(lista->currentRow())->clave;
        QTest::keyClick(lista, Qt::Key_Up);  // and back to the field
        QCOMPARE(QApplication::focusWidget(), campo);
        QTest::keyClick(campo, Qt::Key_Return);  // Enter in the field: the first hit
        QVERIFY(f3->isVisible());
        QCOMPARE(f3->tituloActual(), titulo);

        f3->volver();
        QVERIFY(b->isVisible());
        b->volver();
        QVERIFY(prog.menu->isVisible());
        QVERIFY(!f3->isVisible());
    }
};

QTEST_MAIN(TestBusqueda)
#include "test_busqueda.moc"
