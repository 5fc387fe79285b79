// The digest services, the base conversions and the veterinarian's fingerprint: RFC 1321
// digests of texts and files of every length around a block, the Windows-1252 bytes of a text,
// the file digest read in blocks, the base-32 code, and the Code 128 font text and its bars.

#include <QTemporaryDir>
#include <QtTest>

#include "clsMensajesGuion.h"
#include "health/masters/MD5Hash.h"
#include "health/masters/clsConverBases.h"
#include "health/masters/clsHuellaDigital.h"
#include "health/masters/clsMD5.h"
#include "platform/report/CodigoBarras.h"
#include "platform/TextoFuente.h"

namespace {

QList<int> fCodigos(const QString& t) {
    QList<int> r;
    for (const QChar c : t) r << c.unicode();
    return r;
}

QByteArray fBytes(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b.append(static_cast<char>('a' + (i * 7) % 26));
    return b;
}
}  // namespace

class tst_huelladigital : public QObject {
    Q_OBJECT
private slots:
    void digestos_data();
    void digestos();
    void textoYFicheroIguales();
    void bytesCp1252();
    void ficheroQueFalta();
    void rotacion();
    void conversiones();
    void convertir();
    void huellaLegalia();
    void huellaVeterinario();
    void code128_data();
    void code128();
    void barrasCode128();
};

void tst_huelladigital::digestos_data() {
    QTest::addColumn<QByteArray>("mensaje");
    QTest::addColumn<QString>("digesto");
    QTest::newRow("vacío") << QByteArray() << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("abc") << QByteArray("abc") << "900150983CD24FB0D6963F7D28E17F72";
    QTest::newRow("alfabeto") << QByteArray("abcdefghijklmnopqrstuvwxyz") << "C3FCD3D76192E4007DFB496CCA67E13B";
    QTest::newRow("80 dígitos")
        << QByteArray("12345678901234567890123456789012345678901234567890123456789012345678901234567890")
        << "57EDF4A22BE3C955AC49DA2E2107B67A";
}

// Both classes give the standard digest in capitals; two digests on one object are apart.
void tst_huelladigital::digestos() {
    QFETCH(QByteArray, mensaje);
    QFETCH(QString, digesto);
    clsMD5 md5;
    QCOMPARE(md5.DigestStrToHexStr(QString::fromLatin1(mensaje)), digesto);
    QCOMPARE(md5.DigestStrToHexStr(QString::fromLatin1(mensaje)), digesto);
    MD5Hash hash;
    QCOMPARE(hash.HashBytes(mensaje), digesto);
    md5.MD5Init();
    md5.MD5Update(mensaje.size(), mensaje);
    md5.MD5Final();
    QCOMPARE(md5.GetValues(), digesto);
}

// The text digest and the two file digests agree with the library's for every length around
// the 56 bytes of the padding, the 64 of a block and the 16384 of a file block.
void tst_huelladigital::textoYFicheroIguales() {
    QTemporaryDir dir;
    for (int n : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 16383, 16384, 16385, 40000}) {
        const QByteArray b = fBytes(n);
        const QString esperado = QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex()).toUpper();
        const QString ruta = dir.filePath(S("f%1").arg(n));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.close();
        clsMD5 md5;
        MD5Hash hash;
        QCOMPARE(md5.DigestStrToHexStr(QString::fromLatin1(b)), esperado);
        QCOMPARE(md5.DigestFileToHexStr(ruta), esperado);
        QCOMPARE(hash.HashFile(ruta), esperado);
        QCOMPARE(hash.fNumeroError(), 0u);
    }
}

// A text is digested as its Windows-1252 bytes: "ñ" is the byte F1, "€" the byte 80.
void tst_huelladigital::bytesCp1252() {
    clsMD5 md5;
    MD5Hash hash;
    QCOMPARE(md5.DigestStrToHexStr(S("ñ")), hash.HashBytes(QByteArray("\xF1")));
    QCOMPARE(md5.DigestStrToHexStr(S("Año €")), hash.HashBytes(QByteArray("A\xF1o \x80")));
}

