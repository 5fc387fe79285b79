// Speed of the average number of animals on the farm of the prescription master grid
// (fMediaAnimales: a calendar of every day between the first and the last movement with the
// running sum of entries less exits, SQLite by a recursive calendar, PostgreSQL by
// generate_series) over a history of 100,000 lines in ten years, beside a raw baseline in the
// same run: the movements grouped by day by one plain statement and the running sum walked
// day by day in C++ (sqlite3 steps on SQLite, a forward-only query on PostgreSQL when
// PRADOMAR_TEST_PG names a test server).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/prescriptions/MaestroRecetas.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Made up of 60,000 entries and, as two animals in three leave, 40,000 exits.
constexpr int kLineas = 100000;
const QDate kInicio(2010, 1, 1);
// The same period as the desde and hasta of clsSuma; if one changes, the other must too, or the
// averages no longer compare.
const QString kDesde = QStringLiteral("01/01/2010"), kHasta = QStringLiteral("31/12/2019");

// Answers a dialog at once with Aceptar, so the run does not wait for a user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// One installation is open at a time, and gMotor tells for which engine.
std::unique_ptr<clsDatosPrueba> gDatos;
MotorBD gMotor = MotorBD::SQLite;
// The last raw result, kept for pMedia to check against; -1 means that no baseline has run yet.
qint64 gMedia = -1, gDias = -1;

// 60,000 entries and 40,000 exits spread over ten years.
bool fPrepara(MotorBD motor) {
    // Benchmarks of the same engine share the filled history. A change of engine closes the
    // session first and only then drops the data it was using.
    if (gDatos && gMotor == motor) return true;
    pCierraSesionPrueba();
    gDatos.reset();
    gMotor = motor;
    QString error;
    gDatos = fInstalacionAbierta(motor, error);
    if (!gDatos) {
        std::fprintf(stderr, "data folder: %s\n", qPrintable(error));
        return false;
    }
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    UnidadTrabajo unidad(f);
    QSqlQuery h(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, NumUltHoj, Codigo, Alta_Baja, FechaAlta, FechaBaja, "
                            "GuiaAlta, FecNac, Sexo, Raza, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'H', '01', ?)")));
    const int animales = kLineas * 6 / 10;
    for (int i = 0, linea = 0; i < animales; ++i) {
        const QString codigo = S("ES%1").arg(i, 10, 10, QLatin1Char('0'));
        // Entries fall on days 0 to 2999 of the period, twenty animals to each day.
        const QDate alta = kInicio.addDays(i % 3000);
        const bool sale = i % 3 != 0;  // two of three leave
        // The latest exit is that of animal 5999: day 2999 plus 200 + 399 gives day 3598, 8
        // November 2019. So no movement falls outside the period.
        const QDate baja = alta.addDays(200 + i % 400);
        for (int tipo = 0; tipo < (sale ? 2 : 1); ++tipo, ++linea) {
            // An entry line gets a null of date type as its exit date. An exit line repeats the
            // entry date, which is why the raw query must choose the date by Alta_Baja.
            const QVariantList v = {linea / 20 + 1, linea + 1, linea / 20 + 2, codigo, tipo ? S("B") : S("A"), alta,
                                    tipo ? QVariant(baja) : QVariant(QMetaType(QMetaType::QDate)),
                                    S("G%1").arg(i / 20), alta.addDays(-300), farm};
            for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(motor, v[k]));
            if (!h.exec()) {
                std::fprintf(stderr, "history: %s\n", qPrintable(h.lastError().text()));
                return false;
            }
        }
    }
    return unidad.fConfirma();
}

void pMedia(benchmark::State& estado, MotorBD motor) {
    if (!fPrepara(motor)) return estado.SkipWithError("no data folder");
    qint64 dias = 0, media = 0;
    QString error;
    for (auto _ : estado) {
        if (!fMediaAnimales(kDesde, kHasta, dias, media, error)) return estado.SkipWithError("average failed");
        benchmark::DoNotOptimize(media);
    }
    // Days are compared as well as the average, since truncated averages can agree over different
    // calendars. The check is passed over when no baseline has run, for instance under a benchmark
    // filter.
    if (gMedia >= 0 && (media != gMedia || dias != gDias)) estado.SkipWithError("not the baseline's result");
}

// The day expression goes into the three %1 places. The order is essential: clsSuma only walks
// forward.
const char* kAgrupa = "SELECT %1, SUM(CASE WHEN Alta_Baja = 'A' THEN 1 ELSE -1 END) FROM HistGana WHERE IdExp = ? "
                      "GROUP BY %1 ORDER BY %1";

