#include "app/programa.h"

#include "core/cargasfp.h"
#include "core/comunes.h"
#include "core/cuestionarios.h"
#include "guides/catU.h"
#include "guides/formlomce.h"
#include "menu/aviso.h"
#include "menu/bienvenidaU.h"
#include "menu/buscador.h"
#include "menu/form_menu.h"
#include "menu/principal.h"
#include "questionnaires/asistente.h"
#include "questionnaires/itinerarios.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "startup/traduccionesqt.h"
#include "startup/ventanas.h"
#include "statistics/est_grados.h"
#include "statistics/estadistica.h"
#include "university/MapaEstrellas.h"
#include "university/calculadora.h"
#include "university/grados.h"
#include "university/pasarelaFP.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
// questionnaires: advice and professions
#include "questionnaires/formconsejo.h"
#include "questionnaires/orientador.h"
#include "questionnaires/profeU.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <memory>

void enlazarEso(Ventanas& v) {
    auto* f2 = v.form2;
    if (!f2) return;
    // The grado medio questionnaire: the grado medio window opens in its questionnaire.
    if (auto* f3 = v.form3)
        QObject::connect(f2, &TForm2::cuestionarioGMPedido, f3, [f2, f3] {
            f2->hide();
            f3->abiertaEnLugarDe(*f2);  // leaving returns where the ESO window would
            f3->abrirCuestionario();
            f3->show();
            f3->raise();
        });
}

namespace {

// A window opened over the one that asked for it: its opening, then in front.
template <class Ventana, class Apertura>
auto abrirEncima(Ventana* w, Apertura abrir) {
    return [w, abrir] {
        abrir(*w);
        w->show();
        w->raise();
    };
}

// A window opened by the itineraries chart's more-information button: over the
// chart, which leaving it uncovers.
template <class Ventana, class Apertura>
auto abrirSobreEsquema(TForm2* esquema, Ventana* w, Apertura abrir) {
    return abrirEncima(w, [esquema, abrir](Ventana& v) {
        v.abiertaDesde(esquema, VentanaModulo::Procedencia::desdeMasInformacion);
        abrir(v);
    });
}

// Door `puerta` of the main menu opens `w` (prepared by `abrir`); leaving it
// returns to the menu.
template <class Ventana, class Apertura>
void registrarPuerta(Entorno& e, int puerta, Ventana* w, Apertura abrir) {
    e.ventanas.form0->registrarPuerta(puerta, [w, abrir, menu = e.ventanas.inicio]() -> QWidget* {
        w->abiertaDesde(menu, VentanaModulo::Procedencia::menu);
        abrir(*w);
        return w;
    });
}

}  // namespace

// The itineraries chart's doors and the LOMCE window, both ways.
void enlazarEsquema(Ventanas& v) {
    auto* f2 = v.form2;
    if (!f2) return;
    if (auto* lomce = v.flomce) {
        QObject::connect(f2, &TForm2::lomcePedido, lomce, [f2, lomce] {
            f2->hide();
            lomce->abrir();
            lomce->raise();
        });
        QObject::connect(lomce, &TFlomce::vuelta, f2, abrirEncima(f2, [](TForm2&) {}));
    }
    if (auto* f3 = v.form3)
        QObject::connect(f2, &TForm2::gradoMedioPedido, f3,
                         abrirSobreEsquema(f2, f3, [](TForm3& w) { w.abrir(false); }));
    if (auto* certificados = v.certifica)
        QObject::connect(f2, &TForm2::certificadosPedidos, certificados,
                         abrirSobreEsquema(f2, certificados, [](TCertifica& w) { w.abrir(); }));
    if (auto* basica = v.fIniPro)
        QObject::connect(f2, &TForm2::basicaPedida, basica,
                         abrirSobreEsquema(f2, basica, [](TFIniPro& w) { w.abrir(); }));
}

