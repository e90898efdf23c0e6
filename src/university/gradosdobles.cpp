#include "university/gradosdobles.h"

#include "core/comunes.h"
#include "core/dobles.h"
#include "core/nombrestextos.h"
#include "startup/entorno.h"
#include "ui_grados.h"
#include "university/gradosseleccion.h"
#include "widgets/estilo.h"

namespace txt = talvira::txt;

DoblesGrados::DoblesGrados(Entorno& entorno, Ui::TForm1& ui, talvira::EstadoGrados& estado,
                           SeleccionGrados& seleccion)
    : m_entorno(entorno), m_ui(ui), m_estado(estado), m_seleccion(seleccion) {}

void DoblesGrados::mostrarMenu() {
    auto& u = m_ui;
    m_gradoDobles = 0;
    m_seleccion.ocultar();
    const auto lineas = talvira::menuDobles(m_entorno.comunes);
    m_estado.lineaDobles.clear();
    for (const auto& l : lineas) m_estado.lineaDobles.push_back(l.grado);
    SeleccionGrados::llenarLista(u.ListComunidad, lineas);
    u.ListComunidad->scrollToTop();
    u.PanelEstrellas->hide();
    u.ListComunidad->show();
    u.BotRetroceder->show();
    m_seleccion.ponerTitulo(qtexto(m_entorno.comunes.textos.t(txt::kDoblesGrados)));
}

void DoblesGrados::menuDoblesClick(int fila) {
    const auto& mapa = m_estado.lineaDobles;
    const int d =
        fila >= 0 && fila < static_cast<int>(mapa.size()) ? mapa[static_cast<std::size_t>(fila)] : 0;
    if (d == 0) return;
    m_gradoDobles = d;
    auto& u = m_ui;
    std::vector<std::string> lineas;
    for (const auto& l : talvira::doblesDeGrado(m_entorno.comunes, d)) lineas.push_back(l.texto);
    SeleccionGrados::mostrarLineas(u.listSel2, lineas);
    u.listSel2->scrollToTop();
    m_seleccion.ponerTitulo(qtexto(m_entorno.comunes.textos.t(txt::kDoblesGrados)));
    m_seleccion.mostrarVista(u.listSel2);
    u.BotImprimir->show();
}

void DoblesGrados::BotDoblesCarClick() {
    m_estado.modoDobles = true;
    m_seleccion.rejillaDeUniversidad = false;
    const auto r = talvira::rejillaDoblesDeGrado(m_entorno.comunes, m_estado.carreraActual);
    m_estado.presente = r.comunidades;
    m_estado.filaComunidad.fill(0);
    m_seleccion.mostrarEnRejilla(r.filas);
    emit estrellasPedidas(m_estado.presente);
}

void DoblesGrados::doblesDeComunidad(int k) {
    m_seleccion.mostrarEnRejilla(talvira::doblesDeComunidad(m_entorno.comunes, m_estado.carreraActual, k));
}

void DoblesGrados::mostrarCentros(int k) {
    auto& u = m_ui;
    const auto r = talvira::centrosDoblesDeComunidad(m_entorno.comunes, k);
    SeleccionGrados::mostrarLineas(u.ListComunidad, r.lineas);
    u.PanelMapa->hide();
    u.PanelEstrellas->hide();
    u.ListComunidad->show();
    m_seleccion.ponerTitulo(qtexto(r.titulo));
}
