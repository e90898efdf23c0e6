#include "questionnaires/asistente.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "startup/entorno.h"
#include "startup/recursos.h"
#include "ui_asistente.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"

#include <QCloseEvent>

#include <algorithm>

namespace txt = talvira::txt;

namespace {

constexpr int kTextoDeMedioASuperior =
    878;  // the screen reader's name of the list from grado medio to superior
constexpr int kTicksVuelo = 26;
constexpr int kPasoTexto = 2;         // pixels a rising text climbs per tick
constexpr int kPasoComienzo = 4;      // pixels the text panel slides per tick
constexpr int kIzquierdaTexto = 340;  // where the sliding text panel stops
constexpr int kEntradaTexto = 600;    // where it starts sliding
constexpr int kArribaTexto = 150;     // where a rising text starts in its panel

// The arrows of a stage, top to bottom: steps 2..4 (ESO) or 6..8 (Bachillerato).
int primerPaso(bool eso) {
    return eso ? 2 : 6;
}

}  // namespace

TForm5::TForm5(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("Form5")) {}

void TForm5::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.degradeAsis, u.TilArr, u.TilIzq, u.TilDer);
    TimerComienzo.setInterval(50);
    TimerVuela.setInterval(100);
    TimerVuela2.setInterval(100);
    TimerMueTexFleESO.setInterval(100);
    TimerMueTexFleBACHI.setInterval(100);
    FormActivate();
    abrir();
}

void TForm5::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    // The arrows are lit when their stage is chosen.
    for (int p : {2, 3, 4, 6, 7, 8}) flecha(p)->setCursor(Qt::PointingHandCursor);
    const QPixmap heli = QPixmap::fromImage(m_entorno.recursos.dibujoHeli)
                             .scaled(u.he->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (Etiqueta* h : {u.he, u.HeB}) h->setPixmap(heli);

    // The stage panels let the floor show; their titles are shadowed and clickable.
    for (QFrame* etapa : {u.PanelEso, u.PanelBachi}) etapa->setAutoFillBackground(false);
    for (Etiqueta* e : {u.L41, u.Lb1}) {
        e->setFont(fuente(20, true));
        e->ponerColorLetra(qcolor(c.colorLetra));
        e->ponerSombra(Qt::white);
        e->setCursor(Qt::PointingHandCursor);
    }
    for (QLabel* e : {u.LabelCentro, u.LabelCentroB}) e->setFont(fuente(12, true));
    // The stage columns and the two big choices of the start panel.
    const QString etapa =
        QStringLiteral("QLabel { background: %1; color: white; border: 3px solid %2; border-radius: 14px; }");
    u.p4->setStyleSheet(etapa.arg(QStringLiteral("#E0803A"), QStringLiteral("#8A4A20")));
    u.Pb->setStyleSheet(etapa.arg(QStringLiteral("#3B7BC5"), QStringLiteral("#24507F")));
    u.Panel2->setStyleSheet(etapa.arg(QStringLiteral("#E0803A"), QStringLiteral("#8A4A20")));
    u.Panel3->setStyleSheet(etapa.arg(QStringLiteral("#3B7BC5"), QStringLiteral("#24507F")));
    for (QLabel* e : std::initializer_list<QLabel*>{u.Panel2, u.Panel3}) e->setFont(fuente(26, true));
    for (QLabel* e : {u.p4, u.Pb}) e->setFont(fuente(22, true));
    for (Etiqueta* e : {u.Panel2, u.Panel3}) e->setCursor(Qt::PointingHandCursor);
    for (QLabel* e : {u.LabelT1, u.LabelT2, u.LabelT3, u.LabelT5, u.LabelT6, u.LabelT7})
        e->setFont(fuente(10, true));
    for (QLabel* e : {u.Textoinicio, u.texto4, u.TextoBa}) e->setFont(fuente(12));
    for (QFrame* p : {u.PInicio, u.Panel1, u.Panel5, u.PanelDiversifi, u.PanelFP2}) {
        p->setFrameShape(QFrame::Box);
        p->setLineWidth(2);
    }
    u.BDejar->setStyleSheet(QStringLiteral("color: %1;").arg(qcolor(c.colorSalida).name()));
}

