#include "university/calculadora.h"

#include "core/comunes.h"
#include "core/fichero.h"
#include "core/informe.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/plataforma.h"
#include "ui_calculadora.h"
#include "widgets/degradado.h"
#include "widgets/estilo.h"
#include "widgets/rejilla.h"

#include <QCloseEvent>
#include <QCollator>
#include <QHeaderView>

#include <algorithm>

using namespace talvira;
using namespace talvira::textosNota;

namespace {

constexpr int kColumnas = 5;

QString marca(double nota) {
    return qtexto(textoNotaAdmision(nota));
}

}  // namespace

TFormNota::TFormNota(Entorno& entorno, const DatosUniversidad& datos)
    : VentanaDiseno(entorno, QStringLiteral("FormNota")), m_datos(datos) {}

void TFormNota::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    ponerDegradado(*u.ImageFondo, qcolor(c.colorGranate));
    u.ImageFondo->lower();
    ponerTitulo(*u.LabelTitulo, c.colorTitulo);
    for (QLabel* l : {u.LabelMedia, u.LabelGeneral, u.LabelEspecifica}) l->setFont(fuente(11, true));
    u.LabelResumen->setFont(fuente(11, true));
    for (QLineEdit* e : {u.EditMedia, u.EditGeneral, u.EditNota1, u.EditNota2}) {
        e->setFont(fuente(11));
        e->setMaxLength(6);
        e->setAlignment(Qt::AlignRight);
    }
    auto& t = *u.TablaAlcance;
    prepararTabla(t, {184, 104, 60, 46, 64});
    t.horizontalHeader()->setStretchLastSection(true);
    t.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t.setTabKeyNavigation(false);
    u.ListPasos->setWordWrap(true);
}

void TFormNota::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(kTitulo) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    u.LabelTitulo->setText(T(kTitulo));
    u.ListPasos->setAccessibleName(T(txt::kListaPasosNota));
    u.LabelMedia->setText(T(kMedia));
    u.LabelGeneral->setText(T(kGeneral));
    u.LabelEspecifica->setText(T(kEspecifica));
    u.BotCalcular->setText(T(kCalcular));
    u.BotPorGrado->setText(T(kPorGrado));
    u.BotPorComunidad->setText(T(kPorComunidad));
    u.LabelMuestra->setText(T(kMuestra));
    u.BotImprimir->setText(T(txt::kImprimir));
    u.BotSalir->setText(T(txt::kRetroceder));
    for (QComboBox* m : {u.ComboMateria1, u.ComboMateria2}) m->addItem(T(kNinguna), 0);
}

void TFormNota::conectar() {
    auto& u = *m_ui;
    connect(u.BotCalcular, &QPushButton::clicked, this, &TFormNota::BotCalcularClick);
    for (QLineEdit* e : {u.EditMedia, u.EditGeneral, u.EditNota1, u.EditNota2})
        connect(e, &QLineEdit::returnPressed, this, &TFormNota::BotCalcularClick);
    connect(u.BotPorGrado, &QPushButton::clicked, this, [this] { mostrarPantalla(Pantalla::porGrado); });
    connect(u.BotPorComunidad, &QPushButton::clicked, this,
            [this] { mostrarPantalla(Pantalla::porComunidad); });
    connect(u.ComboGrado, &QComboBox::activated, this,
            [this](int i) { elegirGrado(m_ui->ComboGrado->itemData(i).toInt()); });
    connect(u.ComboComunidad, &QComboBox::activated, this,
            [this](int i) { elegirComunidad(m_ui->ComboComunidad->itemData(i).toInt()); });
    connect(u.TablaAlcance, &QTableWidget::currentCellChanged, this,
            [this](int fila, int, int, int) { TablaAlcanceClick(fila); });
    connect(u.BotImprimir, &QPushButton::clicked, this, &TFormNota::BotImprimirClick);
    connect(u.BotSalir, &QPushButton::clicked, this, &TFormNota::BotSalirClick);
}

