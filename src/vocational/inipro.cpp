#include "vocational/inipro.h"

#include "core/cargasfp.h"
#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/provincias.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "ui_inipro.h"
#include "vocational/ayudafp.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/maparegiones.h"
#include "widgets/pulsaciones.h"
#include "widgets/rejilla.h"

#include <algorithm>
#include <optional>

namespace txt = talvira::txt;

namespace {

constexpr int kTextoResumenTitulo = 874;  // the screen reader's name of the title's preview list
constexpr auto kTipo = talvira::TipoFp::basica;
constexpr int kFamilias = talvira::FamiliasCodigo::kFamilias;
// Icons (of the main menu's icon list) of the nine family rows, by programme.
constexpr int kIconoBasica[kFamilias] = {1, 2, 37, 33, 8, 4, 0, 42, 10};
constexpr int kIconoInicial[kFamilias] = {1, 2, 37, 33, 8, 16, 19, 38, 10};
constexpr int kAltoFamilia = 34, kAltoTitulo = 18, kAltoVistaPrevia = 15;
constexpr int kPrimerTextoAyuda = 569, kLineasAyuda = 6, kPasosAyuda = 8, kParpadeosTitulo = 12,
              kParpadeosNombre = 9;
constexpr int kHuecoImprimir = 6;   // the title list and its preview end this far above "Imprimir"
constexpr int kFondoRejilla = 706;  // the place listing ends above the back button
constexpr int kAnchoProvincia = 55;

QWidget* w(QWidget* x) {
    return x;
}

}  // namespace

TFIniPro::TFIniPro(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("FIniPro")) {
    talvira::cargarFicherosIniPro(entorno.comunes, entorno.plataforma);
}

void TFIniPro::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.degradeMapa2, u.TilArr, u.TilIzq, u.TilDer);
    cerrarSinPregunta([this] {
        pararTemporizadores();
        mostrarFamilias();
    });
    TimerParpadeo.setInterval(200);
    TimerAyuda.setInterval(300);
    TimerAyu.setInterval(200);
    mostrarFamilias();
}

void TFIniPro::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    prepararCabeceraFp(*u.LabelFPIp1, *u.LabelAno, c);
    prepararAyudaFp(*u.PanelAyuda, *u.chica, m_entorno.recursos.dibujoChica);
    QPalette titulo = u.PanelSelTit->palette();
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    for (QLabel* l : {u.PanelSelTit, u.PanelCarSel, u.Labeltitulo, u.PanelSelTit0}) l->setPalette(titulo);
    for (QLabel* l : {u.PanelSelTit, u.PanelSelTit0}) l->setFont(fuente(12, true));
    u.PanelCarSel->setFont(fuente(14, true));
    u.PanelCarSel->setWordWrap(true);
    u.Labeltitulo->setFont(fuente(12));
    for (QListWidget* l : {u.ListSelFp, u.ListTitFP, u.ListFPExpli, u.Listsel, u.ListSelLugFP})
        l->setFont(fuente(9));
    u.BotLug->setFont(fuente(12, true));
    u.ListSelFp->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    u.ListTitFP->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
    for (QListWidget* l : {u.ListSelFp, u.ListTitFP, u.ListSelLugFP}) l->setCursor(Qt::PointingHandCursor);
    u.ListTitFP->setMouseTracking(true);
    u.ListFPExpli->setSelectionMode(QAbstractItemView::NoSelection);
    u.Listsel->setSelectionMode(QAbstractItemView::NoSelection);
    prepararRejilla(*u.reja, 400, 85);
    prepararMapa(*u.mapa, m_entorno.recursos.dibujoMapa, c.mascaras.comunidades, nombresDeComunidades(c),
                 u.PanelMapa, QPoint(12, 20), c.anchoEtiquetaRegion);
    u.mapa->setAccessibleName(qtexto(c.textos.t(txt::kEligeComunidadMapa)));
}

