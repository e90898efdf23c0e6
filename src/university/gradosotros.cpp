#include "university/gradosotros.h"

#include "core/comunes.h"
#include "core/direcciones.h"
#include "core/nombrestextos.h"
#include "core/otrosestudios.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "ui_grados.h"
#include "university/gradosseleccion.h"
#include "widgets/estilo.h"

#include <QTextCursor>

namespace txt = talvira::txt;

namespace {

talvira::Disciplina disciplinaDe(talvira::ModoArtes modo) {
    switch (modo) {
        case talvira::ModoArtes::musica:
            return talvira::Disciplina::musica;
        case talvira::ModoArtes::danza:
            return talvira::Disciplina::danza;
        case talvira::ModoArtes::dramatico:
            return talvira::Disciplina::dramatico;
        default:
            return talvira::Disciplina::plasticas;
    }
}

}  // namespace

OtrosGrados::OtrosGrados(Entorno& entorno, Ui::TForm1& ui, talvira::EstadoGrados& estado,
                         SeleccionGrados& seleccion)
    : m_entorno(entorno), m_ui(ui), m_estado(estado), m_seleccion(seleccion) {}

// ---- Masters -------------------------------------------------------------------------

bool OtrosGrados::mostrarMaster() {
    auto& c = m_entorno.comunes;
    auto& u = m_ui;
    const auto texto = talvira::cargarMaster(c.contexto(m_entorno.plataforma), c.ficheroIdioma("master.txt"));
    if (!texto) return false;
    m_master = *texto;
    m_estado.masterVisible = true;
    m_seleccion.ocultar();

    // The text goes below the register's address.
    const int arriba = u.LabelMaster2->geometry().bottom() + 5;
    u.RichSalidas->setGeometry(m_seleccion.rectSalidas.x(), arriba, m_seleccion.rectSalidas.width(),
                               m_seleccion.rectSalidas.bottom() - arriba + 1);
    u.RichSalidas->clear();
    u.RichSalidas->setFont(fuente(10));
    QStringList lineas;
    for (const auto& l : m_master) lineas << qtexto(l);
    u.RichSalidas->setPlainText(lineas.join(QLatin1Char('\n')));
    u.RichSalidas->moveCursor(QTextCursor::Start);
    m_seleccion.mostrarVista(u.RichSalidas);
    u.LabelMaster->show();
    u.LabelMaster2->setToolTip(QStringLiteral("Clic~Clic - ") + qtexto(c.textos.t(txt::kAbriraNavegador)));
    u.LabelMaster2->show();
    m_seleccion.ponerTitulo(qtexto(c.textos.t(txt::kMaster)));
    u.BotRetroceder->show();
    u.BotImprimir->show();
    return true;
}

void OtrosGrados::cerrarMaster() {
    auto& u = m_ui;
    m_estado.masterVisible = false;
    u.RichSalidas->hide();
    u.RichSalidas->setGeometry(m_seleccion.rectSalidas);
    u.LabelMaster->hide();
    u.LabelMaster2->hide();
}

void OtrosGrados::LabelMaster2Click() {
    abrirDireccion(talvira::direcciones::registroTitulos);
}

// ---- Arts ----------------------------------------------------------------------------

bool OtrosGrados::abrirArtes(talvira::ModoArtes modo) {
    auto& c = m_entorno.comunes;
    auto& u = m_ui;
    const auto d = disciplinaDe(modo);
    int num = 0;
    if (!talvira::cargarTabla(c.contexto(m_entorno.plataforma),
                              c.ficheroIdioma(talvira::ficheroDeDisciplina(d)), c.tablaArtes, num, c.ancho90))
        return false;
    m_artes = talvira::leerFicheroArtes(d, c.tablaArtes, num);
    m_estado.modoArtes = modo;
    m_seleccion.ocultar();
    u.PanelEstrellas->hide();
    u.ListComunidad->hide();
    m_seleccion.ponerTitulo(qtexto(c.textos.t(talvira::textoDeDisciplina(d))));

    // The three arts buttons on the first row, the print button on the second.
    for (QPushButton* b : {u.BotArtesTit, u.BotArtesEsp, u.BotArtesLug, u.BotImprimirN}) b->show();
    u.BotImprimirN->move(u.BotDoblesCar->pos());
    u.PanelCarSel->resize(u.PanelCarSel->width(), u.BotDoblesCar->geometry().bottom() + 1 + u.BotUni->y());
    u.PanelCarSel->show();
    u.BotRetroceder->show();
    BotArtesTitClick();
    return true;
}

void OtrosGrados::salirDeArtes() {
    auto& u = m_ui;
    m_estado.modoArtes = talvira::ModoArtes::ninguno;
    for (QPushButton* b : {u.BotArtesTit, u.BotArtesEsp, u.BotArtesLug}) b->hide();
    u.BotImprimirN->move(m_seleccion.posImprimirN);
    u.ListSel->clear();
    u.ListComunidad->clear();
    u.ListComunidad->hide();
    u.PanelEstrellas->hide();
}

