// The withdrawal date a treatment's writers keep, as the exit window (command 1079) meets it,
// on both back-ends, every window driven as a user does: a treatment typed into the record form
// (opened by the master grid's "Nuevo") on 01/03 with a 5-day medicine, or one of 20/02 moved
// to 01/03 by the grid's mass change, holds the animal on 06/03 ("Crotal en Tratamiento.
// Desea continuar (S/N)?") and not on 07/03; moved by the mass change to a 10-day medicine it
// holds it up to 11/03.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "health/treatments/ui/frmConsTratamIndiv.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "masters/ui/VentanasMaestros.h"
#include "movements/salidas/ui/ABajas.h"
#include "platform/ValoresBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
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

    // Waits for the window to be the active one and for the focus to reach `campo`.
    static bool fActiva(clsVentanaDatos* v, int campo) {
        v->activateWindow();
        if (!QTest::qWaitForWindowActive(v)) return false;
        for (int i = 0; i < 100 && usuario::fFoco() != v->Campo[campo]; ++i) QTest::qWait(10);
        return usuario::fFoco() == v->Campo[campo];
    }
    static void pCierra(QWidget* v) {
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The exit window on a new document of `dia`, the header and the animal typed: whether the
    // withdrawal question came (answered No, the animal not taken) or not (the animal taken).
    void pSalida(const QString& dia, bool pregunta) {
        clsMensajesGuion guion;
        pEjecutaOpcion(1079);
        ABajas* v = fVentanaAbierta<ABajas>();
        QVERIFY(v);
        QVERIFY(fActiva(v, 0));
        usuario::pTecla(Qt::Key_Return);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[1]));
        usuario::pTeclea(dia);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("01"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("01"));
        // on past the customer, the text and the observations to the animal
        for (int i = 0; i < 4; ++i) usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(v->Campo[4]));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        if (pregunta) guion.pEncola(Boton::No);
        usuario::pTeclea(S("ES01"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), pregunta ? QStringList{kPregunta} : QStringList{});
        QCOMPARE(v->Grid->rowCount(), pregunta ? 0 : 1);
        pCierra(v);
    }
    // The master grid filled, `valor` written into the column at `posicion` of the change list
    // by the grid's mass change, the messages acknowledged.
    void pCambioMasivo(int posicion, const QString& valor, int mensajes) {
        clsMensajesGuion guion;
        pEjecutaOpcion(1110);
        frmConsTratamIndiv* w = fVentanaAbierta<frmConsTratamIndiv>();
        QVERIFY(w);
        usuario::pClic(w->TaskPanel->fWidgetItem(0, 11));  // "Mostrar Datos"
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 1);
        QVERIFY(usuario::fEligeConRaton(w->cmdCambio, posicion));
        usuario::pClic(w->Campo[8]);
        usuario::pTeclea(valor);
        for (int i = 0; i < mensajes; ++i) guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->Command1);
        QCOMPARE(guion.textos().value(0), S("Proceso Finalizado Correctamente"));
        QCOMPARE(guion.pendientes(), 0);
        pCierra(w);
    }
    // A new treatment of ES01 typed into the record form that the grid's "Nuevo" opens.
    void pFormulario() {
        clsMensajesGuion guion;
        pEjecutaOpcion(1110);
        frmConsTratamIndiv* w = fVentanaAbierta<frmConsTratamIndiv>();
        QVERIFY(w);
        usuario::pClic(w->TaskPanel->fWidgetItem(0, 1));  // "Nuevo"
        frmManTratamiento* f = fVentanaAbierta<frmManTratamiento>();
        QVERIFY(f);
        QVERIFY(fActiva(f, 0));
        usuario::pTeclea(S("ES01"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("01032024"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("M005"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[5]));
        usuario::pTeclea(S("1"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("R1"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[7]->text(), S("5"));
        QCOMPARE(f->Campo[8]->text(), S("06/03/2024"));
        usuario::pClic(f->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(fVentanaAbierta<frmManTratamiento>(), nullptr);
        pCierra(w);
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
        QVERIFY(t.fEjecuta(S("DELETE FROM Naturaleza")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('N001', 'Antibiótico')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Proveedor")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre) VALUES ('P001', 'Farmacia Norte')")));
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
        // its entry line, which the record form and the grid look for
        QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FecNac, GuiaAlta, "
                             "IdExp) VALUES (1, 1, 'ES01', 'A', ?, ?, 'GA1', '99')"),
                           {QDate(2023, 6, 1), QDate(2022, 1, 15)}));
    }
    void cleanupTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    void init() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Tratamientos")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ComprasMedica")));
    }

    void supresion_data() {
        QTest::addColumn<bool>("formulario");
        QTest::newRow("record form") << true;
        QTest::newRow("mass change of the date") << false;
    }
    void supresion() {
        QFETCH(bool, formulario);
        if (formulario) {
            pFormulario();
        } else {
            // a writer's row of 20/02, moved to 01/03 through the grid
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, "
                                            "DiasSupresion, Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, "
                                            "NumOrden, NumHoja, FechaFintrata, IdExp) VALUES ('ES01', 'M005', ?, 5, "
                                            "'N001', 'P001', 1, 'R1', ?, 9999999, 9999999, ?, '99')"),
                                          {QDate(2024, 2, 20), QDate(2024, 2, 25), QDate(2024, 2, 27)}));
            pCambioMasivo(1, S("01/03/2024"), 2);
        }
        if (QTest::currentTestFailed()) return;
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechaTratamiento, DiasSupresion, FecSupresion FROM Tratamientos")),
                 (QVector<QStringList>{{S("01/03/2024"), S("5"), S("06/03/2024")}}));
        pSalida(S("06/03/2024"), true);
        pSalida(S("07/03/2024"), false);
        // moved to the 10-day medicine
        pCambioMasivo(0, S("M010"), 1);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Medicamento, DiasSupresion, FecSupresion FROM Tratamientos")),
                 (QVector<QStringList>{{S("M010"), S("10"), S("11/03/2024")}}));
        pSalida(S("11/03/2024"), true);
        pSalida(S("12/03/2024"), false);
    }

    // The exit check reads the withdrawal date the row keeps, as the queries and the book show
    // it, on rows whose treatment lasted some days; a row of an older file that keeps none is
    // judged by the rule from its own date and days.
    void fechaGuardada_data() {
        QTest::addColumn<QVariant>("guardada");
        QTest::addColumn<QString>("ultimoDia");  // the last exit day that asks
        QTest::newRow("kept past the rule") << QVariant(QDate(2024, 3, 13)) << S("13/03/2024");
        QTest::newRow("none kept") << QVariant(QMetaType(QMetaType::QDate)) << S("06/03/2024");
    }
    void fechaGuardada() {
        QFETCH(QVariant, guardada);
        QFETCH(QString, ultimoDia);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, "
                                        "DiasSupresion, Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, "
                                        "NumOrden, NumHoja, FechaFintrata, IdExp) VALUES ('ES01', 'M005', ?, 5, "
                                        "'N001', 'P001', 1, 'R1', ?, 9999999, 9999999, ?, '99')"),
                                      {QDate(2024, 3, 1), guardada, QDate(2024, 3, 8)}));
        pSalida(ultimoDia, true);
        pSalida(fFechaDeTexto(ultimoDia).addDays(1).toString(S("dd/MM/yyyy")), false);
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
