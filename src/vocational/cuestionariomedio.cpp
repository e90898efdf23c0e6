#include "vocational/cuestionariomedio.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/titulosfp.h"
#include "startup/entorno.h"
#include "widgets/estilo.h"
#include "widgets/listaimagenes.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <array>

namespace txt = talvira::txt;

namespace {

using talvira::CuestionarioGm;

// Icons (of the main menu's icon list) of the interest rows 0..10.
constexpr std::array<int, talvira::kInteresLugares> kIconoInteres = {0, 1, 2, 3, 4, 5, 16, 21, 8, 9, 10};
constexpr int kAltoFilaGm = 30;     // rows of ListGM
constexpr int kAltoFilaCampo = 26;  // rows of ListGM2
constexpr int kAltoFilaPeque = 22;  // rows of ListPeque

// The help label: it comes in from 30 pixels inside the right edge, 30 pixels
// above ListGM, 40 pixels a tick, and stops once its left edge is at 299 or less;
// the helicopter flies 85 pixels to its left, 5 pixels higher.
constexpr int kMargenAyuda = 30, kSobreLista = 30, kPasoAyuda = 40, kFinAyuda = 299, kHeliIzquierda = 85,
              kHeliArriba = 5;

}  // namespace

CuestionarioMedio::CuestionarioMedio(Entorno& entorno) : m_entorno(entorno) {
    TimerReduce.setInterval(100);
    TimerAyu.setInterval(100);
    connect(&TimerReduce, &QTimer::timeout, this, &CuestionarioMedio::TimerReduceTimer);
    connect(&TimerAyu, &QTimer::timeout, this, &CuestionarioMedio::TimerAyuTimer);
}

void CuestionarioMedio::ponerControles(const Controles& controles) {
    m_c = controles;
    const auto& c = m_entorno.comunes;
    m_c.ListGM->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    m_c.ListGM->setCursor(Qt::PointingHandCursor);
    m_c.ListGM2->setCursor(Qt::PointingHandCursor);
    // The ticks are the questionnaire's and the lists only show them selected:
    // whatever the student's clicks, drags or keys select by themselves is put
    // back at once, and a click then turns its row's tick over.
    for (QListWidget* l : {m_c.ListGM, m_c.ListGM2}) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        connect(l, &QListWidget::itemSelectionChanged, this, [this, l] {
            if (m_seleccionando) return;
            seleccionar(l,
                        l == m_c.ListGM2 ? &CuestionarioGm::campoMarcado : &CuestionarioGm::interesMarcado);
        });
    }
    m_c.ListPeque->setSelectionMode(QAbstractItemView::NoSelection);
    m_c.ListPeque->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
    m_c.ListPeque->setCursor(Qt::PointingHandCursor);
    m_c.ListPeque->setFont(fuente(9));
    for (QListWidget* l : {m_c.ListGM, m_c.ListGM2, m_c.ListPeque}) l->setWordWrap(false);
    QPalette titulo = m_c.LabelPeque->palette();
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    m_c.LabelPeque->setPalette(titulo);
    m_c.LabelPeque->setFont(fuente(10, true));
    m_c.LabelPeque->setText(qtexto(c.textos.t(txt::kTitulosEncajanIntereses)));
    m_c.ListGM->setAccessibleName(qtexto(c.textos.t(txt::kMisIntereses)));
    m_c.ListGM2->setAccessibleName(qtexto(c.textos.t(txt::kCamposProfesionales)));
    m_sitioListGM = m_c.ListGM->geometry();
}

void CuestionarioMedio::cargarDibujos() {
    if (m_iconos.isEmpty()) m_iconos = cargarLista(listas::iconos);
    if (m_vinetas.isEmpty()) m_vinetas = cargarLista(listas::grados);
}

// ---- The walk ------------------------------------------------------------------------

void CuestionarioMedio::empezar() {
    cargarDibujos();
    pararReduccion();
    m_cuestionario.empezar();
    m_c.ListGM2->clear();
    m_c.ListPeque->clear();
    listarIntereses();
    ayudaDeEtapa(true);
}

