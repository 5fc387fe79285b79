// The prints' work tables are each session's own, on both back-ends: the exit document print
// (LinGanTemp) and the entry listing (LinGanTemp1) made by two and four processes at once, of
// the same and of different documents, each print holding exactly its own rows (tables of those
// names left in the farm file are never read); document numbers that hold quotes, parentheses
// or Or print their own document.
//
// The program re-invokes itself as a printing process:
//   tst_impresostrabajo --imprime <folder> <times> <S:exit number | E:entry guide>...

#include <QApplication>
#include <QDate>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "reports/clsCrystal11.h"
#include "reports/clsInformePreparado.h"
#include "platform/TextoFuente.h"

namespace {

// Every animal of the farm, census and exits alike.
QStringList fCodigos(const QString& sql, const QVariantList& v = {}) {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches(), sql, v)) r << f.value(0);
    return r;
}

// The text of the listing just shown, and the listings kept forgotten.
QString fTextoMostrado(clsPresentacionPrueba& p) {
    const QString t = p.informes.isEmpty() ? QString() : p.informes.last()->documento.fTextoPaginas().join(S("\n"));
    p.informes.clear();
    return t;
}

// Empty when the text shows each of `propios` once and none of the other animals.
QString fFaltas(const QString& texto, const QStringList& propios, const QStringList& todos) {
    QStringList faltas;
    for (const QString& c : todos) {
        const int veces = int(texto.count(c));
        const int esperadas = propios.contains(c) ? 1 : 0;
        if (veces != esperadas) faltas << QStringLiteral("%1 x%2").arg(c).arg(veces);
    }
    return faltas.join(S(", "));
}

// One print of an exit document ("S:" + number) or of an entry guide's listing ("E:" + guide);
// empty when it held exactly its own rows.
QString fImprime(clsPresentacionPrueba& p, const QString& documento, const QStringList& todos) {
    const QString clave = documento.mid(2);
    if (documento.startsWith(S("S:"))) {
        clsAvisos avisos;
        const clsTotalesSalida datos = fPreparaSalidaProvisional(clave, avisos);
        QString error;
        if (!avisos.fVacio() || !fImprimeSalidaProvisional(clave, datos, S("Texto"), S("Observa"), false, error))
            return S("no impreso ") + documento + S(" ") + error;
        return fFaltas(fTextoMostrado(p), fCodigos(S("SELECT Codigo FROM CLineGan WHERE NumProvi = ?"), {clave}), todos);
    }
    QVector<tLineaAlta> lineas;
    const QStringList propios = fCodigos(S("SELECT Codigo FROM Ganado WHERE GuiaAlta = ? ORDER BY Codigo"), {clave});
    for (const QString& c : propios) {
        tLineaAlta l;
        l.Codigo = c;
        l.FechaNac = S("15/01/2022");
        l.Sexo = S("MACHO");
        lineas << l;
    }
    tImpresoAlta d;
    d.Guia = clave;
    d.FechaAlt = S("01/06/2023");
    clsErrorBD error;
    d.Total = fLlenaLinGanTemp1(lineas, d.Guia, d.FechaAlt, error);
    clsCrystal11 informe;
    QString errorListado;
    if (d.Total != propios.size() || !fImprimeListadoAltas(informe, d, errorListado))
        return S("no impreso ") + documento + S(" ") + errorListado;
    return fFaltas(fTextoMostrado(p), propios, todos);
}

int fImpresor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    clsPresentacionPrueba presentacion;
    const QString carpeta = a.value(2);
    const int veces = a.value(3).toInt();
    const QStringList documentos = a.mid(4);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    const QStringList todos = fCodigos(S("SELECT Codigo FROM Ganado"));
    QTextStream salida(stdout);
    salida << "listo\n";
    salida.flush();
    char c;
    if (std::fread(&c, 1, 1, stdin) != 1) return 3;
    int mal = 0;
    for (int i = 0; i < veces; ++i)
        for (const QString& d : documentos) {
            const QString faltas = fImprime(presentacion, d, todos);
            if (faltas.isEmpty()) continue;
            ++mal;
            salida << "mal " << d << ": " << faltas << "\n";
        }
    salida << "hecho " << mal << "\n";
    salida.flush();
    pCierraSesionPrueba();
    pInstalaMensajes(nullptr);
    return mal == 0 ? 0 : 1;
}

bool fAnimal(const QString& codigo, const QString& guia) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, CausaAlt, "
          "GuiaAlta, Provisional, NumHojCens, PesoCompra) VALUES (?, ?, '99', 'M', '01', ?, ?, '01', '01', ?, 'A', 1, 200)"),
        {codigo, codigo.right(4), QDate(2022, 1, 15), QDate(2023, 6, 1), guia});
}

// A provisional exit document of that number (kept as typed) with these animals.
bool fSalida(const QString& numero, const QStringList& codigos) {
    clsAvisos avisos;
    clsSalidaProvisional d;
    d.numero = numero;
    d.fecha = S("10/05/2024");
    d.causa = S("01");
    d.destino = S("01");
    for (const QString& c : codigos) {
        clsLineaSalida l;
        l.codigo = c;
        l.sexo = S("MACHO");
        l.raza = S("01");
        l.edad = S("27");
        l.certi = S("N");
        d.lineas << l;
    }
    int edad = 0;
    return fGrabaSalidaProvisional(d, edad, avisos) && d.numero == numero;
}

}  // namespace

