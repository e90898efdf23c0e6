#include "university/gradoscarreras.h"

#include "core/accesogrados.h"
#include "core/comunes.h"
#include "core/fichero.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "ui_grados.h"
#include "university/gradosseleccion.h"
#include "widgets/delegados.h"
#include "widgets/estilo.h"
#include "widgets/listaimagenes.h"

#include <QIcon>
#include <QTextCursor>

#include <functional>

namespace txt = talvira::txt;

namespace {

// The selection panels move this far down on the all-degrees road.
constexpr int kBajadaTodos = 50;
constexpr int RolGrado = Qt::UserRole + 2;

}  // namespace

CarrerasGrados::CarrerasGrados(Entorno& entorno, Ui::TForm1& ui, talvira::EstadoGrados& estado,
                               SeleccionGrados& seleccion, const talvira::DatosUniversidad& datos,
                               QList<QImage> imagenes)
    : m_entorno(entorno),
      m_ui(ui),
      m_estado(estado),
      m_seleccion(seleccion),
      m_datos(datos),
      m_imagenes(std::move(imagenes)) {}

void CarrerasGrados::mostrarRamas() {
    auto& u = m_ui;
    u.Labelgrados->setText(qtexto(m_entorno.comunes.textos.t(txt::kRamasConocimiento)));
    u.ComboAgru->setCurrentIndex(-1);
    m_seleccion.moverPaneles(kBajadaTodos);
    u.PanelEstrellas->hide();
    u.ListComunidad->hide();
    u.BotRetroceder->hide();
    u.PanelTree->show();
    u.Listramas->show();
    u.listgrados->hide();
    u.tree->hide();
    if (u.PanelSelTit->text().isEmpty())
        m_seleccion.ponerTitulo(qtexto(m_entorno.comunes.textos.t(txt::kEligeComoQuieres)));
    u.PanelSelTit->show();
    u.PanelSel->show();
}

void CarrerasGrados::ListramasClick(int fila) {
    const int b = fila + 1;
    const auto lineas = talvira::listaRama(m_entorno.comunes, b);
    m_estado.lineaAGrado.clear();
    m_estado.encabezados.clear();
    for (const auto& l : lineas) {
        m_estado.lineaAGrado.push_back(l.grado);
        m_estado.encabezados.push_back(l.encabezado);
    }
    SeleccionGrados::llenarLista(m_ui.listgrados, lineas);
    if (auto* item = m_ui.Listramas->item(fila)) m_ui.Labelgrados->setText(item->text());
    m_ui.Listramas->hide();
    m_ui.tree->hide();
    m_ui.listgrados->show();
    m_ui.listgrados->scrollToTop();
}

void CarrerasGrados::vaciarSeleccion() {
    m_ui.ListSel->clear();
    m_ui.GridNotas->setRowCount(0);
    m_ui.PanelSelTit->clear();
}

void CarrerasGrados::listgradosClick(int fila) {
    m_estado.modoDobles = false;
    const auto& mapa = m_estado.lineaAGrado;
    const int d =
        fila >= 0 && fila < static_cast<int>(mapa.size()) ? mapa[static_cast<std::size_t>(fila)] : 0;
    if (d > 0) {
        elegirGrado(d);
        return;
    }
    vaciarSeleccion();
}

void CarrerasGrados::mostrarAgrupacion(int item) {
    auto& u = m_ui;
    const auto nodos = talvira::agrupacion(m_entorno.comunes, m_datos, item);
    u.tree->clear();
    QIcon icono;
    icono.addPixmap(QPixmap::fromImage(m_imagenes.value(listas::imagenGrado::grado)), QIcon::Normal);
    icono.addPixmap(QPixmap::fromImage(m_imagenes.value(listas::imagenGrado::gradoSeleccionado)),
                    QIcon::Selected);
    const std::function<QTreeWidgetItem*(const talvira::NodoArbol&)> crear =
        [&](const talvira::NodoArbol& n) {
            auto* nodo = new QTreeWidgetItem(QStringList{qtexto(n.texto)});
            nodo->setData(0, RolGrado, n.grado);
            nodo->setForeground(0, qcolor(n.grado ? talvira::colores::marino : talvira::colores::granate));
            if (n.grado) nodo->setIcon(0, icono);
            for (const auto& h : n.hijos) nodo->addChild(crear(h));
            return nodo;
        };
    for (const auto& n : nodos) u.tree->addTopLevelItem(crear(n));
    u.Labelgrados->setText(u.ComboAgru->itemText(item));
    u.Listramas->hide();
    u.listgrados->hide();
    u.tree->show();
}

