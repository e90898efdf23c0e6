#include "menu/aviso.h"

#include "core/comunes.h"
#include "core/nombrestextos.h"
#include "core/salidaresultados.h"
#include "startup/entorno.h"
#include "startup/plataforma.h"
#include "startup/ventanamodulo.h"
#include "ui_aviso.h"
#include "widgets/textoplano.h"

namespace txt = talvira::txt;

TForm4::TForm4(Entorno& entorno)
    : QDialog(nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(new Ui::TForm4),
      m_entorno(entorno) {
    m_ui->setupUi(this);
    textoPlano(*this);
    setObjectName(QStringLiteral("Form4"));
    const auto& c = entorno.comunes;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolor(c.colorBeige));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(size());
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->ShadowSi, m_ui->ShadowNo, m_ui->LabelNombre,
                                                      m_ui->LabelNombre2, m_ui->EditNombre})
        w->setFont(fuente());
    QFont negrita = fuente();
    negrita.setPixelSize(15);
    negrita.setBold(true);
    m_ui->LabelNombre->setFont(negrita);
    m_ui->LabelNombre->setWordWrap(true);
    setWindowTitle(QString::fromStdString(c.nombreCentro));
    m_ui->ShadowSi->setText(QString::fromStdString(c.textos.t(txt::kSi)));
    m_ui->ShadowNo->setText(QString::fromStdString(c.textos.t(txt::kNo)));
    m_ui->EditNombre->setAccessibleName(QString::fromStdString(c.textos.t(txt::kEscribeNombre)));
    m_ui->ShadowSi->setDefault(true);
    m_ui->ShadowSi->setAutoDefault(true);
    m_ui->ShadowNo->setAutoDefault(false);
    connect(m_ui->ShadowSi, &QPushButton::clicked, this, &TForm4::ShadowSiClick);
    connect(m_ui->ShadowNo, &QPushButton::clicked, this, &TForm4::ShadowNoClick);
}

TForm4::~TForm4() {
    m_entorno.plataforma.quitarCajaPreguntas(this);
    delete m_ui;
}

void TForm4::ShadowSiClick() {
    accept();
}
void TForm4::ShadowNoClick() {
    reject();
}

bool TForm4::preguntar(const QString& pregunta, const QString& segundaLinea) {
    m_ui->LabelNombre->setText(pregunta);
    m_ui->EditNombre->hide();
    if (!segundaLinea.isEmpty()) {
        m_ui->LabelNombre2->setText(segundaLinea);
        m_ui->LabelNombre2->show();
    }
    m_ui->ShadowSi->setFocus();
    return m_entorno.plataforma.mostrarModal(*this);
}

std::optional<QString> TForm4::pedirNombre(const QString& indicacion, const QString& propuesto) {
    QString nombre;
    bool primera = true;
    while (nombre.isEmpty()) {
        m_ui->LabelNombre->setText(indicacion);
        m_ui->EditNombre->setText(primera ? propuesto : QString());
        primera = false;
        m_ui->EditNombre->show();
        m_ui->EditNombre->setFocus();
        if (!m_entorno.plataforma.mostrarModal(*this)) return std::nullopt;
        nombre = QString::fromStdString(talvira::nombreAlumnoDe(m_ui->EditNombre->text().toStdString()));
    }
    return nombre;
}

void TForm4::done(int resultado) {
    QDialog::done(resultado);
    FormClose();
}

void TForm4::FormClose() {
    m_ui->EditNombre->hide();
    m_ui->LabelNombre2->hide();
    m_ui->ShadowNo->show();
}
