#include "guides/formlomce.h"

#include "core/comunes.h"
#include "core/lomce.h"
#include "core/nombrestextos.h"
#include "startup/entorno.h"
#include "startup/recursos.h"
#include "ui_formlomce.h"
#include "widgets/degradado.h"
#include "widgets/encajar.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/teclado.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHeaderView>

namespace txt = talvira::txt;

namespace lomce = talvira::lomce;

namespace {

constexpr int kPuntosMinimosRama = 6;

// The diagram buttons in the order of their detail numbers 1..40.
constexpr const char* kNombresBotones[lomce::kBotones] = {
    "BitESO1",  "BitESO2",  "BitESO3", "BitESO4",    "BitMej1",    "BitMej2",     "BitBas1", "BitBas2",
    "BitBas3",  "BitBas4",  "BitBas5", "BitFleESO1", "BitFleESO2", "BitFleDejar", "BitGM1",  "BitGM2",
    "BitFleFP", "BitFleGM", "BitEva1", "BitEva2",    "BitFleSel",  "BitSal1",     "BitCie1", "BitSoc1",
    "BitArt1",  "BitIng1",  "BitHu1",  "BitArt2",    "BitHu2",     "BitSoc2",     "BitIng2", "BitSal2",
    "BitCie2",  "BitGS",    "BitArt3", "BitHu3",     "BitSoc3",    "BitIng3",     "BitSal3", "BitCie3"};

// What each step brings into the diagram (steps 1..5 blink it in).
const std::vector<std::vector<const char*>> kElementosPaso{
    {},
    {"LabelEnsAca", "LabelEnsApli", "BitESO2", "BitESO3", "BitESO4"},
    {"LabelMej1", "LabelMej2", "BitMej1", "BitMej2", "BitESO1"},
    {"LabelFPB1", "LabelFPB2", "BitBas1", "BitBas2", "BitBas3", "BitBas4"},
    {"LabelEva1", "Label9", "Muro1", "BitFleESO1", "BitFleESO2"},
    {"LabelFPGM", "LabelFPGS", "Shape1", "Shape2", "BitGM1", "BitGM2"},
    {"Label29", "LabelBach1", "LabelBach2", "Label30", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7",
     "Shape8"},
    {"LabelEva2", "Muro2", "BitFleFP", "BitFleGM"},
    {"LabelIti1", "LabelIti2", "LabelIti3", "LabelIti4", "LabelIti5", "LabelIti6"},
};
constexpr int kUltimoParpadeo = 5;  // steps 1..5 blink their parts in
constexpr int kTicksFlecha = 20;
const QColor kVerde(0x00, 0x80, 0x00);

}  // namespace

TFlomce::TFlomce(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("Flomce")) {}

QPushButton* TFlomce::boton(int v) const {
    return v >= 1 && v <= lomce::kBotones ? m_botones[static_cast<std::size_t>(v)] : nullptr;
}

void TFlomce::construirControles() {
    auto& u = *m_ui;
    pintarMosaico(*u.degradeIti, m_entorno.recursos.dibujoSuelo, qcolor(m_entorno.comunes.colorFondo));
    u.degradeIti->lower();
    for (auto* caja : u.Paneliti->findChildren<Lienzo*>()) {
        ponerDegradado(*caja, kVerde);
        caja->lower();
    }
    crearVentana();
    TimerPar.setInterval(500);
    Timerfle.setInterval(300);
    u.PanelEx->move(192, 216);
    u.BitFleIz->setEnabled(false);
    mostrarExplicacion(0);
}

