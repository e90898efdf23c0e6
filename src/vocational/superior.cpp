#include "vocational/superior.h"

#include "core/cargasfp.h"
#include "core/comunes.h"
#include "core/estadisticafp.h"
#include "core/informesfp.h"
#include "core/nombrestextos.h"
#include "core/ofertasfp.h"
#include "core/provincias.h"
#include "core/texto.h"
#include "core/titulosfp.h"
#include "core/universidad.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "ui_superior.h"
#include "vocational/lugaresfp.h"
#include "widgets/encajar.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/maparegiones.h"
#include "widgets/pulsaciones.h"

#include <QCloseEvent>

#include <algorithm>

namespace txt = talvira::txt;

namespace {

// Passed to both m_titulos and m_lugares, so the two walks read the same kind of title.
constexpr auto kTipo = talvira::TipoFp::superior;

// Icons (of the main menu's icon list) of the family headers 1..26 (index 0 unused).
constexpr int kIconoCabecera[27] = {-1, 1,  31, 39, 2, 32, 4,  3,  36, 28, 33, 34, 0, 18,
                                    37, 19, 12, 38, 8, 35, 21, 16, 40, 14, 41, 42, 9};
constexpr int kAltoFamilias = 202;
// The caption of a visited sub-menu entry.
const QColor kVisitado(0x80, 0x00, 0x80);

}  // namespace

TForm8::TForm8(Entorno& entorno)
    : VentanaDiseno(entorno, QStringLiteral("Form8")),
      m_titulos(entorno, {kTipo, kIconoCabecera, kAltoFamilias}),
      TimerEstrellas(m_titulos.TimerEstrellas),
      TimerParpadeo(m_titulos.TimerParpadeo) {
    // the comarcas and Madrid zones, and the joins every vocational window uses
    talvira::cargarFicherosSuperior(entorno.comunes, entorno.plataforma);
}

TForm8::~TForm8() = default;

void TForm8::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.degradeini, u.TilArr, u.TilIzq, u.TilDer);
    mostrarMenu();
}

void TForm8::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    m_titulos.ponerControles({u.ListPreFam, u.ListTitFP, u.Labeltitulo, u.PanelSelTit, u.PanelCarSel,
                              u.listSelFP, u.reja, u.mapa, u.PanelEstrellas, u.PanelMapa});
    for (Etiqueta* e : {u.LabelFP1, u.labelCentro}) {
        e->ponerColorLetra(qcolor(c.colorLetra));
        e->ponerSombra(Qt::white);
    }
    u.LabelFP1->setFont(fuente(26, true));
    u.labelCentro->setFont(fuente(15, true));
    for (QPushButton* b : {u.MenuFP1, u.MenuFP2, u.menuFP3}) b->setFont(fuente(14, true));
    u.ListFPExpli->hide();
    for (QLabel* l : {u.LabelSelCom1, u.LabelSelCom2}) l->setFont(fuente(9));
    u.ListImp->setCursor(Qt::PointingHandCursor);

    m_lugares.crear(m_entorno, controlesLugaresFp(u, u.botTodaFP), kTipo, 392);
    m_lugares->listarSiempreProvincias(true);
}

// The heading fitted when the window is first shown.
void TForm8::primeraVista() {
    encajarCentroYCurso(*m_ui->labelCentro);
}

void TForm8::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kCiclosFormativosGradoSuperior) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.LabelFP1->setText(T(txt::kCiclosGs));
    u.MenuFP1->setText(T(txt::kBuscarTitulos));
    u.MenuFP2->setText(T(txt::kDondeEstudiaSuperior));
    u.menuFP3->setText(T(txt::kRetroceder));
    u.MenuFpTit1->setText(T(txt::kDondeEstudiaSuperior));
    u.MenuFpTit2->setText(T(txt::kRequisitosAccesoGrados));
    u.MenuFpTit3->setText(T(txt::kModulosSalidas));
    u.MenuFpTit4->setText(T(txt::kPasarALa) + QLatin1Char(' ') + T(txt::kUniversidad));
    u.MenuFpTit5->setText(T(txt::kImprimirEsteTitulo));
    u.MenuFpTit6->setText(T(txt::kElegirOtroTitulo));
    u.MenuFPTitEst->setText(T(txt::kEstadisticas));
    u.ButtonEstad1->setText(T(txt::kCentrosImpartenCada));
    u.ButtonEstad2->setText(T(txt::kAlumnadoCadaFamilia));
    u.ButtonEstad3->setText(T(txt::kEstudiantesContratosFamilia));
    u.ButtonEstadTrabajo->setText(T(txt::kContratosFamilia));
    u.BotImprimir->setText(T(txt::kImprimir));
    u.BotRetrocederFP->setText(T(txt::kRetroceder));
    u.BotCerrar->setText(T(txt::kCerrar));
    u.botTodaFP->setText(T(txt::kTodaFp));
    u.BotInternetC->setText(T(txt::kVerInternet));
    u.BotAceptar->setText(T(txt::kAceptar));
    u.Labeltitulo->setText(T(txt::kEligeTitulo));
    u.LabelSelCom1->setText(T(txt::kHayDemasiadosCentros) + QLatin1Char(' ') + T(txt::kImprimirlosTodosVez));
    u.LabelSelCom2->setText(T(txt::kPinchaMapa) + QLatin1Char(' ') + T(txt::kComunidadesPulsaAceptar));
}

