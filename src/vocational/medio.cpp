#include "vocational/medio.h"

#include "core/comunes.h"
#include "core/filas.h"
#include "core/listadofp.h"
#include "core/nombrestextos.h"
#include "core/ofertasfp.h"
#include "core/provincias.h"
#include "core/texto.h"
#include "core/titulosfp.h"
#include "core/universidad.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/recursos.h"
#include "startup/salidaresultados.h"
#include "ui_medio.h"
#include "vocational/lugaresfp.h"
#include "widgets/encajar.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/pulsaciones.h"
#include "widgets/rejilla.h"

#include <QCloseEvent>

#include <algorithm>

namespace txt = talvira::txt;

namespace {

constexpr auto kTipo = talvira::TipoFp::medio;

// Icons (of the main menu's icon list) of the family headers 1..24 (index 0 unused).
constexpr int kIconoCabecera[25] = {-1, 1, 31, 39, 2, 32, 3,  36, 4,  33, 0,  18, 37,
                                    19, 7, 12, 38, 8, 35, 21, 16, 40, 14, 41, 42};
constexpr int kAltoFamilias = 169;
constexpr int kLadoFlecha = 32;  // the questionnaire's arrows
// Its print button's caption is the same in every language.
constexpr auto kImprimirCuestionario = "Imprimir Cuestionario y Título elegido";

}  // namespace

TForm3::TForm3(Entorno& entorno)
    : VentanaDiseno(entorno, QStringLiteral("Form3")),
      m_titulos(entorno, {kTipo, kIconoCabecera, kAltoFamilias}),
      m_cuestionario(entorno),
      TimerEstrellas(m_titulos.TimerEstrellas),
      TimerParpadeo(m_titulos.TimerParpadeo),
      TimerReduce(m_cuestionario.TimerReduce),
      TimerAyu(m_cuestionario.TimerAyu) {}

TForm3::~TForm3() = default;

void TForm3::construirControles() {
    pintarFondos();
    crearVentana();
    heli.setInterval(1);
    mostrarInicio();
}

void TForm3::pintarFondos() {
    auto& u = *m_ui;
    pintarMarco(u.degradeMapa2, u.TilArr, u.TilIzq, u.TilDer);
}

void TForm3::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    m_titulos.ponerControles({u.ListPreFam, u.ListTit, u.Labeltitulo, u.PanelSelTit, u.PanelCarSel,
                              u.listSelFP, u.reja, u.mapa, u.PanelEstrellas, u.PanelMapa});

    for (Etiqueta* e : {u.LabelFP1, u.LabelFPGM, u.LabelAno}) {
        e->ponerColorLetra(qcolor(c.colorLetra));
        e->ponerSombra(Qt::white);
    }
    u.LabelFP1->setFont(fuente(26, true));
    u.LabelFPGM->setFont(fuente(15, true));
    u.LabelAno->setFont(fuente(20, true));
    for (QPushButton* b : {u.botTit2, u.botLug2, u.botSalir}) b->setFont(fuente(14, true));

    u.LabAyuGM->setFont(fuente(12));
    for (QLabel* l : {u.LabelSelCom1, u.LabelSelCom2}) l->setFont(fuente(9));
    u.ListImp->setCursor(Qt::PointingHandCursor);

    m_lugares.crear(m_entorno, controlesLugaresFp(u, u.BotTelefono), kTipo, 390);
    m_cuestionario.ponerControles({u.ListGM, u.ListGM2, u.ListPeque, u.LabelPeque, u.LabAyuGM, u.HeliPeque});
    for (QPushButton* b : {u.BitFleGMiz, u.BitFleGMde}) b->setIconSize(QSize(kLadoFlecha, kLadoFlecha));

    if (!m_entorno.recursos.dibujoHeli.isNull())
        u.HeliPeque->setPixmap(QPixmap::fromImage(m_entorno.recursos.dibujoHeli)
                                   .scaled(u.HeliPeque->size(), Qt::KeepAspectRatio));
}

// The centre's name fitted to its heading when the window is first shown.
void TForm3::primeraVista() {
    encajarTexto(*m_ui->LabelFPGM, qtexto(talvira::quitarBlancos(m_entorno.comunes.nombreCentro)));
}

