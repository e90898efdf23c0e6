#include "questionnaires/formconsejo.h"

#include "core/comunes.h"
#include "core/cuestionarioeso.h"
#include "core/mensajesayuda.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "startup/salidaresultados.h"
#include "ui_formconsejo.h"
#include "widgets/encajar.h"
#include "widgets/etiqueta.h"
#include "widgets/globoayuda.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/pulsaciones.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace txt = talvira::txt;

namespace {

using talvira::kAreasConsejo;

constexpr int kRegistroCualidades = 1, kRegistroIntereses = 2;
constexpr int kTextoDobleClic = 861;  // the hint: an area's studies open with a double click
const QColor kVisitado(0x80, 0x00, 0x80);

}  // namespace

TFormCon::TFormCon(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("FormCon")) {}

GloboAyuda& TFormCon::globo() {
    return *m_ui->payuda;
}

void TFormCon::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.Suelo, u.TilArr, u.TilIzq, u.TilDer);
}

void TFormCon::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    const auto& r = m_entorno.recursos;
    u.payuda->preparar(m_entorno.comunes, r.dibujoAyuda.isNull() ? r.dibujoChica : r.dibujoAyuda);
    u.LabelCon->ponerColorLetra(qcolor(c.colorLetra));
    u.LabelCon->ponerSombra(Qt::white);
    u.LabelCon->setFont(fuente(24, true));
    u.labelCentro->setFont(fuente(12, true));
    for (QPushButton* b : {u.Menucua, u.MenuGus, u.MenuMedia, u.MenuRetroCon}) b->setFont(fuente(13, true));
    for (QListWidget* l : {u.ListCua, u.Listint}) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setCursor(Qt::PointingHandCursor);
        l->setWordWrap(true);
        l->setFont(fuente(11));
        l->setSpacing(1);
        l->installEventFilter(this);
    }
    u.ListCarreras->setFont(fuenteFija(9));
    u.ListCarreras->setCursor(Qt::PointingHandCursor);
    auto& g = *u.ListResul;
    g.setColumnCount(2);
    g.setColumnWidth(0, 360);
    g.setColumnWidth(1, 60);
    g.horizontalHeader()->hide();
    g.verticalHeader()->hide();
    g.verticalHeader()->setDefaultSectionSize(32);
    g.setShowGrid(false);
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.setSelectionMode(QAbstractItemView::SingleSelection);
    g.setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setCursor(Qt::PointingHandCursor);
    QPalette aviso = u.LabelAviso->palette();
    aviso.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xA0));
    u.LabelAviso->setAutoFillBackground(true);
    u.LabelAviso->setPalette(aviso);
    u.PanelResCon->setFont(fuente(12, true));
    QPalette titulo = u.PanelResCon->palette();
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    u.PanelResCon->setPalette(titulo);
    m_lectura = new QLabel(u.PanelListCon);
    m_lectura->setObjectName(QStringLiteral("LabelLectura"));
    m_lectura->setGeometry(u.ListResul->x(), u.ListResul->geometry().bottom() + 8, u.ListResul->width(), 50);
    m_lectura->setWordWrap(true);
    m_lectura->setTextFormat(Qt::PlainText);
    m_lectura->setFont(fuente(11, true));
    m_lectura->setPalette(titulo);
    m_lectura->hide();
    u.ListResul->installEventFilter(this);
}

// The heading fitted when the window is first shown.
void TFormCon::primeraVista() {
    encajarCentroYCurso(*m_ui->labelCentro);
}

void TFormCon::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kCuestionarioOrientacion) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.LabelCon->setText(T(txt::kTituloPrograma));
    u.Menucua->setText(T(txt::kMisCualidades));
    u.MenuGus->setText(T(txt::kMeGustaHacer));
    u.MenuMedia->setText(T(txt::kVerMedia));
    u.MenuRetroCon->setText(T(txt::kRetroceder));
    u.VerResul->setText(T(txt::kVerResultadosConsejo));
    u.revisa->setText(T(txt::kRevisarRespuestas));
    u.acabarCua->setText(T(txt::kTerminar));
    u.ImpResul->setText(T(txt::kImprimir));
    u.grabar->setText(T(txt::kGuardarResultadosConsejo));
    u.LabelAviso->setText(T(kTextoDobleClic));
    u.ListCua->setAccessibleName(T(txt::kEligeCualidades));
    u.Listint->setAccessibleName(T(txt::kEligeIntereses));
    u.ListResul->setAccessibleName(T(txt::kVerResultadosConsejo));
    u.ListResul->setAccessibleDescription(T(kTextoDobleClic));
    u.ListCarreras->setAccessibleName(T(txt::kEstudiosRelacionadosAreas));
}

