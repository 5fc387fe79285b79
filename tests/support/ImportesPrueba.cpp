/*
 * Runs an amount through a window as table-driven QtTest steps: pTablaImportes supplies the rows,
 * pCompruebaVuelta takes one and drives open, type, save, stored value and reopened text in that
 * order. The window's part comes in as functions, so nothing here depends on a particular window.
 * A failed step is recorded in QtTest and has to be asked for before going on.
 */
#include "ImportesPrueba.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <limits>

#include "UsuarioPrueba.h"
#include "platform/clsConexionBD.h"

namespace importes {

namespace {
struct tFila {
    const char* nombre;
    const char* tecleado;
    double valor;
    const char* mostrado[5];  // plain, whole (decimals it has), 1, 2 and 3 decimals
};
const tFila kFilas[] = {
    {"decimal comma", "250,5", 250.5, {"250,5", "250,5", "250,5", "250,50", "250,500"}},
    {"thousands and decimals", "1.250,25", 1250.25, {"1250,25", "1.250,25", "1.250,25", "1.250,25", "1.250,250"}},
    {"below one", "0,05", 0.05, {"0,05", "0,05", "0,05", "0,05", "0,050"}},
    {"whole", "3", 3.0, {"3", "3", "3,0", "3,00", "3,000"}},
};
}  // namespace

// A query that fails gives NaN as well, not only a missing or null value.
double fNumeroGuardado(clsConexionBD& con, const QString& sql, const QVariantList& valores) {
    QVariant v;
    if (!con.fDameValorV(sql, valores, v) || v.isNull()) return std::numeric_limits<double>::quiet_NaN();
    return v.toDouble();
}

void pTablaImportes(int decimales) {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("mostrado");
    // Turns decimals into an index of mostrado: -1 is 0 (plain), 0 is 1 (whole), 2 is 3. Values
    // outside -1 to 3 are clamped.
    const int d = qBound(-1, decimales, 3) + 1;
    for (const tFila& f : kFilas)
        QTest::newRow(f.nombre) << QString::fromUtf8(f.tecleado) << f.valor << QString::fromUtf8(f.mostrado[d]);
}

void pFilaImporte(const char* nombre, const QString& tecleado, double valor, const QString& mostrado) {
    QTest::newRow(nombre) << tecleado << valor << mostrado;
}

// qFail only records the failure and returns, so callers must check currentTestFailed()
// afterwards.
void pTecleaImporte(const QString& texto) {
    auto* campo = qobject_cast<QLineEdit*>(usuario::fFoco());
    if (!campo) {
        QTest::qFail("the amount's field has not the focus", __FILE__, __LINE__);
        return;
    }
    // With everything selected, typing or pasting replaces the old content instead of adding to
    // it.
    campo->selectAll();
    if (texto.contains(QLatin1Char('.'))) {
        QApplication::clipboard()->setText(texto);
        campo->paste();
    } else {
        usuario::pTeclea(texto);
    }
    // Compared before Tab, while the field still holds the raw typed text.
    if (campo->text() != texto) {
        QTest::qFail(qPrintable(QStringLiteral("the field holds \"%1\" after typing \"%2\"").arg(campo->text(), texto)),
                     __FILE__, __LINE__);
        return;
    }
    usuario::pTecla(Qt::Key_Tab);
}

void pCompruebaVuelta(const tVueltaImporte& vuelta) {
    // the marks the table is written in: "." groups thousands, "," marks decimals
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Puts the former locale back on every way out, including the early returns inside the QtTest
    // macros.
    const auto restaura = qScopeGuard([antes] { QLocale::setDefault(antes); });
    QFETCH(QString, tecleado);
    QFETCH(double, valor);
    QFETCH(QString, mostrado);
    vuelta.pAbre();
    // A check failing inside the window's function returns only from that function, so each step
    // is followed by this test.
    if (QTest::currentTestFailed()) return;
    pTecleaImporte(tecleado);
    if (QTest::currentTestFailed()) return;
    vuelta.pGuarda();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(vuelta.fGuardado(), valor);
    QCOMPARE(vuelta.fMostrado(), mostrado);
}

}  // namespace importes