void TFIniPro::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kPcpi) + QStringLiteral(" - ") + T(txt::kFpBasica) + QStringLiteral("  ") +
                   qtexto(c.nombreCentro));
    u.LabelAno->setText(T(txt::kCurso) + QStringLiteral("  ") + QLatin1String(talvira::kCursoEscolar));
    u.BotLug->setText(T(txt::kBuscarCentrosZona));
    u.PanelSelTit0->setText(qtexto(talvira::recortar(c.textos.t(txt::kEligeFamiliaProfesional))));
    u.Labeltitulo->setText(T(txt::kTitulosEstaFamilia));
    u.BotRequisitos->setText(T(txt::kRequisitosAccesoGrados));
    u.BotAsig->setText(T(txt::kModulosEstudianMedio));
    u.BotTra->setText(T(txt::kSalidas));
    u.BotImprimir->setText(T(txt::kImprimir));
    u.BotRetrocederFP->setText(T(txt::kRetroceder));
    u.ListSelFp->setAccessibleName(qtexto(talvira::recortar(c.textos.t(txt::kEligeFamiliaProfesional))));
    u.ListTitFP->setAccessibleName(T(txt::kTitulosEstaFamilia));
    u.ListFPExpli->setAccessibleName(T(kTextoResumenTitulo));
}

void TFIniPro::conectar() {
    auto& u = *m_ui;
    connect(&TimerParpadeo, &QTimer::timeout, this, &TFIniPro::TimerParpadeoTimer);
    connect(&TimerAyuda, &QTimer::timeout, this, &TFIniPro::TimerAyudaTimer);
    connect(&TimerAyu, &QTimer::timeout, this, &TFIniPro::TimerAyuTimer);
    alPulsarFila(u.ListSelFp, this, &TFIniPro::ListSelFpMouseUp);
    connect(u.ListTitFP, &QListWidget::entered, this,
            [this](const QModelIndex& i) { ListTitFPMouseMove(i.row()); });
    alPulsarFila(u.ListTitFP, this, &TFIniPro::ListTitFPMouseUp);
    alPulsarFila(u.ListSelLugFP, this, &TFIniPro::ListSelLugFPClick);
    connect(u.mapa, &MapaRegiones::regionPulsada, this, &TFIniPro::mapaClick);
    connect(u.BotLug, &QPushButton::clicked, this, &TFIniPro::BotLugClick);
    connect(u.BotRequisitos, &QPushButton::clicked, this, &TFIniPro::BotRequisitosClick);
    connect(u.BotAsig, &QPushButton::clicked, this, &TFIniPro::botAsigClick);
    connect(u.BotTra, &QPushButton::clicked, this, &TFIniPro::BotTraClick);
    connect(u.BotImprimir, &QPushButton::clicked, this, &TFIniPro::BotImprimirClick);
    connect(u.BotRetrocederFP, &QPushButton::clicked, this, &TFIniPro::BotRetrocederFPClick);
    // The map's name label goes away over the floor and the grid.
    connect(u.degradeMapa2, &Lienzo::ratonMovido, this, [this] { m_ui->PanelMapa->hide(); });
    connect(u.reja, &QTableWidget::entered, this, [this] { m_ui->PanelMapa->hide(); });
}

void TFIniPro::pararTemporizadores() {
    TimerParpadeo.stop();
    TimerAyuda.stop();
    TimerAyu.stop();
}

void TFIniPro::salir() {
    pararTemporizadores();
    mostrarFamilias();
    volver();
}

// ---- Opening: the programme, its families and the help -------------------------

void TFIniPro::abrir() {
    asegurarControles();  // may come before the window is first shown
    // Whatever the chooser's answer, the programme it leaves chosen is loaded.
    emit eleccionPedida();
    empezar();
}

void TFIniPro::abrirEnTitulo(int titulo) {
    auto& c = m_entorno.comunes;
    c.modoBasica = true;
    empezar();
    for (int fila = 0; fila < kFamilias; ++fila) {
        if (talvira::familiaDeLugares(c, fila)) continue;
        const auto titulos = talvira::titulosDeFamiliaBasica(c, fila);
        const auto t = std::find_if(titulos.begin(), titulos.end(), [titulo](const auto& f) {
            return !f.subencabezado && f.titulo == titulo;
        });
        if (t == titulos.end()) continue;
        ListSelFpMouseUp(fila);
        ListTitFPMouseUp(static_cast<int>(t - titulos.begin()));
        TimerAyuda.stop();  // the help belongs to the families
        TimerAyu.stop();
        return;
    }
}

void TFIniPro::empezar() {
    cargarIniPro();
    m_tituloElegido = false;
    m_tituloActual = 0;
    m_comunidadActual = 0;
    mostrarFamilias();
    limpiarAyudaFp(*m_ui->PanelAyuda);
    m_pasoAyuda = 0;
    m_pasoTitulo = 0;
    TimerAyu.stop();
    TimerAyuda.start();
}

