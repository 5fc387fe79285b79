// The reception of a reader terminal on both back-ends: the split of a transfer file into
// pending reader files (a table of transfer files: names, kinds, a document received again,
// documents without codes, refused files that write nothing, another destination farm), and
// the Opticom download (codes, a line without a blank, an empty file, no download folder).

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "exchange/FicherosLector.h"
#include "exchange/RecepcionTerminal.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// One 21-byte transfer record.
QByteArray R(const QByteArray& contenido) { return contenido.leftJustified(21, ' ', true); }
// Kind 0, the header that opens a transfer. It counts as record 1 in the error messages, so the
// first document after it is record 2.
QByteArray Cabecera() { return R("0TRANSFERENCIA M90"); }
// Kind 1 with the name from byte 2 on: "BAJAS01" makes 8 characters and 13 blanks follow. The
// codes behind it belong to this document until another one begins.
QByteArray Documento(const QByteArray& nombre) { return R("1" + nombre); }
// Kind 2 with the code in bytes 2 to 17. The four bytes that remain up to 21 are filler.
QByteArray Codigo(const QByteArray& codigo) { return R("2" + codigo); }

// The marker for a file that does not open keeps "not written" apart from "written empty"; several
// rows expect one and not the other.
QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// Builds what a pending file should contain: 16 characters per code, blank-padded, and CR LF. Two
// codes make 36 bytes, and an empty list makes an empty file.
QByteArray fRegistros(const QList<QByteArray>& codigos) {
    QByteArray r;
    for (const QByteArray& c : codigos) r += c.leftJustified(16, ' ', true) + "\r\n";
    return r;
}

// Replaces any earlier content and reports true when all the bytes were taken, so an empty array
// succeeds and leaves an empty file.
bool fEscribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// Lists files and not folders, which ficheroQueNoSeEscribe needs, as it puts a folder under a
// file's name. A folder that does not exist gives an empty list. Sorted so that it can be compared
// with a fixed list.
QStringList fFicheros(const QString& carpeta) {
    QStringList l = QDir(carpeta).entryList(QDir::Files);
    l.sort();
    return l;
}

}  // namespace

// Calls the split and the download directly, without a window or a kermit. The result, the message
// and the files left in the farm's folder are checked together, because a refusal also has to
// leave the disk as it was.
class tst_recepcionterminal : public QObject {
    Q_OBJECT
public:
    explicit tst_recepcionterminal(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    // Holds the transfer files, apart from the Lector folder, so they never show up among the
    // pending files that are counted.
    QTemporaryDir m_trabajo;
    QString m_lector;  // the program's Lector folder

    // An empty path means that the file could not be written. The same name is used each time, so
    // a call replaces the previous transfer.
    QString fTransferencia(const QByteArray& datos) {
        const QString ruta = QDir(m_trabajo.path()).filePath(S("Pedidos.dat"));
        return fEscribe(ruta, datos) ? ruta : QString();
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("99"), base);
        QVERIFY(!carpeta.isEmpty());
        // The base folder comes back through the second argument; the folders of all the farms
        // hang from Lector below it.
        m_lector = QDir(base).filePath(S("Lector"));
    }
    void cleanupTestCase() {
        // The session is closed before the installation data it works on is released.
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        // Takes away the folders of all farms. The split tests create the one they need again; the
        // opticom tests do not, so there the download itself has to make it.
        QDir(m_lector).removeRecursively();
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Parametro WHERE Codigo = 'UnidadOpticom'")));
    }

