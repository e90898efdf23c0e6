#include "vocational/navegaciontitulos.h"

#include "core/comunes.h"
#include "core/filas.h"
#include "core/informe.h"
#include "core/nombrestextos.h"
#include "core/ofertasfp.h"
#include "core/texto.h"
#include "core/titulosfp.h"
#include "core/universidad.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/recursos.h"
#include "widgets/estilo.h"
#include "widgets/listaimagenes.h"
#include "widgets/maparegiones.h"
#include "widgets/rejilla.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>

namespace txt = talvira::txt;

namespace {

// Icons (of the main menu's icon list) of the nine family groups, by row.
constexpr int kIconoGrupo[talvira::GruposFamilias::kGrupos] = {1, 2, 5, 12, 0, 9, 19, 16, 21};
constexpr int kIconoVolver = 43;
constexpr int kIconoOtraFamilia = 9;  // rows after the third of a family list
constexpr int kAltoGrupos = 301;

// Anything other than superior gets the grado medio groups, so a further kind of title would need
// its own branch here.
const talvira::GruposFamilias& gruposDe(const talvira::Comunes& c, talvira::TipoFp tipo) {
    return tipo == talvira::TipoFp::superior ? c.gruposGs : c.gruposGm;
}

}  // namespace

NavegacionTitulos::NavegacionTitulos(Entorno& entorno, const Forma& forma)
    : m_entorno(entorno), m_forma(forma) {
    TimerEstrellas.setInterval(200);
    TimerParpadeo.setInterval(200);
    connect(&TimerEstrellas, &QTimer::timeout, this, &NavegacionTitulos::TimerEstrellasTimer);
    connect(&TimerParpadeo, &QTimer::timeout, this, &NavegacionTitulos::TimerParpadeoTimer);
}

void NavegacionTitulos::ponerControles(const Controles& controles) {
    m_c = controles;
    const auto& c = m_entorno.comunes;
    QPalette titulo = m_c.PanelSelTit->palette();
    titulo.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
    for (QLabel* l : {m_c.PanelSelTit, m_c.PanelCarSel, m_c.Labeltitulo}) l->setPalette(titulo);
    m_c.PanelSelTit->setFont(fuente(12, true));
    m_c.PanelCarSel->setFont(fuente(14, true));
    m_c.PanelCarSel->setWordWrap(true);
    m_c.Labeltitulo->setFont(fuente(12));
    m_c.ListTit->setFont(fuente(10));
    m_c.ListPreFam->setIconSize(QSize(listas::iconos.ancho, listas::iconos.alto));
    m_c.ListPreFam->setCursor(Qt::PointingHandCursor);
    m_c.ListTit->setCursor(Qt::PointingHandCursor);
    m_c.ListTit->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
    m_c.listSelFP->setIconSize(QSize(listas::grados.ancho, listas::grados.alto));
    m_c.listSelFP->setSelectionMode(QAbstractItemView::NoSelection);
    prepararRejilla(*m_c.reja, 360, 85);
    m_c.reja->setMouseTracking(true);
    prepararMapa(*m_c.mapa, m_entorno.recursos.dibujoMapa, c.mascaras.comunidades, nombresDeComunidades(c),
                 m_c.PanelMapa, QPoint(12, 20), c.anchoEtiquetaRegion);
    m_c.mapa->setAccessibleName(qtexto(c.textos.t(txt::kEligeComunidadMapa)));
}

bool NavegacionTitulos::ofreceTitulo(int comunidad) const {
    return comunidad >= 1 && comunidad <= talvira::kComunidades &&
           m_ofreceTitulo[static_cast<std::size_t>(comunidad)];
}

void NavegacionTitulos::listarGrupos() {
    const auto& grupos = gruposDe(m_entorno.comunes, m_forma.tipo);
    m_c.ListPreFam->clear();
    for (int g = 1; g <= grupos.num; ++g) {
        auto* item = new QListWidgetItem(qtexto(grupos.nombres[static_cast<std::size_t>(g)]), m_c.ListPreFam);
        item->setIcon(QIcon(QPixmap::fromImage(iconos().value(kIconoGrupo[g - 1]))));
    }
    m_c.ListPreFam->resize(m_c.ListPreFam->width(), kAltoGrupos);
    m_c.ListTit->hide();
    m_c.Labeltitulo->hide();
    m_nivelGrupos = true;
    m_familiaFila.clear();
}

QIcon NavegacionTitulos::iconoFamilia(int fila) const {
    if (fila == 0) return QIcon(QPixmap::fromImage(iconos().value(kIconoVolver)));
    if (fila > 3) return QIcon(QPixmap::fromImage(iconos().value(kIconoOtraFamilia)));
    // a header without an icon of its own keeps the one of the row above
    const auto& tabla = m_forma.iconoCabecera;
    for (int f = fila; f >= 1; --f) {
        const int h = m_familiaFila[static_cast<std::size_t>(f)];
        if (h >= 1 && h < static_cast<int>(tabla.size()))
            return QIcon(QPixmap::fromImage(iconos().value(tabla[static_cast<std::size_t>(h)])));
    }
    return {};
}