void TFIniPro::cargarIniPro() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    talvira::cargarIniPro(c, m_entorno.plataforma);
    u.LabelFPIp1->setText(qtexto(talvira::encabezadoIniPro(c)));
    const int* iconos = c.modoBasica ? kIconoBasica : kIconoInicial;
    u.ListSelFp->clear();
    for (int r = 0; r < kFamilias; ++r) {
        auto* item =
            new QListWidgetItem(qtexto(c.familiasBasica.nombres[static_cast<std::size_t>(r)]), u.ListSelFp);
        item->setIcon(
            QIcon(QPixmap::fromImage(cargarListaUnaVez(m_iconos, listas::iconos).value(iconos[r]))));
        item->setSizeHint(QSize(0, kAltoFamilia));
    }
}

void TFIniPro::TimerAyudaTimer() {
    auto& u = *m_ui;
    ++m_pasoAyuda;
    if (m_pasoAyuda > kPasosAyuda) {
        TimerAyuda.stop();
        m_pasoAyuda = 0;
        m_pasoTitulo = 0;
        TimerAyu.start();
        return;
    }
    if (m_pantalla == Pantalla::familias) u.PanelAyuda->show();
    if (m_pasoAyuda <= kLineasAyuda)
        ponerLineaAyudaFp(*u.PanelAyuda, m_pasoAyuda,
                          qtexto(m_entorno.comunes.textos.t(kPrimerTextoAyuda + m_pasoAyuda - 1)));
    else if (m_pasoAyuda == kLineasAyuda + 1)
        ponerLineaAyudaFp(*u.PanelAyuda, kLineasAyuda + 1, QString());
}

void TFIniPro::TimerAyuTimer() {
    ++m_pasoTitulo;
    m_ui->PanelSelTit0->setText(
        m_pasoTitulo % 2 == 0
            ? qtexto(talvira::recortar(m_entorno.comunes.textos.t(txt::kEligeFamiliaProfesional)))
            : QString());
    if (m_pasoTitulo >= kParpadeosTitulo) {
        TimerAyu.stop();
        m_pasoTitulo = 0;
    }
}

// ---- Screens ----------------------------------------------------------------------

void TFIniPro::ocultarTodo() {
    auto& u = *m_ui;
    TimerParpadeo.stop();
    for (QWidget* x : {w(u.ListSelFp), w(u.ListTitFP), w(u.ListFPExpli), w(u.Labeltitulo), w(u.PanelAyuda),
                       w(u.PanelSelTit0), w(u.BotLug), w(u.PanelCarSel), w(u.PanelSelTit), w(u.ListSelLugFP),
                       w(u.reja), w(u.Listsel), w(u.PanelEstrellas), w(u.PanelMapa), w(u.BotRequisitos),
                       w(u.BotAsig), w(u.BotTra), w(u.BotImprimir), w(u.BotRetrocederFP)})
        x->hide();
}

void TFIniPro::mostrarFamilias() {
    auto& u = *m_ui;
    ocultarTodo();
    u.PanelSelTit0->setText(
        qtexto(talvira::recortar(m_entorno.comunes.textos.t(txt::kEligeFamiliaProfesional))));
    for (QWidget* x :
         {w(u.ListSelFp), w(u.PanelSelTit0), w(u.BotLug), w(u.BotImprimir), w(u.BotRetrocederFP)})
        x->show();
    u.ListSelFp->clearSelection();
    m_familia = -1;
    m_listado = false;
    m_filas.clear();
    m_pantalla = Pantalla::familias;
}

// ---- Families and titles -------------------------------------------------------------

