// Numbers in Spanish words.

#include <QTest>

#include "common/modConverNumLetra.h"

// Checks fNumeroEnLetra row by row: a number written with a decimal point goes in, and capital
// Spanish words or an empty text come out.
class tst_numeroenletra : public QObject {
    Q_OBJECT
private slots:
    void numeroEnLetra_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("letras");
        QTest::newRow("21") << "21" << "VEINTIUNO ";
        QTest::newRow("16") << "16" << "DIECISEIS ";
        QTest::newRow("15") << "15" << "QUINCE ";
        QTest::newRow("100") << "100" << "CIEN ";
        QTest::newRow("101") << "101" << "CIENTO UNO ";
        QTest::newRow("1000") << "1000" << "UN MIL ";
        // UNO shortens to UN before MIL and MILLONES, but 21 and 101 keep it at the end.
        QTest::newRow("21000") << "21000" << "VEINTIUN MIL ";
        QTest::newRow("100000") << "100000" << "CIEN MIL ";
        QTest::newRow("1000000") << "1000000" << "UN MILLÓN ";
        QTest::newRow("2000000") << "2000000" << "DOS MILLONES ";
        QTest::newRow("20001") << "20001" << "VEINTE MIL UNO ";
        QTest::newRow("1500000") << "1500000" << "UN MILLÓN QUINIENTOS MIL ";
        QTest::newRow("12000345") << "12000345" << "DOCE MILLONES TRESCIENTOS CUARENTA Y CINCO ";
        QTest::newRow("101000000") << "101000000" << "CIENTO UN MILLONES ";
        QTest::newRow("999999999") << "999999999"
                                   << "NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL "
                                      "NOVECIENTOS NOVENTA Y NUEVE ";
        // Decimals are written as two digits after CON, so .5 gives 50 and .05 gives 05. Whole
        // numbers end in a blank instead.
        QTest::newRow("12.5") << "12.5" << "DOCE CON 50";
        QTest::newRow("12.05") << "12.05" << "DOCE CON 05";
        QTest::newRow("-3") << "-3" << "MENOS TRES ";
        QTest::newRow("-3.25") << "-3.25" << "MENOS TRES CON 25";
        // Zero has no words, the same empty result as a number out of range.
        QTest::newRow("0") << "0" << "";
        QTest::newRow("1000000000") << "1000000000" << "";
        QTest::newRow("-1000000000") << "-1000000000" << "";
        // A fraction above 999999999 is already out of range, although 999999999 itself converts.
        QTest::newRow("999999999.5") << "999999999.5" << "";
    }
    void numeroEnLetra() {
        QFETCH(QString, numero);
        QFETCH(QString, letras);
        QCOMPARE(fNumeroEnLetra(numero), letras);
    }
};

QTEST_GUILESS_MAIN(tst_numeroenletra)
#include "tst_numeroenletra.moc"
