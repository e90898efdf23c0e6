#include "university/pasarelaFP.h"

#include "core/direcciones.h"
#include "core/notaadmision.h"
#include "widgets/estilo.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "ui_pasarelaFP.h"
#include "widgets/degradado.h"
#include "widgets/rejilla.h"

#include <QCloseEvent>
#include <QFile>
#include <QUrl>

namespace txt = talvira::txt;

TForm6::TForm6(Entorno& entorno) : VentanaDiseno(entorno, QStringLiteral("Form6")) {
    m_carpetaPdf = talvira::direcciones::carpetaDocumentos;
}

void TForm6::prepararControles() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    for (Lienzo* fondo : {u.ImageFondo1, u.ImageFondo2}) {
        ponerDegradado(*fondo, qcolor(c.colorGranate));
        fondo->lower();
    }
    QFont titulo = fuente(15, true);
    u.LabelCorteSelecti->setFont(titulo);
    u.LabelUnis->setFont(titulo);
    QFont negrita = fuente(10, true);
    for (QLabel* l : {u.LabelCorte1, u.LabelCorte2, u.LabelCorte3, u.LabelTotal, u.LabelPondera1})
        l->setFont(negrita);
    QFont masde = fuente(13, true);
    u.LabelMasde->setFont(masde);
    for (QLabel* l : {u.LabelCorteSelecti, u.LabelUnis, u.LabelMasde}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, qcolor(c.colorTitulo));
        l->setPalette(p);
    }
    prepararRejilla(*u.L, 340, 80);
    prepararRejilla(*u.listCalc, 300, 40);
}

void TForm6::ponerTextos() {
    const auto& c = m_entorno.comunes;
    auto& u = *m_ui;
    const auto& t = c.textos;
    auto T = [&t](int n) { return qtexto(t.t(n)); };
    setWindowTitle(T(txt::kTituloPrograma) + QStringLiteral("  ") + qtexto(c.nombreCentro));
    setAccessibleName(T(txt::kNotasCorteGrados) + QStringLiteral(" - ") +
                      T(txt::kTituloPrograma));  // the window as the screen reader names it
    u.LabelCorteSelecti->setText(T(txt::kNotasCorteGrados) + QStringLiteral("  ") +
                                 QLatin1String(talvira::kCursoEscolar));
    u.LabelCorte1->setText(T(txt::kEligeNotaVeras));
    u.LabelCorte2->setText(T(txt::kGradosNotaCorte));
    u.LabelTotal->setText(T(txt::kUniversidadesTotal));
    u.Buttoncorte6->setText(T(txt::kCorteSeisOMas));
    u.Buttoncorte7->setText(T(txt::kCorteOchoOMas));
    u.ButtonCorte8->setText(T(txt::kCorteDiezOMas));
    u.LabelPondera1->setText(T(txt::kPonderacionesCadaUniversidad));
    u.LabelUnis->setText(T(txt::kTablasPonderacion) + QStringLiteral(" ") + T(txt::kDeLasUniversidades));
    u.BotCerrar3->setText(T(txt::kCerrar));
    u.Botcerrar4->setText(T(txt::kCerrar));
    u.L->setToolTip(T(txt::kPinchaGradoVer));
    u.BotNota->setText(T(talvira::textosNota::kTitulo));
}

void TForm6::conectar() {
    auto& u = *m_ui;
    connect(u.Buttoncorte6, &QPushButton::clicked, this, &TForm6::Buttoncorte6Click);
    connect(u.Buttoncorte7, &QPushButton::clicked, this, &TForm6::Buttoncorte7Click);
    connect(u.ButtonCorte8, &QPushButton::clicked, this, &TForm6::ButtonCorte8Click);
    connect(u.L, &QTableWidget::cellClicked, this, [this](int fila, int) { LClick(fila); });
    connect(u.ListUnis, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { ListUnisDblClick(m_ui->ListUnis->row(i)); });
    connect(u.BotCerrar3, &QPushButton::clicked, this, &TForm6::BotCerrar3Click);
    connect(u.BotNota, &QPushButton::clicked, this, &TForm6::notaPedida);
    connect(u.Botcerrar4, &QPushButton::clicked, this, &TForm6::Botcerrar4Click);
}

void TForm6::mostrarCorte() {
    m_ui->PanelCorte->show();
    m_ui->PanelPonderacion->hide();
    show();
    raise();
    activateWindow();
}

void TForm6::mostrarPonderacion() {
    m_ui->PanelPonderacion->show();
    m_ui->PanelCorte->hide();
    m_ui->ListUnis->clear();
    // The names as the file system gives them: shown in its own encoding, opened by their bytes.
    m_documentos = talvira::listaPonderaciones(m_carpetaPdf);
    for (const auto& nombre : m_documentos)
        m_ui->ListUnis->addItem(QFile::decodeName(QByteArray::fromStdString(nombre)));
    show();
    raise();
    activateWindow();
}

void TForm6::Buttoncorte6Click() {
    listaCorte(60,
               qtexto(m_entorno.comunes.textos.t(txt::kCorteSeisOMas)));  // the caption, without its mnemonic
}
void TForm6::Buttoncorte7Click() {
    listaCorte(80,
               qtexto(m_entorno.comunes.textos.t(txt::kCorteOchoOMas)));  // the caption, without its mnemonic
}
void TForm6::ButtonCorte8Click() {
    listaCorte(100,
               qtexto(m_entorno.comunes.textos.t(txt::kCorteDiezOMas)));  // the caption, without its mnemonic
}

void TForm6::listaCorte(int umbral, const QString& boton) {
    auto& u = *m_ui;
    u.L->setRowCount(0);
    u.listCalc->setRowCount(0);
    u.LabelCorte3->clear();
    u.LabelMasde->setText(boton);
    m_filas = talvira::listaCorte(m_entorno.comunes, umbral);
    llenarRejilla(*u.L, m_filas);
}

void TForm6::LClick(int fila) {
    if (fila < 0 || fila >= static_cast<int>(m_filas.size())) return;
    const auto& f = m_filas[static_cast<std::size_t>(fila)];
    auto& u = *m_ui;
    u.LabelCorte3->setText(qtexto(f.col0));
    const auto unis = talvira::universidadesCorte(m_entorno.comunes, f);
    llenarRejilla(*u.listCalc, unis);
}

void TForm6::ListUnisDblClick(int fila) {
    if (fila < 0 || fila >= static_cast<int>(m_documentos.size()) || fila >= m_ui->ListUnis->count()) return;
    abrirEnEscritorioOAvisar(m_entorno.plataforma, m_entorno.comunes.textos,
                             direccionDeFichero(m_carpetaPdf + m_documentos[static_cast<std::size_t>(fila)]));
}

void TForm6::BotCerrar3Click() {
    m_ui->PanelCorte->hide();
    hide();
}

void TForm6::Botcerrar4Click() {
    m_ui->PanelPonderacion->hide();
    hide();
}

void TForm6::closeEvent(QCloseEvent* e) {
    e->accept();
    hide();
}
