#include "menu/buscador.h"

#include "core/comunes.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "ui_buscador.h"
#include "widgets/estilo.h"
#include "widgets/listaimagenes.h"
#include "widgets/pulsaciones.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <array>

namespace {

// Interface texts of the search.
constexpr int kTextoTitulo = 832, kTextoCampo = 833, kTextoSinResultados = 843, kTextoMas = 844,
              kTextoAyuda = 845, kTextoCastellano = 846, kTextoNombreCampo = 847, kTextoNombreLista = 848,
              kTextoCorta = 850, kTextoVolver = 82;
// The heading of each kind (TipoBusqueda order) and its icon in the main menu's icon list.
constexpr int kPrimerTextoTipo = 835;
// (the pictures: books, a scroll, hammer and wrench, a gear, a saw, a folder, a handshake, "i").
constexpr std::array<int, talvira::kTiposBusqueda> kIconoTipo = {20, 23, 35, 0, 4, 2, 17, 6};
constexpr int kPorTipo = 8;  // hits shown per kind
constexpr int kAltoEncabezado = 36, kAltoFila = 24;

}  // namespace

TFormBuscar::TFormBuscar(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("FormBuscar")) {
    cerrarSinPregunta([] {});
}

void TFormBuscar::prepararIndice() {
    if (m_indicePreparado) return;
    m_indicePreparado = true;
    // The tables every window has loaded at start-up; the Castilian files are beside the program.
    m_indice = talvira::indiceBusqueda(m_entorno.comunes, "");
}

void TFormBuscar::construirControles() {
    auto& u = *m_ui;
    crearVentana(u.degradeBuscar, u.TilArr, u.TilIzq, u.TilDer);
}

void TFormBuscar::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    ponerTitulo(*u.LabelBuscar, c.colorTitulo);
    u.EditBuscar->setFont(fuente(14));
    u.LabelAyuda->setFont(fuente(10));
    u.ListResultados->setFont(fuente(11));
    u.ListResultados->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    u.ListResultados->setCursor(Qt::PointingHandCursor);
    u.ListResultados->setUniformItemSizes(false);
    u.EditBuscar->installEventFilter(this);
    u.ListResultados->installEventFilter(this);
}

void TFormBuscar::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(kTextoTitulo));
    u.LabelBuscar->setText(T(kTextoTitulo));
    u.EditBuscar->setPlaceholderText(T(kTextoCampo));
    u.EditBuscar->setAccessibleName(T(kTextoNombreCampo));
    u.ListResultados->setAccessibleName(T(kTextoNombreLista));
    u.LabelAyuda->setText(T(kTextoAyuda));
    u.BotVolver->setText(T(kTextoVolver));
}

void TFormBuscar::conectar() {
    auto& u = *m_ui;
    connect(u.EditBuscar, &QLineEdit::textChanged, this, &TFormBuscar::buscar);
    alPulsarFila(u.ListResultados, this, &TFormBuscar::elegirFila);
    connect(u.BotVolver, &QPushButton::clicked, this, &VentanaModulo::volver);
}

void TFormBuscar::abrir() {
    auto& u = *m_ui;
    u.EditBuscar->setFocus();
    u.EditBuscar->selectAll();
}

void TFormBuscar::nota(const QString& texto) {
    auto* item = new QListWidgetItem(texto, m_ui->ListResultados);
    item->setFlags(Qt::NoItemFlags);
    item->setForeground(qcolor(m_entorno.comunes.colorGranate));
    m_elementoDeFila.push_back(-1);
}

