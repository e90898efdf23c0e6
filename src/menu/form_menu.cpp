#include "menu/form_menu.h"
#include "widgets/estilo.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "ui_form_menu.h"
#include "widgets/textoplano.h"

#include <QGuiApplication>
#include <QScreen>

namespace txt = talvira::txt;

TFormmenu::TFormmenu(Entorno& entorno)
    : QDialog(nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(new Ui::TFormmenu),
      m_entorno(entorno) {
    m_ui->setupUi(this);
    textoPlano(*this);
    setObjectName(QStringLiteral("Formmenu"));
    setFixedSize(299, 176);
    const auto& c = entorno.comunes;
    const auto& t = c.textos;
    setWindowTitle(QStringLiteral("Talvira"));
    m_ui->LabelSelec->setText(QString::fromStdString(t.t(txt::kEligePrograma)) + QStringLiteral(" ..."));
    setAccessibleName(
        QString::fromStdString(t.t(txt::kEligePrograma)));  // the window as the screen reader names it
    m_ui->ButPCPI->setText(QString::fromStdString(t.t(txt::kPcpi)));
    m_ui->ButLOMCE->setText(QString::fromStdString(t.t(txt::kFpBasica) + " " + t.t(txt::kLomce)));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(c.colorFondo.rojo(), c.colorFondo.verde(), c.colorFondo.azul()));
    setPalette(pal);
    setAutoFillBackground(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->LabelSelec, m_ui->ButPCPI, m_ui->ButLOMCE})
        w->setFont(fuente());
    connect(m_ui->ButPCPI, &QPushButton::clicked, this, &TFormmenu::ButPCPIClick);
    connect(m_ui->ButLOMCE, &QPushButton::clicked, this, &TFormmenu::ButLOMCEClick);
    if (auto* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

TFormmenu::~TFormmenu() {
    delete m_ui;
}

void TFormmenu::elegir() {
    m_entorno.plataforma.mostrarModal(*this);
}

void TFormmenu::ButPCPIClick() {
    m_entorno.comunes.modoBasica = false;
    accept();
}

void TFormmenu::ButLOMCEClick() {
    m_entorno.comunes.modoBasica = true;
    accept();
}
