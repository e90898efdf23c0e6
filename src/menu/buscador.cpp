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
constexpr int kTextoTitulo = 832, kTextoCampo = 833, kTextoAyuda = 845, kTextoNombreCampo = 847,
              kTextoNombreLista = 848, kTextoVolver = 82;
// The icon of each kind (TipoBusqueda order) in the main menu's icon list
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
    const auto filas = talvira::filasBusqueda(indice(), consulta.toStdString(), kPorTipo, c.textos);
    if (filas.empty()) return;
    const QList<QImage>& iconos = cargarListaUnaVez(m_iconos, listas::iconos);
    const QFont negrita = fuente(11, true);
    for (const auto& f : filas) {
        const QString texto = qtexto(f.texto);
        switch (f.clase) {
            case talvira::FilaBusqueda::Clase::cabecera: {
                // A heading is not a row the arrows stop at: disabled, yet drawn in full colour.
                const QPixmap dibujo =
                    QPixmap::fromImage(iconos.value(kIconoTipo[static_cast<std::size_t>(f.tipo)]));
                QIcon icono(dibujo);
                icono.addPixmap(dibujo, QIcon::Disabled);
                auto* cabecera = new QListWidgetItem(icono, texto, &lista);
                cabecera->setFlags(Qt::NoItemFlags);
                cabecera->setFont(negrita);
                cabecera->setForeground(qcolor(c.colorTitulo));
                cabecera->setSizeHint(QSize(0, kAltoEncabezado));
                m_elementoDeFila.push_back(-1);
                break;
            }
            case talvira::FilaBusqueda::Clase::resultado: {
                auto* item = new QListWidgetItem(texto, &lista);
                item->setSizeHint(QSize(0, kAltoFila));
                item->setForeground(qcolor(c.colorLetra));
                // the screen reader says the kind with the name
                item->setData(Qt::AccessibleTextRole,
                              qtexto(f.nombreTipo) + QStringLiteral(": ") + texto.trimmed());
                m_elementoDeFila.push_back(static_cast<int>(m_elementos.size()));
                m_elementos.push_back(f.elemento);
                break;
            }
            case talvira::FilaBusqueda::Clase::nota:
                nota(texto);
                break;
        }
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
