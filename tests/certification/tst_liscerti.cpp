// The selective certification listing (command 1185) driven offscreen on both back-ends: every
// selector empty lists every registered exit line of the farm; the checks of the groups (dates
// and ages compared by kind, a breed twice, the sex, the certified value); the age formula; the
// farms of the programme with "Todas las Explotaciones"; a refused insert into the work table
// prints nothing; another session's work table is its own; the listing's page against its
// reference.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "certification/ListadoCertificaciones.h"
#include "certification/ui/VentanasCertificacion.h"
#include "certification/ui/frmLisCerti.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(int d, int m, int a = 2010) { return QDate(a, m, d); }
}  // namespace

class tst_liscerti : public QObject {
    Q_OBJECT
public:
    explicit tst_liscerti(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    frmLisCerti* fAbre() { return fAbreComando<frmLisCerti>(m_e.anfitrion, 1185); }
    static void pTeclea(frmLisCerti* w, int i, const QString& texto) {
        QLineEdit* c = w->Campo[i];
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        if (texto.isEmpty()) QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, Qt::Key_Tab);
    }
    // "Aceptar" with the listing to a PDF; its text ("" when nothing was printed).
    QString fImprime(frmLisCerti* w, const char* nombre) {
        w->mRutaExporta = QDir(m_e.salida.path()).filePath(S(nombre));
        QFile::remove(w->mRutaExporta + S(".pdf"));
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString pdf = w->mRutaExporta + S(".pdf");
        return QFile::exists(pdf) ? clsFicherosInforme::fTextoPdf(pdf) : QString();
    }
    static QStringList fTemp() {
        QStringList r;
        for (const QStringList& f :
             fFilasTexto(gConFiches2(), S("SELECT IdExp, Codigo, NumReg, FechaBaja FROM TempLisCert ORDER BY IdExp, Codigo")))
            r << f.join(S("|"));
        return r;
    }
    // Exit lines of a farm: ES01 and ES02 registered ("00007"), ES03 not; an entry line registered.
    void pLineas(const QString& farm) {
        const QString p = farm == QLatin1String("01") ? S("ES") : S("FR");
        QVERIFY(g().fSalida(p + S("01"), D(1, 2), D(5, 3), S("GB-1"), S("S"), S("P2"), S("V01"), farm, S("M")));
        QVERIFY(g().fSalida(p + S("02"), D(1, 2), D(6, 3), S("GB-2"), S("N"), S("P2"), S("V01"), farm, S("H")));
        QVERIFY(g().fSalida(p + S("03"), D(1, 2), D(7, 3), S("GB-3"), S("S"), S("P2"), S("V01"), farm, S("H")));
        QVERIFY(g().fEntrada(p + S("04"), D(1, 2), S("GA-1"), S("P1"), true, farm));
        QVERIFY(g().fRegistro(QLatin1Char('B'), D(8, 3), S("00007"), {p + S("01"), p + S("02")}, farm));
        QVERIFY(g().fRegistro(QLatin1Char('A'), D(8, 3), S("00006"), {p + S("04")}, farm));
        // ages at the exit: 10 and 13 months
        QVERIFY(g().fGranja(farm).fEjecuta(S("UPDATE HistGana SET FecNac = ?, Raza = 'AA' WHERE Codigo = ?"),
                                           {D(5, 5, 2009), p + S("01")}));
        QVERIFY(g().fGranja(farm).fEjecuta(S("UPDATE HistGana SET FecNac = ?, Raza = 'AA' WHERE Codigo = ?"),
                                           {D(6, 2, 2009), p + S("02")}));
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasCertificacion();
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo IN ('AA', 'BB')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('AA', 'ASTURIANA'), ('BB', 'BLANCA')")));
        gConfiguracion().NombreExplotacion = S("GRANJA UNO");
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'S' WHERE Id IN ('1', '2')")));
    }
    void cleanup() { QCOMPARE(m_e.fCierraVentanas(), 0); }
    void cleanupTestCase() { m_e.pTermina(); }