void enlazarExplorador(Ventanas& v) {
    auto* f1 = v.form1;
    if (!f1) return;
    if (auto* f7 = v.form7) {
        QObject::connect(f1, &TForm1::estrellasPedidas, f7, [f1, f7](const talvira::PresenciaComunidades& p) {
            f7->mostrar(p);
            f7->colocarSobre(*f1->cliente(), f1->zonaBotonesGrado());  // once shown, when its frame is known
        });
        QObject::connect(f1, &TForm1::estrellasRetiradas, f7, &TForm7::ocultar);
        QObject::connect(f7, &TForm7::comunidadPulsada, f1, &TForm1::comunidadEnEstrellas);
    }
    if (auto* f6 = v.form6) {
        QObject::connect(f1, &TForm1::cortePedido, f6, &TForm6::mostrarCorte);
        QObject::connect(f1, &TForm1::ponderacionPedida, f6, &TForm6::mostrarPonderacion);
        QObject::connect(f1, &TForm1::corteRetirado, f6, &QWidget::hide);
    }
    if (auto* nota = v.formNota) {
        QObject::connect(f1, &TForm1::notaPedida, nota, [nota, f1] { nota->abrir(f1); });
        if (auto* f6 = v.form6)
            QObject::connect(f6, &TForm6::notaPedida, nota, [nota, f6] { nota->abrir(f6); });
    }
    if (auto* est = v.formEstGra)
        QObject::connect(f1, &TForm1::estadisticasPedidas, est, [est, f1] { est->mostrarDesde(f1); });
}

void enlazarCatalogo(Ventanas& v) {
    // A degree's access requirements in the catalogue are the explorer's.
    if (auto* cat = v.formCat; cat && v.form1)
        QObject::connect(cat, &TFormCat::requisitosGradoPedidos, cat,
                         [cat, f1 = v.form1](int d) { cat->mostrarRequisitosGrado(f1->textoRequisitos(d)); });
}

void enlazarSuperior(Ventanas& v) {
    auto* f8 = v.form8;
    auto* est = v.estadisticas;
    if (!f8 || !est) return;
    QObject::connect(f8, &TForm8::estadisticaPedida, est,
                     [f8, est](TForm8::Estadistica e, int titulo, int categoria) {
                         switch (e) {
                             case TForm8::Estadistica::lugaresPorTitulo:
                                 est->labelEstad1Click(titulo);
                                 break;
                             case TForm8::Estadistica::porcentajePorFamilia:
                                 est->labelEstad3Click(false, categoria);
                                 break;
                             case TForm8::Estadistica::cifrasPorFamilia:
                                 est->labelEstad3Click(true, categoria);
                                 break;
                             case TForm8::Estadistica::estudiosEmpleo:
                                 est->labelEstad4Click(categoria);
                                 break;
                         }
                         est->mostrarDesde(f8);
                     });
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
        w->abiertaDesde(asistente, VentanaModulo::Procedencia::desdeAsistente);
        asistente->hide();
        preparar(*w);
        w->show();
        w->raise();
    });
}

void crearAsistente(Entorno& e) {
    auto* w = new TForm5(e);
    e.ventanas.form5 = w;
    registrarPuerta(e, 11, w, [](TForm5& f) { f.abrir(); });
    conectarAsistente(w, &TForm5::pedidoMedio, e, &Ventanas::form3, [](TForm3& f) { f.abrir(true); });
    conectarAsistente(w, &TForm5::pedidoItinerarios, e, &Ventanas::form2, [](TForm2& f) {
        f.abrirItinerarios();
        f.BotItinerariosClick();
    });
    conectarAsistente(w, &TForm5::pedidoCuestionarioEso, e, &Ventanas::form2,
                      [](TForm2& f) { f.abrirCuestionario(); });
    conectarAsistente(w, &TForm5::pedidasProfesiones, e, &Ventanas::profe,
                      [](Tprofe& f) { f.BotCuestioClick(); });
    conectarAsistente(w, &TForm5::pedidasCarreras, e, &Ventanas::form1,
                      [](TForm1& f) { f.botinformacionClick(); });
    conectarAsistente(w, &TForm5::pedidoConsejo, e, &Ventanas::formCon, [](TFormCon& f) { f.abrir(); });
    conectarAsistente(w, &TForm5::pedidaGarantia, e, &Ventanas::fIniPro, [](TFIniPro& f) { f.abrir(); });
    conectarAsistente(w, &TForm5::pedidosCertificados, e, &Ventanas::certifica,
                      [](TCertifica& f) { f.abrir(); });
    conectarAsistente(w, &TForm5::pedidoCatalogo, e, &Ventanas::formCat, [](TFormCat& f) { f.abrir(); });
    conectarAsistente(w, &TForm5::pedidoSuperior, e, &Ventanas::form8, [](TForm8& f) {
        f.abrir();
        f.MenuFP1Click();
    });
}

}  // namespace