void TForm8::conectar() {
    auto& u = *m_ui;
    auto pulsar = [this](QPushButton* b, void (TForm8::*h)()) { connect(b, &QPushButton::clicked, this, h); };
    pulsar(u.MenuFP1, &TForm8::MenuFP1Click);
    pulsar(u.MenuFP2, &TForm8::MenuFP2Click);
    pulsar(u.menuFP3, &TForm8::menuFP3Click);
    pulsar(u.MenuFpTit1, &TForm8::MenuFpTit1Click);
    pulsar(u.MenuFpTit2, &TForm8::MenuFpTit2Click);
    pulsar(u.MenuFpTit3, &TForm8::MenuFpTit3Click);
    pulsar(u.MenuFpTit4, &TForm8::MenuFpTit4Click);
    pulsar(u.MenuFpTit5, &TForm8::MenuFpTit5Click);
    pulsar(u.MenuFpTit6, &TForm8::MenuFpTit6Click);
    pulsar(u.MenuFPTitEst, &TForm8::MenuFPTitEstClick);
    pulsar(u.ButtonEstad1, &TForm8::ButtonEstad1Click);
    pulsar(u.ButtonEstad2, &TForm8::ButtonEstad2Click);
    pulsar(u.ButtonEstad3, &TForm8::ButtonEstad3Click);
    pulsar(u.ButtonEstadTrabajo, &TForm8::ButtonEstadTrabajoClick);
    pulsar(u.BotInternetC, &TForm8::BotInternetCMouseUp);
    pulsar(u.BotRetrocederFP, &TForm8::BotRetrocederFPClick);
    pulsar(u.BotImprimir, &TForm8::BotImprimirClick);
    pulsar(u.BotAceptar, &TForm8::BotAceptarClick);
    alPulsarFila(u.ListPreFam, this, &TForm8::ListPreFamMouseUp);
    alPulsarFila(u.ListTitFP, this, &TForm8::ListTitFPMouseUp);
    alPulsarFila(u.ListImp, this, &TForm8::ListImpClick);
    connect(u.mapa, &MapaRegiones::regionPulsada, this, &TForm8::mapaClick);
    m_lugares->conectar();
    connect(m_lugares.get(), &LugaresFp::tituloElegido, this, &TForm8::tituloDesdeLugares);
    // The map's name label goes away over the floor and the grid.
    connect(u.degradeini, &Lienzo::ratonMovido, this, [this] { m_ui->PanelMapa->hide(); });
    connect(u.reja, &QTableWidget::entered, this, [this] { m_ui->PanelMapa->hide(); });
}

// The timers stop before the base class deals with the close, so no tick redraws the map in the
// meantime.
void TForm8::closeEvent(QCloseEvent* e) {
    m_titulos.pararMapa();
    VentanaModulo::closeEvent(e);
}

// ---- The start menu --------------------------------------------------------------------

void TForm8::abrir() {
    // menuFP3Click hides this label on leaving, so it has to be brought back when the window is
    // opened again.
    m_ui->LabelFP1->show();
    mostrarMenu();
}

void TForm8::abrirEnTitulo(int titulo) {
    abrir();
    if (talvira::nombreDeTitulo(m_entorno.comunes, talvira::TipoFp::superior, titulo).empty()) return;
    MenuFP1Click();
    m_tituloDesdeLugares = false;
    m_titulos.listarFamiliaDe(titulo);
    mostrarSubmenu(titulo);
}

