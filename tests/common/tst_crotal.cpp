// Ear-tag readings: the code with its country letters, the birth date, sex and breed a scan
// carries, the numeric country prefixes, the symbols removed, the foreign breeds converted
// through RazaFra.Qen, and readings that fit no pattern passing through without harm.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "platform/TextoFuente.h"

namespace {

// Feeds ear-tag readings to the scanner functions and compares each output argument with the
// expected text. The conversion file lives in a temporary folder that PRADOMAR_HOME names, set up
// in initTestCase before any reading. That folder is shared by the whole run, so a test that scans
// first puts the file into the state it needs, through pEscribeConversiones or pSinConversiones.
// clsMensajesGuion catches dialogs, which separates the functions that hand their notice back in
// an argument from the window variant that shows it.
const QString kFicheroRazas = S("RazaFra.Qen");

}  // namespace

class tst_crotal : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;

    // Clears the folder before writing, so that only one conversion file exists. On a
    // case-sensitive file system razafra.qen and RAZAFRA.QEN could otherwise lie side by side and
    // leave it open which one was read.
    void pEscribeConversiones(const QByteArray& datos, const QString& nombre = S("razafra.qen")) {
        QDir d(m_programa.path());
        for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
        QFile f(d.filePath(nombre));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes reach the disk when f closes at the end of this method, before the caller
        // starts a reading.
        f.write(datos);
    }
    void pSinConversiones() {
        QDir d(m_programa.path());
        for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_programa.isValid());
        qputenv("PRADOMAR_HOME", m_programa.path().toUtf8());
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QDir(fCarpetaPrograma()).canonicalPath(), QDir(m_programa.path()).canonicalPath());
    }

    // Columns lectura to sinSuprimir are what goes in; the rest are what must come out. limpia is
    // the reading itself afterwards, as the call rewrites it in place.
    void lectura_data() {
        QTest::addColumn<QString>("lectura");
        QTest::addColumn<QString>("entrante");
        QTest::addColumn<bool>("sinSuprimir");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("raza");
        QTest::addColumn<QString>("resto");
        QTest::addColumn<QString>("limpia");
        // the outputs a rule does not set stay as passed: "-"
        const QString n = S("-");
        const QString es = S("ES012345678901");
        QTest::newRow("barras") << S("ES0123/4567/8901") << QString() << false << es << n << n << n << n << es;
        QTest::newRow("punto") << S("ES.012345678901") << QString() << false << es << n << n << n << n << es;
        // Twelve digits with no known prefix get IE in front and keep all their digits; the
        // reading itself stays numeric.
        QTest::newRow("12 cifras") << S("123456789012") << QString() << false << S("IE123456789012") << n << n << n
                                   << n << S("123456789012");
        // The reader leaves a 372 code in digits, whereas pCrotalPaisLetras turns the same prefix
        // into IE.
        QTest::newRow("372 corto") << S("372123456789") << QString() << false << S("372123456789") << n << n << n
                                   << n << S("372123456789");
        // The prefix is replaced, not preceded: 620 goes, PT comes, and the nine digits after it
        // stay.
        QTest::newRow("620") << S("620123456789") << QString() << false << S("PT123456789") << n << n << n << n
                             << S("620123456789");
        // Here the prefix has five digits. Ten of the eleven digits after 27600 form the code and
        // the last one is left out.
        QTest::newRow("27600") << S("2760012345678901") << QString() << false << S("DE1234567890") << n << n << n
                               << n << S("2760012345678901");
        QTest::newRow("DE") << S("DE1234567890") << QString() << false << S("DE1234567890") << n << n << n << n
                            << S("DE1234567890");
        // After the 14 characters of the code come eight of date as ddmmyyyy and two of sex:
        // 15032021 and 01.
        QTest::newRow("fecha y sexo") << es + S("1503202101") << QString() << false << es << S("15/03/2021")
                                      << S("01") << n << n << es + S("1503202101");
        // Four more characters are the breed. 0001 comes back although the file written by lectura
        // has no such record, so this layout needs no conversion.
        QTest::newRow("fecha, sexo y raza") << es + S("15032021010001") << QString() << false << es
                                            << S("15/03/2021") << S("01") << S("0001") << n
                                            << es + S("15032021010001");
        // E and S are the first two letters and X the third: the text from X on moves to resto and
        // the reading keeps what is before it.
        QTest::newRow("tercera letra") << es + S("X99") << QString() << false << es << n << n << n << S("X99") << es;
        // With nothing behind the third letter, X is dropped from the reading and resto stays as
        // passed.
        QTest::newRow("tercera letra al final") << es + S("X") << QString() << false << es << n << n << n << n << es;
        // The final 5 moves to the front as 05, followed by the ten digits after 084.
        QTest::newRow("084") << S("08412345678905") << QString() << false << S("ES051234567890") << n << n << n << n
                             << S("08412345678905");
        QTest::newRow("372 con fecha") << S("372123456789") + S("1503202101") << QString() << false
                                       << S("372123456789") << S("15/03/2021") << S("01") << n << n
                                       << S("3721234567891503202101");
        QTest::newRow("FR con cola") << S("FR1234567890") + S("15032021010001") << QString() << false
                                     << S("FR1234567890") << S("15/03/2021") << S("01") << S("0001") << n
                                     << S("FR123456789015032021010001");
        // Sixteen characters starting with BE are also the shape decoded in escaneoFrancesDeBE,
        // where the incoming code is empty. An incoming code equal to the reading keeps it whole.
        QTest::newRow("BE con el mismo texto") << S("BE12345678901234") << S("BE12345678901234") << false
                                               << S("BE12345678901234") << n << n << n << n << S("BE12345678901234");
        // Ten digits of code, then a tail of 14: sex 1, 0000, breed 34, date 150321 as ddmmyy and
        // a closing 0. The sex is padded to 01 and the breed becomes 0034 through the file.
        QTest::newRow("francés") << S("2500123456") + S("10000341503210") << QString() << false
                                 << S("FR2500123456") << S("15/03/2021") << S("01") << S("0034") << n
                                 << S("250012345610000341503210");
        QTest::newRow("vacía") << QString() << QString() << false << QString() << n << n << n << n << QString();
        QTest::newRow("un carácter") << S("7") << QString() << false << S("7") << n << n << n << n << S("7");
        // Ñ, Ç and € are letters (codes above 64): the reading is cut at the third
        QTest::newRow("no ASCII") << S("ÑÇ€12345") << QString() << false << S("Ñ") << n << n << n << S("€12345")
                                  << S("Ñ");
    }
    void lectura() {
        QFETCH(QString, lectura);
        QFETCH(QString, entrante);
        QFETCH(bool, sinSuprimir);
        QFETCH(QString, codigo);
        QFETCH(QString, fecha);
        QFETCH(QString, sexo);
        QFETCH(QString, raza);
        QFETCH(QString, resto);
        QFETCH(QString, limpia);
        clsMensajesGuion mensajes;
        pEscribeConversiones(QByteArrayLiteral("34 0034\r\n12 0012\r\n"));
        QString c = entrante, f = S("-"), s = S("-"), r = S("-"), x = S("-"), aviso = S("-");
        fLeeCrotalLector(lectura, c, f, s, r, sinSuprimir, x, aviso);
        // aviso went in as a dash, so this also proves that the call clears it when there is
        // nothing to tell.
        QCOMPARE(aviso, QString());
        QCOMPARE(c, codigo);
        QCOMPARE(lectura, limpia);
        QCOMPARE(f, fecha);
        QCOMPARE(s, sexo);
        QCOMPARE(r, raza);
        QCOMPARE(x, resto);
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // The French scan with "BE": sex, breed and date from the last 14 characters.
    void escaneoFrancesDeBE() {
        clsMensajesGuion mensajes;
        pEscribeConversiones(QByteArrayLiteral("34 0034\r\n"));
        QString lectura = S("BE") + S("1") + S("0000") + S("34") + S("150321") + S("0");
        // Two characters plus the tail of 14. The length guards the sample, since a digit more or
        // less would move every field.
        QCOMPARE(lectura.size(), 16);
        QString c, f, s, r, x, aviso;
        fLeeCrotalLector(lectura, c, f, s, r, false, x, aviso);
        // FR goes in front of whatever precedes the tail, here the letters BE.
        QCOMPARE(c, S("FRBE"));
        QCOMPARE(s, S("01"));
        QCOMPARE(r, S("0034"));
        QCOMPARE(f, S("15/03/2021"));
    }

    // Two-digit years up to this year's are this century's, later ones the last.
    void sigloDelAnio_data() {
        QTest::addColumn<int>("aa");
        QTest::addColumn<int>("anio");
        // Taken from the clock so that the rows stay valid every year. In 2030, 30 must give 2030
        // and 31 must give 1931.
        const int hoy = QDate::currentDate().year() % 100;
        QTest::newRow("este año") << hoy << 2000 + hoy;
        // In a year ending in 99 the next one wraps to 00, which is expected as 2000.
        QTest::newRow("el año que viene") << (hoy + 1) % 100 << (hoy + 1 < 100 ? 1900 + hoy + 1 : 2000);
        QTest::newRow("00") << 0 << 2000;
    }
    void sigloDelAnio() {
        QFETCH(int, aa);
        QFETCH(int, anio);
        clsMensajesGuion mensajes;
        pEscribeConversiones(QByteArrayLiteral("34 0034\r\n"));
        // Same 24-character layout as the French row of lectura. The year is padded to two digits
        // because a bare 5 would shorten the tail and shift the fields.
        QString lectura = S("25001234561000034") + S("0101") + QString::number(aa).rightJustified(2, QLatin1Char('0')) + S("0");
        QString c, f, s, r, x, aviso;
        fLeeCrotalLector(lectura, c, f, s, r, false, x, aviso);
        QCOMPARE(f, S("01/01/") + QString::number(anio));
    }

    // The steps run in a fixed order on one message script: no file, the window variant, a good
    // file, an unknown breed, and no file again.
    void conversiones() {
        clsMensajesGuion mensajes;
        // missing file: the two-line message, the foreign code kept as breed
        pSinConversiones();
        QString lectura = S("250012345610000341503210"), c, f, s, r, x, aviso;
        fLeeCrotalLector(lectura, c, f, s, r, false, x, aviso);
        // The text is compared letter for letter, with a carriage return between its two lines.
        QCOMPARE(aviso, S("No se ha encontrado el fichero de Conversiones.") + QLatin1Char('\r') +
                            S("No se prodrán realizar la conversión de Raza."));
        QVERIFY(mensajes.dialogos().isEmpty());
        // Without a conversion the two-digit code comes back bare, not padded to 0034.
        QCOMPARE(r, S("34"));
        QCOMPARE(c, S("FR2500123456"));
        // a window's reading shows it under "ERROR", once
        mensajes.pEncola(Boton::Aceptar);
        // The first call may have rewritten lectura, so the second one starts from a fresh copy.
        lectura = S("250012345610000341503210");
        c.clear();
        QVERIFY(fLeeCrotalVentana(lectura, c, f, s, r, false, x));
        // aviso still holds the text of the call before, so the window must show exactly the same
        // words.
        QCOMPARE(mensajes.textos(), QStringList{aviso});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(mensajes.dialogos().first().icono, Icono::Error);
        QCOMPARE(c, S("FR2500123456"));

        // the birth-data scan: the last matching record wins; the date as it is
        mensajes.pLimpia();
        // Written in capitals while the other tests use small letters: the file has to be found
        // either way.
        pEscribeConversiones(QByteArrayLiteral("AB 0001\r\nAB 0002\r\nCD 0003\r\n"), S("RAZAFRA.QEN"));
        QString fecha, sexo, raza = S("-");
        bool correcto = false;
        // Eight characters of date, one of sex, and the rest is the breed. ab is in small letters
        // and still has to match the AB records.
        pDesglosaFechaSexoRaza(S("15032021Mab"), fecha, sexo, raza, correcto, aviso);
        QVERIFY(correcto);
        QCOMPARE(aviso, QString());
        QCOMPARE(fecha, S("15032021"));
        QCOMPARE(sexo, S("M"));
        QCOMPARE(raza, S("0002"));
        // a code not in the file leaves the breed as it was
        raza = S("-");
        // An unknown breed is no error: correcto stays true and no notice is given.
        pDesglosaFechaSexoRaza(S("15032021FZZ"), fecha, sexo, raza, correcto, aviso);
        QVERIFY(correcto);
        QCOMPARE(raza, S("-"));
        QVERIFY(mensajes.dialogos().isEmpty());

        // no file
        pSinConversiones();
        raza = S("-");
        pDesglosaFechaSexoRaza(S("15032021Mab"), fecha, sexo, raza, correcto, aviso);
        // correcto was true after the previous call, so a false here was set by this one.
        QVERIFY(!correcto);
        QCOMPARE(raza, S("-"));
        QVERIFY(aviso.startsWith(S("No se ha encontrado el fichero de Conversiones.")));
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A damaged conversion file (a short last record, bytes of no text) gives no crash.
    void ficheroDanado_data() {
        QTest::addColumn<QByteArray>("datos");
        QTest::newRow("vacío") << QByteArray();
        QTest::newRow("registro corto") << QByteArrayLiteral("34 0034\r\n12");
        // The length is given because the bytes contain zeros, and without it the array would end
        // at the first one.
        QTest::newRow("binario") << QByteArray("\x00\xff\x01\x80\x90\x00\x00\xfe\xfd\xfc\x00", 11);
        QTest::newRow("sin fin de línea") << QByteArrayLiteral("34 003412 0012");
    }
    void ficheroDanado() {
        QFETCH(QByteArray, datos);
        clsMensajesGuion mensajes;
        pEscribeConversiones(datos);
        QString lectura = S("250012345610000341503210"), c, f, s, r, x, aviso;
        fLeeCrotalLector(lectura, c, f, s, r, false, x, aviso);
        QCOMPARE(c, S("FR2500123456"));
        // Which value is right depends on whether a usable record for 34 survives the damage: 0034
        // when it is found, the bare 34 when not.
        QVERIFY(r == S("34") || r == S("0034"));
        QString fecha, sexo, raza;
        bool correcto = false;
        // Shorter than a date: the date takes what there is and the sex comes back empty. The file
        // exists, so correcto is true even when its content is useless.
        pDesglosaFechaSexoRaza(S("15"), fecha, sexo, raza, correcto, aviso);
        QVERIFY(correcto);
        QCOMPARE(fecha, S("15"));
        QVERIFY(sexo.isEmpty());
    }

    void malformadas_data() {
        QTest::addColumn<QString>("lectura");
        QTest::newRow("40 cifras") << QString(40, QLatin1Char('9'));
        QTest::newRow("40 letras") << QString(40, QLatin1Char('z'));
        QTest::newRow("40 no ASCII") << QString(40, QChar(0x00F1));
        QTest::newRow("símbolos") << S("////....----");
        QTest::newRow("372 de 20") << S("372") + QString(17, QLatin1Char('1'));
        QTest::newRow("control") << QString(QChar(1)) + S("ES012345678901");
    }
    void malformadas() {
        QFETCH(QString, lectura);
        clsMensajesGuion mensajes;
        // No dialog is expected or forbidden here, so a standing answer covers whatever may be
        // asked.
        mensajes.pRespondeSiempre(Boton::Aceptar);
        pEscribeConversiones(QByteArrayLiteral("34 0034\r\n"));
        for (bool sinSuprimir : {false, true})
            for (const QString& entrante : {QString(), S("ES1"), S("a")}) {
                // Each of the six combinations works on copies, because the call changes both the
                // reading and the code.
                QString l = lectura, c = entrante, f, s, r, x, aviso;
                fLeeCrotalLector(l, c, f, s, r, sinSuprimir, x, aviso);
                QVERIFY(l.size() <= lectura.size());
                // With sinSuprimir set, symbols may stay in the reading, so the check below
                // applies only without it.
                if (sinSuprimir) continue;
                QString limpia = l;
                pSoloAlfanumerico(limpia);
                // Cleaning an already cleaned reading must change nothing.
                QCOMPARE(limpia, l);
            }
    }

    void paisLetras_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("letra") << S("ABC") << S("ABC");
        // 372 is recognised in a text of only six digits, while the rows for 056, 084 and 025 name
        // the length they belong to.
        QTest::newRow("372") << S("372123") << S("IE123");
        QTest::newRow("056 de 12") << S("056123456789") << S("BE123456789");
        QTest::newRow("620 de 12") << S("620123456789") << S("PT123456789");
        QTest::newRow("otro de 12") << S("123456789012") << S("IE123456789012");
        // Ten digits lose the first one: 1234567890 keeps 234567890 behind PT.
        QTest::newRow("10") << S("1234567890") << S("PT234567890");
        QTest::newRow("084 de 14") << S("08412345678905") << S("ES051234567890");
        // The first four of the 14 digits are dropped and the last ten kept.
        QTest::newRow("otro de 14") << S("12345678901234") << S("FR5678901234");
        QTest::newRow("025 de 15") << S("025123456789012") << S("FR3456789012");
        // The three-digit prefix goes and the last digit comes first: 724 12345678901 2 gives ES 2
        // 12345678901.
        QTest::newRow("otro de 15") << S("724123456789012") << S("ES212345678901");
        QTest::newRow("13 cifras") << S("1234567890123") << QString();
        QTest::newRow("8 cifras") << S("12345678") << QString();
        QTest::newRow("con blancos") << S("  08412345678905 ") << S("ES051234567890");
        QTest::newRow("vacío") << QString() << QString();
    }
    void paisLetras() {
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        // Starts as a dash to show that a number of an unknown length empties the code instead of
        // leaving it as passed.
        QString c = S("-");
        pCrotalPaisLetras(numero, c);
        QCOMPARE(c, codigo);
    }

    void soloAlfanumerico() {
        QString t = S("Ñu-ñ.a b/7_Z€é");
        pSoloAlfanumerico(t);
        // Ñ and ñ are kept, but the accented é and the euro sign go with the symbols and blanks.
        QCOMPARE(t, S("Ñuñab7Z"));
        QString v;
        pSoloAlfanumerico(v);
        QVERIFY(v.isEmpty());
    }
};

// The class is declared in this source file, so the moc output has to be included below it to
// link.
QTEST_GUILESS_MAIN(tst_crotal)
#include "tst_crotal.moc"