void OtrosGrados::BotArtesTitClick() {
    SeleccionGrados::mostrarLineas(m_ui.ListSel, talvira::seccionTitulos(m_artes));
    m_seleccion.mostrarVista(m_ui.ListSel);
}

bool OtrosGrados::mostrarEspecialidades() {
    auto& u = m_ui;
    const auto lineas = talvira::seccionEspecialidades(m_artes);
    if (m_estado.modoArtes == talvira::ModoArtes::plasticas) {
        // Chosen on the left: the position in the list is the speciality's number.
        SeleccionGrados::mostrarLineas(u.ListComunidad, lineas);
        u.PanelEstrellas->hide();
        u.ListComunidad->show();
        return true;
    }
    SeleccionGrados::mostrarLineas(u.ListSel, lineas);
    m_seleccion.mostrarVista(u.ListSel);
    return false;
}

void OtrosGrados::especialidadClick(int s) {
    if (s < 1) return;
    const auto& c = m_entorno.comunes;
    auto lineas = talvira::centrosPorEspecialidad(m_artes, s, c.tablaComunida);
    if (lineas.empty()) lineas.push_back(c.textos.t(txt::kNoHayCentro));
    SeleccionGrados::mostrarLineas(m_ui.ListSel, lineas);
    m_seleccion.mostrarVista(m_ui.ListSel);
}

bool OtrosGrados::mostrarLugares() {
    auto& u = m_ui;
    const auto& c = m_entorno.comunes;
    if (m_estado.modoArtes == talvira::ModoArtes::plasticas) {
        // The community is chosen on the map (centrosDeComunidad).
        u.ListComunidad->hide();
        u.mapa->restaurar();
        u.PanelEstrellas->show();
        return true;
    }
    SeleccionGrados::mostrarLineas(u.ListSel, talvira::centrosArtes(m_artes, c.tablaComunida));
    m_seleccion.mostrarVista(u.ListSel);
    return false;
}

void OtrosGrados::centrosDeComunidad(int k) {
    const auto& c = m_entorno.comunes;
    SeleccionGrados::mostrarLineas(m_ui.ListSel, talvira::centrosDeComunidad(m_artes, k, c.tablaComunida,
                                                                             c.textos.t(txt::kNoHayCentro)));
    m_seleccion.mostrarVista(m_ui.ListSel);
}

void OtrosGrados::ListSelDblClick(int fila) {
    if (m_estado.modoArtes == talvira::ModoArtes::ninguno) return;
    const auto* item = m_ui.ListSel->item(fila);
    if (!item) return;
    const QString linea = item->text().trimmed();
    if (linea.startsWith(QLatin1String("http")))
        abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos, QUrl(linea));
}

// ---- Other studies -----------------------------------------------------------------

void OtrosGrados::mostrarOtros() {
    auto& c = m_entorno.comunes;
    auto& u = m_ui;
    m_estado.modoOtros = true;
    m_itemOtros = -1;
    m_seleccion.ocultar();
    std::vector<std::string> lineas;
    for (int i = 1; i <= c.numOtros; ++i)
        lineas.push_back(talvira::quitarBlancos(c.tablaOtros[static_cast<std::size_t>(i)]));
    SeleccionGrados::mostrarLineas(u.ListComunidad, lineas);
    u.PanelEstrellas->hide();
    u.ListComunidad->show();
    u.BotRetroceder->show();
}

void OtrosGrados::otrosClick(int fila) {
    auto& c = m_entorno.comunes;
    auto& u = m_ui;
    if (fila < 0 || fila >= c.numOtros) return;
    const std::string_view linea = c.tablaOtros[static_cast<std::size_t>(fila + 1)];
    const auto accion = talvira::accionOtros(fila, linea);
    switch (accion) {
        case talvira::AccionOtros::documento:
            // A path relative to the program's folder, which is the working folder.
            abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                                     direccionDeFichero(talvira::direcciones::documentoDeportes));
            return;
        case talvira::AccionOtros::nada:
            return;
        case talvira::AccionOtros::pagina1:
        case talvira::AccionOtros::pagina2:
        case talvira::AccionOtros::pagina3:
            abrirDireccion(talvira::direccionOtros(accion));
            return;
        case talvira::AccionOtros::descripcion:
            break;
    }
    m_itemOtros = fila;
    m_nombreOtros = talvira::recortar(linea);
    m_descripcionOtros = talvira::descripcionOtros(c.bloquesAsignaot, fila + 1);
    m_seleccion.ponerTitulo(qtexto(m_nombreOtros));
    SeleccionGrados::mostrarLineas(u.ListSel, m_descripcionOtros);
    m_seleccion.mostrarVista(u.ListSel);
    u.BotImprimir->show();
}

void OtrosGrados::abrirDireccion(const std::string& direccion) {
    if (!direccion.empty())
        abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos, QUrl(qtexto(direccion)));
}