// The lists of degrees and communities and the weighting rules: what only an
// opened calculator needs.
void TFormNota::primeraVista() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    u.ComboGrado->addItem(qtexto(c.textos.t(kEligeGrado)), 0);
    std::vector<std::pair<QString, int>> grados;
    for (int d = 1; d <= numGrados(c); ++d)
        if (!ofertasGrado(c, d).empty()) grados.emplace_back(qtexto(nombreCarreraRecortado(c, d)), d);
    QCollator orden;
    std::sort(grados.begin(), grados.end(),
              [&](const auto& a, const auto& b) { return orden.compare(a.first, b.first) < 0; });
    for (const auto& [nombre, d] : grados) u.ComboGrado->addItem(nombre, d);
    u.ComboComunidad->addItem(qtexto(c.textos.t(kEligeComunidad)), 0);
    for (int k = 1; k <= c.numComunida; ++k) u.ComboComunidad->addItem(qtexto(nombreComunidad(c, k)), k);
    // A missing or damaged file leaves every university without a table: the
    // calculator then counts the access mark alone and says so row by row.
    if (auto lineas = leerLineas("ponderac")) {
        std::vector<std::string> utf8;
        for (const auto& l : *lineas) utf8.push_back(latinAUtf8(l));
        m_reglas = leerReglasPonderacion(utf8);
    }
    // The subjects offered are those that weigh for some degree, by name.
    std::vector<std::pair<QString, int>> materias;
    for (const int m : materiasQuePonderan(c, m_reglas, m_datos.numMaterias()))
        materias.emplace_back(qtexto(recortar(nombreMateria(m_datos, m))), m);
    std::sort(materias.begin(), materias.end(),
              [&](const auto& a, const auto& b) { return orden.compare(a.first, b.first) < 0; });
    for (QComboBox* combo : {u.ComboMateria1, u.ComboMateria2})
        for (const auto& [nombre, m] : materias) combo->addItem(nombre, m);
}

void TFormNota::abrir(QWidget* desde) {
    asegurarControles();  // may come before the window is first shown
    m_desde = desde;
    mostrarPantalla(m_pantalla);
    if (!m_notas) {
        m_ui->ListPasos->clear();
        m_ui->ListPasos->addItem(qtexto(m_entorno.comunes.textos.t(kEscribeNotas)));
    }
    show();
    raise();
    activateWindow();
    if (desde) desde->hide();
    m_ui->EditMedia->setFocus();
}

std::optional<NotasPau> TFormNota::leerNotas() {
    auto& u = *m_ui;
    const auto& t = m_entorno.comunes.textos;
    const auto nota = [&](QLineEdit* e, bool obligatoria) -> std::optional<double> {
        const auto texto = e->text().toStdString();
        if (!obligatoria && recortar(texto).empty()) return 0.0;
        auto n = leerNota(texto);
        if (!n) {
            m_entorno.plataforma.mostrarMensaje(qtexto(t.t(kNotaFuera)));
            e->setFocus();
            e->selectAll();
        }
        return n;
    };
    NotasPau n;
    const auto media = nota(u.EditMedia, true);
    if (!media) return std::nullopt;
    const auto general = nota(u.EditGeneral, true);
    if (!general) return std::nullopt;
    n.mediaBachillerato = *media;
    n.faseGeneral = *general;
    const std::pair<QComboBox*, QLineEdit*> especificas[] = {{u.ComboMateria1, u.EditNota1},
                                                             {u.ComboMateria2, u.EditNota2}};
    for (std::size_t k = 0; k < 2; ++k) {
        const int materia = especificas[k].first->currentData().toInt();
        if (materia == 0) continue;
        const auto e = nota(especificas[k].second, true);
        if (!e) return std::nullopt;
        n.especificas[k] = {materia, *e};
    }
    if (const auto error = validarNotas(n, m_datos.numMaterias()); error != ErrorNotas::ninguno) {
        m_entorno.plataforma.mostrarMensaje(qtexto(mensajeNotas(t, error)));
        QWidget* culpable = u.EditMedia;
        if (error == ErrorNotas::generalFuera) culpable = u.EditGeneral;
        if (error == ErrorNotas::materiaRepetida) culpable = u.ComboMateria2;
        culpable->setFocus();
        return std::nullopt;
    }
    return n;
}

void TFormNota::BotCalcularClick() {
    m_notas = leerNotas();
    actualizar();
}

void TFormNota::mostrarPantalla(Pantalla p) {
    m_pantalla = p;
    auto& u = *m_ui;
    const bool porGrado = p == Pantalla::porGrado;
    u.BotPorGrado->setChecked(porGrado);
    u.BotPorComunidad->setChecked(!porGrado);
    u.ComboGrado->setVisible(porGrado);
    u.ComboComunidad->setVisible(!porGrado);
    actualizar();
}

void TFormNota::elegirGrado(int grado) {
    m_grado = grado;
    actualizar();
}

void TFormNota::elegirComunidad(int comunidad) {
    m_comunidad = comunidad;
    actualizar();
}

