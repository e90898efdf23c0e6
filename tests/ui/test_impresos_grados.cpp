// The degree explorer's printouts on the compiled data set, through the print
// seam: the page model handed to the print dialog (title, orientation, bold
// rows), nothing printed when the dialog is cancelled, and the confirmed
// printout read back from a PDF.

#include "core/accesogrados.h"
#include "core/artes.h"
#include "core/informesgrados.h"
#include "core/listasgrados.h"
#include "core/nombrestextos.h"
#include "core/universidad.h"
#include "instalacion_prueba.h"
#include "startup/impresora.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <set>

namespace txt = talvira::txt;

namespace {

std::set<int> negritasDelModelo(const talvira::ModeloInforme& m) {
    std::set<int> r;
    for (const auto& pagina : m.paginas)
        for (const auto& op : pagina.operaciones)
            if (const auto* t = std::get_if<talvira::TextoRejilla>(&op); t && t->letra.negrita)
                r.insert(t->linea);
    return r;
}

std::set<int> lineasConGuion(const std::vector<std::string>& lineas) {
    std::set<int> r;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        if (!lineas[i].empty() && lineas[i][0] == '-') r.insert(static_cast<int>(i + 1));
    return r;
}

bool contieneLinea(const talvira::ModeloInforme& m, const std::string& texto) {
    for (const auto& pagina : m.paginas)
        for (const auto& op : pagina.operaciones)
            if (const auto* t = std::get_if<talvira::TextoRejilla>(&op); t && t->texto == texto) return true;
    return false;
}

}  // namespace

class TestImpresosGrados : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacionPrueba> m_inst;
    talvira::DatosUniversidad m_u;

    int gradoLlamado(const std::string& nombre) const { return ::gradoLlamado(*m_inst->comunes, nombre); }

private slots:
    void initTestCase() {
        m_inst = std::make_unique<InstalacionPrueba>();
        QVERIFY(m_inst->arrancado);
        auto& c = *m_inst->comunes;
        talvira::cargarFicherosIdioma(c, m_u, m_inst->plataforma);
        talvira::cargarFicherosUniversidad(c, m_u, m_inst->plataforma);
        QVERIFY(m_inst->plataforma.mensajes.isEmpty());
    }

    void elFicheroDeMusicaPasaPorElDialogoYCancelarNoImprimeNada() {
        auto& c = *m_inst->comunes;
        const talvira::ContextoCarga ctx{m_inst->plataforma, c.errorCarga};
        int num = 0;
        QVERIFY(talvira::cargarTabla(ctx, c.ficheroIdioma("musica"), c.tablaArtes, num, c.ancho90));
        const auto f = talvira::leerFicheroArtes(talvira::Disciplina::musica, c.tablaArtes, num);
        QVERIFY(f.completo());
        const auto impreso = talvira::informeArtes(f, c.tablaComunida, c.textos);

        const auto modelo = talvira::maquetar(c, impreso);
        QCOMPARE(modelo.titulo, c.textos.t(txt::kEnsenanzasMusica));
        QCOMPARE(modelo.orientacion, talvira::Orientacion::apaisada);  // long: three columns
        QVERIFY(c.negritas.empty());
        const auto negritas = negritasDelModelo(modelo);
        QVERIFY(!negritas.empty());
        QCOMPARE(negritas, lineasConGuion(impreso.lineas));
        // Music centres after "f2" lose their two leading blanks.
        QVERIFY(contieneLinea(modelo, "ESMUC (Barcelona) http://www.esmuc.cat"));

        auto& plataforma = m_inst->plataforma;
        plataforma.aceptarImpresion = false;
        const int antes = plataforma.dialogosImprimir;
        QVERIFY(!imprimirConDialogo(modelo, m_inst->recursos, plataforma, nullptr));
        QCOMPARE(plataforma.dialogosImprimir, antes + 1);
    }

    void losDoblesDeUnGradoSeImprimenConSusCentrosEnNegrita() {
        auto& c = *m_inst->comunes;
        int derecho = 0;
        for (int d = 1; d <= talvira::numGrados(c) && !derecho; ++d)
            if (talvira::nombreCarreraRecortado(c, d) == "Derecho") derecho = d;
        QVERIFY(derecho > 0);
        const auto impreso = talvira::informeDobles(c, derecho);
        QVERIFY(impreso);
        QVERIFY(impreso->lineas.size() > 3);
        const auto modelo = talvira::maquetar(c, *impreso);
        QCOMPARE(modelo.orientacion, talvira::Orientacion::vertical);
        std::set<int> cabeceras;
        for (std::size_t i = 0; i < impreso->lineas.size(); ++i)
            if (impreso->lineas[i].rfind("        ", 0) == 0) cabeceras.insert(static_cast<int>(i + 1));
        QCOMPARE(negritasDelModelo(modelo), cabeceras);

        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("dobles.pdf"));
        PlataformaFalsa plataforma;
        plataforma.destinoPdf = pdf;
        QVERIFY(imprimirConDialogo(modelo, m_inst->recursos, plataforma, nullptr));
        const QString texto = textoDelPdf(pdf);
        QVERIFY2(texto.contains(QString::fromStdString(impreso->titulo)), qPrintable(texto.left(300)));
        QVERIFY(texto.contains(QStringLiteral("Derecho. +")));
    }

    // The degree report on paper: the cut-off marks in one column, whatever the
    // letter of the report, and the requirements' bullets as bullets.
    void elInformeDeUnGradoAlineaSusNotasYNoImprimeMarcasDePantalla() {
        auto& c = *m_inst->comunes;
        const int medicina = gradoLlamado("Medicina");
        QVERIFY(medicina > 0);
        const auto universidades = talvira::universidadesParaInforme(c, medicina);
        const auto impreso = talvira::informeGrado(c, medicina, universidades,
                                                   talvira::lineasRequisitos(c, m_u, medicina, true), {});
        QVERIFY(impreso);
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("grado.pdf"));
        PlataformaFalsa plataforma;
        plataforma.destinoPdf = pdf;
        QVERIFY(imprimirConDialogo(talvira::maquetar(c, *impreso), m_inst->recursos, plataforma, nullptr));
        const QString texto = textoDelPdf(pdf, true);
        QVERIFY2(texto.contains(QChar(0x2022)), qPrintable(texto.left(600)));
        QSet<int> columnas;
        int filas = 0;
        for (const QString& linea : texto.split(QLatin1Char('\n'))) {
            const QString limpia = linea.trimmed();
            QVERIFY2(!limpia.startsWith(QLatin1Char('<')), qPrintable(linea));
            // A university's row: its name, then its mark ("12,345" or "-") at the end.
            static const QRegularExpression fila(QStringLiteral("^\\s*Universi.*\\S\\s{2,}(\\d+,\\d+|-)$"));
            const auto m = fila.match(linea);
            if (!m.hasMatch()) continue;
            ++filas;
            columnas.insert(static_cast<int>(m.capturedStart(1)));
        }
        QVERIFY2(filas >= 3, qPrintable(texto.left(1200)));
        QVERIFY2(columnas.size() == 1, qPrintable(texto.left(1200)));
    }
};

QTEST_MAIN(TestImpresosGrados)
#include "test_impresos_grados.moc"