// The running sum over the days of the grouped movements (yyyy-MM-dd texts or dates).
struct clsSuma {
    // Day of the last movements added; invalid until the first.
    QDate dia;
    qint64 balance = 0, suma = 0, dias = 0;
    QDate desde = kInicio, hasta = QDate(2019, 12, 31);
    // Days must come in ascending order. The balance so far holds from the previous movement day
    // up to the day before d. With +3 on 1 January and -1 on the 4th, three days add 9; pFin then
    // adds 2 for the 4th: 11 over 4 days, an average of 2.
    void pAnade(const QDate& d, qint64 diferencia) {
        if (!d.isValid()) return;
        if (dia.isValid())
            for (QDate x = dia; x < d; x = x.addDays(1))
                if (x >= desde && x <= hasta) {
                    suma += balance;
                    ++dias;
                }
        // Applied after the walk, so an animal counts on its day of entry but not on its day of
        // exit.
        balance += diferencia;
        dia = d;
    }
    // Counts the day of the last movement, which pAnade leaves open. Days after it are not
    // counted, as the calendar ends there.
    void pFin() {
        if (dia.isValid() && dia >= desde && dia <= hasta) {
            suma += balance;
            ++dias;
        }
    }
};

void pCrudaSQLite(benchmark::State& estado) {
    if (!fPrepara(MotorBD::SQLite)) return estado.SkipWithError("no data folder");
    sqlite3* db = *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data());
    // date() gives yyyy-MM-dd text, the form that the ISO parsing below expects.
    const QByteArray texto =
        gConFiches().fCalifica(QString::fromLatin1(kAgrupa).arg(S("date(CASE WHEN Alta_Baja = 'A' THEN FechaAlta ELSE FechaBaja END)"))).toUtf8();
    const QByteArray farm = gConfiguracion().Explotacion.trimmed().toUtf8();
    for (auto _ : estado) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK) return estado.SkipWithError("prepare");
        sqlite3_bind_text(s, 1, farm.constData(), int(farm.size()), SQLITE_TRANSIENT);
        clsSuma suma;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // This pointer is good only until the next step, so it is turned into a date at once.
            // A line without a date gives null and is left out.
            const char* d = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (d) suma.pAnade(QDate::fromString(QString::fromLatin1(d), Qt::ISODate), sqlite3_column_int64(s, 1));
        }
        sqlite3_finalize(s);
        suma.pFin();
        gDias = suma.dias;
        // Whole-number division drops the fraction; with no days counted the average is 0.
        gMedia = suma.dias ? suma.suma / suma.dias : 0;
        benchmark::DoNotOptimize(gMedia);
    }
}

void pCrudaPostgreSQL(benchmark::State& estado) {
    if (!fPrepara(MotorBD::PostgreSQL)) return estado.SkipWithError("no data folder");
    const QString texto = QString::fromLatin1(kAgrupa).arg(S("CAST(CASE WHEN Alta_Baja = 'A' THEN FechaAlta ELSE FechaBaja END AS date)"));
    for (auto _ : estado) {
        QSqlQuery q(gConFiches().fBaseQt());
        // The rows are read once in order, so Qt need not keep them for moving back.
        q.setForwardOnly(true);
        q.prepare(texto);
        q.addBindValue(gConfiguracion().Explotacion.trimmed());
        if (!q.exec()) return estado.SkipWithError("query");
        clsSuma suma;
        while (q.next()) suma.pAnade(q.value(0).toDate(), q.value(1).toLongLong());
        suma.pFin();
        gDias = suma.dias;
        gMedia = suma.dias ? suma.suma / suma.dias : 0;
        benchmark::DoNotOptimize(gMedia);
    }
}

void BM_CrudaSQLite(benchmark::State& e) {
    // Forgets the previous baseline, so a raw run that fails cannot leave an older figure, perhaps
    // of the other engine, for pMedia to compare with.
    gMedia = -1;
    pCrudaSQLite(e);
}
void BM_MediaSQLite(benchmark::State& e) { pMedia(e, MotorBD::SQLite); }
void BM_CrudaPostgreSQL(benchmark::State& e) {
    gMedia = -1;
    pCrudaPostgreSQL(e);
}
void BM_MediaPostgreSQL(benchmark::State& e) { pMedia(e, MotorBD::PostgreSQL); }

}  // namespace

// The raw run goes first because pMedia checks itself against the result it leaves.
BENCHMARK(BM_CrudaSQLite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MediaSQLite)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    if (clsDatosPrueba::fHayServidor()) {
        benchmark::RegisterBenchmark("BM_CrudaPostgreSQL", BM_CrudaPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark("BM_MediaPostgreSQL", BM_MediaPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("average animals on the farm, 100,000 history lines in ten years / raw running sum, SQLite: %.2fx\n",
                informe.fRazon("BM_MediaSQLite", "BM_CrudaSQLite"));
    if (clsDatosPrueba::fHayServidor())
        std::printf("average animals on the farm, 100,000 history lines in ten years / raw running sum, PostgreSQL: %.2fx\n",
                    informe.fRazon("BM_MediaPostgreSQL", "BM_CrudaPostgreSQL"));
    // The session is closed before the data under it is released. Releasing gDatos here, and not
    // at the destruction of globals, also keeps that work within the life of the application
    // object.
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
