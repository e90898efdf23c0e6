#include "questionnaires/esquemaitinerarios.h"

#include "core/comunes.h"
#include "core/esquema.h"
#include "core/mensajesayuda.h"
#include "core/nodosesquema.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/plataforma.h"
#include "startup/recursos.h"
#include "startup/ventanamodulo.h"
#include "ui_itinerarios.h"
#include "widgets/estilo.h"
#include "widgets/etiqueta.h"
#include "widgets/globoayuda.h"
#include "widgets/lienzo.h"
#include "widgets/listaimagenes.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace e = talvira::esquema;

namespace {

constexpr int kLadoNodo = 28;
constexpr int kAltoMasInformacion = 300;
constexpr int kAnchoCerrar = 64, kAltoCerrar = 22;
constexpr int kTicksParpadeo = 8;
constexpr int kPuntosMinimosEtiqueta = 6;
const QColor kAguamarina(0x00, 0xFF, 0xFF);
const QColor kMarino(0x00, 0x00, 0x80);
const QColor kGranate(0x80, 0x00, 0x00);

}  // namespace

PanelEsquema::PanelEsquema(Entorno& entorno, VentanaModulo& ventana, Ui::TForm2& u)
    : QWidget(u.PanelItiner->parentWidget()),
      m_entorno(entorno),
      m_ventana(ventana),
      m_u(u),
      m_lienzo(new Lienzo(this)),
      m_lista(new QListWidget(this)),
      m_cerrar(new QPushButton(this)),
      m_contextual(new Etiqueta(this)) {
    setObjectName(QStringLiteral("PanelEsquema"));
    const auto& c = entorno.comunes;
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(qtexto(c.textos(21)) + QLatin1Char(' ') + qtexto(c.textos(436)));
    for (int n = 2; n <= e::kNodos; ++n) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("nodo%1").arg(n));
        b->setAccessibleName(
            qtexto(e::pista(e::nodo(c.textos, n))));  // a picture: its hint says what it opens
        b->setFixedSize(kLadoNodo, kLadoNodo);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(kLadoNodo - 4, kLadoNodo - 4));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, n] { b48Click(n); });
        m_botones[static_cast<std::size_t>(n)] = b;
    }

    m_lista->setObjectName(QStringLiteral("List_Sel"));
    QPalette p = m_lista->palette();
    p.setColor(QPalette::Base, kAguamarina);
    m_lista->setPalette(p);
    m_lista->setSelectionMode(QAbstractItemView::NoSelection);
    m_lista->setFocusPolicy(Qt::NoFocus);
    m_lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every line wider than the list goes on in the row below, headings as the rest.
    m_lista->setWordWrap(true);
    m_lista->setTextElideMode(Qt::ElideNone);
    m_lista->hide();
    m_cerrar->setObjectName(QStringLiteral("BotCerrarV"));
    m_cerrar->setText(qtexto(c.textos(13)));
    m_cerrar->resize(kAnchoCerrar, kAltoCerrar);
    m_cerrar->setCursor(Qt::PointingHandCursor);
    m_cerrar->setFocusPolicy(Qt::NoFocus);
    m_cerrar->hide();
    m_contextual->setObjectName(QStringLiteral("botContextual"));
    m_contextual->setAlignment(Qt::AlignCenter);
    m_contextual->setFont(fuente(10, true));
    m_contextual->ponerColores(kMarino, Qt::yellow);
    m_contextual->setCursor(Qt::PointingHandCursor);
    m_contextual->setFrameShape(QFrame::Box);
    m_contextual->setTextFormat(Qt::PlainText);
    m_contextual->setText(qtexto(c.textos(43)));
    m_contextual->hide();

    TimerParpadeo.setInterval(200);
    connect(&TimerParpadeo, &QTimer::timeout, this, &PanelEsquema::TimerParpadeoTimer);
    connect(m_cerrar, &QPushButton::released, this, &PanelEsquema::BotCerrarVMouseUp);
    connect(m_contextual, &Etiqueta::pulsada, this, &PanelEsquema::botContextualMouseUp);
    connect(m_contextual, &Etiqueta::ratonEncima, this, [this] { m_contextual->ponerColorLetra(kGranate); });
    connect(m_lienzo, &Lienzo::pulsado, this, [this] { FormClick(); });
    connect(m_lienzo, &Lienzo::ratonMovido, this, [this] { m_contextual->ponerColorLetra(kMarino); });
    connect(u.payuda, &GloboAyuda::pulsado, this, [this] {
        if (m_animandose) avanzarEsquema();
    });
    u.PanelMenu->installEventFilter(this);
    ventana.installEventFilter(this);
    hide();
}

