#include "university/grados.h"

#include "core/notaadmision.h"

#include "core/comunes.h"
#include "core/direcciones.h"
#include "core/informesgrados.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "ui_grados.h"
#include "ui_gradospresentacion.h"
#include "university/gradoscarreras.h"
#include "university/gradosdobles.h"
#include "university/gradosimpresion.h"
#include "university/gradoslugares.h"
#include "university/gradosotros.h"
#include "university/gradospresentacion.h"
#include "university/gradosseleccion.h"
#include "widgets/delegados.h"
#include "widgets/encajar.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/pulsaciones.h"
#include "widgets/rejilla.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace txt = talvira::txt;

namespace {
constexpr int kTextoInformacionGrado = 875;  // the screen reader's name of the degree's information list
}

void TForm1::construirControles() {
    pintarFondos();
    crearVentana();
}

TForm1::TForm1(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("Form1")) {
    auto& c = entorno.comunes;
    talvira::cargarFicherosIdioma(c, m_datos, entorno.plataforma);
    m_terminar = c.errorCarga;
    if (!m_terminar) talvira::cargarFicherosUniversidad(c, m_datos, entorno.plataforma);
    if (m_terminar)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
}

TForm1::~TForm1() = default;  // the panels are complete types here

PanelPresentacion& TForm1::presentacion() {
    return *m_ui->PanelGradosT;
}

void TForm1::pintarFondos() {
    const auto& c = m_entorno.comunes;
    const auto& r = m_entorno.recursos;
    // Floor and frame are painted from their tiles whenever they are drawn.
    pintarMosaico(*m_ui->degradeini, r.dibujoSuelo, qcolor(c.colorFondo));
    ::pintarMarco(*m_ui->TilArr, *m_ui->TilIzq, *m_ui->TilDer, r.dibujoMarcoAr, r.dibujoMarco,
                  qcolor(c.colorFondo));
    m_ui->TilDer->move(1024 - m_ui->TilDer->width(), 0);
    m_ui->degradeini->lower();
}

// The heading fitted when the window is first shown.
void TForm1::primeraVista() {
    encajarCentroYCurso(*m_ui->labelCentro);
}

