#include "questionnaires/orientador.h"

#include "core/comunes.h"
#include "core/configuracion.h"
#include "core/fichero.h"
#include "core/informe.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/impresora.h"
#include "startup/plataforma.h"
#include "ui_orientador.h"
#include "widgets/degradado.h"
#include "widgets/estilo.h"
#include "widgets/rejilla.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>

#include <cstdlib>
#include <fstream>

using namespace talvira;
using namespace talvira::textosSala;

namespace {

constexpr int kColumnas = 8;

// A cell that sorts by its text, or by the number it shows.
QTableWidgetItem* celda(const QString& texto, bool numero = false) {
    auto* c = new QTableWidgetItem(texto);
    if (numero) {
        c->setData(Qt::DisplayRole, texto.toDouble());
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    c->setToolTip(texto);
    return c;
}

QString unidas(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& x : v) l << qtexto(x);
    return l.join(QStringLiteral("; "));
}

}  // namespace

TFormOrientador::TFormOrientador(Entorno& entorno)
    : VentanaDiseno(entorno, QStringLiteral("FormOrientador")) {}

std::string TFormOrientador::ficheroCarpetaRecordada() {
    return rutaUsuario(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), "orientador");
}

void TFormOrientador::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    ponerDegradado(*u.ImageFondo, qcolor(c.colorVerde));
    u.ImageFondo->lower();
    ponerTitulo(*u.LabelTitulo, c.colorTitulo);
    for (QLabel* l : {u.LabelGrafico, u.LabelResumen}) l->setFont(fuente(10, true));
    prepararTabla(*u.TablaAlumnos, {120, 90, 90, 44, 160, 120, 120, 160});
    u.TablaAlumnos->setTabKeyNavigation(false);
    u.Grafico->ponerDibujos({}, qcolor(c.colorPanel));
}