void TForm3::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kCiclosFormativosGradoMedio) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.LabelFP1->setText(T(txt::kCiclosGm));
    u.LabelAno->setText(T(txt::kCurso) + QStringLiteral("  ") + QLatin1String(talvira::kCursoEscolar));
    u.botTit2->setText(T(txt::kTitulosMedio));
    u.botLug2->setText(T(txt::kDondeEstudiarGrados));
    u.botSalir->setText(T(txt::kSalirProfesiones));
    u.BotRequisitos->setText(T(txt::kRequisitosAccesoMedio));
    u.BotPuesto->setText(T(txt::kPuestosTrabajoMedio));
    u.botAsig->setText(T(txt::kModulosEstudianMedio));
    u.BotImprimir->setText(T(txt::kImprimir));
    u.BotRetrocederFP->setText(T(txt::kRetroceder));
    u.BotTelefono->setText(T(txt::kTodaFp));
    u.Labeltitulo->setText(T(txt::kEligeTitulo));
    u.BotCerrar->setText(T(txt::kCerrar));
    u.BotAceptar->setText(T(txt::kAceptar));
    u.LabelSelCom1->setText(T(txt::kHayDemasiadosCentros) + QStringLiteral(" ") +
                            T(txt::kImprimirlosTodosVez));
    u.LabelSelCom2->setText(T(txt::kPinchaMapa) + QStringLiteral(" ") + T(txt::kComunidadesPulsaAceptar));
    u.BotSalirCues->setText(T(txt::kSalirProfesiones));
    u.BotImprimirCuesGM->setText(QString::fromUtf8(kImprimirCuestionario));
    u.BitFleGMiz->setToolTip(T(txt::kRetroceder));
    u.BitFleGMde->setAccessibleName(T(txt::kSiguiente));
}

void TForm3::conectar() {
    auto& u = *m_ui;
    connect(&heli, &QTimer::timeout, this, &TForm3::heliTimer);
    connect(u.botTit2, &QPushButton::clicked, this, &TForm3::botTit2Click);
    connect(u.botSalir, &QPushButton::clicked, this, &TForm3::botSalirClick);
    alPulsarFila(u.ListPreFam, this, &TForm3::ListPreFamMouseUp);
    alPulsarFila(u.ListTit, this, &TForm3::ListTitMouseUp);
    connect(u.mapa, &MapaRegiones::regionPulsada, this, &TForm3::mapaClick);
    connect(u.BotRequisitos, &QPushButton::clicked, this, &TForm3::BotRequisitosClick);
    connect(u.BotPuesto, &QPushButton::clicked, this, &TForm3::BotPuestoClick);
    connect(u.botAsig, &QPushButton::clicked, this, &TForm3::botAsigClick);
    connect(u.BotRetrocederFP, &QPushButton::clicked, this, &TForm3::BotRetrocederFPClick);
    connect(u.botLug2, &QPushButton::clicked, this, &TForm3::botLug2Click);
    connect(u.BotImprimir, &QPushButton::clicked, this, &TForm3::BotImprimirClick);
    connect(u.BotAceptar, &QPushButton::clicked, this, &TForm3::BotAceptarClick);
    alPulsarFila(u.ListImp, this, &TForm3::ListImpClick);
    // the questionnaire
    alPulsarFila(u.ListGM, this, &TForm3::ListGMMouseUp);
    alPulsarFila(u.ListGM2, this, &TForm3::ListGM2MouseUp);
    alPulsarFila(u.ListPeque, this, &TForm3::ListPequeClick);
    connect(u.BitFleGMde, &QPushButton::clicked, this, &TForm3::BitFleGMdeClick);
    connect(u.BitFleGMiz, &QPushButton::clicked, this, &TForm3::BitFleGMizClick);
    connect(u.BotImprimirCuesGM, &QPushButton::clicked, this, &TForm3::BotImprimirCuesGMClick);
    connect(u.BotSalirCues, &QPushButton::clicked, this, &TForm3::BotSalirCuesClick);
    // the by-places panel
    m_lugares->conectar();
    connect(m_lugares.get(), &LugaresFp::tituloElegido, this, &TForm3::tituloDesdeLugares);
    // The map's name label goes away over the floor and the grid.
    connect(u.degradeMapa2, &Lienzo::ratonMovido, this, [this] { m_ui->PanelMapa->hide(); });
    connect(u.reja, &QTableWidget::entered, this, [this] { m_ui->PanelMapa->hide(); });
}

void TForm3::pararTemporizadores() {
    heli.stop();
    TimerEstrellas.stop();
    TimerParpadeo.stop();
    m_cuestionario.acabarAnimaciones();
}

void TForm3::closeEvent(QCloseEvent* e) {
    pararTemporizadores();
    VentanaModulo::closeEvent(e);
}