void TFormCon::conectar() {
    auto& u = *m_ui;
    connect(u.Menucua, &QPushButton::clicked, this, &TFormCon::MenucuaClick);
    connect(u.MenuGus, &QPushButton::clicked, this, &TFormCon::MenuGusClick);
    connect(u.MenuMedia, &QPushButton::clicked, this, &TFormCon::MenuMediaClick);
    connect(u.MenuRetroCon, &QPushButton::clicked, this, &TFormCon::MenuRetroConClick);
    alPulsarFila(u.ListCua, this, &TFormCon::ListCuaMouseUp, 1);
    alPulsarFila(u.Listint, this, &TFormCon::ListintMouseUp, 1);
    connect(u.VerResul, &QPushButton::clicked, this, &TFormCon::VerResulClick);
    connect(u.revisa, &QPushButton::clicked, this, &TFormCon::revisaClick);
    connect(u.ListResul, &QTableWidget::cellDoubleClicked, this,
            [this](int fila, int) { ListResulClick(fila); });
    connect(u.ListCarreras, &QListWidget::itemClicked, this, &TFormCon::ListCarrerasClick);
    connect(u.acabarCua, &QPushButton::clicked, this, &TFormCon::acabarCuaClick);
    connect(u.ImpResul, &QPushButton::clicked, this, &TFormCon::ImpResulClick);
    connect(u.grabar, &QPushButton::clicked, this, &TFormCon::grabarClick);
}

bool TFormCon::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_ui->ListCua && evento->type() == QEvent::KeyPress) {
        const auto tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            ListCuaKeyPress();
            return true;
        }
    }
    // The note under the ranking comes and goes with the ranking.
    if (objeto == m_ui->ListResul && (evento->type() == QEvent::Show || evento->type() == QEvent::Hide))
        m_lectura->setVisible(evento->type() == QEvent::Show && !m_lectura->text().isEmpty());
    return VentanaModulo::eventFilter(objeto, evento);
}

void TFormCon::closeEvent(QCloseEvent* e) {
    m_ui->payuda->TimerAyuda.stop();
    VentanaModulo::closeEvent(e);
}

// ---- Opening and the menu ----------------------------------------------------------

void TFormCon::abrir() {
    auto& u = *m_ui;
    m_nombre.clear();
    if ((m_cualidadesAbiertas || m_interesesAbiertos) &&
        m_entorno.plataforma.preguntarEnCaja(qtexto(m_entorno.comunes.textos.t(txt::kQuieresEmpezarNuevo)))) {
        for (QPushButton* b : {u.Menucua, u.MenuGus, u.MenuMedia}) {
            b->setPalette(u.MenuRetroCon->palette());
            b->setFont(fuente(13, true));
        }
        if (desdeAsistente()) {
            u.ListCua->hide();
            u.Listint->hide();
        }
        m_cualidadesAbiertas = m_interesesAbiertos = false;
    }
}

void TFormCon::MenucuaClick() {
    abrirLista(true);
}
void TFormCon::MenuGusClick() {
    abrirLista(false);
}

void TFormCon::abrirLista(bool cualidades) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    QPushButton* boton = cualidades ? u.Menucua : u.MenuGus;
    QListWidget* lista = cualidades ? u.ListCua : u.Listint;
    QPalette visitado = boton->palette();
    visitado.setColor(QPalette::ButtonText, kVisitado);
    boton->setPalette(visitado);
    QFont letra = boton->font();
    letra.setItalic(true);
    boton->setFont(letra);
    mostrarAyuda(cualidades ? 4 : 5);
    for (QPushButton* b : {u.Menucua, u.MenuGus, u.MenuMedia, u.MenuRetroCon}) b->setVisible(b == boton);
    ocultarResultados();
    u.PanelListCon->show();
    u.VerResul->show();
    (cualidades ? u.Listint : u.ListCua)->hide();

    bool& abierta = cualidades ? m_cualidadesAbiertas : m_interesesAbiertos;
    if (!abierta) {
        const auto& tabla = cualidades ? c.tablaCualidad : c.tablaInteres;
        const int n = cualidades ? c.numCualidad : c.numInteres;
        lista->clear();
        for (int k = 1; k <= n; ++k)
            lista->addItem(qtexto(talvira::quitarBlancos(tabla[static_cast<std::size_t>(k)])));
        (cualidades ? m_cualidades : m_intereses).assign(static_cast<std::size_t>(n) + 1, false);
        abierta = true;
    }
    mostrarResaltes(*lista, cualidades ? m_cualidades : m_intereses);
    lista->show();
    lista->setFocus();
    m_modoCualidades = cualidades;
    m_pantalla = Pantalla::lista;
}