void TForm1::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    m_imagenes = cargarLista(listas::grados);
    const QList<QImage> ramas = cargarLista(listas::ramas);
    const QImage vineta = m_imagenes.value(listas::imagenGrado::punto);

    QFont grande = fuente(15, true);
    u.labelCentro->setFont(grande);
    QPalette letra = u.labelCentro->palette();
    letra.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    u.labelCentro->setPalette(letra);

    QFont negrita = fuente(10, true);
    for (QLabel* l : {u.labelCentro, u.Labelgrados, u.LabelMaster})
        l->setFont(l == u.labelCentro ? grande : negrita);
    u.PanelSelTit->setFont(fuente(12, true));
    QPalette titulo = u.PanelSelTit->palette();
    titulo.setColor(QPalette::Window, qcolor(c.colorPanel));
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    u.PanelSelTit->setPalette(titulo);
    u.PanelSelTit->setAutoFillBackground(true);
    QFont botonGrado = fuente(9);
    for (auto* b : u.PanelCarSel->findChildren<QPushButton*>()) b->setFont(botonGrado);
    for (auto* b : u.PanelMenu->findChildren<QPushButton*>()) b->setFont(fuente(11, true));

    u.PanelMapa->setFont(negrita);
    prepararMapa(*u.mapa, m_entorno.recursos.dibujoMapa, c.mascaras.comunidades, nombresDeComunidades(c),
                 u.PanelMapa, QPoint(12, 20), c.anchoEtiquetaRegion);
    u.mapa->setAccessibleName(qtexto(c.textos.t(txt::kEligeComunidadMapa)));

    u.ListComunidad->setItemDelegate(new DelegadoLista(
        qcolor(c.colorRosa), QImage(),
        [this] { return m_estado.caminoTodos || m_estado.modoArtes == talvira::ModoArtes::plasticas; },
        u.ListComunidad));
    u.listgrados->setItemDelegate(new DelegadoLista(qcolor(c.colorRosa), vineta, {}, u.listgrados));
    u.Listramas->setItemDelegate(new DelegadoRamas(
        ramas, QList<int>(listas::imagenDeRama.begin(), listas::imagenDeRama.end()), u.Listramas));
    u.GridNotas->setItemDelegate(new DelegadoFilas(vineta, true, u.GridNotas));
    u.ListSel->setItemDelegate(new DelegadoFilas(vineta, false, u.ListSel));
    u.listSel2->setItemDelegate(new DelegadoFilas(vineta, false, u.listSel2));
    prepararRejilla(*u.GridNotas, 430);
    u.tree->setHeaderHidden(true);
    u.tree->setIconSize(QSize(16, 16));
    u.ComboAgru->setFont(fuente(10));
    u.RichSalidas->setFont(fuente(10));
    u.PanelGradosT->preparar(c);

    m_seleccion.crear(u);
    m_lugares.crear(m_entorno, u, m_estado, *m_seleccion);
    m_carreras.crear(m_entorno, u, m_estado, *m_seleccion, m_datos, m_imagenes);
    m_dobles.crear(m_entorno, u, m_estado, *m_seleccion);
    m_otros.crear(m_entorno, u, m_estado, *m_seleccion);
    m_impresion.crear(m_entorno, *this);

    // Hovering the menu opens and closes its sub-menus; the background closes them.
    for (QWidget* w : {static_cast<QWidget*>(u.Botinfo), static_cast<QWidget*>(u.PanelMenu2),
                       static_cast<QWidget*>(u.Menui4), static_cast<QWidget*>(u.menuCarUni3),
                       static_cast<QWidget*>(u.BotDobles), static_cast<QWidget*>(u.menui6)})
        w->installEventFilter(this);
    connect(u.degradeini, &Lienzo::ratonMovido, this, [this] {
        mostrarSubmenus(false, false);
        m_ui->PanelMapa->hide();
    });
}

