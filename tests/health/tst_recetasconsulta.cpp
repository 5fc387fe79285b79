// The prescriptions and treatments query ("Consulta de Recetas", opened by its name) driven
// offscreen on both back-ends: one row per medicine, treatment date and prescription of the
// farm's own treatments, the exceptional mark, "Eliminar Datos" leaving the data alone, the
// record form it opens, and its two prints (golden pages of the prescriptions; the listing with
// a purchase interval alone, sorted by the chosen order).

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "framework/ui/CuerpoConsulta.h"
#include "health/prescriptions/ConsultaRecetas.h"
#include "health/prescriptions/ui/VentanasRecetas.h"
#include "health/prescriptions/ui/frmConsRecetas.h"
#include "health/prescriptions/ui/frmManRecetas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;
namespace C = CeldaConsReceta;

// Positions of the buttons in group 0 of the task panel, as pPulsa hands them to fWidgetItem(0,
// n). They must follow the order in which the window adds its buttons, or a test presses another
// action.
enum { kNueva = 1, kMostrar = 2, kEliminar = 3, kListado = 4, kRecetas = 7 };

// A failed QVERIFY2 in a helper marks the test as failed but returns from the helper alone, so
// init goes on with its next insert.
void pReceta(const QString& numero, const QDate& fecha, const QDate& compra, const QString& excepcional,
             const QString& farm = S("01")) {
    // The values bind by position in column order, not in the order of the parameters: number,
    // mark, farm, purchase date, then prescription date. Both dates are QDate, so swapping them
    // would raise no error.
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Dps, Observaciones, Colegiado, Excepcional, "
                                     "NumAnimales, IdExp, FecCompra, Medicamento, Fecha, Proveedor, Envases) "
                                     "VALUES (?, '2', 'obs', 'V001', ?, 2, ?, ?, 'M001', ?, 'P001', 1)"),
                                   {numero, excepcional, farm, compra, fecha}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

// One day serves as start and end of the treatment, and the withdrawal date is that day plus the
// literal 10 of DiasSupresion: 02/03 gives 12/03. Changing one of the two tens means changing the
// other.
void pTratamiento(const QString& animal, const QString& medicamento, const QDate& fecha, const QString& receta,
                  const QString& farm = S("01")) {
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                     "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                     "FechaFintrata, IdExp) VALUES (?, ?, ?, 10, 'N001', 'P001', 1, ?, ?, 9999999, "
                                     "9999999, ?, ?)"),
                                   {animal, medicamento, fecha, receta, fecha.addDays(10), fecha, farm}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

// Reduces each grid row to number, date and medicine code. The medicine cell reads "M001 |
// Antibiotico largo", so its first four characters are the code.
QStringList fFilas(const clsModeloReport* m) {
    QStringList r;
    for (int i = 0; i < m->fNumFilas(); ++i)
        r << m->fTexto(i, C::Numero) + QLatin1Char('|') + m->fTexto(i, C::Fecha) + QLatin1Char('|') +
                 m->fTexto(i, C::Medicamento).left(4);
    return r;
}

// Both tables as one text, to compare before and after an action. The ORDER BY clauses make the
// text independent of the order in which a back-end returns its rows.
QString fVolcado() {
    QStringList r;
    for (const char* t : {"SELECT NumReceta, NumAnimales, IdExp FROM Recetas ORDER BY NumReceta, IdExp",
                          "SELECT NumIden, Medicamento, FechaTratamiento, NumReceta, IdExp FROM Tratamientos "
                          "ORDER BY NumIden, Medicamento, FechaTratamiento, IdExp"})
        for (const QStringList& f : fFilasTexto(gConFiches(), S(t))) r << f.join(QLatin1Char('|'));
    return r.join(QLatin1Char('\n'));
}

}  // namespace