void TForm5::conectar() {
    auto& u = *m_ui;
    connect(&TimerComienzo, &QTimer::timeout, this, &TForm5::TimerComienzoTimer);
    connect(&TimerVuela, &QTimer::timeout, this, &TForm5::TimerVuelaTimer);
    connect(&TimerVuela2, &QTimer::timeout, this, &TForm5::TimerVuelaTimer);
    connect(&TimerMueTexFleESO, &QTimer::timeout, this, &TForm5::TimerMueTexTimer);
    connect(&TimerMueTexFleBACHI, &QTimer::timeout, this, &TForm5::TimerMueTexTimer);

    for (Etiqueta* e : {u.L41, u.Panel2}) connect(e, &Etiqueta::pulsada, this, &TForm5::elegirEso);
    for (Etiqueta* e : {u.Lb1, u.Panel3}) connect(e, &Etiqueta::pulsada, this, &TForm5::elegirBachi);
    connect(u.BotEso, &QPushButton::clicked, this, &TForm5::elegirEso);
    connect(u.BotBachi, &QPushButton::clicked, this, &TForm5::elegirBachi);
    for (int p : {2, 3, 4, 6, 7, 8})
        connect(flecha(p), &Etiqueta::pulsada, this, [this, p] { ImageClick(p); });

    const std::pair<QPushButton*, void (TForm5::*)()> destinos[] = {
        {u.BGarantia, &TForm5::pedidaGarantia},
        {u.BDejar, &TForm5::pedidosCertificados},
        {u.BtGM, &TForm5::pedidoMedio},
        {u.Biti, &TForm5::pedidoItinerarios},
        {u.BitiB, &TForm5::pedidoItinerarios},
        {u.CatTit, &TForm5::pedidoCatalogo},
        {u.CatTitB, &TForm5::pedidoCatalogo},
        {u.BcBachi, &TForm5::pedidoCuestionarioEso},
        {u.BotProfe, &TForm5::pedidasProfesiones},
        {u.BotProfeB, &TForm5::pedidasProfesiones},
        {u.BiCar, &TForm5::pedidasCarreras},
        {u.BFpTitGsAsis, &TForm5::pedidoSuperior},
        {u.BConsejoAsis, &TForm5::pedidoConsejo},
    };
    for (const auto& [boton, pedido] : destinos)
        connect(boton, &QPushButton::clicked, this, [this, pedido = pedido] { irA(pedido); });

    connect(u.BotDiversi, &QPushButton::clicked, this, &TForm5::BotDiversiClick);
    connect(u.BotFP2, &QPushButton::clicked, this, &TForm5::BotFP2Click);
    connect(u.BotFP, &QPushButton::clicked, this, &TForm5::BotFPClick);
    connect(u.BotCerrar, &QPushButton::clicked, this, &TForm5::BotCerrarClick);
    connect(u.BotCerrar2, &QPushButton::clicked, this, &TForm5::BotCerrar2Click);
    connect(u.BotRetroAsis, &QPushButton::clicked, this, &TForm5::BotRetroAsisClick);
}

// ---- Texts -------------------------------------------------------------------------

void TForm5::showEvent(QShowEvent* e) {
    FormActivate();
    VentanaModulo::showEvent(e);
}

