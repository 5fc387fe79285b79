// The pen changes of a hand-held posted into a farm on both back-ends: the census row, the
// history lines and the pen periods; an empty file; a file refused by any wrong record before
// anything is written; an animal gone from the census; the working farm and another farm's file;
// a statement refused midway (its refusals told after the rollback) and a process killed before
// its commit leaving every table as it was and the file in place.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ProcesoHijo.h"
#include "common/Avisos.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/modConexiones.h"
#include "herd/LotesPDA.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// One record as a hand-held writes it: tag 20, pen 4, date 10, four more bytes, CR LF.
QByteArray fRegistro(const QString& codigo, const QString& lote, const QString& fecha, const QByteArray& otro = "0000") {
    return codigo.leftJustified(20, QLatin1Char(' ')).toLatin1() + lote.leftJustified(4, QLatin1Char(' ')).toLatin1() +
           fecha.leftJustified(10, QLatin1Char(' ')).toLatin1() + otro + "\r\n";
}

bool fEscribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

const char* const kTablas[] = {"Ganado", "HistGana", "Corrales"};

// Every row of the three tables of a handle, sorted.
QStringList fVolcado(clsConexionBD& con) {
    QStringList r;
    for (const char* t : kTablas)
        for (const QStringList& f : fFilasTexto(con, S("SELECT * FROM %1").arg(S(t)))) r << S(t) + S(": ") + f.join(S("|"));
    r.sort();
    return r;
}

// An animal of a farm in pen `lote` since `desde`: its census row (unless it has left), its entry
// line (and its exit line when it has left) and its open (or closed) pen period.
bool fAnimal(clsConexionBD& con, const QString& idExp, const QString& codigo, const QString& lote, const QDate& desde,
             bool enCenso = true) {
    const QVariantList a{codigo, idExp, lote, desde};
    bool ok = con.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, NumLote, "
                             "FechaLote) VALUES (1, 1, ?, ?, 'A', ?, ?, ?)"),
                           {codigo, idExp, D("01/01/2009"), lote, desde});
    if (enCenso)
        ok = ok && con.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, NumLote, FechaLote, FechaAlt, Provisional) "
                                  "VALUES (?, '1', ?, ?, ?, ?, 'A')"),
                                {codigo, idExp, lote, desde, D("01/01/2009")});
    else
        ok = ok && con.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaBaja, NumLote, "
                                  "FechaLote) VALUES (1, 2, ?, ?, 'B', ?, ?, ?)"),
                                {codigo, idExp, D("01/02/2010"), lote, desde});
    return ok && con.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, ?, ?)"),
                              {lote, codigo, desde, enCenso ? QVariant() : QVariant(D("01/02/2010")), idExp});
}

// The child: posts the file of a farm (the working farm 01, or another farm's file joined to
// its connection) and is held (killed) after its second record.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    const QString granja = a.value(4);
    clsGranjasUnidad granjas;
    clsAvisos avisosUnion;
    if (!granjas.fPrepara({granja}, avisosUnion) || !granjas.fConexion(granja)) return 4;
    QList<clsDialogo> avisos;
    pActualizaLotesPDA(*granjas.fConexion(granja), granja, a.value(3), avisos, [](int hechos, int, const QString&) {
        if (hechos == 2) fRetieneHijo();
    });
    return 3;
}

}  // namespace