QPushButton* PanelEsquema::botonNodo(int nodo) const {
    return nodo >= 2 && nodo <= e::kNodos ? m_botones[static_cast<std::size_t>(nodo)] : nullptr;
}

const QImage& PanelEsquema::dibujo() const {
    return m_lienzo->canvas();
}

QRect PanelEsquema::rectanguloLista() const {
    return m_lista->geometry().translated(pos());
}

// ---- Opening, the stages, closing ---------------------------------------------------

void PanelEsquema::abrir() {
    // The chart shown again from its button: a node list left open is closed first,
    // or the node buttons would be drawn over it.
    if (!m_listaCerrada) cerrarLista();
    m_u.PanelMenu2->hide();
    m_u.botCuestio->hide();
    m_u.TilArr->hide();
    m_animandose = true;
    m_u.PanelItiner->show();
    const int ancho = m_u.payuda->x() + m_u.payuda->width() + 3;
    m_u.PanelItiner->resize(ancho, m_u.PanelItiner->height());
    const QWidget* cliente = parentWidget();
    setGeometry(ancho, 0, cliente->width() - ancho, cliente->height());
    m_lienzo->setGeometry(rect());
    colocarMenu(true);
    show();
    raise();
    m_u.PanelMenu->raise();
    setFocus();
    avanzarEsquema();
}

void PanelEsquema::avanzarEsquema() {
    if (m_nuevo) {
        m_visible = true;
        mostrarAyuda(e::kMensajeInicio);
        m_nuevo = false;
    }
    if (m_etapa > e::kEtapas - 1) {
        m_animandose = false;
    } else {
        ++m_etapa;
        dibujarEtapa(m_etapa);
    }
    if (!m_animandose) {
        mostrarNodos();
        m_u.botCuestio->hide();
        m_u.BotItinerarios->show();
        mostrarAyuda(e::kMensajeFinal);
        m_nuevo = true;
        m_u.BitAcabarLogse->setDefault(false);
    }
}

void PanelEsquema::mostrarNodo(int nodo) {
    for (int etapa = 0; m_animandose && etapa <= e::kEtapas + 1; ++etapa) avanzarEsquema();
    if (!m_listaCerrada) cerrarLista();
    b48Click(nodo);
}

void PanelEsquema::cerrarEsquema() {
    if (m_visible) {
        m_nuevo = true;
        m_etapa = -1;
        m_visible = false;
        cerrarLista();
    }
    m_animandose = false;
    TimerParpadeo.stop();
    for (int n = 2; n <= e::kNodos; ++n) m_botones[static_cast<std::size_t>(n)]->hide();
    colocarMenu(false);
    hide();
}

void PanelEsquema::colocarMenu(bool enEsquema) {
    // Over the chart the menu moves under the balloon, where the chart leaves room.
    auto& u = m_u;
    if (m_sitioMenu.empty())
        for (QWidget* w :
             std::initializer_list<QWidget*>{u.PanelMenu, u.BotItinerarios, u.BotLOMCE, u.BitAcabarLogse})
            m_sitioMenu.push_back({w, w->geometry(), w->font()});
    if (!enEsquema) {
        for (const auto& sitio : m_sitioMenu) {
            sitio.control->setGeometry(sitio.geometria);
            sitio.control->setFont(sitio.letra);
        }
        return;
    }
    for (QWidget* b : std::initializer_list<QWidget*>{u.BotItinerarios, u.BotLOMCE})
        b->setFont(fuente(13, true));
    const int ancho = u.PanelItiner->width() - 10;
    u.PanelMenu->setGeometry(5, 500, ancho, 250);
    u.BotItinerarios->setGeometry(10, 8, ancho - 20, 64);
    u.BotLOMCE->setGeometry(10, 82, ancho - 20, 64);
    u.BitAcabarLogse->setGeometry(10, 180, ancho - 20, 56);
}

