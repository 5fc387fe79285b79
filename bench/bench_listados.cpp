// Speed of the criteria listings' writers (SQLite), each beside a raw baseline in the same run:
// - the bulk remark appended to 10,000 census animals, 1,000 of them dams, in one unit of work,
//   beside the same UPDATEs as raw prepared statements in one transaction;
// - the history listing's work table TempGana filled from 100,000 exit lines, beside the same
//   CREATE TEMP TABLE and INSERT ... SELECT run raw.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSet>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "herd/ListadosCriterios.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

// The dams are the first 1,000 animals of the census, under the same codes, so a remark on one of
// them touches two tables.
constexpr int kAnimales = 10000, kMadres = 1000, kSalidas = 100000;
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// Answers any dialog with Accept, so that no message can stop the run to wait for a person.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// Owns the test installation. It is filled by the first fPrepara and released by main once the
// session is closed.
std::unique_ptr<clsDatosPrueba> gDatos;

// The driver hands over its handle as a variant that holds a sqlite3*, so data() is the address of
// that pointer. The connection still belongs to Qt and must not be closed here; the raw statements
// share it with the program's code.
sqlite3* fBase() { return *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data()); }

// Each benchmark calls this before its loop, but only the first call writes the data. hecha is set
// before the work, so a failed preparation is not tried again: later calls return false at once.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) return false;
    clsConexionBD& f = gConFiches();
    // The inserts below share this unit. An early return leaves it unconfirmed and bien false, so
    // the benchmarks report an error instead of measuring half the data.
    UnidadTrabajo unidad(f);
    QSqlQuery g(f.fBaseQt()), h(f.fBaseQt()), m(f.fBaseQt());
    g.prepare(f.fCalifica(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, Observa) "
                            "VALUES (?, ?, '99', 'M', '01', ?, ?, '')")));
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, "
                            "FechaBaja, Fecha, FecNac, CausaBaja, Destino, Sexo, Raza, Observa) VALUES (1, ?, ?, ?, "
                            "'99', 'B', ?, ?, ?, ?, ?, '01', 'M', '01', 'una observación')")));
    m.prepare(f.fCalifica(S("INSERT INTO CabMadres (Codigo, IdExp, Observaciones) VALUES (?, '99', '')")));
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = fCodigo(i);
        // Entry dates cycle through 1,500 days, from 2020-01-01 to 2024-02-08, all earlier than
        // the remark's date of 2024-06-15.
        const QDate alta = QDate(2020, 1, 1).addDays(i % 1500);
        const QVariantList v = {c, c.right(4), alta.addDays(-400), alta};
        // Values go through fValorParaBD before binding, so the dates are handed over in the form
        // meant for SQLite.
        for (int k = 0; k < v.size(); ++k) g.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!g.exec()) return false;
        // From animal 1,000 on there is no dam card to write.
        if (i >= kMadres) continue;
        m.bindValue(0, c);
        if (!m.exec()) return false;
    }
    for (int i = 0; i < kSalidas; ++i) {
        const QDate alta = QDate(2015, 1, 1).addDays(i % 2500);
        // The order is that of the question marks in the insert. Codes start at 100000, clear of
        // the census's 0 to 9,999; the exit comes 300 days after the entry; causes run from "00"
        // to "04", 20,000 lines each.
        const QVariantList v = {i + 1, i + 1, fCodigo(100000 + i), alta, alta.addDays(300), alta.addDays(300),
                                alta.addDays(-200), QStringLiteral("%1").arg(i % 5, 2, 10, QLatin1Char('0'))};
        for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!h.exec()) return false;
    }
    // Only a successful commit marks the data as ready.
    bien = unidad.fConfirma();
    return bien;
}

// The remarks emptied again between runs (not timed).
void pVacia(benchmark::State& estado) {
    // Remarks are appended, so without this emptying the texts would grow from one iteration to
    // the next and later ones would do more work than the first.
    estado.PauseTiming();
    gConFiches().fEjecuta(S("UPDATE Ganado SET Observa = ''"));
    gConFiches().fEjecuta(S("UPDATE CabMadres SET Observaciones = ''"));
    estado.ResumeTiming();
}

void BM_Anotaciones(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    // No criterion is set on the object, so the remark is expected to reach the whole census, as
    // the count checked below demands.
    clsCriteriosListado c(fGruposAnotaciones(), kCamposAnotaciones);
    for (auto _ : estado) {
        pVacia(estado);
        int anotados = 0;
        QString error;
        // The count is of animals, not of rows written: 10,000, although 11,000 rows change with
        // the dams' cards.
        if (fInsertaAnotaciones(c, S("VACUNADO"), QDate(2024, 6, 15), {}, anotados, error) !=
                ResultadoAnotacion::Hecha ||
            anotados != kAnimales)
            estado.SkipWithError("remarks failed");
    }
}

