// TForm2's questionnaire: starting a run, answering, the results, the area
// details, printing and saving.

#include "questionnaires/itinerarios.h"

#include "core/cuestionarios.h"
#include "core/nombrestextos.h"
#include "core/salidaresultados.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/salidaresultados.h"
#include "ui_itinerarios.h"
#include "widgets/globoayuda.h"
#include "widgets/listaresultados.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace txt = talvira::txt;

namespace {

constexpr int kAyudaInicio = 31, kAyudaContinuar = 30, kAyudaResultados = 32, kAyudaGuardado = 20;

QTableWidgetItem* celda(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

int TForm2::respuesta(int pregunta) const {
    return pregunta >= 1 && static_cast<std::size_t>(pregunta) < m_respuestas.size()
               ? m_respuestas[static_cast<std::size_t>(pregunta)]
               : 1;
}

// ---- Starting a run -----------------------------------------------------------------

void TForm2::BotCuestio1Click() {
    m_n = m_entorno.comunes.numCuestion;
    m_modoPrimeraParte = false;
    m_primeraParteSuperada = false;
    empezar();
}

void TForm2::BotCuestio3Click() {
    m_n = std::min(talvira::kPrimeraParte, m_entorno.comunes.numCuestion);
    m_modoPrimeraParte = true;
    m_primeraParteSuperada = false;
    empezar();
}

void TForm2::BotCuestio2Click() {
    auto& c = m_entorno.comunes;
    c.nombreAlumno.clear();
    emit cuestionarioGMPedido();
}

void TForm2::empezar() {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    // A damaged questionnaire has been reported at creation: there is nothing to ask.
    if (!talvira::cuestionarioESOUtilizable(c)) return;
    for (QWidget* w : {static_cast<QWidget*>(u.ListresCues), static_cast<QWidget*>(u.BotContinuar),
                       static_cast<QWidget*>(u.PanelCar), static_cast<QWidget*>(u.ImpResul),
                       static_cast<QWidget*>(u.grabar), static_cast<QWidget*>(u.PanelMenu),
                       static_cast<QWidget*>(u.PanelMenu2), static_cast<QWidget*>(u.LabelAviso)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(u.PanelCuestio), static_cast<QWidget*>(u.Gcuestio),
                       static_cast<QWidget*>(u.BotResCues), static_cast<QWidget*>(u.AcabarCues)})
        w->show();
    u.PanelCuestio->raise();
    u.BotResCues->setText(qtexto(c.textos.t(txt::kVerResultadosEso)));
    m_resultadosVisibles = false;
    m_pantalla = Pantalla::preguntas;

    if (m_cuestionarioAcabado && m_cuestionarioIniciado) {
        if (m_entorno.plataforma.preguntarEnCaja(qtexto(c.textos.t(txt::kQuieresEmpezarNuevo)))) {
            m_cuestionarioAcabado = false;
            m_cuestionarioIniciado = false;
            c.nombreAlumno.clear();
            m_avisoLimiteDisponible = true;
        } else {
            m_n = c.numCuestion;
            m_modoPrimeraParte = false;
        }
    }
    mostrarAyuda(m_primeraParteSuperada ? kAyudaContinuar : kAyudaInicio);

    const auto total = static_cast<std::size_t>(c.numCuestion) + 1;
    if (m_respuestas.size() != total) {
        m_respuestas.assign(total, 1);
        m_llena.assign(total, false);
        m_contestada.assign(total, false);
    }
    int seleccion = 1;
    if (!m_cuestionarioIniciado) {
        m_cuestionarioIniciado = true;
        // opened by the assistant, the keyboard stays off the grid (which a window
        // shown for the first time would otherwise give it, the first in its chain)
        if (desdeAsistente())
            setFocus();
        else
            u.Gcuestio->setFocus();
        const int desde = m_primeraParteSuperada ? talvira::kPrimeraParte + 1 : 1;
        const int hasta = m_primeraParteSuperada ? c.numCuestion : m_n;
        for (int i = desde; i <= hasta; ++i) llenarFila(i);
        if (m_primeraParteSuperada) seleccion = talvira::kPrimeraParte + 1;
    }
    // Rows never filled (a first part ended, then the whole questionnaire kept) are filled now.
    for (int i = 1; i <= m_n; ++i)
        if (!m_llena[static_cast<std::size_t>(i)]) llenarFila(i);
    mostrarFilas();
    u.Gcuestio->selectRow(std::min(seleccion, m_n) - 1);
    if (auto* elegida = u.Gcuestio->item(std::min(seleccion, m_n) - 1, 0)) u.Gcuestio->scrollToItem(elegida);
}

void TForm2::llenarFila(int i) {
    const auto k = static_cast<std::size_t>(i);
    m_respuestas[k] = 1;
    m_llena[k] = true;
    m_contestada[k] = false;
}

void TForm2::mostrarFilas() {
    const auto& T = m_entorno.comunes.textos;
    auto& g = *m_ui->Gcuestio;
    g.clearContents();
    g.setRowCount(m_n);
    g.setHorizontalHeaderLabels(
        {qtexto(T.t(txt::kCuestionarioEso)), qtexto(T.t(txt::kRespuesta)), QStringLiteral("Not")});
    for (int i = 1; i <= m_n; ++i) {
        g.setItem(i - 1, 0, celda(qtexto(talvira::preguntaESO(m_entorno.comunes, i).texto)));
        ponerRespuestaEnFila(i);
    }
}

void TForm2::ponerRespuestaEnFila(int i) {
    const auto& c = m_entorno.comunes;
    const auto q = talvira::preguntaESO(c, i);
    const bool contestada = m_contestada[static_cast<std::size_t>(i)];
    const int r = respuesta(i);
    auto& g = *m_ui->Gcuestio;
    g.setItem(
        i - 1, 1,
        celda(contestada ? qtexto(talvira::etiquetaRespuesta(c.textos, q.tipoRespuesta, r)) : QString()));
    g.setItem(i - 1, 2, celda(contestada ? qtexto(talvira::marcasRespuesta(q.tipoRespuesta, r)) : QString()));
}

// ---- Answering ----------------------------------------------------------------------

void TForm2::GcuestioClick() {
    const int i = m_ui->Gcuestio->currentRow() + 1;
    if (m_pantalla != Pantalla::preguntas || i < 1 || i > m_n) return;
    const auto k = static_cast<std::size_t>(i);
    m_respuestas[k] = talvira::siguienteRespuesta(m_respuestas[k],
                                                  talvira::preguntaESO(m_entorno.comunes, i).tipoRespuesta);
    m_contestada[k] = true;
    ponerRespuestaEnFila(i);
}

bool TForm2::GcuestioKeyPress(int tecla) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        GcuestioClick();
        return true;
    }
    // The right and left arrows step the current question's answer; a digit chooses it.
    const int i = m_ui->Gcuestio->currentRow() + 1;
    if (m_pantalla != Pantalla::preguntas || i < 1 || i > m_n) return false;
    const auto k = static_cast<std::size_t>(i);
    const int tipo = talvira::preguntaESO(m_entorno.comunes, i).tipoRespuesta;
    int respuesta = 0;
    if (tecla == Qt::Key_Right)
        respuesta = talvira::siguienteRespuesta(m_respuestas[k], tipo);
    else if (tecla == Qt::Key_Left)
        respuesta = talvira::anteriorRespuesta(m_respuestas[k], tipo);
    else if (tecla >= Qt::Key_1 && tecla <= Qt::Key_9)
        respuesta = talvira::respuestaNumero(tecla - Qt::Key_0, tipo);
    else
        return false;
    if (respuesta == 0) return true;  // a digit the question has no answer for
    m_respuestas[k] = respuesta;
    m_contestada[k] = true;
    ponerRespuestaEnFila(i);
    return true;
}

