#include "guides/catU.h"

#include "core/informe.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/recursos.h"
#include "ui_catU.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/pulsaciones.h"

#include <QPixmap>

#include <array>

namespace txt = talvira::txt;

namespace {

using talvira::ListaCatalogo;

// The icon (of the main menu's icon list) of each row of the family list.
constexpr std::array<int, 26> kIconoFamilia = {31, 2, 1,  32, 9,  3,  28, 33, 34, 0,  18, 37, 36,
                                               19, 7, 12, 35, 38, 39, 21, 16, 40, 14, 41, 8,  42};
constexpr int kAltoFamilia = 30;
constexpr int kAyudaInicio = 300, kAyudaFin = 100, kAyudaPaso = 4;
constexpr int kSeparacionPanel = 2;

constexpr std::array<ListaCatalogo, talvira::kListasCatalogo> kListas = {
    ListaCatalogo::grados, ListaCatalogo::superior, ListaCatalogo::medio, ListaCatalogo::basica,
    ListaCatalogo::certificados};

}  // namespace

TFormCat::TFormCat(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("FormCat")) {}

void TFormCat::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.degradeMapa2, u.TilArr, u.TilIzq, u.TilDer);
    TimerAyu.setInterval(50);
    TimerAyu.start();
    // the close box leaves for the main menu, also on the assistant's road
    cerrarSinPregunta([this] {
        TimerAyu.stop();
        abiertaDesde(nullptr, Procedencia::menu);
    });
}

QListWidget* TFormCat::listaCat(ListaCatalogo lista) const {
    const std::array<QListWidget*, talvira::kListasCatalogo> listas = {
        m_ui->ListCat1, m_ui->ListCat2, m_ui->ListCat3, m_ui->ListCat4, m_ui->ListCat5};
    return listas[static_cast<std::size_t>(lista)];
}

void TFormCat::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    for (auto l : kListas) {
        listaCat(l)->setFont(fuente(8));
        listaCat(l)->setCursor(Qt::PointingHandCursor);
    }
    for (QLabel* l : cliente()->findChildren<QLabel*>()) l->setFont(fuente(11));
    u.ListFam->setFont(fuente(10));
    u.ListSel->setFont(fuente(10));
    u.ListFam->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    u.ListFam->setCursor(Qt::PointingHandCursor);
    u.ListFam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    u.ListSel->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
    u.ListSel->setSelectionMode(QAbstractItemView::NoSelection);

    // The headings of the five lists: the title colour on green.
    for (QLabel* l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, qcolor(c.colorVerde));
        p.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    // The details panel: white, right of the family list.
    for (QWidget* w : {static_cast<QWidget*>(u.PanListSel), static_cast<QWidget*>(u.ListSel)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Base, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    u.PanListSel->move(u.ListFam->x() + u.ListFam->width() + 10, u.PanListSel->y());
    QPalette ayuda = u.LabelAyu0->palette();
    ayuda.setColor(QPalette::WindowText, qcolor(c.colorLetra));
    u.LabelAyu0->setPalette(ayuda);
}

void TFormCat::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kCatalogoTitulos) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.LabelFami->setText(T(txt::kFamiliasProfesionales));
    const auto encabezados = talvira::encabezadosCatalogo(c);
    const std::array<QLabel*, talvira::kListasCatalogo> etiquetas = {u.Label1, u.Label2, u.Label3, u.Label4,
                                                                     u.Label5};
    for (std::size_t i = 0; i < etiquetas.size(); ++i) etiquetas[i]->setText(qtexto(" " + encabezados[i]));
    u.LabelAyu0->setText(T(txt::kEligeLista) + QStringLiteral(" ") + T(txt::kFamiliaProfesional));
    u.botcerrar->setText(T(txt::kCerrar));
    u.BotRetroceder->setText(T(txt::kRetroceder));
    u.BotImprimir->setText(T(txt::kImprimir));
}

void TFormCat::conectar() {
    auto& u = *m_ui;
    connect(&TimerAyu, &QTimer::timeout, this, &TFormCat::TimerAyuTimer);
    alPulsarFila(u.ListFam, this, &TFormCat::ListFamClick);
    for (auto l : kListas) {
        QListWidget* lista = listaCat(l);
        connect(lista, &QListWidget::itemClicked, this,
                [this, l, lista](QListWidgetItem* i) { ListCatMouseUp(l, lista->row(i)); });
    }
    connect(u.botcerrar, &QPushButton::clicked, this, &TFormCat::botcerrarClick);
    connect(u.degradeMapa2, &Lienzo::pulsado, this, [this] { botcerrarClick(); });
    connect(u.BotRetroceder, &QPushButton::clicked, this, &TFormCat::BotRetrocederMouseUp);
    connect(u.BotImprimir, &QPushButton::clicked, this, &TFormCat::BotImprimirMouseUp);
}

// ---- Opening ---------------------------------------------------------------------