void TForm5::FormActivate() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    const QString salto = QStringLiteral("\n");
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kAsistente) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    m_textos = talvira::textosAsistente(c);
    u.Textoinicio->setText(qtexto(m_textos.inicio));
    u.Panel2->setText(T(txt::kEsoAsistente));
    u.Panel3->setText(T(txt::kBachillAsistente));
    u.BotEso->setText(T(txt::kPuertaCuestionarioEso));
    u.BotBachi->setText(T(txt::kBachilleratoAsistente));
    u.L41->setText(T(txt::kEstoyEso));
    u.Lb1->setText(T(txt::kEstoyBachillerato));
    u.LabelCentro->setText(T(txt::kPinchaFlecha));
    u.LabelCentroB->setText(T(txt::kPinchaFlecha));
    u.p4->setText(T(txt::kEsoAsistente));
    u.Pb->setText(T(txt::kBachillAsistente));
    QLabel* const rotulos[] = {u.LabelT1, u.LabelT2, u.LabelT3, u.LabelT5, u.LabelT6, u.LabelT7};
    const int numeros[] = {txt::kSiEsoComplica, txt::kTerminarEsoAsistente, txt::kDudasHazTest,
                           txt::kCaminosFp,     txt::kTrasBachillerato,     txt::kDudasTests};
    for (int i = 0; i < 6; ++i) rotulos[i]->setText(T(numeros[i]));

    u.BGarantia->setText(T(txt::kPcpi));
    u.BDejar->setText(T(txt::kQuieroDejar) + QStringLiteral(" ") + T(txt::kEstudiar));
    u.BotDiversi->setText(T(txt::kBotonDiversificacion));
    u.BtGM->setText(T(txt::kGradoMedio));
    u.BtGM->setToolTip(T(txt::kCiclosFormativos) + salto + T(txt::kDosCursosTras) + salto +
                       T(txt::kEsoConsulta) + salto + T(txt::kTitulosModulos) + salto +
                       T(txt::kSalidasCentros) + salto + T(txt::kDondeEstudiarlos));
    for (QPushButton* b : {u.Biti, u.BitiB}) b->setText(T(txt::kItinerarios));
    for (QPushButton* b : {u.CatTit, u.CatTitB}) {
        b->setText(T(txt::kCatalogoTitulos));
        b->setToolTip(T(txt::kTodoPuedesEstudiar));
    }
    u.BcBachi->setText(T(txt::kTestEso));
    u.BcBachi->setToolTip(T(txt::kAlumnosEso) + salto + T(txt::kBachilleratoFpMenu));
    for (QPushButton* b : {u.BotProfe, u.BotProfeB}) {
        b->setText(T(txt::kProfesionesMenu));
        b->setToolTip(T(txt::kProfesionTeAtrae));
    }
    u.BotFP->setText(QStringLiteral("de FP_GS a ") + T(txt::kUniversidad));
    u.BotFP->setToolTip(T(txt::kAccesoUniversidadAsistente));
    u.BotFP2->setText(QStringLiteral("de FP_GM a FP_GS"));
    u.ListBox1->setAccessibleName(T(txt::kDiversificacion));
    u.ListFP2->setAccessibleName(T(kTextoDeMedioASuperior));
    u.BiCar->setText(T(txt::kUniversidad));
    u.BFpTitGsAsis->setText(T(txt::kGradoSuperior));
    u.BConsejoAsis->setText(T(txt::kCuestionarioEso));
    u.BotCerrar->setText(T(txt::kCerrar));
    u.BotCerrar2->setText(T(txt::kCerrar));
    u.BotRetroAsis->setText(T(txt::kRetroceder));
    // a text rising now shows in the new language too
    const auto& subiendo = m_eso ? m_textos.eso : m_textos.bachi;
    etiquetaTexto()->setText(qtexto(subiendo[static_cast<std::size_t>(m_textoIndice)]));
}

// ---- Panels ------------------------------------------------------------------------

void TForm5::abrir() {
    auto& u = *m_ui;
    pararTemporizadores();
    reiniciarPaneles();
    u.PanelEso->hide();
    u.PanelBachi->hide();
    u.PInicio->show();
    m_paso = 0;
}

void TForm5::pararTemporizadores() {
    for (QTimer* t : {&TimerComienzo, &TimerVuela, &TimerVuela2, &TimerMueTexFleESO, &TimerMueTexFleBACHI})
        t->stop();
}

void TForm5::reiniciarPaneles() {
    m_ui->PanelDiversifi->hide();
    m_ui->PanelFP2->hide();
}

Etiqueta* TForm5::flecha(int paso) const {
    auto& u = *m_ui;
    switch (paso) {
        case 2:
            return u.Image2;
        case 3:
            return u.Image3;
        case 4:
            return u.Image4;
        case 6:
            return u.Image6;
        case 7:
            return u.Image7;
        case 8:
            return u.Image8;
        default:
            return nullptr;
    }
}

void TForm5::encenderFlecha(int paso, bool encendida) {
    // A blinking arrow is drawn and blanked, never hidden: it stays clickable.
    if (m_flechas.isEmpty()) m_flechas = cargarLista(listas::flechas);  // the first time a stage is chosen
    const QImage& dibujo = m_flechas.value(paso < 6 ? paso - 2 : paso - 3);
    flecha(paso)->setPixmap(encendida ? QPixmap::fromImage(dibujo) : QPixmap());
}