void TForm1::ponerTextos() {
    const auto& t = m_entorno.comunes.textos;
    auto T = [&t](int n) { return qtexto(t.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(m_entorno.comunes.nombreCentro));
    setAccessibleName(T(txt::kGradosUniversitariosMenu) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.Botinfo->setText(T(txt::kInformacionGrados));
    u.menunuevo1->setText(T(txt::kTodosGrados));
    u.menuCarUni3->setText(T(txt::kComunidadesGrados));
    u.BotDobles->setText(T(txt::kDoblesGrados));
    u.LabelMuestra->setText(T(txt::kNotasCorteMuestra));
    u.BotDoblesCar->setText(T(txt::kDoblesGrados));
    u.Menui4->setText(T(txt::kEnsenanzasArtisticas));
    u.menui6->setText(T(txt::kMenuOtrosEstudios));
    u.MenuNota->setText(T(talvira::textosNota::kTitulo));
    for (QPushButton* b : {u.menui5, u.BotRetroceder, u.ButtonRetroN}) b->setText(T(txt::kRetroceder));
    u.BotMaster->setText(T(txt::kMaster));
    u.botinfo1->setText(T(txt::kNuevosTitulos));
    u.ButEstadisticas->setText(T(txt::kEstadisticas));
    u.botinfo2->setText(T(txt::kPruebaAcceso));
    u.botinfo3->setText(T(txt::kBecasAyudas));
    u.BotArtesPlas->setText(T(txt::kArtesPlasticasDiseno));
    u.BotMusica->setText(T(txt::kMusica));
    u.BotDanza->setText(T(txt::kDanza));
    u.BotDramatico->setText(T(txt::kArteDramatico));
    u.BotArtesTit->setText(T(txt::kTitulosGrados));
    u.BotArtesEsp->setText(T(txt::kEspecialidades));
    u.BotArtesLug->setText(T(txt::kDondeEstudiarArtes));
    u.BotUni->setText(T(txt::kDondeEstudiarGrados));
    u.BotReq->setText(T(txt::kRequisitosAccesoGrados));
    u.BotSal->setText(T(txt::kPerfilSalidasProfesionales));
    u.BotCorte->setText(T(txt::kNotasCorte));
    u.GridNotas->setAccessibleName(T(txt::kNotasCorte));
    u.ComboAgru->setAccessibleName(T(txt::kEligeComoQuieres));
    u.Listramas->setAccessibleName(T(txt::kEligeRama));
    u.listgrados->setAccessibleName(T(txt::kTodosGrados));
    u.tree->setAccessibleName(T(txt::kTodosGrados));
    u.ListSel->setAccessibleName(T(kTextoInformacionGrado));
    u.listSel2->setAccessibleName(T(txt::kDoblesGrados));
    u.RichSalidas->setAccessibleName(T(txt::kPerfilSalidasProfesionales));
    u.BotPonde->setText(T(txt::kPonderaciones));
    u.BotIntUni->setText(T(txt::kVerInternet));
    u.BotIntUni->setToolTip(T(txt::kAbriraNavegador));
    u.BotImprimir->setText(T(txt::kImprimir));
    u.BotImprimirN->setText(T(txt::kImprimir));
    u.LabelMaster->setText(T(txt::kDondeEstudiarArtes) + QStringLiteral(" ?"));
    u.LabelMaster2->setText(QString::fromLatin1(talvira::direcciones::registroTitulos));
    u.LabelMaster2->setToolTip(T(txt::kAbriraNavegador));
    u.ComboAgru->clear();
    for (int n : {375, 374, 377, 376, 372}) u.ComboAgru->addItem(T(n));
    u.ComboAgru->setPlaceholderText(T(txt::kEligeComoQuieres));
    u.ComboAgru->setCurrentIndex(-1);
    u.Labelgrados->setText(T(txt::kRamasConocimiento));
    if (m_terminar) return;
    u.Listramas->clear();  // the branches, from the degree tables
    for (const auto& r : talvira::itemsRamas(m_entorno.comunes)) u.Listramas->addItem(qtexto(r));
}

void TForm1::conectar() {
    if (m_terminar) return;  // a data file failed: the program ends
    auto& u = *m_ui;
    auto* lug = m_lugares.get();
    auto* car = m_carreras.get();
    auto* dob = m_dobles.get();
    auto* otr = m_otros.get();

    // Menu
    connect(u.menuCarUni3, &QPushButton::clicked, this, &TForm1::menuCarUni3Click);
    connect(u.menunuevo1, &QPushButton::clicked, this, &TForm1::menunuevo1Click);
    connect(u.menui5, &QPushButton::clicked, this, &TForm1::menui5Click);
    connect(u.botinfo2, &QPushButton::clicked, this, [this] {
        abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                                 QUrl(QString::fromLatin1(talvira::direcciones::pruebaAcceso)));
    });
    connect(u.botinfo3, &QPushButton::clicked, this, [this] {
        abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                                 QUrl(QString::fromLatin1(talvira::direcciones::becas)));
    });
    connect(u.BotDobles, &QPushButton::clicked, this, &TForm1::BotDoblesClick);
    connect(u.BotMaster, &QPushButton::clicked, this, &TForm1::BotMasterClick);
    connect(u.botinfo1, &QPushButton::clicked, this, &TForm1::botinfo1Click);
    connect(u.ButEstadisticas, &QPushButton::clicked, this, &TForm1::ButEstadisticasClick);
    connect(u.menui6, &QPushButton::clicked, this, &TForm1::menui6Click);
    connect(u.MenuNota, &QPushButton::clicked, this, &TForm1::notaPedida);
    const std::pair<QPushButton*, talvira::ModoArtes> artes[] = {
        {u.BotArtesPlas, talvira::ModoArtes::plasticas},
        {u.BotMusica, talvira::ModoArtes::musica},
        {u.BotDanza, talvira::ModoArtes::danza},
        {u.BotDramatico, talvira::ModoArtes::dramatico}};
    for (const auto& [boton, modo] : artes)
        connect(boton, &QPushButton::clicked, this, [this, modo = modo] { artesClick(modo); });

    // The map and the list on the left: what a click does depends on the screen.
    connect(u.mapa, &MapaRegiones::regionPulsada, this, &TForm1::mapaClick);
    alPulsarFila(u.ListComunidad, this, &TForm1::ListComunidadClick);
    connect(u.GridNotas, &QTableWidget::cellDoubleClicked, this,
            [this](int fila, int) { GridNotasDblClick(fila); });

    // All degrees
    alPulsarFila(u.Listramas, this, &TForm1::ListramasClick);
    alPulsarFila(u.listgrados, car, &CarrerasGrados::listgradosClick);
    connect(u.tree, &QTreeWidget::itemClicked, car, [car](QTreeWidgetItem* i, int) { car->treeClick(i); });
    connect(u.ComboAgru, &QComboBox::activated, this, &TForm1::ComboAgruChange);
    connect(u.ButtonRetroN, &QPushButton::clicked, this, &TForm1::ButtonRetroNClick);

    // Degree buttons
    connect(u.BotUni, &QPushButton::clicked, car, &CarrerasGrados::BotUniClick);
    connect(u.BotReq, &QPushButton::clicked, car, &CarrerasGrados::BotReqClick);
    connect(u.BotSal, &QPushButton::clicked, car, &CarrerasGrados::BotSalClick);
    connect(u.BotCorte, &QPushButton::clicked, car, &CarrerasGrados::BotCorteClick);
    connect(u.BotPonde, &QPushButton::clicked, car, &CarrerasGrados::BotPondeClick);
    connect(u.BotIntUni, &QPushButton::clicked, lug, &LugaresGrados::BotIntUniClick);
    connect(u.BotDoblesCar, &QPushButton::clicked, dob, &DoblesGrados::BotDoblesCarClick);
    connect(u.BotImprimir, &QPushButton::clicked, this, &TForm1::BotImprimirClick);
    connect(u.BotImprimirN, &QPushButton::clicked, this, &TForm1::BotImprimirNClick);
    connect(u.BotRetroceder, &QPushButton::clicked, this, &TForm1::BotRetrocederClick);

    // Masters and arts
    connect(u.LabelMaster2, &Etiqueta::pulsada, otr, &OtrosGrados::LabelMaster2Click);
    connect(u.BotArtesTit, &QPushButton::clicked, otr, &OtrosGrados::BotArtesTitClick);
    connect(u.BotArtesEsp, &QPushButton::clicked, this, &TForm1::BotArtesEspClick);
    connect(u.BotArtesLug, &QPushButton::clicked, this, &TForm1::BotArtesLugClick);
    connect(u.ListSel, &QListWidget::itemDoubleClicked, otr,
            [this, otr](QListWidgetItem* i) { otr->ListSelDblClick(m_ui->ListSel->row(i)); });

    // The panels' requests to other windows leave as the window's own.
    connect(lug, &LugaresGrados::gradoElegido, this, &TForm1::elegirDesdeRejilla);
    connect(car, &CarrerasGrados::estrellasPedidas, this, &TForm1::estrellasPedidas);
    connect(car, &CarrerasGrados::estrellasRetiradas, this, &TForm1::estrellasRetiradas);
    connect(dob, &DoblesGrados::estrellasPedidas, this, &TForm1::estrellasPedidas);
    connect(car, &CarrerasGrados::cortePedido, this, &TForm1::cortePedido);
    connect(car, &CarrerasGrados::ponderacionPedida, this, &TForm1::ponderacionPedida);
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Enter) {
        auto& u = *m_ui;
        if (objeto == u.Botinfo || objeto == u.PanelMenu2)
            mostrarSubmenus(true, false);
        else if (objeto == u.Menui4)
            mostrarSubmenus(false, true);
        else
            mostrarSubmenus(false, false);
    }
    return VentanaModulo::eventFilter(objeto, evento);
}