void TForm8::ocultarTodo() {
    auto& u = *m_ui;
    m_titulos.pararMapa();
    m_lugares->ocultar();
    for (QWidget* w : std::initializer_list<QWidget*>{
             u.PanelSel, u.PanelFpTit, u.PanelEstadistica, u.PanelImp, u.BotRetrocederFP, u.BotImprimir,
             u.BotInternetC, u.botTodaFP, u.PanelEstrellas, u.PanelMapa})
        w->hide();
}

void TForm8::mostrarMenu() {
    ocultarTodo();
    m_ui->PanelFP->show();
    m_pantalla = Pantalla::menu;
}

void TForm8::empezarRecorrido(bool porTitulos) {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    ocultarTodo();
    u.PanelFP->hide();
    talvira::rellenarProvincias(c.codigoProvincia);
    u.PanelSel->show();
    u.PanelSelTit->setText(porTitulos ? qtexto(c.textos.t(txt::kCamposProfesionales)) : QString());
    u.PanelSelTit->show();
    u.BotRetrocederFP->show();
}

void TForm8::MenuFP1Click() {
    auto& u = *m_ui;
    empezarRecorrido(true);
    for (QWidget* w : std::initializer_list<QWidget*>{u.reja, u.listSelFP, u.PanelCarSel, u.ListSelLugFP})
        w->hide();
    u.listSelFP->setCursor(Qt::PointingHandCursor);
    u.ListPreFam->show();
    m_titulos.listarGrupos();
    m_pantalla = Pantalla::grupos;
}

void TForm8::MenuFP2Click() {
    auto& u = *m_ui;
    empezarRecorrido(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.ListPreFam, u.ListTitFP, u.Labeltitulo, u.listSelFP, u.reja})
        w->hide();
    m_lugares->empezar();
    m_comunidadActual = 0;
    m_pantalla = Pantalla::lugares;
}

void TForm8::menuFP3Click() {
    // Stops the timers as well, so nothing keeps ticking once the window has handed over.
    ocultarTodo();
    m_ui->PanelFP->hide();
    m_ui->LabelFP1->hide();
    volver();
}

// ---- Groups, families, titles ------------------------------------------------------------

void TForm8::ListPreFamMouseUp(int fila) {
    switch (m_titulos.elegirFila(fila)) {
        case NavegacionTitulos::Eleccion::grupo:
            m_pantalla = Pantalla::familias;
            break;
        case NavegacionTitulos::Eleccion::volver:
            // back to the groups, with the start menu beside them
            m_titulos.listarGrupos();
            m_ui->PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(txt::kCamposProfesionales)));
            m_ui->PanelFP->show();
            m_pantalla = Pantalla::grupos;
            break;
        case NavegacionTitulos::Eleccion::familia:
        case NavegacionTitulos::Eleccion::nada:
            break;
    }
}

void TForm8::ListTitFPMouseUp(int fila) {
    // The number is looked up without choosing the title, because mostrarSubmenu does that itself
    // once the screen is laid out.
    const int titulo = m_titulos.tituloDeFila(fila);
    if (titulo == 0) return;
    m_tituloDesdeLugares = false;
    mostrarSubmenu(titulo);
}

void TForm8::mostrarSubmenu(int titulo) {
    auto& u = *m_ui;
    ocultarTodo();
    u.PanelFP->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.ListPreFam, u.ListTitFP, u.Labeltitulo, u.ListSelLugFP})
        w->hide();
    u.PanelSel->show();
    for (QWidget* w : std::initializer_list<QWidget*>{u.listSelFP, u.BotRetrocederFP, u.PanelCarSel,
                                                      u.PanelSelTit, u.PanelFpTit})
        w->show();
    desmarcarEntradas();
    m_titulos.ponerTitulo(titulo);
    m_comunidadActual = 0;
    m_pantalla = Pantalla::submenu;
}

void TForm8::tituloDesdeLugares(int titulo) {
    m_tituloDesdeLugares = true;
    m_titulos.listarFamiliaDe(titulo);  // "another title" then offers the title's own family
    mostrarSubmenu(titulo);
}

// ---- The title's sub-menu ------------------------------------------------------------------

namespace {

QList<QPushButton*> entradas(Ui::TForm8& u) {
    return {u.MenuFpTit1, u.MenuFpTit2, u.MenuFpTit3,  u.MenuFpTit4,
            u.MenuFpTit5, u.MenuFpTit6, u.MenuFPTitEst};
}

}  // namespace

