#include "questionnaires/profeU.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/salaorientador.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "startup/salidaresultados.h"
#include "ui_profeU.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/pulsaciones.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace txt = talvira::txt;

namespace {

// The names the screen reader gives the list of sentences said Yes to and the list of the single choice.
constexpr int kTextoFrasesSi = 876, kTextoEligeFrase = 877;

using Paso = talvira::RondasProfesiones::Paso;

// Where PanelFrase starts before it grows into place.
constexpr int kCrecimiento = 100, kDescenso = 50;
// The sliding titles stop at these left edges; LabelActi starts after this many ticks.
constexpr int kInicioTit0 = 400, kTopeTit0 = 81, kTopeTit1 = 20, kTicksActi = 70, kPasoDeslizar = 4;

}  // namespace

Tprofe::Tprofe(Entorno& entorno)
    : VentanaDiseno(entorno, QStringLiteral("profe")), m_rondas(entorno.comunes.profesiones) {}

void Tprofe::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.Suelo, u.TilArr, u.TilIzq, u.TilDer);
    TimerFrase.setInterval(1);
    TimerAyu.setInterval(50);
    TimerAyu0.setInterval(50);
    m_lugarFrase = u.PanelFrase->geometry();
}

void Tprofe::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    u.LabelProfe->ponerColorLetra(qcolor(c.colorLetra));
    u.LabelProfe->ponerSombra(Qt::white);
    u.LabelProfe->setFont(fuente(24, true));
    QPalette titulo = u.LabelFrase0->palette();
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    for (QLabel* l :
         {u.LabelFrase0, u.LabelTit0, u.LabelTitulo, u.LabelActi, u.LabelTit1, u.Labeltit2, u.LabelTit3})
        l->setPalette(titulo);
    u.LabelFrase0->setFont(fuente(14, true));
    u.LabelFrase->setFont(fuente(14));
    u.LabelTit0->setFont(fuente(14, true));
    u.LabelTitulo->setFont(fuente(14, true));
    for (QLabel* l : {u.LabelActi, u.LabelTit1, u.Labeltit2, u.LabelTit3}) l->setFont(fuente(11, true));
    u.LabelTitExpli->setFont(fuente(9));
    u.ImageIcono->setScaledContents(true);
    for (QPushButton* b : {u.BotSi, u.BotNo}) b->setFont(fuente(14, true));
    for (QListWidget* l : {u.ListCues, u.ListSel}) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setCursor(Qt::PointingHandCursor);
        l->setWordWrap(true);
    }
    u.ListCues->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    u.ListSel->setFont(fuente(12));
    u.ListSel->setSpacing(4);
    for (QListWidget* l : {u.ListResulAct, u.ListResulProf, u.ListResProf}) {
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setMouseTracking(true);
    }
    u.ListTit->setReadOnly(true);
    u.ListTit->viewport()->installEventFilter(this);
}

void Tprofe::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kCuestionarioProfesiones) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.LabelProfe->setText(T(txt::kTituloPrograma));
    u.BotSi->setText(T(txt::kSi));
    u.BotNo->setText(T(txt::kNo));
    u.LabelTitulo->setText(T(txt::kResultadosCuestionarioProfesiones));
    u.LabelActi->setText(T(txt::kCamposActividadTe) + QStringLiteral(" ") + T(txt::kPasaRatonEllos));
    u.LabelTitExpli->setText(T(txt::kCadaProfesionVeras) + QStringLiteral("\n") + T(txt::kTePreparanElla));
    u.LabelTit1->setText(T(txt::kProfesionesRelacionadasFrase));
    u.Labeltit2->setText(T(txt::kPasaRatonProfesion));
    u.BotImp->setText(T(txt::kImprimir));
    u.BotGrabar->setText(T(txt::kGuardarResultadosConsejo));
    u.BotAcabar->setText(T(txt::kSalirProfesiones));
    u.BotFraRet->setText(QStringLiteral("<< ") + T(txt::kRetroceder));
    u.BotFraSig->setText(QStringLiteral(">>"));
    u.BotFraSig->setAccessibleName(T(txt::kSiguiente));
    u.ListCues->setAccessibleName(T(kTextoFrasesSi));
    u.ListCues->setAccessibleDescription(T(txt::kPinchaListaMarcar));
    u.ListSel->setAccessibleName(T(kTextoEligeFrase));
    u.ListResulAct->setAccessibleName(T(txt::kCamposActividadTe));
    u.ListResulAct->setAccessibleDescription(T(txt::kPasaRatonEllos));
    u.ListResulProf->setAccessibleName(T(txt::kProfesionesRelacionadasFrase));
    u.ListResulProf->setAccessibleDescription(T(txt::kPasaRatonProfesion));
    u.ListResProf->setAccessibleName(T(txt::kProfesionesMenu));
    u.ListTit->setAccessibleName(T(txt::kCadaProfesionVeras) + QLatin1Char(' ') + T(txt::kTePreparanElla));
}