// ---- Results ----------------------------------------------------------------------------

void TForm2::BotResCuesClick() {
    auto& c = m_entorno.comunes;
    if (m_resultadosVisibles) {
        ocultarResultados();
        return;
    }
    if (m_modoPrimeraParte) {
        const auto d = talvira::diagnosticoPrimeraParte(c, m_respuestas, m_avisoLimiteDisponible);
        m_primeraParteSuperada = d.superada;
        mostrarResultados(d.lineas, false);
        auto& u = *m_ui;
        u.BotContinuar->move(u.AcabarCues->geometry().right() + 1 + 10, u.AcabarCues->y() - 4);
        u.BotContinuar->show();
        u.ImpResul->hide();
        u.grabar->hide();
    } else {
        m_resultados = talvira::resultadosESO(c, m_respuestas, m_n);
        mostrarResultados(m_resultados->lineas, true);
        m_ui->ImpResul->show();
        m_ui->grabar->show();
    }
}

void TForm2::mostrarResultados(const std::vector<std::string>& lineas, bool completos) {
    auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(u.PanelCar), static_cast<QWidget*>(u.PanelMenu),
                       static_cast<QWidget*>(u.Gcuestio)})
        w->hide();
    u.BotResCues->setText(qtexto(c.textos.t(txt::kRevisarRespuestas)));
    u.ImpResul->setText(qtexto(c.textos.t(txt::kImprimirResultados)));
    if (completos) mostrarAyuda(kAyudaResultados);
    u.ListresCues->setFont(fuenteFija((completos ? 11 : 13) + c.ajusteLetra, true));
    QStringList texto;
    QList<int> dibujos;
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        texto << qtexto(lineas[k]);
        const int linea = static_cast<int>(k) + 1;
        int dibujo = completos ? talvira::iconoDeArea(m_resultados->areaDeLinea(linea)) : -1;
        // the second line of the second part lines up with the one above it
        if (completos && linea == talvira::ResultadosESO::kLineaSegundaParte + 1) dibujo = kSitioSinDibujo;
        dibujos << dibujo;
    }
    u.ListresCues->ponerLineas(texto, dibujos);
    u.ListresCues->show();
    m_resultadosVisibles = true;
    m_pantalla = Pantalla::resultados;
}

