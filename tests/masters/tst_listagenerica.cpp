// The generic master-table window's list on both back-ends, opened from its command: its rows
// in code order whatever order the table keeps them in, and its headings (and field list) as
// the table declares its columns, on the server too.

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

#include "GenericoPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "masters/ui/VentanasMaestros.h"
#include "platform/clsConexionBD.h"
#include "schema/Esquema.h"

class tst_listagenerica : public QObject {
    Q_OBJECT
public:
    explicit tst_listagenerica(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        QString error;
        m_datos = fCreaDatosMaestros(error, m_motor);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // Breeds stored out of code order (and one rewritten, which the server then keeps last):
    // the list shows them by code; every heading and field is the declared column's name.
    void ordenYEncabezados() {
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(QStringLiteral("DELETE FROM Razas")));
        for (const char* c : {"10", "03", "01", "2A", "02"})
            QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo, Nombre) VALUES (?, 'R')"), {QString::fromLatin1(c)}));
        QVERIFY(t.fEjecuta(QStringLiteral("UPDATE Razas SET Nombre = 'UNO' WHERE Codigo = '01'")));
        clsMensajesGuion guion;
        frmGenerico* g = fAbreGenerico(m_anfitrion, 1056);
        QVERIFY(g);
        QStringList codigos;
        for (int f = 0; f < g->elGrid->rowCount(); ++f) codigos << g->elGrid->item(f, 0)->text();
        QCOMPARE(codigos, (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                       QStringLiteral("10"), QStringLiteral("2A")}));
        const clsTablaDecl* razas = fTablaDeclarada(QStringLiteral("Razas"));
        QVERIFY(razas);
        QCOMPARE(g->elGrid->columnCount(), g->cmbCampos->count());
        QVERIFY(g->elGrid->columnCount() > 3);
        for (int c = 0; c < g->elGrid->columnCount(); ++c) {
            const QString titulo = g->elGrid->horizontalHeaderItem(c)->text();
            const clsColumnaDecl* declarada = razas->fColumna(titulo);
            QVERIFY2(declarada, qPrintable(titulo));
            QCOMPARE(titulo, declarada->nombre);
            QCOMPARE(g->cmbCampos->itemText(c), declarada->nombre);
        }
        g->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_listagenerica t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_listagenerica.moc"