// ---- Opening and the start screen ------------------------------------------------

void TForm3::abrir(bool volando) {
    asegurarControles();  // may come before the window is first shown
    FormActivate();
    if (volando) {
        // the assistant's road: by titles only, flying in
        for (QWidget* b : {m_ui->botTit2, m_ui->botLug2, m_ui->botSalir}) b->hide();
        heli.start();
    }
}

void TForm3::FormActivate() {
    m_ui->degradeMapa2->show();
    m_vuelo = 0;
    mostrarInicio();
    if (m_modoCuestionarioGM) empezarCuestionario();
}

void TForm3::mostrarInicio() {
    auto& u = *m_ui;
    pararTemporizadores();
    ocultarTitulo();
    ocultarCuestionario();
    m_lugares->ocultar();
    for (QWidget* w : {static_cast<QWidget*>(u.PanelSelec), static_cast<QWidget*>(u.BotRetrocederFP),
                       static_cast<QWidget*>(u.LabAyuGM), static_cast<QWidget*>(u.HeliPeque)})
        w->hide();
    u.botTit2->move(240, 130);
    for (QWidget* b : {u.botTit2, u.botLug2, u.botSalir}) b->show();
    m_pantalla = Pantalla::inicio;
}

void TForm3::heliTimer() {
    ++m_vuelo;
    m_ui->botTit2->move(15 * m_vuelo - 300, 150);
    m_ui->botTit2->show();
    if (m_vuelo >= 36) {
        m_ui->botTit2->move(m_ui->botTit2->x(), 130);
        heli.stop();
        m_vuelo = 0;
    }
}

void TForm3::botSalirClick() {
    pararTemporizadores();
    ocultarTitulo();
    m_ui->PanelSelec->hide();
    m_ui->BotRetrocederFP->hide();
    volver();
}

// ---- Groups, families, titles ------------------------------------------------------

void TForm3::botTit2Click() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    for (QWidget* b : {u.botTit2, u.botLug2, u.botSalir}) b->hide();
    heli.stop();
    talvira::rellenarProvincias(c.codigoProvincia);
    u.PanelSelec->show();
    u.PanelSelTit->setText(qtexto(c.textos.t(txt::kCamposProfesionales)));
    u.PanelSelTit->show();
    u.BotRetrocederFP->show();
    u.reja->hide();
    u.ListPreFam->show();
    m_titulos.listarGrupos();
    m_pantalla = Pantalla::grupos;
}

void TForm3::ListPreFamMouseUp(int fila) {
    switch (m_titulos.elegirFila(fila)) {
        case NavegacionTitulos::Eleccion::grupo:
            m_pantalla = Pantalla::familias;
            break;
        case NavegacionTitulos::Eleccion::volver:
            BotRetroFamiClick();
            break;
        case NavegacionTitulos::Eleccion::familia:
        case NavegacionTitulos::Eleccion::nada:
            break;
    }
}

void TForm3::BotRetroFamiClick() {
    m_ui->ListPreFam->show();
    m_titulos.listarGrupos();
    m_pantalla = Pantalla::grupos;
}

void TForm3::ListTitMouseUp(int fila) {
    const int titulo = m_titulos.tituloDeFila(fila);
    if (titulo == 0) return;
    m_tituloDesdeLugares = false;
    mostrarTitulo(titulo);
}

void TForm3::abrirEnTitulo(int titulo) {
    abrir(false);
    if (talvira::nombreDeTitulo(m_entorno.comunes, talvira::TipoFp::medio, titulo).empty()) return;
    botTit2Click();
    m_tituloDesdeLugares = false;
    m_titulos.listarFamiliaDe(titulo);
    mostrarTitulo(titulo);
}

void TForm3::mostrarTitulo(int titulo) {
    auto& u = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(u.ListPreFam), static_cast<QWidget*>(u.ListTit),
                       static_cast<QWidget*>(u.Labeltitulo), static_cast<QWidget*>(u.LabAyuGM),
                       static_cast<QWidget*>(u.HeliPeque), static_cast<QWidget*>(u.PanelImp)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(u.listSelFP), static_cast<QWidget*>(u.PanelCarSel),
                       static_cast<QWidget*>(u.PanelSelTit), static_cast<QWidget*>(u.BotPuesto),
                       static_cast<QWidget*>(u.BotRequisitos), static_cast<QWidget*>(u.botAsig),
                       static_cast<QWidget*>(u.BotImprimir), static_cast<QWidget*>(u.BotRetrocederFP)})
        w->show();
    m_titulos.ponerTitulo(titulo);
    u.mapa->show();
    m_titulos.mostrarMapa();
    m_pantalla = Pantalla::titulo;
}

