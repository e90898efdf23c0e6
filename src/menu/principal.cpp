#include "menu/principal.h"

#include "core/avisos.h"
#include "core/comunes.h"
#include "core/configuracion.h"
#include "core/nombrestextos.h"
#include "core/salaorientador.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "startup/salida.h"
#include "startup/ventanamodulo.h"
#include "ui_principal.h"
#include "widgets/encajar.h"
#include "widgets/etiqueta.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"
#include "widgets/teclado.h"
#include "widgets/textoplano.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>

namespace txt = talvira::txt;

namespace {

// The search button's caption and hint.
constexpr int kTextoBuscar = 834, kPistaBuscar = 849;
constexpr int kTextoMenuPrincipal = 879;  // the window's name for the screen reader

QString texto(const talvira::Textos& t, std::initializer_list<int> lineas, const char* separador = "\n") {
    QStringList partes;
    for (int n : lineas) partes << QString::fromStdString(t.t(n));
    return partes.join(QString::fromLatin1(separador));
}

// The time the mouse must rest on a control before its hint shows.
class EstiloPistas final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                  QStyleHintReturn* retorno) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 30000;
        return QProxyStyle::styleHint(hint, opcion, widget, retorno);
    }
};

constexpr int kFiguraY = 235;
// The moving pictures over the wall, from the bottom: the growing tile, the
// opening door, the walking figure.
constexpr int kCapaZoom = 0, kCapaPuerta = 1, kCapaFigura = 2;
constexpr int kFiguraX0 = -100;
constexpr int kPasoFigura = 10;

}  // namespace

Tform0::Tform0(Entorno& entorno) : QWidget(nullptr), m_ui(new Ui::Tform0), m_entorno(entorno) {
    setObjectName(QStringLiteral("form0"));
    m_aperturas.resize(12);
    m_cliente = montarMarco(*this, entorno.comunes);
    m_ui->setupUi(m_cliente);
    textoPlano(*this);
    FormCreate();
}

Tform0::~Tform0() {
    delete m_ui;
}

void Tform0::registrarPuerta(int puerta, Apertura apertura) {
    if (puerta >= 1 && puerta < m_aperturas.size()) m_aperturas[puerta] = std::move(apertura);
}

void Tform0::registrarDejar(Apertura apertura) {
    m_dejar = std::move(apertura);
}