class tst_lotespda : public QObject {
    Q_OBJECT
public:
    explicit tst_lotespda(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    QList<clsDialogo> avisos;  // what the last posting handed back for the window to show
    std::unique_ptr<clsGranjaGastos> m_granja;
    std::unique_ptr<QTemporaryDir> m_carpeta;
    QString m_fichero;

    clsConexionBD& F() { return gConFiches(); }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Lotes")));
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('0003', 'CORRAL TRES'), ('0007', 'CORRAL SIETE'), "
              "('0009', 'CORRAL NUEVE')")));
    }
    void cleanupTestCase() {
        m_granja.reset();
        pCierraSesionPrueba();
    }
    void init() {
        m_carpeta = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_carpeta->path()).mkdir(S("01")));
        m_fichero = m_carpeta->path() + S("/01/CAMBIOCORRAL01.PDA");
        clsConexionBD otra;
        QVERIFY(otra.fAbreBDSobre(F(), m_granja->fDatos().fRuta(S("Fiches02.db"))));
        for (clsConexionBD* c : {&F(), &otra})
            for (const char* t : kTablas) QVERIFY(c->fEjecuta(S("DELETE FROM ") + S(t)));
    }

    // The record of the hand-held: the census row and every history line of the animal take the
    // pen and its date; the open period closes that day and the new one opens; the file goes.
    void posteaRegistro() {
        QVERIFY(fAnimal(F(), S("01"), S("ES0123456789"), S("0003"), D("01/01/2010")));
        QVERIFY(fAnimal(F(), S("01"), S("ES0000000002"), S("0003"), D("01/01/2010")));
        const QByteArray datos = fRegistro(S("ES0123456789"), S("0007"), S("15/03/2010"));
        QCOMPARE(datos.size(), 40);
        QVERIFY(fEscribe(m_fichero, datos));
        clsMensajesGuion guion;
        QStringList vistos;
        QVERIFY(pActualizaLotesPDA(F(), S("01"), m_fichero, avisos, [&](int hechos, int total, const QString& codigo) {
            vistos << S("%1/%2 %3").arg(hechos).arg(total).arg(codigo);
        }));
        QVERIFY(guion.textos().isEmpty());
        QCOMPARE(vistos, QStringList{S("1/1 ES0123456789")});
        QCOMPARE(fFilasTexto(F(), S("SELECT Codigo, NumLote, FechaLote FROM Ganado ORDER BY Codigo")),
                 (QVector<QStringList>{{"ES0000000002", "0003", "01/01/2010"}, {"ES0123456789", "0007", "15/03/2010"}}));
        QCOMPARE(fFilasTexto(F(), S("SELECT NumLote, FechaLote FROM HistGana WHERE Codigo = 'ES0123456789'")),
                 (QVector<QStringList>{{"0007", "15/03/2010"}}));
        QCOMPARE(fFilasTexto(F(), S("SELECT Lote, FecAlta, FecBaja, IdExp FROM Corrales WHERE Codigo = 'ES0123456789' "
                                    "ORDER BY FecAlta")),
                 (QVector<QStringList>{{"0003", "01/01/2010", "15/03/2010", "01"}, {"0007", "15/03/2010", "", "01"}}));
        QVERIFY(!QFile::exists(m_fichero));
    }

    // Several records of one animal and of others, the last one without its line end.
    void variosRegistros() {
        QVERIFY(fAnimal(F(), S("01"), S("ES1"), S("0003"), D("01/01/2010")));
        QVERIFY(fAnimal(F(), S("01"), S("ES2"), S("0003"), D("01/01/2010")));
        QByteArray datos = fRegistro(S("ES1"), S("0007"), S("15/03/2010")) + fRegistro(S("ES2"), S("0009"), S("16/03/2010")) +
                           fRegistro(S("ES1"), S("0009"), S("20/03/2010"));
        datos.chop(2);
        QVERIFY(fEscribe(m_fichero, datos));
        clsMensajesGuion guion;
        QVERIFY(pActualizaLotesPDA(F(), S("01"), m_fichero, avisos, nullptr));
        QCOMPARE(fFilasTexto(F(), S("SELECT Codigo, NumLote, FechaLote FROM Ganado ORDER BY Codigo")),
                 (QVector<QStringList>{{"ES1", "0009", "20/03/2010"}, {"ES2", "0009", "16/03/2010"}}));
        QCOMPARE(fFilasTexto(F(), S("SELECT Lote, FecAlta, FecBaja FROM Corrales WHERE Codigo = 'ES1' ORDER BY FecAlta")),
                 (QVector<QStringList>{{"0003", "01/01/2010", "15/03/2010"},
                                       {"0007", "15/03/2010", "20/03/2010"},
                                       {"0009", "20/03/2010", ""}}));
        QVERIFY(!QFile::exists(m_fichero));
    }

    // An empty file (or one holding only a line end and an end-of-file mark) posts nothing and stays.
    void ficheroVacio_data() {
        QTest::addColumn<QByteArray>("datos");
        QTest::newRow("vacío") << QByteArray();
        QTest::newRow("fin de línea") << QByteArray("\r\n\x1A");
    }
    void ficheroVacio() {
        QFETCH(QByteArray, datos);
        QVERIFY(fAnimal(F(), S("01"), S("ES1"), S("0003"), D("01/01/2010")));
        const QStringList antes = fVolcado(F());
        QVERIFY(fEscribe(m_fichero, datos));
        clsMensajesGuion guion;
        QVERIFY(pActualizaLotesPDA(F(), S("01"), m_fichero, avisos, nullptr));
        QVERIFY(guion.textos().isEmpty());
        QCOMPARE(fVolcado(F()), antes);
        QVERIFY(QFile::exists(m_fichero));
    }

    // A wrong record anywhere refuses the whole file before anything is written: the file stays.
    void registroIncorrecto_data() {
        QTest::addColumn<QByteArray>("malo");
        QTest::newRow("corral desconocido") << fRegistro(S("ES2"), S("0005"), S("15/03/2010"));
        QTest::newRow("corral vacío") << fRegistro(S("ES2"), S(""), S("15/03/2010"));
        QTest::newRow("crotal desconocido") << fRegistro(S("ES9"), S("0007"), S("15/03/2010"));
        QTest::newRow("crotal de otra granja") << fRegistro(S("ES0201"), S("0007"), S("15/03/2010"));
        QTest::newRow("crotal vacío") << fRegistro(S(""), S("0007"), S("15/03/2010"));
        QTest::newRow("fecha imposible") << fRegistro(S("ES2"), S("0007"), S("31/02/2010"));
        QTest::newRow("fecha con guiones") << fRegistro(S("ES2"), S("0007"), S("15-03-2010"));
        QTest::newRow("fecha corta") << fRegistro(S("ES2"), S("0007"), S("15/3/2010"));
        QTest::newRow("registro cortado") << fRegistro(S("ES2"), S("0007"), S("15/03/2010")).left(30);
    }
    void registroIncorrecto() {
        QFETCH(QByteArray, malo);
        QVERIFY(fAnimal(F(), S("01"), S("ES1"), S("0003"), D("01/01/2010")));
        QVERIFY(fAnimal(F(), S("01"), S("ES2"), S("0003"), D("01/01/2010")));
        clsConexionBD otra;
        QVERIFY(otra.fAbreBDSobre(F(), m_granja->fDatos().fRuta(S("Fiches02.db"))));
        QVERIFY(fAnimal(otra, S("02"), S("ES0201"), S("0003"), D("01/01/2010")));
        const QStringList antes = fVolcado(F());
        const QByteArray datos = fRegistro(S("ES1"), S("0007"), S("15/03/2010")) + malo;
        QVERIFY(fEscribe(m_fichero, datos));
        clsMensajesGuion guion;
        QVERIFY(!pActualizaLotesPDA(F(), S("01"), m_fichero, avisos, nullptr));
        QVERIFY(guion.dialogos().isEmpty());  // the window shows it
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.first().mensaje, S("Registro 2 de CAMBIOCORRAL01.PDA incorrecto"));
        QCOMPARE(avisos.first().titulo, S("ERROR"));
        QCOMPARE(fVolcado(F()), antes);
        QVERIFY(QFile::exists(m_fichero));
    }

    // An animal that has left the census: only its history lines and its pen periods change.
    void fueraDelCenso() {
        QVERIFY(fAnimal(F(), S("01"), S("ES5"), S("0003"), D("01/01/2010"), false));
        QVERIFY(fEscribe(m_fichero, fRegistro(S("ES5"), S("0007"), S("15/03/2010"))));
        clsMensajesGuion guion;
        QVERIFY(pActualizaLotesPDA(F(), S("01"), m_fichero, avisos, nullptr));
        QCOMPARE(fCuentaFilas(F(), S("Ganado")), 0);
        QCOMPARE(fFilasTexto(F(), S("SELECT Alta_Baja, NumLote, FechaLote FROM HistGana ORDER BY Alta_Baja")),
                 (QVector<QStringList>{{"A", "0007", "15/03/2010"}, {"B", "0007", "15/03/2010"}}));
        QCOMPARE(fFilasTexto(F(), S("SELECT Lote, FecAlta, FecBaja FROM Corrales ORDER BY FecAlta")),
                 (QVector<QStringList>{{"0003", "01/01/2010", "01/02/2010"}, {"0007", "15/03/2010", ""}}));
    }

    // Another farm's file joined for the work: its rows change, the working farm's do not.
    void otraGranja() {
        QVERIFY(fAnimal(F(), S("01"), S("ES1"), S("0003"), D("01/01/2010")));
        const QStringList propia = fVolcado(F());
        QVERIFY(QDir(m_carpeta->path()).mkdir(S("02")));
        const QString fichero = m_carpeta->path() + S("/02/CAMBIOCORRAL02.PDA");
        QVERIFY(fEscribe(fichero, fRegistro(S("ES1"), S("0007"), S("15/03/2010"))));
        clsMensajesGuion guion;
        {
            clsGranjasUnidad granjas;
            clsAvisos avisosUnion;
            QVERIFY(granjas.fPrepara({S("02")}, avisosUnion));
            QVERIFY(avisosUnion.fVacio());
            clsConexionBD* otra = granjas.fConexion(S("02"));
            QVERIFY(otra);
            QVERIFY(fAnimal(*otra, S("02"), S("ES1"), S("0003"), D("01/01/2010")));
            QVERIFY(pActualizaLotesPDA(*otra, S("02"), fichero, avisos, nullptr));
            QCOMPARE(fFilasTexto(*otra, S("SELECT NumLote, FechaLote, IdExp FROM Ganado")),
                     (QVector<QStringList>{{"0007", "15/03/2010", "02"}}));
            QCOMPARE(fFilasTexto(*otra, S("SELECT Lote, IdExp FROM Corrales ORDER BY FecAlta")),
                     (QVector<QStringList>{{"0003", "02"}, {"0007", "02"}}));
        }
        QCOMPARE(fVolcado(F()), propia);
        QVERIFY(!QFile::exists(fichero));
    }

    // A statement of the second animal refused: every table as it was, the file kept, and what
    // was refused told once the work has been undone (the scripted dialogs fail a test on a
    // dialog shown while a unit is open), the pen period's refusal before the error.
    void rechazoAMitad_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QStringList>("textos");
        const QString error = S("Ocurrió un al Generar Cambio de Lotes");
        QTest::newRow("línea del histórico") << S("HistGana") << S("UPDATE") << QStringList{error};
        QTest::newRow("periodo del corral")
            << S("Corrales") << S("INSERT")
            << QStringList{S("El Crotal...........: ES2\rNum Lote ...........: 0007\rCon Fecha de Alta...: 15/03/2010\r"
                             "No se ha podido incluir en Dicho lote"),
                           error};
    }
    void rechazoAMitad() {
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        QFETCH(QStringList, textos);
        QVERIFY(fAnimal(F(), S("01"), S("ES1"), S("0003"), D("01/01/2010")));
        QVERIFY(fAnimal(F(), S("01"), S("ES2"), S("0003"), D("01/01/2010")));
        QVERIFY(fAnimal(F(), S("01"), S("ES3"), S("0003"), D("01/01/2010")));
        const QStringList antes = fVolcado(F());
        QVERIFY(fEscribe(m_fichero, fRegistro(S("ES1"), S("0007"), S("15/03/2010")) +
                                        fRegistro(S("ES2"), S("0007"), S("15/03/2010")) +
                                        fRegistro(S("ES3"), S("0007"), S("15/03/2010"))));
        QVERIFY(fRechazaEscrituras(F(), tabla, evento, S("NEW.Codigo = 'ES2'")));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        const bool hecho = pActualizaLotesPDA(F(), S("01"), m_fichero, avisos, nullptr);
        pQuitaRechazo(F(), tabla);
        QVERIFY(!hecho);
        // what a pen period refused, then the posting's own error, all handed back: nothing shown
        QVERIFY(guion.textos().isEmpty());
        QStringList vistos;
        for (const clsDialogo& d : avisos) vistos << d.mensaje;
        QCOMPARE(vistos, textos);
        QCOMPARE(fVolcado(F()), antes);
        QVERIFY(QFile::exists(m_fichero));
    }

    // A process killed after its second record, before its commit: every table as it was, in
    // the working farm's file and in another farm's file joined for the work.
    void procesoMatado_data() {
        QTest::addColumn<QString>("granja");
        QTest::newRow("granja de trabajo") << S("01");
        QTest::newRow("otra granja") << S("02");
    }
    void procesoMatado() {
        QFETCH(QString, granja);
        clsConexionBD otra;
        QVERIFY(otra.fAbreBDSobre(F(), m_granja->fDatos().fRuta(S("Fiches%1.db").arg(granja))));
        for (const char* c : {"ES1", "ES2", "ES3"}) QVERIFY(fAnimal(otra, granja, S(c), S("0003"), D("01/01/2010")));
        const QStringList antes = fVolcado(otra);
        QVERIFY(fEscribe(m_fichero, fRegistro(S("ES1"), S("0007"), S("15/03/2010")) +
                                        fRegistro(S("ES2"), S("0007"), S("15/03/2010")) +
                                        fRegistro(S("ES3"), S("0007"), S("15/03/2010"))));
        QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta(), {m_fichero, granja}));
        UnidadTrabajo unidad(F());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(otra), antes);
        QCOMPARE(fCuentaFilas(otra, S("Corrales")), 3);
        QVERIFY(QFile::exists(m_fichero));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_lotespda>(argc, argv);
}

#include "tst_lotespda.moc"