void PanelEsquema::mostrarAyuda(int mensaje) {
    m_u.payuda->mostrarAyuda(talvira::mensajeAyuda(m_entorno.comunes.textos, mensaje));
}

void PanelEsquema::dibujarEtapa(int s) {
    const auto& c = m_entorno.comunes;
    const auto& t = c.textos;
    QImage& lienzo = m_lienzo->canvas();
    if (lienzo.size() != size()) lienzo = QImage(size(), QImage::Format_RGB32);
    QPainter p(&lienzo);
    p.translate(-x(), -y());  // the chart is drawn in the window's coordinates
    const QColor verdeGris = qcolor(c.colorVerdeGris);

    const auto marcador = [&](const e::Marcador& m) {
        p.setPen(QPen(Qt::red, 5));
        p.drawLine(e::xLinea(m.u), e::yLinea(m.v1), e::xLinea(m.u), e::yLinea(m.v2));
    };
    const auto etiquetas = [&](const std::vector<e::Etiqueta>& lista) {
        for (const auto& l : lista) {
            const QString texto = qtexto(l.texto);
            // A label stays inside the box it starts in: moved left, and made
            // smaller when even the whole room of the box is too narrow for it.
            int puntos = 9 + c.ajusteLetra;
            QFont letra = fuente(puntos);
            const int x = e::xCelda(l.columna) + 2;
            int y = e::yCelda(l.fila) + 1;
            const auto hueco = e::huecoEnCaja(x, y);
            if (hueco) y = std::max(y, hueco->arriba);  // below the box's top edge
            while (hueco && puntos > kPuntosMinimosEtiqueta &&
                   QFontMetrics(letra).horizontalAdvance(texto) > hueco->ancho())
                letra = fuente(--puntos);
            p.setFont(letra);
            const QFontMetrics medidas(letra);
            const int ancho = medidas.horizontalAdvance(texto);
            const QRect caja(hueco ? e::xDentroDeHueco(*hueco, x, ancho) : x, y,
                             hueco ? std::min(ancho, hueco->ancho()) : ancho, medidas.height());
            p.fillRect(caja, verdeGris);
            p.setPen(l.tinta == e::Tinta::azul ? qcolor(c.colorAzul) : QColor(Qt::black));
            p.drawText(caja, Qt::AlignLeft | Qt::AlignTop, texto);
        }
    };
    const auto marco = [&] {
        p.fillRect(QRect(x(), y(), width(), height()), qcolor(c.colorFondo));
        for (const auto& caja : e::kCajas) {
            const auto r = e::pixelesCaja(caja);
            p.fillRect(QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2)), verdeGris);
            p.fillRect(r.x1, r.y1, 2, r.y2 - r.y1 + 1, Qt::black);
            p.fillRect(r.x1, r.y1, r.x2 - r.x1 + 1, 2, Qt::black);
            p.fillRect(r.x2 - 2, r.y1, 3, r.y2 - r.y1 + 1, Qt::white);
            p.fillRect(r.x1, r.y2 - 2, r.x2 - r.x1 + 1, 3, Qt::white);
        }
        p.setPen(QPen(Qt::black, 1));
        const auto& l = e::kLineaMarco;
        p.drawLine(e::xLinea(l[0]), e::yLinea(l[1]), e::xLinea(l[2]), e::yLinea(l[3]));
    };

    if (s == 0) {
        marco();
        etiquetas(e::etiquetasMarco(t));
    } else if (s <= e::kEtapas) {
        const e::Etapa etapa = e::etapa(t, s);
        marcador(etapa.marcador);
        etiquetas(etapa.etiquetas);
        mostrarAyuda(etapa.mensaje);
    } else {
        marco();
        for (int k = 1; k <= e::kEtapas; ++k) marcador(e::etapa(t, k).marcador);
        etiquetas(e::etiquetasCompletas(t));
    }
    p.end();
    m_lienzo->update();
}