void Tform0::FormCreate() {
    auto& c = m_entorno.comunes;
    auto& r = m_entorno.recursos;
    instalarTeclado(qcolor(c.colorResalte));  // first: the screen reader reads it as a window
    setWindowTitle(
        QString::fromStdString(c.textos.t(txt::kTituloPrograma)));  // "Orientación Escolar" in Castilian
    setAccessibleName(
        QString::fromStdString(c.textos.t(kTextoMenuPrincipal) + " - " + c.textos.t(txt::kTituloPrograma)));

    c.errorCarga = false;
    QPalette negro = palette();
    negro.setColor(QPalette::Window, Qt::black);
    setPalette(negro);
    setAutoFillBackground(true);
    centrarEnPantalla(*this);

    // Without its own pictures the main menu ends the program, once the student
    // has been told which file is missing.
    auto falta = [&](const std::string& fichero) {
        m_entorno.plataforma.mensaje(talvira::mensajeFaltaFichero(fichero));
        c.errorCarga = true;
    };
    QImage rotulo;
    if (leerDibujo(rotulo, QString::fromStdString(c.ficheroRotulon)))
        m_ui->ImageDejar->setPixmap(QPixmap::fromImage(rotulo));
    else
        falta(c.ficheroRotulon);
    if (leerDibujo(r.dibujoImagen, QString::fromStdString(c.ficheroImagen)))
        m_ui->Imagefaraon->setPixmap(QPixmap::fromImage(r.dibujoImagen));
    else
        falta(c.ficheroImagen);

    // The figure's and the door's frames are read when first drawn (the figure
    // walks in from outside the window, a door only moves when clicked).
    r.dibujoPuerta = QImage(listas::puerta.ancho, listas::puerta.alto, QImage::Format_RGB32);
    r.dibujoIcono = QImage(listas::figura.ancho, listas::figura.alto, QImage::Format_RGB32);
    m_anchoTesela = r.dibujoParte.width();
    m_altoTesela = r.dibujoParte.height();

    if (c.errorCarga) {
        m_terminar = true;
        return;
    }

    m_paso = m_cuadro = m_tick = 0;
    m_sprite = false;

    ponerTextos();
    ponerLetras();

    m_ui->ImageTodo->hide();
    m_ui->mosaico->setGeometry(0, 0, 1024, 768);
    m_ui->mosaico->lower();
    // The wall is painted from its tile whenever it is drawn: no window-sized picture.
    pintarMosaico(*m_ui->mosaico, r.dibujoParte);

    const auto globo = cargarLista(listas::bocadillo);
    if (!globo.isEmpty()) {
        m_ui->Bocadillo1->setPixmap(QPixmap::fromImage(globo.first()));
        m_ui->Bocadillo1->resize(globo.first().size());
    }

    m_ui->BotRetroce->setVisible(true);
    m_ui->BotRetroce->setText(QString::fromStdString(c.textos.t(txt::kSalirMenu)));
    m_ui->PanelConfig->setPalette(QPalette(qcolor(c.colorPanel)));
    m_ui->PanelConfig->setAutoFillBackground(true);

    const auto* pantalla = QGuiApplication::primaryScreen();
    c.ajusteLetra = pantalla && pantalla->logicalDotsPerInch() > 100 ? -2 : 0;
    if (!dynamic_cast<EstiloPistas*>(QApplication::style())) QApplication::setStyle(new EstiloPistas);
    QPalette pistas = QToolTip::palette();
    pistas.setColor(QPalette::ToolTipBase, QColor(0x00, 0x80, 0x00));
    pistas.setColor(QPalette::ToolTipText, Qt::white);
    QToolTip::setPalette(pistas);

    // Wiring
    piloto.setInterval(200);
    TimerPuerta.setInterval(200);
    TimerZoom.setInterval(100);
    TimerTexto.setInterval(3000);
    connect(&piloto, &QTimer::timeout, this, &Tform0::pilotoTimer);
    connect(&TimerPuerta, &QTimer::timeout, this, &Tform0::TimerPuertaTimer);
    connect(&TimerZoom, &QTimer::timeout, this, &Tform0::TimerZoomTimer);
    connect(&TimerTexto, &QTimer::timeout, this, &Tform0::TimerTextoTimer);
    const std::pair<Etiqueta*, int> puertas[] = {
        {m_ui->LabelCarreras, 1},    {m_ui->LabelCat, 2},        {m_ui->LabelFpS, 3},
        {m_ui->LabelIti, 4},         {m_ui->LabelFPM, 5},        {m_ui->LabelFPip, 6},
        {m_ui->LabelProfe, 7},       {m_ui->LabelCuesB, 8},      {m_ui->LabelCuesE, 9},
        {m_ui->LabelOrientador, 10}, {m_ui->LabelAsistente, 11},
    };
    for (auto [etiqueta, puerta] : puertas) {
        connect(etiqueta, &Etiqueta::pulsada, this, [this, puerta = puerta] { abrirPuerta(puerta); });
        connect(etiqueta, &Etiqueta::ratonEncima, this, [this, e = etiqueta] { ratonSobreEtiqueta(e); });
        etiqueta->hacerPulsable();
    }
    // The keyboard goes through the doors in their order, then the language, the sign and "Salir".
    m_ui->LabelConfig->hacerPulsable();
    m_ui->LabelDejar->hacerPulsable();
    QWidget* anterior = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(m_ui->LabelCarreras), static_cast<QWidget*>(m_ui->LabelCat),
                       static_cast<QWidget*>(m_ui->LabelFpS), static_cast<QWidget*>(m_ui->LabelIti),
                       static_cast<QWidget*>(m_ui->LabelFPM), static_cast<QWidget*>(m_ui->LabelFPip),
                       static_cast<QWidget*>(m_ui->LabelProfe), static_cast<QWidget*>(m_ui->LabelCuesB),
                       static_cast<QWidget*>(m_ui->LabelCuesE), static_cast<QWidget*>(m_ui->LabelOrientador),
                       static_cast<QWidget*>(m_ui->LabelAsistente), static_cast<QWidget*>(m_ui->LabelConfig),
                       static_cast<QWidget*>(m_ui->LabelDejar), static_cast<QWidget*>(m_ui->BotBuscar),
                       static_cast<QWidget*>(m_ui->BotRetroce)}) {
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    }
    connect(m_ui->LabelConfig, &Etiqueta::pulsada, this, &Tform0::LabelConfigClick);
    connect(m_ui->LabelConfig, &Etiqueta::ratonEncima, this,
            [this] { ratonSobreEtiqueta(m_ui->LabelConfig); });
    connect(m_ui->LabelDejar, &Etiqueta::pulsada, this, &Tform0::LabelDejarClick);
    connect(m_ui->LabelDejar, &Etiqueta::ratonEncima, this, [this] { ratonSobreEtiqueta(m_ui->LabelDejar); });
    m_ui->ImageDejar->installEventFilter(this);
    connect(m_ui->mosaico, &Lienzo::ratonMovido, this, [this] { ratonSobreFondo(); });
    connect(m_ui->ButtonGrabar, &QPushButton::clicked, this, &Tform0::ButtonGrabarClick);
    connect(m_ui->ButtonRetroConf, &QPushButton::clicked, this, &Tform0::ButtonRetroConfClick);
    connect(m_ui->BotRetroce, &QPushButton::clicked, this, &Tform0::BotRetroceClick);
    connect(m_ui->BotBuscar, &QPushButton::clicked, this, &Tform0::busquedaPedida);
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->LabelConfig, m_ui->LabelDejar, m_ui->ImageDejar,
                                                      m_ui->BotRetroce, m_ui->BotBuscar, m_ui->ButtonGrabar,
                                                      m_ui->ButtonRetroConf})
        w->setCursor(Qt::PointingHandCursor);
    // The window previews key presses: Escape closes it whichever control has the focus.
    qApp->installEventFilter(this);

    piloto.start();
}

