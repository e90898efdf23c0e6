#include "university/gradospresentacion.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "ui_gradospresentacion.h"
#include "widgets/degradado.h"
#include "widgets/estilo.h"
#include "widgets/lienzo.h"
#include "widgets/textoplano.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace txt = talvira::txt;

namespace {

// The covering panels 1..7 of the presentation (index 0 unused).
std::array<QWidget*, talvira::PresentacionGrados::kPaneles + 1> panelesMueve(Ui::PanelPresentacion& u) {
    return {nullptr,       u.PanelMueve1, u.panelmueve2, u.Panelmueve3,
            u.Panelmueve4, u.Panelmueve5, u.Panelmueve6, u.Panelmueve7};
}

// A sentence wider than the label's final width is broken in two lines at the
// blank nearest its middle, so that the widening label reveals all of it.
QString partirFrase(const QString& frase, const QFontMetrics& fm, int ancho) {
    if (fm.horizontalAdvance(frase) <= ancho) return frase;
    const int medio = static_cast<int>(frase.size()) / 2;
    int corte = -1;
    for (int i = 0; i < frase.size(); ++i)
        if (frase[i] == QLatin1Char(' ') && (corte < 0 || std::abs(i - medio) < std::abs(corte - medio)))
            corte = i;
    if (corte < 0) return frase;
    return frase.left(corte) + QLatin1Char('\n') + frase.mid(corte + 1);
}

// A thick arrow from a to b with its head at b.
void flecha(QPainter& p, QPointF a, QPointF b, const QColor& color) {
    constexpr double kPunta = 14;
    const QLineF linea(a, b);
    const QLineF cuerpo(a, linea.pointAt(1 - kPunta / std::max(linea.length(), kPunta)));
    p.setPen(QPen(color, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(cuerpo);
    QLineF lado1 = QLineF(b, a).unitVector();
    lado1.setLength(kPunta);
    QLineF lado2 = lado1;
    lado1.setAngle(lado1.angle() + 28);
    lado2.setAngle(lado2.angle() - 28);
    QPainterPath punta;
    punta.moveTo(b);
    punta.lineTo(lado1.p2());
    punta.lineTo(lado2.p2());
    punta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(punta, color);
}

QString caja(const QColor& fondo, const QColor& borde, const QColor& letra, int radio) {
    return QStringLiteral(
               "QLabel { background-color: %1; border: 3px solid %2; border-radius: %3px; color: %4; }")
        .arg(fondo.name(), borde.name())
        .arg(radio)
        .arg(letra.name());
}

}  // namespace

PanelPresentacion::PanelPresentacion(QWidget* padre) : QFrame(padre), m_ui(new Ui::PanelPresentacion) {
    m_ui->setupUi(this);
    textoPlano(*this);
    Timergrado.setInterval(10);
    Timerfrase.setInterval(10);
    connect(&Timergrado, &QTimer::timeout, this, &PanelPresentacion::TimergradoTimer);
    connect(&Timerfrase, &QTimer::timeout, this, &PanelPresentacion::TimerfraseTimer);
    connect(m_ui->BotAvanza, &QPushButton::clicked, this, &PanelPresentacion::BotAvanzaClick);
    connect(m_ui->BotAcabarG, &QPushButton::clicked, this, &PanelPresentacion::BotAcabarGClick);
}

PanelPresentacion::~PanelPresentacion() {
    delete m_ui;
}

void PanelPresentacion::preparar(const talvira::Comunes& c) {
    m_comunes = &c;
    auto& u = *m_ui;
    const QColor granate = qcolor(c.colorGranate), panel = qcolor(c.colorPanel),
                 marino = qcolor(c.colorLetra);

    for (QWidget* p : panelesMueve(u)) {
        if (!p) continue;
        QPalette blanco = p->palette();
        blanco.setColor(QPalette::Window, Qt::white);
        p->setPalette(blanco);
        p->setAutoFillBackground(true);
        if (auto* marco = qobject_cast<QFrame*>(p)) marco->setFrameShape(QFrame::NoFrame);
    }
    QFont grande = fuente(20, true), caja14 = fuente(14, true), normal = fuente(11, true);
    u.LabelGTitulo->setFont(grande);
    u.LabelGTitulo->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(granate.name()));
    u.LabelGEees->setFont(caja14);
    u.LabelGEees->setStyleSheet(caja(granate, granate, Qt::white, 8));
    u.LabelGEcts->setFont(normal);
    u.LabelGEcts->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(marino.name()));
    for (QLabel* l : {u.LabelGBach, u.LabelGGrado, u.LabelGMaster, u.LabelGDoctor, u.LabelGLaboral}) {
        l->setFont(caja14);
        l->setWordWrap(true);
        l->setStyleSheet(caja(panel, granate, granate, 14));
    }
    u.LabelGO->setFont(caja14);
    u.LabelGO->setStyleSheet(caja(Qt::white, granate, granate, 15));
    u.LabelGTexto->setFont(fuente(13, true));
    u.LabelGTexto->setStyleSheet(caja(panel, granate, granate, 0));
    u.LabelGTexto->setWordWrap(false);

    // As designed, so that every showing starts with the diagram covered.
    for (QWidget* p : panelesMueve(u))
        if (p) p->setProperty("geometriaInicial", p->geometry());
}