void CarrerasGrados::treeClick(QTreeWidgetItem* nodo) {
    const int d = nodo ? nodo->data(0, RolGrado).toInt() : 0;
    if (d > 0) {
        elegirGrado(d);
        return;
    }
    if (nodo) nodo->setExpanded(!nodo->isExpanded());
    vaciarSeleccion();
}

void CarrerasGrados::elegirGrado(int d) {
    m_estado.carreraActual = d;
    m_seleccion.mostrarBotonesGrado(true);
    m_seleccion.ponerTitulo(qtexto(talvira::nombreCarreraRecortado(m_entorno.comunes, d)));
    BotUniClick();
}

// ---- Degree buttons ----------------------------------------------------------------

void CarrerasGrados::BotUniClick() {
    m_estado.modoDobles = false;
    m_seleccion.rejillaDeUniversidad = false;
    const int d = m_estado.carreraActual;
    if (d == 0) {
        m_ui.GridNotas->setRowCount(0);
        m_estado.presente.fill(false);
        m_estado.filaComunidad.fill(0);
        emit estrellasRetiradas();
        return;
    }
    const auto r = talvira::universidadesDeGrado(m_entorno.comunes, d);
    m_estado.filaComunidad = r.filaComunidad;
    m_estado.presente = r.presente;
    m_seleccion.mostrarEnRejilla(r.filas);
    emit estrellasPedidas(m_estado.presente);
}

std::vector<std::string> CarrerasGrados::lineasRequisitos(int d, bool completo) const {
    return talvira::lineasRequisitos(m_entorno.comunes, m_datos, d, completo);
}

void CarrerasGrados::BotReqClick() {
    m_estado.modoDobles = false;
    const auto lineas = lineasRequisitos(m_estado.carreraActual, true);
    m_ui.GridNotas->hide();
    emit estrellasRetiradas();
    SeleccionGrados::mostrarLineas(m_ui.ListSel, lineas);
    m_seleccion.mostrarVista(m_ui.ListSel);
}

std::vector<std::string> CarrerasGrados::lineasPerfil() const {
    const auto& c = m_entorno.comunes;
    const std::string nombre = c.ficheroIdiomaOComun("grados.txt");
    const auto fichero = talvira::leerLineas(nombre);
    // A missing file is reported like any other; the profile is then blank.
    if (!fichero) m_entorno.comunes.contexto(m_entorno.plataforma).faltaFichero(nombre);
    return talvira::perfilGrado(fichero.value_or(std::vector<std::string>{}),
                                talvira::codigoGrado(c, m_estado.carreraActual));
}

void CarrerasGrados::BotSalClick() {
    m_estado.modoDobles = false;
    QStringList texto;
    for (const auto& l : lineasPerfil()) texto << qtexto(l);
    m_ui.RichSalidas->setPlainText(texto.join(QLatin1Char('\n')));
    m_ui.RichSalidas->moveCursor(QTextCursor::Start);
    emit estrellasRetiradas();
    m_ui.GridNotas->hide();
    m_seleccion.mostrarVista(m_ui.RichSalidas);
}

void CarrerasGrados::BotCorteClick() {
    m_estado.modoDobles = false;
    m_ui.GridNotas->hide();
    emit estrellasRetiradas();
    emit cortePedido();
}

void CarrerasGrados::BotPondeClick() {
    m_estado.modoDobles = false;
    m_ui.GridNotas->hide();
    emit estrellasRetiradas();
    emit ponderacionPedida();
}