void Tform0::ponerTextos() {
    const auto& c = m_entorno.comunes;
    const auto& t = c.textos;
    struct Puerta {
        Etiqueta* etiqueta;
        std::initializer_list<int> rotulo;
        std::initializer_list<int> pista;
    };
    const Puerta puertas[] = {
        {m_ui->LabelCarreras, {txt::kGradosUniversitariosMenu}, {txt::kUniversidadesGrados, txt::kMaster}},
        {m_ui->LabelCat, {txt::kCatalogoTitulos}, {txt::kTodoPuedesEstudiar}},
        {m_ui->LabelFpS,
         {txt::kCiclosGs},
         {txt::kCiclosGradoSuperiorMenu, txt::kBuscarTitulos, txt::kDondeEstudiaSuperior}},
        {m_ui->LabelIti, {txt::kItinerarios}, {txt::kPuedesEstudiar, txt::kDespuesEso}},
        {m_ui->LabelFPM,
         {txt::kCiclosGm},
         {txt::kGradoMedio, txt::kCiclosFormativos, txt::kDosCursosTras, txt::kEsoConsulta,
          txt::kTitulosModulos, txt::kSalidasCentros, txt::kDondeEstudiarlos}},
        {m_ui->LabelFPip,
         {txt::kFormacion, txt::kPcpi, txt::kFpBasica},
         {txt::kPcpi, txt::kFpBasica, txt::kBuscarCentrosZona}},
        {m_ui->LabelProfe, {}, {txt::kProfesionTeAtrae}},
        {m_ui->LabelCuesB,
         {txt::kPuertaCuestionario1, txt::kPuertaCuestionario2, txt::kPuertaCuestionario3,
          txt::kPuertaCuestionarioBachill},
         {txt::kCuestionarioOrientacion, txt::kMisCualidades, txt::kMeGustaHacer}},
        {m_ui->LabelCuesE,
         {txt::kPuertaCuestionario1, txt::kPuertaCuestionario2, txt::kPuertaCuestionario3,
          txt::kPuertaCuestionarioEso},
         {txt::kCuestionarioOrientacion, txt::kAlumnosEso, txt::kBachilleratoFpMenu}},
        {m_ui->LabelOrientador, {talvira::textosSala::kPuerta}, {talvira::textosSala::kPrivacidad}},
        {m_ui->LabelAsistente, {txt::kAsistente}, {}},
    };
    for (const auto& p : puertas) {
        if (p.rotulo.size()) p.etiqueta->setText(texto(t, p.rotulo));
        if (p.pista.size()) p.etiqueta->setToolTip(texto(t, p.pista));
        p.etiqueta->ponerColores(qcolor(c.colorLetra), Qt::white);
    }
    m_ui->LabelProfe->setText(
        QString::fromStdString(t.t(txt::kCuestionarioMenu) + " " + t.t(txt::kProfesionesMenu)));
    m_ui->LabelConfig->setText(texto(t, {txt::kCambiarDe, txt::kIdioma}));
    m_ui->LabelConfig->ponerColores(qcolor(c.colorLetra), Qt::white);
    m_ui->LabelDejar->setText(texto(t, {txt::kQuieroDejar, txt::kEstudiar}));
    m_ui->LabelDejar->setToolTip(QString::fromStdString(t.t(txt::kCertificadosProfesionalidad)));
    m_ui->ImageDejar->setToolTip(QString::fromStdString(t.t(txt::kCertificadosProfesionalidad)));
    m_ui->LabelDejar->ponerColorLetra(QColor(0x00, 0x00, 0xFF));
    m_ui->BotBuscar->setText(QString::fromStdString(t.t(kTextoBuscar)));
    m_ui->BotBuscar->setToolTip(QString::fromStdString(t.t(kPistaBuscar)));
    m_ui->LabelAno->setText(QLatin1String(talvira::kCursoEscolar));
    for (Etiqueta* e : {m_ui->LabelCentro, m_ui->LabelAno}) {
        e->ponerColores(qcolor(c.colorLetra), qcolor(c.colorResalte));
        e->ponerSombra(Qt::white);
        e->setMargin(3);
    }
    encajarTexto(*m_ui->LabelCentro, QString::fromStdString(c.nombreCentro));
    m_ui->LabelBocadillo1->setText(QString::fromStdString(t.t(txt::kHolaBienvenido)) + "\nTalvira.\n" +
                                   QString::fromStdString(t.t(txt::kCurso)) + QStringLiteral(" ") +
                                   QLatin1String(talvira::kCursoEscolar) + QStringLiteral("."));
    m_ui->labelBocadillo2->setText(
        texto(t, {txt::kPinchaPuerta, txt::kEntrarCadaPuerta, txt::kLlevaParteDistinta, txt::kDelPrograma}));
}

