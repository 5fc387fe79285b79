// Cost of the data layer's bulk path: rows of a 40-column table stored in one transaction
// through clsTablaBD::fAnade, beside the same rows through a raw prepared QSqlQuery and through
// the sqlite3 library itself on the same connection (SQLite's own speed). Prints both ratios,
// then the peak memory of each path at 1,000,000 rows and the layer's time per row from 10,000
// to 1,000,000 rows (each measured in a child process of its own, so one path's peak does not
// hide another's).
//
//   bench_datos                 the three paths at 100,000 rows, then memory and linearity
//   bench_datos --sin-memoria   only the three paths
//   bench_datos --ruta=capa|consulta|c --filas=N   one run, prints seconds and peak memory

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "platform/TiposBD.h"
#include "PicoMemoria.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"

namespace {

// Divisible by the four types fTipo deals out, so each row holds ten texts, ten doubles, ten
// integers and ten dates.
constexpr int kColumnas = 40;
// Sizes of the value pools. Rows wrap round them by remainder, so the source values take the same
// memory at 10,000 rows as at 1,000,000.
constexpr int kTextos = 1000, kFechas = 3000;

// The type follows from the remainder of the column by four: column 5 gives 1, a Doble.
// Valores::fValor and the switch in fC use the same remainders, so a change here must be made in
// all three.
int fTipo(int c) {
    return c % 4 == 0 ? TipoJet::Texto : c % 4 == 1 ? TipoJet::Doble : c % 4 == 2 ? TipoJet::Largo : TipoJet::Fecha;
}

// The values, made once: every path starts from them in its own form (QVariant for the layer
// and QtSql, UTF-8 and the stored date text for the library), so none pays their making.
struct Valores {
    // Position i of textos and textosC holds the same value in two forms, and likewise for fechas
    // and fechasC. The paths store the same data only while the pairs stay in step.
    QVector<QVariant> textos, fechas;
    QVector<QByteArray> textosC, fechasC;
    Valores() {
        for (int i = 0; i < kTextos; ++i) {
            // Padded to twelve digits: 7 becomes ES000000000007, 14 characters, which fits the 20
            // that Tabla passes for each column.
            const QString t = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0'));
            textos << t;
            textosC << t.toUtf8();
        }
        for (int i = 0; i < kFechas; ++i) {
            const QDateTime f(QDate(2009, 1, 1).addDays(i), QTime(0, 0));
            fechas << f;
            fechasC << f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        }
    }
    // Adding the column to the row makes the columns of one row differ: row 999, column 4 takes
    // text 1003 % 1000 = 3, and row 2, column 1 gives 2 * 1.5 + 1 = 4.0.
    QVariant fValor(int c, int fila) const {
        switch (c % 4) {
        case 0: return textos[(fila + c) % kTextos];
        case 1: return fila * 1.5 + c;
        case 2: return fila + c;
        default: return fechas[(fila + c) % kFechas];
        }
    }
};

const Valores& fValores() {
    // Built on the first call and kept until the program ends. pMide and fUnaRuta call it before
    // their clocks start, so the building falls outside the measured time.
    static const Valores v;
    return v;
}

// A new database file in its own temporary folder, so each run inserts into an empty table. The
// folder is declared before the connection because members are destroyed in reverse order: the
// connection goes first, then the folder is removed.
struct Tabla {
    QTemporaryDir dir;
    clsConexionBD con;
    Tabla() {
        con.fCreaBD(dir.filePath(QStringLiteral("b.db")));
        QStringList cols;
        for (int c = 0; c < kColumnas; ++c) cols << fDefinicionColumna(con.fMotor(), QStringLiteral("C%1").arg(c), fTipo(c), 20);
        con.fEjecuta(QStringLiteral("CREATE TABLE T (%1)").arg(cols.join(QStringLiteral(", "))));
    }
    // One text for fConsulta and fC, so both prepare the same statement. The marks are positional
    // and follow C0 to C39, which ties bind position to column number.
    QString fInsert() const {
        QStringList nombres, marcas;
        for (int c = 0; c < kColumnas; ++c) {
            nombres << QStringLiteral("C%1").arg(c);
            marcas << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO T (%1) VALUES (%2)").arg(nombres.join(','), marcas.join(','));
    }
};

bool fCapa(Tabla& t, int filas) {
    const Valores& v = fValores();
    clsTablaBD rs;
    rs.mBaseDatos = &t.con;
    rs.mTabla = QStringLiteral("T");
    rs.mSQL = QStringLiteral("SELECT * FROM T");
    if (!rs.fAbre()) return false;
    // All the rows share this transaction. Without it SQLite would commit each insert on its own,
    // and the commits would outweigh the cost being compared.
    t.con.fIniciaTransaccion();
    for (int f = 0; f < filas; ++f) {
        // Fields are asked for from 1 while the loop and fValor count columns from 0, hence c + 1.
        for (int c = 0; c < kColumnas; ++c) rs.fDameCampo(c + 1).mValorCampo(v.fValor(c, f));
        if (!rs.fAnade()) return false;
    }
    return t.con.fConfirmaTransaccion();
}

bool fConsulta(Tabla& t, int filas) {
    const Valores& v = fValores();
    t.con.fIniciaTransaccion();
    QSqlQuery q(t.con.fBaseQt());
    if (!q.prepare(t.fInsert())) return false;
    for (int f = 0; f < filas; ++f) {
        // QSqlQuery counts its positions from 0, unlike the sqlite3 calls in fC. The conversion to
        // the stored form is done for each value and is part of this path's time.
        for (int c = 0; c < kColumnas; ++c) q.bindValue(c, fValorParaBD(MotorBD::SQLite, v.fValor(c, f)));
        if (!q.exec()) return false;
    }
    // Releases the statement so that it is no longer active when the transaction is confirmed.
    q.finish();
    return t.con.fConfirmaTransaccion();
}

bool fC(Tabla& t, int filas) {
    const Valores& v = fValores();
    const QVariant h = t.con.fBaseQt().driver()->handle();
    // Qt's SQLite driver hands out its sqlite3 pointer inside a QVariant. constData gives the
    // address of that pointer, so it is dereferenced once to reach the connection, which still
    // belongs to Qt and is not closed here.
    sqlite3* db = *static_cast<sqlite3* const*>(h.constData());
    t.con.fIniciaTransaccion();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = t.fInsert().toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    for (int f = 0; f < filas && ok; ++f) {
        for (int c = 0; c < kColumnas; ++c) {
            switch (c % 4) {
            case 0: {
                const QByteArray& s = v.textosC[(f + c) % kTextos];
                // SQLITE_STATIC tells the library not to copy the bytes. That holds because they
                // live in the static Valores and s is a reference to them; a temporary QByteArray
                // here would leave a dangling pointer.
                sqlite3_bind_text(st, c + 1, s.constData(), int(s.size()), SQLITE_STATIC);
                break;
            }
            case 1: sqlite3_bind_double(st, c + 1, f * 1.5 + c); break;
            case 2: sqlite3_bind_int64(st, c + 1, f + c); break;
            default: {
                const QByteArray& s = v.fechasC[(f + c) % kFechas];
                sqlite3_bind_text(st, c + 1, s.constData(), int(s.size()), SQLITE_STATIC);
            }
            }
        }
        // An insert returns no rows, so a completed one answers SQLITE_DONE; anything else ends
        // the loop through ok.
        ok = sqlite3_step(st) == SQLITE_DONE;
        // A stepped statement must be reset before it can be bound again. Reset keeps the old
        // bindings, but the next row overwrites all forty.
        sqlite3_reset(st);
    }
    // Finalized on success and failure alike, and before the commit, which is only tried when
    // every row went in.
    sqlite3_finalize(st);
    return ok && t.con.fConfirmaTransaccion();
}

using Ruta = bool (*)(Tabla&, int);

// Times one path. Creating the table and destroying it, folder included, happen with the clock
// paused, so the time covers the transaction, the preparing and the inserts.
void pMide(benchmark::State& estado, Ruta ruta) {
    fValores();
    const int filas = int(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        auto t = std::make_unique<Tabla>();
        estado.ResumeTiming();
        if (!ruta(*t, filas)) estado.SkipWithError("the insert failed");
        estado.PauseTiming();
        t.reset();
        estado.ResumeTiming();
    }
    // Three iterations of 100,000 rows count as 300,000 items, which makes the reported items per
    // second rows per second.
    estado.SetItemsProcessed(estado.iterations() * filas);
}

void BM_Capa(benchmark::State& e) { pMide(e, fCapa); }
void BM_Consulta(benchmark::State& e) { pMide(e, fConsulta); }
void BM_SqliteC(benchmark::State& e) { pMide(e, fC); }

BENCHMARK(BM_Capa)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Consulta)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SqliteC)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

