// Check digits and bar-code font texts (a table of codes), and the next article EAN-13 of the
// company on both back-ends: articles already coded skipped, the counter written in the same
// unit, a missing company and a refused counter told, two processes drawing at once.

#include <QApplication>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QtTest>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "exchange/modEAN.h"
#include "platform/clsConexionBD.h"
#include "platform/report/CodigoBarras.h"
#include "platform/TextoFuente.h"

namespace {

// Turns an encoded text into its character codes, so the Code 128 rows can be compared as numbers,
// since several of those characters lie outside ASCII.
QList<int> fCodigos(const QString& t) {
    QList<int> r;
    for (const QChar c : t) r << c.unicode();
    return r;
}

// Reads the counter of the farm now set in Explotacion, so a test must set the farm before calling
// it. The counter is the 12-digit body of the last code drawn, without its check digit.
QString fContador() {
    QVariant v;
    gConEmpresas().fDameValorV(S("SELECT CaminoFic FROM Empresa WHERE Codigo = ?"),
                               {gConfiguracion().Explotacion.trimmed()}, v);
    return v.toString().trimmed();
}

// Writes the counter of the farm in Explotacion past fSiguienteEAN, to give a test a known start.
bool fPonContador(const QString& valor) {
    return gConEmpresas().fEjecuta(S("UPDATE Empresa SET CaminoFic = ? WHERE Codigo = ?"),
                                   {valor, gConfiguracion().Explotacion.trimmed()});
}

// The child: fifty codes drawn one after another, each printed on its own line.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    // Installed before the session is opened, so messages from the opening go to this object too.
    // It is a local that must outlive the draws, hence its place at the top of the function.
    pInstalaMensajes(&silencio);
    // The second argument is the parent's data folder, which makes both children work on the same
    // counter. Exit code 2 means the session did not open, 3 that a draw failed.
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    QTextStream salida(stdout);
    for (int i = 0; i < 50; ++i) {
        clsAvisos avisos;
        bool ok = false;
        const QString c = fSiguienteEAN(ok, avisos);
        if (!ok) return 3;
        salida << c << "\n";
    }
    // An end mark, which the parent leaves out when it collects the codes.
    salida << "hecho\n";
    salida.flush();
    pCierraSesionPrueba();
    return 0;
}

}  // namespace

