#include "vocational/medio.h"

#include "core/comunes.h"
#include "widgets/encajar.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "core/ofertasfp.h"
#include "core/provincias.h"
#include "startup/recursos.h"
#include "core/filas.h"
#include "widgets/rejilla.h"
#include "core/texto.h"
#include "core/titulosfp.h"
#include "ui_medio.h"
#include "startup/ventanas.h"

#include <QCloseEvent>

namespace {

constexpr auto kTipo = talvira::TipoFp::medio;

// Icons (of the main menu's icon list) of the nine family groups, by row.
constexpr int kIconoGrupo[talvira::GruposFamilias::kGrupos] = {1, 2, 5, 12, 0, 9, 19, 16, 21};
// Icons of the family headers 1..24 (index 0 unused).
constexpr int kIconoCabecera[25] = {-1, 1, 31, 39, 2, 32, 3, 36, 4, 33, 0, 18, 37,
                                    19, 7, 12, 38, 8, 35, 21, 16, 40, 14, 41, 42};
constexpr int kIconoVolver = 43;
constexpr int kIconoOtraFamilia = 9;  // rows after the third of a family list
constexpr int kAltoGrupos = 301, kAltoFamilias = 169;

}  // namespace

TForm3::TForm3(Entorno& entorno) : VentanaModulo(entorno, QStringLiteral("Form3")), m_ui(new Ui::TForm3) {
    m_ui->setupUi(cliente());
    FormCreate();
}

TForm3::~TForm3() { delete m_ui; }

bool TForm3::ofreceTitulo(int comunidad) const {
    return comunidad >= 1 && comunidad <= talvira::kComunidades && m_ofreceTitulo[static_cast<std::size_t>(comunidad)];
}

void TForm3::FormCreate() {
    pintarFondos();
    estilizar();
    prepararControles();
    ponerTextos();
    conectar();
    heli.setInterval(1);
    TimerEstrellas.setInterval(200);
    TimerParpadeo.setInterval(200);
    mostrarInicio();
}

void TForm3::pintarFondos() {
    auto& u = *m_ui;
    pintarMarco(u.degradeMapa2, u.TilArr, u.TilIzq, u.TilDer);
}

void TForm3::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    m_iconos = cargarLista(listas::iconos);
    m_imagenesGrados = cargarLista(listas::grados);

    for (Etiqueta* e : {u.LabelFP1, u.LabelFPGM, u.LabelAno}) {
        e->ponerColorLetra(qcolor(c.colorLetra));
        e->ponerSombra(Qt::white);
    }
    u.LabelFP1->setFont(QFont(QStringLiteral("Sans"), 26, QFont::Bold));
    u.LabelFPGM->setFont(QFont(QStringLiteral("Sans"), 15, QFont::Bold));
    u.LabelAno->setFont(QFont(QStringLiteral("Sans"), 20, QFont::Bold));
    for (QPushButton* b : {u.botTit2, u.botLug2, u.botSalir})
        b->setFont(QFont(QStringLiteral("Sans"), 14, QFont::Bold));

    QPalette titulo = u.PanelSelTit->palette();
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    for (QLabel* l : {u.PanelSelTit, u.PanelCarSel, u.Labeltitulo}) l->setPalette(titulo);
    u.PanelSelTit->setFont(QFont(QStringLiteral("Sans"), 12, QFont::Bold));
    u.PanelCarSel->setFont(QFont(QStringLiteral("Sans"), 14, QFont::Bold));
    u.PanelCarSel->setWordWrap(true);
    u.Labeltitulo->setFont(QFont(QStringLiteral("Sans"), 12));
    u.LabAyuGM->setFont(QFont(QStringLiteral("Sans"), 12));
    u.ListTit->setFont(QFont(QStringLiteral("Sans"), 10));
    u.ListPreFam->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    u.ListPreFam->setCursor(Qt::PointingHandCursor);
    u.ListTit->setCursor(Qt::PointingHandCursor);
    u.ListTit->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
    u.listSelFP->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
    u.listSelFP->setSelectionMode(QAbstractItemView::NoSelection);

    prepararRejilla(*u.reja, 360, 85);
    u.reja->setMouseTracking(true);

    prepararMapa(*u.mapa, m_entorno.recursos.dibujoMapa, c.mascaras.comunidades, nombresDeComunidades(c), u.PanelMapa,
                 QPoint(12, 20), c.anchoEtiquetaRegion);
    if (!m_entorno.recursos.dibujoHeli.isNull())
        u.HeliPeque->setPixmap(QPixmap::fromImage(m_entorno.recursos.dibujoHeli).scaled(u.HeliPeque->size(), Qt::KeepAspectRatio));
}

