#include "statistics/est_grados.h"
#include "widgets/estilo.h"

#include "core/direcciones.h"
#include "core/nombrestextos.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "ui_est_grados.h"
#include "widgets/graficobarras.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"

#include <QEvent>
#include <QHeaderView>
#include <QUrl>

namespace txt = talvira::txt;

TFormEstGra::TFormEstGra(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("FormEstGra")) {}

void TFormEstGra::prepararControles() {
    auto& u = *m_ui;
    const auto& c = m_entorno.comunes;
    pintarMarco();

    for (auto* b : {u.ButtonMatricula, u.ButtonDific, u.ButtonTrabajo, u.ButtonRetroEsta, u.ButtonMasDet})
        b->setFont(fuente(10));
    QFont negrita = fuente(10);
    negrita.setBold(true);
    u.LabelEst1->setFont(negrita);
    u.LabelEst2->setFont(fuente(10));
    for (auto* web : {u.LabelWeb, u.LabelWeb2}) {
        web->ponerColorLetra(qcolor(c.colorSalida));
        web->setCursor(Qt::PointingHandCursor);
    }

    const QList<QImage> punto = cargarLista(listas::grados);
    QList<QImage> vineta;
    if (punto.size() > listas::imagenGrado::punto) vineta.append(punto[listas::imagenGrado::punto]);
    u.chart1->ponerDibujos({cargarLista(listas::ramas), vineta}, qcolor(c.colorPanel));

    // The performance-rate grid: two columns of 400 and 80 pixels, 30 rows.
    u.reja->setColumnCount(2);
    u.reja->setRowCount(0);
    u.reja->setColumnWidth(0, 400);
    u.reja->setColumnWidth(1, 80);
    u.reja->horizontalHeader()->hide();
    u.reja->verticalHeader()->hide();
    QPalette p = u.reja->palette();
    p.setColor(QPalette::Base, qcolor(c.colorPanel));
    u.reja->setPalette(p);
}

