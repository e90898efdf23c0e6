#include "vocational/certifiU.h"

#include "core/cargasfp.h"
#include "core/certificados.h"
#include "core/comunes.h"
#include "core/direcciones.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "ui_certifiU.h"
#include "vocational/ayudafp.h"
#include "widgets/etiqueta.h"
#include "widgets/listaimagenes.h"
#include "widgets/pulsaciones.h"

#include <algorithm>

namespace txt = talvira::txt;

namespace {

// Icons (of the main menu's icon list) of the nine family groups, by row; row 2
// (health, sport, personal image and social services) has a picture of its own,
// a stethoscope with a runner.
constexpr int kIconoFamilia[talvira::FamiliasCodigo::kFamilias] = {1, 30, 9, 8, 19, 5, 0, 12, 18};
constexpr int kPrimerTextoAyuda = 562, kLineasAyuda = 7, kPasosAyuda = 14;
constexpr int kPasoTitulo = 4, kFinTitulo1 = 30, kFinTitulo2 = 50, kFinTitulo3 = 81, kAdelantoTitulo3 = 250;
constexpr int kFondoListas = 470;  // the area and certificate lists end above the details

}  // namespace

TCertifica::TCertifica(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("Certifica")) {
    talvira::cargarFicherosCertificados(entorno.comunes, entorno.plataforma);
}

void TCertifica::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.degradeMapa2, u.TilArr, u.TilIzq, u.TilDer);
    cerrarSinPregunta([this] {
        pararTemporizadores();
        mostrarFamilias();
    });
    TimerAyu.setInterval(50);
    TimerAyuda.setInterval(300);
    mostrarFamilias();
}

void TCertifica::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    prepararCabeceraFp(*u.LabelCert, *u.LabelAno, c);
    prepararAyudaFp(*u.PanelAyuda, *u.chica, m_entorno.recursos.dibujoChica);
    QPalette titulo = u.LabelTitulo->palette();
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    for (QLabel* l : {u.LabelTit1, u.LabelTit2, u.LabelTit3, u.LabelTitulo}) {
        l->setPalette(titulo);
        l->setFont(fuente(12, true));
    }
    for (QLabel* l : {u.LabelRequisitos, u.LabelDes}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    u.LabelHoras->setFont(fuente(14, true));
    u.ListSelFp->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    for (QListWidget* l : {u.ListSelFp, u.ListTitFP, u.ListFPExpli}) l->setCursor(Qt::PointingHandCursor);
    u.ListTitFP->setMouseTracking(true);
}

// The nine families, with their icons, when the window is first shown.
void TCertifica::primeraVista() {
    const auto& c = m_entorno.comunes;
    const QList<QImage> iconos = cargarLista(listas::iconos);
    for (int r = 0; r < talvira::FamiliasCodigo::kFamilias; ++r) {
        auto* item = new QListWidgetItem(qtexto(c.familiasCertifica.nombres[static_cast<std::size_t>(r)]),
                                         m_ui->ListSelFp);
        item->setIcon(QIcon(QPixmap::fromImage(iconos.value(kIconoFamilia[r]))));
        item->setSizeHint(QSize(0, 34));
    }
}

void TCertifica::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kCertificadosProfesionalidad));
    u.LabelCert->setText(T(txt::kCertificadosProfesionalidad));
    u.LabelAno->setText(T(txt::kCurso) + QStringLiteral("  ") + QLatin1String(talvira::kCursoEscolar));
    u.LabelTit1->setText(T(txt::kEligeFamiliaProfesional));
    u.LabelTit2->setText(T(txt::kEligeLista));
    u.LabelTit3->setText(T(txt::kCertificadosArea));
    u.LabelReq->setText(T(txt::kRequisitosAcceso));
    u.LabelHor->setText(T(txt::kHorasFormacion));
    u.BotRetrocederFP->setText(T(txt::kRetroceder));
    u.BotImprimir->setText(T(txt::kImprimir));
    u.BotInternet->setText(T(txt::kVerInternet));
    // The lists as the screen reader names them: the headings over them.
    u.ListSelFp->setAccessibleName(T(txt::kEligeFamiliaProfesional));
    u.ListTitFP->setAccessibleName(T(txt::kEligeLista));
    u.ListFPExpli->setAccessibleName(T(txt::kCertificadosArea));
}

