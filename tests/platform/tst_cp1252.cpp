/*
 * Checks the conversion between QString and Windows-1252 bytes. Texts that fit must give exact
 * bytes, come back unchanged and be reported as fitting; texts that do not fit get a question mark
 * in place of what is missing, so they are checked one way only.
 */
#include <QtTest>

#include "platform/Cp1252.h"

class tst_cp1252 : public QObject {
    Q_OBJECT
private slots:
    void letrasDelCastellano_data();
    void letrasDelCastellano();
    void sinSitioEnElCodigo_data();
    void sinSitioEnElCodigo();
    void todosLosBytesVuelven();
};

void tst_cp1252::letrasDelCastellano_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("vocales") << QStringLiteral("áéíóúÁÉÍÓÚ")
                             << QByteArray("\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA");
    QTest::newRow("eñes y diéresis") << QStringLiteral("ñÑüÜ") << QByteArray("\xF1\xD1\xFC\xDC");
    QTest::newRow("ordinales y signos") << QStringLiteral("ºª¿¡") << QByteArray("\xBA\xAA\xBF\xA1");
    QTest::newRow("euro y comillas") << QStringLiteral("€ “x” – …")
                                     << QByteArray("\x80 \x93x\x94 \x96 \x85");
    // The byte literal is cut after \xF1 because a hex escape takes in every hex digit that
    // follows, and the "a" of "arroya" is one.
    QTest::newRow("nombre") << QStringLiteral("Explotación Peñarroya nº 5")
                            << QByteArray("Explotaci\xF3n Pe\xF1" "arroya n\xBA 5");
}

void tst_cp1252::letrasDelCastellano() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(fACp1252(texto), bytes);
    QCOMPARE(fDeCp1252(bytes), texto);
    QVERIFY(fCabeEnCp1252(texto));
}

void tst_cp1252::sinSitioEnElCodigo_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("griega") << QStringLiteral("aΩb") << QByteArray("a?b");
    QTest::newRow("china") << QStringLiteral("牛") << QByteArray("?");
    QTest::newRow("fuera del plano básico: un solo ?") << QStringLiteral("x\U0001F404y") << QByteArray("x?y");
    // U+0080 is not byte 0x80: that byte is the euro, U+20AC.
    QTest::newRow("control C1 que el código no tiene") << QString(QChar(0x0080)) << QByteArray("?");
}

void tst_cp1252::sinSitioEnElCodigo() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(fACp1252(texto), bytes);
    QVERIFY(!fCabeEnCp1252(texto));
}

// Bytes without an assigned character must also decode to one distinct character each, or the way
// back would lose them.
void tst_cp1252::todosLosBytesVuelven() {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(char(b));
    const QString texto = fDeCp1252(todos);
    QCOMPARE(texto.size(), 256);
    QCOMPARE(fACp1252(texto), todos);
    QCOMPARE(texto.at(0x80), QChar(0x20AC));
    QCOMPARE(texto.at(0x9F), QChar(0x0178));
}

QTEST_APPLESS_MAIN(tst_cp1252)
#include "tst_cp1252.moc"