class tst_impresostrabajo : public QObject {
    Q_OBJECT
public:
    explicit tst_impresostrabajo(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        clsMensajesGuion mensajes;
        // two entry guides, three exit documents, every animal a code of its own
        for (int i = 1; i <= 5; ++i) QVERIFY(fAnimal(QStringLiteral("ESGUIAUNO%1").arg(i), S("GUIA1")));
        for (int i = 1; i <= 4; ++i) QVERIFY(fAnimal(QStringLiteral("ESGUIADOS%1").arg(i), S("GUIA2")));
        QStringList salidas[3];
        for (int d = 0; d < 3; ++d)
            for (int i = 1; i <= 3 + d; ++i) {
                const QString c = QStringLiteral("ESSALIDA%1X%2").arg(d + 1).arg(i);
                QVERIFY(fAnimal(c, S("GUIA9")));
                salidas[d] << c;
            }
        for (int d = 0; d < 3; ++d) QVERIFY(fSalida(QStringLiteral("%1").arg(d + 1, 18, 10, QLatin1Char('0')), salidas[d]));
        // Tables of those names left in the farm file by an older version, holding a row of an
        // animal of no document: the prints never read them.
        QVERIFY(fAnimal(S("ESVIEJO1"), S("GUIA9")));
        clsPresentacionPrueba presentacion;
        const QStringList todos = fCodigos(S("SELECT Codigo FROM Ganado"));
        QCOMPARE(fImprime(presentacion, S("S:000000000000000001"), todos), QString());
        QCOMPARE(fImprime(presentacion, S("E:GUIA1"), todos), QString());
        clsConexionBD& f = gConFiches();
        const QString fichero = m_motor == MotorBD::SQLite ? S("main.") : clsConexionBD::fEsquemaDeFichero(gRutaFiches()) + S(".");
        const QString sesion = m_motor == MotorBD::SQLite ? S("temp.") : S("pg_temp.");
        for (const char* t : {"LinGanTemp", "LinGanTemp1"}) {
            QSqlQuery q(f.fBaseQt());
            QVERIFY2(q.exec(S("CREATE TABLE %1%3 AS SELECT * FROM %2%3").arg(fichero, sesion, S(t))), qPrintable(q.lastError().text()));
            QVERIFY2(q.exec(S("UPDATE %1%2 SET Codigo1 = 'ESVIEJO1'").arg(fichero, S(t))), qPrintable(q.lastError().text()));
        }
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void aLaVez_data() {
        QTest::addColumn<QStringList>("procesos");  // the documents of each process, by ';'
        const QString s1 = S("S:000000000000000001"), s2 = S("S:000000000000000002"), s3 = S("S:000000000000000003");
        QTest::newRow("dos, distintos") << QStringList{s1 + S(";E:GUIA1"), s2 + S(";E:GUIA2")};
        QTest::newRow("dos, los mismos") << QStringList{s1 + S(";E:GUIA1"), s1 + S(";E:GUIA1")};
        QTest::newRow("cuatro") << QStringList{s1 + S(";E:GUIA1"), S("E:GUIA1;") + s1, s2 + S(";E:GUIA2"),
                                               s3 + S(";E:GUIA2")};
    }
    // Every print of every process holds exactly its own rows.
    void aLaVez() {
        QFETCH(QStringList, procesos);
        QObject padre;
        QList<QProcess*> hijos;
        for (const QString& docs : procesos) {
            auto* p = new QProcess(&padre);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     QStringList{S("--imprime"), m_datos->fCarpeta(), S("8")} + docs.split(QLatin1Char(';')));
            hijos << p;
        }
        for (QProcess* p : hijos) QVERIFY(fEsperaLinea(p, "listo"));
        for (QProcess* p : hijos) p->write("x");
        for (QProcess* p : hijos) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(300000));
            const QString salida = QString::fromUtf8(p->readAll());
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, qPrintable(salida));
            QVERIFY2(salida.contains(S("hecho 0")), qPrintable(salida));
        }
    }

    void numerosHostiles_data() {
        QTest::addColumn<QString>("numero");
        for (const char* n : {"x') Or ('1' = '1", "'", "''", "1' Or '1'='1", "a'b", "(1)", "1) Or (1=1",
                              "') Or True Or ('", "\" Or \"\"=\"", "{LinGanTemp.IdExp}", "1 Or 1", "' And False Or '",
                              "x' Like '*", "'; DROP TABLE x;", "))))", "((((", "Or", "[1, 2]", "1 To 9", "'+'"})
            QTest::newRow(n) << S(n);
    }
    // A document number that holds quotes, parentheses or Or prints its own document, no other.
    void numerosHostiles() {
        QFETCH(QString, numero);
        clsMensajesGuion mensajes;
        clsPresentacionPrueba presentacion;
        static int cuenta = 0;
        const QString codigo = QStringLiteral("ESHOSTIL%1").arg(++cuenta, 3, 10, QLatin1Char('0'));
        QVERIFY(fAnimal(codigo, S("GUIA9")));
        QVERIFY(fSalida(numero, {codigo}));
        const QStringList todos = fCodigos(S("SELECT Codigo FROM Ganado"));
        const QString faltas = fImprime(presentacion, S("S:") + numero, todos);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
        QVERIFY(mensajes.dialogos().isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--imprime")) return fImpresor(args);
    return fEjecutaEnMotores<tst_impresostrabajo>(argc, argv);
}

#include "tst_impresostrabajo.moc"