void TForm1::mostrarSubmenus(bool info, bool artes) {
    m_ui->PanelMenu2->setVisible(info && m_ui->PanelMenu->isVisible());
    m_ui->PanelMenu4->setVisible(artes && m_ui->PanelMenu->isVisible());
    if (info) m_ui->PanelMenu2->raise();
    if (artes) m_ui->PanelMenu4->raise();
}

void TForm1::closeEvent(QCloseEvent* e) {
    presentacion().detener();
    VentanaModulo::closeEvent(e);
}

// ---- Entry points for other windows ------------------------------------------------

void TForm1::botinformacionClick() {
    m_seleccion->ocultar();
    emit estrellasRetiradas();
    m_ui->PanelTree->hide();
    m_ui->PanelEstrellas->hide();
    m_ui->ListComunidad->hide();
    m_ui->BotRetroceder->hide();
    m_ui->PanelMenu->show();
    m_ui->PanelMenu->raise();
    irA(Pantalla::menu);
}

QRect TForm1::zonaBotonesGrado() const {
    const QWidget* panel = m_ui->PanelCarSel;
    return {panel->mapToGlobal(QPoint(0, 0)), panel->size()};
}

void TForm1::comunidadEnEstrellas(int region) {
    asegurarControles();  // may come before the window is first shown
    if (region < 1 || region > talvira::DatosUniversidad::kComunidades) return;
    m_estado.comunidadActual = region;
    if (m_estado.modoDobles) {
        m_dobles->doblesDeComunidad(region);
        return;
    }
    const int fila = m_estado.filaComunidad[static_cast<std::size_t>(region)];
    if (fila > 0) m_seleccion->subirFilaRejilla(fila);
}