void TForm8::visitar(QPushButton* entrada) {
    m_ui->PanelEstadistica->hide();
    QPalette p = entrada->palette();
    p.setColor(QPalette::ButtonText, kVisitado);
    entrada->setPalette(p);
    QFont f = entrada->font();
    f.setItalic(true);
    entrada->setFont(f);
    m_visitadas.insert(entrada);
}

bool TForm8::visitado(const QPushButton* entrada) const {
    return m_visitadas.contains(entrada);
}

void TForm8::desmarcarEntradas() {
    for (QPushButton* b : entradas(*m_ui)) {
        b->setPalette(QPalette());
        QFont f = b->font();
        f.setItalic(false);
        b->setFont(f);
    }
    m_visitadas.clear();
}

// With requisitos true the lines are listed plainly; otherwise mostrarLineas colours headings and
// adds bullets.
void TForm8::detalle(int encabezado, const std::vector<std::string>& lineas, bool requisitos) {
    m_ui->PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(encabezado)));
    m_titulos.mostrarLineas(lineas, requisitos);
}

// The heading stays empty until a community is clicked, when mostrarCentros fills it. The detail
// list is hidden but not emptied, so Back can show it again with its rows.
void TForm8::MenuFpTit1Click() {
    auto& u = *m_ui;
    visitar(u.MenuFpTit1);
    u.PanelFpTit->hide();
    u.listSelFP->hide();
    u.PanelSelTit->clear();
    u.mapa->show();
    m_titulos.mostrarMapa();
    m_pantalla = Pantalla::mapa;
}

void TForm8::MenuFpTit2Click() {
    visitar(m_ui->MenuFpTit2);
    detalle(277, talvira::requisitosGradoSuperior(m_entorno.comunes, tituloActual()), true);
}

void TForm8::MenuFpTit3Click() {
    visitar(m_ui->MenuFpTit3);
    detalle(312, talvira::filasModulosSuperior(m_entorno.comunes, tituloActual()), false);
}

void TForm8::MenuFpTit4Click() {
    visitar(m_ui->MenuFpTit4);
    // Built from the texts alone, without the title number, so the lines are the same for every
    // title.
    detalle(717, talvira::viasDeAcceso(m_entorno.comunes.textos), false);
}

void TForm8::MenuFpTit5Click() {
    visitar(m_ui->MenuFpTit5);
    // An empty list asks for all communities; imprimirTitulo turns to the map if that is too long.
    imprimirTitulo({});
}

void TForm8::MenuFpTit6Click() {
    auto& u = *m_ui;
    visitar(u.MenuFpTit6);
    m_titulos.pararMapa();
    for (QWidget* w : std::initializer_list<QWidget*>{u.PanelFpTit, u.PanelFP, u.listSelFP, u.reja,
                                                      u.PanelCarSel, u.BotInternetC})
        w->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.ListPreFam, u.ListTitFP, u.Labeltitulo, u.BotRetrocederFP})
        w->show();
    u.PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(txt::kEligeLista)));
    m_pantalla = Pantalla::familias;
}

void TForm8::MenuFPTitEstClick() {
    // visitar hides the statistics panel, so the panel has to be shown after it.
    visitar(m_ui->MenuFPTitEst);
    m_ui->PanelEstadistica->show();
}

// ---- Statistics ----------------------------------------------------------------------------

void TForm8::pedirEstadistica(Estadistica e) {
    emit estadisticaPedida(e, tituloActual(), talvira::categoriaDeTitulo(m_entorno.comunes, tituloActual()));
}

void TForm8::ButtonEstad1Click() {
    pedirEstadistica(Estadistica::lugaresPorTitulo);
}

void TForm8::ButtonEstad2Click() {
    pedirEstadistica(Estadistica::porcentajePorFamilia);
}

void TForm8::ButtonEstadTrabajoClick() {
    pedirEstadistica(Estadistica::cifrasPorFamilia);
}

void TForm8::ButtonEstad3Click() {
    pedirEstadistica(Estadistica::estudiosEmpleo);
}

// ---- Where it is taught, and the community's web page -------------------------------------

void TForm8::mapaClick(int region) {
    auto& u = *m_ui;
    if (region < 1 || region > talvira::kComunidades) return;
    switch (m_pantalla) {
        case Pantalla::lugares:
            m_lugares->mapaClick(region);
            m_comunidadActual = region;
            u.BotInternetC->show();
            break;
        case Pantalla::seleccionImpresion:
            m_titulos.elegirComunidad(region);
            break;
        case Pantalla::mapa:
            m_comunidadActual = region;
            m_titulos.mostrarCentros(region);
            u.BotInternetC->show();
            break;
        default:
            break;
    }
}