// The same reads and UPDATEs, raw and prepared once, in one transaction.
void BM_AnotacionesCrudas(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    sqlite3* db = fBase();
    const QByteArray lectura = f.fCalifica(S("SELECT Codigo, FechaNac, Observa FROM Ganado WHERE IdExp = '99'")).toUtf8();
    const QByteArray madres = f.fCalifica(S("SELECT Codigo FROM CabMadres WHERE IdExp = '99'")).toUtf8();
    // In SQL, NULL joined to a text gives NULL; COALESCE keeps the remark from vanishing on a row
    // without one.
    const QByteArray censo =
        f.fCalifica(S("UPDATE Ganado SET Observa = COALESCE(Observa, '') || ? WHERE Codigo = ? AND IdExp = '99'"))
            .toUtf8();
    const QByteArray tarjeta = f.fCalifica(S("UPDATE CabMadres SET Observaciones = COALESCE(Observaciones, '') || ? "
                                             "WHERE Codigo = ? AND IdExp = '99'"))
                                   .toUtf8();
    for (auto _ : estado) {
        pVacia(estado);
        // Takes the write lock at the start and gathers the 11,000 updates under one commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Positions 0 and 1 read the census and the dams; 2 and 3 update them. The inner loop
        // below relies on those last two numbers.
        sqlite3_stmt* s[4] = {};
        sqlite3_prepare_v2(db, lectura.constData(), -1, &s[0], nullptr);
        sqlite3_prepare_v2(db, madres.constData(), -1, &s[1], nullptr);
        sqlite3_prepare_v2(db, censo.constData(), -1, &s[2], nullptr);
        sqlite3_prepare_v2(db, tarjeta.constData(), -1, &s[3], nullptr);
        QSet<QByteArray> damas;
        while (sqlite3_step(s[1]) == SQLITE_ROW)
            damas.insert(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s[1], 0))));
        // The codes are collected before the first UPDATE, because changing Ganado while a SELECT
        // on it is still being stepped may alter which rows that SELECT returns.
        QVector<QByteArray> codigos;
        while (sqlite3_step(s[0]) == SQLITE_ROW)
            codigos << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s[0], 0)));
        for (const QByteArray& c : codigos)
            for (int k : {2, 3}) {
                // Statement 3 runs only for codes found among the dams, 1,000 of the 10,000.
                if (k == 3 && !damas.contains(c)) continue;
                sqlite3_bind_text(s[k], 1, "VACUNADO", -1, SQLITE_STATIC);
                // SQLITE_STATIC makes no copy: the bytes of c must stay put until the step is
                // done, which they do within this pass.
                sqlite3_bind_text(s[k], 2, c.constData(), int(c.size()), SQLITE_STATIC);
                if (sqlite3_step(s[k]) != SQLITE_DONE) estado.SkipWithError("statement failed");
                // A stepped statement has to be reset before new values can be bound to it for the
                // next animal.
                sqlite3_reset(s[k]);
            }
        for (sqlite3_stmt* x : s) sqlite3_finalize(x);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

void BM_TempGana(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsCriteriosListado c(fGruposListadoHistorico(), kCamposListadoHistorico);
    for (auto _ : estado) {
        bool creada = false;
        QString error;
        if (!fLlenaTempGana(c, MuertesHistorico::Todos, creada, error)) estado.SkipWithError("work table failed");
    }
}

// The same table made and filled by raw statements on the same connection.
void BM_TempGanaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& f = gConFiches();
    clsCriteriosListado c(fGruposListadoHistorico(), kCamposListadoHistorico);
    QVariantList valores;
    // The SELECT comes from the program's own builder, which also fills valores with its
    // parameters, so the baseline reads by the same query.
    const QString seleccion = fSeleccionListadoHistorico(c, MuertesHistorico::Todos, valores);
    QStringList columnas;
    // Cuts the column names out of the SELECT: 7 is the length of "SELECT ". From "SELECT
    // HistGana.Codigo, HistGana.Sexo FROM ..." it gets Codigo and Sexo. This relies on plain
    // columns parted by a comma and a space.
    for (QString col : seleccion.mid(7, seleccion.indexOf(S(" FROM ")) - 7).split(S(", ")))
        columnas << col.remove(S("HistGana."));
    // columns without a declared type: nothing converted on the way in
    const QByteArray crea = (S("CREATE TEMP TABLE TempGanaCruda (") + columnas.join(S(", ")) + S(")")).toUtf8();
    // Names and SELECT keep the same order, so values land in their own columns. The text is
    // qualified only now, after the names have been cut from it.
    const QByteArray inserta =
        (S("INSERT INTO TempGanaCruda (") + columnas.join(S(",")) + S(") ") + f.fCalifica(seleccion)).toUtf8();
    sqlite3* db = fBase();
    for (auto _ : estado) {
        // Removes the table of the previous iteration; dropping and creating it count in the
        // measured time.
        sqlite3_exec(db, "DROP TABLE IF EXISTS temp.TempGanaCruda", nullptr, nullptr, nullptr);
        sqlite3_exec(db, crea.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        // Prepared in each iteration, since the statement can only be compiled once its table
        // exists.
        if (sqlite3_prepare_v2(db, inserta.constData(), -1, &s, nullptr) != SQLITE_OK)
            return estado.SkipWithError("prepare");
        // SQLite numbers parameters from 1, the list from 0.
        for (int i = 0; i < valores.size(); ++i) fEnlazaSqlite(s, i + 1, valores[i]);
        // One step carries out the whole INSERT ... SELECT; a statement that returns no rows ends
        // in SQLITE_DONE.
        if (sqlite3_step(s) != SQLITE_DONE) estado.SkipWithError("insert failed");
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

}  // namespace

// The repetitions are fixed at five, so the library does not choose a count of its own. Whichever
// benchmark runs first also prepares the data, outside its timed loop.
BENCHMARK(BM_AnotacionesCrudas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Anotaciones)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TempGanaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TempGana)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    // Only a pointer is handed over, so the object is a local of main that outlives the
    // benchmarks.
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // The program's time over the raw one: 2.00x would mean twice as long.
    std::printf("bulk remark on 10,000 animals (1,000 dams) / raw UPDATEs: %.2fx\n",
                informe.fRazon("BM_Anotaciones", "BM_AnotacionesCrudas"));
    std::printf("TempGana from 100,000 exit lines / raw INSERT ... SELECT: %.2fx\n",
                informe.fRazon("BM_TempGana", "BM_TempGanaCruda"));
    // The session is closed before the installation it worked on is released, and both before the
    // application object goes.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
