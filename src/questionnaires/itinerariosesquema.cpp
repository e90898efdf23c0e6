// The ESO window's side of the itineraries chart: the chart panel is created with
// the window, opened by the chart button, and its requests for other windows
// become the window's own signals.

#include "questionnaires/esquemaitinerarios.h"
#include "questionnaires/itinerarios.h"
#include "ui_itinerarios.h"

void TForm2::prepararEsquema() {
    m_esquema = new PanelEsquema(m_entorno, *this, *m_ui);
    connect(m_ui->BotItinerarios, &QPushButton::clicked, this, &TForm2::BotItinerariosClick);
    connect(m_esquema, &PanelEsquema::certificadosPedidos, this, &TForm2::certificadosPedidos);
    connect(m_esquema, &PanelEsquema::basicaPedida, this, &TForm2::basicaPedida);
    connect(m_esquema, &PanelEsquema::gradoMedioPedido, this, &TForm2::gradoMedioPedido);
}

void TForm2::BotItinerariosClick() {
    m_pantalla = Pantalla::esquema;
    esquema().abrir();
}
