// The withdrawal date a treatment's writers keep, as the exit window (command 1079) meets it,
// on both back-ends: a treatment saved by the record form's save on 01/03 with a 5-day
// medicine holds the animal on 06/03 ("Crotal en Tratamiento. Desea continuar (S/N)?") and not
// on 07/03; moved by the mass change to a 10-day medicine it holds it up to 11/03.

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/treatments/FichaTratamiento.h"
#include "health/treatments/MaestroTratamientos.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "masters/ui/VentanasMaestros.h"
#include "movements/salidas/ui/ABajas.h"
#include "shell/Comandos.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const QString kPregunta = QStringLiteral("Crotal en Tratamiento. Desea continuar (S/N)?");
}  // namespace

class tst_supresionsalida : public QObject {
    Q_OBJECT
public:
    explicit tst_supresionsalida(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    bool fVerifica(clsVentanaDatos* v, int campo, const QString& texto) {
        v->Campo[campo]->setText(texto);
        bool ack = true;
        v->LPVerifCampo(S("LostFocus"), campo, ack);
        return ack;
    }
    // The exit window on a new document of `dia`, the animal typed: whether the withdrawal
    // question came (answered No) and whether the animal was taken.
    void pSalida(const QString& dia, bool pregunta) {
        clsMensajesGuion guion;
        pEjecutaOpcion(1079);
        ABajas* v = fVentanaAbierta<ABajas>();
        QVERIFY(v);
        QVERIFY(fVerifica(v, 0, QString()));
        QVERIFY(fVerifica(v, 1, dia));
        QVERIFY(fVerifica(v, 2, S("01")));
        QVERIFY(fVerifica(v, 3, S("01")));
        if (pregunta) guion.pEncola(Boton::No);
        QCOMPARE(fVerifica(v, 4, S("ES01")), !pregunta);
        QCOMPARE(guion.textos(), pregunta ? QStringList{kPregunta} : QStringList{});
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasSalidas();
        pRegistraVentanasTratamientos();
        // the check alone: the list of the treatments is not shown
        gEnganches().pMuesTratam = nullptr;
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Causas WHERE Codigo = '01'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('01', 'Venta')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = '01'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, seCertifica) VALUES ('01', 'Matadero', 'N')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Medicamentos")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) VALUES "
                             "('M005', 'Cinco dias', 5, 'P001', 'N001'), ('M010', 'Diez dias', 10, 'P001', 'N001')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(t.fEjecuta(S("DELETE FROM TramosAltBaja")));
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('99', '2024', '000000000')")));
        clsConexionBD& f = gConFiches();
        for (const char* tabla : {"Ganado", "HistGana", "Tratamientos", "Recetas", "ComprasMedica"})
            QVERIFY(f.fEjecuta(S("DELETE FROM ") + S(tabla)));
        QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Procedencia, "
                             "CausaAlt, GuiaAlta, Provisional, NumHojCens) VALUES ('ES01', 'ES01', '99', 'M', '01', ?, ?, "
                             "'01', '01', 'GA1', 'A', 1)"),
                           {QDate(2022, 1, 15), QDate(2023, 6, 1)}));
    }
    void cleanupTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void supresion() {
        // the record form's save of 01/03 with the 5-day medicine
        tFichaTratamiento ficha;
        ficha.numIden = S("ES01");
        ficha.fecha = S("01/03/2024");
        ficha.medicamento = S("M005");
        ficha.naturaleza = S("N001");
        ficha.proveedor = S("P001");
        ficha.cantidad = 1;
        ficha.receta = S("R1");
        ficha.diasSupresion = 5;
        ficha.fecFin = ficha.fecha;
        ficha.fecAdquisicion = ficha.fecha;
        int error = 0;
        QString descripcion;
        QVERIFY2(fGuardaFichaTratamiento(ficha, tClaveTratamiento{}, QString(), error, descripcion), qPrintable(descripcion));
        pSalida(S("06/03/2024"), true);
        pSalida(S("07/03/2024"), false);
        // moved by the mass change to the 10-day medicine
        const QVector<tFilaTratamiento> filas{{S("ES01"), S("M005"), QDate(2024, 3, 1), S("R1")}};
        QVERIFY2(fCambioMasivoTratamientos(CambioTratamiento::Medicamento, S("M010"), filas, error, descripcion),
                 qPrintable(descripcion));
        pSalida(S("11/03/2024"), true);
        pSalida(S("12/03/2024"), false);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_supresionsalida t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_supresionsalida.moc"