void PanelEsquema::mostrarNodos() {
    const auto& t = m_entorno.comunes.textos;
    if (m_imagenes.isEmpty()) {  // the node pictures, the first time the chart is drawn
        m_imagenes = cargarLista(listas::nodos);
        for (int n = 2; n <= e::kNodos; ++n) {
            const int imagen = listas::imagenDeNodo[static_cast<std::size_t>(n)];
            if (imagen >= 0 && imagen < m_imagenes.size())
                m_botones[static_cast<std::size_t>(n)]->setIcon(
                    QIcon(QPixmap::fromImage(m_imagenes[imagen])));
        }
    }
    for (int n = 2; n <= e::kNodos; ++n) {
        const e::Nodo nodo = e::nodo(t, n);
        auto* b = m_botones[static_cast<std::size_t>(n)];
        b->move(enPanel(QPoint(e::xCelda(nodo.columna), e::yCelda(nodo.fila))));
        b->setToolTip(qtexto(e::pista(nodo)));
        b->show();
        b->raise();
    }
}

// ---- Clicks and keys ----------------------------------------------------------------

void PanelEsquema::FormClick() {
    if (m_animandose) avanzarEsquema();
    if (!m_listaCerrada) cerrarLista();
}

bool PanelEsquema::teclaPulsada(int tecla) {
    if (!isVisible()) return false;
    if (m_animandose) {
        avanzarEsquema();
        return true;
    }
    if (tecla == Qt::Key_Escape && m_lista->isVisible()) {
        cerrarLista();
        return true;
    }
    return false;
}

bool PanelEsquema::eventFilter(QObject* objeto, QEvent* ev) {
    if (objeto == m_u.PanelMenu && ev->type() == QEvent::MouseButtonRelease && m_animandose) {
        avanzarEsquema();
        return true;
    }
    if (objeto == &m_ventana) {
        if (ev->type() == QEvent::KeyPress && teclaPulsada(static_cast<QKeyEvent*>(ev)->key())) return true;
        if (ev->type() == QEvent::Close) TimerParpadeo.stop();
    }
    return QWidget::eventFilter(objeto, ev);
}

void PanelEsquema::mouseMoveEvent(QMouseEvent* ev) {
    m_contextual->ponerColorLetra(kMarino);
    QWidget::mouseMoveEvent(ev);
}

// ---- Node lists ---------------------------------------------------------------------

void PanelEsquema::cerrarLista() {
    m_lista->hide();
    m_contextual->hide();
    m_cerrar->hide();
    TimerParpadeo.stop();
    m_parpadeo = 0;
    m_contextual->setText(qtexto(m_entorno.comunes.textos(43)));
    m_listaCerrada = true;
}

void PanelEsquema::BotCerrarVMouseUp() {
    cerrarLista();
}

void PanelEsquema::b48Click(int nodo) {
    if (!m_visible) return;
    if (!m_listaCerrada) {
        cerrarLista();
        return;
    }
    const auto& c = m_entorno.comunes;
    m_listaCerrada = false;
    m_nodoElegido = nodo;
    m_masInformacion = false;
    const e::AccionNodo accion = e::accionNodo(nodo);
    switch (accion.accion) {
        case e::Accion::informe:
            imprimirInforme(accion.numero);
            break;
        case e::Accion::tema:
            mostrarTema(nodo, accion.numero);
            break;
        case e::Accion::materias:
            mostrarLista(
                nodo,
                talvira::listaMaterias(c, talvira::titulo(c.textos, accion.tituloTextos), accion.numero),
                nodo < 41);
            break;
    }
}

void PanelEsquema::mostrarTema(int nodo, int tema) {
    m_masInformacion = true;
    const auto lineas = talvira::listaTema(m_entorno.comunes, tema);
    mostrarLista(nodo, lineas, talvira::listaLarga(lineas.size()));
}

