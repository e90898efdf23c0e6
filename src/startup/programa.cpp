#include "startup/programa.h"

#include "core/comunes.h"
#include "menu/aviso.h"
#include "menu/bienvenidaU.h"
#include "menu/form_menu.h"
#include "menu/principal.h"
#include "questionnaires/asistente.h"
#include "core/cargasfp.h"
#include "vocational/medio.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "startup/traduccionesqt.h"
#include "startup/ventanas.h"
#include "statistics/est_grados.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "university/pasarelaFP.h"
#include "core/cuestionarios.h"
#include "questionnaires/itinerarios.h"
// questionnaires: advice and professions
#include "questionnaires/formconsejo.h"
#include "questionnaires/profeU.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <memory>

void enlazarEso(Ventanas& v) {
    auto* f2 = v.form2;
    if (!f2) return;
    // The grado medio questionnaire: for now the grado medio window opens at its start screen.
    if (auto* f3 = v.form3)
        QObject::connect(f2, &TForm2::cuestionarioGMPedido, f3, [f2, f3] {
            f2->hide();
            f3->abrir(false);
            f3->show();
            f3->raise();
        });
}

void enlazarExplorador(Ventanas& v) {
    auto* f1 = v.form1;
    if (!f1) return;
    if (auto* f7 = v.form7) {
        QObject::connect(f1, &TForm1::estrellasPedidas, f7, [f1, f7](const talvira::PresenciaComunidades& p) {
            f7->colocarSobre(*f1->cliente());
            f7->mostrar(p);
        });
        QObject::connect(f1, &TForm1::estrellasRetiradas, f7, &TForm7::ocultar);
        QObject::connect(f7, &TForm7::comunidadPulsada, f1, &TForm1::comunidadEnEstrellas);
    }
    if (auto* f6 = v.form6) {
        QObject::connect(f1, &TForm1::cortePedido, f6, &TForm6::mostrarCorte);
        QObject::connect(f1, &TForm1::ponderacionPedida, f6, &TForm6::mostrarPonderacion);
        QObject::connect(f1, &TForm1::corteRetirado, f6, &QWidget::hide);
    }
    if (auto* est = v.formEstGra)
        QObject::connect(f1, &TForm1::estadisticasPedidas, est, [est, f1] { est->mostrarDesde(f1); });
}

// The guided assistant: door 11, and every window it opens, each returning to it
// when left. The windows are looked up when asked for, so those created after
// the assistant are found too.
namespace {

template <class Ventana, class Preparar>
void conectarAsistente(TForm5* asistente, void (TForm5::*pedido)(), Entorno& e, Ventana* Ventanas::*ventana,
                       Preparar preparar) {
    QObject::connect(asistente, pedido, asistente, [asistente, ventana, preparar, &e] {
        Ventana* w = e.ventanas.*ventana;
        if (!w) return;
        e.comunes.desdeAsistente = true;
        asistente->hide();
        preparar(*w);
        w->show();
        w->raise();
    });
}

void crearAsistente(Entorno& e) {
    auto* w = new TForm5(e);
    e.ventanas.form5 = w;
    e.ventanas.asistente = w;
    e.ventanas.form0->registrarPuerta(11, [w, &c = e.comunes] {
        c.desdeAsistente = true;
        w->abrir();
        return w;
    });
    conectarAsistente(w, &TForm5::pedidoMedio, e, &Ventanas::form3, [](TForm3& f) { f.abrir(true); });
    conectarAsistente(w, &TForm5::pedidoItinerarios, e, &Ventanas::form2, [](TForm2& f) { f.abrirItinerarios(); });
    conectarAsistente(w, &TForm5::pedidoCuestionarioEso, e, &Ventanas::form2,
                      [](TForm2& f) { f.abrirCuestionario(); });
    conectarAsistente(w, &TForm5::pedidasProfesiones, e, &Ventanas::profe, [](Tprofe& f) { f.BotCuestioClick(); });
    conectarAsistente(w, &TForm5::pedidasCarreras, e, &Ventanas::form1, [](TForm1& f) { f.botinformacionClick(); });
    conectarAsistente(w, &TForm5::pedidoConsejo, e, &Ventanas::formCon, [](TFormCon& f) { f.abrir(); });
}

}  // namespace