void TForm3::TimerParpadeoTimer() {
    m_titulos.TimerParpadeoTimer();
}
void TForm3::TimerEstrellasTimer() {
    m_titulos.TimerEstrellasTimer();
}

// ---- The title's details and centres ---------------------------------------------

void TForm3::BotRequisitosClick() {
    m_ui->PanelSelTit->clear();
    m_titulos.mostrarLineas(talvira::requisitosGradoMedio(m_entorno.comunes), true);
}

void TForm3::BotPuestoClick() {
    m_ui->PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(txt::kPuestosTrabajoEncabezado)));
    m_titulos.mostrarLineas(talvira::salidasProfesionales(m_entorno.comunes, kTipo, tituloActual()), false);
}

void TForm3::botAsigClick() {
    m_ui->PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(txt::kModulosEstudianBasica)));
    m_titulos.mostrarLineas(
        talvira::modulosEnLista(talvira::modulosDeTitulo(m_entorno.comunes, kTipo, tituloActual())), false);
}

void TForm3::mapaClick(int region) {
    if (m_pantalla == Pantalla::titulo && m_enTituloCuestionario && m_titulos.mostrarCentros(region)) {
        // the centres consulted go into the questionnaire's printout too
        m_cuestionario.cuestionario().anadirCentros(m_entorno.comunes, tituloActual(), region);
        m_ui->BotImprimirCuesGM->show();
        return;
    }
    if (region < 1 || region > talvira::kComunidades) return;
    if (m_pantalla == Pantalla::lugares) {
        m_lugares->mapaClick(region);
        return;
    }
    if (m_pantalla == Pantalla::seleccionImpresion) {
        m_titulos.elegirComunidad(region);  // each community once, in the order picked
        return;
    }
    if (m_pantalla != Pantalla::titulo) return;
    m_titulos.mostrarCentros(region);
}

// ---- Back ----------------------------------------------------------------------------

void TForm3::ocultarTitulo() {
    auto& u = *m_ui;
    m_titulos.pararMapa();
    for (QWidget* w : {static_cast<QWidget*>(u.listSelFP), static_cast<QWidget*>(u.PanelCarSel),
                       static_cast<QWidget*>(u.BotPuesto), static_cast<QWidget*>(u.BotRequisitos),
                       static_cast<QWidget*>(u.botAsig), static_cast<QWidget*>(u.BotImprimir),
                       static_cast<QWidget*>(u.BotTelefono), static_cast<QWidget*>(u.reja),
                       static_cast<QWidget*>(u.PanelImp)})
        w->hide();
}

void TForm3::BotRetrocederFPClick() {
    auto& u = *m_ui;
    switch (m_pantalla) {
        case Pantalla::titulo:
            if (m_enTituloCuestionario) {
                BitFleGMizClick();
                break;
            }
            ocultarTitulo();
            if (m_tituloDesdeLugares) {
                // opened from a place listing: back to it
                m_tituloDesdeLugares = false;
                m_lugares->reanudar();
                m_pantalla = Pantalla::lugares;
                break;
            }
            u.ListPreFam->show();
            u.ListTit->show();
            u.Labeltitulo->show();
            u.PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(txt::kEligeLista)));
            m_pantalla = Pantalla::familias;
            break;
        case Pantalla::seleccionImpresion:
            volverDeSeleccion();
            break;
        case Pantalla::lugares:
            if (!m_lugares->atras()) mostrarInicio();
            break;
        case Pantalla::grupos:
        case Pantalla::familias:
            mostrarInicio();
            break;
        case Pantalla::inicio:
        case Pantalla::intereses:
        case Pantalla::campos:
        case Pantalla::resultados:
            break;
    }
}

void TForm3::volverDeSeleccion() {
    // no printing: the title screen again
    m_ui->PanelImp->hide();
    m_ui->listSelFP->show();
    for (QWidget* w : botonesTitulo()) w->show();
    m_pantalla = Pantalla::titulo;
}

// ---- Browsing by places --------------------------------------------------------------