void TFIniPro::ListSelFpMouseUp(int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= kFamilias) return;
    u.ListSelFp->setCurrentRow(fila);
    if (talvira::familiaDeLugares(c, fila)) {
        BotLugClick();
        return;
    }
    m_familia = fila;
    m_titulos = talvira::titulosDeFamiliaBasica(c, fila);
    m_tituloSenalado = -1;
    u.ListTitFP->clear();
    const QIcon vineta(QPixmap::fromImage(
        cargarListaUnaVez(m_imagenesGrados, listas::grados).value(listas::imagenGrado::punto)));
    for (const auto& t : m_titulos) {
        auto* item = new QListWidgetItem(qtexto(t.texto), u.ListTitFP);
        if (!t.subencabezado) item->setIcon(vineta);
        item->setSizeHint(QSize(0, kAltoTitulo));
    }
    // Beside the family's row, as far down as the list and its preview leave room for.
    const int alto = 16 + kAltoTitulo * static_cast<int>(m_titulos.size());
    const int altoVista = 8 + kAltoVistaPrevia * 6;
    const int filaY = u.ListSelFp->y() + u.ListSelFp->visualItemRect(u.ListSelFp->item(fila)).top();
    const int fondo = u.BotImprimir->y() - kHuecoImprimir;
    const int y = std::max(u.ListSelFp->y(), std::min(filaY, fondo - alto - altoVista));
    u.ListTitFP->setGeometry(u.ListTitFP->x(), y, u.ListTitFP->width(), alto);
    u.Labeltitulo->move(u.ListTitFP->x(), y - 25);
    u.ListFPExpli->setGeometry(u.ListFPExpli->x(), y + alto, u.ListFPExpli->width(), altoVista);
    u.ListFPExpli->clear();
    for (QWidget* x : {w(u.ListTitFP), w(u.Labeltitulo), w(u.ListFPExpli)}) x->show();
}

void TFIniPro::ListTitFPMouseMove(int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= static_cast<int>(m_titulos.size()) || fila == m_tituloSenalado) return;
    const auto& t = m_titulos[static_cast<std::size_t>(fila)];
    if (t.subencabezado) return;
    m_tituloSenalado = fila;
    u.ListTitFP->setCurrentRow(fila);
    u.ListFPExpli->clear();
    for (const auto& l : talvira::vistaPreviaBasica(c, t.titulo)) {
        auto* item = new QListWidgetItem(qtexto(l), u.ListFPExpli);
        item->setSizeHint(QSize(0, kAltoVistaPrevia));
    }
}

void TFIniPro::ListTitFPMouseUp(int fila) {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= static_cast<int>(m_titulos.size())) return;
    const auto& t = m_titulos[static_cast<std::size_t>(fila)];
    if (t.subencabezado) return;
    m_tituloActual = t.titulo;
    m_tituloElegido = true;
    m_comunidadActual = 0;
    m_filas.clear();
    m_centros.clear();
    ocultarTodo();
    m_nombreTitulo = qtexto(talvira::recortar(talvira::filaTituloBasica(c, m_tituloActual)));
    u.PanelCarSel->setText(m_nombreTitulo);
    u.PanelSelTit->clear();
    u.Listsel->clear();
    u.Listsel->setGeometry(u.reja->x(), u.PanelSelTit->y() + 32, u.Listsel->width(), 520);
    u.mapa->restaurar();
    for (QWidget* x : {w(u.PanelEstrellas), w(u.Listsel), w(u.PanelSelTit), w(u.BotRequisitos), w(u.BotAsig),
                       w(u.BotTra), w(u.BotImprimir), w(u.BotRetrocederFP), w(u.PanelCarSel)})
        x->show();
    m_parpadeo = 0;
    TimerParpadeo.start();
    m_pantalla = Pantalla::titulo;
}

void TFIniPro::TimerParpadeoTimer() {
    ++m_parpadeo;
    m_ui->PanelCarSel->setText(m_parpadeo % 2 == 1 ? m_nombreTitulo : QString());
    if (m_parpadeo >= kParpadeosNombre) {
        TimerParpadeo.stop();
        m_parpadeo = 0;
    }
}

// ---- A title's details and centres -----------------------------------------------

void TFIniPro::mostrarLineas(const QStringList& lineas, bool fijo) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    u.reja->hide();
    u.Listsel->clear();
    u.Listsel->setFont(fijo ? fuenteFija(9) : fuente(9));
    for (const auto& l : lineas) {
        auto* item = new QListWidgetItem(l, u.Listsel);
        if (l.startsWith(QLatin1Char(' '))) item->setForeground(qcolor(c.colorAzul));
    }
    u.Listsel->show();
    u.Listsel->scrollToTop();
}

void TFIniPro::mostrarDetalle(talvira::DetalleBasica d) {
    const auto& c = m_entorno.comunes;
    m_ui->PanelSelTit->setText(qtexto(c.textos.t(talvira::encabezadoDetalle(d))));
    QStringList lineas;
    for (const auto& l : talvira::detalleBasica(c, d, m_tituloActual)) lineas << qtexto(l);
    mostrarLineas(lineas, false);
}