void TFormBuscar::buscar(const QString& consulta) {
    const auto& c = m_entorno.comunes;
    auto& lista = *m_ui->ListResultados;
    lista.clear();
    m_elementos.clear();
    m_elementoDeFila.clear();
    if (consulta.trimmed().isEmpty()) return;
    const auto grupos = indice().buscar(consulta.toStdString(), kPorTipo);
    if (grupos.empty()) {
        nota(qtexto(c.textos(talvira::normalizarBusqueda(consulta.toStdString()).size() < 2
                                 ? kTextoCorta
                                 : kTextoSinResultados)));
        return;
    }
    const QList<QImage>& iconos = cargarListaUnaVez(m_iconos, listas::iconos);
    QFont negrita = fuente(11, true);
    for (const auto& g : grupos) {
        const auto tipo = static_cast<std::size_t>(g.tipo);
        const QString nombreTipo = qtexto(c.textos(kPrimerTextoTipo + static_cast<int>(tipo)));
        // A heading is not a row the arrows stop at: disabled, yet drawn in full colour.
        const QPixmap dibujo = QPixmap::fromImage(iconos.value(kIconoTipo[tipo]));
        QIcon icono(dibujo);
        icono.addPixmap(dibujo, QIcon::Disabled);
        auto* cabecera =
            new QListWidgetItem(icono, nombreTipo + QStringLiteral(" (%1)").arg(g.total), &lista);
        cabecera->setFlags(Qt::NoItemFlags);
        cabecera->setFont(negrita);
        cabecera->setForeground(qcolor(c.colorTitulo));
        cabecera->setSizeHint(QSize(0, kAltoEncabezado));
        m_elementoDeFila.push_back(-1);
        for (const auto& h : g.coincidencias) {
            const auto& e = h.elemento;
            QString texto = QStringLiteral("      ") + qtexto(e.nombre);
            QString detalle = qtexto(e.detalle);
            if (h.porCastellano)
                detalle = qtexto(talvira::rellenar(c.textos(kTextoCastellano), {e.castellano}));
            if (!detalle.isEmpty()) texto += QStringLiteral("   \u2014 ") + detalle;
            auto* item = new QListWidgetItem(texto, &lista);
            item->setSizeHint(QSize(0, kAltoFila));
            item->setForeground(qcolor(c.colorLetra));
            // the screen reader says the kind with the name
            item->setData(Qt::AccessibleTextRole, nombreTipo + QStringLiteral(": ") + texto.trimmed());
            m_elementoDeFila.push_back(static_cast<int>(m_elementos.size()));
            m_elementos.push_back(e);
        }
        if (g.total > g.coincidencias.size())
            nota(QStringLiteral("      ") +
                 qtexto(talvira::rellenar(c.textos(kTextoMas),
                                          {std::to_string(g.total - g.coincidencias.size())})));
    }
}

const talvira::ElementoBusqueda* TFormBuscar::elementoDeFila(int fila) const {
    if (fila < 0 || static_cast<std::size_t>(fila) >= m_elementoDeFila.size()) return nullptr;
    const int k = m_elementoDeFila[static_cast<std::size_t>(fila)];
    return k < 0 ? nullptr : &m_elementos[static_cast<std::size_t>(k)];
}

void TFormBuscar::elegirFila(int fila) {
    if (const auto* e = elementoDeFila(fila)) emit resultadoElegido(*e);
}

// The keyboard between the field and the list: Down from the field (and Enter,
// which opens the first hit), Up from the first hit back to the field.
bool TFormBuscar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return VentanaModulo::eventFilter(objeto, evento);
    auto& u = *m_ui;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    auto primeraFila = [this] {
        for (std::size_t f = 0; f < m_elementoDeFila.size(); ++f)
            if (m_elementoDeFila[f] >= 0) return static_cast<int>(f);
        return -1;
    };
    if (objeto == u.EditBuscar) {
        const int f = primeraFila();
        if (f < 0) return false;
        if (tecla == Qt::Key_Down) {
            u.ListResultados->setCurrentRow(f);
            u.ListResultados->setFocus();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            elegirFila(f);
            return true;
        }
    } else if (objeto == u.ListResultados && tecla == Qt::Key_Up &&
               u.ListResultados->currentRow() <= primeraFila()) {
        u.EditBuscar->setFocus();
        return true;
    }
    return VentanaModulo::eventFilter(objeto, evento);
}