NavegacionTitulos::Eleccion NavegacionTitulos::elegirFila(int fila) {
    auto& c = m_entorno.comunes;
    if (fila < 0) return Eleccion::nada;
    if (m_nivelGrupos) {
        if (fila >= gruposDe(c, m_forma.tipo).num) return Eleccion::nada;
        m_grupo = fila + 1;
        const auto familias = talvira::familiasDeGrupo(c, m_forma.tipo, m_grupo);
        m_c.ListPreFam->clear();
        m_familiaFila.assign(1, 0);
        new QListWidgetItem(qtexto(c.textos.t(txt::kRetroceder)), m_c.ListPreFam);
        for (const auto& f : familias) {
            new QListWidgetItem(qtexto(f.nombre), m_c.ListPreFam);
            m_familiaFila.push_back(f.cabecera);
        }
        for (int r = 0; r < m_c.ListPreFam->count(); ++r) m_c.ListPreFam->item(r)->setIcon(iconoFamilia(r));
        m_c.ListPreFam->resize(m_c.ListPreFam->width(), m_grupo == 6 ? kAltoGrupos : m_forma.altoFamilias);
        m_nivelGrupos = false;
        m_c.PanelSelTit->setText(qtexto(c.textos.t(txt::kEligeLista)));
        return Eleccion::grupo;
    }
    if (fila == 0) return Eleccion::volver;
    if (fila >= static_cast<int>(m_familiaFila.size())) return Eleccion::nada;
    m_c.ListPreFam->setCurrentRow(fila);
    const QString familia = m_c.ListPreFam->item(fila)->text().trimmed();
    m_tituloFila = talvira::titulosDeCabecera(c, m_forma.tipo, m_familiaFila[static_cast<std::size_t>(fila)]);
    m_c.ListTit->clear();
    const QIcon vineta(QPixmap::fromImage(imagenesGrados().value(listas::imagenGrado::punto)));
    for (int t : m_tituloFila)
        new QListWidgetItem(vineta, qtexto(talvira::nombreDeTitulo(c, m_forma.tipo, t)), m_c.ListTit);
    m_c.ListTit->show();
    m_c.Labeltitulo->move(m_c.ListTit->x(), m_c.ListTit->y() - 25);
    m_c.Labeltitulo->setText(familia + QStringLiteral(" - ") + qtexto(c.textos.t(txt::kEligeTitulo)) +
                             QStringLiteral("..."));
    m_c.Labeltitulo->show();
    return Eleccion::familia;
}

int NavegacionTitulos::tituloDeFila(int fila) const {
    return fila >= 0 && fila < static_cast<int>(m_tituloFila.size())
               ? m_tituloFila[static_cast<std::size_t>(fila)]
               : 0;
}

bool NavegacionTitulos::elegirTitulo(int fila) {
    const int titulo = tituloDeFila(fila);
    if (titulo == 0) return false;
    ponerTitulo(titulo);
    return true;
}

void NavegacionTitulos::listarFamiliaDe(int titulo) {
    const auto lugar = talvira::familiaDeTitulo(m_entorno.comunes, m_forma.tipo, titulo);
    if (lugar.grupo == 0) return;
    listarGrupos();
    elegirFila(lugar.grupo - 1);
    elegirFila(lugar.fila);
    const auto fila = std::find(m_tituloFila.begin(), m_tituloFila.end(), titulo);
    if (fila != m_tituloFila.end()) m_c.ListTit->setCurrentRow(static_cast<int>(fila - m_tituloFila.begin()));
}

void NavegacionTitulos::ponerTitulo(int titulo) {
    m_tituloActual = titulo;
    m_nombreTitulo = qtexto(talvira::nombreDeTitulo(m_entorno.comunes, m_forma.tipo, m_tituloActual));
    m_c.PanelSelTit->clear();
    m_c.PanelCarSel->setText(m_nombreTitulo);
    m_c.listSelFP->clear();
    m_c.reja->hide();
    m_parpadeo = 0;
    TimerParpadeo.start();
}

void NavegacionTitulos::mostrarMapa() {
    const auto& c = m_entorno.comunes;
    for (int k = 1; k <= talvira::kComunidades; ++k)
        m_ofreceTitulo[static_cast<std::size_t>(k)] =
            talvira::comunidadOfrece(c, m_forma.tipo, m_tituloActual, k);
    m_c.mapa->restaurar();
    m_marcas.reiniciar();
    TimerEstrellas.start();
    m_c.PanelEstrellas->show();
    m_c.PanelEstrellas->raise();
}

// May be called when nothing is running. Stopping the blink halfway can leave the name blank, so a
// window that keeps the title on screen must put nombreTitulo() back.
void NavegacionTitulos::pararMapa() {
    TimerEstrellas.stop();
    TimerParpadeo.stop();
    m_c.mapa->restaurar();
    m_c.PanelEstrellas->hide();
    m_c.PanelMapa->hide();
}