// The encoders need no data.
class tst_codificadores : public QObject {
    Q_OBJECT
private slots:
    void digitoEAN13_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("digito");
        // Weights 1 and 3 alternate from the left: 4+0+0+18+3+24+1+9+3+9+9+9 = 89, and 1 is
        // missing to reach 90.
        QTest::newRow("400638133393") << "400638133393" << 1;
        QTest::newRow("840100000001") << "840100000001" << 4;
        QTest::newRow("840100000002") << "840100000002" << 1;
        QTest::newRow("ceros") << "000000000000" << 0;
        // The expected digit comes from the same function with a 0 in place of the letter, so the
        // row checks that the two inputs are equivalent, not the digit itself.
        QTest::newRow("letra cuenta 0") << "4006381333A3" << fDigitoControlEAN13(S("400638133303"));
        QTest::newRow("corto: posiciones 0") << "84010" << fDigitoControlEAN13(S("840100000000"));
    }
    void digitoEAN13() {
        QFETCH(QString, codigo);
        QFETCH(int, digito);
        QCOMPARE(fDigitoControlEAN13(codigo), digito);
    }

    void validaEAN13_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("correcto");
        QTest::newRow("bueno") << "4006381333931" << true;
        QTest::newRow("malo") << "4006381333932" << false;
        QTest::newRow("largo") << "40063813339311" << false;
        QTest::newRow("corto con ceros") << "0000000000000" << true;
        QTest::newRow("vacio") << "" << false;
    }
    void validaEAN13() {
        QFETCH(QString, codigo);
        QFETCH(bool, correcto);
        // Starts as the opposite of the expected answer, so a validator that left it untouched
        // would fail in both directions.
        bool r = !correcto;
        pValidaEAN13(codigo, r);
        QCOMPARE(r, correcto);
    }

    void textoEAN13_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("despues");
        // The leading 4 is printed as it is and picks the pattern A B A A B B for the next six
        // digits. Set A runs from A for 0, set B from K for 0, so 006381 becomes AKGDSL. After the
        // centre mark the right half runs from a for 0, and 333931, check digit included, becomes
        // dddjdb.
        QTest::newRow("400638133393") << "400638133393" << "4AKGDSL*dddjdb+" << "4006381333931";
        QTest::newRow("primero 0") << "012345678905" << "0BCDEFG*hijafa+" << "0123456789050";
        // A body that is not exactly twelve digits gives an empty text and stays as it was.
        QTest::newRow("11 cifras") << "40063813339" << "" << "40063813339";
        QTest::newRow("13 cifras") << "4006381333931" << "" << "4006381333931";
        QTest::newRow("letra") << "40063813339A" << "" << "40063813339A";
    }
    void textoEAN13() {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(QString, despues);
        // The argument is also an output: on success the check digit is appended to it, which is
        // why codigo is compared again afterwards.
        QCOMPARE(fTextoEAN13(codigo), texto);
        QCOMPARE(codigo, despues);
    }

    void digito18() {
        // Filled beforehand to prove that a successful call clears the error text.
        QString error = S("x");
        // Here the weights start with 3: the seventeen digits add up to 143, and 7 is missing to
        // reach 150.
        QCOMPARE(fDigitoControl18(S("10614141123456789"), &error), S("7"));
        QVERIFY(error.isEmpty());
        // the 18th character is not read
        QCOMPARE(fDigitoControl18(S("106141411234567895")), S("7"));
        QCOMPARE(fDigitoControl18(S("00000000000000000")), S("0"));
    }

    void code128Numerico_data() {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QList<int>>("codigos");
        // Each character is the Code 128 value plus 32: start C 105 gives 137, FNC1 102 gives 134
        // and stop 106 gives 138. The digits go in pairs, 00 to 32 and 12 to 44. The checksum is
        // 105 + 102 + 0*2 + 12*3 + 34*4 + 56*5 + 78*6 = 1127, and 1127 mod 103 = 97 gives 129.
        QTest::newRow("0012345678") << "0012345678" << QList<int>{137, 134, 32, 44, 66, 88, 110, 129, 138};
        // 207 + 2*12 + 3*3 = 240, 240 mod 103 = 34
        QTest::newRow("impar") << " 123 " << QList<int>{137, 134, 44, 35, 32 + 34, 138};
        // With no pairs the checksum rests on start and FNC1 alone: 207 mod 103 = 1, so 33.
        QTest::newRow("vacio") << "" << QList<int>{137, 134, 32 + 207 % 103, 138};
    }
    void code128Numerico() {
        QFETCH(QString, digitos);
        QFETCH(QList<int>, codigos);
        QCOMPARE(fCodigos(fTextoCode128Numerico(digitos)), codigos);
    }
};

