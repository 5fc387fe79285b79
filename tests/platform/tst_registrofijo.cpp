/*
 * Checks fixed-width records by packing a map of values into bytes, comparing those bytes at their
 * offsets, and unpacking them again. One shared layout serves the packing and short-record tests,
 * while the table-driven test feeds in layouts that must be refused.
 */
#include <QtTest>

#include "platform/RegistroFijo.h"

namespace {

// A line of a hand-held file: code, a gap, count, weight, three marks, line end by hand.
const tDisposicionFija kLinea = {
    {"Codigo", tTipoCampoFijo::Texto, 0, 6},
    {"Cantidad", tTipoCampoFijo::Entero16, 8, 2},
    {"Peso", tTipoCampoFijo::Doble, 10, 8},
    {"Marcas", tTipoCampoFijo::Texto, 18, 1, 3},
};

}  // namespace

class tst_registrofijo : public QObject {
    Q_OBJECT
private slots:
    void empaqueta();
    void desempaquetaCorto();
    void disposicionNoValida_data();
    void disposicionNoValida();
};

void tst_registrofijo::empaqueta() {
    // The last field sets the minimum size: three marks of one byte from offset 18 end at 21.
    QVERIFY(fDisposicionValida(kLinea, 21));
    const QVariantMap valores{{"Codigo", QStringLiteral("ES12ñ45678")},
                              {"Cantidad", -2},
                              {"Marcas", QVariantList{"S", QVariant(), "XY"}}};
    // The record is one byte longer than the layout and the filler is visible, so bytes 6, 7 and
    // 21 show what no field covers.
    const QByteArray r = fEmpaquetaRegistro(kLinea, valores, 22, '0');
    QCOMPARE(r.size(), 22);
    // ñ takes one byte, 0xF1; the literal is split so that the 4 is not read as part of the hex
    // escape.
    QCOMPARE(r.left(6), QByteArray("ES12\xF1" "4"));   // cut to its width
    QCOMPARE(r.mid(6, 2), QByteArray("00"));           // gap: filler
    QCOMPARE(r.mid(8, 2), QByteArray("\xFE\xFF", 2));  // little-endian -2
    QCOMPARE(r.mid(10, 8), QByteArray(8, '\0'));       // missing: 0
    QCOMPARE(r.mid(18, 3), QByteArray("S X"));         // blank element, element cut
    QCOMPARE(r.mid(21), QByteArray("0"));

    const QVariantMap leidos = fDesempaquetaRegistro(kLinea, r);
    QCOMPARE(leidos.value("Codigo").toString(), QStringLiteral("ES12ñ4"));
    QCOMPARE(leidos.value("Cantidad").toInt(), -2);
    QCOMPARE(leidos.value("Peso").toDouble(), 0.0);
    QCOMPARE(leidos.value("Marcas").toList(), (QVariantList{"S", "", "X"}));
}

void tst_registrofijo::desempaquetaCorto() {
    // 300 is 0x012C and so uses both bytes; 512.25 is exact in binary, so it can be compared for
    // equality.
    QVariantMap valores{{"Codigo", "AB"}, {"Cantidad", 300}, {"Peso", 512.25}};
    const QByteArray r = fEmpaquetaRegistro(kLinea, valores, 21);
    QCOMPARE(r.left(6), QByteArray("AB    "));
    QCOMPARE(fDesempaquetaRegistro(kLinea, r).value("Peso").toDouble(), 512.25);

    // Thirteen bytes hold the first two fields whole, cut Peso after three of its eight bytes and
    // end before Marcas, which still yields three empty elements.
    const QVariantMap corto = fDesempaquetaRegistro(kLinea, r.left(13));
    QCOMPARE(corto.value("Codigo").toString(), QStringLiteral("AB"));
    QCOMPARE(corto.value("Cantidad").toInt(), 300);
    QCOMPARE(corto.value("Marcas").toList(), (QVariantList{"", "", ""}));
    // The explicit length keeps the embedded NUL in the array; reading stops there and drops CD.
    QCOMPARE(fLeeTextoFijo(QByteArray("AB\0CD", 5), 0, 5), QStringLiteral("AB"));
}

void tst_registrofijo::disposicionNoValida_data() {
    QTest::addColumn<tDisposicionFija>("disposicion");
    QTest::newRow("solapados") << tDisposicionFija{{"A", tTipoCampoFijo::Texto, 0, 4}, {"B", tTipoCampoFijo::Texto, 3, 2}};
    // Three elements from offset 8 end at 11, past the 10 bytes given to the check.
    QTest::newRow("fuera del registro") << tDisposicionFija{{"A", tTipoCampoFijo::Texto, 8, 1, 3}};
    QTest::newRow("entero de 4") << tDisposicionFija{{"A", tTipoCampoFijo::Entero16, 0, 4}};
    // The two fields touch without overlapping, so the repeated name is the only reason to refuse.
    QTest::newRow("nombre repetido") << tDisposicionFija{{"A", tTipoCampoFijo::Texto, 0, 1}, {"A", tTipoCampoFijo::Texto, 1, 1}};
}

void tst_registrofijo::disposicionNoValida() {
    QFETCH(tDisposicionFija, disposicion);
    QVERIFY(!fDisposicionValida(disposicion, 10));
}

QTEST_APPLESS_MAIN(tst_registrofijo)
#include "tst_registrofijo.moc"