std::vector<std::string> TForm1::textoRequisitos(int d) {
    asegurarControles();  // may come before the window is first shown
    m_estado.carreraActual = d;
    return m_carreras->lineasRequisitos(d, false);
}

namespace {

// The row of `lista` that stands for degree d; -1 when none.
int filaDeGrado(const std::vector<int>& lista, int d) {
    const auto i = std::find(lista.begin(), lista.end(), d);
    return i == lista.end() ? -1 : static_cast<int>(i - lista.begin());
}

}  // namespace

void TForm1::abrirEnGrado(int d) {
    const auto& c = m_entorno.comunes;
    if (d < 1 || d > talvira::numGrados(c)) return;
    alMenu();
    menunuevo1Click();
    const int rama = talvira::ramaGrado(c, d);
    if (rama >= 1 && rama <= m_ui->Listramas->count()) {
        ListramasClick(rama - 1);
        const int fila = filaDeGrado(m_estado.lineaAGrado, d);
        if (fila >= 0) {
            m_ui->listgrados->setCurrentRow(fila);
            m_ui->listgrados->scrollToItem(m_ui->listgrados->item(fila), QAbstractItemView::PositionAtCenter);
        }
    }
    m_carreras->elegirGrado(d);
}

void TForm1::abrirEnDobles(int d) {
    alMenu();
    BotDoblesClick();
    const int fila = filaDeGrado(m_estado.lineaDobles, d);
    if (fila < 0) return;
    m_ui->ListComunidad->setCurrentRow(fila);
    m_ui->ListComunidad->scrollToItem(m_ui->ListComunidad->item(fila), QAbstractItemView::PositionAtCenter);
    ListComunidadClick(fila);
}

// ---- Menu ----------------------------------------------------------------------

// Every menu door first closes the menu and its sub-menus.
void TForm1::cerrarMenu() {
    m_ui->PanelMenu->hide();
    mostrarSubmenus(false, false);
}

void TForm1::menuCarUni3Click() {
    m_estado.modoGrados = true;
    m_estado.caminoTodos = false;
    m_estado.modoDobles = false;
    cerrarMenu();
    m_seleccion->ocultar();
    m_ui->mapa->restaurar();
    m_ui->PanelEstrellas->show();
    m_ui->PanelSelTit->show();
    m_ui->PanelSel->show();
    m_ui->BotRetroceder->show();
    m_seleccion->ponerTitulo(qtexto(m_entorno.comunes.textos.t(txt::kComunidadesGrados)));
    irA(Pantalla::mapa);
}