void TForm8::BotInternetCMouseUp() {
    const auto& c = m_entorno.comunes;
    if (m_comunidadActual < 1 || m_comunidadActual > c.numComuint) return;
    const std::string direccion =
        talvira::recortar(c.tablaComuint[static_cast<std::size_t>(m_comunidadActual)]);
    if (direccion.empty()) return;
    abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                             QUrl(QStringLiteral("http://") + QString::fromStdString(direccion)));
}

// ---- Back ------------------------------------------------------------------------------------

void TForm8::BotRetrocederFPClick() {
    auto& u = *m_ui;
    m_ui->PanelSelTit->clear();
    m_ui->BotImprimir->hide();
    switch (m_pantalla) {
        case Pantalla::mapa:
            // back to the sub-menu
            m_titulos.pararMapa();
            u.reja->hide();
            u.BotInternetC->hide();
            u.PanelCarSel->setText(m_titulos.nombreTitulo());
            u.PanelFpTit->show();
            u.listSelFP->show();
            m_pantalla = Pantalla::submenu;
            break;
        case Pantalla::seleccionImpresion:
            u.PanelImp->hide();
            m_titulos.pararMapa();
            u.PanelFpTit->show();
            u.listSelFP->show();
            m_pantalla = Pantalla::submenu;
            break;
        case Pantalla::submenu:
            if (m_tituloDesdeLugares) {
                // opened from a place listing: back to it
                m_tituloDesdeLugares = false;
                ocultarTodo();
                u.PanelSel->show();
                u.PanelSelTit->show();
                u.BotRetrocederFP->show();
                m_lugares->reanudar();
                m_pantalla = Pantalla::lugares;
                break;
            }
            mostrarMenu();
            break;
        case Pantalla::lugares:
            u.BotInternetC->hide();
            if (!m_lugares->atras()) mostrarMenu();
            break;
        case Pantalla::grupos:
        case Pantalla::familias:
            mostrarMenu();
            break;
        case Pantalla::menu:
            break;
    }
}

// ---- Printing --------------------------------------------------------------------------------

void TForm8::BotImprimirClick() {
    if (m_pantalla != Pantalla::lugares || m_lugares->listado().filas.empty()) return;
    const auto impreso = talvira::impresoListadoGs(m_entorno.comunes, m_lugares->nombreZona().toStdString(),
                                                   m_lugares->listado());
    imprimirConDialogo(talvira::maquetar(m_entorno.comunes, impreso), m_entorno.recursos,
                       m_entorno.plataforma, this);
}

void TForm8::imprimirTitulo(const std::vector<int>& comunidades) {
    auto& u = *m_ui;
    const auto r = talvira::impresoTituloGs(m_entorno.comunes, tituloActual(), comunidades);
    if (r.elegirComunidades) {
        // too long for every community: the student picks them on the map first
        m_titulos.empezarEleccion(u.ListImp);
        for (QWidget* w : std::initializer_list<QWidget*>{u.listSelFP, u.reja, u.PanelFpTit, u.PanelFP})
            w->hide();
        u.PanelImp->show();
        u.PanelImp->raise();
        u.mapa->show();
        m_titulos.mostrarMapa();
        m_pantalla = Pantalla::seleccionImpresion;
        return;
    }
    m_titulos.mostrarEImprimir(r.impreso, this);
}

void TForm8::ListImpClick(int fila) {
    if (m_pantalla == Pantalla::seleccionImpresion) m_titulos.quitarElegida(fila);
}

void TForm8::BotAceptarClick() {
    auto& u = *m_ui;
    // At least one community is needed, because an empty list would mean all of them to
    // imprimirTitulo.
    if (m_pantalla != Pantalla::seleccionImpresion || m_titulos.comunidadesElegidas().empty()) return;
    u.PanelImp->hide();
    m_titulos.pararMapa();
    u.PanelCarSel->setText(m_titulos.nombreTitulo());
    u.PanelFpTit->show();
    // Set before printing, not after: imprimirTitulo may switch to seleccionImpresion again, and a
    // later assignment would overwrite that.
    m_pantalla = Pantalla::submenu;
    imprimirTitulo(m_titulos.comunidadesElegidas());
}