void TFlomce::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    m_glifos = cargarLista(listas::lomce);
    m_imagenesGrados = cargarLista(listas::grados);
    const auto glifo = [this](int i) {
        return i >= 0 && i < m_glifos.size() ? QIcon(QPixmap::fromImage(m_glifos[i])) : QIcon();
    };
    for (int v = 1; v <= lomce::kBotones; ++v) {
        auto* b = u.Paneliti->findChild<QPushButton*>(QLatin1String(kNombresBotones[v - 1]));
        m_botones[static_cast<std::size_t>(v)] = b;
        if (!b) continue;
        b->setIcon(glifo(listas::glifoDeBoton[static_cast<std::size_t>(v)]));
        b->setIconSize(QSize(listas::lomce.ancho, listas::lomce.alto));
    }
    u.BitImplanta->setIcon(glifo(listas::glifoLomce::calendario));
    u.BitFleIz->setIcon(glifo(listas::glifoLomce::anterior));
    u.BitFleDe->setIcon(glifo(listas::glifoLomce::siguiente));
    for (auto* b : {u.BitImplanta, u.BitFleIz, u.BitFleDe})
        b->setIconSize(QSize(listas::lomce.ancho, listas::lomce.alto));

    const QList<QImage> muro = cargarLista(listas::muro);
    if (!muro.isEmpty())
        for (auto* l : {u.Muro1, u.Muro2}) l->setPixmap(QPixmap::fromImage(muro.front()));
    for (auto* forma : u.Paneliti->findChildren<QFrame*>()) {
        if (!forma->objectName().startsWith(QLatin1String("Shape"))) continue;
        forma->setAutoFillBackground(true);
        QPalette p = forma->palette();
        p.setColor(QPalette::Window, Qt::red);
        forma->setPalette(p);
    }

    // the window's own controls; the diagram's keep their design letter
    for (auto* l : findChildren<QLabel*>())
        if (l->parentWidget() == cliente()) l->setFont(fuente(9, true));
    for (auto* b : findChildren<QPushButton*>()) b->setFont(fuente(10));
    for (auto* l : u.Paneliti->findChildren<QLabel*>()) l->setFont(fuente(8));
    u.LabelLOMCE->setFont(fuente(12, true));
    u.LabelFle->setFont(fuente(10, true));
    QPalette granate = u.LabelLOMCE->palette();
    granate.setColor(QPalette::WindowText, qcolor(c.colorGranate));
    u.LabelLOMCE->setPalette(granate);
    u.LabelFle->setPalette(granate);
    for (auto* lista : {u.ListExplica, u.ListBit}) {
        lista->setFont(fuente(10));
        lista->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
        lista->setSelectionMode(QAbstractItemView::NoSelection);
    }
    QPalette amarillo = u.PanelEx->palette();
    amarillo.setColor(QPalette::Window, Qt::yellow);
    u.PanelEx->setPalette(amarillo);
    u.PanelEx->setAutoFillBackground(true);

    auto& g = *u.grid;
    g.setFont(fuente(9));
    g.setColumnCount(2);
    g.setRowCount(lomce::kFilasCalendario);
    g.setColumnWidth(0, 200);
    g.setColumnWidth(1, 150);
    g.horizontalHeader()->hide();
    g.verticalHeader()->hide();
    g.verticalHeader()->setDefaultSectionSize(18);
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.setSelectionMode(QAbstractItemView::NoSelection);
}

void TFlomce::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    const auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    const auto L = [&c](int n) { return qtexto(lomce::lineaFija(c, n)); };
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(L(42) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.BitImplanta->setText(L(41));
    u.LabelLOMCE->setText(L(42));
    u.LabelFle->setText(L(43));
    u.Label30->setText(L(46));
    u.LabelBach2->setText(L(47));
    u.LabelEva1->setText(L(48));
    u.LabelEva2->setText(L(48));
    u.LabelEnsAca->setText(L(49));
    u.LabelEnsApli->setText(L(50));
    u.LabelMej1->setText(L(51));
    u.LabelMej2->setText(L(52));
    u.LabelFPB1->setText(L(53));
    u.LabelFPB2->setText(L(53));
    u.BitRetro->setText(T(txt::kRetroceder));
    u.BotCerrar->setText(T(txt::kCerrar));
    const std::pair<QLabel*, int> etiquetas[] = {
        {u.LabelIti1, 92}, {u.LabelIti2, 97},  {u.LabelIti3, 100}, {u.LabelIti4, 104}, {u.LabelIti5, 105},
        {u.LabelIti6, 99}, {u.LabelBach1, 92}, {u.Label29, 88},    {u.LabelFPGS, 47},  {u.LabelFPGM, 113},
        {u.Label8, 2},     {u.Label9, 2},      {u.Label10, 2}};
    for (const auto& [etiqueta, n] : etiquetas) etiqueta->setText(T(n));
    // The branch names over the last row of buttons each take the room up to the
    // next name, all six in the letter the longest word of the language fits in.
    QLabel* ramas[] = {u.LabelIti1, u.LabelIti2, u.LabelIti3, u.LabelIti4, u.LabelIti5, u.LabelIti6};
    int puntos = ramas[0]->font().pointSize();
    for (std::size_t k = 0; k < std::size(ramas); ++k) {
        QLabel& rama = *ramas[k];
        const int paso = ramas[k == 0 ? 1 : k]->x() - ramas[k == 0 ? 0 : k - 1]->x();
        rama.resize(paso, rama.height());
        encajarTexto(rama, rama.text(), kPuntosMinimosRama);
        puntos = std::min(puntos, rama.font().pointSize());
    }
    for (QLabel* rama : ramas) {
        QFont letra = rama->font();
        letra.setPointSize(puntos);
        rama->setFont(letra);
    }
    // The course numbers of the diagram as the language writes them: the first two
    // characters of "1º de Bachillerato:", "2º …", "3º de ESO:", "4º …".
    const std::pair<QString, int> cursos[] = {{QStringLiteral("1º"), 86},
                                              {QStringLiteral("2º"), 87},
                                              {QStringLiteral("3º"), 116},
                                              {QStringLiteral("4º"), 118}};
    for (auto* b : findChildren<QAbstractButton*>())
        for (const auto& [diseno, n] : cursos)
            if (b->text() == diseno) b->setText(T(n).left(2));
    // The five basic-training buttons: what follows "FP Básica: " in their hints (lines 7-11).
    QPushButton* basica[] = {u.BitBas1, u.BitBas2, u.BitBas3, u.BitBas4, u.BitBas5};
    for (int k = 0; k < 5; ++k) {
        QString texto = L(7 + k);
        texto = texto.mid(texto.indexOf(QLatin1Char(':')) + 1).trimmed();
        if (!texto.isEmpty()) texto[0] = texto[0].toUpper();
        basica[k]->setText(texto);
    }
    // For the screen reader, each diagram button says what it opens: a picture or a course number says
    // less than its line.
    for (int v = 1; v <= lomce::kBotones; ++v)
        if (auto* b = boton(v)) {
            if (textoEnUnaLinea(b->text()).isEmpty())
                b->setAccessibleName(L(v));
            else
                b->setAccessibleDescription(L(v));
        }
    u.BitFleIz->setAccessibleName(T(txt::kAnterior));
    u.BitFleDe->setAccessibleName(T(txt::kSiguiente));
    u.ListExplica->setAccessibleName(L(42));
    u.ListBit->setAccessibleName(L(lomce::kLineaMaterias));
    u.grid->setAccessibleName(L(41));
}