void TForm1::menunuevo1Click() {
    m_estado.modoGrados = true;
    m_estado.caminoTodos = true;
    cerrarMenu();
    m_carreras->mostrarRamas();
    irA(Pantalla::ramas);
}

void TForm1::BotDoblesClick() {
    m_estado.modoDobles = true;
    m_estado.caminoTodos = true;
    cerrarMenu();
    m_dobles->mostrarMenu();
    irA(Pantalla::menuDobles);
}

void TForm1::BotMasterClick() {
    if (!m_otros->mostrarMaster()) return;
    cerrarMenu();
    irA(Pantalla::master);
}

void TForm1::artesClick(talvira::ModoArtes modo) {
    if (!m_otros->abrirArtes(modo)) return;
    cerrarMenu();
    irA(Pantalla::artes);
}

void TForm1::menui6Click() {
    m_estado.modoOtros = true;
    m_otros->olvidarOtros();
    cerrarMenu();
    m_otros->mostrarOtros();
    irA(Pantalla::otros);
}

void TForm1::botinfo1Click() {
    mostrarSubmenus(false, false);
    presentacion().abrir();
}

void TForm1::ButEstadisticasClick() {
    mostrarSubmenus(false, false);
    emit estadisticasPedidas();
}

void TForm1::menui5Click() {
    cerrarMenu();
    emit estrellasRetiradas();
    emit corteRetirado();
    volver();
}

// ---- Screen changes inside the roads -------------------------------------------------

void TForm1::mapaClick(int region) {
    constexpr int kComunidades = talvira::DatosUniversidad::kComunidades;
    if (region < 1 || region > kComunidades) return;
    const int k = region >= 18 ? 1 : region;  // Ceuta and Melilla: their universities are Andalusian
    m_estado.comunidadActual = k;
    if (m_estado.modoArtes == talvira::ModoArtes::plasticas) {
        m_otros->centrosDeComunidad(k);
    } else if (m_estado.modoDobles) {
        m_dobles->mostrarCentros(k);
        irA(Pantalla::centrosDobles);
    } else {
        m_lugares->mostrarUniversidades(k);
        irA(Pantalla::universidades);
    }
}

void TForm1::ListComunidadClick(int fila) {
    switch (m_pantalla) {
        case Pantalla::universidades:
            m_lugares->universidadClick(fila);
            return;
        case Pantalla::menuDobles:
            m_dobles->menuDoblesClick(fila);
            return;
        case Pantalla::otros:
            m_otros->otrosClick(fila);
            return;
        case Pantalla::especialidades:
            m_otros->especialidadClick(fila);
            return;
        default:
            return;
    }
}

void TForm1::GridNotasDblClick(int fila) {
    m_lugares->GridNotasDblClick(fila);
}

// A degree chosen in a university's grid: the view resets as by "back" and the
// all-degrees road opens on that degree.
void TForm1::elegirDesdeRejilla(int d) {
    m_estado.carreraActual = d;
    m_estado.caminoTodos = true;
    alMenu();
    m_estado.gradoDesdeRejilla = true;
    menunuevo1Click();
    m_carreras->elegirGrado(d);
}

void TForm1::ListramasClick(int fila) {
    m_carreras->ListramasClick(fila);
    irA(Pantalla::gradosRama);
}

void TForm1::ComboAgruChange(int item) {
    if (item <= 0) {
        menunuevo1Click();
        m_ui->ComboAgru->setCurrentIndex(item);
        return;
    }
    m_carreras->mostrarAgrupacion(item);
    irA(Pantalla::gradosRama);
}

void TForm1::BotArtesEspClick() {
    if (m_otros->mostrarEspecialidades()) irA(Pantalla::especialidades);
}

void TForm1::BotArtesLugClick() {
    if (m_otros->mostrarLugares()) irA(Pantalla::artes);
}

// ---- Printouts -----------------------------------------------------------------------