void TFormOrientador::ponerTextos() {
    const auto& c = m_entorno.comunes;
    const auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    setWindowTitle(T(kTitulo) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    u.LabelTitulo->setText(T(kTitulo));
    u.BotCarpeta->setText(T(kElegirCarpeta));
    u.LabelPrivacidad->setText(T(kPrivacidad));
    u.LabelGrafico->setText(T(kTituloGrafico));
    u.BotCsv->setText(T(kCsv));
    u.BotImprimir->setText(T(txt::kImprimir));
    u.BotSalir->setText(T(txt::kRetroceder));
    u.TablaAlumnos->setHorizontalHeaderLabels({T(kAlumno), T(kCuestionario), T(kFecha), T(kNota), T(kLista1),
                                               T(kLista2), T(kLista3), T(kRecomendacion)});
    u.ComboCuestionario->addItem(T(kTodos), -1);
    for (const auto tipo : {TipoResultado::eso, TipoResultado::consejo, TipoResultado::profesiones})
        u.ComboCuestionario->addItem(T(nombreTipo(tipo)), static_cast<int>(tipo));
}

void TFormOrientador::conectar() {
    auto& u = *m_ui;
    connect(u.BotCarpeta, &QPushButton::clicked, this, &TFormOrientador::BotCarpetaClick);
    connect(u.ComboCuestionario, &QComboBox::activated, this, &TFormOrientador::filtrar);
    connect(u.ComboArea, &QComboBox::activated, this, &TFormOrientador::filtrar);
    connect(u.BotCsv, &QPushButton::clicked, this, &TFormOrientador::BotCsvClick);
    connect(u.BotImprimir, &QPushButton::clicked, this, &TFormOrientador::BotImprimirClick);
    connect(u.BotSalir, &QPushButton::clicked, this, &TFormOrientador::BotSalirClick);
}

void TFormOrientador::abrir() {
    asegurarControles();  // may come before the window is first shown
    std::string carpeta;
    if (const auto l = leerLineas(ficheroCarpetaRecordada(), 1, 4096); l && !l->empty()) carpeta = l->front();
    if (!carpeta.empty() && QDir(QFile::decodeName(QByteArray::fromStdString(carpeta))).exists())
        leerCarpeta(carpeta);
    else
        leerCarpeta({});
    show();
    raise();
    activateWindow();
}

void TFormOrientador::BotCarpetaClick() {
    const QString inicio = m_carpeta.empty() ? QDir::homePath() : QFile::decodeName(m_carpeta.c_str());
    const QString elegida =
        m_entorno.plataforma.dialogoCarpeta(this, qtexto(m_entorno.comunes.textos.t(kElegirCarpeta)), inicio);
    if (elegida.isEmpty()) return;
    const std::string carpeta = QFile::encodeName(elegida).toStdString();
    leerCarpeta(carpeta);
    // Remembered for the next time; a folder that cannot be written only forgets it.
    const auto fichero = ficheroCarpetaRecordada();
    if (fichero.empty()) return;
    QDir().mkpath(QFileInfo(QFile::decodeName(fichero.c_str())).absolutePath());
    std::ofstream(fichero, std::ios::trunc) << carpeta << '\n';
}

void TFormOrientador::leerCarpeta(const std::string& carpeta) {
    m_carpeta = carpeta;
    m_ficheros = carpeta.empty() ? std::vector<FicheroResultado>{} : leerCarpetaResultados(carpeta);
    // The areas of the filter: every area a student has among their first three.
    auto& areas = *m_ui->ComboArea;
    const QString actual = areas.currentIndex() > 0 ? areas.currentText() : QString();
    areas.clear();
    areas.addItem(qtexto(m_entorno.comunes.textos.t(kTodasAreas)));
    for (const auto& a : resumirClase(m_ficheros, std::nullopt, {}).areas) areas.addItem(qtexto(a.nombre));
    areas.setCurrentIndex(std::max(0, areas.findText(actual)));
    filtrar();
}

std::optional<TipoResultado> TFormOrientador::tipoFiltrado() const {
    const int t = m_ui->ComboCuestionario->currentData().toInt();
    if (t < 0) return std::nullopt;
    return static_cast<TipoResultado>(t);
}

std::string TFormOrientador::areaFiltrada() const {
    return m_ui->ComboArea->currentIndex() > 0 ? m_ui->ComboArea->currentText().toStdString() : std::string();
}

void TFormOrientador::filtrar() {
    const auto& c = m_entorno.comunes;
    const auto T = [&c](int n) { return qtexto(c.textos.t(n)); };
    auto& u = *m_ui;
    m_resumen = resumirClase(m_ficheros, tipoFiltrado(), areaFiltrada());
    llenarTabla();
    u.LabelCarpeta->setText(m_carpeta.empty() ? T(kSinCarpeta) : QFile::decodeName(m_carpeta.c_str()));
    const auto leidos = std::count_if(m_ficheros.begin(), m_ficheros.end(),
                                      [](const auto& f) { return f.resultado.has_value(); });
    u.LabelResumen->setText(qtexto(
        rellenar(c.textos.t(kLeidos),
                 {std::to_string(leidos), std::to_string(static_cast<long>(m_ficheros.size()) - leidos)})));
    u.Grafico->mostrar(graficoAreas(m_resumen, u.Grafico->width()));
    const auto& b = m_resumen.bandas;
    u.LabelBandas->setText(T(kBandas) + QStringLiteral(":\n< 4,4: %1    4,4 - 5: %2\n5 - 6: %3    > 6: %4")
                                            .arg(b[0])
                                            .arg(b[1])
                                            .arg(b[2])
                                            .arg(b[3]));
    QStringList gm;
    for (const auto& n : m_resumen.haciaGradoMedio) gm << qtexto(n);
    u.LabelHaciaGm->setText(T(kHaciaGm) + QLatin1Char('\n') +
                            (gm.isEmpty() ? T(kNinguno) : gm.join(QStringLiteral(", "))));
    u.BotCsv->setEnabled(m_resumen.leidos > 0);
    u.BotImprimir->setEnabled(m_resumen.leidos > 0);
}

void TFormOrientador::llenarTabla() {
    const auto& c = m_entorno.comunes;
    auto& t = *m_ui->TablaAlumnos;
    t.setSortingEnabled(false);
    t.setRowCount(0);
    const auto tipo = tipoFiltrado();
    const auto area = areaFiltrada();
    for (const auto& f : m_ficheros) {
        if (f.resultado && !pasaFiltro(*f.resultado, tipo, area)) continue;
        if (!f.resultado && (tipo || !area.empty())) continue;
        const int fila = t.rowCount();
        t.insertRow(fila);
        if (!f.resultado) {
            // A file that is not a result: its name and why, greyed.
            const QString cols[kColumnas] = {qtexto(f.fichero),
                                             qtexto(c.textos.t(textoMotivo(f.motivo))),
                                             qtexto(f.fecha),
                                             {},
                                             {},
                                             {},
                                             {},
                                             {}};
            for (int k = 0; k < kColumnas; ++k) {
                auto* x = celda(cols[k]);
                x->setForeground(Qt::gray);
                t.setItem(fila, k, x);
            }
            continue;
        }
        const auto& r = *f.resultado;
        t.setItem(fila, 0, celda(qtexto(r.nombre)));
        t.setItem(fila, 1, celda(qtexto(c.textos.t(nombreTipo(r.tipo)))));
        t.setItem(fila, 2, celda(qtexto(f.fecha)));
        t.setItem(fila, 3, r.notaGlobal ? celda(qtexto(textoNotaGlobal(*r.notaGlobal)), true) : celda({}));
        for (int k = 0; k < 3; ++k)
            t.setItem(fila, 4 + k,
                      celda(k < static_cast<int>(r.rankings.size())
                                ? unidas(r.rankings[static_cast<std::size_t>(k)])
                                : QString()));
        t.setItem(fila, 7, celda(qtexto(r.recomendacion)));
    }
    t.setSortingEnabled(true);
}

void TFormOrientador::BotCsvClick() {
    const auto& c = m_entorno.comunes;
    const QString sugerido = (m_carpeta.empty() ? QDir::homePath() : QFile::decodeName(m_carpeta.c_str())) +
                             QStringLiteral("/clase.csv");
    const QString ruta =
        m_entorno.plataforma.dialogoGuardar(this, qtexto(m_entorno.comunes.textos.t(kCsv)), sugerido,
                                            QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (ruta.isEmpty()) return;
    const auto filtrados = resultadosFiltrados(m_ficheros, tipoFiltrado(), areaFiltrada());
    std::ofstream salida(QFile::encodeName(ruta).toStdString(), std::ios::binary | std::ios::trunc);
    salida << csvDeClase(c.textos, filtrados);
    if (!salida.flush()) m_entorno.plataforma.mostrarMensaje(QStringLiteral("Lo siento. No puedo grabar."));
}

void TFormOrientador::BotImprimirClick() {
    auto& c = m_entorno.comunes;
    const auto filtrados = resultadosFiltrados(m_ficheros, tipoFiltrado(), areaFiltrada());
    imprimirConDialogo(maquetar(c, impresoDeClase(c.textos, filtrados, m_resumen)), m_entorno.recursos,
                       m_entorno.plataforma, this);
}

void TFormOrientador::BotSalirClick() {
    volver();
}

void TFormOrientador::closeEvent(QCloseEvent* e) {
    e->accept();
    volver();
}