class clsInformeRazon : public benchmark::ConsoleReporter {
public:
    // Prints the usual table, then keeps the time of each path. The function name is compared
    // without its argument, so the run shown as BM_Capa/100000 still matches. All three use
    // milliseconds, so their quotients need no conversion.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_name.function_name == "BM_Capa") capa = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_Consulta") consulta = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "BM_SqliteC") c = r.GetAdjustedRealTime();
        }
    }
    // Zero means the benchmark did not run, for instance because a filter left it out.
    double capa = 0, consulta = 0, c = 0;
};


// One run in this process: "segundos=… pico_mb=… base_mb=…".
int fUnaRuta(const QString& nombre, int filas) {
    fValores();
    Ruta ruta = nombre == QLatin1String("capa") ? fCapa : nombre == QLatin1String("consulta") ? fConsulta : fC;
    Tabla t;
    const double base = fPicoMB();
    QElapsedTimer reloj;
    reloj.start();
    const bool ok = ruta(t, filas);
    std::printf("segundos=%.3f pico_mb=%.1f base_mb=%.1f\n", reloj.nsecsElapsed() / 1e9, fPicoMB(), base);
    return ok ? 0 : 1;
}

// The -1 values stay when the child fails, and main prints them as they are.
struct Medida {
    double segundos = -1, pico = -1, base = -1;
};