void TForm3::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(338) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    u.LabelFP1->setText(T(512));
    encajarTexto(*u.LabelFPGM, qtexto(talvira::quitarBlancos(c.nombreCentro)));
    u.LabelAno->setText(T(175) + QStringLiteral("  ") + QLatin1String(talvira::kCursoEscolar));
    u.botTit2->setText(T(190));
    u.botLug2->setText(T(276));
    u.botSalir->setText(T(54));
    u.BotRequisitos->setText(T(29));
    u.BotPuesto->setText(T(191));
    u.botAsig->setText(T(30));
    u.BotImprimir->setText(T(36));
    u.BotRetrocederFP->setText(T(82));
    u.BotTelefono->setText(T(391));
    u.Labeltitulo->setText(T(307));
}

void TForm3::conectar() {
    auto& u = *m_ui;
    connect(&heli, &QTimer::timeout, this, &TForm3::heliTimer);
    connect(&TimerEstrellas, &QTimer::timeout, this, &TForm3::TimerEstrellasTimer);
    connect(&TimerParpadeo, &QTimer::timeout, this, &TForm3::TimerParpadeoTimer);
    connect(u.botTit2, &QPushButton::clicked, this, &TForm3::botTit2Click);
    connect(u.botSalir, &QPushButton::clicked, this, &TForm3::botSalirClick);
    connect(u.ListPreFam, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { ListPreFamMouseUp(m_ui->ListPreFam->row(i)); });
    connect(u.ListTit, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { ListTitMouseUp(m_ui->ListTit->row(i)); });
    connect(u.mapa, &MapaRegiones::regionPulsada, this, &TForm3::mapaClick);
    connect(u.BotRequisitos, &QPushButton::clicked, this, &TForm3::BotRequisitosClick);
    connect(u.BotPuesto, &QPushButton::clicked, this, &TForm3::BotPuestoClick);
    connect(u.botAsig, &QPushButton::clicked, this, &TForm3::botAsigClick);
    connect(u.BotRetrocederFP, &QPushButton::clicked, this, &TForm3::BotRetrocederFPClick);
    // The map's name label goes away over the floor and the grid.
    connect(u.degradeMapa2, &Lienzo::ratonMovido, this, [this] { m_ui->PanelMapa->hide(); });
    connect(u.reja, &QTableWidget::entered, this, [this] { m_ui->PanelMapa->hide(); });
}

void TForm3::pararTemporizadores() {
    heli.stop();
    TimerEstrellas.stop();
    TimerParpadeo.stop();
}

void TForm3::closeEvent(QCloseEvent* e) {
    pararTemporizadores();
    VentanaModulo::closeEvent(e);
}

// ---- Opening and the start screen ------------------------------------------------

void TForm3::abrir(bool volando) {
    FormActivate();
    if (volando) {
        // the assistant's road: by titles only, flying in
        for (QWidget* b : {m_ui->botTit2, m_ui->botLug2, m_ui->botSalir}) b->hide();
        heli.start();
    }
}

void TForm3::FormActivate() {
    m_ui->degradeMapa2->show();
    m_vuelo = 0;
    mostrarInicio();
}