void Tprofe::conectar() {
    auto& u = *m_ui;
    connect(&TimerFrase, &QTimer::timeout, this, &Tprofe::TimerFraseTimer);
    connect(&TimerAyu, &QTimer::timeout, this, &Tprofe::TimerAyuTimer);
    connect(&TimerAyu0, &QTimer::timeout, this, &Tprofe::TimerAyu0Timer);
    connect(u.BotSi, &QPushButton::clicked, this, &Tprofe::botSiClick);
    connect(u.BotNo, &QPushButton::clicked, this, &Tprofe::BotNoClick);
    alPulsarFila(u.ListCues, this, &Tprofe::ListCuesMouseUp, 1);
    alPulsarFila(u.ListSel, this, &Tprofe::ListSelMouseUp, 1);
    connect(u.BotFraSig, &QPushButton::clicked, this, &Tprofe::BotFraSigClick);
    connect(u.BotFraRet, &QPushButton::clicked, this, &Tprofe::BotFraRetClick);
    connect(u.ListResulAct, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* i) { ListResulActMouseMove(m_ui->ListResulAct->row(i)); });
    connect(u.ListResulProf, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* i) { ListResulProfMouseMove(m_ui->ListResulProf->row(i)); });
    connect(u.BotImp, &QPushButton::clicked, this, &Tprofe::BotImpClick);
    connect(u.BotGrabar, &QPushButton::clicked, this, &Tprofe::BotGrabarClick);
    connect(u.BotAcabar, &QPushButton::clicked, this, &Tprofe::BotAcabarClick);
}

bool Tprofe::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_ui->ListTit->viewport() && evento->type() == QEvent::MouseButtonPress) {
        ListTitMouseDown();
        return true;
    }
    return VentanaModulo::eventFilter(objeto, evento);
}

void Tprofe::keyPressEvent(QKeyEvent* e) {
    auto& u = *m_ui;
    QPushButton* respuesta = nullptr;
    if (!(e->modifiers() & ~Qt::KeypadModifier)) {
        if (e->key() == Qt::Key_1) respuesta = u.BotSi;
        if (e->key() == Qt::Key_2) respuesta = u.BotNo;
    }
    if (respuesta && respuesta->isVisible() && respuesta->isEnabled())
        respuesta->click();
    else
        VentanaModulo::keyPressEvent(e);
}

void Tprofe::pararTemporizadores() {
    TimerFrase.stop();
    TimerAyu.stop();
    TimerAyu0.stop();
}

void Tprofe::closeEvent(QCloseEvent* e) {
    pararTemporizadores();
    VentanaModulo::closeEvent(e);
}

// ---- Round 1 ---------------------------------------------------------------------------

void Tprofe::BotCuestioClick() {
    auto& c = m_entorno.comunes;
    const auto& d = c.profesiones;
    auto& u = *m_ui;
    pararTemporizadores();
    c.nombreAlumno.clear();
    u.ListCues->clear();
    const QList<QImage>& iconos = cargarListaUnaVez(m_iconos, listas::iconos);
    int icono = 0;
    for (int k = 1; k <= d.numFrasesLargas(); ++k) {
        icono = talvira::iconoDeFraseLarga(k - 1, icono);
        auto* item =
            new QListWidgetItem(qtexto(talvira::recortar(d.frasesLargas[static_cast<std::size_t>(k)].texto)));
        if (icono >= 0 && icono < iconos.size()) item->setIcon(QIcon(QPixmap::fromImage(iconos[icono])));
        u.ListCues->addItem(item);
    }
    m_rondas.empezar();
    mostrarPaso();
    TimerFrase.start();
}

