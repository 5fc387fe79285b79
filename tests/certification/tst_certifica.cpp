// The certification lookups of one animal on both back-ends: lines of the working farm only,
// the entry and exit batch dates, the values of its line.

#include <QScopeGuard>
#include <QtTest>
#include <tuple>

#include "certification/ConsultaCertificados.h"
#include "certification/clsCertifica.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

class tst_certifica : public QObject {
    Q_OBJECT
public:
    explicit tst_certifica(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeCertiVald (NumLote, Fecha, IdExp) VALUES ('L1', '2024-02-03', "
                                        "'99'), ('L2', '2024-05-06', '99'), ('L1', '2024-09-09', '98')")));
        QVERIFY(gConFiches().fEjecuta(S(
            "INSERT INTO LineCertiVald (NumLote, NumIden, NumTramel, Procedencia, PesoMedio, PesoCanal, CausaBaja, IdExp) "
            "VALUES ('L1', 'ES1', '000123', 'P1', 250.5, 300, '', '99'), "
            "('L2', 'ES1', '000123', 'P1', 250.5, 300, 'M1', '99'), "
            "('L2', 'ES2', '000124', 'P2', 0, 0, 'M1', '99'), "
            "('L1', 'ES3', '000125', 'P3', 0, 0, '', '98'), "
            "('L1', 'ES4', '000126', 'P4', 250.125, 1234.5, '', '99')")));
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void consultas() {
        clsMensajesGuion mensajes;
        clsCertifica c;
        c.mCodigo = S("ES1");
        QVERIFY(c.fHayCertVald());
        QCOMPARE(c.fDameFechaAlta(), S("03/02/2024"));
        QCOMPARE(c.fDameFechaBaja(), S("06/05/2024"));
        QCOMPARE(c.fDameNumTramel(), S("000123"));
        QCOMPARE(c.fDameProcedencia(), S("P1"));
        QCOMPARE(c.fDamePesoCanal(), S("300"));
        // only an exit line: no entry date
        c.mCodigo = S("ES2");
        QVERIFY(c.fHayCertVald());
        QCOMPARE(c.fDameFechaAlta(), QString());
        QCOMPARE(c.fDameFechaBaja(), S("06/05/2024"));
        // lines of another farm do not count
        c.mCodigo = S("ES3");
        QVERIFY(!c.fHayCertVald());
        QCOMPARE(c.fDameProcedencia(), QString());
        QCOMPARE(c.pSueltaErrores(), QStringList());
        // the number of an animal without lines says so
        QCOMPARE(c.fDameNumTramel(), QString());
        QCOMPARE(c.pSueltaErrores(), QStringList{S("Buscando Número Tramel\r")});
        QCOMPARE(c.pSueltaErrores(), QStringList());
        QVERIFY(mensajes.dialogos().isEmpty());  // the window shows them
    }

    // The weights go into the capture's fields, which read them with the typed-number reader:
    // under Spanish settings each reads back as the stored number.
    void pesosSeLeenEnSuCampo() {
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const auto restaura = qScopeGuard([antes] { QLocale::setDefault(antes); });
        clsMensajesGuion mensajes;
        clsCertifica c;
        for (const auto& [codigo, medio, canal] : {std::tuple{"ES1", 250.5, 300.0}, std::tuple{"ES4", 250.125, 1234.5}}) {
            c.mCodigo = S(codigo);
            QCOMPARE(fNumeroDeTexto(c.fDamePesoMedio()), medio);
            QCOMPARE(fNumeroDeTexto(c.fDamePesoCanal()), canal);
        }
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A history that cannot be read gives its reason, never an empty flag taken as the animal's.
    void historicoQueNoSeLee() {
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE HistGana RENAME TO HistGanaFuera")));
        const auto vuelve = qScopeGuard([] { gConFiches().fEjecuta(S("ALTER TABLE HistGanaFuera RENAME TO HistGana")); });
        for (const QChar tipo : {QLatin1Char('A'), QLatin1Char('B')}) {
            QString error;
            QCOMPARE(fCertificaHistorico(tipo, S("ES7"), &error), QString());
            QVERIFY(!error.trimmed().isEmpty());
        }
    }

    // Two exits of an animal on one day (it left, came back and left again): the later line
    // of the book is its exit, and the earlier entry line its entry.
    void salidasDelMismoDia() {
        for (const auto& [numero, alta, certifica] :
             {std::tuple{1, "A", "S"}, std::tuple{2, "B", "N"}, std::tuple{3, "A", "N"}, std::tuple{4, "B", "S"}})
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (Codigo, NumAbre, NumRegis, Alta_Baja, FechaAlta, FechaBaja, "
                                            "seCertifica, IdExp) VALUES ('ES7', 'A7', ?, ?, '2024-03-01', '2024-03-01', ?, "
                                            "'99')"),
                                          {numero, S(alta), S(certifica)}));
        QCOMPARE(fCertificaHistorico(QLatin1Char('B'), S("ES7")), S("S"));
        QCOMPARE(fCertificaHistorico(QLatin1Char('A'), S("ES7")), S("S"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return fEjecutaEnMotores<tst_certifica>(argc, argv);
}

#include "tst_certifica.moc"
