#include "vocational/lugaresfp.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"
#include "startup/entorno.h"
#include "startup/recursos.h"
#include "widgets/estilo.h"
#include "widgets/maparegiones.h"
#include "widgets/pulsaciones.h"
#include "widgets/rejilla.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace txt = talvira::txt;

namespace {

constexpr int kComunidadComarcas = 9, kComunidadZonas = 13;
constexpr int kBarcelones = 37;                // the comarca whose districts are listed apart
constexpr int kPrimeraLocalidadComarcas = 42;  // first "comarcas" line after the 41 comarcas
constexpr int kFilaInerte = 4;                 // the heading row of that list
constexpr std::size_t kNombreProvincia = 55;
// The names the screen reader gives the comarcas map, the Madrid zones map and the Barcelonès list.
constexpr int kTextoElegirComarca = 871, kTextoElegirZonaMadrid = 872, kTextoZonasBarcelona = 873;

}  // namespace

void LugaresFp::conectar() {
    connect(m_u.mapac, &MapaRegiones::regionPulsada, this, &LugaresFp::mapacClick);
    connect(m_u.mapam, &MapaRegiones::regionPulsada, this, &LugaresFp::mapamClick);
    alPulsarFila(m_u.listBarcelona, this, &LugaresFp::listBarcelonaClick);
    connect(m_u.BotCerrar, &QPushButton::clicked, this, &LugaresFp::BotCerrarClick);
    alPulsarFila(m_u.ListSelLugFP, this, &LugaresFp::ListSelLugFPClick);
    connect(m_u.botTodaFP, &QPushButton::clicked, this, &LugaresFp::BotTelefonoClick);
    connect(m_u.reja, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { rejaDblClick(fila); });
}

LugaresFp::LugaresFp(Entorno& entorno, const ControlesLugaresFp& controles, talvira::TipoFp tipo,
                     int textoSoloTipo, QObject* padre)
    : QObject(padre), m_entorno(entorno), m_u(controles), m_tipo(tipo), m_textoSoloTipo(textoSoloTipo) {
    const auto& c = entorno.comunes;
    const auto& r = entorno.recursos;
    const auto& m = c.mascaras;
    prepararMapa(
        *m_u.mapac, r.dibujoMapaC, m.comarcas,
        [&c](int k) {
            return k >= 1 && k <= talvira::TablaComarcas::kComarcas
                       ? qtexto(talvira::recortar(c.comarcas.nombres[static_cast<std::size_t>(k)]))
                       : QString();
        },
        m_u.PanelMapa, QPoint(12, 20), c.anchoEtiquetaRegion);
    prepararMapa(
        *m_u.mapam, r.dibujoMapaM, m.zonasMadrid,
        [&c](int z) {
            return z >= 1 && z <= talvira::TablaZonas::kZonas ? qtexto(c.zonas.etiqueta(z)) : QString();
        },
        m_u.PanelMapa, QPoint(12, 20), 250);
    m_u.mapac->setAccessibleName(qtexto(c.textos.t(kTextoElegirComarca)));
    m_u.mapam->setAccessibleName(qtexto(c.textos.t(kTextoElegirZonaMadrid)));
    m_u.listBarcelona->setAccessibleName(qtexto(c.textos.t(kTextoZonasBarcelona)));
    m_u.listBarcelona->setCursor(Qt::PointingHandCursor);
    m_u.ListSelLugFP->setCursor(Qt::PointingHandCursor);
}

const talvira::Comunes& LugaresFp::comunes() const {
    return m_entorno.comunes;
}

// ---- Showing -----------------------------------------------------------------------

