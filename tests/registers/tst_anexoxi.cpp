// The Annex XI declaration follows its exit document to the final guide and date, on both
// back-ends: only the working farm's rows of that number and date move, the year stays, a
// document without a declaration changes nothing, and a refused statement leaves the
// caller's unit to undo what moved.

#include <QApplication>
#include <QDate>
#include <QtTest>

#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "registers/anexoxi/DeclaracionAnexoXI.h"
#include "registers/clsAnexoXI.h"
#include "platform/TextoFuente.h"

namespace {

// A declaration (header, one treated animal, one substance) of a farm under a number and date.
bool fDeclaracion(const QString& farm, const QString& numero, const QDate& fecha) {
    clsConexionBD& f = gConFiches();
    const QString texto = fecha.toString(S("dd/MM/yyyy"));
    const QString anio = QString::number(fecha.year());
    return f.fEjecuta(S("INSERT INTO HistAnexoXI (NumProvi, FechBaj, Anio, NomEmp, IdExp) VALUES (?, ?, ?, 'EMP', ?)"),
                      {numero, fecha, anio, farm}) &&
           f.fEjecuta(S("INSERT INTO HistTrataAnexoXI (NumProvi, FechBaj, ContHist, Anio, IdeAnimal, IdExp) "
                        "VALUES (?, ?, '1', ?, 'ES01', ?)"),
                      {numero, texto, anio, farm}) &&
           f.fEjecuta(S("INSERT INTO HistSustAnexoXI (NumProvi, FechBaj, ContHist, Anio, Sustancia, IdExp) "
                        "VALUES (?, ?, '1', ?, 'S1', ?)"),
                      {numero, texto, anio, farm});
}

// The three tables as sorted text rows (number, date, year, farm).
QStringList fVolcado() {
    QStringList r;
    for (const char* t : {"HistAnexoXI", "HistTrataAnexoXI", "HistSustAnexoXI"}) {
        QStringList filas;
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT NumProvi, FechBaj, Anio, IdExp FROM ") + S(t)))
            filas << f.join(S("|"));
        filas.sort();
        r << S(t) + S(": ") + filas.join(S(" ; "));
    }
    return r;
}

}  // namespace

class tst_anexoxi : public QObject {
    Q_OBJECT
public:
    explicit tst_anexoxi(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        gConfiguracion().Explotacion = S("99");
    }
    void cleanupTestCase() {
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"HistAnexoXI", "HistTrataAnexoXI", "HistSustAnexoXI"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
    }
    void cleanup() { pQuitaRechazo(gConFiches(), S("HistAnexoXI")); }

    // The working farm's declaration moves to the guide (trimmed) and the final date of another
    // year, keeping its year; another farm's rows and another date's rows stay.
    void mueveLaDeclaracion() {
        clsMensajesGuion mensajes;
        QVERIFY(fDeclaracion(S("99"), S("000000000000000007"), QDate(2023, 12, 30)));
        QVERIFY(fDeclaracion(S("98"), S("000000000000000007"), QDate(2023, 12, 30)));
        QVERIFY(fDeclaracion(S("99"), S("000000000000000007"), QDate(2023, 12, 29)));
        clsAnexoXI a;
        a.mNumAnexo = S("000000000000000007");
        a.mFecAnexo = S("30/12/2023");
        QString guia = S(" G-55 "), fecha = S("02/01/2024"), error;
        QVERIFY(a.fActuBajaAnexo(guia, fecha, error));
        QCOMPARE(mensajes.dialogos().size(), 0);
        QCOMPARE(fVolcado(),
                 (QStringList{S("HistAnexoXI: 000000000000000007|29/12/2023|2023|99 ; "
                                "000000000000000007|30/12/2023|2023|98 ; G-55|02/01/2024|2023|99"),
                              S("HistTrataAnexoXI: 000000000000000007|29/12/2023|2023|99 ; "
                                "000000000000000007|30/12/2023|2023|98 ; G-55|02/01/2024|2023|99"),
                              S("HistSustAnexoXI: 000000000000000007|29/12/2023|2023|99 ; "
                                "000000000000000007|30/12/2023|2023|98 ; G-55|02/01/2024|2023|99")}));
    }