void TFIniPro::BotRequisitosClick() {
    mostrarDetalle(talvira::DetalleBasica::requisitos);
}
void TFIniPro::botAsigClick() {
    mostrarDetalle(talvira::DetalleBasica::estudios);
}
void TFIniPro::BotTraClick() {
    mostrarDetalle(talvira::DetalleBasica::trabajo);
}

void TFIniPro::mostrarRejilla(const std::vector<talvira::FilaCentro>& filas, int filaArriba) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    std::vector<std::pair<std::string, std::string>> celdas;
    for (const auto& f : filas) celdas.emplace_back(talvira::primerosCaracteres(f.texto, 44), f.telefono);
    if (celdas.empty())
        celdas.emplace_back(m_pantalla == Pantalla::titulo ? c.textos.t(txt::kNoHayCentro) : std::string(),
                            std::string());
    llenarRejilla(*u.reja, celdas);
    pintarEncabezadosRejilla(*u.reja, qcolor(c.colorGranate), qcolor(c.colorFondo));
    if (filaArriba > 0 && filaArriba < u.reja->rowCount())
        u.reja->scrollToItem(u.reja->item(filaArriba, 0), QAbstractItemView::PositionAtTop);
    u.Listsel->hide();
    u.reja->show();
}

void TFIniPro::mapaClick(int region) {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (region < 1 || region > talvira::kComunidades) return;
    if (m_pantalla == Pantalla::titulo) {
        m_comunidadActual = region;
        u.PanelSelTit->setText(qtexto(c.textos.t(txt::kCentrosDondeImparte)));
        m_centros = talvira::lugaresDeTitulo(c, kTipo, m_tituloActual, region);
        m_filas = m_centros;
        u.reja->setGeometry(u.reja->x(), u.PanelSelTit->y() + 32, u.reja->width(), 520);
        mostrarRejilla(m_filas, 0);
        return;
    }
    if (m_pantalla == Pantalla::familias) return;
    // Place browsing: the community's provinces; a single one is listed at once.
    m_comunidadActual = region;
    m_provincias = talvira::provinciasDe(c, region);
    m_listado = false;
    m_filas.clear();
    u.reja->hide();
    if (m_provincias.size() == 1) {
        m_provincia = m_provincias.front().indice;
        m_nombreZona = m_provincias.front().nombre;
        listarLocalidades();
        return;
    }
    u.ListSelLugFP->clear();
    for (const auto& p : m_provincias)
        new QListWidgetItem(qtexto(talvira::primerosCaracteres(p.nombre, kAnchoProvincia)), u.ListSelLugFP);
    u.PanelCarSel->setText(qtexto(
        talvira::quitarBlancos(talvira::columnas(c.tablaComunida[static_cast<std::size_t>(region)], 3, 47))));
    u.ListSelLugFP->show();
    m_pantalla = Pantalla::provincias;
}

// ---- Places ----------------------------------------------------------------------------

void TFIniPro::BotLugClick() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    talvira::rellenarProvincias(c.codigoProvincia);
    TimerAyuda.stop();
    TimerAyu.stop();
    ocultarTodo();
    u.PanelSelTit->setText(qtexto(c.textos.t(txt::kTitulosMedio)));
    u.PanelCarSel->clear();
    u.mapa->restaurar();
    m_filas.clear();
    u.reja->setGeometry(u.reja->x(), u.ListSelLugFP->y() + u.ListSelLugFP->height() + 6, u.reja->width(),
                        kFondoRejilla - (u.ListSelLugFP->y() + u.ListSelLugFP->height() + 6));
    llenarRejilla(*u.reja, std::vector<std::pair<std::string, std::string>>{{"", ""}});
    for (QWidget* x :
         {w(u.PanelEstrellas), w(u.PanelSelTit), w(u.reja), w(u.BotRetrocederFP), w(u.PanelCarSel)})
        x->show();
    m_listado = false;
    m_pantalla = Pantalla::mapaLugares;
}