// The search: the main menu's button and Ctrl+F in any window open it in place
// of the window in front, to which leaving it returns; a hit opens the window
// that shows it, at the item, and leaving that window comes back to the search.
namespace {

// The search's opener, as far as it is known: the window to which leaving the
// search returns.
using AbridorBusqueda = std::shared_ptr<QPointer<QWidget>>;

template <class Ventana, class Apertura>
void abrirDesdeBusqueda(TFormBuscar& busqueda, const AbridorBusqueda& abridor, Ventana* w, Apertura abrir) {
    if (!w) return;
    if (abridor->data() == w) {
        // The search was opened over this very window: the search takes its place,
        // so that leaving the window, then the search, goes where leaving the window went.
        busqueda.abiertaEnLugarDe(*w);
        *abridor = nullptr;
    }
    w->abiertaDesde(&busqueda, VentanaModulo::Procedencia::menu);
    busqueda.hide();
    w->show();
    w->raise();
    abrir(*w);  // shown first: what it puts beside itself (the star map) finds it in place
}

void abrirResultado(Ventanas& v, TFormBuscar& b, const AbridorBusqueda& abridor,
                    const talvira::ElementoBusqueda& r) {
    using T = talvira::TipoBusqueda;
    const int k = r.clave;
    switch (r.tipo) {
        case T::grado:
            return abrirDesdeBusqueda(b, abridor, v.form1, [k](TForm1& f) { f.abrirEnGrado(k); });
        case T::doble:
            return abrirDesdeBusqueda(b, abridor, v.form1, [k](TForm1& f) { f.abrirEnDobles(k); });
        case T::superior:
            return abrirDesdeBusqueda(b, abridor, v.form8, [k](TForm8& f) { f.abrirEnTitulo(k); });
        case T::medio:
            return abrirDesdeBusqueda(b, abridor, v.form3, [k](TForm3& f) { f.abrirEnTitulo(k); });
        case T::basica:
            return abrirDesdeBusqueda(b, abridor, v.fIniPro, [k](TFIniPro& f) { f.abrirEnTitulo(k); });
        case T::certificado:
            return abrirDesdeBusqueda(b, abridor, v.certifica,
                                      [k](TCertifica& f) { f.abrirEnCertificado(k); });
        case T::profesion:
            return abrirDesdeBusqueda(b, abridor, v.profe, [k](Tprofe& f) { f.mostrarProfesion(k); });
        case T::tema:
            return abrirDesdeBusqueda(b, abridor, v.form2, [k](TForm2& f) { f.abrirEnTema(k); });
    }
}

// Ctrl+F in the main menu or any module window, whichever control has the
// keyboard: the key is seen here before any control takes it. A modal dialog in
// front keeps it.
class AtajoBusqueda final : public QObject {
public:
    AtajoBusqueda(QWidget* menu, std::function<void(QWidget*)> abrir, QObject* padre)
        : QObject(padre), m_menu(menu), m_abrir(std::move(abrir)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType() ||
            !static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Find) ||
            QApplication::activeModalWidget())
            return false;
        QWidget* ventana = static_cast<QWidget*>(objeto)->window();
        if (ventana != m_menu && !qobject_cast<VentanaModulo*>(ventana)) return false;
        m_abrir(ventana);
        return true;
    }

private:
    QWidget* m_menu;
    std::function<void(QWidget*)> m_abrir;
};

void crearBuscador(Entorno& e) {
    auto& v = e.ventanas;
    auto* w = new TFormBuscar(e);
    v.buscador = w;
    auto abridor = std::make_shared<QPointer<QWidget>>();
    auto abrir = [w, abridor, &v](QWidget* desde) {
        if (desde != w) {
            *abridor = desde;
            w->abiertaDesde(desde, VentanaModulo::Procedencia::menu);
            // every window on show is covered; leaving the search shows the one it came from
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != w && t->isVisible() &&
                    (t == v.form0 || t == v.form7 || qobject_cast<VentanaModulo*>(t)))
                    t->hide();
            w->show();
            w->raise();
        }
        w->abrir();
    };
    if (auto* menu = v.form0) {
        QObject::connect(menu, &Tform0::busquedaPedida, w, [abrir, menu] { abrir(menu); });
        qApp->installEventFilter(new AtajoBusqueda(menu, abrir, w));
    }
    QObject::connect(
        w, &TFormBuscar::resultadoElegido, w,
        [&v, w, abridor](const talvira::ElementoBusqueda& r) { abrirResultado(v, *w, abridor, r); });
}

}  // namespace

