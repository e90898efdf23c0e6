#include "questionnaires/itinerarios.h"

#include "core/cargasfp.h"
#include "core/cuestionarios.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "questionnaires/esquemaitinerarios.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "ui_itinerarios.h"
#include "widgets/etiqueta.h"
#include "widgets/globoayuda.h"
#include "widgets/listaimagenes.h"
#include "widgets/listaresultados.h"
#include "widgets/pulsaciones.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace txt = talvira::txt;

namespace {

// The size of the centre's name by the bytes of its UTF-8 form.
int tamanoNombreCentro(const std::string& nombre) {
    const auto n = nombre.size();
    if (n == 0) return 14;
    if (n <= 25) return 22;
    if (n <= 35) return 20;
    if (n <= 45) return 18;
    return 16;
}

}  // namespace

TForm2::TForm2(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("Form2")) {
    talvira::cargarFicherosEso(entorno.comunes, entorno.plataforma);
    talvira::cargarCuestionariosESO(entorno.comunes, entorno.plataforma);
}

GloboAyuda& TForm2::globo() {
    return *m_ui->payuda;
}

void TForm2::construirControles() {
    crearVentana(m_ui->degradeIti, m_ui->TilArr, m_ui->TilIzq, m_ui->TilDer);
    m_posicionGlobo = m_ui->payuda->pos();
    prepararEsquema();
    mostrarMenu();
}

void TForm2::prepararControles() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    m_iconos = cargarLista(listas::iconos);
    const QImage& dibujoGlobo = m_entorno.recursos.dibujoAyuda.isNull() ? m_entorno.recursos.dibujoChica
                                                                        : m_entorno.recursos.dibujoAyuda;
    u.payuda->preparar(c, dibujoGlobo);
    u.PanelItiner->lower();

    for (Etiqueta* e : {u.LabelNom, u.LabelAno}) {
        e->ponerColorLetra(qcolor(c.colorLetra));
        e->ponerSombra(Qt::white);
    }
    u.LabelAno->setFont(fuente(33, true));
    u.LabelAno->setAlignment(Qt::AlignRight | Qt::AlignTop);
    u.LabelNom->setFont(fuente(tamanoNombreCentro(talvira::recortar(c.nombreCentro)), true));
    for (QPushButton* b : {u.botCuestio, u.BotItinerarios, u.BotLOMCE}) b->setFont(fuente(16, true));
    for (QPushButton* b : {u.BitAcabarLogse, u.BotCuestio1, u.BotCuestio2, u.BotCuestio3})
        b->setFont(fuente(12, true));
    u.BotCuestio1->setText(qtexto(c.textos.t(txt::kCuestionarioCompleto)));
    u.BotCuestio3->setText(qtexto(c.textos.t(txt::kSoloPrimeraParte)));
    u.BotCuestio2->setText(qtexto(c.textos.t(txt::kCuestionarioGradoMedio)));
    for (QWidget* w : {static_cast<QWidget*>(u.botCuestio), static_cast<QWidget*>(u.BotItinerarios),
                       static_cast<QWidget*>(u.BitAcabarLogse)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The keyboard goes from the questionnaire's button straight into the three parts it opens.
    setTabOrder(u.botCuestio, u.BotCuestio1);
    setTabOrder(u.BotCuestio1, u.BotCuestio2);
    setTabOrder(u.BotCuestio2, u.BotCuestio3);

    // The grid: question, answer, marks; one title row, whole rows selected.
    auto& g = *u.Gcuestio;
    g.setColumnCount(3);
    g.setColumnWidth(0, 335);
    g.setColumnWidth(1, 95);
    g.setColumnWidth(2, 35);
    g.verticalHeader()->hide();
    g.verticalHeader()->setDefaultSectionSize(22);
    g.horizontalHeader()->setStretchLastSection(false);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.setSelectionMode(QAbstractItemView::SingleSelection);
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.setCursor(Qt::PointingHandCursor);
    g.setWordWrap(false);
    g.installEventFilter(this);

    // The results: bold fixed-width letter on pale cyan, with the area pictures.
    auto& l = *u.ListresCues;
    QPalette p = l.palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xFF, 0xFF));
    l.setPalette(p);
    l.ponerDibujos(m_iconos);
    connect(&l, &ListaResultados::ratonMovido, this, &TForm2::ListresCuesMouseMove);
    // the hint belongs to the line it was shown for: scrolling takes it away
    connect(l.verticalScrollBar(), &QScrollBar::valueChanged, u.LabelAviso, &QWidget::hide);

    // The yellow hint beside the pointer.
    u.LabelAviso->setAutoFillBackground(true);
    QPalette amarillo = u.LabelAviso->palette();
    amarillo.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xA0));
    u.LabelAviso->setPalette(amarillo);
    u.LabelAviso->setFrameShape(QFrame::Box);
}