void TForm2::ocultarResultados() {
    auto& u = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(u.PanelCar), static_cast<QWidget*>(u.ListresCues),
                       static_cast<QWidget*>(u.grabar), static_cast<QWidget*>(u.ImpResul),
                       static_cast<QWidget*>(u.LabelAviso)})
        w->hide();
    u.Gcuestio->show();
    u.BotResCues->setText(qtexto(m_entorno.comunes.textos.t(txt::kVerResultadosEso)));
    m_resultadosVisibles = false;
    m_pantalla = Pantalla::preguntas;
}

void TForm2::acabarCuesClick() {
    auto& u = *m_ui;
    for (QWidget* w : {static_cast<QWidget*>(u.botCuestio), static_cast<QWidget*>(u.BitAcabarLogse),
                       static_cast<QWidget*>(u.PanelMenu), static_cast<QWidget*>(u.PanelMenu2)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(u.PanelCuestio), static_cast<QWidget*>(u.PanelCar),
                       static_cast<QWidget*>(u.ListresCues), static_cast<QWidget*>(u.ImpResul),
                       static_cast<QWidget*>(u.grabar), static_cast<QWidget*>(u.BotContinuar),
                       static_cast<QWidget*>(u.LabelAviso)})
        w->hide();
    m_cuestionarioAcabado = true;
    m_resultadosVisibles = false;
    m_pantalla = Pantalla::menu;
    if (desdeAsistente()) volver();
}