std::vector<PasoCreacion> pasosCreacion() {
    auto crearExplorador = [](Entorno& e) {
        auto* w = new TForm1(e);
        e.ventanas.form1 = w;
        enlazarExplorador(e.ventanas);
        e.ventanas.form0->registrarPuerta(1, [w] {
            w->botinformacionClick();
            return w;
        });
    };
    // The ESO window: door 4 (chart and LOMCE) and door 9 (questionnaire).
    auto crearEso = [](Entorno& e) {
        auto* w = new TForm2(e);
        e.ventanas.form2 = w;
        e.ventanas.form0->registrarPuerta(4, [w] {
            w->abrirItinerarios();
            return w;
        });
        e.ventanas.form0->registrarPuerta(9, [w] {
            w->abrirCuestionario();
            return w;
        });
    };
    return {
        {"Tform0", [](Entorno& e) { e.ventanas.form0 = new Tform0(e); }, 10},
        {"TForm6", [](Entorno& e) { e.ventanas.form6 = new TForm6(e); }, 0},
        {"TEstadisticas", {}, 0},
        {"TFormEstGra", [](Entorno& e) { e.ventanas.formEstGra = new TFormEstGra(e); }, 0},
        {"TForm7", [](Entorno& e) { e.ventanas.form7 = new TForm7(e); }, 20},
        {"TForm1", crearExplorador, 0},
        // The windows not built yet still load, in their place, what they load at creation.
        {"TForm8", [](Entorno& e) { talvira::cargarFicherosSuperior(e.comunes, e.plataforma); }, 30},
        {"TFormCon",
         [](Entorno& e) {
             talvira::cargarCuestionarioConsejo(e.comunes, e.plataforma);
             auto* w = new TFormCon(e);
             e.ventanas.formCon = w;
             e.ventanas.form0->registrarPuerta(8, [w] {
                 w->abrir();
                 return w;
             });
         },
         0},
        {"TForm2", crearEso, 40},
        {"TForm5", crearAsistente, 50},
        {"TForm3",
         [](Entorno& e) {
             auto* w = new TForm3(e);
             e.ventanas.form3 = w;
             enlazarEso(e.ventanas);
             e.ventanas.form0->registrarPuerta(5, [w] {
                 w->abrir(false);
                 return w;
             });
         },
         60},
        {"TForm4", [](Entorno& e) { e.ventanas.form4 = new TForm4(e); }, 70},
        {"TFormmenu", [](Entorno& e) { e.ventanas.formmenu = new TFormmenu(e); }, 0},
        {"TFIniPro", [](Entorno& e) { talvira::cargarFicherosIniPro(e.comunes, e.plataforma); }, 80},
        {"TCertifica", [](Entorno& e) { talvira::cargarFicherosCertificados(e.comunes, e.plataforma); }, 90},
        {"Tprofe",
         [](Entorno& e) {
             talvira::cargarCuestionarioProfesiones(e.comunes, e.plataforma);
             auto* w = new Tprofe(e);
             e.ventanas.profe = w;
             e.ventanas.form0->registrarPuerta(7, [w] {
                 w->BotCuestioClick();
                 return w;
             });
         },
         100},
        {"TFormCat", {}, 0},
        {"TFlomce", {}, 0},
    };
}

int ejecutarPrograma(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvira"));

    instalarTraduccionesQt(app, "");  // Castilian until the configuration says otherwise
    PlataformaQt plataforma;
    auto comunes = std::make_unique<talvira::Comunes>();
    Recursos recursos;

    std::vector<std::string> parametros;
    for (const auto& a : QApplication::arguments().mid(1)) parametros.push_back(a.toStdString());
    const int alto =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().height() : 768;

    const bool arrancado =
        talvira::arrancar(*comunes, plataforma, talvira::carpetaEjecutable(), parametros, alto,
                          [&](talvira::Comunes& c) { recursos.cargar(c, plataforma); });
    if (!arrancado) return 1;  // configuration or texts missing: the message has been acknowledged
    instalarTraduccionesQt(app, comunes->carpetaIdioma);

    TBienvenida bienvenida(*comunes, recursos);
    bienvenida.show();
    bienvenida.avanzar(5);

    Ventanas ventanas;
    ventanas.bienvenida = &bienvenida;
    Entorno entorno{*comunes, recursos, plataforma, ventanas};
    for (const auto& paso : pasosCreacion()) {
        if (paso.crear) paso.crear(entorno);
        if (paso.progreso) bienvenida.avanzar(paso.progreso);
    }

    if (ventanas.form0->terminacionPedida()) return 1;  // a picture of the main menu is missing
    ventanas.form0->show();
    const int resultado = app.exec();
    comunes->liberarRecursos();
    recursos.liberar();
    return resultado;
}