void TForm2::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kEducacionSecundaria) + QLatin1Char(' ') + T(txt::kObligatoria) +
                      QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.LabelAno->setText(T(txt::kCurso) + QLatin1Char('\n') + QLatin1String(talvira::kCursoEscolar));
    u.LabelNom->setText(qtexto(talvira::recortar(c.nombreCentro)));
    u.botCuestio->setText(T(txt::kCuestionarioEso));
    u.BotItinerarios->setText(T(txt::kItinerarios) + QLatin1Char(' ') + T(txt::kEducativos));
    u.BotLOMCE->setText(T(txt::kNovedades) + QLatin1Char(' ') + T(txt::kLomce));
    u.BitAcabarLogse->setText(T(txt::kRetroceder));
    u.BotResCues->setText(T(txt::kVerResultadosEso));
    u.AcabarCues->setText(T(txt::kSalirMenu));
    u.ImpResul->setText(T(txt::kImprimirResultados));
    u.grabar->setText(T(txt::kGuardarResultadosEso));
    u.BotCerrar->setText(T(txt::kCerrar));
    u.BotImpTit->setText(T(txt::kImprimirEstudiosRelacionados));
    u.LabelAviso->setText(T(txt::kPinchaVerEstudios));
    u.Gcuestio->setAccessibleName(T(txt::kCuestionarioEso));
    u.ListCar->setAccessibleName(T(txt::kEstudiosRelacionadosAreas));
}

void TForm2::conectar() {
    auto& u = *m_ui;
    connect(u.BotCuestio1, &QPushButton::clicked, this, &TForm2::BotCuestio1Click);
    connect(u.BotCuestio2, &QPushButton::clicked, this, &TForm2::BotCuestio2Click);
    connect(u.BotCuestio3, &QPushButton::clicked, this, &TForm2::BotCuestio3Click);
    connect(u.Gcuestio, &QTableWidget::cellClicked, this, [this] { GcuestioClick(); });
    connect(u.BotResCues, &QPushButton::clicked, this, &TForm2::BotResCuesClick);
    connect(u.AcabarCues, &QPushButton::clicked, this, &TForm2::acabarCuesClick);
    connect(u.BotContinuar, &QPushButton::clicked, this, &TForm2::BotContinuarClick);
    alPulsarFila(u.ListresCues, this, &TForm2::ListresCuesClick);
    connect(u.BotCerrar, &QPushButton::clicked, this, &TForm2::BotCerrarMouseUp);
    connect(u.ListCar, &QListWidget::itemClicked, this, [this] { ListCarClick(); });
    connect(u.ImpResul, &QPushButton::clicked, this, &TForm2::ImpResulClick);
    connect(u.grabar, &QPushButton::clicked, this, &TForm2::grabarClick);
    connect(u.BotImpTit, &QPushButton::clicked, this, &TForm2::BotImpTitMouseUp);
    connect(u.BitAcabarLogse, &QPushButton::clicked, this, &TForm2::BitAcabarLogseClick);
    connect(u.BotLOMCE, &QPushButton::clicked, this, &TForm2::BotLOMCEClick);
    connect(u.degradeIti, &Lienzo::ratonMovido, this, [this] { m_ui->LabelAviso->hide(); });
}

void TForm2::mostrarAyuda(int mensaje) {
    m_ui->payuda->mostrarAyuda(talvira::mensajeAyuda(m_entorno.comunes.textos, mensaje));
}

// ---- Opening, the menu, leaving ----------------------------------------------------

void TForm2::mostrarMenu() {
    auto& u = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(u.PanelCuestio), static_cast<QWidget*>(u.PanelCar),
                       static_cast<QWidget*>(u.LabelAviso)})
        w->hide();
    u.PanelItiner->setGeometry(0, 0, cliente()->width(), cliente()->height());
    u.degradeIti->setGeometry(0, 0, u.PanelItiner->width(), u.PanelItiner->height());
    u.payuda->move(m_posicionGlobo);
    u.TilArr->show();
    u.PanelMenu->show();
    u.BitAcabarLogse->show();
    u.BitAcabarLogse->setDefault(true);
    m_pantalla = Pantalla::menu;
}

void TForm2::abrirItinerarios() {
    auto& u = *m_ui;
    mostrarMenu();
    u.payuda->vaciar();
    u.PanelMenu2->hide();
    u.botCuestio->hide();
    u.BotItinerarios->show();
    u.BotLOMCE->show();
}

void TForm2::abrirCuestionario() {
    auto& u = *m_ui;
    mostrarMenu();
    u.payuda->vaciar();
    u.BotItinerarios->hide();
    u.BotLOMCE->hide();
    u.botCuestio->show();
}

void TForm2::botCuestioMouseMove() {
    m_ui->PanelMenu2->show();
}

bool TForm2::eventFilter(QObject* objeto, QEvent* e) {
    auto& u = *m_ui;
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        if (objeto == u.botCuestio)
            botCuestioMouseMove();
        else if (objeto == u.BotItinerarios || objeto == u.BitAcabarLogse)
            u.PanelMenu2->hide();
    }
    if (objeto == u.Gcuestio && e->type() == QEvent::KeyPress) {
        if (GcuestioKeyPress(static_cast<QKeyEvent*>(e)->key())) return true;
    }
    return VentanaModulo::eventFilter(objeto, e);
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && m_pantalla == Pantalla::detalles) {
        BotCerrarMouseUp();
        m_ui->AcabarCues->setDefault(true);
        return;
    }
    VentanaModulo::keyPressEvent(e);
}

void TForm2::BitAcabarLogseClick() {
    esquema().cerrarEsquema();
    mostrarMenu();
    m_ui->botCuestio->show();
    m_ui->BotItinerarios->show();
    m_ui->BotLOMCE->show();
    volver();
}

void TForm2::BotLOMCEClick() {
    emit lomcePedido();
}