void Tprofe::mostrarProfesion(int p) {
    pararTemporizadores();
    m_rondas.verProfesion(p);
    if (m_rondas.paso() == Paso::resultados) mostrarResultados();
}

void Tprofe::botSiClick() {
    responder(true);
}
void Tprofe::BotNoClick() {
    responder(false);
}

void Tprofe::responder(bool si) {
    if (m_espera.enCurso()) return;
    m_rondas.responder(si);
    auto& p = *m_ui->PanelFrase;
    p.setGeometry(m_lugarFrase.x(), m_lugarFrase.y() + kDescenso, m_lugarFrase.width(),
                  m_lugarFrase.height() - kCrecimiento);
    mostrarPaso();
    TimerFrase.start();
}

void Tprofe::TimerFraseTimer() {
    auto& p = *m_ui->PanelFrase;
    QRect g = p.geometry();
    if (g.height() < m_lugarFrase.height()) g.setHeight(std::min(g.height() + 10, m_lugarFrase.height()));
    if (g.y() > m_lugarFrase.y()) g.moveTop(std::max(g.y() - 5, m_lugarFrase.y()));
    p.setGeometry(g);
    if (g == m_lugarFrase) TimerFrase.stop();
}

void Tprofe::mostrarRonda1() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    for (QWidget* w : std::initializer_list<QWidget*>{u.PanelSelTit0, u.ListSel, u.PanelResul, u.BotImp,
                                                      u.BotGrabar, u.BotFraRet})
        w->hide();
    u.PanelFrase->show();
    {
        const QSignalBlocker bloqueo(u.ListCues);
        const auto& si = m_rondas.largasSi();
        for (int i = 0; i < u.ListCues->count(); ++i)
            u.ListCues->item(i)->setSelected(static_cast<std::size_t>(i + 1) < si.size() &&
                                             si[static_cast<std::size_t>(i + 1)]);
    }
    u.ListCues->show();
    u.BotFraSig->show();
    switch (m_rondas.paso()) {
        case Paso::introduccion:
            u.LabelFrase0->setText(T(txt::kCuestionarioProfesiones));
            u.LabelFrase->setText(T(txt::kVasLeerFrases) + QStringLiteral("\n") +
                                  T(txt::kFinalDebesQuedarte) + QStringLiteral("\n") +
                                  T(txt::kPulsaSiEmpezar));
            u.ImageIcono->hide();
            u.BotSi->show();
            u.BotNo->hide();
            break;
        case Paso::frase: {
            const auto& d = c.profesiones;
            u.LabelFrase0->setText(T(txt::kTeGustaria));
            u.LabelFrase->setText(qtexto(
                talvira::recortar(d.frasesLargas[static_cast<std::size_t>(m_rondas.fraseMostrada())].texto)));
            const int icono = m_rondas.icono();
            const QList<QImage>& iconos = cargarListaUnaVez(m_iconos, listas::iconos);
            if (icono >= 0 && icono < iconos.size())
                u.ImageIcono->setPixmap(QPixmap::fromImage(iconos[icono]));
            u.ImageIcono->show();
            u.BotSi->show();
            u.BotNo->show();
            break;
        }
        default:  // the end of round 1: the review
            u.LabelFrase0->setText(T(txt::kFinPrimeraParte));
            u.LabelFrase->setText(
                m_rondas.numLargasElegidas() >= 4
                    ? T(txt::kHasDichoSi) + QStringLiteral(" ") + T(txt::kFinalDebesQuedarte) +
                          QStringLiteral(" ") + T(txt::kPinchaListaMarcar)
                    : T(txt::kRevisaEleccion) + QStringLiteral(" ") + T(txt::kPinchaListaMarcar));
            u.ImageIcono->hide();
            u.BotSi->hide();
            u.BotNo->hide();
            break;
    }
}