void TFormCon::ocultarResultados() {
    auto& u = *m_ui;
    for (QWidget* w : std::initializer_list<QWidget*>{u.ListResul, u.PanelResCon, u.revisa, u.acabarCua,
                                                      u.ListCarreras, u.ImpResul, u.grabar, u.LabelAviso})
        w->hide();
    m_alLadoDelRanking.clear();
}

void TFormCon::mostrarResaltes(QListWidget& lista, const talvira::Elegidas& elegidas) {
    const QSignalBlocker bloqueo(lista);
    for (int i = 0; i < lista.count(); ++i) {
        const auto k = static_cast<std::size_t>(i + 1);
        lista.item(i)->setSelected(k < elegidas.size() && elegidas[k]);
    }
}

void TFormCon::ListCuaMouseUp(int fila) {
    talvira::pulsarCualidad(m_cualidades, fila);
    mostrarResaltes(*m_ui->ListCua, m_cualidades);
}

void TFormCon::ListintMouseUp(int fila) {
    talvira::pulsarInteres(m_intereses, fila);
    mostrarResaltes(*m_ui->Listint, m_intereses);
}

void TFormCon::ListCuaKeyPress() {
    // Enter changes the highlight only: the next click restores it from the choices.
    if (auto* item = m_ui->ListCua->currentItem()) item->setSelected(!item->isSelected());
}

// ---- Rankings ------------------------------------------------------------------------

void TFormCon::VerResulClick() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    u.VerResul->hide();
    u.revisa->show();
    u.acabarCua->show();
    mostrarAyuda(6);
    QListWidget* lista = m_modoCualidades ? u.ListCua : u.Listint;
    std::vector<int> elegidos;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) elegidos.push_back(i + 1);
    auto& valores = m_modoCualidades ? m_valoresCualidades : m_valoresIntereses;
    auto& clas = m_modoCualidades ? m_clasCualidades : m_clasIntereses;
    valores =
        talvira::valoresDeAreas(c, m_modoCualidades ? kRegistroCualidades : kRegistroIntereses, elegidos);
    (m_modoCualidades ? m_numCualidades : m_numIntereses) = static_cast<int>(elegidos.size());
    clas = talvira::clasificarAreas(c, valores, static_cast<int>(elegidos.size()));
    u.ListCua->hide();
    u.Listint->hide();
    mostrarClasificacion(clas, qtexto(c.textos.t(txt::kClasificacionAreas)) + QStringLiteral("    ") +
                                   qtexto(c.textos.t(m_modoCualidades ? txt::kCualidades : txt::kIntereses)));
}

void TFormCon::mostrarClasificacion(const talvira::ClasificacionAreas& cl, const QString& cabecera) {
    auto& u = *m_ui;
    m_ordenAreas = cl.orden;
    u.PanelResCon->setText(cabecera);
    u.PanelResCon->show();
    auto& g = *u.ListResul;
    g.clearContents();
    g.setRowCount(static_cast<int>(cl.lineas.size()));
    const QList<QImage>& iconos = cargarListaUnaVez(m_iconos, listas::iconos);
    for (int fila = 0; fila < g.rowCount(); ++fila) {
        const auto& linea = cl.lineas[static_cast<std::size_t>(fila)];
        auto* nombre =
            new QTableWidgetItem(qtexto(talvira::quitarBlancos(talvira::primerosCaracteres(linea, 50))));
        const int area = cl.orden[static_cast<std::size_t>(fila)];
        const int icono = talvira::iconoDeArea(area);
        if (icono >= 0 && icono < iconos.size()) nombre->setIcon(QIcon(QPixmap::fromImage(iconos[icono])));
        g.setItem(fila, 0, nombre);
        g.setItem(fila, 1, new QTableWidgetItem(qtexto(talvira::columnasDesde(linea, 51))));
    }
    g.scrollToTop();
    g.show();
    const QString aviso = qtexto(talvira::avisoDeLectura(m_entorno.comunes, cl.lectura));
    m_lectura->setText(aviso);
    m_lectura->setVisible(g.isVisible() && !aviso.isEmpty());
    u.LabelAviso->show();
    m_pantalla = Pantalla::clasificacion;
}

void TFormCon::revisaClick() {
    auto& u = *m_ui;
    for (QWidget* w : std::initializer_list<QWidget*>{u.revisa, u.PanelResCon, u.acabarCua, u.ListResul,
                                                      u.ListCarreras, u.LabelAviso})
        w->hide();
    u.VerResul->show();
    QListWidget* lista = m_modoCualidades ? u.ListCua : u.Listint;
    lista->show();
    lista->setFocus();
    m_pantalla = Pantalla::lista;
}