void TFlomce::conectar() {
    auto& u = *m_ui;
    connect(u.BitFleDe, &QPushButton::clicked, this, &TFlomce::BitFleDeClick);
    connect(u.BitFleIz, &QPushButton::clicked, this, &TFlomce::BitFleIzClick);
    connect(u.BitImplanta, &QPushButton::clicked, this, &TFlomce::BitImplantaClick);
    connect(u.BotCerrar, &QPushButton::clicked, this, &TFlomce::BotCerrarClick);
    connect(u.BitRetro, &QPushButton::clicked, this, &TFlomce::BitRetroClick);
    connect(&TimerPar, &QTimer::timeout, this, &TFlomce::TimerParTimer);
    connect(&Timerfle, &QTimer::timeout, this, &TFlomce::TimerfleTimer);
    for (int v = 1; v <= lomce::kBotones; ++v)
        if (auto* b = boton(v)) connect(b, &QPushButton::clicked, this, [this, v] { BitFleESO1Click(v); });
}

void TFlomce::abrir() {
    asegurarControles();  // may come before the window is first shown
    mostrarExplicacion(0);
    m_flecha = 0;
    Timerfle.start();
    show();
}

void TFlomce::mostrarLineas(QListWidget& lista, const std::vector<std::string>& lineas) {
    lista.clear();
    const QIcon vineta = m_imagenesGrados.size() > listas::imagenGrado::punto
                             ? QIcon(QPixmap::fromImage(m_imagenesGrados[listas::imagenGrado::punto]))
                             : QIcon();
    for (const auto& l : lineas) {
        auto* item = new QListWidgetItem(&lista);
        switch (lomce::formaLinea(l)) {
            case lomce::Forma::roja:
                item->setText(qtexto(l));
                item->setForeground(Qt::red);
                break;
            case lomce::Forma::vineta:
                item->setIcon(vineta);
                item->setText(qtexto(l.substr(1)));
                break;
            case lomce::Forma::normal:
                item->setText(qtexto(l));
                break;
        }
    }
    lista.scrollToTop();
}

void TFlomce::mostrarExplicacion(int s) {
    mostrarLineas(*m_ui->ListExplica, lomce::explicacion(m_entorno.comunes, s));
}

std::vector<QWidget*> TFlomce::elementosDePaso(int s) const {
    std::vector<QWidget*> r;
    if (s < 1 || s >= static_cast<int>(kElementosPaso.size())) return r;
    for (const char* nombre : kElementosPaso[static_cast<std::size_t>(s)])
        if (auto* w = m_ui->Paneliti->findChild<QWidget*>(QLatin1String(nombre))) r.push_back(w);
    return r;
}