void TCertifica::conectar() {
    auto& u = *m_ui;
    connect(&TimerAyu, &QTimer::timeout, this, &TCertifica::TimerAyuTimer);
    connect(&TimerAyuda, &QTimer::timeout, this, &TCertifica::TimerAyudaTimer);
    alPulsarFila(u.ListSelFp, this, &TCertifica::ListSelFpMouseUp);
    connect(u.ListTitFP, &QListWidget::entered, this,
            [this](const QModelIndex& i) { ListTitFPMouseMove(i.row()); });
    alPulsarFila(u.ListFPExpli, this, &TCertifica::ListFPExpliMouseUp);
    connect(u.BotImprimir, &QPushButton::clicked, this, &TCertifica::BotImprimirClick);
    connect(u.BotInternet, &QPushButton::clicked, this, &TCertifica::BotInternetMouseUp);
    connect(u.BotRetrocederFP, &QPushButton::clicked, this, &TCertifica::BotRetrocederFPClick);
}

void TCertifica::pararTemporizadores() {
    TimerAyu.stop();
    TimerAyuda.stop();
}

// ---- Opening, help and headings ------------------------------------------------

void TCertifica::abrir() {
    auto& u = *m_ui;
    mostrarFamilias();
    u.PanelSelTit0->show();
    u.LabelTit1->move(u.PanelSelTit0->width(), u.LabelTit1->y());
    u.LabelTit2->move(u.PanelSelTit1->width(), u.LabelTit2->y());
    u.LabelTit3->move(u.PanelSelTit2->width() + kAdelantoTitulo3, u.LabelTit3->y());
    limpiarAyudaFp(*u.PanelAyuda);
    m_pasoAyuda = 0;
    TimerAyu.stop();
    TimerAyuda.start();
}

void TCertifica::abrirEnCertificado(int n) {
    const auto& c = m_entorno.comunes;
    abrir();
    for (int fila = 0; fila < talvira::FamiliasCodigo::kFamilias; ++fila) {
        const auto areas = talvira::areasDeFamilia(c, fila);
        for (std::size_t a = 0; a < areas.size(); ++a) {
            const auto certificados = talvira::certificadosDeArea(c, areas[a]);
            const auto i = std::find(certificados.begin(), certificados.end(), n);
            if (i == certificados.end()) continue;
            TimerAyuda.stop();  // the help belongs to the families; the headings slide in
            TimerAyu.start();
            ListSelFpMouseUp(fila);
            ListTitFPMouseMove(static_cast<int>(a));
            ListFPExpliMouseUp(static_cast<int>(i - certificados.begin()));
            return;
        }
    }
}

void TCertifica::TimerAyudaTimer() {
    ++m_pasoAyuda;
    if (m_pasoAyuda <= kLineasAyuda) {
        ponerLineaAyudaFp(*m_ui->PanelAyuda, m_pasoAyuda,
                          qtexto(m_entorno.comunes.textos.t(kPrimerTextoAyuda + m_pasoAyuda - 1)));
        m_ui->PanelAyuda->show();
    }
    if (m_pasoAyuda > kPasosAyuda) {
        TimerAyuda.stop();
        TimerAyu.start();
        m_pasoAyuda = 0;
    }
}

void TCertifica::TimerAyuTimer() {
    auto& u = *m_ui;
    auto deslizar = [](QLabel* l, int fin) {
        if (l->x() > fin) l->move(l->x() - kPasoTitulo, l->y());
    };
    if (u.PanelSelTit0->isVisible()) deslizar(u.LabelTit1, kFinTitulo1);
    if (u.PanelSelTit1->isVisible()) deslizar(u.LabelTit2, kFinTitulo2);
    if (u.PanelSelTit2->isVisible()) {
        deslizar(u.LabelTit3, kFinTitulo3 - 1);
        if (u.LabelTit3->x() < kFinTitulo3) TimerAyu.stop();
    }
}

// ---- Families, areas, certificates ----------------------------------------------

void TCertifica::mostrarFamilias() {
    auto& u = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(u.ListTitFP), static_cast<QWidget*>(u.ListFPExpli),
                       static_cast<QWidget*>(u.PanelSelTit1), static_cast<QWidget*>(u.PanelSelTit2),
                       static_cast<QWidget*>(u.BotImprimir), static_cast<QWidget*>(u.BotInternet),
                       static_cast<QWidget*>(u.PanelResul)})
        w->hide();
    u.ListSelFp->clearSelection();
    u.ListSelFp->show();
    u.PanelSelTit0->show();
    m_areaFila.clear();
    m_certificadoFila.clear();
    m_areaSenalada = -1;
    m_certificado = 0;
    m_pantalla = Pantalla::familias;
}