void Tprofe::ListCuesMouseUp(int fila) {
    m_rondas.pulsarLarga(fila);
    mostrarRonda1();
}

// ---- Rounds 2 and 3 and the results ------------------------------------------------------

void Tprofe::mostrarPaso() {
    switch (m_rondas.paso()) {
        case Paso::introduccion:
        case Paso::frase:
        case Paso::finRonda1:
            mostrarRonda1();
            break;
        case Paso::ronda2:
        case Paso::ronda3:
            mostrarLista();
            break;
        case Paso::resultados:
            mostrarResultados();
            break;
        case Paso::sinFrasesCortas:
            ofrecerEmpezar(QString::fromUtf8(talvira::kSinFrasesCortas));
            break;
        case Paso::sinActividades:
            ofrecerEmpezar(QString::fromUtf8(talvira::kSinActividades));
            break;
    }
}

void Tprofe::ofrecerEmpezar(const QString& motivo) {
    if (m_entorno.plataforma.preguntarEnCaja(motivo,
                                             qtexto(m_entorno.comunes.textos.t(txt::kQuieresEmpezarNuevo)))) {
        BotCuestioClick();
        return;
    }
    m_rondas.atras();
    mostrarPaso();
}

void Tprofe::mostrarLista() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    const QString titulo = qtexto(c.textos.t(m_rondas.paso() == Paso::ronda2 ? 629 : 630));
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.PanelFrase, u.ListCues, u.PanelResul, u.BotImp, u.BotGrabar})
        w->hide();
    if (!u.PanelSelTit0->isVisible() || u.LabelTit0->text() != titulo) {
        u.LabelTit0->setText(titulo);
        u.LabelTit0->move(kInicioTit0, u.LabelTit0->y());
        TimerAyu0.start();
    }
    u.PanelSelTit0->show();
    const QSignalBlocker bloqueo(u.ListSel);
    u.ListSel->clear();
    const auto& marcas = m_rondas.marcas();
    for (std::size_t k = 0; k < m_rondas.lista().size(); ++k) {
        const int f = m_rondas.lista()[k];
        u.ListSel->addItem(
            qtexto(talvira::recortar(c.profesiones.frasesCortas[static_cast<std::size_t>(f)].texto)));
        u.ListSel->item(static_cast<int>(k))->setSelected(k < marcas.size() && marcas[k]);
    }
    u.ListSel->show();
    u.BotFraRet->show();
    u.BotFraSig->show();
}

void Tprofe::ListSelMouseUp(int fila) {
    m_rondas.pulsarCorta(fila);
    mostrarLista();
}

void Tprofe::BotFraSigClick() {
    m_rondas.siguiente();
    mostrarPaso();
}

void Tprofe::BotFraRetClick() {
    if (m_rondas.profesionSuelta()) {  // no rounds behind a profession looked up: a new run
        BotCuestioClick();
        return;
    }
    m_rondas.atras();
    mostrarPaso();
}

void Tprofe::TimerAyu0Timer() {
    auto& l = *m_ui->LabelTit0;
    if (!m_ui->PanelSelTit0->isVisible() || l.x() < kTopeTit0) {
        TimerAyu0.stop();
        return;
    }
    l.move(l.x() - kPasoDeslizar, l.y());
}

void Tprofe::TimerAyuTimer() {
    auto& u = *m_ui;
    ++m_pasosAyu;
    if (u.LabelTit1->x() > kTopeTit1) u.LabelTit1->move(u.LabelTit1->x() - kPasoDeslizar, u.LabelTit1->y());
    if (m_pasosAyu > kTicksActi) {
        u.LabelActi->move(u.LabelActi->x() - kPasoDeslizar, u.LabelActi->y());
        if (u.LabelActi->x() <= kTopeTit1) TimerAyu.stop();
    }
}