    void divide_data() {
        QTest::addColumn<QByteArray>("previo");       // BAJAS01.M90 of farm 99 before the split
        QTest::addColumn<QByteArray>("transferencia");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("correcto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QStringList>("ficheros");    // the farm's pending files afterwards
        QTest::addColumn<QByteArray>("bajas");        // BAJAS01.M90 afterwards
        const QByteArray dos = fRegistros({"0123456789", "0123456789"});
        QTest::newRow("two codes of one document")
            << QByteArray() << Cabecera() + Documento("BAJAS01") + Codigo("0123456789") + Codigo("0123456789")
            << S("99") << true << QString() << QStringList{S("BAJAS01.M90")} << dos;
        // The old file holds ES111; the transfer adds ES222, goes to ALTA7 for ES333 and comes
        // back for ES444. The result ES111, ES222, ES444 shows that a document named twice
        // continues its file and that ALTA7 takes nothing from it.
        QTest::newRow("the same name again: codes behind the old ones")
            << fRegistros({"ES111"}) << Cabecera() + Documento("BAJAS01") + Codigo("ES222")
                                         + Documento("ALTA7") + Codigo("ES333") + Documento("BAJAS01")
                                         + Codigo("ES444")
            << S("99") << true << QString() << QStringList{S("ALTA7.M90"), S("BAJAS01.M90")}
            << fRegistros({"ES111", "ES222", "ES444"});
        // Reported as a failure, yet the pending file exists and is empty: the document record
        // alone creates it.
        QTest::newRow("a document without codes")
            << QByteArray() << Cabecera() + Documento("BAJAS01") << S("99") << false
            << S("No hay registros para procesar el fichero recepcionado") << QStringList{S("BAJAS01.M90")}
            << QByteArray();
        // The same message as the row before, but without a document there is no name and so no
        // file.
        QTest::newRow("only the header")
            << QByteArray() << Cabecera() << S("99") << false
            << S("No hay registros para procesar el fichero recepcionado") << QStringList{} << QByteArray("<no existe>");
        // 17 characters, then a control character in byte 19
        QTest::newRow("a name of 17 characters")
            << QByteArray() << Cabecera() + R("1B2404150000000001\x03X") + Codigo("ES1")
            << S("99") << true << QString() << QStringList{S("B2404150000000001.M90")} << QByteArray("<no existe>");
        // The name fills bytes 2 to 19, the longest one that fits; the X in byte 20 is not part of
        // it.
        QTest::newRow("a name of 18 characters")
            << QByteArray() << Cabecera() + R("1B24041500000000012X") + Codigo("ES1")
            << S("99") << true << QString() << QStringList{S("B24041500000000012.M90")} << QByteArray("<no existe>");
        // A record of a kind that is not used is passed over without an error, and the code behind
        // it still goes to the document opened before.
        QTest::newRow("kind 3 skipped")
            << QByteArray() << Cabecera() + Documento("BAJAS01") + R("3ES999") + Codigo("ES1")
            << S("99") << true << QString() << QStringList{S("BAJAS01.M90")} << fRegistros({"ES1"});
        // The file system may tell BAJAS01.M90 from bajas01.M90, so the existing file has to be
        // found regardless of case and keep its name, instead of a second one appearing beside it.
        QTest::newRow("a pending file of another case is continued")
            << QByteArray() << Cabecera() + Documento("bajas01") + Codigo("ES1")
            << S("99") << true << QString() << QStringList{S("BAJAS01.M90")} << fRegistros({"ES1"});
        // The codes go to farm 02 although the session works in 99; the test method then checks
        // that the folder of 99 has no files.
        QTest::newRow("another destination farm")
            << QByteArray() << Cabecera() + Documento("BAJAS01") + Codigo("ES1")
            << S("02") << true << QString() << QStringList{S("BAJAS01.M90")} << fRegistros({"ES1"});
    }
    void divide() {
        QFETCH(QByteArray, previo);
        QFETCH(QByteArray, transferencia);
        QFETCH(QString, destino);
        QFETCH(bool, correcto);
        QFETCH(QString, mensaje);
        QFETCH(QStringList, ficheros);
        QFETCH(QByteArray, bajas);
        QString base;
        const QString carpeta = fCreaCarpetasLector(destino, base);
        // An empty column means no earlier file at all, not an empty one.
        if (!previo.isEmpty()) QVERIFY(fEscribe(carpeta + S("/BAJAS01.M90"), previo));
        // This row needs an earlier file that exists but is empty, which the column cannot
        // express, so it is recognised by its tag. Renaming the row without changing this line
        // would drop the preparation.
        if (QTest::currentDataTag() == QByteArray("a pending file of another case is continued"))
            QVERIFY(fEscribe(carpeta + S("/BAJAS01.M90"), {}));
        const QString ruta = fTransferencia(transferencia);
        QVERIFY(!ruta.isEmpty());
        clsAvisoRecepcion aviso;
        QCOMPARE(pDivideFicheroLector(ruta, destino, aviso), correcto);
        QCOMPARE(aviso.mensaje, mensaje);
        QCOMPARE(fFicheros(carpeta), ficheros);
        // Rows about other names carry "<no existe>" and are not compared here; the list above has
        // already shown that no BAJAS01.M90 is there.
        if (ficheros.contains(S("BAJAS01.M90")) || bajas != "<no existe>")
            QCOMPARE(fLee(carpeta + S("/BAJAS01.M90")), bajas);
        // the transfer file is the caller's to delete
        QVERIFY(QFile::exists(ruta));
        if (destino != S("99")) QVERIFY(fFicheros(m_lector + S("/99")).isEmpty());
    }

    // A refused transfer file writes nothing, not even the documents before the fault, so a
    // second reception of the mended file does not double their codes.
    void rechazados_data() {
        QTest::addColumn<QByteArray>("transferencia");
        QTest::addColumn<QString>("mensaje");
        // Records are counted from 1 with the header included, so this early code is record 2. The
        // valid document behind it is not written either.
        QTest::newRow("a code before any header")
            << Cabecera() + Codigo("ES0") + Documento("BAJAS01") + Codigo("ES1")
            << S("Código sin documento en el registro 2");
        // From the folder Lector/99 the name "../X" would lead to Lector/X.M90, the path that the
        // test method looks at last. Header, document and code come before it, hence record 4.
        QTest::newRow("a name that leaves the folder")
            << Cabecera() + Documento("BAJAS01") + Codigo("ES1") + Documento("../X") + Codigo("ES2")
            << S("Nombre de documento incorrecto en el registro 4");
        QTest::newRow("a name with a separator")
            << Cabecera() + Documento("A/B") + Codigo("ES1") << S("Nombre de documento incorrecto en el registro 2");
        // The record is the kind and 20 blanks, which leaves no name once the blanks are removed.
        QTest::newRow("a blank name") << Cabecera() + Documento("") + Codigo("ES1")
                                      << S("Nombre de documento incorrecto en el registro 2");
        // a transfer cut short: at every byte of its last record, and inside its header
        const QByteArray antes = Cabecera() + Documento("BAJAS01") + Codigo("ES1");
        // Three whole records, 63 bytes, and then 1 to 20 more: lengths 64 to 83, none a multiple
        // of 21. From 17 on the code itself is complete, and the record is refused all the same.
        for (int n = 1; n < 21; ++n)
            QTest::newRow(qPrintable(S("cut after byte %1 of the last record").arg(n)))
                << antes + Codigo("ES0123456789ABCD").left(n) << S("El registro 4 del fichero recepcionado está incompleto");
        QTest::newRow("cut inside the header") << Cabecera().left(9)
                                               << S("El registro 1 del fichero recepcionado está incompleto");
        // a control character in a code or in a name
        for (int b : {0, 1, 9, 10, 13, 26, 27, 31, 127}) {
            // The list has both ends of the control range, 0 and 31, some values between them and
            // 127. Zero is among them because a NUL must not simply end the text.
            const char c = char(b);
            QTest::newRow(qPrintable(S("byte %1 in a code").arg(b)))
                << antes + Codigo(QByteArray("ES") + c + "2") << S("El registro 4 del fichero recepcionado contiene caracteres de control");
            // Here the control character stands in the middle of the name. One in byte 19, the
            // last of the name field, is accepted by the row of 17 characters in divide_data.
            QTest::newRow(qPrintable(S("byte %1 in a name").arg(b)))
                << antes + Documento(QByteArray("AL") + c + "TA") + Codigo("ES2")
                << S("El registro 4 del fichero recepcionado contiene caracteres de control");
        }
        // The kind and 15 characters take 16 bytes, so the control character is byte 17, the last
        // one of the code. Tab, CR or LF would vanish if the code were trimmed before being
        // checked; the row requires the refusal to come first.
        for (int b = 0; b < 32; ++b)
            QTest::newRow(qPrintable(S("byte %1 at the end of a code").arg(b)))
                << antes + R(QByteArray("2ES0123456789ABC") + char(b))
                << S("El registro 4 del fichero recepcionado contiene caracteres de control");
    }
    void rechazados() {
        QFETCH(QByteArray, transferencia);
        QFETCH(QString, mensaje);
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("99"), base);
        // A pending file with a known code lets the test notice both a new file and an addition to
        // an old one.
        QVERIFY(fEscribe(carpeta + S("/BAJAS01.M90"), fRegistros({"ES111"})));
        clsAvisoRecepcion aviso;
        QVERIFY(!pDivideFicheroLector(fTransferencia(transferencia), S("99"), aviso));
        QCOMPARE(aviso.mensaje, mensaje);
        QCOMPARE(aviso.titulo, S("ERROR"));
        // The first documents of several rows are valid, so a split that wrote while it read would
        // be caught here or in the next comparison.
        QCOMPARE(fFicheros(carpeta), QStringList{S("BAJAS01.M90")});
        QCOMPARE(fLee(carpeta + S("/BAJAS01.M90")), fRegistros({"ES111"}));
        QVERIFY(!QFile::exists(m_lector + S("/X.M90")));
    }