void TFormEstGra::conectar() {
    auto& u = *m_ui;
    connect(u.ButtonMatricula, &QPushButton::clicked, this, &TFormEstGra::ButtonMatriculaClick);
    connect(u.ButtonDific, &QPushButton::clicked, this, &TFormEstGra::ButtonDificClick);
    connect(u.ButtonTrabajo, &QPushButton::clicked, this, &TFormEstGra::ButtonTrabajoClick);
    connect(u.ButtonMasDet, &QPushButton::clicked, this, &TFormEstGra::ButtonMasDetClick);
    connect(u.ButtonRetroEsta, &QPushButton::clicked, this, &TFormEstGra::ButtonRetroEstaClick);
    connect(u.LabelWeb, &Etiqueta::pulsada, this, &TFormEstGra::LabelWebClick);
    connect(u.LabelWeb2, &Etiqueta::pulsada, this, &TFormEstGra::LabelWeb2Click);
    connect(u.LabelWeb, &Etiqueta::ratonEncima, this, [this] { subrayarWeb(true); });
    connect(u.LabelWeb2, &Etiqueta::ratonEncima, this, [this] { subrayarWeb(true); });
    for (QWidget* w : {cliente(), static_cast<QWidget*>(u.PanelEst1)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void TFormEstGra::pintarMarco() {
    const auto& c = m_entorno.comunes;
    const auto& r = m_entorno.recursos;
    auto& u = *m_ui;
    ::pintarMarco(*u.TilArr, *u.TilIzq, *u.TilDer, r.dibujoMarcoAr, r.dibujoMarco, qcolor(c.colorFondo));
}

void TFormEstGra::ponerTextos() {
    const auto& t = m_entorno.comunes.textos;
    auto& u = *m_ui;
    u.ButtonRetroEsta->setText(qtexto(t.t(txt::kRetroceder)));
    setAccessibleName(qtexto(t.t(txt::kEstadisticasEstudiosUniversitarios)) + QStringLiteral(" - ") +
                      qtexto(t.t(txt::kTituloPrograma)));  // as the screen reader names it
    u.ButtonMatricula->setText(qtexto(t.t(txt::kAlumnadoRamas)));
    u.ButtonDific->setText(qtexto(t.t(txt::kRendimientoRamas)));
    u.ButtonTrabajo->setText(qtexto(t.t(txt::kEmpleoRamas)));
    u.ButtonMasDet->setText(qtexto(t.t(txt::kDetalles)));
    u.LabelWeb->setText(qtexto(t.t(txt::kVerInternet)));
    u.LabelWeb2->setText(qtexto(t.t(txt::kVerInternet)));
    u.LabelMuestra->setText(qtexto(t.t(txt::kCifrasOrientativasConsulte)));
    u.LabelWeb->setToolTip(qtexto(t.t(txt::kAbriraNavegador)));
    u.LabelWeb2->setToolTip(qtexto(t.t(txt::kAbriraNavegador)));
}

void TFormEstGra::mostrarDesde(QWidget* origen) {
    m_origen = origen;
    auto& u = *m_ui;
    const auto r = talvira::rotulosGrafico(talvira::GraficoGrados::ninguno, m_entorno.comunes.textos);
    u.LabelEst1->move(u.LabelEst1->x(), 10);
    u.LabelEst2->move(u.LabelEst2->x(), 35);
    u.LabelEst1->setText(qtexto(r.est1));
    u.LabelEst2->setText(qtexto(r.est2));
    m_grafico = talvira::GraficoGrados::ninguno;
    u.chart1->mostrar({});
    u.ButtonMasDet->hide();
    u.reja->hide();
    u.chart1->show();
    subrayarWeb(false);
    show();
    raise();
    if (origen && origen != this) origen->hide();
}

void TFormEstGra::elegir(talvira::GraficoGrados g) {
    const auto& t = m_entorno.comunes.textos;
    auto& u = *m_ui;
    m_grafico = g;
    u.chart1->mostrar(talvira::dibujoGrafico(g, talvira::filasGrafico(g, t)));
    const auto r = talvira::rotulosGrafico(g, t);
    u.LabelEst1->setText(qtexto(r.est1));
    u.LabelEst2->setText(qtexto(r.est2));
    u.ButtonMasDet->setVisible(g == talvira::GraficoGrados::rendimiento);
    u.reja->hide();
    u.chart1->show();
}

void TFormEstGra::ButtonMatriculaClick() {
    elegir(talvira::GraficoGrados::matricula);
}
void TFormEstGra::ButtonDificClick() {
    elegir(talvira::GraficoGrados::rendimiento);
}
void TFormEstGra::ButtonTrabajoClick() {
    elegir(talvira::GraficoGrados::empleo);
}

void TFormEstGra::ButtonMasDetClick() {
    auto& reja = *m_ui->reja;
    const auto& tabla = talvira::tablaRendimiento();
    reja.setRowCount(static_cast<int>(tabla.size()));
    for (int i = 0; i < reja.rowCount(); ++i) {
        const auto& fila = tabla[static_cast<std::size_t>(i)];
        auto* campo = new QTableWidgetItem(qtexto(fila.campo));
        auto* tasa = new QTableWidgetItem(qtexto(fila.tasa));
        tasa->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 0) {
            QFont f = campo->font();
            f.setBold(true);
            campo->setFont(f);
            campo->setForeground(qcolor(m_entorno.comunes.colorGranate));
        }
        reja.setItem(i, 0, campo);
        reja.setItem(i, 1, tasa);
    }
    reja.setSpan(0, 0, 1, 2);  // the table's title row
    reja.verticalHeader()->setDefaultSectionSize(22);
    // The table takes the chart's place until another chart is chosen.
    m_ui->chart1->hide();
    reja.show();
    reja.raise();
}

void TFormEstGra::ButtonRetroEstaClick() {
    m_ui->ButtonMasDet->hide();
    m_ui->reja->hide();
    if (m_origen) {
        m_origen->show();
        hide();
    } else {
        volver();
    }
}

void TFormEstGra::LabelWebClick() {
    abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                             QUrl(QString::fromLatin1(talvira::direcciones::datosUniversitarios)));
}

void TFormEstGra::LabelWeb2Click() {
    abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                             QUrl(QString::fromLatin1(talvira::direcciones::indicadoresOcde)));
}

talvira::GraficoGrados TFormEstGra::graficoActual() const {
    return m_grafico;
}

void TFormEstGra::subrayarWeb(bool subrayado) {
    for (auto* web : {m_ui->LabelWeb, m_ui->LabelWeb2}) {
        QFont f = web->font();
        if (f.underline() == subrayado) continue;
        f.setUnderline(subrayado);
        web->setFont(f);
    }
}

bool TFormEstGra::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove || (objeto == m_ui->PanelEst1 && evento->type() == QEvent::Leave))
        subrayarWeb(false);
    return VentanaModulo::eventFilter(objeto, evento);
}