void LugaresFp::ocultar() {
    for (QWidget* w : {static_cast<QWidget*>(m_u.mapac), static_cast<QWidget*>(m_u.mapam),
                       static_cast<QWidget*>(m_u.PanelMapa), static_cast<QWidget*>(m_u.listBarcelona),
                       static_cast<QWidget*>(m_u.BotCerrar), static_cast<QWidget*>(m_u.ListSelLugFP),
                       static_cast<QWidget*>(m_u.reja), static_cast<QWidget*>(m_u.botTodaFP),
                       static_cast<QWidget*>(m_u.BotImprimir), static_cast<QWidget*>(m_u.PanelEstrellas)})
        w->hide();
}

void LugaresFp::empezar() {
    m_todaFp = false;
    m_comunidad = 0;
    m_region = 0;
    mostrarMapa();
}

void LugaresFp::mostrarMapa() {
    ocultar();
    m_nivel = Nivel::mapa;
    m_hayListado = false;
    m_nombreZona.clear();
    m_u.PanelCarSel->clear();
    m_u.PanelCarSel->show();
    vaciarRejilla();
    m_u.reja->show();
    m_u.mapa->show();
    m_u.PanelEstrellas->show();
    m_u.PanelEstrellas->raise();
    ponerTitulos();
}

void LugaresFp::reanudar() {
    switch (m_nivel) {
        case Nivel::mapa:
            mostrarMapa();
            return;
        case Nivel::comarcas:
        case Nivel::zonas:
            m_u.mapa->hide();
            (m_nivel == Nivel::comarcas ? m_u.mapac : m_u.mapam)->show();
            m_u.PanelEstrellas->show();
            break;
        case Nivel::provincias:
        case Nivel::localidades:
        case Nivel::listado:
            m_u.ListSelLugFP->show();
            break;
    }
    m_u.reja->show();
    m_u.PanelCarSel->setText(m_nombreZona);
    m_u.PanelCarSel->show();
    ponerTitulos();
}

void LugaresFp::vaciarRejilla() {
    m_u.reja->clearContents();
    m_u.reja->clearSpans();
    m_u.reja->setRowCount(1);
    m_u.reja->clearSelection();
}

// The heading says which view is listed; the button offers the other one.
void LugaresFp::ponerTitulos() {
    const auto& T = comunes().textos;
    const int vista = m_todaFp ? 391 : m_textoSoloTipo, otra = m_todaFp ? m_textoSoloTipo : 391;
    // the grado superior map waits uncaptioned for a community
    if (m_tipo == talvira::TipoFp::superior && m_nivel == Nivel::mapa)
        m_u.PanelSelTit->clear();
    else
        m_u.PanelSelTit->setText(qtexto(T.t(txt::kTitulosMedio) + " - " + T.t(vista)));
    m_u.botTodaFP->setText(qtexto(T.t(otra)));
    const bool listando =
        m_nivel == Nivel::localidades || m_nivel == Nivel::listado || (enSubmapa() && m_hayListado);
    m_u.botTodaFP->setVisible(listando);
    m_u.BotImprimir->setVisible(m_hayListado || m_nivel == Nivel::localidades);
}

// ---- Communities, provinces, localities --------------------------------------------

void LugaresFp::mapaClick(int k) {
    if (k < 1 || k > talvira::kComunidades) return;
    const auto& c = comunes();
    ocultar();
    m_comunidad = k;
    m_region = 0;
    m_hayListado = false;
    m_provincias = talvira::provinciasDe(c, k);
    vaciarRejilla();
    m_u.reja->show();
    m_u.PanelCarSel->show();
    if (k == kComunidadComarcas || k == kComunidadZonas) {
        m_nivel = k == kComunidadComarcas ? Nivel::comarcas : Nivel::zonas;
        m_nombreZona = qtexto(talvira::nombreComunidad(c, k));
        m_u.PanelCarSel->setText(m_nombreZona);
        m_u.mapa->hide();
        (k == kComunidadComarcas ? m_u.mapac : m_u.mapam)->show();
        m_u.PanelEstrellas->show();
        m_u.PanelEstrellas->raise();
        ponerTitulos();
        return;
    }
    if (!conListaDeProvincias()) {
        m_provincia = 1;
        mostrarLocalidades();
        return;
    }
    mostrarProvincias();
}