// One object runs all the slots on one back-end. QtTest calls init and cleanup around each test,
// so no test depends on rows or windows of another.
class tst_recetasconsulta : public QObject {
    Q_OBJECT
public:
    explicit tst_recetasconsulta(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    // Filled in initTestCase and not in the constructor, so a run skipped for want of a server
    // opens no database.
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    // Opens the window through the registry, by its name, and returns null when none of that type
    // is open, which callers check first. A window that does not become active gives only a
    // warning.
    frmConsRecetas* fAbre() {
        fAbreVentanaRegistrada(S("frmConsRecetas"), QString(), nullptr);
        frmConsRecetas* w = fVentanaAbierta<frmConsRecetas>();
        if (!w) return nullptr;
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
        return w;
    }
    void pPulsa(frmConsRecetas* w, int posicion) { usuario::pClic(w->TaskPanel->fWidgetItem(0, posicion)); }
    // Selecting everything first makes the typed text replace the old one. Typing an empty text
    // would send no key and leave the old value, hence the Backspace for that case.
    void pEscribe(QLineEdit* c, const QString& texto) {
        usuario::pClic(c);
        c->selectAll();
        if (texto.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
        else usuario::pTeclea(texto);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET NombreResp = 'JUAN TITULAR', "
                                          "Direccion_1 = 'CALLE MAYOR 1', Localidad = 'TORDESILLAS' WHERE Id = '1'")));
        gConfiguracion().NombreExplotacion = S("GRANJA DE PRUEBA");
        pInstalaAnfitrion(&m_anfitrion);
        // Without this registration the name "frmConsRecetas" in fAbre would have no window behind
        // it.
        pRegistraVentanasRecetas();
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        // used on two dates and with two medicines; unused; another farm's; exceptional
        pReceta(S("R-DOS"), QDate(2010, 3, 1), QDate(2010, 3, 1), S("N"));
        // No treatment of farm 01 names R-SOLA; the one that does, ES09 below, belongs to farm 02.
        // If the join ignored the farm, this number would appear in the grid.
        pReceta(S("R-SOLA"), QDate(2010, 3, 5), QDate(2010, 3, 5), S("N"));
        pReceta(S("R-EXC"), QDate(2010, 4, 1), QDate(2010, 4, 2), S("S"));
        pReceta(S("R-OTRA"), QDate(2010, 4, 1), QDate(2010, 4, 2), S("N"), S("02"));
        pTratamiento(S("ES01"), S("M001"), QDate(2010, 3, 2), S("R-DOS"));
        // Same medicine, day and prescription as ES01 above, so both animals must fall into one
        // grid row: the five treatments of farm 01 give four rows.
        pTratamiento(S("ES02"), S("M001"), QDate(2010, 3, 2), S("R-DOS"));
        pTratamiento(S("ES01"), S("M001"), QDate(2010, 3, 9), S("R-DOS"));
        pTratamiento(S("ES03"), S("M005"), QDate(2010, 3, 9), S("R-DOS"));
        pTratamiento(S("ES04"), S("M001"), QDate(2010, 4, 3), S("R-EXC"));
        // a treatment of another farm naming a number of this one is not joined
        pTratamiento(S("ES09"), S("M002"), QDate(2010, 3, 20), S("R-DOS"), S("02"));
        pTratamiento(S("ES09"), S("M002"), QDate(2010, 3, 21), S("R-SOLA"), S("02"));
    }
    void cleanup() {
        // The record form closes before the query window, which stays disabled while the form is
        // open. As cleanup also runs after a failed test, windows left behind by an early return
        // do not reach the next one.
        pCierraVentanas<frmManRecetas>(m_anfitrion);
        pCierraVentanas<frmConsRecetas>(m_anfitrion);
    }
    void cleanupTestCase() {
        // The host is a member of this object and is installed by address, so it is taken out
        // before the data and the session close.
        pInstalaAnfitrion(nullptr);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // One row per medicine, date and prescription of the farm's treatments; an unused
    // prescription gives none; the exceptional one its mark; "Eliminar Datos" empties the grid.
    void filas() {
        clsMensajesGuion guion;
        frmConsRecetas* w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consulta de Recetas"));
        QCOMPARE(w->cmbOrden->currentText(), S("Nº Identificación"));
        pPulsa(w, kMostrar);
        const clsModeloReport* m = w->elGrid->fModelo();
        // The rows come by medicine and then by date: the three of M001 on 02/03, 09/03 and 03/04,
        // then the one of M005, although its 09/03 is earlier than 03/04.
        QCOMPARE(fFilas(m), (QStringList{S("R-DOS|02/03/2010|M001"), S("R-DOS|09/03/2010|M001"),
                                         S("R-EXC|03/04/2010|M001"), S("R-DOS|09/03/2010|M005")}));
        QCOMPARE(m->fTexto(0, C::Medicamento), S("M001 | Antibiotico largo"));
        QCOMPARE(m->fTexto(0, C::Colegiado), S("V001 | Ana Vet"));
        QCOMPARE(m->fTexto(0, C::Animales), S("2"));
        // R-EXC has three different dates, 01/04 for the prescription, 02/04 for the purchase and
        // 03/04 for the treatment, so a column showing the wrong one is noticed.
        QCOMPARE(m->fTexto(2, C::Compra), S("02/04/2010"));
        // the mark of the exceptional one, and only there
        QVERIFY(!m->data(m->fIndiceDe(2, C::Icono), Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(m->data(m->fIndiceDe(0, C::Icono), Qt::DecorationRole).value<QIcon>().isNull());
        // filters: an animal; a treatment interval; a purchase interval
        pEscribe(w->Campo[0], S("es03"));
        // The code was typed in small letters and must still find ES03, whose only treatment is
        // the one with M005.
        pPulsa(w, kMostrar);
        QCOMPARE(fFilas(m), QStringList{S("R-DOS|09/03/2010|M005")});
        pEscribe(w->Campo[0], QString());
        pEscribe(w->Campo[6], S("01/04/2010"));
        pEscribe(w->Campo[7], S("30/04/2010"));
        pPulsa(w, kMostrar);
        QCOMPARE(fFilas(m), QStringList{S("R-EXC|03/04/2010|M001")});
        // The start stays at 01/04, so an end of 01/03 turns the interval round and the query must
        // answer with the message.
        pEscribe(w->Campo[7], S("01/03/2010"));
        // The answer is queued before the click, because the message comes up while the click is
        // still being handled.
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kMostrar);
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        pEscribe(w->Campo[6], QString());
        pEscribe(w->Campo[7], QString());
        pEscribe(w->Campo[3], S("vzzz"));
        // Drops the text of the date message, so that the next comparison sees the veterinarian's
        // message alone.
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kMostrar);
        QCOMPARE(guion.textos(), QStringList{S("Código de Colegiado no existe")});
        pEscribe(w->Campo[3], QString());
        pPulsa(w, kMostrar);
        // Four rows again show that every filter typed above was really cleared.
        QCOMPARE(m->fNumFilas(), 4);
        const QString antes = fVolcado();
        pPulsa(w, kEliminar);
        QCOMPARE(m->fNumFilas(), 0);
        QCOMPARE(fVolcado(), antes);
    }

    // "Nueva Receta" opens the record form on a new prescription; a double click on a row, the
    // form on its prescription.
    void abreFormulario() {
        clsMensajesGuion guion;
        frmConsRecetas* w = fAbre();
        QVERIFY(w);
        pPulsa(w, kNueva);
        frmManRecetas* f = fVentanaAbierta<frmManRecetas>();
        QVERIFY(f);
        QVERIFY(f->Campo[0]->isEnabled());
        QVERIFY(f->Campo[0]->text().isEmpty());
        QVERIFY(!w->isEnabled());
        pCierraVentanas<frmManRecetas>(m_anfitrion);
        QVERIFY(w->isEnabled());
        pPulsa(w, kMostrar);
        // Row 2 is R-EXC in the order that the test of the rows checks, the only prescription of
        // the farm with the exceptional mark, so the check box proves that its own record was
        // loaded.
        QVERIFY(usuario::fDobleClicEn(w->elGrid, w->elGrid->fModelo()->fIndiceDe(2, C::Numero)));
        f = fVentanaAbierta<frmManRecetas>();
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("R-EXC"));
        QVERIFY(f->chkExcep->isChecked());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Imprimir Recetas": one page per prescription the grid shows (golden pages); "Imprimir
    // Listado" with a purchase interval alone lists every treatment of the farm's prescriptions.
    void imprime() {
        clsMensajesGuion guion;
        frmConsRecetas* w = fAbre();
        QVERIFY(w);
        QTemporaryDir dir;
        // Both paths go without extension; the files are read back below with ".pdf" added.
        w->mRutaRecetas = dir.filePath(S("recetas"));
        w->mRutaExporta = dir.filePath(S("listado"));
        pPulsa(w, kMostrar);
        pPulsa(w, kRecetas);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        // one row of the work table per grid row
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM TempRecetas")), 4);
        const QString pdf = w->mRutaRecetas + S(".pdf");
        // Four grid rows but two pages: the three rows of R-DOS share one, and R-EXC has the
        // other.
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), 2);
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("health/referencias/LRecetas.txt")), clsFicherosInforme::fTextoPdf(pdf), 2,
                                 error),
                 qPrintable(error));
        // All the purchases are of 2010, so none falls in this interval, and yet the total below
        // is five: given alone, it does not narrow the listing.
        pEscribe(w->Campo[6], S("01/01/2020"));
        pEscribe(w->Campo[7], S("31/12/2020"));
        pEscribe(w->txtTitulo, S("CONSULTA DE MARZO"));
        QVERIFY(usuario::fEligeConRaton(w->cmbOrden, 1));
        pPulsa(w, kListado);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString listado = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(listado.contains(S("CONSULTA DE MARZO")), qPrintable(listado));
        // by treatment date: ES01 of 02/03 first, ES04 of 03/04 last
        const int primero = listado.indexOf(S("02/03/2010")), ultimo = listado.indexOf(S("03/04/2010"));
        // indexOf gives the first place of each date, or -1 when it is missing, so both the
        // presence and the order are checked.
        QVERIFY(primero >= 0 && ultimo > primero);
        for (const char* t : {"ES01", "ES02", "ES03", "ES04"}) QVERIFY2(listado.contains(S(t)), t);
        // ES01 counts twice, and ES02, ES03 and ES04 once each. The word boundary keeps a total
        // such as 50 from matching.
        QVERIFY(listado.contains(QRegularExpression(S("Total tratamientos:\\s+5\\b"))));
        QVERIFY(!listado.contains(S("ES09")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_recetasconsulta t(motor);
        // The results are joined with OR, so a failure on the first back-end is not lost when the
        // second one passes.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_recetasconsulta.moc"