void TForm3::mostrarInicio() {
    auto& u = *m_ui;
    pararTemporizadores();
    ocultarTitulo();
    for (QWidget* w : {static_cast<QWidget*>(u.PanelSelec), static_cast<QWidget*>(u.BotRetrocederFP),
                       static_cast<QWidget*>(u.LabAyuGM), static_cast<QWidget*>(u.HeliPeque)})
        w->hide();
    u.botTit2->move(240, 130);
    for (QWidget* b : {u.botTit2, u.botLug2, u.botSalir}) b->show();
    m_pantalla = Pantalla::inicio;
}

void TForm3::heliTimer() {
    ++m_vuelo;
    m_ui->botTit2->move(15 * m_vuelo - 300, 150);
    m_ui->botTit2->show();
    if (m_vuelo >= 36) {
        m_ui->botTit2->move(m_ui->botTit2->x(), 130);
        heli.stop();
        m_vuelo = 0;
    }
}

void TForm3::botSalirClick() {
    pararTemporizadores();
    ocultarTitulo();
    m_ui->PanelSelec->hide();
    m_ui->BotRetrocederFP->hide();
    volver();
}

// ---- Groups, families, titles ------------------------------------------------------

void TForm3::botTit2Click() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    for (QWidget* b : {u.botTit2, u.botLug2, u.botSalir}) b->hide();
    heli.stop();
    c.modoTitulos = 1;
    c.modoLugares = 0;
    talvira::rellenarProvincias(c.codigoProvincia);
    u.PanelSelec->show();
    u.PanelSelTit->setText(qtexto(c.textos.t(595)));
    u.PanelSelTit->show();
    u.BotRetrocederFP->show();
    u.reja->hide();
    u.ListPreFam->show();
    listarGrupos();
    m_pantalla = Pantalla::grupos;
}

void TForm3::listarGrupos() {
    auto& u = *m_ui;
    const auto& grupos = m_entorno.comunes.gruposGm;
    u.ListPreFam->clear();
    for (int g = 1; g <= grupos.num; ++g) {
        auto* item = new QListWidgetItem(qtexto(grupos.nombres[static_cast<std::size_t>(g)]), u.ListPreFam);
        item->setIcon(QIcon(QPixmap::fromImage(m_iconos.value(kIconoGrupo[g - 1]))));
    }
    u.ListPreFam->resize(u.ListPreFam->width(), kAltoGrupos);
    u.ListTit->hide();
    u.Labeltitulo->hide();
    m_nivelGrupos = true;
    m_familiaFila.clear();
}

QIcon TForm3::iconoFamilia(int fila) const {
    if (fila == 0) return QIcon(QPixmap::fromImage(m_iconos.value(kIconoVolver)));
    if (fila > 3) return QIcon(QPixmap::fromImage(m_iconos.value(kIconoOtraFamilia)));
    // a header without an icon of its own keeps the one of the row above
    for (int f = fila; f >= 1; --f) {
        const int h = m_familiaFila[static_cast<std::size_t>(f)];
        if (h >= 1 && h <= 24) return QIcon(QPixmap::fromImage(m_iconos.value(kIconoCabecera[h])));
    }
    return {};
}