void LugaresFp::mostrarProvincias() {
    m_nivel = Nivel::provincias;
    m_hayListado = false;
    m_u.ListSelLugFP->clear();
    for (const auto& p : m_provincias)
        m_u.ListSelLugFP->addItem(qtexto(talvira::primerosCaracteres(p.nombre, kNombreProvincia)));
    m_nombreZona = qtexto(talvira::nombreComunidad(comunes(), m_comunidad));
    m_u.PanelCarSel->setText(m_nombreZona);
    vaciarRejilla();
    m_u.ListSelLugFP->show();
    ponerTitulos();
}

void LugaresFp::mostrarLocalidades() {
    const auto& c = comunes();
    if (m_provincia < 1 || m_provincia > static_cast<int>(m_provincias.size())) return;
    const auto& p = m_provincias[static_cast<std::size_t>(m_provincia - 1)];
    m_lugares = talvira::lugaresDeProvinciaFp(c, m_tipo, p.indice, m_todaFp);
    m_nivel = Nivel::localidades;
    m_hayListado = false;
    m_nombreZona = qtexto(p.nombre);
    m_u.PanelCarSel->setText(m_nombreZona);
    m_u.ListSelLugFP->clear();
    for (const auto& l : m_lugares.localidades) m_u.ListSelLugFP->addItem(qtexto(l.nombre));
    m_u.ListSelLugFP->show();
    vaciarRejilla();
    ponerTitulos();
}

void LugaresFp::ListSelLugFPClick(int fila) {
    if (fila < 0) return;
    if (m_nivel == Nivel::provincias) {
        if (fila >= static_cast<int>(m_provincias.size())) return;
        m_provincia = fila + 1;
        mostrarLocalidades();
        return;
    }
    if (m_nivel != Nivel::localidades && m_nivel != Nivel::listado) return;
    if (fila >= static_cast<int>(m_lugares.localidades.size())) return;
    m_u.ListSelLugFP->setCurrentRow(fila);
    mostrarListado(m_lugares.localidades[static_cast<std::size_t>(fila)].primerLugar);
    m_nivel = Nivel::listado;
    ponerTitulos();
}

// ---- Comarcas and Madrid zones ------------------------------------------------------

void LugaresFp::mapacClick(int comarca) {
    if (m_nivel != Nivel::comarcas || comarca < 1 || comarca > talvira::TablaComarcas::kComarcas) return;
    const auto& c = comunes();
    m_u.PanelMapa->hide();
    if (comarca == kBarcelones) {
        m_u.listBarcelona->clear();
        for (int l = kPrimeraLocalidadComarcas; l <= c.comarcas.num; ++l)
            m_u.listBarcelona->addItem(
                qtexto(talvira::recortar(c.comarcas.nombres[static_cast<std::size_t>(l)])));
        if (auto* encabezado = m_u.listBarcelona->item(kFilaInerte)) encabezado->setFlags(Qt::ItemIsEnabled);
        m_u.listBarcelona->show();
        m_u.listBarcelona->raise();
        m_u.BotCerrar->show();
        m_u.BotCerrar->raise();
        return;
    }
    m_region = comarca;
    listarRegion(talvira::lugaresDeComarcaFp(c, comarca),
                 qtexto(talvira::recortar(c.comarcas.nombres[static_cast<std::size_t>(comarca)])));
}

void LugaresFp::listBarcelonaClick(int fila) {
    const auto& c = comunes();
    const int linea = fila + kPrimeraLocalidadComarcas;
    if (fila < 0 || fila == kFilaInerte || linea > c.comarcas.num) return;
    m_region = linea;
    listarRegion(talvira::lugaresDeComarcaFp(c, linea),
                 qtexto(talvira::recortar(c.comarcas.nombres[static_cast<std::size_t>(linea)])));
}