void PanelEsquema::mostrarModalidad(int nodo, int nombre, int m) {
    // a modality page is not a topic list: it offers no more information
    m_masInformacion = false;
    m_listaCerrada = false;
    const auto& c = m_entorno.comunes;
    mostrarLista(nodo, talvira::paginaModalidad(c, c.textos(nombre), m), true);
}

void PanelEsquema::mostrarLista(int nodo, const std::vector<std::string>& lineas, bool larga) {
    const auto& c = m_entorno.comunes;
    m_lista->setFont(fuente(9 + c.ajusteLetra, true));
    m_lista->clear();
    for (const auto& l : lineas) {
        auto* item = new QListWidgetItem(qtexto(l), m_lista);
        item->setForeground(talvira::lineaEnGranate(l) ? kGranate : QColor(Qt::black));
    }
    m_lista->scrollToTop();

    const QWidget* cliente = parentWidget();
    const e::GeometriaLista g = e::geometriaLista(nodo, larga, cliente->width(), cliente->height());
    // the list opens from its corner, 4 pixels a step
    int arriba = g.arriba;
    m_lista->show();
    m_lista->raise();
    for (int i = 1; i <= g.alto / 4; ++i) {
        if (g.haciaArriba) arriba -= 4;
        m_lista->setGeometry(QRect(enPanel(QPoint(g.izquierda, arriba)), QSize(4 * i, 4 * i)));
        if (m_lista->isVisible()) m_lista->repaint();
    }
    QRect final(g.izquierda, g.arribaFinal(), e::kAnchoLista, g.alto);
    m_lista->setGeometry(QRect(enPanel(final.topLeft()), final.size()));
    // "Cerrar" just below the list's right end, clear of its last line and its scroll bar
    m_cerrar->move(enPanel(QPoint(final.right() + 1 - kAnchoCerrar, final.bottom() + 1)));
    m_cerrar->show();
    m_cerrar->raise();

    if (m_masInformacion && !m_ventana.desdeAsistente() && e::ofreceMasInformacion(nodo)) {
        if (nodo <= 20) final.setHeight(kAltoMasInformacion);
        m_lista->setGeometry(QRect(enPanel(final.topLeft()), final.size()));
        m_contextual->setGeometry(
            QRect(enPanel(QPoint(final.left(), final.bottom() + 1)), QSize(final.width() - 53, kAltoCerrar)));
        m_contextual->ponerColorLetra(kMarino);
        m_contextual->show();
        m_contextual->raise();
        m_parpadeo = 0;
        TimerParpadeo.start();
        m_cerrar->move(m_contextual->geometry().right() + 1 + 3, m_contextual->y());
    }
}

void PanelEsquema::TimerParpadeoTimer() {
    ++m_parpadeo;
    const QString texto = qtexto(m_entorno.comunes.textos(43));
    if (m_parpadeo > kTicksParpadeo) {
        m_contextual->setText(texto);
        TimerParpadeo.stop();
        m_parpadeo = 0;
        return;
    }
    m_contextual->setText(m_parpadeo % 2 == 1 ? texto : QString());
}

void PanelEsquema::botContextualMouseUp() {
    const e::AccionNodo accion = e::accionNodo(m_nodoElegido);
    switch (accion.mas) {
        case e::MasInformacion::modalidad:
            cerrarLista();
            mostrarModalidad(m_nodoElegido, accion.nombreModalidad, accion.modalidad);
            break;
        // The program body opens these over the chart (desdeMasInformacion): leaving
        // them uncovers it.
        case e::MasInformacion::certificados:
            emit certificadosPedidos();
            break;
        case e::MasInformacion::basica:
            emit basicaPedida();
            break;
        case e::MasInformacion::gradoMedio:
            emit gradoMedioPedido();
            break;
        case e::MasInformacion::ninguna:
            break;
    }
}

void PanelEsquema::imprimirInforme(int k) {
    auto& c = m_entorno.comunes;
    const auto modelo = talvira::maquetar(c, talvira::impresoModalidad(c, k));
    imprimirConDialogo(modelo, m_entorno.recursos, m_entorno.plataforma, &m_ventana);
}