void Tprofe::mostrarResultados() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.PanelFrase, u.ListCues, u.ListSel, u.PanelSelTit0, u.BotFraSig})
        w->hide();
    u.PanelResul->show();
    u.BotImp->show();
    u.BotGrabar->show();
    u.BotFraRet->show();
    u.LabelTit1->move(u.PanelResul->width() / 2, u.LabelTit1->y());
    u.LabelActi->move(u.PanelResul->width() / 2, u.LabelActi->y());
    m_pasosAyu = 0;
    TimerAyu.start();

    auto llenar = [](QListWidget& l, const std::vector<std::string>& lineas) {
        l.clear();
        for (const auto& s : lineas) l.addItem(qtexto(s));
    };
    llenar(*u.ListResulAct, talvira::lineasActividades(c, m_rondas.actividades()));
    llenar(*u.ListResulProf, talvira::lineasProfesiones(c, m_rondas.profesiones()));
    u.ListResProf->clear();
    u.ListTit->clear();
    u.LabelTit3->clear();
    ListResulActMouseMove(1);
    ListResulProfMouseMove(1);
}

void Tprofe::resaltarSolo(QListWidget& lista, int fila) {
    lista.clearSelection();
    if (auto* item = lista.item(fila)) item->setSelected(true);
}

void Tprofe::ListResulActMouseMove(int fila) {
    const auto& acts = m_rondas.actividades();
    if (fila < 1 || fila >= m_ui->ListResulAct->count() || static_cast<std::size_t>(fila) > acts.size())
        return;
    resaltarSolo(*m_ui->ListResulAct, fila);
    m_ui->ListResProf->clear();
    for (const auto& l : talvira::lineasProfesionesDeActividad(
             m_entorno.comunes, fila, acts[static_cast<std::size_t>(fila - 1)].actividad))
        m_ui->ListResProf->addItem(qtexto(l));
}

void Tprofe::ListResulProfMouseMove(int fila) {
    const auto& profs = m_rondas.profesiones();
    if (fila < 1 || static_cast<std::size_t>(fila) > profs.size()) return;
    auto& u = *m_ui;
    resaltarSolo(*u.ListResulProf, fila);
    const int p = profs[static_cast<std::size_t>(fila - 1)];
    u.LabelTit3->setText(u.ListResulProf->item(fila)->text());
    QStringList lineas;
    for (const auto& l : talvira::estudiosDeProfesion(m_entorno.comunes, p)) lineas << qtexto(l);
    u.ListTit->setPlainText(lineas.join(QLatin1Char('\n')));
}

// ---- Printing and leaving ------------------------------------------------------------------

void Tprofe::BotImpClick() {
    auto& c = m_entorno.comunes;
    if (!pedirNombreAlumno(m_entorno, c.nombreAlumno)) return;
    imprimirResultados(
        m_entorno,
        talvira::informeProfesiones(c, c.nombreAlumno, m_rondas.profesiones(), m_rondas.actividades()), this);
}

// The same report saved as text: the name, an empty line, the report's lines
// (read back by the counsellor's room).
void Tprofe::BotGrabarClick() {
    auto& c = m_entorno.comunes;
    if (!pedirNombreAlumno(m_entorno, c.nombreAlumno)) return;
    const auto informe =
        talvira::informeProfesiones(c, c.nombreAlumno, m_rondas.profesiones(), m_rondas.actividades());
    guardarResultados(m_entorno, this, c.nombreAlumno,
                      talvira::textoDeProfesiones(c.nombreAlumno, informe.lineas));
}

void Tprofe::ListTitMouseDown() {
    acabar(true);
}
void Tprofe::BotAcabarClick() {
    acabar(false);
}

void Tprofe::acabar(bool segundaLinea) {
    const auto& c = m_entorno.comunes;
    if (!segundaLinea && desdeAsistente()) {
        pararTemporizadores();
        volver();
        return;
    }
    if (!m_entorno.plataforma.preguntarEnCaja(
            qtexto(c.textos.t(txt::kQuieresTerminarCuestionario)),
            segundaLinea ? qtexto(c.textos.t(txt::kVerEstudioBuscalo)) : QString()))
        return;
    pararTemporizadores();
    auto& u = *m_ui;
    for (QWidget* w : std::initializer_list<QWidget*>{u.PanelResul, u.ListCues, u.ListSel, u.PanelSelTit0})
        w->hide();
    volver();
}
