// A grid's heading rows are the rows filled as headings, whatever text a later
// change writes into a cell.

#include "widgets/rejilla.h"

#include <QtTest>

class TestRejilla : public QObject {
    Q_OBJECT

private slots:
    void soloLasFilasMarcadasComoEncabezadoSePintan() {
        QTableWidget t(0, 2);
        prepararRejilla(t, 200);
        const std::vector<std::pair<std::string, std::string>> filas{
            {"- Almería", ""}, {"Berja          Colegio Liceo Centro", "—"}, {"", ""}, {"- Cádiz", ""}};
        llenarRejilla(t, filas);
        t.item(1, 0)->setText(QStringLiteral("-Un texto que empieza por guion"));  // not a heading for that
        const QColor fondo(0x80, 0, 0), letra(Qt::white);
        pintarEncabezadosRejilla(t, fondo, letra);
        for (int fila : {0, 3})
            for (int col : {0, 1}) {
                QCOMPARE(t.item(fila, col)->background().color(), fondo);
                QCOMPARE(t.item(fila, col)->foreground().color(), letra);
            }
        for (int fila : {1, 2}) QCOMPARE(t.item(fila, 0)->background().style(), Qt::NoBrush);
    }
};

QTEST_MAIN(TestRejilla)
#include "test_rejilla.moc"