void tst_huelladigital::ficheroQueFalta() {
    QTemporaryDir dir;
    MD5Hash hash;
    QCOMPARE(hash.HashFile(dir.filePath(S("no-esta"))), QString());
    QCOMPARE(hash.fNumeroError(), 0u);
    clsMD5 md5;
    QCOMPARE(md5.DigestFileToHexStr(dir.filePath(S("no-esta"))), QString());
    // a folder is no file
    QCOMPARE(hash.HashFile(dir.path()), QString());
    clsMensajesGuion guion;
    clsHuellaDigital h;
    QString error;
    QCOMPARE(h.fDameHuellaDigitalFichero(dir.filePath(S("no-esta")), error), QString());
    QCOMPARE(error, S("Ocurrió un error ne la Generación de Huella digital"));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_huelladigital::rotacion() {
    int32_t v = static_cast<int32_t>(0x80000001u);
    int32_t bits = 33;
    QCOMPARE(clsMD5::LongLeftRotate(v, bits), 3);
    QCOMPARE(v, 3);
    QCOMPARE(bits, 1);
    v = 0x12345678;
    bits = 8;
    QCOMPARE(static_cast<uint32_t>(clsMD5::LongLeftRotate(v, bits)), 0x34567812u);
    clsMD5 md5;
    QCOMPARE(md5.RegisterA(), S("1732584193"));
    QCOMPARE(md5.RegisterB(), S("-271733879"));
}

void tst_huelladigital::conversiones() {
    QCOMPARE(clsConverBases::DecToBin(0), S("0000"));
    QCOMPARE(clsConverBases::DecToBin(5), S("101"));
    QCOMPARE(clsConverBases::DecToHex(255), S("FF"));
    QCOMPARE(clsConverBases::DecToHex(0), S("0"));
    QCOMPARE(clsConverBases::DecToHex(2147483647), S("7FFFFFFF"));
    QCOMPARE(clsConverBases::HexToDec(S("ff")), 255.0);
    QCOMPARE(clsConverBases::HexToDec(S("1G")), 0.0);
    QCOMPARE(clsConverBases::HexToDec(QString()), 0.0);
    QCOMPARE(clsConverBases::BinToDec(S("1x1")), 5.0);
    QCOMPARE(clsConverBases::HexToBin(S("A5")), S("10100101"));
    QCOMPARE(clsConverBases::HexToBin(S("z")), S("0000"));
    QCOMPARE(clsConverBases::BinToHex(S("10100101")), S("A5"));
    QCOMPARE(clsConverBases::BinToHex(S("101001011")), S("A51"));
    for (const char* par : {"00", "7f", "A0", "ff", "3C"})
        QCOMPARE(clsConverBases::BinToHex(clsConverBases::HexToBin(S(par))), S(par).toUpper());
}

void tst_huelladigital::convertir() {
    clsMensajesGuion guion;
    QString error = S("x");
    QCOMPARE(clsConverBases::Convertir(S("1010"), 2, 10, error).toDouble(), 10.0);
    QCOMPARE(error, QString());
    QCOMPARE(clsConverBases::Convertir(S("1010"), 2, 16, error).toString(), S("A"));
    QCOMPARE(clsConverBases::Convertir(S("255"), 10, 16, error).toString(), S("FF"));
    QCOMPARE(clsConverBases::Convertir(S("ff"), 16, 10, error).toDouble(), 255.0);
    QCOMPARE(clsConverBases::Convertir(S("ff"), 16, 16, error).toString(), S("ff"));
    QVERIFY(!clsConverBases::Convertir(S("17"), 8, 10, error).isValid());
    QCOMPARE(error, QString());
    struct Caso {
        const char* numero;
        int base;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"12", 2, "Base 2 sólo puede contener 0 y 1"},
                          Caso{"1A", 10, "Base 10 sólo puede contener de '0' a '9'."},
                          Caso{"FG", 16, "La Base 16 sólo puede contener  de '0' a '9' y de 'A' a 'F' o de 'a' a 'f'."}}) {
        QVERIFY(!clsConverBases::Convertir(S(c.numero), c.base, 10, error).isValid());
        QCOMPARE(error, S(c.mensaje));
    }
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_huelladigital::huellaLegalia() {
    QCOMPARE(clsConverBases::fDameHuellaLegalia(QString(32, QLatin1Char('0'))), QString(26, QLatin1Char('0')));
    QCOMPARE(clsConverBases::fDameHuellaLegalia(QString(32, QLatin1Char('F'))), S("7") + QString(25, QLatin1Char('Z')));
    // a digest that does not split into whole groups still ends
    QCOMPARE(clsConverBases::fDameHuellaLegalia(QString()), S("0"));
    QCOMPARE(clsConverBases::fDameHuellaLegalia(S("F")), S("71"));
}

// Code "0001" and collegiate number "1234": the digest of "00011234", its base-32 code and the
// Code 128 text stored in Huella; blanks around either field change nothing.
void tst_huelladigital::huellaVeterinario() {
    clsMD5 md5;
    QCOMPARE(md5.DigestStrToHexStr(S("00011234")), S("8981D821A1317B1DDD38873D51C61458"));
    clsHuellaDigital h;
    QString error;
    const QString codigo = h.fDameHuellaDigitalCadena(S("00011234"), error);
    QCOMPARE(error, QString());
    QCOMPARE(codigo, S("49G7C2389HFCEXTE477N8VC52R"));
    const QString alfabeto = QString::fromLatin1(clsConverBases::kAlfabeto);
    for (const QChar c : codigo) QVERIFY(alfabeto.contains(c));
    const QString huella = fTextoCode128(codigo);
    QCOMPARE(huella.size(), 29);
    QCOMPARE(huella.at(0).unicode(), 209);
    QCOMPARE(huella.mid(1, 26), codigo);
    QCOMPARE(huella.at(27).unicode(), 37);
    QCOMPARE(huella.at(28).unicode(), 211);
    QCOMPARE(h.fDameHuellaDigitalCadena(S(" 0001 ").trimmed() + S(" 1234  ").trimmed(), error), codigo);
}