void TForm2::BotContinuarClick() {
    m_ui->BotContinuar->hide();
    if (m_primeraParteSuperada) {
        m_cuestionarioAcabado = false;
        m_cuestionarioIniciado = false;
        m_modoPrimeraParte = false;
        m_n = m_entorno.comunes.numCuestion;
        empezar();
        return;
    }
    acabarCuesClick();
    emit cuestionarioGMPedido();
}

// ---- Area details ------------------------------------------------------------------------

namespace {

// The k-th top-area line (1..6) under list row `fila`, or 0.
int areaEnFila(int fila) {
    const int k = fila + 1 - talvira::ResultadosESO::kPrimeraArea + 1;
    return k >= 1 && k <= talvira::ResultadosESO::kAreasMostradas ? k : 0;
}

}  // namespace

void TForm2::ListresCuesMouseMove(int fila, QPoint posicion) {
    auto& u = *m_ui;
    if (m_modoPrimeraParte || !m_resultados || areaEnFila(fila) == 0) {
        u.LabelAviso->hide();
        return;
    }
    const QPoint enVentana = u.ListresCues->mapTo(cliente(), posicion);
    u.LabelAviso->move(enVentana.x(), enVentana.y() + 17);
    u.LabelAviso->show();
    u.LabelAviso->raise();
}

void TForm2::ListresCuesClick(int fila) {
    const int k = areaEnFila(fila);
    if (m_modoPrimeraParte || !m_resultados || k == 0) return;
    m_areaDetallada = m_resultados->areaMostrada(k);
    m_detalles = talvira::detallesDeArea(m_entorno.comunes, m_areaDetallada);
    auto& u = *m_ui;
    u.ListCar->clear();
    QFont negrita = u.ListCar->font();
    negrita.setBold(true);
    for (const auto& l : m_detalles) {
        auto* item = new QListWidgetItem(qtexto(l), u.ListCar);
        // the area's name and the headings of its studies
        if (l.rfind("- ", 0) == 0 || item == u.ListCar->item(0)) {
            item->setFont(negrita);
            item->setForeground(qcolor(m_entorno.comunes.colorTitulo));
        }
    }
    u.LabelAviso->hide();
    u.PanelCar->show();
    u.PanelCar->raise();
    m_pantalla = Pantalla::detalles;
}

void TForm2::cerrarDetalles() {
    m_ui->PanelCar->hide();
    if (m_pantalla == Pantalla::detalles) m_pantalla = Pantalla::resultados;
}

void TForm2::BotCerrarMouseUp() {
    cerrarDetalles();
}
void TForm2::ListCarClick() {
    cerrarDetalles();
}

// ---- Printing and saving --------------------------------------------------------------------

void TForm2::ImpResulClick() {
    auto& c = m_entorno.comunes;
    if (!m_resultados || !pedirNombreAlumno(m_entorno, c.nombreAlumno)) return;
    imprimirResultados(m_entorno,
                       talvira::impresoDeResultados(c.nombreAlumno, m_resultados->lineas,
                                                    {talvira::ResultadosESO::kNegritas.begin(),
                                                     talvira::ResultadosESO::kNegritas.end()}),
                       this);
}

void TForm2::grabarClick() {
    auto& c = m_entorno.comunes;
    if (!m_resultados || !pedirNombreAlumno(m_entorno, c.nombreAlumno)) return;
    if (!guardarResultados(m_entorno, this, c.nombreAlumno,
                           talvira::textoDeResultados(c.nombreAlumno, m_resultados->lineas)))
        return;
    cerrarDetalles();
    mostrarAyuda(kAyudaGuardado);
}

void TForm2::BotImpTitMouseUp() {
    auto& c = m_entorno.comunes;
    if (m_detalles.empty() || !pedirNombreAlumno(m_entorno, c.nombreAlumno)) return;
    imprimirResultados(m_entorno, talvira::impresoDeDetalles(c, m_detalles), this);
}