void TFlomce::mostrarHasta(int s) {
    if (s >= lomce::kUltimoPaso) {
        for (auto* w : m_ui->Paneliti->findChildren<QWidget*>()) w->show();
        return;
    }
    for (int k = 1; k <= s; ++k)
        for (auto* w : elementosDePaso(k)) w->show();
}

void TFlomce::pasoLomce(int s) {
    mostrarExplicacion(s);
    if (s >= 6 && s <= 8)
        for (auto* w : elementosDePaso(s)) w->show();
    if (s == lomce::kUltimoPaso) {
        mostrarHasta(s);
        for (int v = 1; v <= lomce::kBotones; ++v)
            if (auto* b = boton(v)) b->setToolTip(qtexto(lomce::lineaFija(m_entorno.comunes, v)));
    }
    m_parpadeo = 0;
    if (s >= 1 && s <= kUltimoParpadeo) TimerPar.start();
    m_flecha = 0;
    Timerfle.start();
}

void TFlomce::BitFleDeClick() {
    acabarParpadeo();  // a click in the middle of a step ends it, then the next one
    if (m_paso < lomce::kUltimoPaso) ++m_paso;
    Timerfle.stop();
    m_ui->LabelFle->show();
    m_ui->BitFleIz->setEnabled(m_paso > 0);
    m_ui->BitFleDe->setEnabled(m_paso < lomce::kUltimoPaso);
    pasoLomce(m_paso);
}

void TFlomce::BitFleIzClick() {
    acabarParpadeo();  // a click in the middle of a step ends it, then the next one
    if (m_paso > 0) --m_paso;
    m_ui->BitFleIz->setEnabled(m_paso > 0);
    m_ui->BitFleDe->setEnabled(m_paso < lomce::kUltimoPaso);
    pasoLomce(m_paso);
}

void TFlomce::TimerParTimer() {
    if (m_parpadeo > 4) {
        acabarParpadeo();
    } else {
        for (auto* w : elementosDePaso(m_paso <= kUltimoParpadeo ? m_paso : 0))
            w->setVisible(!w->isVisible());
    }
    ++m_parpadeo;
}

void TFlomce::acabarParpadeo() {
    if (!TimerPar.isActive()) return;
    // the blinking is over: the step's parts stay
    for (auto* w : elementosDePaso(m_paso <= kUltimoParpadeo ? m_paso : 0)) w->show();
    TimerPar.stop();
}

void TFlomce::TimerfleTimer() {
    ++m_flecha;
    if (m_flecha > kTicksFlecha) {
        m_ui->LabelFle->show();
        Timerfle.stop();
        return;
    }
    m_ui->LabelFle->setVisible(!m_ui->LabelFle->isVisible());
}

void TFlomce::BitFleESO1Click(int v) {
    auto& u = *m_ui;
    u.PanelEx->show();
    u.PanelEx->raise();
    u.ListBit->show();
    u.grid->hide();
    mostrarLineas(*u.ListBit, lomce::detalle(m_entorno.comunes, v));
    u.ListBit->setAccessibleName(qtexto(lomce::lineaFija(m_entorno.comunes, v)));
}

void TFlomce::BitImplantaClick() {
    auto& u = *m_ui;
    u.PanelEx->show();
    u.PanelEx->raise();
    u.grid->show();
    u.ListBit->hide();
    const auto calendario = lomce::calendario(m_entorno.comunes);
    QFont negrita = fuente(9, true);
    for (int fila = 0; fila < lomce::kFilasCalendario; ++fila)
        for (int col = 0; col < 2; ++col) {
            const std::string& texto =
                calendario[static_cast<std::size_t>(fila)][static_cast<std::size_t>(col)];
            auto* item = new QTableWidgetItem(qtexto(texto));
            if (col == 0) item->setFont(negrita);
            if (!texto.empty() && texto[0] == ' ') item->setForeground(Qt::red);
            u.grid->setItem(fila, col, item);
        }
}

void TFlomce::BotCerrarClick() {
    m_ui->PanelEx->hide();
    TimerPar.stop();
    // whatever a blink had hidden is shown again: the diagram as far as it is built
    mostrarHasta(m_paso);
}

void TFlomce::BitRetroClick() {
    TimerPar.stop();
    Timerfle.stop();
    hide();
    emit vuelta();
}

void TFlomce::closeEvent(QCloseEvent* e) {
    e->ignore();
    BitRetroClick();
}
