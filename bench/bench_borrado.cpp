// Cost of deleting a census animal whose farm's open sheets hold 10,000 register-book lines:
// the card's delete (the book wound back, the animal's rows out and the book rebuilt, in one
// unit of work) beside a raw copy of those lines (read, delete and insert again with a
// prepared sqlite statement in one transaction) in the same run. With PRADOMAR_BENCH_PG, the same
// delete on the server's farm 99 beside the same copy by raw libpq statements (the lines read,
// deleted, and inserted again by one prepared insert a line, in one transaction).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "herd/FichaGanado.h"
#include "maintenance/EnganchesMantenimiento.h"
#include "schema/CreaInstalacion.h"

namespace {

// Times fBorraGanado on a full register book against a raw read, delete and insert of the same
// HistGana lines, on sqlite and, through the same pBorrado body, on the server. pLibro refills the
// tables with the timer paused before each delete and each sqlite copy, so those iterations start
// from the same book. The benchmarks reach the data through the session's shared connections, so
// fPreparaSesion must succeed before pLibro runs. main installs the dialog double first, then lets
// the reporter collect the times from which the ratios are printed.
constexpr int kLineas = 10000;

class clsSiADialogos : public IMensajes {
public:
    // Answers Yes to a dialog that offers it and accepts the rest, so a confirmation asked during
    // the delete neither blocks the run nor cancels it.
    int fMuestra(const clsDialogo& d) override { return d.botones & Boton::Si ? Boton::Si : Boton::Aceptar; }
};

bool fPreparaSesion() {
    // The static keeps the first result: the session is opened once for all benchmarks, and a
    // failed opening is not tried again.
    static const bool bien = fSesionBench();
    if (bien) pInstalaEnganchesMantenimiento();
    return bien;
}

// Twelve digits padded with zeros, so 9999 gives ES000000009999 and text order equals numeric
// order.
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// The book of 10,000 entry lines on the open sheets (from sheet 1), the last one the animal's.
void pLibro() {
    clsConexionBD& f = gConFiches();
    // Both tables are emptied whole, because the previous iteration left them changed and a second
    // fill would add to what remained.
    f.fEjecuta(QStringLiteral("DELETE FROM HistGana"));
    f.fEjecuta(QStringLiteral("DELETE FROM Ganado"));
    // A single transaction spans the 10,000 inserts; without it sqlite would commit each row on
    // its own and the refill would take far longer.
    f.fIniciaTransaccion();
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(QStringLiteral("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, Sexo, "
                                         "Fecha, FechaAlta, GuiaAlta, IdExp, Explotacion, Machos, Hembras) VALUES (?, ?, "
                                         "?, ?, 'A', ?, ?, ?, 'G1', '99', '99', 0, 0)")));
    for (int i = 0; i < kLineas; ++i) {
        const QString fecha = QDate(2020, 1, 1).addDays(i / 10).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        const QVariantList v = {1.0 + i / 20, 1.0 + i % 20, 1.0 + i, fCodigo(i), i % 2 ? QStringLiteral("M")
                                                                                       : QStringLiteral("H"),
                                fecha, fecha};
        for (int c = 0; c < v.size(); ++c) q.bindValue(c, v[c]);
        q.exec();
    }
    f.fConfirmaTransaccion();
    f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, Macho, Provisional, GuiaAlta, IdExp) VALUES (?, "
                              "'X', 'H', 'A', 'G1', '99')"),
               {fCodigo(kLineas - 1)});
    gConTablas().fEjecuta(QStringLiteral("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = 20, NumOrden = ? WHERE "
                                         "Explotacion = '99'"),
                          {double(kLineas / 20), double(kLineas)});
    gConEmpresas().fEjecuta(QStringLiteral("UPDATE Explotaciones SET UltimoNumeroPagina = 1, Comunidad = '0', "
                                           "TipoLibro = 'A' WHERE Id = '99'"));
}

void pBorrado(benchmark::State& estado) {
    for (auto _ : estado) {
        // The delete uses up the animal, so the book is rebuilt each time, off the clock; only
        // fBorraGanado is measured.
        estado.PauseTiming();
        pLibro();
        clsFichaGanado ficha;
        ficha.codigo = fCodigo(kLineas - 1);
        ficha.provisional = QStringLiteral("A");
        estado.ResumeTiming();
        // Any other result marks the run as an error, so a refused delete cannot pass for a fast
        // one.
        if (fBorraGanado(ficha, {}).estado != ResultadoBorrado::Borrado) estado.SkipWithError("delete failed");
    }
}