void TFormCon::MenuMediaClick() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (!m_cualidadesAbiertas || !m_interesesAbiertos) {
        mostrarAyuda(18);
        return;
    }
    m_clasMedia = talvira::clasificarAreas(c, talvira::mediaDeAreas(m_valoresCualidades, m_valoresIntereses),
                                           m_numCualidades + m_numIntereses);
    mostrarAyuda(8);
    u.PanelListCon->show();
    for (QWidget* w : std::initializer_list<QWidget*>{u.MenuMedia, u.acabarCua, u.ImpResul, u.grabar})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{u.Menucua, u.MenuGus, u.MenuRetroCon, u.ListCua,
                                                      u.Listint, u.VerResul, u.revisa, u.ListCarreras})
        w->hide();
    mostrarClasificacion(m_clasMedia, qtexto(c.textos.t(txt::kMediaCualidadesIntereses)));
}

void TFormCon::ListResulClick(int fila) {
    auto& u = *m_ui;
    if (fila < 0 || fila >= static_cast<int>(m_ordenAreas.size())) return;
    u.ListCarreras->clear();
    for (const auto& l :
         talvira::estudiosDeAreaConsejo(m_entorno.comunes, m_ordenAreas[static_cast<std::size_t>(fila)]))
        u.ListCarreras->addItem(qtexto(l));
    u.ListCarreras->scrollToTop();
    // The studies take the whole panel: what stands beside the ranking makes way
    // and comes back with it.
    m_alLadoDelRanking.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{u.ImpResul, u.grabar, m_lectura})
        if (!w->isHidden()) m_alLadoDelRanking << w;
    for (QWidget* w : std::as_const(m_alLadoDelRanking)) w->hide();
    u.ListCarreras->show();
    u.ListCarreras->raise();
    u.ListResul->hide();
    u.VerResul->hide();
    u.LabelAviso->hide();
    m_pantalla = Pantalla::estudios;
}

void TFormCon::ListCarrerasClick() {
    m_ui->ListCarreras->hide();
    m_ui->ListResul->show();
    m_ui->LabelAviso->show();
    for (QWidget* w : std::as_const(m_alLadoDelRanking)) w->show();
    m_alLadoDelRanking.clear();
    m_pantalla = Pantalla::clasificacion;
}

void TFormCon::acabarCuaClick() {
    auto& u = *m_ui;
    if (m_pantalla == Pantalla::estudios) {
        ListCarrerasClick();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{u.Menucua, u.MenuGus, u.MenuMedia, u.MenuRetroCon})
        w->show();
    ocultarResultados();
    u.VerResul->hide();
    u.ListCua->hide();
    u.Listint->hide();
    u.PanelListCon->hide();
    m_pantalla = Pantalla::menu;
}

void TFormCon::MenuRetroConClick() {
    m_ui->payuda->TimerAyuda.stop();
    m_ui->payuda->hide();
    volver();
}

// ---- Help balloon --------------------------------------------------------------------

void TFormCon::mostrarAyuda(int n) {
    const auto mensaje = talvira::mensajeAyudaConsejo(m_entorno.comunes.textos, n);
    if (!mensaje) return;
    m_mensaje = n;
    m_ui->payuda->mostrarAyuda(mensaje);
}

// ---- Printing and saving -------------------------------------------------------------

talvira::InformeConsejo TFormCon::informe() const {
    return talvira::informeConsejo(m_entorno.comunes, m_nombre, m_clasCualidades, m_clasIntereses,
                                   m_clasMedia, m_ordenAreas);
}

void TFormCon::ImpResulClick() {
    auto& c = m_entorno.comunes;
    if (!pedirNombreAlumno(m_entorno, m_nombre)) return;
    const auto r = informe();
    if (!imprimirResultados(m_entorno, r.primera, this)) return;
    if (m_entorno.plataforma.preguntar(
            QString(), qtexto(c.textos.t(txt::kImprimirEstudiosRelacionados)) + QStringLiteral(" ??")))
        imprimirResultados(m_entorno, r.segunda, this);
    mostrarAyuda(17);
}

void TFormCon::grabarClick() {
    if (!pedirNombreAlumno(m_entorno, m_nombre)) return;
    // The ranking stays on show once saved (putting it away left an empty panel
    // under its heading and hint): its areas can still be opened and printed.
    guardarResultados(m_entorno, this, m_nombre, informe().fichero);
    mostrarAyuda(19);
}