    // Every selector empty: they become "T", every registered exit line of the farm; the page.
    void todo() {
        pLineas(S("01"));
        pLineas(S("02"));
        QPointer<frmLisCerti> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Listado Selectivo de Certificaciones"));
        const QString texto = fImprime(w, "todo");
        QVERIFY2(!texto.isEmpty(), qPrintable(m_e.guion->textos().join(S("\n"))));
        QCOMPARE(w->Campo[0]->text(), S("T"));
        QCOMPARE(w->Campo[62]->text(), S("T"));
        QCOMPARE(fTemp(), (QStringList{S("01|ES01|00007|05/03/2010"), S("01|ES02|00007|06/03/2010")}));
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("certification/referencias/LLisCerti.txt")), texto, 1, error),
                 qPrintable(error));
        // every farm of the programme; a farm out of it gives nothing
        QTest::mouseClick(w->chkTodas, Qt::LeftButton, {}, QPoint(8, w->chkTodas->height() / 2));
        QVERIFY(!fImprime(w, "todas").isEmpty());
        QCOMPARE(fTemp().size(), 4);
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'N' WHERE Id = '2'")));
        QVERIFY(!fImprime(w, "sin02").isEmpty());
        QCOMPARE(fTemp().size(), 2);
    }

    // The working farm out of the programme (its setting "N"): the listing says so and where it
    // is set, then prints the empty table; with "Todas" and one farm still in, no message.
    void fueraDePrograma_data() {
        QTest::addColumn<bool>("todas");
        QTest::addColumn<QString>("fuera");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("la de trabajo") << false << S("'1'") << 0
                                       << S("Marque \"Certifica(S/N)..:\" en la explotación 01 en el Maestro de Explotaciones.");
        QTest::newRow("todas fuera") << true << S("'1', '2'") << 0
                                     << S("Marque \"Certifica(S/N)..:\" en la explotación 01, 02 en el Maestro de "
                                          "Explotaciones.");
        QTest::newRow("una dentro") << true << S("'1'") << 2 << QString();
    }
    void fueraDePrograma() {
        QFETCH(bool, todas);
        QFETCH(QString, fuera);
        QFETCH(int, lineas);
        QFETCH(QString, aviso);
        pLineas(S("01"));
        pLineas(S("02"));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET CertificaSN = 'N' WHERE Id IN (") + fuera + S(")")));
        QPointer<frmLisCerti> w = fAbre();
        QVERIFY(w);
        if (todas) QTest::mouseClick(w->chkTodas, Qt::LeftButton, {}, QPoint(8, w->chkTodas->height() / 2));
        QVERIFY(w->chkTodas->isChecked() == todas);
        m_e.guion->pLimpia();
        if (!aviso.isEmpty()) m_e.guion->pEncola(Boton::Aceptar);
        QVERIFY(!fImprime(w, "fuera").isEmpty());
        QCOMPARE(fTemp().size(), lineas);
        if (aviso.isEmpty()) {
            QVERIFY(m_e.guion->dialogos().isEmpty());
        } else {
            QCOMPARE(m_e.guion->textos(), QStringList{S("Ninguna explotación del listado está acogida a la certificación")});
            QCOMPARE(m_e.guion->dialogos().first().texto, aviso);
        }
    }

    // A farms file whose programme setting cannot be read stops the listing with the reason; it
    // is not taken for a farm out of the programme.
    void programaQueNoSeLee() {
        pLineas(S("01"));
        QVERIFY(gConEmpresas().fEjecuta(S("ALTER TABLE Explotaciones RENAME COLUMN CertificaSN TO CertificaFuera")));
        const auto vuelve = qScopeGuard(
            [] { gConEmpresas().fEjecuta(S("ALTER TABLE Explotaciones RENAME COLUMN CertificaFuera TO CertificaSN")); });
        QPointer<frmLisCerti> w = fAbre();
        QVERIFY(w);
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        QCOMPARE(fImprime(w, "programa"), QString());
        QCOMPARE(m_e.guion->textos(), QStringList{S("Ocurrio un error en la inserción del temporal")});
        QVERIFY(!m_e.guion->dialogos().first().texto.trimmed().isEmpty());
    }

    // The checks as the fields are left.
    void comprobaciones() {
        pLineas(S("01"));
        QPointer<frmLisCerti> w = fAbre();
        QVERIFY(w);
        const auto refusal = [&](int i, const char* texto) {
            m_e.guion->pLimpia();
            m_e.guion->pEncola(Boton::Aceptar);
            pTeclea(w, i, S(texto));
            return m_e.guion->textos();
        };
        pTeclea(w, 45, S("D"));
        pTeclea(w, 46, S("15/03/2008"));
        QCOMPARE(refusal(47, "01/02/2008"), QStringList{S("La Fecha Hasta debe ser mayor al desde")});
        m_e.guion->pLimpia();
        pTeclea(w, 46, S("01/02/2008"));
        pTeclea(w, 47, S("15/03/2008"));
        QVERIFY(m_e.guion->dialogos().isEmpty());
        pTeclea(w, 0, S("A"));
        pTeclea(w, 1, S("AA"));
        QCOMPARE(w->NomGen->text(), S("RAZA : ASTURIANA"));
        QCOMPARE(refusal(2, "AA"), QStringList{S("No puede digitar dos veces el mismo campo")});
        pTeclea(w, 2, S("BB"));
        pTeclea(w, 60, S("A"));
        QCOMPARE(refusal(61, "X"), QStringList{S("Solo puede se M --> Macho o H --> Hembra")});
        pTeclea(w, 61, S("H"));
        pTeclea(w, 62, S("A"));
        QCOMPARE(refusal(63, "Z"), QStringList{S("Solo puede se S --> Certificado o N --> No Certificado")});
        m_e.guion->pLimpia();
        pTeclea(w, 63, S("n"));
        QCOMPARE(w->NomGen->text(), S("CERTIFICADO : NO"));
        // ages 9 to 12 compare as numbers
        pTeclea(w, 30, S("D"));
        pTeclea(w, 31, S("9"));
        pTeclea(w, 32, S("12"));
        QVERIFY(m_e.guion->dialogos().isEmpty());
        QCOMPARE(fFormulaLisCerti(w->mCriterios), S("({@Edad}>=9 AND {@Edad}<=12)"));
        pTeclea(w, 45, S("T"));
        const QString texto = fImprime(w, "criterios");
        QVERIFY2(!texto.isEmpty(), qPrintable(m_e.guion->textos().join(S("\n"))));
        // the females of breed AA or BB not certified, born 9 to 12 months before their exit: ES02
        // is 13 months old, so nothing is printed but the table holds it
        QCOMPARE(fTemp(), QStringList{S("01|ES02|00007|06/03/2010")});
        QVERIFY(!texto.contains(S("ES02")));
        pTeclea(w, 32, S("13"));
        QVERIFY(fImprime(w, "edad13").contains(S("ES02")));
    }

    // A refused insert into the work table: the message, nothing printed.
    void insercionRechazada() {
        pLineas(S("01"));
        QPointer<frmLisCerti> w = fAbre();
        QVERIFY(w);
        w->mAlCrearTabla = [this] {
            QSqlQuery q(gConFiches2().fBaseQt());
            bool ok;
            if (m_motor == MotorBD::SQLite) {
                ok = q.exec(S("CREATE TEMP TRIGGER tr_rechazo_lis BEFORE INSERT ON TempLisCert BEGIN SELECT "
                              "RAISE(ABORT, 'rechazado'); END"));
            } else {
                ok = q.exec(S("CREATE OR REPLACE FUNCTION public.pradomar_rechazo() RETURNS trigger LANGUAGE plpgsql AS "
                              "$$BEGIN RAISE EXCEPTION 'rechazado'; END$$")) &&
                     q.exec(S("CREATE TRIGGER tr_rechazo_lis BEFORE INSERT ON pg_temp.TempLisCert FOR EACH ROW EXECUTE "
                              "FUNCTION public.pradomar_rechazo()"));
            }
            if (!ok) qWarning() << q.lastError().text();
        };
        m_e.guion->pEncola(Boton::Aceptar);
        QCOMPARE(fImprime(w, "rechazo"), QString());
        QCOMPARE(m_e.guion->textos(), QStringList{S("Ocurrio un error en la inserción del temporal")});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fTemp(), QStringList());
    }

    // Another session's TempLisCert is its own.
    void dosSesiones() {
        if (m_motor != MotorBD::SQLite) QSKIP("a second connection to the farm file");
        pLineas(S("01"));
        clsConexionBD otra;
        QVERIFY(otra.fAbreBD(gSesion().con.rutaFiches));
        QVERIFY(otra.fEjecuta(S("CREATE TEMP TABLE TempLisCert (Codigo VARCHAR(20), IdExp VARCHAR(3))")));
        QVERIFY(otra.fEjecuta(S("INSERT INTO TempLisCert (Codigo, IdExp) VALUES ('ES77', '01')")));
        QPointer<frmLisCerti> w = fAbre();
        QVERIFY(w);
        const QString texto = fImprime(w, "sesiones");
        QVERIFY2(texto.contains(S("ES01")) && !texto.contains(S("ES77")), qPrintable(texto));
        QCOMPARE(fFilasTexto(otra, S("SELECT Codigo FROM TempLisCert")), (QVector<QStringList>{{S("ES77")}}));
        otra.pCierraBD();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_liscerti>(argc, argv);
}

#include "tst_liscerti.moc"