std::vector<PasoCreacion> pasosCreacion() {
    auto crearExplorador = [](Entorno& e) {
        auto* w = new TForm1(e);
        e.ventanas.form1 = w;
        e.ventanas.formNota = new TFormNota(e, w->datos());
        enlazarExplorador(e.ventanas);
        registrarPuerta(e, 1, w, [](TForm1& f) { f.botinformacionClick(); });
    };
    // The ESO window: door 4 (chart and LOMCE) and door 9 (questionnaire).
    auto crearEso = [](Entorno& e) {
        auto* w = new TForm2(e);
        e.ventanas.form2 = w;
        registrarPuerta(e, 4, w, [](TForm2& f) { f.abrirItinerarios(); });
        registrarPuerta(e, 9, w, [](TForm2& f) { f.abrirCuestionario(); });
    };
    return {
        {"Tform0",
         [](Entorno& e) {
             auto* w = new Tform0(e);
             e.ventanas.form0 = w;
             e.ventanas.inicio = w;
             QObject::connect(w, &Tform0::mostradoPorPrimeraVez, w, [&v = e.ventanas] {
                 if (v.bienvenida) v.bienvenida->close();
             });
             // The counsellor's room reads nothing at start: it is built when first opened.
             w->registrarPuerta(10, [&e]() -> QWidget* {
                 auto& v = e.ventanas;
                 if (!v.orientador) v.orientador = new TFormOrientador(e);
                 v.orientador->abiertaDesde(v.inicio, VentanaModulo::Procedencia::menu);
                 v.orientador->abrir();
                 return v.orientador;
             });
         },
         10},
        {"TForm6", [](Entorno& e) { e.ventanas.form6 = new TForm6(e); }, 0},
        {"TEstadisticas", [](Entorno& e) { e.ventanas.estadisticas = new TEstadisticas(e); }, 0},
        {"TFormEstGra", [](Entorno& e) { e.ventanas.formEstGra = new TFormEstGra(e); }, 0},
        {"TForm7", [](Entorno& e) { e.ventanas.form7 = new TForm7(e); }, 20},
        {"TForm1", crearExplorador, 0},
        {"TForm8",
         [](Entorno& e) {
             auto* w = new TForm8(e);
             e.ventanas.form8 = w;
             enlazarSuperior(e.ventanas);
             registrarPuerta(e, 3, w, [](TForm8& f) { f.abrir(); });
         },
         30},
        {"TFormCon",
         [](Entorno& e) {
             talvira::cargarCuestionarioConsejo(e.comunes, e.plataforma);
             auto* w = new TFormCon(e);
             e.ventanas.formCon = w;
             registrarPuerta(e, 8, w, [](TFormCon& f) { f.abrir(); });
         },
         0},
        {"TForm2", crearEso, 40},
        {"TForm5", crearAsistente, 50},
        {"TForm3",
         [](Entorno& e) {
             auto* w = new TForm3(e);
             e.ventanas.form3 = w;
             enlazarEso(e.ventanas);
             registrarPuerta(e, 5, w, [](TForm3& f) { f.abrir(false); });
         },
         60},
        {"TForm4",
         [](Entorno& e) {
             e.ventanas.form4 = new TForm4(e);
             e.plataforma.ponerCajaPreguntas(e.ventanas.form4);
         },
         70},
        {"TFormmenu", [](Entorno& e) { e.ventanas.formmenu = new TFormmenu(e); }, 0},
        {"TFIniPro",
         [](Entorno& e) {
             auto* w = new TFIniPro(e);
             e.ventanas.fIniPro = w;
             // the programme chooser, created just before
             if (auto* eleccion = e.ventanas.formmenu)
                 QObject::connect(w, &TFIniPro::eleccionPedida, eleccion, &TFormmenu::elegir);
             registrarPuerta(e, 6, w, [](TFIniPro& f) { f.abrir(); });
         },
         80},
        {"TCertifica",
         [](Entorno& e) {
             auto* w = new TCertifica(e);
             e.ventanas.certifica = w;
             e.ventanas.form0->registrarDejar([w, menu = e.ventanas.inicio] {
                 w->abiertaDesde(menu, VentanaModulo::Procedencia::menu);
                 w->abrir();
                 return w;
             });
         },
         90},
        {"Tprofe",
         [](Entorno& e) {
             talvira::cargarCuestionarioProfesiones(e.comunes, e.plataforma);
             auto* w = new Tprofe(e);
             e.ventanas.profe = w;
             registrarPuerta(e, 7, w, [](Tprofe& f) { f.BotCuestioClick(); });
         },
         100},
        {"TFormCat",
         [](Entorno& e) {
             auto* w = new TFormCat(e);
             e.ventanas.formCat = w;
             enlazarCatalogo(e.ventanas);
             registrarPuerta(e, 2, w, [](TFormCat& f) { f.abrir(); });
         },
         0},
        {"TFlomce",
         [](Entorno& e) {
             e.ventanas.flomce = new TFlomce(e);
             enlazarEsquema(e.ventanas);
         },
         0},
        // Last: its index is built from the tables every window before it has loaded.
        {"TFormBuscar", crearBuscador, 0},
    };
}

