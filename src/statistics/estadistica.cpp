#include "statistics/estadistica.h"

#include "core/direcciones.h"
#include "core/nombrestextos.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "ui_estadistica.h"
#include "widgets/estilo.h"
#include "widgets/graficobarras.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"

#include <QCloseEvent>

namespace txt = talvira::txt;

using talvira::VistaFp;

TEstadisticas::TEstadisticas(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("Estadisticas")) {
    talvira::cargarEstadisticaFp(entorno.comunes, entorno.plataforma, m_datos);
}

void TEstadisticas::prepararControles() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    ::pintarMarco(*u.TilArr, *u.TilIzq, *u.TilDer, m_entorno.recursos.dibujoMarcoAr,
                  m_entorno.recursos.dibujoMarco, qcolor(c.colorFondo));
    u.LabelEst1->setFont(fuente(10, true));
    for (QLabel* l : {u.LabelExplica1, u.LabelExplica2}) l->setFont(fuente(9));
    u.LabelInfo2->ponerColorLetra(qcolor(c.colorSalida));
    u.LabelInfo2->setCursor(Qt::PointingHandCursor);
    const QList<QImage> iconos = cargarLista(listas::iconos);
    for (GraficoBarras* g : {u.chart1, u.Chart2}) g->ponerDibujos({iconos}, qcolor(c.colorPanel));
    for (auto [forma, color] :
         {std::pair{u.Shape1, talvira::colores::verdeBarra}, std::pair{u.Shape2, talvira::colores::rojo}}) {
        QPalette p = forma->palette();
        p.setColor(QPalette::Window, qcolor(color));
        forma->setPalette(p);
    }
    Timer1.setInterval(200);
    Timer2.setInterval(100);
}

void TEstadisticas::conectar() {
    auto& u = *m_ui;
    for (GraficoBarras* g : {u.chart1, u.Chart2})
        connect(g, &GraficoBarras::ruedaGirada, this, [this](int pasos) {
            QScrollBar* b = barraActiva();
            b->setValue(b->value() - pasos);
        });
    connect(&Timer1, &QTimer::timeout, this, &TEstadisticas::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TEstadisticas::Timer2Timer);
    for (QScrollBar* b : {u.ScrollBar1, u.ScrollBar2})
        connect(b, &QScrollBar::valueChanged, this, [this] { redibujar(); });
    connect(u.ButtonRetroEsta, &QPushButton::clicked, this, &TEstadisticas::ButtonRetroEstaClick);
    connect(u.LabelInfo2, &Etiqueta::pulsada, this, &TEstadisticas::LabelInfo2Click);
}

void TEstadisticas::ponerTextos() {
    const auto& t = m_entorno.comunes.textos;
    auto T = [&t](int n) { return qtexto(t.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(m_entorno.comunes.nombreCentro));
    setAccessibleName(T(txt::kEstadisticas) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.ButtonRetroEsta->setText(T(txt::kRetroceder));
    u.LabelExplica3->setText(T(txt::kUsaBarraRueda));
    u.LabelExplica1->setText(T(txt::kCadaBarraMuestra) + QLatin1Char(' ') + T(txt::kBarraCreceEstas));
    u.LabelExplica2->setText(T(txt::kVerdePorcentajeEstudiantes) + QLatin1Char(' ') +
                             T(txt::kRojoPorcentajeContratos));
    u.LabelInfo2->setText(T(txt::kMasInformacion) + QStringLiteral(" PDF"));
    u.LabelVerde->setText(T(txt::kEstudiantes));
    u.LabelRojo->setText(T(txt::kContratosTrabajo));
}

// ---- The entry points --------------------------------------------------------------

void TEstadisticas::labelEstad1Click(int tituloActual) {
    abrirVista(VistaFp::lugares, tituloActual, tituloActual);
}

void TEstadisticas::labelEstad3Click(bool cifras, int categoria) {
    abrirVista(cifras ? VistaFp::cifras : VistaFp::porcentaje, categoria, 0);
}

void TEstadisticas::labelEstad4Click(int categoria) {
    abrirVista(VistaFp::estudiosEmpleo, categoria, 0);
}

void TEstadisticas::abrirVista(VistaFp v, int resaltada, int titulo) {
    asegurarControles();  // may come before the window is first shown
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    Timer1.stop();
    Timer2.stop();
    const std::vector<int> cuentas =
        v == VistaFp::lugares ? talvira::lugaresPorTitulo(c, static_cast<int>(m_datos.lineasFp.size()) - 1)
                              : std::vector<int>();
    m_grafico = talvira::graficoFp(v, m_datos, cuentas, resaltada);
    const auto rotulos = talvira::rotulosFp(v, m_datos, c.textos, titulo, resaltada);
    u.LabelEst1->setText(qtexto(rotulos.est1));
    u.LabelEst2->setText(qtexto(rotulos.est2));

    const bool doble = v == VistaFp::estudiosEmpleo;
    u.PanelEst1->setVisible(!doble);
    u.PanelEst2->setVisible(doble);
    const auto barra = talvira::barraResaltada(m_grafico);
    m_crecimiento = barra ? talvira::CrecimientoBarra(*barra, talvira::margenCrecimiento(v))
                          : talvira::CrecimientoBarra();
    m_finAnimado = barra ? std::optional<int>(barra->inicio) : std::nullopt;

    const auto d = talvira::desplazamientoInicial(m_grafico);
    QScrollBar* b = barraActiva();
    {
        const QSignalBlocker bloqueo(b);
        b->setRange(0, d.maximo);
        b->setPageStep(talvira::filasVisibles(v));
        b->setValue(d.posicion);
    }
    redibujar();
    (doble ? Timer2 : Timer1).start();
}

void TEstadisticas::mostrarDesde(QWidget* origen) {
    asegurarControles();  // may come before the window is first shown
    m_origen = origen;
    show();
    raise();
    if (origen && origen != this) origen->hide();
}

// ---- Drawing and the growing bar ---------------------------------------------------

GraficoBarras* TEstadisticas::graficoActivo() const {
    return m_grafico.vista == VistaFp::estudiosEmpleo ? m_ui->Chart2 : m_ui->chart1;
}

QScrollBar* TEstadisticas::barraActiva() const {
    return m_grafico.vista == VistaFp::estudiosEmpleo ? m_ui->ScrollBar2 : m_ui->ScrollBar1;
}

void TEstadisticas::redibujar() {
    graficoActivo()->mostrar(talvira::dibujoFp(m_grafico, barraActiva()->value(), m_finAnimado));
}

void TEstadisticas::pasoAnimacion(QTimer& timer) {
    if (m_grafico.vista == VistaFp::cifras || !m_finAnimado) {
        // the amounts are shown at once
        timer.stop();
        m_finAnimado.reset();
        redibujar();
        return;
    }
    m_finAnimado = m_crecimiento.paso();
    if (m_crecimiento.terminado()) timer.stop();
    redibujar();
}

void TEstadisticas::Timer1Timer() {
    pasoAnimacion(Timer1);
}
void TEstadisticas::Timer2Timer() {
    pasoAnimacion(Timer2);
}

// ---- Leaving -----------------------------------------------------------------------

void TEstadisticas::ButtonRetroEstaClick() {
    Timer1.stop();
    Timer2.stop();
    if (m_origen) {
        m_origen->show();
        hide();
    } else {
        volver();
    }
}

void TEstadisticas::LabelInfo2Click() {
    abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                             direccionDeFichero(talvira::direcciones::documentoDatosFp));
}

void TEstadisticas::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    Timer2.stop();
    VentanaModulo::closeEvent(e);
}