void TForm3::ListPreFamMouseUp(int fila) {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0) return;
    if (m_nivelGrupos) {
        if (fila >= c.gruposGm.num) return;
        m_grupo = fila + 1;
        const auto familias = talvira::familiasDeGrupo(c, kTipo, m_grupo);
        u.ListPreFam->clear();
        m_familiaFila.assign(1, 0);
        new QListWidgetItem(qtexto(c.textos.t(82)), u.ListPreFam);
        for (const auto& f : familias) {
            new QListWidgetItem(qtexto(f.nombre), u.ListPreFam);
            m_familiaFila.push_back(f.cabecera);
        }
        for (int r = 0; r < u.ListPreFam->count(); ++r) u.ListPreFam->item(r)->setIcon(iconoFamilia(r));
        u.ListPreFam->resize(u.ListPreFam->width(), m_grupo == 6 ? kAltoGrupos : kAltoFamilias);
        m_nivelGrupos = false;
        u.PanelSelTit->setText(qtexto(c.textos.t(578)));
        m_pantalla = Pantalla::familias;
        return;
    }
    if (fila == 0) {
        BotRetroFamiClick();
        return;
    }
    if (fila >= static_cast<int>(m_familiaFila.size())) return;
    u.ListPreFam->setCurrentRow(fila);
    const QString familia = u.ListPreFam->item(fila)->text().trimmed();
    m_tituloFila = talvira::titlesOfHeader(c, kTipo, m_familiaFila[static_cast<std::size_t>(fila)]);
    u.ListTit->clear();
    const QIcon vineta(QPixmap::fromImage(m_imagenesGrados.value(listas::imagenGrado::punto)));
    for (int t : m_tituloFila) new QListWidgetItem(vineta, qtexto(talvira::titleName(c, kTipo, t)), u.ListTit);
    u.ListTit->show();
    u.Labeltitulo->move(u.ListTit->x(), u.ListTit->y() - 25);
    u.Labeltitulo->setText(familia + QStringLiteral(" - ") + qtexto(c.textos.t(307)) + QStringLiteral("..."));
    u.Labeltitulo->show();
}

void TForm3::BotRetroFamiClick() {
    m_ui->ListPreFam->show();
    listarGrupos();
    m_pantalla = Pantalla::grupos;
}

void TForm3::ListTitMouseUp(int fila) {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (fila < 0 || fila >= static_cast<int>(m_tituloFila.size())) return;
    for (QWidget* w : {static_cast<QWidget*>(u.ListPreFam), static_cast<QWidget*>(u.ListTit),
                       static_cast<QWidget*>(u.Labeltitulo), static_cast<QWidget*>(u.LabAyuGM),
                       static_cast<QWidget*>(u.HeliPeque)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(u.listSelFP), static_cast<QWidget*>(u.PanelCarSel),
                       static_cast<QWidget*>(u.PanelSelTit), static_cast<QWidget*>(u.BotPuesto),
                       static_cast<QWidget*>(u.BotRequisitos), static_cast<QWidget*>(u.botAsig),
                       static_cast<QWidget*>(u.BotImprimir), static_cast<QWidget*>(u.BotRetrocederFP)})
        w->show();
    m_tituloActual = m_tituloFila[static_cast<std::size_t>(fila)];
    m_nombreTitulo = qtexto(talvira::titleName(c, kTipo, m_tituloActual));
    u.PanelSelTit->clear();
    u.PanelCarSel->setText(m_nombreTitulo);
    u.listSelFP->clear();
    u.reja->hide();
    for (int k = 1; k <= talvira::kComunidades; ++k)
        m_ofreceTitulo[static_cast<std::size_t>(k)] = talvira::communityOffers(c, kTipo, m_tituloActual, k);
    u.mapa->restaurar();
    m_marcas.reiniciar();
    TimerEstrellas.start();
    u.PanelEstrellas->show();
    u.PanelEstrellas->raise();
    m_parpadeo = 0;
    TimerParpadeo.start();
    m_pantalla = Pantalla::titulo;
}

void TForm3::TimerParpadeoTimer() {
    ++m_parpadeo;
    m_ui->PanelCarSel->setText(m_parpadeo % 2 == 1 ? m_nombreTitulo : QString());
    if (m_parpadeo >= 9) {
        TimerParpadeo.stop();
        m_parpadeo = 0;
    }
}

void TForm3::TimerEstrellasTimer() {
    std::vector<QPoint> puntos;
    const auto& c = m_entorno.comunes;
    for (int k = 1; k <= talvira::kComunidades; ++k)
        if (ofreceTitulo(k)) {
            const auto& p = c.puntoComunidad[static_cast<std::size_t>(k)];
            puntos.emplace_back(p.x, p.y);
        }
    m_marcas.paso(m_ui->mapa->canvas(), puntos);
    m_ui->mapa->update();
}

// ---- The title's details and centres ---------------------------------------------

