#include "university/MapaEstrellas.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/universidad.h"
#include "startup/entorno.h"
#include "startup/recursos.h"
#include "startup/ventanamodulo.h"
#include "ui_MapaEstrellas.h"
#include "widgets/estilo.h"
#include "widgets/textoplano.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace txt = talvira::txt;

namespace {
// The map's right edge, in the explorer's coordinates (its design leaves the
// strip beyond it to the frame).
constexpr int kBordeDerecho = 1004;
}  // namespace

TForm7::TForm7(Entorno& entorno)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_ui(new Ui::TForm7), m_entorno(entorno) {
    m_ui->setupUi(this);
    textoPlano(*this);
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral(" "));
    const auto& c = entorno.comunes;
    setAccessibleName(qtexto(c.textos.t(txt::kNotasCorte)) + QStringLiteral(" - ") +
                      qtexto(c.textos.t(txt::kEligeComunidadMapa)));
    // The map's picture is decoded when the star map is first shown: its size is known now.
    const auto& mapa = entorno.recursos.dibujoMapa;
    const QSize dibujo = mapa.isNull() ? QSize(281, 196) : mapa.size();
    setFixedSize(dibujo.width() - 10, dibujo.height() - 20);
    m_ui->MapaEstrellas->setGeometry(-5, -10, dibujo.width(), dibujo.height());
    QPoint origen(0, 0);
    if (auto* pantalla = QGuiApplication::primaryScreen()) origen = pantalla->availableGeometry().topLeft();
    move(origen + QPoint(kBordeDerecho - dibujo.width(), 0));

    auto* mapaEstrellas = m_ui->MapaEstrellas;
    mapaEstrellas->setAccessibleName(qtexto(c.textos.t(txt::kEligeComunidadMapa)));
    connect(mapaEstrellas, &MapaRegiones::regionPulsada, this, &TForm7::MapaEstrellasClick);

    TimerEstrellas.setInterval(200);
    connect(&TimerEstrellas, &QTimer::timeout, this, &TForm7::TimerEstrellasTimer);
}

void TForm7::colocarSobre(const QWidget& zona, const QRect& despejar) {
    const int anchoDibujo = width() + 10;
    const QPoint enSuSitio = zona.mapToGlobal(QPoint(kBordeDerecho - anchoDibujo, 0));
    QPoint p = enSuSitio;
    // The part of the area the student sees: inside its window (which scrolls it
    // on a low screen) and inside the screen.
    QRect visible(zona.mapToGlobal(QPoint(0, 0)), zona.size());
    const QWidget* ventana = zona.window();
    visible &= QRect(ventana->mapToGlobal(QPoint(0, 0)), ventana->size());
    if (const auto* pantalla = ventana->screen()) visible &= pantalla->availableGeometry();
    const QSize marco = frameGeometry().size();  // the window with its title bar
    p.setX(std::clamp(p.x(), visible.left(), std::max(visible.left(), visible.right() + 1 - marco.width())));
    p.setY(std::clamp(p.y(), visible.top(), std::max(visible.top(), visible.bottom() + 1 - marco.height())));
    if (QRect(p, marco).intersects(despejar)) p.setY(enSuSitio.y());
    move(p);
}

TForm7::~TForm7() {
    delete m_ui;
}

void TForm7::prepararDibujo() {
    if (m_preparado) return;
    m_preparado = true;
    const auto& c = m_entorno.comunes;
    prepararMapa(*m_ui->MapaEstrellas, m_entorno.recursos.dibujoMapa, c.mascaras.comunidades,
                 nombresDeComunidades(c), m_ui->PanelMapa, QPoint(0, 0), c.anchoEtiquetaRegion, 9);
}

void TForm7::mostrar(const talvira::PresenciaComunidades& presentes) {
    prepararDibujo();
    m_presentes = presentes;
    m_ui->MapaEstrellas->restaurar();
    m_marcas.reiniciar();
    TimerEstrellas.start();
    show();
    raise();
}

void TForm7::ocultar() {
    TimerEstrellas.stop();
    hide();
}

void TForm7::closeEvent(QCloseEvent* e) {
    e->accept();
    TimerEstrellas.stop();
}

void TForm7::TimerEstrellasTimer() {
    const auto& puntos = m_entorno.comunes.puntoComunidad;
    std::vector<QPoint> marcados;
    for (int k = 1; k <= talvira::DatosUniversidad::kComunidades; ++k) {
        if (!m_presentes[static_cast<std::size_t>(k)]) continue;
        const auto& c = puntos[static_cast<std::size_t>(k)];
        marcados.emplace_back(c.x, c.y);
    }
    m_marcas.paso(m_ui->MapaEstrellas->canvas(), marcados);
    m_ui->MapaEstrellas->update();
}

void TForm7::MapaEstrellasClick(int region) {
    if (region >= 1 && region <= talvira::DatosUniversidad::kComunidades) emit comunidadPulsada(region);
}