void TFormCat::abrir() {
    if (m_ui->ListFam->count() == 0) listarFamilias();
    m_ui->LabelAyu0->move(kAyudaInicio, m_ui->LabelAyu0->y());
    TimerAyu.start();
}

void TFormCat::TimerAyuTimer() {
    auto* l = m_ui->LabelAyu0;
    if (l->x() > kAyudaFin)
        l->move(l->x() - kAyudaPaso, l->y());
    else
        TimerAyu.stop();
}

void TFormCat::listarFamilias() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    u.ListFam->clear();
    const QList<QImage>& iconos = cargarListaUnaVez(m_iconos, listas::iconos);
    for (int f = 1; f <= c.numFamilias; ++f) {
        auto* item = new QListWidgetItem(qtexto(talvira::nombreFamilia(c, f)), u.ListFam);
        item->setSizeHint(QSize(u.ListFam->width() - 4, kAltoFamilia));
        const auto fila = static_cast<std::size_t>(f - 1);
        if (fila < kIconoFamilia.size())
            item->setIcon(QIcon(QPixmap::fromImage(iconos.value(kIconoFamilia[fila]))));
    }
    if (u.ListFam->count() > 0) u.ListFam->setCurrentRow(0);
}

// ---- A family and its lists ----------------------------------------------------------

void TFormCat::ListFamClick(int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= u.ListFam->count()) return;
    u.ListFam->setCurrentRow(fila);
    u.PanListSel->hide();
    m_familia = fila + 1;
    m_listas = talvira::listasCatalogo(c, m_familia);
    for (auto l : kListas) {
        QListWidget* lista = listaCat(l);
        lista->clear();
        for (const auto& e : m_listas[static_cast<std::size_t>(l)])
            new QListWidgetItem(qtexto(e.texto), lista);
        if (lista->count() > 0) lista->setCurrentRow(0);
    }
}

void TFormCat::ListCatMouseUp(ListaCatalogo lista, int fila) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    const auto& entradas = m_listas[static_cast<std::size_t>(lista)];
    if (fila < 0 || fila >= static_cast<int>(entradas.size())) return;
    const int linea = entradas[static_cast<std::size_t>(fila)].linea;
    // Under the three upper lists, above the two lower ones.
    const QListWidget* origen = listaCat(lista);
    const bool debajo =
        lista == ListaCatalogo::grados || lista == ListaCatalogo::superior || lista == ListaCatalogo::medio;
    const int y = debajo ? origen->y() + origen->height() + kSeparacionPanel
                         : origen->y() - u.PanListSel->height() - kSeparacionPanel;
    u.PanListSel->move(u.PanListSel->x(), y);
    u.PanListSel->show();
    u.PanListSel->raise();
    u.ListSel->clear();
    if (lista == ListaCatalogo::grados)
        emit requisitosGradoPedidos(linea);
    else
        mostrarDetalle(talvira::detalleCatalogo(c, lista, m_familia, linea));
}

void TFormCat::mostrarRequisitosGrado(const std::vector<std::string>& lineas) {
    mostrarDetalle(lineas);
}

void TFormCat::mostrarDetalle(const std::vector<std::string>& lineas) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    u.ListSel->clear();
    // a transparent icon keeps the plain lines level with the bulleted ones
    QPixmap hueco(listas::grados.ancho, listas::grados.alto);
    hueco.fill(Qt::transparent);
    const QIcon vineta(QPixmap::fromImage(
        cargarListaUnaVez(m_imagenesGrados, listas::grados).value(listas::imagenGrado::punto)));
    for (const auto& l : lineas) {
        auto* item = new QListWidgetItem(u.ListSel);
        if (!l.empty() && l[0] == ' ') {
            item->setText(qtexto(l));
            item->setForeground(qcolor(c.colorAzul));
        } else if (!l.empty() && l[0] == '-') {
            item->setText(qtexto(talvira::recortar(l.substr(1))));
            item->setIcon(vineta);
        } else {
            item->setText(qtexto(l));
            item->setIcon(QIcon(hueco));
        }
    }
    u.ListSel->scrollToTop();
}

void TFormCat::botcerrarClick() {
    m_ui->PanListSel->hide();
}

// ---- Printing and back ---------------------------------------------------------

void TFormCat::BotImprimirMouseUp() {
    auto& c = m_entorno.comunes;
    // before any family is clicked, the one selected in the list
    const int f = m_familia > 0 ? m_familia : m_ui->ListFam->currentRow() + 1;
    if (f < 1) return;
    const auto listas = f == m_familia ? m_listas : talvira::listasCatalogo(c, f);
    const auto modelo = talvira::maquetar(c, talvira::informeCatalogo(c, f, listas));
    imprimirConDialogo(modelo, m_entorno.recursos, m_entorno.plataforma, this);
}

void TFormCat::BotRetrocederMouseUp() {
    TimerAyu.stop();
    volver();
}