void TForm3::botLug2Click() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    for (QWidget* b : {u.botTit2, u.botLug2, u.botSalir}) b->hide();
    heli.stop();
    pararTemporizadores();
    talvira::rellenarProvincias(c.codigoProvincia);
    ocultarTitulo();
    for (QWidget* w : {static_cast<QWidget*>(u.ListPreFam), static_cast<QWidget*>(u.ListTit),
                       static_cast<QWidget*>(u.Labeltitulo), static_cast<QWidget*>(u.PanelImp)})
        w->hide();
    u.PanelSelec->show();
    u.PanelSelTit->show();
    u.BotRetrocederFP->show();
    m_lugares->empezar();
    m_pantalla = Pantalla::lugares;
}

void TForm3::tituloDesdeLugares(int titulo) {
    m_lugares->ocultar();
    m_tituloDesdeLugares = true;
    mostrarTitulo(titulo);
}

// ---- Printing --------------------------------------------------------------------------

std::array<QWidget*, 4> TForm3::botonesTitulo() const {
    return {m_ui->BotRequisitos, m_ui->BotPuesto, m_ui->botAsig, m_ui->BotImprimir};
}

void TForm3::imprimir(const talvira::Impreso& impreso) {
    const auto modelo = talvira::maquetar(m_entorno.comunes, impreso);
    imprimirConDialogo(modelo, m_entorno.recursos, m_entorno.plataforma, this);
}

void TForm3::BotImprimirClick() {
    if (m_pantalla == Pantalla::lugares) {
        if (const auto impreso = m_lugares->impreso(113)) imprimir(*impreso);
        return;
    }
    if (m_pantalla == Pantalla::titulo) imprimirTitulo({});
}

void TForm3::imprimirTitulo(const std::vector<int>& comunidades) {
    auto& u = *m_ui;
    const auto r = talvira::impresoTituloGm(m_entorno.comunes, tituloActual(), comunidades);
    if (r.elegirComunidades) {
        // too long for every community: the student picks them on the map first
        m_titulos.empezarEleccion(u.ListImp);
        for (QWidget* w : botonesTitulo()) w->hide();
        u.listSelFP->hide();
        u.reja->hide();
        u.PanelImp->show();
        u.PanelImp->raise();
        u.PanelEstrellas->show();
        m_pantalla = Pantalla::seleccionImpresion;
        return;
    }
    m_titulos.mostrarEImprimir(r.impreso, this);  // what is printed is shown too, in the printout's letter
}

void TForm3::ListImpClick(int fila) {
    if (m_pantalla == Pantalla::seleccionImpresion) m_titulos.quitarElegida(fila);
}

void TForm3::BotAceptarClick() {
    if (m_pantalla != Pantalla::seleccionImpresion || m_titulos.comunidadesElegidas().empty()) return;
    m_ui->PanelImp->hide();
    for (QWidget* w : botonesTitulo()) w->show();
    m_pantalla = Pantalla::titulo;
    imprimirTitulo(m_titulos.comunidadesElegidas());
}

// ---- The interest questionnaire ----------------------------------------------------------

void TForm3::abrirCuestionario() {
    m_modoCuestionarioGM = true;
    abrir(false);
}

void TForm3::ocultarCuestionario() {
    auto& u = *m_ui;
    m_cuestionario.ocultar();
    for (QWidget* w : {u.BitFleGMde, u.BitFleGMiz, u.BotSalirCues, u.BotImprimirCuesGM}) w->hide();
    m_enTituloCuestionario = false;
}

void TForm3::empezarCuestionario() {
    auto& u = *m_ui;
    if (u.BitFleGMde->icon().isNull()) {
        const auto glifos = cargarLista(listas::lomce);
        u.BitFleGMiz->setIcon(QIcon(QPixmap::fromImage(glifos.value(listas::glifoLomce::anterior))));
        u.BitFleGMde->setIcon(QIcon(QPixmap::fromImage(glifos.value(listas::glifoLomce::siguiente))));
    }
    for (QWidget* b : {u.botTit2, u.botLug2, u.botSalir}) b->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{u.BotSalirCues, u.BitFleGMde, u.ListGM}) w->show();
    m_cuestionario.empezar();
    m_pantalla = Pantalla::intereses;
}

void TForm3::ListGMMouseUp(int fila) {
    if (m_cuestionario.reduciendo()) return;
    if (m_pantalla == Pantalla::intereses)
        m_cuestionario.ListGMMarcar(fila);
    else if (m_pantalla == Pantalla::resultados) {
        if (const int titulo = m_cuestionario.tituloDeFila(fila)) tituloDelCuestionario(titulo);
    }
}

void TForm3::ListGM2MouseUp(int fila) {
    if (m_pantalla == Pantalla::campos) m_cuestionario.ListGM2Marcar(fila);
}