void Tform0::ponerLetras() {
    QFont sans = fuente(10);
    for (auto* etiqueta : m_cliente->findChildren<QLabel*>()) {
        if (etiqueta->parent() == m_cliente) etiqueta->setFont(sans);
    }
    for (auto* boton : m_cliente->findChildren<QPushButton*>()) {
        if (boton->parent() == m_cliente) boton->setFont(fuente());
    }
    QFont pequena = fuente(9);
    for (QLabel* l : {static_cast<QLabel*>(m_ui->LabelProfe), m_ui->LabelBocadillo1, m_ui->labelBocadillo2})
        l->setFont(pequena);
    QFont negrita = m_ui->BotRetroce->font();
    negrita.setBold(true);
    m_ui->BotRetroce->setFont(negrita);
    m_ui->BotBuscar->setFont(negrita);
    // The centre's name, and the year under it, are centred on x = 512.
    for (auto [etiqueta, arriba] : {std::pair{m_ui->LabelCentro, 624}, std::pair{m_ui->LabelAno, 648}}) {
        etiqueta->adjustSize();
        etiqueta->move(512 - etiqueta->width() / 2, arriba);
    }
}

Etiqueta* Tform0::etiquetaDePuerta(int puerta) const {
    switch (puerta) {
        case 1:
            return m_ui->LabelCarreras;
        case 2:
            return m_ui->LabelCat;
        case 3:
            return m_ui->LabelFpS;
        case 4:
            return m_ui->LabelIti;
        case 5:
            return m_ui->LabelFPM;
        case 6:
            return m_ui->LabelFPip;
        case 7:
            return m_ui->LabelProfe;
        case 8:
            return m_ui->LabelCuesB;
        case 9:
            return m_ui->LabelCuesE;
        case 10:
            return m_ui->LabelOrientador;
        case 11:
            return m_ui->LabelAsistente;
        default:
            return nullptr;
    }
}