void LugaresFp::BotCerrarClick() {
    m_u.listBarcelona->hide();
    m_u.BotCerrar->hide();
}

void LugaresFp::mapamClick(int zona) {
    if (m_nivel != Nivel::zonas || zona < 1 || zona > talvira::TablaZonas::kZonas) return;
    m_u.PanelMapa->hide();
    m_region = zona;
    // the zone's towns only name it on hover: the listing is headed by the community
    listarRegion(talvira::lugaresDeZonaMadridFp(comunes(), zona),
                 qtexto(talvira::nombreComunidad(comunes(), kComunidadZonas)));
}

void LugaresFp::listarRegion(const talvira::LugaresFp& lugares, const QString& nombre) {
    m_lugares = lugares;
    m_nombreZona = nombre;
    mostrarListado(0);
    ponerTitulos();
}

// ---- The listing -------------------------------------------------------------------

void LugaresFp::mostrarListado(int lugarMarcado) {
    const auto& c = comunes();
    m_listado =
        talvira::listadoLugaresFp(c, m_tipo, m_lugares.lista, m_lugares.lugares, m_todaFp, lugarMarcado);
    m_hayListado = true;
    std::vector<std::pair<std::string, std::string>> filas;
    for (const auto& f : m_listado.filas) filas.emplace_back(f.texto, f.telefono);
    if (filas.empty()) filas.emplace_back();  // nothing taught there: an empty grid
    llenarRejilla(*m_u.reja, filas);
    pintarEncabezadosRejilla(*m_u.reja, qcolor(c.colorGranate), Qt::white);
    // a title has no telephone: its name may run across both columns
    for (int fila = 0; fila < static_cast<int>(m_listado.filas.size()); ++fila)
        if (m_listado.filas[static_cast<std::size_t>(fila)].telefono.empty())
            m_u.reja->setSpan(fila, 0, 1, 2);
    m_u.reja->show();
    m_u.PanelCarSel->setText(m_nombreZona);
    m_u.reja->doItemsLayout();  // the scroll range of the new rows, before scrolling
    if (auto* arriba = m_u.reja->item(m_listado.filaMarcada, 0))
        m_u.reja->scrollToItem(arriba, QAbstractItemView::PositionAtTop);
}

void LugaresFp::BotTelefonoClick() {
    m_todaFp = !m_todaFp;
    vaciarRejilla();
    if (enSubmapa()) {
        // the comarca or zone again, in the other view
        if (m_hayListado) mostrarListado(0);
        ponerTitulos();
        return;
    }
    if (m_nivel == Nivel::localidades || m_nivel == Nivel::listado) mostrarLocalidades();
}

void LugaresFp::rejaDblClick(int fila) {
    if (!m_hayListado || m_todaFp || fila < 0 || fila >= static_cast<int>(m_listado.filas.size())) return;
    const int t = m_listado.filas[static_cast<std::size_t>(fila)].titulo;
    if (t != 0) emit tituloElegido(t);
}

std::optional<talvira::Impreso> LugaresFp::impreso(int textoTipo) const {
    if (!m_hayListado) return std::nullopt;
    return talvira::impresoListadoFp(comunes(), m_nombreZona.toStdString(), textoTipo, m_listado);
}

// ---- Back --------------------------------------------------------------------------

bool LugaresFp::atras() {
    switch (m_nivel) {
        case Nivel::mapa:
            return false;
        case Nivel::listado:
            // several provinces: the localities of the province again
            if (conListaDeProvincias()) {
                mostrarLocalidades();
                return true;
            }
            break;
        case Nivel::localidades:
            if (conListaDeProvincias()) {
                mostrarProvincias();
                return true;
            }
            break;
        case Nivel::provincias:
        case Nivel::comarcas:
        case Nivel::zonas:
            break;
    }
    m_todaFp = false;
    mostrarMapa();
    return true;
}
