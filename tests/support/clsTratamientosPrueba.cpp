/*
 * Writes animals, treatments and counters for farm 01 straight into the global connections, fills
 * capture objects for the routines under test, and makes chosen writes fail through triggers. It
 * also replaces the batch dialog with one that answers from a queue. The row helpers need
 * gConFiches or gConTablas already open with their tables. They open no transaction of their own,
 * so a failure halfway leaves the earlier rows unless the caller rolls back.
 */
#include "clsTratamientosPrueba.h"

#include "clsFilasPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/prescriptions/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

// n may be negative: fDiaPrueba(-10) is 22/12/2023, and fDiaPrueba(31) is 01/02/2024.
QDate fDiaPrueba(int n) { return QDate(2024, 1, 1).addDays(n); }

bool fEntradaPrueba(const QString& codigo, const QString& guia, const QDate& alta, const QDate& nacimiento) {
    // Counts for the whole run of the program, across databases and even when an insert fails, so
    // no two entry lines get the same register number on sheet 1.
    static int registro = 0;
    return gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, GuiaAlta, "
                                   "FecNac, Sexo, IdExp) VALUES (1, ?, ?, 'A', ?, ?, ?, 'M', '01')"),
                                 {++registro, codigo, alta, guia, nacimiento.isValid() ? nacimiento : alta.addDays(-30)});
}

bool fTratamientoPrueba(const QString& codigo, const QDate& fecha, const QString& medicamento, const QString& receta,
                        double hoja, double orden) {
    // The 10 withdrawal days appear twice, as the literal in DiasSupresion and in
    // fecha.addDays(10); they must change together. Treated on 05/01/2024 gives FecSupresion
    // 15/01/2024. The order number is bound before the sheet, the reverse of the parameter order.
    return gConFiches().fSentencia(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, "
                                     "Naturaleza, Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, "
                                     "FechaFintrata, IdExp) VALUES (?, ?, ?, 10, 'N001', 'P001', 2, ?, ?, ?, ?, ?, '01')"),
                                   {codigo, medicamento, fecha, receta, fecha.addDays(10), orden, hoja, fecha}) != nullptr;
}

clsTratamientos fCapturaPrueba(const QString& animal, const QString& medicamento, const QString& fecha, const QString& receta) {
    clsTratamientos t;
    t.mNumIden = animal;
    t.mcodProd = medicamento;
    t.mFecha = fecha;
    t.mReceta = receta;
    t.dCanti = 2;
    t.mFecAdq = fecha;
    t.mFecFinTrat = fecha;
    return t;
}

clsEnfermedades fEnfermedadPrueba(const QString& tipo, const QString& fecha, const QString& clase) {
    clsEnfermedades e;
    e.mCodEnf = tipo;
    e.mFecha = fecha;
    e.mSintoma = S("Tos");
    e.mMedida = S("Aislar");
    e.mVeter = S("V001");
    e.mInfeccion = clase;
    return e;
}

// With n = 2 and desde = 3 it makes ES000003 treated on 04/01/2024 and ES000004 treated on
// 05/01/2024. All the animals enter on 22/12/2023, so for desde of 0 or more the entry comes
// before the treatment. A second call must start past the first one's numbers to get different
// animals.
bool fLineasSueltasPrueba(int n, int desde) {
    for (int i = desde; i < desde + n; ++i) {
        const QString codigo = S("ES%1").arg(i, 6, 10, QLatin1Char('0'));
        if (!fEntradaPrueba(codigo, S("G-") + codigo, fDiaPrueba(-10)) || !fTratamientoPrueba(codigo, fDiaPrueba(i)))
            return false;
    }
    return true;
}

bool fContadoresTratamientosPrueba(double orden, double hoja) {
    // Deleting first leaves a single counter row for the farm however often this is called;
    // deleting nothing is no error.
    return gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '01'")) &&
           gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, UltHoja, NumLinea, NumOrden, NumMachos, "
                                   "NumHembras, NumOrdenTrat, NumHojaTrat) VALUES ('01', 1, 0, 0, 0, 0, ?, ?)"),
                                 {orden, hoja});
}

// An empty text means the farm has no counter row, which differs from counters at zero.
QString fContadoresTratamientos() {
    const auto f = fFilasTexto(gConTablas(), S("SELECT NumOrdenTrat, NumHojaTrat FROM ContadorHojas WHERE Explotacion = '01'"));
    return f.isEmpty() ? QString() : f[0].join(QLatin1Char('|'));
}