    // A document whose file cannot be written (a folder stands in its place, or in the place of
    // its new contents) fails the reception
    // with that file's name, and the documents before and after it are left as they were: no
    // codes added to a pending file, no new file, no half-written copy beside them.
    void ficheroQueNoSeEscribe_data() {
        QTest::addColumn<QString>("carpetaEnMedio");
        QTest::newRow("the file") << S("ALTAS02.M90");
        // The new contents are first written under the file's name with .tmp added; a folder of
        // that name blocks this earlier step.
        QTest::newRow("its new contents") << S("ALTAS02.M90.tmp");
    }
    void ficheroQueNoSeEscribe() {
        QFETCH(QString, carpetaEnMedio);
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("99"), base);
        QVERIFY(fEscribe(carpeta + S("/BAJAS01.M90"), fRegistros({"ES111"})));
        // A folder cannot be opened for writing whoever runs the test, whereas removed permissions
        // would not stop an administrator.
        QVERIFY(QDir(carpeta).mkpath(carpetaEnMedio));
        // The blocked document stands between two good ones: BAJAS01 has to keep its old contents
        // although it comes before the failure, and ALTAS03 must not appear after it.
        const QByteArray datos = Cabecera() + Documento("BAJAS01") + Codigo("ES1") + Documento("ALTAS02") +
                                 Codigo("ES2") + Documento("ALTAS03") + Codigo("ES3");
        clsAvisoRecepcion aviso;
        // Starts at -1 so that the 0 expected later can only have been set by the split.
        int escritos = -1;
        QVERIFY(!pDivideFicheroLector(fTransferencia(datos), S("99"), aviso, &escritos));
        // The file's name is required at the beginning; the cause that follows it is left open.
        QVERIFY2(aviso.mensaje.startsWith(S("ALTAS02.M90: ")), qPrintable(aviso.mensaje));
        QCOMPARE(escritos, 0);
        // The blocking folder is not listed, as fFicheros leaves folders out.
        QCOMPARE(fFicheros(carpeta), QStringList{S("BAJAS01.M90")});
        QCOMPARE(fLee(carpeta + S("/BAJAS01.M90")), fRegistros({"ES111"}));
        QVERIFY(!QFile::exists(carpeta + S("/BAJAS01.M90.tmp")));
        // Removing a folder works when it is empty, so this also proves that nothing was put
        // inside it.
        QVERIFY(QDir(carpeta).rmdir(carpetaEnMedio));
    }

    // Codes and names in the Windows code page; the bytes after a name or a code (CR LF, say)
    // are not read.
    void paginaDeCodigos() {
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("99"), base);
        // Byte D1 is Ñ in the code page. The literals are split after it because a following A or
        // 1 would be read as another hexadecimal digit. Both records end in bytes outside their
        // fields: CR LF in 20 and 21 of the name, and ESC, NUL, CR, LF in 18 to 21 of the code.
        // The explicit length 4 keeps the NUL.
        const QByteArray datos = Cabecera() + Documento("CA\xd1" "ADA").left(19) + "\r\n" + Codigo("ES\xd1""1") +
                                 Codigo("ES9").left(17) + QByteArray("\x1b\0\r\n", 4);
        clsAvisoRecepcion aviso;
        int escritos = 0;
        QVERIFY(pDivideFicheroLector(fTransferencia(datos), S("99"), aviso, &escritos));
        QCOMPARE(escritos, 2);
        QCOMPARE(fFicheros(carpeta), QStringList{S("CAÑADA.M90")});
        QStringList codigos;
        // Read back through fCodigosLector, so writing and reading have to agree on the code page.
        QVERIFY(fCodigosLector(carpeta + S("/CAÑADA.M90"), codigos));
        QCOMPARE(codigos, (QStringList{S("ESÑ1"), S("ES9")}));
    }

    // Each code's record is its text trimmed and written back in the code page: blanks and
    // no-break spaces around it go, the bytes inside it (the page's unused ones too) stay as
    // they came, and a code of 16 characters fills its record.
    void registrosDeCodigos_data() {
        QTest::addColumn<QByteArray>("codigo");  // bytes 2-17 of the record
        QTest::addColumn<QByteArray>("registro");
        QTest::newRow("blancos") << QByteArray("  ES12 ") << QByteArray("ES12            \r\n");
        // The no-break spaces at both ends go and the one inside stays: "ES", A0 and "7" are four
        // bytes, followed by 12 blanks.
        QTest::newRow("no-break") << QByteArray("\xa0" "ES\xa0" "7\xa0 ") << QByteArray("ES\xa0" "7            \r\n");
        // Bytes 81, 8D, 90 and 9D have no character in the code page, and a conversion that
        // replaced them would change the code. Seven bytes stay and nine blanks follow.
        QTest::newRow("sin uso") << QByteArray("E\x81\x8d\x90\x9d\x80\xff") << QByteArray("E\x81\x8d\x90\x9d\x80\xff         \r\n");
        QTest::newRow("16") << QByteArray("ES01234567890123") << QByteArray("ES01234567890123\r\n");
        // A blank code is neither refused nor skipped: it gives a blank record and is counted, as
        // the test method expects two codes in every row.
        QTest::newRow("vacio") << QByteArray("    ") << QByteArray("                \r\n");
    }
    void registrosDeCodigos() {
        QFETCH(QByteArray, codigo);
        QFETCH(QByteArray, registro);
        QString base;
        const QString carpeta = fCreaCarpetasLector(S("99"), base);
        QVERIFY(fEscribe(carpeta + S("/BAJAS01.M90"), fRegistros({"ES111"})));
        // The second document differs from the first in case alone. Both go to BAJAS01.M90, so its
        // contents are the old code, the one of the row and then ES2.
        const QByteArray datos = Cabecera() + Documento("BAJAS01") + Codigo(codigo) + Documento("bajas01") + Codigo("ES2");
        clsAvisoRecepcion aviso;
        int escritos = 0;
        QVERIFY(pDivideFicheroLector(fTransferencia(datos), S("99"), aviso, &escritos));
        QCOMPARE(escritos, 2);
        QCOMPARE(fLee(carpeta + S("/BAJAS01.M90")), fRegistros({"ES111"}) + registro + fRegistros({"ES2"}));
    }

    void opticom_data() {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QByteArray>("data");  // the Data file, or "<no existe>"
        QTest::addColumn<bool>("descargaQueda");
        // Mixes CR LF and LF, and its last line has no line end. The code is the text up to the
        // first blank, whatever follows.
        QTest::newRow("codes") << QByteArray("ES0123456789 resto\r\n056000000002 12/05/2024\nES3 x")
                               << int(ResultadoOpticom::Descargado) << QString()
                               << fRegistros({"ES0123456789", "056000000002", "ES3"}) << false;
        // The first line is good, but one bad line refuses the whole download: no Data file is
        // made, and the reader's file stays for another attempt.
        QTest::newRow("a line without a blank")
            << QByteArray("ES0123456789 resto\nES2\nES3 x\n") << int(ResultadoOpticom::Error)
            << S("Línea 2 de DATA.TXT sin separador") << QByteArray("<no existe>") << true;
        // An empty download still makes an empty Data file, but the reader's file is not deleted.
        QTest::newRow("empty") << QByteArray() << int(ResultadoOpticom::Vacio) << QString() << QByteArray() << true;
        // ESC is inside the code, before the blank. The literal is split because the 2 would
        // otherwise belong to the hexadecimal escape.
        QTest::newRow("a control character in a code")
            << QByteArray("ES0123456789 resto\nES\x1b" "2 x\n") << int(ResultadoOpticom::Error)
            << S("Línea 2 de DATA.TXT con caracteres de control") << QByteArray("<no existe>") << true;
    }
    void opticom() {
        QFETCH(QByteArray, datos);
        QFETCH(int, resultado);
        QFETCH(QString, mensaje);
        QFETCH(QByteArray, data);
        QFETCH(bool, descargaQueda);
        QTemporaryDir unidad;
        // the reader's file in lower case: found all the same
        const QString descarga = QDir(unidad.path()).filePath(S("data.txt"));
        QVERIFY(fEscribe(descarga, datos));
        // The blanks around the path have to be removed before the folder is used.
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Parametro (Codigo, Valor) VALUES ('UnidadOpticom', ?)"),
                                        {S("  ") + unidad.path() + S("  ")}));
        clsAvisoRecepcion aviso;
        QString escrito;
        // A fixed moment makes the name predictable: 10 May 2024 at 09:08:07 gives
        // Data240510090807.M90, with two digits for each part.
        const QDateTime ahora(QDate(2024, 5, 10), QTime(9, 8, 7));
        QCOMPARE(int(pDescargaOpticom(S("99"), ahora, aviso, &escrito)), resultado);
        QCOMPARE(aviso.mensaje, mensaje);
        const QString carpeta = m_lector + S("/99");
        QCOMPARE(fLee(carpeta + S("/Data240510090807.M90")), data);
        // An empty Data file still counts as one; the marker stands for none.
        QCOMPARE(fFicheros(carpeta).size(), data == "<no existe>" ? 0 : 1);
        // The reader's file disappears only in the row that ends as Descargado; after an error or
        // an empty download it is still there.
        QCOMPARE(QFile::exists(descarga), descargaQueda);
    }

    void opticomSinRuta() {
        clsAvisoRecepcion aviso;
        // The init method has removed the parameter, so no path is configured here.
        QCOMPARE(pDescargaOpticom(S("99"), QDateTime::currentDateTime(), aviso), ResultadoOpticom::Error);
        QCOMPARE(aviso.mensaje, S("No tienen definido la ruta de descarga de Terminal Opticom"));
        QCOMPARE(aviso.titulo, S("Atención"));
        // a folder without DATA.TXT: nothing done, nothing told
        QTemporaryDir unidad;
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Parametro (Codigo, Valor) VALUES ('UnidadOpticom', ?)"),
                                        {unidad.path()}));
        // The same aviso still holds the previous error, so the empty message checked next shows
        // that the call clears it.
        QCOMPARE(pDescargaOpticom(S("99"), QDateTime::currentDateTime(), aviso), ResultadoOpticom::SinFichero);
        QVERIFY(aviso.mensaje.isEmpty());
        QVERIFY(fFicheros(m_lector + S("/99")).isEmpty());
    }
};

// Returns the runner's result as the exit code, so a failure reaches whoever started the program.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_recepcionterminal>(argc, argv);
}

#include "tst_recepcionterminal.moc"
