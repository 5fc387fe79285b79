// The treatment master grid (command 1110) and the treatment record form driven offscreen on
// both back-ends: the grid's filters and rows, its delete and its mass change (typed values,
// the withdrawal date kept, the purchase date, all or nothing), the record form opened from the
// grid and from the animal sheet's hook, its checks and lookups, its save with the prescription
// and the purchase in one unit, and the withdrawal check of the exit windows after either.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/treatments/MaestroTratamientos.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "health/treatments/ui/frmConsTratamIndiv.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;
namespace C = CeldaTratamiento;

// The task panel's items.
enum { kNuevo = 1, kModificar = 2, kBorrar = 3, kMarcar = 9, kDesmarcar = 10, kMostrar = 11 };

bool fEnSupresion(const QString& animal, const QString& dia) {
    return gEnganches().fTieneFechaSupresion(animal, dia, false);
}

// A treatment of 2009 with its withdrawal days and date as a writer keeps them.
void pTratamiento2009(const QString& animal, const QDate& fecha, const QString& medicamento, const QString& receta,
                      double dias, const QString& farm = S("01")) {
    QVERIFY2(gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                     "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                     "FechaFintrata, IdExp) VALUES (?, ?, ?, ?, 'N001', 'P001', 1, ?, ?, 9999999, 9999999, ?, ?)"),
                                   {animal, medicamento, fecha, dias, receta, fecha.addDays(qint64(dias)), fecha, farm}),
             qPrintable(gConFiches().fUltimaDescripcion()));
}

QStringList fFilasGrid(const clsModeloReport* m) {
    QStringList r;
    for (int i = 0; i < m->fNumFilas(); ++i)
        r << m->fTexto(i, C::NumIden) + QLatin1Char('|') + m->fTexto(i, C::Fecha) + QLatin1Char('|') +
                 m->fTexto(i, C::Medicamento).left(4);
    return r;
}

QString fFila(const QString& animal, const QString& columnas) {
    const auto f = fFilasTexto(gConFiches(), S("SELECT ") + columnas + S(" FROM Tratamientos WHERE NumIden = ? AND IdExp = '01'"),
                               {animal});
    return f.isEmpty() ? S("<none>") : f[0].join(QLatin1Char('|'));
}

QString fVolcadoSanidad() {
    QStringList r;
    for (const char* t : {"SELECT NumIden, Medicamento, FechaTratamiento, NumReceta, Cantidad, FecSupresion, NumHoja, IdExp "
                          "FROM Tratamientos ORDER BY NumIden, Medicamento, FechaTratamiento, IdExp",
                          "SELECT NumReceta, NumAnimales, Colegiado, FecCompra, IdExp FROM Recetas ORDER BY NumReceta",
                          "SELECT Id, Fecha, Receta, IdExp FROM ComprasMedica ORDER BY Id"})
        for (const QStringList& f : fFilasTexto(gConFiches(), S(t))) r << f.join(QLatin1Char('|'));
    return r.join(QLatin1Char('\n'));
}

}  // namespace