// BotImprimir prints what the screen beside it shows.
void TForm1::BotImprimirClick() {
    const auto& c = m_entorno.comunes;
    std::optional<talvira::Impreso> impreso;
    switch (m_pantalla) {
        case Pantalla::master:
            impreso = talvira::informeMaster(m_otros->master(), c.textos);
            break;
        case Pantalla::menuDobles:
            impreso = talvira::informeDobles(c, m_dobles->gradoDobles());
            break;
        case Pantalla::otros:
            if (m_otros->hayOtroElegido())
                impreso =
                    talvira::informeOtros(m_otros->nombreOtros(), m_otros->descripcionOtros(), c.textos);
            break;
        case Pantalla::mapa:
        case Pantalla::universidades: {
            // The university selected in the community list, whose degrees the grid shows.
            const int u = m_seleccion->rejillaDeUniversidad ? m_estado.universidadActual : 0;
            impreso = talvira::informeGradosUniversidad(c, u, talvira::gradosDeUniversidad(c, u));
            break;
        }
        default:
            break;
    }
    if (impreso) m_impresion->imprimir(*impreso);
}

// BotImprimirN prints the arts file shown, or the current degree's report.
void TForm1::BotImprimirNClick() {
    const auto& c = m_entorno.comunes;
    if (m_estado.modoArtes != talvira::ModoArtes::ninguno) {
        const auto impreso = talvira::informeArtes(m_otros->ficheroArtes(), c.tablaComunida, c.textos);
        if (!m_impresion->imprimir(impreso)) return;
        // What was printed is also what the list shows.
        SeleccionGrados::mostrarLineas(m_ui->ListSel, impreso.lineas);
        m_seleccion->mostrarVista(m_ui->ListSel);
        return;
    }
    const int d = m_estado.carreraActual;
    m_impresion->imprimirGrado(d, m_carreras->lineasRequisitos(d, true),
                               d < 1 ? std::vector<std::string>{} : m_carreras->lineasPerfil());
}

// ---- Back ----------------------------------------------------------------------

// The back table: where "back" leads from each screen.
void TForm1::BotRetrocederClick() {
    auto& e = m_estado;
    if (m_pantalla == Pantalla::master) {
        m_otros->cerrarMaster();
        m_ui->PanelMenu->show();
        m_seleccion->ocultar();
        m_ui->BotRetroceder->hide();
        irA(Pantalla::menu);
        return;
    }
    e.imprimiendo = false;
    m_seleccion->moverPaneles(0);
    switch (m_pantalla) {
        case Pantalla::universidades:
        case Pantalla::centrosDobles:
            volverAlMapa();
            return;
        default:
            alMenu();
            return;
    }
}

// ButtonRetroN: from a branch's degrees or a grouping back to the branch list;
// from the branch list out of the road, as "back" does.
void TForm1::ButtonRetroNClick() {
    if (m_pantalla == Pantalla::gradosRama) {
        menunuevo1Click();
        return;
    }
    m_estado.gradoDesdeRejilla = false;
    m_ui->PanelTree->hide();
    emit estrellasRetiradas();
    BotRetrocederClick();
}

void TForm1::volverAlMapa() {
    m_ui->ListComunidad->hide();
    m_ui->mapa->restaurar();
    m_ui->PanelEstrellas->show();
    irA(Pantalla::mapa);
}

void TForm1::alMenu() {
    auto& e = m_estado;
    auto& u = *m_ui;
    if (e.modoArtes != talvira::ModoArtes::ninguno) m_otros->salirDeArtes();
    m_seleccion->ocultar();
    emit estrellasRetiradas();
    u.ListComunidad->hide();
    u.ListComunidad->clear();
    u.PanelEstrellas->hide();
    u.PanelTree->hide();
    u.BotRetroceder->hide();
    e.modoGrados = false;
    e.modoOtros = false;
    e.modoDobles = false;
    m_otros->olvidarOtros();
    m_dobles->olvidar();
    u.PanelMenu->show();
    irA(Pantalla::menu);
}