void CuestionarioMedio::listarIntereses() {
    auto* l = m_c.ListGM;
    l->clear();
    l->setAccessibleName(qtexto(m_entorno.comunes.textos.t(txt::kMisIntereses)));
    const auto textos = talvira::textosIntereses(m_entorno.comunes);
    for (std::size_t r = 0; r < textos.size(); ++r) {
        auto* item = new QListWidgetItem(qtexto(textos[r]), l);
        item->setIcon(QIcon(QPixmap::fromImage(m_iconos.value(kIconoInteres[r]))));
        item->setSizeHint(QSize(0, kAltoFilaGm));
    }
    seleccionar(l, &CuestionarioGm::interesMarcado);
}

void CuestionarioMedio::listarCampos() {
    auto* l = m_c.ListGM2;
    l->clear();
    for (int campo : m_cuestionario.campos()) {
        auto* item = new QListWidgetItem(qtexto(talvira::textoCampo(m_entorno.comunes, campo)), l);
        item->setSizeHint(QSize(0, kAltoFilaCampo));
    }
    seleccionar(l, &CuestionarioGm::campoMarcado);
}

void CuestionarioMedio::listarTitulos(QListWidget* l, int alto) {
    l->clear();
    l->setAccessibleName(qtexto(m_entorno.comunes.textos.t(txt::kTitulosEncajanIntereses)));
    const QIcon vineta(QPixmap::fromImage(m_vinetas.value(listas::imagenGrado::punto)));
    for (int t : m_cuestionario.titulos()) {
        auto* item = new QListWidgetItem(
            vineta, qtexto(talvira::nombreDeTitulo(m_entorno.comunes, talvira::TipoFp::medio, t)), l);
        item->setSizeHint(QSize(0, alto));
    }
}

void CuestionarioMedio::seleccionar(QListWidget* l, bool (CuestionarioGm::*marcada)(int) const) {
    // (the titles found in ListGM have no ticks: nothing selected)
    const bool titulos = l == m_c.ListGM && m_cuestionario.etapa() == CuestionarioGm::Etapa::titulos;
    m_seleccionando = true;
    for (int r = 0; r < l->count(); ++r) l->item(r)->setSelected(!titulos && (m_cuestionario.*marcada)(r));
    m_seleccionando = false;
}

void CuestionarioMedio::ListGMMarcar(int fila) {
    if (m_cuestionario.etapa() != CuestionarioGm::Etapa::intereses || !m_cuestionario.marcarInteres(fila))
        return;
    seleccionar(m_c.ListGM, &CuestionarioGm::interesMarcado);
}

void CuestionarioMedio::ListGM2Marcar(int fila) {
    if (m_cuestionario.etapa() != CuestionarioGm::Etapa::campos || !m_cuestionario.marcarCampo(fila)) return;
    seleccionar(m_c.ListGM2, &CuestionarioGm::campoMarcado);
}

CuestionarioGm::Avance CuestionarioMedio::adelante() {
    const auto avance = m_cuestionario.adelante(m_entorno.comunes);
    switch (avance) {
        case CuestionarioGm::Avance::campos:
            listarCampos();
            break;
        case CuestionarioGm::Avance::titulos:
            listarTitulos(m_c.ListGM, kAltoFilaGm);
            listarTitulos(m_c.ListPeque, kAltoFilaPeque);
            break;
        case CuestionarioGm::Avance::lugares:
        case CuestionarioGm::Avance::nada:
            return avance;
    }
    ayudaDeEtapa(m_c.LabAyuGM->isVisible());
    return avance;
}

void CuestionarioMedio::atras() {
    m_cuestionario.atras();
    // ListGM holds the interests again, the chosen ones selected, for the way back
    listarIntereses();
    ayudaDeEtapa(false);
}

int CuestionarioMedio::tituloDeFila(int fila) const {
    const auto& t = m_cuestionario.titulos();
    if (m_cuestionario.etapa() != CuestionarioGm::Etapa::titulos || fila < 0 ||
        fila >= static_cast<int>(t.size()))
        return 0;
    return t[static_cast<std::size_t>(fila)];
}