class tst_maestrotratamientos : public QObject {
    Q_OBJECT
public:
    explicit tst_maestrotratamientos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    frmConsTratamIndiv* fAbreGrid() { return fAbreComando<frmConsTratamIndiv>(m_anfitrion, 1110); }
    // A click on the task panel's item at `posicion`.
    void pPulsa(frmConsTratamIndiv* w, int posicion) { usuario::pClic(w->TaskPanel->fWidgetItem(0, posicion)); }
    void pMuestra(frmConsTratamIndiv* w) { pPulsa(w, kMostrar); }
    // A field's text replaced as the user does: a click in it, the text selected, the new typed.
    void pEscribe(QLineEdit* c, const QString& texto) {
        usuario::pClic(c);
        c->selectAll();
        if (texto.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
        else usuario::pTeclea(texto);
    }
    // A click on the tick box of a grid row.
    void pMarca(frmConsTratamIndiv* w, int fila) {
        QVERIFY(usuario::fClicCasilla(w->elGrid, w->elGrid->fModelo()->fIndiceDe(fila, C::Marca)));
    }
    // The mass change of the column at `posicion` of the list to `valor`, as the user sets it.
    void pCambio(frmConsTratamIndiv* w, int posicion, const QString& valor) {
        QVERIFY(usuario::fEligeConRaton(w->cmdCambio, posicion));
        w->Campo[8]->setFocus();
        w->Campo[8]->selectAll();
        usuario::pTeclea(valor);
        usuario::pClic(w->Command1);
    }
    frmManTratamiento* fFormulario() { return fVentanaAbierta<frmManTratamiento>(); }
    // The record form opened for a new treatment of `animal`, active, its first field focused.
    frmManTratamiento* fNuevoFormulario(const QString& animal) {
        gEnganches().pManTratamiento(animal, QString());
        frmManTratamiento* f = fFormulario();
        if (!f) return nullptr;
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f)) return nullptr;
        f->Campo[0]->setFocus();
        return f;
    }

    // A new treatment typed in the record form as a user does (date 01/03/2009, M005, quantity
    // 2), saved with its button; `antesDeGuardar` runs just before the click.
    void pNuevoTratamiento(const QString& animal, const QString& receta, const QString& veterinario, const QString& dps,
                           const QString& documento, const std::function<void(frmManTratamiento*)>& antesDeGuardar = {}) {
        frmManTratamiento* f = fNuevoFormulario(animal);
        QVERIFY(f);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[1]);
        usuario::pTeclea(S("01032009"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[1]->text(), S("01/03/2009"));
        usuario::pTeclea(S("M005"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[3]->text(), S("N001"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[5]);
        usuario::pTeclea(S("2"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(receta);
        // the days, the withdrawal date and the end date to the veterinarian
        for (int i = 0; i < 4; ++i) usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[9]);
        usuario::pTeclea(veterinario);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[10]);
        usuario::pTeclea(dps);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[15]);
        usuario::pTeclea(documento);
        if (antesDeGuardar) antesDeGuardar(f);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(fFormulario(), nullptr);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasTratamientos();
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        for (const char* a : {"ES01", "ES02", "ES03", "ES551234", "ES661234"})
            QVERIFY(fEntradaPrueba(S(a), S("G-1"), QDate(2009, 1, 10), QDate(2008, 12, 1)));
    }
    void cleanup() {
        pCierraVentanas<frmManTratamiento>(m_anfitrion);
        pCierraVentanas<frmConsTratamIndiv>(m_anfitrion);
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // ---- the grid ----

    // No filter: every treatment of the farm with an entry line, by date and code; a row of the
    // same key kept under another farm's code, and a treatment without entry line, are not listed.
    void rejillaSinFiltro() {
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M001"), S("R1"), 10);
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M005"), S("R1"), 5);
        pTratamiento2009(S("ES01"), QDate(2009, 2, 1), S("M001"), S("R2"), 10);
        pTratamiento2009(S("ES01"), QDate(2009, 2, 1), S("M001"), S("R2"), 10, S("02"));
        pTratamiento2009(S("ESSIN"), QDate(2009, 1, 1), S("M001"), S("R3"), 10);
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Maestro de Tratamientos (individual)"));
        QCOMPARE(w->lblTotal->text(), S("Total 0"));
        pMuestra(w);
        const clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(fFilasGrid(m), (QStringList{S("ES01|01/02/2009|M001"), S("ES01|01/03/2009|M005"), S("ES02|01/03/2009|M001")}));
        QCOMPARE(m->fTexto(1, C::Medicamento), S("M005 | Cinco dias"));
        QCOMPARE(m->fTexto(1, C::Naturaleza), S("N001 | Antibiótico"));
        QCOMPARE(m->fTexto(1, C::Proveedor), S("P001 | Farmacia Norte"));
        QCOMPARE(m->fTexto(1, C::Cantidad), S("1"));
        QCOMPARE(m->fTexto(1, C::Supresion), S("06/03/2009"));
        QVERIFY(m->fValor(0, C::Marca).toBool());
        QCOMPARE(w->lblTotal->text(), S("Total..: 3"));
        // "Nº Abreviado": the codes that end so
        pTratamiento2009(S("ES551234"), QDate(2009, 3, 2), S("M001"), S("R4"), 10);
        pTratamiento2009(S("ES661234"), QDate(2009, 3, 3), S("M001"), S("R4"), 10);
        pEscribe(w->Campo[7], S("1234"));
        pMuestra(w);
        QCOMPARE(fFilasGrid(m), (QStringList{S("ES551234|02/03/2009|M001"), S("ES661234|03/03/2009|M001")}));
        // a date range needs both ends; "to" before "from" is refused
        pEscribe(w->Campo[7], QString());
        pEscribe(w->Campo[1], S("02/03/2009"));
        pMuestra(w);
        QCOMPARE(m->fNumFilas(), 5);
        pEscribe(w->Campo[2], S("01/03/2009"));
        guion.pEncola(Boton::Aceptar);
        pMuestra(w);
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        QVERIFY(guion.pendientes() == 0);
    }

    // The value field's checks under "Mostrar Datos": a code must exist, a date defaults to today.
    void valorDelCambio() {
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        QVERIFY(usuario::fEligeConRaton(w->cmdCambio, 0));
        guion.pEncola(Boton::Aceptar);
        pMuestra(w);
        QCOMPARE(guion.textos(), QStringList{S("Codigo Incorrecto")});
        guion.pLimpia();
        QVERIFY(usuario::fEligeConRaton(w->cmdCambio, 1));
        pMuestra(w);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(w->Campo[8]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
    }

    // "Cantidad" 2 stores the number 2 in the ticked rows only; no book reminder.
    void cambioCantidad() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M001"), S("R1"), 10);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M001"), S("R1"), 10);
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        pMarca(w, 1);
        QVERIFY(!w->elGrid->fModelo()->fValor(1, C::Marca).toBool());
        guion.pEncola(Boton::Aceptar);
        pCambio(w, 2, S("2"));
        QCOMPARE(guion.textos(), QStringList{S("Proceso Finalizado Correctamente")});
        QCOMPARE(fFila(S("ES01"), S("Cantidad")).toDouble(), 2.0);
        QCOMPARE(fFila(S("ES02"), S("Cantidad")).toDouble(), 1.0);
        QCOMPARE(w->elGrid->fModelo()->fTexto(0, C::Cantidad), S("2"));
    }

    // The columns the mass change sets to the typed value: each stores it, in the form its
    // column keeps, in the ticked rows only and in no other column.
    void cambioUnaColumna_data() {
        QTest::addColumn<int>("posicion");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("cambiada");
        QTest::newRow("receta") << 3 << S("R7") << S("NumReceta") << S("R7");
        QTest::newRow("fin") << 4 << S("15/03/2009") << S("FechaFintrata") << S("15/03/2009");
        QTest::newRow("naturaleza") << 6 << S("N002") << S("Naturaleza") << S("N002");
        QTest::newRow("proveedor") << 7 << S("P002") << S("Proveedor") << S("P002");
    }
    void cambioUnaColumna() {
        QFETCH(int, posicion);
        QFETCH(QString, valor);
        QFETCH(QString, columna);
        QFETCH(QString, cambiada);
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M001"), S("R1"), 10);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M001"), S("R1"), 10);
        const QString todas = S("NumReceta, FechaFintrata, Naturaleza, Proveedor, Cantidad, FecSupresion");
        const QString antes = fFila(S("ES01"), todas);
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        pMarca(w, 1);
        guion.pEncola(Boton::Aceptar);
        pCambio(w, posicion, valor);
        QCOMPARE(guion.textos(), QStringList{S("Proceso Finalizado Correctamente")});
        QCOMPARE(fFila(S("ES01"), columna), cambiada);
        QCOMPARE(fFila(S("ES02"), todas), antes);
        // the other columns of the changed row as they were
        QStringList esperadas = antes.split(QLatin1Char('|'));
        esperadas[todas.split(S(", ")).indexOf(columna)] = cambiada;
        QCOMPARE(fFila(S("ES01"), todas), esperadas.join(QLatin1Char('|')));
    }

    // A new treatment date keeps the withdrawal date, with the book reminder; a new medicine
    // brings its waiting days; the exit check agrees on the days that follow.
    void cambioFechaYMedicamento() {
        pTratamiento2009(S("ES01"), QDate(2009, 2, 20), S("M005"), S("R1"), 5);
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        guion.pEncola(Boton::Aceptar);
        guion.pEncola(Boton::Aceptar);
        pCambio(w, 1, S("01/03/2009"));
        QCOMPARE(guion.textos(),
                 (QStringList{S("Proceso Finalizado Correctamente"),
                              S("Recuerde que para que estos cambios surjan efectos,\rdeberá abrir y volver a regenerar el libro.")}));
        QCOMPARE(fFila(S("ES01"), S("DiasSupresion")).toDouble(), 5.0);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechaTratamiento, FecSupresion FROM Tratamientos"))[0],
                 (QStringList{S("01/03/2009"), S("06/03/2009")}));
        QVERIFY(fEnSupresion(S("ES01"), S("06/03/2009")));
        QVERIFY(!fEnSupresion(S("ES01"), S("07/03/2009")));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        pCambio(w, 0, S("M001"));
        QCOMPARE(guion.textos(), QStringList{S("Proceso Finalizado Correctamente")});
        QCOMPARE(fFila(S("ES01"), S("Medicamento")), S("M001"));
        QCOMPARE(fFila(S("ES01"), S("DiasSupresion")).toDouble(), 10.0);
        QCOMPARE(w->elGrid->fModelo()->fTexto(0, C::Supresion), S("11/03/2009"));
        QVERIFY(fEnSupresion(S("ES01"), S("11/03/2009")));
        QVERIFY(!fEnSupresion(S("ES01"), S("12/03/2009")));
    }

    // "Fecha Adquisición" on two rows of one prescription: one purchase row with the new date
    // and a new number; no treatment changed.
    void fechaAdquisicion() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M001"), S("RX"), 10);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M001"), S("RX"), 10);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES "
                                        "(7, ?, 'RX', 'M001', '01'), (9, ?, 'OTRA', 'M001', '01')"),
                                      {QDate(2009, 3, 1), QDate(2009, 3, 1)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Colegiado, NumAnimales, IdExp, FecCompra) "
                                        "VALUES ('RX', 'V001', 2, '01', ?)"),
                                      {QDate(2009, 3, 1)}));
        const QString antes = fVolcadoSanidad().section(S("\n"), 0, 1);
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        guion.pEncola(Boton::Aceptar);
        pCambio(w, 5, S("25/02/2009"));
        QCOMPARE(guion.textos(), QStringList{S("Proceso Finalizado Correctamente")});
        const auto compras = fFilasTexto(gConFiches(), S("SELECT Id, Fecha FROM ComprasMedica WHERE Receta = 'RX'"));
        QCOMPARE(compras.size(), 1);
        QCOMPARE(compras[0].value(0).toDouble(), 10.0);
        QCOMPARE(compras[0].value(1), S("25/02/2009"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FecCompra FROM Recetas WHERE NumReceta = 'RX'")).value(0).value(0),
                 S("25/02/2009"));
        QCOMPARE(fVolcadoSanidad().section(S("\n"), 0, 1), antes);
    }

    // A change refused at the third ticked row leaves every row as it was.
    void cambioTodoONada() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M001"), S("R1"), 10);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 2), S("M001"), S("R1"), 10);
        pTratamiento2009(S("ES01"), QDate(2009, 3, 3), S("M001"), S("R1"), 10);
        const QString antes = fVolcadoSanidad();
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        // the third row would take the key of the first
        guion.pEncola(Boton::Aceptar);
        pCambio(w, 1, S("09/03/2009"));
        QCOMPARE(guion.textos(), QStringList{S("La Actualización no ha sido posible")});
        QCOMPARE(fVolcadoSanidad(), antes);
    }

    // "Borrar": nothing ticked deletes nothing and says so; the ticked rows go, each
    // prescription keeps the count of the rows left; a row of another farm's code stays.
    void borrar() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M001"), S("RB"), 10);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M001"), S("RB"), 10);
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M001"), S("RB"), 10, S("02"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Colegiado, NumAnimales, IdExp) VALUES "
                                        "('RB', 'V001', 2, '01')")));
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        pPulsa(w, kDesmarcar);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        QCOMPARE(guion.textos(), (QStringList{S("¿  DESEA ELIMINAR LOS REGISTROS SELECCIONADOS (S/N)? "),
                                              S("Proceso Finalizado")}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 3);
        // the grid filled again, every row ticked: only the first
        pPulsa(w, kDesmarcar);
        pMarca(w, 0);
        QVERIFY(w->elGrid->fModelo()->fValor(0, C::Marca).toBool());
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        QCOMPARE(fFila(S("ES01"), S("NumReceta")), S("<none>"));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumIden = 'ES01' AND IdExp = '02'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT NumAnimales FROM Recetas WHERE NumReceta = 'RB'")), 1);
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 1);
        // the last one: the prescription goes
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 0);
    }

    // A delete refused on the second ticked row: its error, not "Proceso Finalizado"; every row
    // and the prescription's count as they were, the grid as it was.
    void borrarFallido() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M001"), S("RB"), 10);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M001"), S("RB"), 10);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Colegiado, NumAnimales, IdExp) VALUES "
                                        "('RB', 'V001', 2, '01')")));
        const QString antes = fVolcadoSanidad();
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        QVERIFY(fRechazaEscrituras(gConFiches(), S("Tratamientos"), S("DELETE"), S("OLD.NumIden = 'ES02'")));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(w, kBorrar);
        pQuitaRechazo(gConFiches(), S("Tratamientos"));
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QVERIFY(!guion.textos().contains(S("Proceso Finalizado")));
        QCOMPARE(fVolcadoSanidad(), antes);
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 2);
    }

    // "Modificar" and a double click open the record form on the same treatment.
    void formularioDesdeRejilla() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M005"), S("R1"), 3);
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        const QModelIndex celda = w->elGrid->fModelo()->fIndiceDe(0, C::NumIden);
        for (int vez = 0; vez < 2; ++vez) {
            clsMensajesGuion guion;
            if (vez == 0) {
                QVERIFY(usuario::fClicEn(w->elGrid, celda));
                pPulsa(w, kModificar);
            } else {
                QVERIFY(usuario::fDobleClicEn(w->elGrid, celda));
            }
            frmManTratamiento* f = fFormulario();
            QVERIFY(f);
            QCOMPARE(f->Campo[0]->text(), S("ES01"));
            QCOMPARE(f->Campo[1]->text(), S("01/03/2009"));
            QCOMPARE(f->Campo[2]->text(), S("M005"));
            QVERIFY(!f->Campo[0]->isEnabled() && !f->Campo[2]->isEnabled());
            // the medicine's current days and the withdrawal date from them
            QCOMPARE(f->Campo[7]->text(), S("5"));
            QCOMPARE(f->Campo[8]->text(), S("06/03/2009"));
            QCOMPARE(f->lblProducto->text(), S("Cinco dias"));
            QVERIFY(!w->isEnabled());
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(w->isEnabled());
            QVERIFY(guion.dialogos().isEmpty());
        }
    }

    // "Borrar" on the record form opened from the grid: asked, the treatment gone, its
    // prescription and purchase left as they are; the window closes.
    void borraDesdeFormulario() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M005"), S("RD"), 5);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M005"), S("RD"), 5);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Colegiado, NumAnimales, IdExp) VALUES "
                                        "('RD', 'V001', 2, '01')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES "
                                        "(1, ?, 'RD', 'M005', '01')"),
                                      {QDate(2009, 3, 1)}));
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        pMuestra(w);
        QVERIFY(usuario::fDobleClicEn(w->elGrid, w->elGrid->fModelo()->fIndiceDe(0, C::NumIden)));
        frmManTratamiento* f = fFormulario();
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("ES01"));
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 2);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(fFormulario(), nullptr);
        QCOMPARE(fFila(S("ES01"), S("NumReceta")), S("<none>"));
        QCOMPARE(fFila(S("ES02"), S("NumReceta")), S("RD"));
        QCOMPARE(D::fValor(S("SELECT NumAnimales FROM Recetas WHERE NumReceta = 'RD'")).toInt(), 2);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'RD'")), 1);
    }

    // "Imprimir": the listing of the filtered treatments of the farm, with its title; the
    // grid's own print with the same title.
    void imprime() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M005"), S("REC-UNO"), 5);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 2), S("M001"), S("REC-DOS"), 10);
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M005"), S("REC-OTRA"), 5, S("02"));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = 'ES0101', NombreResp = 'PEPE' "
                                          "WHERE Id = '1'")));
        clsMensajesGuion guion;
        frmConsTratamIndiv* w = fAbreGrid();
        QVERIFY(w);
        QTemporaryDir dir;
        w->mRutaExporta = dir.filePath(S("listado"));
        w->mRutaGrid = dir.filePath(S("grid.pdf"));
        pEscribe(w->txtTitulo, S("TRATAMIENTOS DE MARZO"));
        pEscribe(w->Campo[4], S("M005"));
        pPulsa(w, 4);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        const QString texto = clsFicherosInforme::fTextoPdf(w->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("TRATAMIENTOS DE MARZO")), qPrintable(texto));
        QVERIFY(texto.contains(S("REC-UNO")));
        QVERIFY(texto.contains(S("Cinco dias")));
        QVERIFY(texto.contains(S("ES0101")));
        QVERIFY(texto.contains(S("PEPE")));
        QVERIFY(!texto.contains(S("REC-DOS")));
        QVERIFY(!texto.contains(S("REC-OTRA")));
        pMuestra(w);
        w->pImprimeGrid();
        const QString grid = clsFicherosInforme::fTextoPdf(w->mRutaGrid);
        QVERIFY2(grid.contains(S("TRATAMIENTOS DE MARZO")), qPrintable(grid));
        QVERIFY(grid.contains(S("REC-UNO")));
    }

    // ---- the record form ----

    // The checks of the form's fields as a user meets them, leaving each field with Tab: a
    // refusal says why and keeps the focus in the field.
    void comprobacionesFormulario() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FechaBaja, "
                                        "IdExp) VALUES (1, 900, 'ESBAJA', 'B', ?, ?, '01')"),
                                      {QDate(2009, 1, 1), QDate(2009, 2, 1)}));
        QVERIFY(fEntradaPrueba(S("ESJOVEN"), S("G-2"), QDate(2009, 4, 1), QDate(2009, 3, 20)));
        clsMensajesGuion guion;
        gEnganches().pManTratamiento(S("ESNADA"), QString());
        frmManTratamiento* f = fFormulario();
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("ESNADA"));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Campo[0]->setFocus();
        const auto teclea = [&](const QString& texto) {
            if (QLineEdit* c = qobject_cast<QLineEdit*>(usuario::fFoco())) c->selectAll();
            if (texto.isEmpty()) usuario::pTecla(Qt::Key_Backspace);
            else usuario::pTeclea(texto);
        };
        // Tab out of the focused field: refused with `texto` (the focus stays), or passed
        const auto sale = [&](int campo, const QString& texto = QString()) {
            guion.pLimpia();
            if (!texto.isEmpty()) guion.pEncola(Boton::Aceptar);
            QCOMPARE(usuario::fFoco(), f->Campo[campo]);
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(guion.textos(), texto.isEmpty() ? QStringList{} : QStringList{texto});
            if (!texto.isEmpty()) QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        };
        sale(0, S("Este codigo no existe"));
        teclea(S("ESBAJA"));
        sale(0);
        teclea(S("01/03/2009"));
        sale(1, S("No se pudo obtener la ficha del animal por no encontrar los datos en esta explotación"));
        usuario::pTecla(Qt::Key_Backtab);
        teclea(S("ESJOVEN"));
        sale(0);
        sale(1, S("Fecha de nacimiento mayor que la fecha de tratamiento"));
        usuario::pTecla(Qt::Key_Backtab);
        teclea(S("ES01"));
        sale(0);
        sale(1);
        teclea(S("M005"));
        sale(2);
        QCOMPARE(f->lblProducto->text(), S("Cinco dias"));
        QCOMPARE(f->Campo[3]->text(), S("N001"));
        QCOMPARE(f->Campo[4]->text(), S("P002"));
        QCOMPARE(f->Campo[7]->text(), S("5"));
        sale(3);
        sale(4);
        QCOMPARE(f->lblProveedor->text(), S("Cooperativa"));
        sale(5);
        sale(6);
        sale(7);
        QCOMPARE(f->Campo[8]->text(), S("06/03/2009"));
        sale(8);
        teclea(S("28/02/2009"));
        sale(13, S("Fecha finalización inferior a la fecha de tratamiento"));
        teclea(QString());
        sale(13);
        QCOMPARE(f->Campo[13]->text(), S("01/03/2009"));
        // a veterinarian and no number: a new number
        teclea(S("V001"));
        sale(9);
        QCOMPARE(f->lblVeter->text(), S("Ana Vet"));
        QVERIFY2(f->Campo[6]->text().startsWith(S("Va.1234.09.")), qPrintable(f->Campo[6]->text()));
        sale(10);
        sale(11);
        teclea(S("02/03/2009"));
        sale(14, S("Fecha adquisición superior a la fecha de tratamiento"));
        teclea(QString());
        sale(14);
        QCOMPARE(f->Campo[14]->text(), S("01/03/2009"));
        // a recorded treatment of the same animal, day and medicine
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M005"), S("R1"), 5);
        usuario::pClic(f->Campo[2]);
        sale(2, S("Este Registro ya existe"));
    }

    // New treatments typed as a user does: with a veterinarian the prescription is made with
    // one animal and the purchase; a second animal raises the count and adds no purchase, and
    // leaves the prescription's own data as they were; without one, the treatment and its
    // purchase only. The exit check follows the date saved.
    void guardaNuevos() {
        clsMensajesGuion guion;
        pNuevoTratamiento(S("ES01"), S("RN"), S("V001"), S("1"), S("DOC-1"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(fFila(S("ES01"), S("DiasSupresion, Cantidad, NumReceta")), S("5|2|RN"));
        QCOMPARE(D::fValor(S("SELECT NumHoja FROM Tratamientos WHERE NumIden = 'ES01'")).toDouble(), 99999999.0);
        QCOMPARE(D::fValor(S("SELECT NumOrden FROM Tratamientos WHERE NumIden = 'ES01'")).toDouble(), 99999999.0);
        const QString receta = S("SELECT NumAnimales, Colegiado, Dps, Documento, FecCompra FROM Recetas WHERE NumReceta = 'RN'");
        QCOMPARE(fFilasTexto(gConFiches(), receta), (QVector<QStringList>{{S("1"), S("V001"), S("1"), S("DOC-1"),
                                                                            S("01/03/2009")}}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'RN'")), 1);
        QVERIFY(fEnSupresion(S("ES01"), S("06/03/2009")));
        QVERIFY(!fEnSupresion(S("ES01"), S("07/03/2009")));
        pNuevoTratamiento(S("ES02"), S("RN"), S("V001"), QString(), QString());
        QCOMPARE(fFilasTexto(gConFiches(), receta), (QVector<QStringList>{{S("2"), S("V001"), S("1"), S("DOC-1"),
                                                                            S("01/03/2009")}}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'RN'")), 1);
        pNuevoTratamiento(S("ES03"), S("RS"), QString(), QString(), QString());
        QCOMPARE(fFila(S("ES03"), S("NumReceta")), S("RS"));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'RS'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas WHERE NumReceta = 'RS'")), 0);
        QCOMPARE(D::fValor(S("SELECT MAX(Id) FROM ComprasMedica")).toDouble(), 2.0);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
    }

    // The number the form made for the veterinarian, saved by another user before this save:
    // the treatment takes the farm's next number, told once the form has closed, and never
    // joins the other user's prescription.
    void numeroHechoTomadoEntretanto() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        pNuevoTratamiento(S("ES01"), QString(), S("V001"), S("1"), QString(), [](frmManTratamiento* f) {
            QCOMPARE(f->Campo[6]->text(), S("Va.1234.09.0001"));
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Colegiado, NumAnimales, IdExp, Medicamento) "
                                            "VALUES ('Va.1234.09.0001', 'V002', 3, '01', 'M001')")));
        });
        QCOMPARE(guion.textos(), QStringList{S("El Nº de receta Va.1234.09.0001 lo ha grabado otro usuario; la receta se "
                                               "ha grabado con el Nº Va.1234.09.0002")});
        QCOMPARE(fFila(S("ES01"), S("NumReceta")), S("Va.1234.09.0002"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumReceta, Colegiado, NumAnimales FROM Recetas ORDER BY NumReceta")),
                 (QVector<QStringList>{{S("Va.1234.09.0001"), S("V002"), S("3")}, {S("Va.1234.09.0002"), S("V001"), S("1")}}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'Va.1234.09.0002'")), 1);
    }

    // A correction of a locked row returns it to the unlocked book; the prescription keeps what
    // the form does not show; a new number recounts the old prescription, still named by others.
    void corrige() {
        pTratamiento2009(S("ES01"), QDate(2009, 3, 1), S("M005"), S("RV"), 5);
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M005"), S("RV"), 5);
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Tratamientos SET NumHoja = 3, NumOrden = 40")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, Dps, Colegiado, NumAnimales, IdExp, Medicamento, "
                                        "Fecha, Proveedor, Envases, FecCompra) VALUES ('RV', 'una', 'V001', 2, '01', 'M005', "
                                        "?, 'P002', 4, ?)"),
                                      {QDate(2009, 2, 27), QDate(2009, 3, 1)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES "
                                        "(3, ?, 'RV', 'M005', '01')"),
                                      {QDate(2009, 3, 1)}));
        clsMensajesGuion guion;
        tClaveTratamiento clave{S("ES01"), S("M005"), QDate(2009, 3, 1)};
        frmManTratamiento* f = frmManTratamiento::fAbre(nullptr, clave, S("RV"));
        QCOMPARE(f->Campo[10]->text(), S("una"));
        QCOMPARE(f->Campo[14]->text(), S("01/03/2009"));
        usuario::pClic(f->Campo[10]);
        f->Campo[10]->selectAll();
        usuario::pTeclea(S("2"));
        // "Excepcional" ticked: the hidden flag follows the box
        QVERIFY(!f->chkExcep->isChecked());
        usuario::pClic(f->chkExcep);
        QCOMPARE(f->Campo[12]->text(), S("S"));
        usuario::pClic(f->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(D::fValor(S("SELECT NumHoja FROM Tratamientos WHERE NumIden = 'ES01'")).toDouble(), 99999999.0);
        const auto receta = fFilasTexto(gConFiches(), S("SELECT Dps, NumAnimales, Medicamento, Proveedor, Envases, "
                                                        "Excepcional FROM Recetas WHERE NumReceta = 'RV'"));
        QCOMPARE(receta.value(0).join(QLatin1Char('|')), S("2|2|M005|P002|4|S"));
        // another number: the old prescription keeps the animal still naming it
        // the purchase made again, numbered after the farm's greatest once it is gone
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM ComprasMedica WHERE Receta = 'RV'")),
                 (QVector<QStringList>{{S("1")}}));
        f = frmManTratamiento::fAbre(nullptr, clave, S("RV"));
        usuario::pClic(f->Campo[6]);
        f->Campo[6]->selectAll();
        usuario::pTeclea(S("RW"));
        usuario::pClic(f->Boton[2]);
        QCOMPARE(D::fValor(S("SELECT NumAnimales FROM Recetas WHERE NumReceta = 'RV'")).toInt(), 1);
        QCOMPARE(D::fValor(S("SELECT NumAnimales FROM Recetas WHERE NumReceta = 'RW'")).toInt(), 1);
        // the old prescription, still named by ES02, keeps its purchase; the new one has its own
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Receta, Id FROM ComprasMedica ORDER BY Id")),
                 (QVector<QStringList>{{S("RV"), S("1")}, {S("RW"), S("2")}}));
        // the last animal leaves RV: the prescription and its purchase go
        f = frmManTratamiento::fAbre(nullptr, tClaveTratamiento{S("ES02"), S("M005"), QDate(2009, 3, 1)}, S("RV"));
        usuario::pClic(f->Campo[6]);
        f->Campo[6]->selectAll();
        usuario::pTeclea(S("RW"));
        usuario::pClic(f->Boton[2]);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas WHERE NumReceta = 'RV'")), 0);
        QCOMPARE(D::fValor(S("SELECT NumAnimales FROM Recetas WHERE NumReceta = 'RW'")).toInt(), 2);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Receta, Id FROM ComprasMedica ORDER BY Id")),
                 (QVector<QStringList>{{S("RW"), S("2")}}));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A save whose purchase is refused leaves the treatments, prescriptions and purchases as
    // they were, and says why.
    void guardaTodoONada() {
        pTratamiento2009(S("ES02"), QDate(2009, 3, 1), S("M005"), S("RT"), 5);
        const QString antes = fVolcadoSanidad();
        clsConexionBD& c = gConFiches();
        QVERIFY(fCreaRechazoPrueba(c, S("rechazacompra"), S("ComprasMedica")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        frmManTratamiento* f = fNuevoFormulario(S("ES01"));
        QVERIFY(f);
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("01/03/2009"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("M005"));
        for (int i = 0; i < 4; ++i) usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[6]);
        usuario::pTeclea(S("RNUEVA"));
        for (int i = 0; i < 4; ++i) usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[9]);
        usuario::pTeclea(S("V001"));
        usuario::pClic(f->Boton[2]);
        QVERIFY(fQuitaRechazoPrueba(c, S("rechazacompra"), S("ComprasMedica")));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QCOMPARE(fFormulario(), f);
        QCOMPARE(fVolcadoSanidad(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_maestrotratamientos t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_maestrotratamientos.moc"