void PanelPresentacion::abrir() {
    if (!m_comunes) return;
    const auto& c = *m_comunes;
    const auto& t = c.textos;
    auto T = [&t](int n) { return qtexto(t.t(n)); };
    auto& u = *m_ui;
    detener();

    u.LabelGTitulo->setText(T(txt::kEstructuraEstudiosUniversitarios));
    u.LabelGEees->setText(T(txt::kEspacioEuropeoEees));
    u.LabelGEcts->setText(T(txt::kEquivalenciaCredito));
    u.LabelGBach->setText(T(txt::kBachilleratoFpGrados));
    u.LabelGGrado->setText(T(txt::kGradoGrados) + QLatin1Char('\n') + T(txt::kCreditosGrado) +
                           QLatin1Char('\n') + T(txt::kDuracionGrado));
    u.LabelGMaster->setText(T(txt::kMaster) + QLatin1Char('\n') + T(txt::kCreditosMaster) +
                            QLatin1Char('\n') + T(txt::kDuracionMaster));
    u.LabelGDoctor->setText(T(txt::kDoctorado) + QLatin1Char('\n') + T(txt::kDuracionDoctorado) +
                            QLatin1Char('\n') + T(txt::kTesis));
    u.LabelGLaboral->setText(T(txt::kMundoLaboral));
    u.LabelGO->setText(T(txt::kLetraO));
    u.BotAvanza->setText(T(txt::kSiguiente));
    u.BotAcabarG->setText(T(txt::kSalirMenu));
    u.LabelGTexto->clear();
    u.LabelGTexto->resize(0, u.LabelGTexto->height());

    // The background: the gradient, and the arrows between the boxes.
    auto& fondo = u.ImageGrados->canvas();
    fondo = QImage(u.ImageGrados->size(), QImage::Format_RGB32);
    pintarDegradado(fondo, qcolor(c.colorGranate));
    {
        QPainter p(&fondo);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor color = qcolor(c.colorLetra);
        const QRect bach = u.LabelGBach->geometry(), grado = u.LabelGGrado->geometry(),
                    master = u.LabelGMaster->geometry(), doctor = u.LabelGDoctor->geometry(),
                    laboral = u.LabelGLaboral->geometry();
        auto derecha = [](const QRect& r) { return QPointF(r.right() + 1, r.center().y()); };
        auto izquierda = [](const QRect& r, const QRect& origen) {
            return QPointF(r.left() - 1, origen.center().y());
        };
        flecha(p, derecha(bach), izquierda(grado, bach), color);
        flecha(p, derecha(grado), izquierda(master, grado), color);
        flecha(p, derecha(master), izquierda(doctor, master), color);
        flecha(p, QPointF(grado.center().x(), grado.bottom() + 1),
               QPointF(grado.center().x(), laboral.top() - 1), color);
        // This one ends a little short of its box: it is uncovered with the Máster.
        flecha(p, QPointF(master.center().x(), master.bottom() + 1),
               QPointF(laboral.right() + 9, laboral.center().y()), color);
    }
    u.ImageGrados->update();

    for (QWidget* p : panelesMueve(u))
        if (p) p->setGeometry(p->property("geometriaInicial").toRect());
    for (int i = 1; i <= talvira::PresentacionGrados::kPaneles; ++i) {
        const QWidget* p = panelesMueve(u)[static_cast<std::size_t>(i)];
        m_presentacion.panel(i) = {p->x(), p->width()};
    }
    m_presentacion.iniciar(t);
    u.BotAvanza->setEnabled(m_presentacion.avanzaActivo());
    show();
    raise();
    Timergrado.start();
}

void PanelPresentacion::detener() {
    Timergrado.stop();
    Timerfrase.stop();
}

void PanelPresentacion::copiarPaneles() {
    const auto paneles = panelesMueve(*m_ui);
    for (int i = 1; i <= talvira::PresentacionGrados::kPaneles; ++i) {
        QWidget* w = paneles[static_cast<std::size_t>(i)];
        const auto& p = m_presentacion.panel(i);
        w->setGeometry(p.x, w->y(), p.ancho, w->height());
    }
}

void PanelPresentacion::TimergradoTimer() {
    m_presentacion.ticGrado();
    copiarPaneles();
    if (m_presentacion.timerGrado()) return;
    Timergrado.stop();
    m_ui->BotAvanza->setEnabled(m_presentacion.avanzaActivo());
    if (!m_presentacion.timerFrase() || talvira::PresentacionGrados::panelDePaso(m_presentacion.paso()) == 0)
        return;
    // This step's sentence, revealed from the left.
    auto* texto = m_ui->LabelGTexto;
    texto->setText(partirFrase(qtexto(m_presentacion.frase()), texto->fontMetrics(),
                               talvira::PresentacionGrados::kAnchoFinalTexto - 12));
    texto->resize(m_presentacion.anchoFrase(), texto->height());
    Timerfrase.start();
}

void PanelPresentacion::TimerfraseTimer() {
    m_presentacion.ticFrase();
    m_ui->LabelGTexto->resize(m_presentacion.anchoFrase(), m_ui->LabelGTexto->height());
    if (m_presentacion.timerFrase()) return;
    Timerfrase.stop();
    m_ui->BotAvanza->setEnabled(m_presentacion.avanzaActivo());
}

void PanelPresentacion::BotAvanzaClick() {
    m_presentacion.avanzar();
    copiarPaneles();
    m_ui->BotAvanza->setEnabled(m_presentacion.avanzaActivo());
    if (m_presentacion.timerGrado()) Timergrado.start();
}

void PanelPresentacion::BotAcabarGClick() {
    detener();
    m_presentacion.acabar();
    hide();
    m_ui->BotAvanza->setEnabled(m_presentacion.avanzaActivo());
}