void TFIniPro::listarLocalidades() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    const std::string codigo = c.codigoProvincia[static_cast<std::size_t>(m_provincia)];
    const int lista = talvira::listaDeProvincia(c, m_provincia);
    const auto& tabla = talvira::listaLugaresDe(c, kTipo, lista);
    m_lugares = lista ? talvira::lugaresConTitulos(c, kTipo, lista, talvira::zonaDeProvincia(c, m_provincia))
                      : std::vector<int>{};
    m_localidades = talvira::localidadesDe(tabla, m_lugares, talvira::zonaGrande(codigo));
    u.ListSelLugFP->clear();
    for (const auto& l : m_localidades) new QListWidgetItem(qtexto(l.nombre), u.ListSelLugFP);
    u.PanelCarSel->setText(qtexto(m_nombreZona));
    u.ListSelLugFP->show();
    m_listado = false;
    m_filas.clear();
    llenarRejilla(*u.reja, std::vector<std::pair<std::string, std::string>>{{"", ""}});
    u.reja->show();
    m_pantalla = Pantalla::localidades;
}

void TFIniPro::listarLocalidad(int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= static_cast<int>(m_localidades.size())) return;
    const int lista = talvira::listaDeProvincia(c, m_provincia);
    const auto listado =
        talvira::listarLugares(c, kTipo, talvira::listaLugaresDe(c, kTipo, lista), lista, m_lugares,
                               m_localidades[static_cast<std::size_t>(fila)].primerLugar,
                               [&c](int t) { return talvira::filaTituloBasica(c, t); });
    m_filas = listado.filas;
    m_listado = true;
    u.BotImprimir->show();
    mostrarRejilla(m_filas, listado.filaMarcada);
}

void TFIniPro::ListSelLugFPClick(int fila) {
    auto& u = *m_ui;
    if (fila < 0) return;
    if (m_pantalla == Pantalla::provincias) {
        if (fila >= static_cast<int>(m_provincias.size())) return;
        m_provincia = m_provincias[static_cast<std::size_t>(fila)].indice;
        m_nombreZona = m_provincias[static_cast<std::size_t>(fila)].nombre;
        listarLocalidades();
        return;
    }
    if (m_pantalla != Pantalla::localidades) return;
    u.ListSelLugFP->setCurrentRow(fila);
    listarLocalidad(fila);
}

// ---- Printing ----------------------------------------------------------------------

void TFIniPro::BotImprimirClick() {
    auto& c = m_entorno.comunes;
    std::optional<talvira::Impreso> impreso;
    if (m_pantalla == Pantalla::titulo || m_pantalla == Pantalla::familias) {
        if (!m_tituloElegido) {
            m_entorno.plataforma.mostrarMensaje(qtexto(c.textos.t(txt::kPrimeroTienesElegir)));
            return;
        }
        impreso = talvira::informeTituloBasica(c, m_tituloActual, m_comunidadActual, m_centros);
        if (m_pantalla == Pantalla::titulo) {
            QStringList lineas;
            for (const auto& l : impreso->lineas) lineas << qtexto(l);
            mostrarLineas(lineas, true);
        }
    } else if (m_pantalla == Pantalla::localidades && m_listado) {
        impreso = talvira::informeLugaresBasica(c, m_nombreZona, m_filas);
    } else {
        return;  // no place chosen yet
    }
    imprimirConDialogo(talvira::maquetar(c, *impreso), m_entorno.recursos, m_entorno.plataforma, this);
}

// ---- Back ------------------------------------------------------------------------------

void TFIniPro::BotRetrocederFPClick() {
    auto& u = *m_ui;
    switch (m_pantalla) {
        case Pantalla::titulo:
            mostrarFamilias();
            break;
        case Pantalla::localidades:
            if (m_provincias.size() > 1) {
                // back to the province list
                u.ListSelLugFP->clear();
                for (const auto& p : m_provincias)
                    new QListWidgetItem(qtexto(talvira::primerosCaracteres(p.nombre, kAnchoProvincia)),
                                        u.ListSelLugFP);
                llenarRejilla(*u.reja, std::vector<std::pair<std::string, std::string>>{{"", ""}});
                u.BotImprimir->hide();
                m_listado = false;
                m_filas.clear();
                m_pantalla = Pantalla::provincias;
                break;
            }
            [[fallthrough]];
        case Pantalla::provincias:
            BotLugClick();  // back to the map
            break;
        case Pantalla::familias:
        case Pantalla::mapaLugares:
            salir();
            break;
    }
}