// ---- Shrinking the titles into the small list ----------------------------------------------

void CuestionarioMedio::empezarReduccion() {
    m_reduccion = 0;
    m_c.ListGM->setGeometry(m_sitioListGM);
    m_c.ListGM->show();
    m_c.ListGM->raise();
    m_c.ListPeque->hide();
    m_c.LabelPeque->hide();
    TimerReduce.start();
}

void CuestionarioMedio::TimerReduceTimer() {
    auto* l = m_c.ListGM;
    const QRect destino = m_c.ListPeque->geometry();
    m_reduccion += 2;
    // down by the step, across towards the small list as far in proportion, a
    // step and a half narrower and a step lower, never smaller than the small list
    const int bajada = std::max(1, destino.top() - m_sitioListGM.top());
    const int dx = (destino.left() - m_sitioListGM.left()) * m_reduccion / bajada;
    l->setGeometry(l->x() + dx, l->y() + m_reduccion,
                   std::max(destino.width(), l->width() - 3 * m_reduccion / 2),
                   std::max(destino.height(), l->height() - m_reduccion));
    if (l->y() > destino.top()) llegar();
}

void CuestionarioMedio::llegar() {
    TimerReduce.stop();
    m_reduccion = 0;
    m_c.ListGM->hide();
    m_c.ListGM->setGeometry(m_sitioListGM);
    m_c.ListPeque->show();
    m_c.ListPeque->raise();
    m_c.LabelPeque->show();
}

void CuestionarioMedio::acabarAnimaciones() {
    if (reduciendo()) llegar();
    while (TimerAyu.isActive()) TimerAyuTimer();
}

void CuestionarioMedio::pararReduccion() {
    TimerReduce.stop();
    m_reduccion = 0;
    m_c.ListGM->setGeometry(m_sitioListGM);
}

// ---- The help label --------------------------------------------------------------------------

void CuestionarioMedio::ayudaDeEtapa(bool deslizar) {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    switch (m_cuestionario.etapa()) {
        case CuestionarioGm::Etapa::intereses:
            ayuda(T(txt::kMarcaCosasTe), deslizar);
            break;
        case CuestionarioGm::Etapa::campos:
            ayuda(T(txt::kAhoraMarcaCampos) + QStringLiteral(" ") + T(txt::kTeAtraenPulsa), deslizar);
            break;
        case CuestionarioGm::Etapa::titulos:
            ayuda(T(txt::kEstosSonTitulos), deslizar);
            break;
    }
}

void CuestionarioMedio::ayuda(const QString& texto, bool deslizar) {
    auto* l = m_c.LabAyuGM;
    l->setText(texto);
    if (!deslizar) return;
    const int ancho = l->parentWidget()->width();
    l->setGeometry(ancho - kMargenAyuda, m_sitioListGM.top() - kSobreLista, kMargenAyuda, l->height());
    m_c.HeliPeque->move(l->x() - kHeliIzquierda, l->y() - kHeliArriba);
    mostrarAyuda(true);
    TimerAyu.start();
}

void CuestionarioMedio::TimerAyuTimer() {
    auto* l = m_c.LabAyuGM;
    const int x = l->x() - kPasoAyuda;
    l->setGeometry(x, l->y(), l->parentWidget()->width() - x, l->height());
    m_c.HeliPeque->move(x - kHeliIzquierda, m_c.HeliPeque->y());
    if (x <= kFinAyuda) TimerAyu.stop();
}

void CuestionarioMedio::mostrarAyuda(bool visible) {
    m_c.LabAyuGM->setVisible(visible);
    m_c.HeliPeque->setVisible(visible);
    if (visible) {
        m_c.LabAyuGM->raise();
        m_c.HeliPeque->raise();
    }
}

void CuestionarioMedio::ocultar() {
    pararReduccion();
    TimerAyu.stop();
    mostrarAyuda(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_c.ListGM, m_c.ListGM2, m_c.ListPeque, m_c.LabelPeque})
        w->hide();
}