void TForm3::mostrarLineas(const std::vector<std::string>& lineas, bool requisitos) {
    auto& u = *m_ui;
    const auto& c = m_entorno.comunes;
    u.reja->hide();
    u.listSelFP->clear();
    u.listSelFP->setCursor(Qt::ArrowCursor);
    const QIcon vineta(QPixmap::fromImage(m_imagenesGrados.value(listas::imagenGrado::punto)));
    bool trasEncabezado = false;
    for (const auto& l : lineas) {
        auto* item = new QListWidgetItem(qtexto(l), u.listSelFP);
        if (requisitos) continue;
        if (l.rfind('-', 0) == 0) {
            item->setBackground(qcolor(c.colorBeige));
            trasEncabezado = true;
        } else if (trasEncabezado && !l.empty() && l[0] != ' ') {
            item->setIcon(vineta);
        }
    }
    u.listSelFP->show();
}

void TForm3::BotRequisitosClick() {
    m_ui->PanelSelTit->clear();
    mostrarLineas(talvira::gmRequirements(m_entorno.comunes), true);
}

void TForm3::BotPuestoClick() {
    m_ui->PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(199)));
    mostrarLineas(talvira::jobs(m_entorno.comunes, kTipo, m_tituloActual), false);
}

void TForm3::botAsigClick() {
    m_ui->PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(312)));
    mostrarLineas(talvira::modulosEnLista(talvira::modules(m_entorno.comunes, kTipo, m_tituloActual)), false);
}

void TForm3::mapaClick(int region) {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    if (m_pantalla != Pantalla::titulo || region < 1 || region > talvira::kComunidades) return;
    m_comunidadActual = region;
    u.PanelSelTit->setText(qtexto(c.textos.t(323)));
    std::vector<std::pair<std::string, std::string>> filas;
    for (const auto& f : talvira::lugaresDeTitulo(c, kTipo, m_tituloActual, region))
        filas.emplace_back(talvira::primerosCaracteres(f.texto, 44), f.telefono);
    if (filas.empty()) filas.emplace_back(c.textos.t(292), std::string());
    llenarRejilla(*u.reja, filas);
    // Province headings on maroon, in white.
    for (int fila = 0; fila < u.reja->rowCount(); ++fila) {
        if (talvira::formaDeLinea(filas[static_cast<std::size_t>(fila)].first, {}).tipo != talvira::TipoFila::encabezado)
            continue;
        for (int col = 0; col < u.reja->columnCount(); ++col) {
            if (auto* celda = u.reja->item(fila, col)) {
                celda->setBackground(qcolor(c.colorGranate));
                celda->setForeground(Qt::white);
            }
        }
    }
    u.listSelFP->hide();
    u.reja->show();
}

// ---- Back ----------------------------------------------------------------------------

void TForm3::ocultarTitulo() {
    auto& u = *m_ui;
    TimerEstrellas.stop();
    TimerParpadeo.stop();
    for (QWidget* w : {static_cast<QWidget*>(u.listSelFP), static_cast<QWidget*>(u.PanelCarSel),
                       static_cast<QWidget*>(u.BotPuesto), static_cast<QWidget*>(u.BotRequisitos),
                       static_cast<QWidget*>(u.botAsig), static_cast<QWidget*>(u.BotImprimir),
                       static_cast<QWidget*>(u.BotTelefono), static_cast<QWidget*>(u.reja),
                       static_cast<QWidget*>(u.PanelEstrellas), static_cast<QWidget*>(u.PanelMapa)})
        w->hide();
    u.mapa->restaurar();
}

void TForm3::BotRetrocederFPClick() {
    auto& u = *m_ui;
    switch (m_pantalla) {
    case Pantalla::titulo:
        ocultarTitulo();
        u.ListPreFam->show();
        u.ListTit->show();
        u.Labeltitulo->show();
        u.PanelSelTit->setText(qtexto(m_entorno.comunes.textos.t(578)));
        m_nivelGrupos = false;
        m_pantalla = Pantalla::familias;
        break;
    case Pantalla::grupos:
    case Pantalla::familias:
        mostrarInicio();
        break;
    case Pantalla::inicio:
        break;
    }
}