void BM_Borrado(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    pBorrado(estado);
}

void BM_CopiaDirecta(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pLibro();
        estado.ResumeTiming();
        clsConexionBD& f = gConFiches();
        f.fIniciaTransaccion();
        QSqlQuery leer(f.fBaseQt());
        // The rows are kept in filas, so Qt need not cache them a second time for moving
        // backwards.
        leer.setForwardOnly(true);
        leer.exec(QStringLiteral("SELECT * FROM HistGana ORDER BY Fecha, Codigo"));
        QVector<QVariantList> filas;
        // The count comes from the result itself, so SELECT * and the INSERT without a column list
        // stay in step if the table gains a column.
        const int columnas = leer.record().count();
        while (leer.next()) {
            QVariantList v;
            for (int c = 0; c < columnas; ++c) v << leer.value(c);
            filas << v;
        }
        QSqlQuery borra(f.fBaseQt());
        // Runs only after every row is in filas, which from here on holds the sole copy of the
        // lines until they are inserted again.
        borra.exec(QStringLiteral("DELETE FROM HistGana"));
        QStringList marcas;
        for (int c = 0; c < columnas; ++c) marcas << QStringLiteral("?");
        QSqlQuery q(f.fBaseQt());
        q.prepare(QStringLiteral("INSERT INTO HistGana VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QVariantList& v : filas) {
            for (int c = 0; c < v.size(); ++c) q.bindValue(c, v[c]);
            q.exec();
        }
        f.fConfirmaTransaccion();
    }
}

// ---- the server ----

void BM_BorradoPg(benchmark::State& estado) {
    // The local session comes first, as it also installs the maintenance hooks; the server session
    // then lets pBorrado run unchanged.
    if (!fPreparaSesion() || !fSesionServidorBench()) return estado.SkipWithError("no server session");
    pBorrado(estado);
}

// As BM_CopiaDirecta, by libpq statements on the session's server connection.
void BM_CrudoPg(benchmark::State& estado) {
    if (!fPreparaSesion() || !fSesionServidorBench()) return estado.SkipWithError("no server session");
    pCrudoPg(estado, &pLibro, [](clsCrudoPg& pg) {
        // PQexec brings the whole result to the client, so the rows outlive the DELETE that
        // follows.
        PGresult* r = PQexec(fPgDe(gConFiches()), fSqlPg("SELECT * FROM HistGana ORDER BY Fecha, Codigo").c_str());
        const int filas = PQntuples(r), columnas = PQnfields(r);
        pg.fEjecuta(fSqlPg("DELETE FROM HistGana").c_str());
        std::string marcas;
        // Builds libpq's numbered markers: three columns give $1, $2, $3.
        for (int c = 1; c <= columnas; ++c) marcas += (c > 1 ? ", $" : "$") + std::to_string(c);
        const int inserta = pg.fPrepara(fSqlPg("INSERT INTO HistGana VALUES (") + marcas + ")");
        std::vector<const char*> v(size_t(columnas), nullptr);
        for (int f = 0; f < filas; ++f) {
            // PQgetvalue returns an empty string for a NULL field, so NULL has to be asked for
            // separately and passed as a null pointer to stay NULL.
            for (int c = 0; c < columnas; ++c) v[size_t(c)] = PQgetisnull(r, f, c) ? nullptr : PQgetvalue(r, f, c);
            pg.fPaso(inserta, v);
        }
        // Freed last, because the pointers in v point into this result during the inserts.
        PQclear(r);
    });
}

}  // namespace

BENCHMARK(BM_Borrado)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopiaDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSiADialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    benchmark::Initialize(&argc, argv);
    pRegistraServidor("BM_BorradoPg", BM_BorradoPg, BM_CrudoPg);
    clsInformeRazon informe("BM_Borrado", "BM_CopiaDirecta");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("census delete with the book rebuilt / raw copy of the lines", 3);
    // Looked up with count first, since the index operator would add a zero entry when a filter
    // left the benchmark out.
    if (informe.t.count("BM_Borrado"))
        std::printf("census delete: %.0f ms (target < 1000 ms)\n", informe.t["BM_Borrado"]);
    const double servidor = informe.fRazon("BM_BorradoPg", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("census delete with the book rebuilt on the server / raw libpq copy of the lines: %.2fx "
                    "(target <= 4.0x)\n",
                    servidor);
    pCierraServidorBench();
    return 0;
}