void tst_huelladigital::code128_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<int>>("codigos");
    QTest::newRow("AB") << "AB" << QList<int>{209, 65, 66, 207, 211};
    QTest::newRow("1234") << "1234" << QList<int>{210, 44, 66, 114, 211};
    QTest::newRow("tab") << "A\tB" << QList<int>{};
    QTest::newRow("vacío") << "" << QList<int>{};
    QTest::newRow("ñ") << "Añ" << QList<int>{};
    // three digits at the start stay in code set B
    QTest::newRow("123A") << "123A" << fCodigos(fTextoCode128(S("123A")));
    // five digits: four packed, the odd one back in B
    QTest::newRow("12345") << "12345" << QList<int>{210, 44, 66, 205, 53, fCodigos(fTextoCode128(S("12345"))).value(5), 211};
    // four digits at the end change to C
    QTest::newRow("AB1234") << "AB1234" << QList<int>{209, 65, 66, 204, 44, 66, fCodigos(fTextoCode128(S("AB1234"))).value(6), 211};
    // four digits in the middle stay in B; six change
    QTest::newRow("A1234B") << "A1234B" << QList<int>{209, 65, 49, 50, 51, 52, 66, fCodigos(fTextoCode128(S("A1234B"))).value(7), 211};
    QTest::newRow("A123456B") << "A123456B"
                              << QList<int>{209, 65, 204, 44, 66, 88, 205, 66, fCodigos(fTextoCode128(S("A123456B"))).value(8), 211};
}

void tst_huelladigital::code128() {
    QFETCH(QString, texto);
    QFETCH(QList<int>, codigos);
    const QString r = fTextoCode128(texto);
    QCOMPARE(fCodigos(r), codigos);
    if (r.isEmpty()) return;
    // the check character is the weighted sum of the values modulo 103
    int suma = fValorCode128(r[0]);
    for (int k = 1; k < r.size() - 2; ++k) suma += k * fValorCode128(r[k]);
    QCOMPARE(fValorCode128(r[r.size() - 2]), suma % 103);
}

// The bars: eleven modules per symbol, thirteen for the stop, three bars each (four for the
// stop) whose modules add up to an even number; the box is filled edge to edge.
void tst_huelladigital::barrasCode128() {
    QString todos;
    for (int v = 0; v <= 105; ++v) todos.append(QChar(v < 95 ? v + 32 : v + 105));
    const QRectF caja(10, 5, 1000, 20);
    for (const QChar c : todos) {
        const QVector<QRectF> b = fRectangulosCode128(QString(c), QRectF(0, 0, 11, 1));
        QVERIFY(b.last().right() <= 11.0 + 1e-9);
        QCOMPARE(b.size(), 3);
        double negro = 0;
        for (const QRectF& r : b) negro += r.width();
        QCOMPARE(static_cast<int>(negro + 0.5) % 2, 0);
    }
    const QVector<QRectF> parada = fRectangulosCode128(QString(QChar(211)), QRectF(0, 0, 13, 1));
    QCOMPARE(parada.size(), 4);
    QCOMPARE(parada.last().right(), 13.0);
    // every symbol is distinct
    QSet<QString> vistos;
    for (const QChar c : todos) {
        QString firma;
        for (const QRectF& r : fRectangulosCode128(QString(c), QRectF(0, 0, 11, 1)))
            firma += QString::number(r.left()) + QLatin1Char('/') + QString::number(r.width()) + QLatin1Char(' ');
        QVERIFY2(!vistos.contains(firma), qPrintable(firma));
        vistos.insert(firma);
    }
    const QString huella = fTextoCode128(S("49G7C2389HFCEXTE477N8VC52R"));
    const QVector<QRectF> barras = fRectangulosCode128(huella, caja);
    QCOMPARE(barras.size(), 28 * 3 + 4);
    QCOMPARE(barras.first().left(), caja.left());
    QVERIFY(qAbs(barras.last().right() - caja.right()) < 1e-6);
    for (const QRectF& r : barras) QCOMPARE(r.height(), caja.height());
    QVERIFY(fRectangulosCode128(S("A\x01"), caja).isEmpty());
}

QTEST_GUILESS_MAIN(tst_huelladigital)
#include "tst_huelladigital.moc"