// The rows of the current screen for the marks accepted, and the access steps.
void TFormNota::actualizar() {
    const auto& c = m_entorno.comunes;
    const auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    const bool porGrado = m_pantalla == Pantalla::porGrado;
    m_filas.clear();
    if (m_notas) {
        if (porGrado && m_grado > 0)
            m_filas = alcanceGrado(c, m_reglas, m_datos.numMaterias(), *m_notas, m_grado);
        else if (!porGrado && m_comunidad > 0)
            m_filas = alcanceComunidad(c, m_reglas, m_datos.numMaterias(), *m_notas, m_comunidad);
    }
    auto& t = *u.TablaAlcance;
    const QStringList cabeceras =
        porGrado ? QStringList{T(kUniversidad), T(kComunidad), T(kTuNota), T(kCorte), T(kDiferencia)}
                 : QStringList{T(kGrado), T(kUniversidad), T(kTuNota), T(kCorte), T(kDiferencia)};
    t.setHorizontalHeaderLabels(cabeceras);
    t.setRowCount(static_cast<int>(m_filas.size()));
    const QColor llega = qcolor(c.colorVerde).darker(160), noLlega = qcolor(c.colorGranate);
    for (int i = 0; i < t.rowCount(); ++i) {
        const auto& f = m_filas[static_cast<std::size_t>(i)];
        const QString celdas[kColumnas] = {
            qtexto(porGrado ? recortar(nombreUniversidad(c, f.universidad))
                            : nombreCarreraRecortado(c, f.grado)),
            qtexto(porGrado ? nombreComunidad(c, f.comunidad)
                            : recortar(nombreUniversidad(c, f.universidad))),
            marca(f.admision.total),
            f.sinCorte() ? QStringLiteral("-") : qtexto(recortar(textoNota(f.corte))),
            qtexto(textoMargen(f.margen))};
        for (int k = 0; k < kColumnas; ++k) {
            auto* celda = new QTableWidgetItem(celdas[k]);
            celda->setForeground(f.alcanza ? llega : noLlega);
            if (k >= 2) celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (k < 2) celda->setToolTip(celdas[k]);  // names longer than their column
            if (k == 3 && f.sinCorte()) celda->setToolTip(T(kSinCorte));
            t.setItem(i, k, celda);
        }
    }
    t.scrollToTop();
    if (!m_notas)
        u.LabelResumen->clear();
    else if (porGrado)
        u.LabelResumen->setText(m_grado > 0 ? qtexto(resumenAlcance(c.textos, m_filas)) : T(kEligeGrado));
    else
        u.LabelResumen->setText(m_comunidad > 0 ? T(kAlcanceEn) + QLatin1Char(' ') +
                                                      qtexto(nombreComunidad(c, m_comunidad))
                                                : T(kEligeComunidad));
    u.LabelPista->setText(m_filas.empty() ? QString() : T(kPistaFila));
    u.BotImprimir->setEnabled(m_notas && !m_filas.empty());
    if (m_notas) mostrarPasos(nullptr);
}

void TFormNota::mostrarPasos(const Alcance* fila) {
    const auto& c = m_entorno.comunes;
    auto& l = *m_ui->ListPasos;
    l.clear();
    for (const auto& s : pasosAcceso(c.textos, *m_notas)) l.addItem(qtexto(s));
    if (!fila) return;
    l.addItem(QString());
    l.addItem(qtexto(nombreCarreraRecortado(c, fila->grado)));
    l.addItem(qtexto(recortar(nombreUniversidad(c, fila->universidad))));
    if (!fila->conTabla) l.addItem(qtexto(c.textos.t(kSinTabla)));
    for (const auto& s : pasosAdmision(c.textos, m_datos.materias, fila->admision)) l.addItem(qtexto(s));
}

void TFormNota::TablaAlcanceClick(int fila) {
    if (!m_notas || fila < 0 || fila >= static_cast<int>(m_filas.size())) return;
    mostrarPasos(&m_filas[static_cast<std::size_t>(fila)]);
}

void TFormNota::BotImprimirClick() {
    if (!m_notas || m_filas.empty()) return;
    auto& c = m_entorno.comunes;
    const bool porGrado = m_pantalla == Pantalla::porGrado;
    const auto impreso = impresoAlcance(c, m_datos.materias, *m_notas, m_filas, porGrado ? m_grado : 0,
                                        porGrado ? 0 : m_comunidad);
    imprimirConDialogo(maquetar(c, impreso), m_entorno.recursos, m_entorno.plataforma, this);
}

void TFormNota::BotSalirClick() {
    hide();
    if (m_desde) m_desde->show();
}

void TFormNota::closeEvent(QCloseEvent* e) {
    e->accept();
    BotSalirClick();
}