bool TForm5::flechaEncendida(int paso) const {
    const Etiqueta* f = flecha(paso);
    return f && f->isVisible() && !f->pixmap().isNull();
}

QList<QWidget*> TForm5::botonesDe(int paso) const {
    auto& u = *m_ui;
    switch (paso) {
        case 2:
            return {u.BGarantia, u.BDejar, u.BotDiversi};
        case 3:
            return {u.BtGM, u.Biti, u.CatTit};
        case 4:
            return {u.BcBachi, u.BotProfe};
        case 6:
            return {u.BotFP, u.BotFP2};
        case 7:
            return {u.BFpTitGsAsis, u.BiCar, u.CatTitB, u.BitiB};
        case 8:
            return {u.BConsejoAsis, u.BotProfeB};
        default:
            return {};
    }
}

void TForm5::ocultarBotones() {
    for (int p : {2, 3, 4, 6, 7, 8})
        for (QWidget* b : botonesDe(p)) b->hide();
}

QFrame* TForm5::panelTexto() const {
    return m_eso ? m_ui->Panel1 : m_ui->Panel5;
}
QLabel* TForm5::etiquetaTexto() const {
    return m_eso ? m_ui->texto4 : m_ui->TextoBa;
}

void TForm5::elegirEso() {
    elegirEtapa(true);
}
void TForm5::elegirBachi() {
    elegirEtapa(false);
}

void TForm5::elegirEtapa(bool eso) {
    auto& u = *m_ui;
    pararTemporizadores();
    reiniciarPaneles();
    m_eso = eso;
    m_paso = 0;
    u.PInicio->hide();
    (eso ? u.PanelBachi : u.PanelEso)->hide();
    (eso ? u.PanelEso : u.PanelBachi)->show();
    ocultarBotones();
    for (int p = primerPaso(eso); p < primerPaso(eso) + 3; ++p) encenderFlecha(p, true);
    (eso ? u.he : u.HeB)->hide();
    // The text panel comes in from the right edge; its first text waits for it.
    m_textoIndice = 0;
    m_textoTicks = 0;
    QFrame* panel = panelTexto();
    panel->move(kEntradaTexto, flecha(primerPaso(eso))->y() - 50);
    panel->show();
    etiquetaTexto()->hide();
    TimerComienzo.start();
}

void TForm5::TimerComienzoTimer() {
    QFrame* panel = panelTexto();
    panel->move(panel->x() - kPasoComienzo, panel->y());
    if (panel->x() > kIzquierdaTexto) return;
    TimerComienzo.stop();
    ponerTextoDeFlecha();
    etiquetaTexto()->show();
    (m_eso ? TimerMueTexFleESO : TimerMueTexFleBACHI).start();
}

void TForm5::ponerTextoDeFlecha() {
    const auto& textos = m_eso ? m_textos.eso : m_textos.bachi;
    QLabel* etiqueta = etiquetaTexto();
    etiqueta->setText(qtexto(textos[static_cast<std::size_t>(m_textoIndice)]));
    etiqueta->move(etiqueta->x(), kArribaTexto);
    // each text beside its arrow
    QFrame* panel = panelTexto();
    panel->move(panel->x(), flecha(primerPaso(m_eso) + m_textoIndice)->y() - 50);
}

void TForm5::TimerMueTexTimer() {
    QLabel* etiqueta = etiquetaTexto();
    Etiqueta* explicada = flecha(primerPaso(m_eso) + m_textoIndice);
    etiqueta->move(etiqueta->x(), etiqueta->y() - kPasoTexto);
    ++m_textoTicks;
    const int paso = primerPaso(m_eso) + m_textoIndice;
    if (m_textoTicks % 3 == 0) encenderFlecha(paso, explicada->pixmap().isNull());
    if (etiqueta->y() + etiqueta->height() > 0) return;
    // The text has left the top of its panel: the next arrow's text, or the end.
    encenderFlecha(paso, true);
    m_textoTicks = 0;
    ++m_textoIndice;
    if (m_textoIndice < 3) {
        ponerTextoDeFlecha();
        return;
    }
    (m_eso ? TimerMueTexFleESO : TimerMueTexFleBACHI).stop();
    m_textoIndice = 0;
    etiqueta->move(etiqueta->x(), kArribaTexto);
    etiqueta->hide();
    panelTexto()->hide();
}

// ---- Arrows and the flight ---------------------------------------------------------