void usarFuentesDelPrograma(const std::string& carpeta) {
    // FONTCONFIG_FILE set by the user or the system wins.
    const std::string fichero = carpeta + "/fuentes.conf";
    if (!std::getenv("FONTCONFIG_FILE") && QFile::exists(QString::fromStdString(fichero)))
        qputenv("FONTCONFIG_FILE", QByteArray::fromStdString(fichero));
}

namespace {

// The window icon, every size the program folder has (none: the desktop's default).
void ponerIconoDelPrograma() {
    QIcon icono;
    for (const auto& f : QDir(QStringLiteral("icono")).entryInfoList({QStringLiteral("talvira-*.png")}))
        icono.addFile(f.filePath());
    if (!icono.isNull()) QApplication::setWindowIcon(icono);
}

// Runs `accion` once, when `ventana` has been drawn for the first time.
class TrasPrimerDibujo final : public QObject {
public:
    TrasPrimerDibujo(QWidget& ventana, std::function<void()> accion)
        : QObject(&ventana), m_accion(std::move(accion)) {
        ventana.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_accion();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_accion;
};

void trasPrimerDibujo(QWidget& ventana, std::function<void()> accion) {
    new TrasPrimerDibujo(ventana, std::move(accion));
}

}  // namespace

int ejecutarPrograma(int argc, char** argv) {
    usarFuentesDelPrograma(talvira::carpetaEjecutable());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvira"));
    QGuiApplication::setDesktopFileName(QStringLiteral("talvira"));  // its launcher's entry

    instalarTraduccionesQt(app, "");  // Castilian until the configuration says otherwise
    PlataformaQt plataforma;
    auto comunes = std::make_unique<talvira::Comunes>();
    comunes->ficheroIdiomaUsuario =
        talvira::rutaIdiomaUsuario(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    Recursos recursos;

    std::vector<std::string> parametros;
    for (const auto& a : QApplication::arguments().mid(1)) parametros.push_back(a.toStdString());
    const auto* pantalla = QGuiApplication::primaryScreen();
    const int alto = pantalla ? pantalla->geometry().height() : 768;
    if (pantalla) {
        comunes->anchoDisponible = pantalla->availableGeometry().width();
        comunes->altoDisponible = pantalla->availableGeometry().height();
    }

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
    // Decoding the icon's pictures and building the search's index wait until the
    // main menu is on the screen (before a key can reach the search).
    trasPrimerDibujo(*ventanas.form0, [&ventanas] {
        ponerIconoDelPrograma();
        if (ventanas.buscador) ventanas.buscador->prepararIndice();
    });
    ventanas.form0->show();
    const int resultado = app.exec();
    comunes->liberarRecursos();
    recursos.liberar();
    return resultado;
}