// Its rows' height (the letter's height + 2 when the rows are lower than 5 pixels) times its rows, plus 8.
int TCertifica::altoDeLista(const QListWidget& lista) {
    const int fila = lista.count() > 0 ? lista.sizeHintForRow(0) : 0;
    return (fila < 5 ? lista.fontMetrics().height() + 2 : fila) * lista.count() + 8;
}

void TCertifica::ajustarAlto(QListWidget& lista) const {
    lista.resize(lista.width(), std::min(altoDeLista(lista), kFondoListas - lista.y()));
}

void TCertifica::ListSelFpMouseUp(int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= talvira::FamiliasCodigo::kFamilias) return;
    u.ListSelFp->setCurrentRow(fila);
    m_areaFila = talvira::areasDeFamilia(c, fila);
    u.ListTitFP->clear();
    for (int n : m_areaFila) new QListWidgetItem(qtexto(talvira::textoCertificado(c, n)), u.ListTitFP);
    u.ListSelFp->hide();
    u.PanelSelTit0->hide();
    u.PanelAyuda->hide();
    u.PanelSelTit1->show();
    u.ListTitFP->show();
    ajustarAlto(*u.ListTitFP);
    u.ListFPExpli->clear();
    m_certificadoFila.clear();
    m_areaSenalada = -1;
    m_pantalla = Pantalla::areas;
}

void TCertifica::ListTitFPMouseMove(int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (u.PanelResul->isVisible() || fila < 0 || fila >= static_cast<int>(m_areaFila.size()) ||
        fila == m_areaSenalada)
        return;
    m_areaSenalada = fila;
    u.ListTitFP->setCurrentRow(fila);
    m_certificadoFila = talvira::certificadosDeArea(c, m_areaFila[static_cast<std::size_t>(fila)]);
    u.ListFPExpli->clear();
    for (int n : m_certificadoFila)
        new QListWidgetItem(qtexto(talvira::textoCertificado(c, n)), u.ListFPExpli);
    // Level with the area, as far down as the details leave room for.
    const int filaY = u.ListTitFP->y() + u.ListTitFP->visualItemRect(u.ListTitFP->item(fila)).top();
    const int cabecera = u.PanelSelTit2->height() + 2;
    const int y =
        std::max(u.PanelSelTit1->y(), std::min(filaY, kFondoListas - altoDeLista(*u.ListFPExpli) - cabecera));
    u.PanelSelTit2->move(u.PanelSelTit2->x(), y);
    u.ListFPExpli->move(u.ListFPExpli->x(), y + cabecera);
    u.PanelSelTit2->show();
    u.ListFPExpli->show();
    ajustarAlto(*u.ListFPExpli);
}

void TCertifica::ListFPExpliMouseUp(int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= static_cast<int>(m_certificadoFila.size())) return;
    u.ListFPExpli->setCurrentRow(fila);
    m_certificado = m_certificadoFila[static_cast<std::size_t>(fila)];
    QStringList requisitos;
    for (const auto& r : talvira::requisitosDeCertificado(c, m_certificado)) requisitos << qtexto(r);
    u.LabelTitulo->setText(qtexto(talvira::textoCertificado(c, m_certificado)));
    u.LabelRequisitos->setText(requisitos.join(QLatin1Char('\n')));
    u.LabelHoras->setText(qtexto(talvira::horasCertificado(c, m_certificado)));
    u.LabelDes->setText(qtexto(talvira::descripcionCertificado(c, m_certificado)));
    u.PanelResul->show();
    u.BotImprimir->show();
    u.BotInternet->show();
}

void TCertifica::BotImprimirClick() {
    if (m_certificadoFila.empty()) return;
    const auto modelo = talvira::maquetar(m_entorno.comunes,
                                          talvira::informeCertificados(m_entorno.comunes, m_certificadoFila));
    imprimirConDialogo(modelo, m_entorno.recursos, m_entorno.plataforma, this);
}

void TCertifica::BotInternetMouseUp() {
    abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                             QUrl(QString::fromLatin1(talvira::direcciones::certificadosProfesionalidad)));
}

void TCertifica::BotRetrocederFPClick() {
    const bool enFamilias = m_pantalla == Pantalla::familias;
    pararTemporizadores();
    mostrarFamilias();
    if (enFamilias) volver();
}