void Tform0::ratonSobreEtiqueta(Etiqueta* etiqueta) {
    const auto& c = m_entorno.comunes;
    etiqueta->ponerColorLetra(etiqueta == m_ui->LabelDejar ? qcolor(c.colorSalida) : qcolor(c.colorResalte));
}

void Tform0::ratonSobreFondo() {
    const auto& c = m_entorno.comunes;
    for (int puerta : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
        etiquetaDePuerta(puerta)->ponerColorLetra(qcolor(c.colorLetra));
    m_ui->LabelConfig->ponerColorLetra(qcolor(c.colorLetra));
    m_ui->LabelDejar->ponerColorLetra(qcolor(c.colorSalida));
}

bool Tform0::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape &&
        objeto->isWidgetType() && static_cast<QWidget*>(objeto)->window() == this) {
        close();
        return true;
    }
    if (objeto == m_ui->ImageDejar && evento->type() == QEvent::MouseButtonRelease) {
        LabelDejarClick();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void Tform0::pilotoTimer() {
    auto& lienzo = *m_ui->mosaico;
    const int x = kPasoFigura * m_tick + kFiguraX0;
    const int y = kFiguraY;
    m_sprite = true;
    lienzo.ponerCapa(kCapaFigura, cargarListaUnaVez(m_figura, listas::figura).value(m_cuadro),
                     QRect(x, y, listas::figura.ancho, listas::figura.alto));
    m_ultimaFigura = {x, y};
    ++m_tick;
    ++m_cuadro;
    if (m_cuadro == 6 && x < 120) m_cuadro = 0;
    if (m_cuadro == 8) {
        piloto.stop();
        TimerTexto.start();
        m_sprite = false;
        m_ui->LabelCarreras->show();
        m_ui->LabelCat->show();
        m_ui->Bocadillo1->show();
        m_ui->LabelBocadillo1->show();
        m_ui->labelBocadillo2->hide();
    }
}

void Tform0::TimerTextoTimer() {
    m_ui->labelBocadillo2->show();
    m_ui->LabelBocadillo1->hide();
    TimerTexto.stop();
}

bool Tform0::puertaEnCurso() const {
    return m_espera.enCurso();
}

void Tform0::mostrarPuertas() {
    for (int puerta : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) etiquetaDePuerta(puerta)->show();
}

void Tform0::abrirPuerta(int puerta) {
    auto* etiqueta = etiquetaDePuerta(puerta);
    // One door at a time: clicks while a door opens, or once the wall is gone, are ignored.
    if (!etiqueta || puertaEnCurso() || !isVisible()) return;
    if (puerta == 1 || puerta == 2) {
        m_ui->LabelCarreras->show();
        m_ui->LabelCat->show();
    }
    m_puerta = puerta;
    piloto.stop();
    m_sprite = false;
    etiqueta->ponerColores(etiqueta->palette().color(QPalette::WindowText),
                           qcolor(m_entorno.comunes.colorPanel));
    TimerTexto.stop();
    m_ui->Bocadillo1->hide();
    m_ui->LabelBocadillo1->hide();
    m_ui->labelBocadillo2->hide();
    etiqueta->hide();
    m_puertaX = etiqueta->x() + 10;
    m_puertaY0 = puerta > 6 ? 510 : 170;
    m_paso = m_cuadro = 0;
    TimerPuerta.start();
}

void Tform0::borrarFigura() {
    if (m_figuraBorrada) return;
    m_ui->mosaico->ponerCapa(kCapaFigura, QImage(), QRect());
    m_figuraBorrada = true;
}

void Tform0::TimerPuertaTimer() {
    auto& lienzo = *m_ui->mosaico;
    if (!m_sprite) {
        borrarFigura();
        m_ui->LabelBocadillo1->hide();
        m_ui->labelBocadillo2->hide();
        piloto.stop();
    }
    const int y = m_puertaY0 - 10 * m_paso;
    m_sprite = true;
    lienzo.ponerCapa(kCapaPuerta, cargarListaUnaVez(m_puertaCuadros, listas::puerta).value(m_cuadro),
                     QRect(m_puertaX, y, listas::puerta.ancho, listas::puerta.alto));
    m_yAnterior = y;
    ++m_paso;
    ++m_cuadro;
    if (m_cuadro == 5) {
        m_sprite = false;
        TimerPuerta.stop();
        TimerZoom.start();
    }
}

void Tform0::TimerZoomTimer() {
    if (m_paso < 100) {
        m_paso += 10;
        const int z = m_paso;
        const int col = m_puerta <= 6 ? m_puerta : m_puerta - 5;
        const int arriba = m_puerta <= 6 ? 0 : 305;
        const int izquierda = (col - 1) * m_anchoTesela - z / 2;
        const int derecha = (col - 1) * m_anchoTesela + m_anchoTesela + z / 2;
        auto& lienzo = *m_ui->mosaico;
        lienzo.ponerCapa(kCapaZoom, m_entorno.recursos.dibujoParte,
                         QRect(izquierda, arriba, derecha - izquierda, m_altoTesela + z));
        lienzo.ponerCapa(kCapaPuerta, cargarListaUnaVez(m_puertaCuadros, listas::puerta).value(4),
                         QRect(m_puertaX, m_yAnterior, listas::puerta.ancho, listas::puerta.alto));
        return;
    }
    TimerZoom.stop();
    // The animation ends with the wall whole again, drawn before the window behind
    // the door opens: its opening may ask a question over this window first.
    m_ui->mosaico->quitarCapas();
    mostrarPuertas();
    repaint();
    despachar();
}

void Tform0::despachar() {
    const auto& apertura = m_aperturas.value(m_puerta);
    QWidget* destino = apertura ? apertura() : nullptr;
    if (!destino) return;  // no window behind this door: the wall stays as it is
    const bool ocultarAntes =
        m_puerta == 4 || m_puerta == 5 || m_puerta == 6 || m_puerta == 9 || m_puerta == 11;
    if (ocultarAntes) hide();
    destino->show();
    destino->raise();
    if (!ocultarAntes) hide();
}

void Tform0::LabelDejarClick() {
    QWidget* destino = m_dejar ? m_dejar() : nullptr;
    if (!destino) return;
    hide();
    destino->show();
}

QList<QRadioButton*> Tform0::botonesIdioma() const {
    return {m_ui->cas, m_ui->cat, m_ui->gal, m_ui->eus};
}

void Tform0::LabelConfigClick() {
    // Only a language whose texts are installed can be chosen: another would stop the next start.
    const auto botones = botonesIdioma();
    bool falta = false;
    for (int codigo = 0; codigo < botones.size(); ++codigo) {
        const bool instalado = talvira::idiomaInstalado(codigo);
        botones[codigo]->setEnabled(instalado);
        botones[codigo]->setToolTip(instalado ? QString() : QStringLiteral("No instalado"));
        if (!instalado && botones[codigo]->isChecked()) m_ui->cas->setChecked(true);
        falta = falta || !instalado;
    }
    m_ui->LabelNoInstalados->setVisible(falta);
    m_ui->PanelConfig->show();
}

void Tform0::ButtonRetroConfClick() {
    m_ui->PanelConfig->hide();
}

void Tform0::ButtonGrabarClick() {
    auto& c = m_entorno.comunes;
    const auto anterior = c.codigoIdioma;
    auto elegido = anterior;
    const auto botones = botonesIdioma();
    for (int codigo = 0; codigo < botones.size(); ++codigo) {
        if (botones[codigo]->isChecked()) {
            elegido = static_cast<decltype(elegido)>(codigo);
            break;
        }
    }
    if (!talvira::idiomaInstalado(elegido)) {
        m_entorno.plataforma.mostrarMensaje(QStringLiteral("Ese idioma no está instalado."));
    } else if (talvira::grabarIdioma("clave15", c.ficheroIdiomaUsuario, c.registroCentro, elegido,
                                     m_entorno.plataforma)) {
        // A failed save keeps the language in memory as it was.
        c.codigoIdioma = elegido;
        if (elegido != anterior)
            m_entorno.plataforma.mostrarMensaje(QStringLiteral("Recuerda que hay que reiniciar el Talvira"));
    }
    m_ui->PanelConfig->hide();
}

void Tform0::BotRetroceClick() {
    close();
}

bool Tform0::FormCloseQuery() {
    const bool puertaInterrumpida = puertaEnCurso();
    TimerPuerta.stop();
    piloto.stop();
    TimerZoom.stop();
    TimerTexto.stop();
    auto& c = m_entorno.comunes;
    if (!m_entorno.plataforma.preguntar(QString(),
                                        QString::fromStdString(c.textos.t(txt::kQuieresCerrarTalvira)))) {
        if (puertaInterrumpida) {
            // The door that was opening stays shut: the wall and every door come back.
            m_sprite = false;
            m_ui->mosaico->quitarCapas();
            mostrarPuertas();
        }
        return false;
    }
    c.errorCarga = true;
    terminarPrograma(m_entorno);
    return true;
}

void Tform0::closeEvent(QCloseEvent* e) {
    cerrarSiSeConfirma(e, m_saliendo, [this] { return FormCloseQuery(); });
}

void Tform0::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_mostradoUnaVez) {
        m_mostradoUnaVez = true;
        ponerMnemonicos(*this);  // at the first show, with the captions the menu shows
        // A picture missing at start-up has been reported; the flag its creation
        // cleared is set again, so that the exit question follows.
        if (!m_entorno.recursos.dibujosQueFaltan.empty()) m_entorno.comunes.errorCarga = true;
        if (m_entorno.comunes.errorCarga) QTimer::singleShot(0, this, &QWidget::close);
        emit mostradoPorPrimeraVez();
        raise();
        activateWindow();
    } else {
        // Back from a module: the wall as it was, without the opened door, the focus on it.
        m_ui->mosaico->quitarCapas();
        mostrarPuertas();
        activateWindow();
        if (auto* puerta = etiquetaDePuerta(m_puerta)) puerta->setFocus();
    }
}