Medida fEnHijo(const QString& programa, const QString& ruta, int filas) {
    QProcess p;
    p.start(programa, {QStringLiteral("--ruta=") + ruta, QStringLiteral("--filas=%1").arg(filas)});
    Medida m;
    // Waits with no time limit, since a million rows may take long. A child that cannot start, or
    // that exits with 1 because its path failed, leaves the measure at -1.
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return m;
    const QString salida = QString::fromUtf8(p.readAllStandardOutput());
    // simplified drops the final line break, so splitting at blanks leaves pure key=value pieces.
    for (const QString& parte : salida.simplified().split(QLatin1Char(' '))) {
        const QString clave = parte.section(QLatin1Char('='), 0, 0);
        const double valor = parte.section(QLatin1Char('='), 1).toDouble();
        if (clave == QLatin1String("segundos")) m.segundos = valor;
        if (clave == QLatin1String("pico_mb")) m.pico = valor;
        if (clave == QLatin1String("base_mb")) m.base = valor;
    }
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString ruta;
    int filas = 0;
    bool memoria = true;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--ruta="))) ruta = a.mid(7);
        if (a.startsWith(QLatin1String("--filas="))) filas = a.mid(8).toInt();
        if (a == QLatin1String("--sin-memoria")) memoria = false;
    }
    // The branch the child processes take: it returns before any benchmark or further child
    // starts. A missing, zero or unreadable row count becomes 100,000.
    if (!ruta.isEmpty()) return fUnaRuta(ruta, filas > 0 ? filas : 100000);

    int argcB = 0;
    // The program's own flag is left out of the arguments handed to the benchmark library.
    std::vector<char*> argvB;
    for (int i = 0; i < argc; ++i)
        if (std::strcmp(argv[i], "--sin-memoria") != 0) argvB.push_back(argv[i]);
    argcB = int(argvB.size());
    benchmark::Initialize(&argcB, argvB.data());
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Guards the divisions: without a time for the C path there is no base to divide by.
    if (informe.c > 0)
        std::printf("data layer / sqlite3 C API: %.2fx (target <= 2.5x); raw QSqlQuery / sqlite3 C API: %.2fx; "
                    "data layer / raw QSqlQuery: %.2fx\n",
                    informe.capa / informe.c, informe.consulta / informe.c, informe.capa / informe.consulta);
    if (!memoria) return 0;

    // The program starts itself again, once for each measure, with --ruta and --filas.
    const QString yo = QCoreApplication::applicationFilePath();
    std::printf("peak memory at 1,000,000 rows (process, MB; before the inserts in brackets):\n");
    for (const char* r : {"capa", "consulta", "c"}) {
        const Medida m = fEnHijo(yo, QString::fromLatin1(r), 1000000);
        std::printf("  %-9s %7.1f MB  (%.1f)  %.2f s\n", r, m.pico, m.base, m.segundos);
    }
    std::printf("data layer, time per row (us) by size (linear: the same at every size):\n");
    // 2.5 s for 1,000,000 rows prints as 2.50 us/row. A figure that grows with the size would show
    // a cost that is not linear.
    for (int n : {10000, 100000, 1000000}) {
        const Medida m = fEnHijo(yo, QStringLiteral("capa"), n);
        std::printf("  %8d rows  %.3f s  %.2f us/row  peak %.1f MB\n", n, m.segundos, m.segundos * 1e6 / n, m.pico);
    }
    return 0;
}