// Odd ticks show the name and even ticks blank it. It stops at tick 9, an odd one, so the name
// stays visible after 9 × 200 ms = 1.8 s.
void NavegacionTitulos::TimerParpadeoTimer() {
    ++m_parpadeo;
    m_c.PanelCarSel->setText(m_parpadeo % 2 == 1 ? m_nombreTitulo : QString());
    if (m_parpadeo >= 9) {
        TimerParpadeo.stop();
        m_parpadeo = 0;
    }
}

void NavegacionTitulos::TimerEstrellasTimer() {
    std::vector<QPoint> puntos;
    const auto& c = m_entorno.comunes;
    for (int k = 1; k <= talvira::kComunidades; ++k)
        if (ofreceTitulo(k)) {
            const auto& p = c.puntoComunidad[static_cast<std::size_t>(k)];
            puntos.emplace_back(p.x, p.y);
        }
    // The markers are drawn straight on the map's canvas, so the widget has to be told to repaint.
    m_marcas.paso(m_c.mapa->canvas(), puntos);
    m_c.mapa->update();
}

void NavegacionTitulos::mostrarLineas(const std::vector<std::string>& lineas, bool requisitos) {
    const auto& c = m_entorno.comunes;
    auto* lista = m_c.listSelFP;
    m_c.reja->hide();
    lista->clear();
    lista->setFont(fuente(10));  // a printout shown before may have left its fixed letter
    lista->setCursor(Qt::ArrowCursor);
    const QIcon vineta(QPixmap::fromImage(imagenesGrados().value(listas::imagenGrado::punto)));
    bool trasEncabezado = false;
    for (const auto& l : lineas) {
        auto* item = new QListWidgetItem(qtexto(l), lista);
        if (requisitos) continue;
        if (l.rfind('-', 0) == 0) {
            item->setBackground(qcolor(c.colorBeige));
            trasEncabezado = true;
        } else if (trasEncabezado && !l.empty() && l[0] != ' ') {
            item->setIcon(vineta);
        }
    }
    lista->show();
}

bool NavegacionTitulos::mostrarCentros(int comunidad) {
    const auto& c = m_entorno.comunes;
    auto& reja = *m_c.reja;
    if (comunidad < 1 || comunidad > talvira::kComunidades) return false;
    m_comunidadActual = comunidad;
    m_c.PanelSelTit->setText(qtexto(c.textos.t(txt::kCentrosDondeImparte)));
    std::vector<std::pair<std::string, std::string>> filas;
    for (const auto& f : talvira::lugaresDeTitulo(c, m_forma.tipo, m_tituloActual, comunidad))
        filas.emplace_back(talvira::primerosCaracteres(f.texto, 44), f.telefono);
    if (filas.empty()) filas.emplace_back(c.textos.t(txt::kNoHayCentro), std::string());
    llenarRejilla(reja, filas);
    pintarEncabezadosRejilla(reja, qcolor(c.colorGranate), Qt::white);  // province headings
    m_c.listSelFP->hide();
    reja.show();
    return true;
}

// The list widget is remembered but not owned. Until this is called, elegirComunidad and
// quitarElegida refuse everything.
void NavegacionTitulos::empezarEleccion(QListWidget* ListImp) {
    m_listaElegidas = ListImp;
    m_comunidadesElegidas.clear();
    ListImp->clear();
}

bool NavegacionTitulos::elegirComunidad(int comunidad) {
    if (!m_listaElegidas || comunidad < 1 || comunidad > talvira::kComunidades ||
        std::find(m_comunidadesElegidas.begin(), m_comunidadesElegidas.end(), comunidad) !=
            m_comunidadesElegidas.end())
        return false;
    m_comunidadesElegidas.push_back(comunidad);
    m_listaElegidas->addItem(qtexto(talvira::nombreComunidad(m_entorno.comunes, comunidad)));
    return true;
}

bool NavegacionTitulos::quitarElegida(int fila) {
    if (!m_listaElegidas || fila < 0 || fila >= static_cast<int>(m_comunidadesElegidas.size())) return false;
    m_comunidadesElegidas.erase(m_comunidadesElegidas.begin() + fila);
    // takeItem hands the item over to the caller, so it must be deleted here. Removing row 1 of
    // {3, 7, 12} leaves {3, 12} in both places.
    delete m_listaElegidas->takeItem(fila);
    return true;
}

void NavegacionTitulos::mostrarEImprimir(const talvira::Impreso& impreso, QWidget* ventana) {
    auto& c = m_entorno.comunes;
    m_c.reja->hide();
    m_c.listSelFP->clear();
    m_c.listSelFP->setFont(fuenteFija(10 + c.ajusteLetra));
    for (const auto& l : impreso.lineas) m_c.listSelFP->addItem(qtexto(l));
    m_c.listSelFP->show();
    m_c.PanelSelTit->setText(qtexto(impreso.titulo));
    const auto modelo = talvira::maquetar(c, impreso);
    imprimirConDialogo(modelo, m_entorno.recursos, m_entorno.plataforma, ventana);
}