// Runs once per back-end, given by m_motor, on one installation shared by its tests; init puts
// back the farm, the articles and the counter between them.
class tst_siguienteean : public QObject {
    Q_OBJECT
public:
    explicit tst_siguienteean(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConEmpresas().fExisteCampo(S("Empresa"), S("CaminoFic")));
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        // Must come before fPonContador, which writes to the farm set here; some tests leave
        // another one behind.
        gConfiguracion().Explotacion = S("99");
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Articulos")));
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Empresa WHERE Codigo <> '99'")));
        QVERIFY(fPonContador(QString()));
    }

    void saltaLosUsados() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        // The next body, 840100000001, has check digit 4 and is already article A1's bar code, so
        // the draw must go on to 840100000002, check digit 1.
        gConfiguracion().Explotacion = S("01");
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Empresa (Codigo, Nombre, CaminoFic) VALUES ('01', 'E', ?)"),
                                        {S("840100000000")}));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Articulos (codigo, CodBarras) VALUES ('A1', '8401000000014')")));
        bool ok = false;
        QCOMPARE(fSiguienteEAN(ok, avisos), S("8401000000021"));
        QVERIFY(ok);
        QCOMPARE(fContador(), S("840100000002"));
        // farm 99's counter was not touched
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT CaminoFic FROM Empresa WHERE Codigo = '99'")),
                 (QVector<QStringList>{{QString()}}));
        QVERIFY(guion.textos().isEmpty());
        QVERIFY(avisos.fVacio());
    }

    void contadorVacio() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        gConfiguracion().Explotacion = S("01");
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Empresa (Codigo, Nombre) VALUES ('01', 'E')")));
        bool ok = false;
        // With farm 01 and no counter stored, the first body drawn is 840100000001.
        QCOMPARE(fSiguienteEAN(ok, avisos), S("8401000000014"));
        QVERIFY(ok);
        QCOMPARE(fContador(), S("840100000001"));
        bool valido = false;
        pValidaEAN13(S("8401000000014"), valido);
        QVERIFY(valido);
    }

    void sinEmpresa() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        // init removed the companies other than 99, so this farm has no row. ok starts true to
        // prove that the failure resets it.
        gConfiguracion().Explotacion = S("02");
        bool ok = true;
        QCOMPARE(fSiguienteEAN(ok, avisos), QString());
        QVERIFY(!ok);
        QVERIFY(guion.dialogos().isEmpty());  // the caller shows it
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("No se encuentra la empresa en turno")});
        QCOMPARE(avisos.fAvisos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(avisos.fAvisos().first().icono, Icono::Error);
    }

    void actualizacionRechazada() {
        clsMensajesGuion guion;
        clsAvisos avisos;
        QVERIFY(fPonContador(S("849900000000")));
        QVERIFY(fRechazaEscrituras(gConEmpresas(), S("Empresa"), S("UPDATE")));
        bool ok = true;
        const QString c = fSiguienteEAN(ok, avisos);
        // Lifted before the checks, because a failing check leaves the test at once and the
        // refusal would then hit init's own update.
        pQuitaRechazo(gConEmpresas(), S("Empresa"));
        QVERIFY(!ok);
        // The code drawn is returned even though the counter was not saved, so a caller must go by
        // ok and not by an empty text.
        QCOMPARE(c, S("849900000001") + QString::number(fDigitoControlEAN13(S("849900000001"))));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("No se Pudo actualizar contador de Ean ")});
        QCOMPARE(fContador(), S("849900000000"));
    }

    // Two processes drawing fifty codes each never hand out one twice; the counter ends at the
    // last body drawn.
    void dosProcesos() {
        QVERIFY(fPonContador(S("849900000000")));
        QProcess a, b;
        for (QProcess* p : {&a, &b}) {
            // The children's errors appear in this test's own output, while their standard output
            // stays apart for the codes.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {S("--ean"), m_datos->fCarpeta()});
        }
        QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
        QCOMPARE(a.exitStatus(), QProcess::NormalExit);
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        QSet<QString> codigos;
        for (QProcess* p : {&a, &b})
            for (const QByteArray& l : p->readAllStandardOutput().split('\n'))
                if (!l.isEmpty() && l != "hecho") codigos.insert(QString::fromLatin1(l));
        // The set merges repeated codes, so a code handed out twice would leave fewer than 100.
        QCOMPARE(codigos.size(), 100);
        QString mayor;
        // Comparing as text is enough: the codes have the same length, and the check digit comes
        // last, after bodies that already differ.
        for (const QString& c : codigos) mayor = qMax(mayor, c);
        QCOMPARE(mayor, S("849900000100") + QString::number(fDigitoControlEAN13(S("849900000100"))));
        QCOMPARE(fContador(), S("849900000100"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // dosProcesos starts this same program again with --ean and the data folder; the child must
    // branch off here, before the test runner reads the arguments.
    if (args.value(1) == QLatin1String("--ean")) return fHijo(args);
    int r = 0;
    {
        tst_codificadores c;
        r |= QTest::qExec(&c, argc, argv);
    }
    return r | fEjecutaEnMotores<tst_siguienteean>(argc, argv);
}

#include "tst_codigosean.moc"