void TForm3::tituloDelCuestionario(int titulo) {
    auto& c = m_entorno.comunes;
    talvira::rellenarProvincias(c.codigoProvincia);
    m_enTituloCuestionario = true;
    m_cuestionario.mostrarAyuda(false);
    m_ui->PanelSelec->show();
    mostrarTituloCuestionario(titulo);
    m_cuestionario.empezarReduccion();  // the titles shrink into the small list
}

void TForm3::mostrarTituloCuestionario(int titulo) {
    mostrarTitulo(titulo);
    m_ui->BotRetrocederFP->hide();  // the questionnaire's arrow goes back
}

void TForm3::ListPequeClick(int fila) {
    if (!m_enTituloCuestionario || m_cuestionario.reduciendo()) return;
    const int titulo = m_cuestionario.tituloDeFila(fila);
    if (titulo == 0) return;
    if (m_pantalla == Pantalla::seleccionImpresion) volverDeSeleccion();
    mostrarTituloCuestionario(titulo);
}

void TForm3::BitFleGMdeClick() {
    auto& u = *m_ui;
    if (m_pantalla != Pantalla::intereses && m_pantalla != Pantalla::campos) return;
    switch (m_cuestionario.adelante()) {
        case talvira::CuestionarioGm::Avance::lugares:
            // the eleventh interest: no questionnaire, browsing by places
            ocultarCuestionario();
            m_modoCuestionarioGM = false;
            botLug2Click();
            break;
        case talvira::CuestionarioGm::Avance::campos:
            u.BitFleGMiz->show();
            u.ListGM->hide();
            u.ListGM2->show();
            m_pantalla = Pantalla::campos;
            break;
        case talvira::CuestionarioGm::Avance::titulos:
            u.ListGM2->hide();
            u.BitFleGMde->hide();
            u.BotImprimirCuesGM->hide();
            u.ListGM->show();
            m_pantalla = Pantalla::resultados;
            break;
        case talvira::CuestionarioGm::Avance::nada:
            break;
    }
}

void TForm3::BitFleGMizClick() {
    auto& u = *m_ui;
    if (m_cuestionario.reduciendo()) return;
    switch (m_pantalla) {
        case Pantalla::seleccionImpresion:
            if (m_enTituloCuestionario) volverDeSeleccion();  // the title's screen first
            break;
        case Pantalla::titulo:
            if (!m_enTituloCuestionario) break;
            // back to the titles found
            u.BotImprimirCuesGM->hide();
            ocultarTitulo();
            for (QWidget* w : {static_cast<QWidget*>(u.PanelSelec), static_cast<QWidget*>(u.ListPeque),
                               static_cast<QWidget*>(u.LabelPeque)})
                w->hide();
            u.ListGM->show();
            m_cuestionario.mostrarAyuda(true);
            m_enTituloCuestionario = false;
            m_pantalla = Pantalla::resultados;
            break;
        case Pantalla::resultados:
            u.BotImprimirCuesGM->hide();
            m_cuestionario.atras();
            u.ListGM->hide();
            u.BitFleGMde->show();
            u.ListGM2->show();
            m_pantalla = Pantalla::campos;
            break;
        case Pantalla::campos:
            u.BotImprimirCuesGM->hide();
            m_cuestionario.atras();
            u.ListGM2->hide();
            u.BitFleGMiz->hide();
            u.BitFleGMde->show();
            u.ListGM->show();
            m_pantalla = Pantalla::intereses;
            break;
        default:
            break;
    }
}

void TForm3::BotImprimirCuesGMClick() {
    auto& c = m_entorno.comunes;
    std::string nombre;  // asked at every printout
    if (!pedirNombreAlumno(m_entorno, nombre)) return;
    c.nombreAlumno = nombre;
    imprimirResultados(m_entorno, m_cuestionario.cuestionario().informe().impreso(nombre), this);
}

void TForm3::BotSalirCuesClick() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    m_modoCuestionarioGM = false;
    c.nombreAlumno.clear();
    u.degradeMapa2->show();
    pararTemporizadores();
    ocultarTitulo();
    ocultarCuestionario();
    for (QWidget* w : {static_cast<QWidget*>(u.PanelSelec), static_cast<QWidget*>(u.BotRetrocederFP)})
        w->hide();
    m_pantalla = Pantalla::inicio;
    volver();
}

void TForm3::TimerReduceTimer() {
    m_cuestionario.TimerReduceTimer();
}
void TForm3::TimerAyuTimer() {
    m_cuestionario.TimerAyuTimer();
}