// NEW holds a row for INSERT and UPDATE, so evento should be one of these. The names and the
// condition go into the SQL as they are. The refusal acts differently inside a transaction:
// SQLite's ABORT undoes only the failing statement and leaves the transaction usable, while
// PostgreSQL refuses further statements until a rollback, whole or to a savepoint.
bool fCreaRechazoPrueba(clsConexionBD& con, const QString& nombre, const QString& tabla, const QString& condicion,
                        const QString& evento) {
    if (con.fMotor() == MotorBD::PostgreSQL) {
        // A condition that comes out NULL refuses nothing, here as in SQLite's WHEN.
        const QString cuerpo = condicion.isEmpty() ? QStringLiteral("RAISE EXCEPTION 'rechazada';")
                                                   : QStringLiteral("IF %1 THEN RAISE EXCEPTION 'rechazada'; END IF;").arg(condicion);
        // PostgreSQL needs a function for the trigger to call, and both take the same name. OR
        // REPLACE lets that name be used again, since dropping a trigger leaves its function.
        // RETURN NEW lets the other rows through; a BEFORE trigger that returned NULL would skip
        // them silently.
        return con.fEjecuta(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger AS $$ BEGIN %2 RETURN NEW; "
                                           "END $$ LANGUAGE plpgsql").arg(nombre, cuerpo)) &&
               con.fEjecuta(QStringLiteral("CREATE TRIGGER %1 BEFORE %3 ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
                                .arg(nombre, tabla, evento));
    }
    const QString cuando = condicion.isEmpty() ? QString() : QStringLiteral(" WHEN ") + condicion;
    return con.fEjecuta(QStringLiteral("CREATE TRIGGER %1 BEFORE %4 ON %2%3 BEGIN SELECT RAISE(ABORT, 'rechazada'); END")
                            .arg(nombre, tabla, cuando, evento));
}

bool fQuitaRechazoPrueba(clsConexionBD& con, const QString& nombre, const QString& tabla) {
    // PostgreSQL trigger names belong to their table, so DROP needs it; SQLite's are unique in the
    // database and its DROP takes no table.
    return con.fEjecuta(con.fMotor() == MotorBD::PostgreSQL ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(nombre, tabla)
                                                            : QStringLiteral("DROP TRIGGER %1").arg(nombre));
}

clsDialogoLotes::clsDialogoLotes() {
    // The current dialog is copied before the next statement replaces it. Doubles that overlap
    // must therefore be destroyed in reverse order, or an older one would be put back too late.
    m_repone = [antes = gEnganches().fCapCantiRecNew] { gEnganches().fCapCantiRecNew = antes; };
    // The function captures this, so the object must stay at its address while installed; the
    // deleted copies ensure that. The unnamed parameters are left as the caller passed them.
    gEnganches().fCapCantiRecNew = [this](const QString& med, double& cantidad, QString& receta, const QString&,
                                          QString& colegiado, QString& dps, QString&, QString& excep, QString& fin,
                                          const QString& fecha, QString& adq, QString& prov, QString&, double& env,
                                          const QString&, const QString& farm, QString&, bool& propuesta) {
        abiertos << med + QLatin1Char('/') + farm;
        // Stays true once a single opening has happened inside a transaction.
        bajoBloqueo |= gConFiches().fEnTransaccion();
        const Lote l = cola.isEmpty() ? Lote{} : cola.takeFirst();
        receta = l.receta;
        colegiado = l.colegiado;
        propuesta = false;
        if (l.receta == QLatin1String("AUT")) {
            // The number is made from the queued veterinarian and the treatment date, and
            // propuesta tells the caller it was made here and not typed. alProponer runs before
            // the remaining outputs are set, so a test can take the number for someone else while
            // the dialog still counts as open.
            receta = fNuevoNumReceta(l.colegiado, fecha);
            propuesta = !receta.isEmpty();
            propuestas << receta;
            if (alProponer) alProponer(receta);
        }
        // Decided by the queued answer, not by the number made: "R1" and "AUT" give 2, while an
        // empty answer or an empty queue gives 0, which is the cancel.
        cantidad = l.receta.isEmpty() ? 0 : 2;
        dps = S("dosis");
        excep = S("N");
        fin = fecha;
        adq = fecha;
        prov = S("P001");
        env = 1;
    };
}

clsDialogoLotes::~clsDialogoLotes() { m_repone(); }

// Adds behind the answers already queued: pLotes(3) appends R1, R2 and R3.
void clsDialogoLotes::pLotes(int n, const QString& prefijo) {
    for (int i = 1; i <= n; ++i) cola << Lote{prefijo + QString::number(i), S("V001")};
}