void TForm5::ImageClick(int paso) {
    if (!flecha(paso)) return;
    const bool eso = paso < 6;
    if (eso != m_eso) return;
    // a click during a flight lands the helicopter first, then flies to the new arrow
    if (m_espera.enCurso()) aterrizar();
    auto& u = *m_ui;
    reiniciarPaneles();
    ocultarBotones();
    m_paso = paso;
    m_dx = 4;
    m_dy = (paso == 4 || paso == 7 || paso == 8) ? 2 : 0;
    m_vuelo = 0;
    // The helicopter takes off from the text panel, level with where it lands.
    Etiqueta* heli = eso ? u.he : u.HeB;
    QFrame* panel = panelTexto();
    const int llegadaY = flecha(paso)->y() + 8;
    heli->move(kIzquierdaTexto, llegadaY - m_dy * kTicksVuelo);
    heli->hide();
    (eso ? TimerMueTexFleESO : TimerMueTexFleBACHI).stop();
    TimerComienzo.stop();
    panel->hide();
    m_textoIndice = 0;
    m_textoTicks = 0;
    for (int p = primerPaso(eso); p < primerPaso(eso) + 3; ++p) encenderFlecha(p, true);
    (eso ? TimerVuela : TimerVuela2).start();
}

void TForm5::TimerVuelaTimer() {
    Etiqueta* heli = m_eso ? m_ui->he : m_ui->HeB;
    heli->show();
    heli->raise();
    heli->move(heli->x() + m_dx, heli->y() + m_dy);
    if (++m_vuelo < kTicksVuelo) return;
    aterrizar();
}

void TForm5::aterrizar() {
    Etiqueta* heli = m_eso ? m_ui->he : m_ui->HeB;
    const int quedan = std::max(0, kTicksVuelo - m_vuelo);
    heli->move(heli->x() + m_dx * quedan, heli->y() + m_dy * quedan);
    heli->show();
    (m_eso ? TimerVuela : TimerVuela2).stop();
    m_vuelo = 0;
    for (QWidget* b : botonesDe(m_paso)) b->show();
}

// ---- Buttons -----------------------------------------------------------------------

void TForm5::irA(void (TForm5::*pedido)()) {
    pararTemporizadores();
    reiniciarPaneles();
    emit(this->*pedido)();
}

void TForm5::mostrarLista(QWidget* panel, int izquierda, int alto, const std::vector<std::string>& lineas) {
    auto* lista = panel == m_ui->PanelDiversifi ? m_ui->ListBox1 : m_ui->ListFP2;
    auto* cerrar = panel == m_ui->PanelDiversifi ? m_ui->BotCerrar : m_ui->BotCerrar2;
    reiniciarPaneles();
    panel->setGeometry(izquierda, 0, panel->width(), alto);
    lista->resize(lista->width(), alto - 52);
    cerrar->move(cerrar->x(), alto - 38);
    lista->clear();
    for (const auto& l : lineas) lista->addItem(qtexto(l));
    panel->show();
    panel->raise();
}

void TForm5::BotDiversiClick() {
    mostrarLista(m_ui->PanelDiversifi, 480, 170, talvira::listaDiversificacion(m_entorno.comunes));
}

void TForm5::BotFP2Click() {
    mostrarLista(m_ui->PanelFP2, 400, 240, talvira::listaDeMedioASuperior(m_entorno.comunes));
    m_ui->ListFP2->setAccessibleName(qtexto(m_entorno.comunes.textos.t(kTextoDeMedioASuperior)));
}

void TForm5::BotFPClick() {
    mostrarLista(m_ui->PanelFP2, 360, 190, talvira::listaDeSuperiorAUniversidad(m_entorno.comunes));
    m_ui->ListFP2->setAccessibleName(qtexto(m_entorno.comunes.textos.t(txt::kAccesoUniversidadAsistente)));
}

void TForm5::BotCerrarClick() {
    m_ui->PanelDiversifi->hide();
}
void TForm5::BotCerrar2Click() {
    m_ui->PanelFP2->hide();
}

void TForm5::BotRetroAsisClick() {
    pararTemporizadores();
    reiniciarPaneles();
    volver();
}

void TForm5::closeEvent(QCloseEvent* e) {
    pararTemporizadores();
    VentanaModulo::closeEvent(e);
}