    void sinDeclaracion() {
        clsMensajesGuion mensajes;
        QVERIFY(fDeclaracion(S("98"), S("5"), QDate(2024, 5, 10)));
        const QStringList antes = fVolcado();
        clsAnexoXI a;
        a.mNumAnexo = S("5");
        a.mFecAnexo = S("10/05/2024");
        QString guia = S("G1"), fecha = S("10/05/2024"), error;
        QVERIFY(a.fActuBajaAnexo(guia, fecha, error));
        QCOMPARE(fVolcado(), antes);
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    // The header refuses the change: false with the message for the caller, nothing shown, and
    // the caller's rollback puts the line tables, already moved, back.
    void rechazoDentroDeLaUnidad() {
        clsMensajesGuion mensajes;  // fails the test on any dialog, inside the unit too
        QVERIFY(fDeclaracion(S("99"), S("5"), QDate(2024, 5, 10)));
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistAnexoXI"), S("UPDATE")));
        QString error;
        {
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            clsAnexoXI a;
            a.mNumAnexo = S("5");
            a.mFecAnexo = S("10/05/2024");
            QString guia = S("G1"), fecha = S("11/05/2024");
            QVERIFY(!a.fActuBajaAnexo(guia, fecha, error));
        }
        QCOMPARE(error, S("Ocurrió un error en la actualización de los anexos\r\nEste no se actualizará"));
        QCOMPARE(mensajes.dialogos().size(), 0);
        QCOMPARE(fVolcado(), antes);
    }

    // The window's first-row reads: only the working farm's rows, the first in the query's order,
    // a null column left out, and a number or date that is not there reads as nothing.
    void lecturasDeUnaFila() {
        clsMensajesGuion mensajes;
        clsConexionBD& f = gConFiches();
        QVERIFY(f.fEjecuta(S("DELETE FROM CLineGan WHERE NumProvi = 'S1'")));
        QVERIFY(f.fEjecuta(S("DELETE FROM CCabeGan WHERE NumProvi = 'S1'")));
        const QString alta = S("INSERT INTO HistAnexoXI (NumProvi, FechBaj, Anio, IdExp, RespExp, DNIRespExp) "
                               "VALUES (?, ?, '2024', ?, ?, ?)");
        const QVariant nulo(QMetaType(QMetaType::QString));
        QVERIFY(f.fEjecuta(alta, {S("B"), QDate(2024, 5, 10), S("99"), S("ANA"), nulo}));
        QVERIFY(f.fEjecuta(alta, {S("A"), QDate(2024, 6, 1), S("99"), S("LUIS"), S("123")}));
        QVERIFY(f.fEjecuta(alta, {S("0"), QDate(2024, 5, 10), S("98"), S("OTRO"), S("9")}));
        QVERIFY(f.fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, Fecha, Situacion, IdExp) "
                             "VALUES ('S1', '2024', '99', ?, 'P', '99')"),
                           {QDate(2024, 5, 10)}));
        QVERIFY(f.fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaAlt, FechaBaj) "
                             "VALUES ('S1', '2024', 'ES01', '99', ?, ?)"),
                           {QDate(2024, 1, 2), QDate(2024, 5, 10)}));
        clsErrorAnexo error;
        QHash<QString, QString> responsable;
        QVERIFY(fResponsableAnexoXI(responsable, error));
        QCOMPARE(responsable, (QHash<QString, QString>{{S("RespExp"), S("LUIS")}, {S("DNIRespExp"), S("123")}}));
        bool existe = true;
        QVERIFY(fExisteAnexoXI(S(" B "), S("10/05/2024"), existe, error));
        QVERIFY(existe);
        QVERIFY(fExisteAnexoXI(S("B"), S("01/06/2024"), existe, error));
        QVERIFY(!existe);
        existe = true;
        QVERIFY(fExisteAnexoXI(S("0"), S("10/05/2024"), existe, error));
        QVERIFY(!existe);
        QString expedicion;
        QVERIFY(fFechaExpedicionAnexoXI(S("S1"), S("10/05/2024"), expedicion, error));
        QCOMPARE(expedicion, S("10/05/2024"));
        QVERIFY(fFechaExpedicionAnexoXI(S("S1"), S("11/05/2024"), expedicion, error));
        QCOMPARE(expedicion, QString());
        bool esta = false;
        QVERIFY(fAnimalEnSalidaAnexoXI(S("S1"), S(" ES01"), esta, error));
        QVERIFY(esta);
        QVERIFY(fAnimalEnSalidaAnexoXI(S("S1"), S("ES02"), esta, error));
        QVERIFY(!esta);
        QCOMPARE(error.numero, 0L);
        QCOMPARE(mensajes.dialogos().size(), 0);
        QVERIFY(f.fEjecuta(S("DELETE FROM CLineGan WHERE NumProvi = 'S1'")));
        QVERIFY(f.fEjecuta(S("DELETE FROM CCabeGan WHERE NumProvi = 'S1'")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_anexoxi>(argc, argv);
}

#include "tst_anexoxi.moc"
