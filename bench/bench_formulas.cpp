// Cost of selection formulas: compiling a chain of & terms that holds a field, at 1,000, 10,000
// and 50,000 terms (linear when the time per term stays flat), beside writing a text of the same
// length (the first baseline) and beside one pass over the formula's characters that writes the
// same SQL and binds the same values (the same work done the plain way); and a selection by a text of 1 MB over a memo field of 400 rows, on SQLite and (when
// PRADOMAR_TEST_PG names a test server) on PostgreSQL, beside a raw statement that sends the
// same text bound and reads the same rows.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <cstdio>
#include <memory>
#include <string>

#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "platform/TiposBD.h"
#include "platform/report/clsFormulaInforme.h"

namespace {

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

QString fCadena(int terminos) {
    return QStringLiteral("{Razas.Codigo}") + QStringLiteral(" & 'a'").repeated(terminos - 1) + QStringLiteral(" = 'x'");
}

void pCompila(benchmark::State& estado, int terminos) {
    const QString formula = fCadena(terminos);
    clsContextoFormula ctx;
    for (auto _ : estado) {
        QString error, sql;
        QVariantList valores;
        PNodoFormula n = clsFormulaInforme::fAnaliza(formula, error);
        if (!n || !clsFormulaInforme::fCompilaSQL(n, MotorBD::SQLite, ctx, sql, valores, error))
            estado.SkipWithError("the chain does not compile");
        benchmark::DoNotOptimize(sql);
    }
}

// The least a compiler of the chain does: one pass writing a text of the same terms.
void pTexto(benchmark::State& estado, int terminos) {
    for (auto _ : estado) {
        QString r = QStringLiteral("(Razas.Codigo");
        for (int i = 1; i < terminos; ++i) r += QStringLiteral(" || ?");
        r += QStringLiteral(") = ?");
        benchmark::DoNotOptimize(r);
    }
}

// The same work done the plain way: one pass over the formula's characters that writes the SQL
// text and binds every quoted text as a value (what a hand-written compiler of this one chain does).
void pUnaPasada(benchmark::State& estado, int terminos) {
    const QString formula = fCadena(terminos);
    for (auto _ : estado) {
        QString sql;
        QVariantList valores;
        sql.reserve(formula.size());
        const QChar* c = formula.constData();
        const int n = int(formula.size());
        for (int i = 0; i < n;) {
            const QChar x = c[i];
            if (x == QLatin1Char('{')) {
                const int fin = int(formula.indexOf(QLatin1Char('}'), i));
                sql.append(c + i + 1, fin - i - 1);
                i = fin + 1;
            } else if (x == QLatin1Char('\'')) {
                const int fin = int(formula.indexOf(QLatin1Char('\''), i + 1));
                valores.append(QString(c + i + 1, fin - i - 1));
                sql += QLatin1Char('?');
                i = fin + 1;
            } else if (x == QLatin1Char('&')) {
                sql += QStringLiteral("||");
                ++i;
            } else {
                sql += x;
                ++i;
            }
        }
        benchmark::DoNotOptimize(sql);
        benchmark::DoNotOptimize(valores);
    }
}

constexpr int kFilas = 400;
const QString& fMega() {
    static const QString m = QStringLiteral("AbCd").repeated(1 << 18);
    return m;
}

std::unique_ptr<clsDatosPrueba> gDatos;
MotorBD gMotor = MotorBD::SQLite;

bool fPrepara(MotorBD motor) {
    if (gDatos && gMotor == motor) return true;
    pCierraSesionPrueba();
    gDatos.reset();
    gMotor = motor;
    QString error;
    gDatos = fInstalacionAbierta(motor, error);
    if (!gDatos) return false;
    clsConexionBD& f = gConFiches();
    if (!f.fEjecuta(QStringLiteral("CREATE TABLE Notas (Codigo %1, %2)")
                        .arg(motor == MotorBD::SQLite ? QStringLiteral("TEXT") : QStringLiteral("citext"),
                             fDefinicionColumna(motor, QStringLiteral("Observa"), TipoJet::Memo, 0))))
        return false;
    for (int i = 0; i <= kFilas; ++i)
        if (!f.fEjecuta(QStringLiteral("INSERT INTO Notas (Codigo, Observa) VALUES (?, ?)"),
                        {QStringLiteral("C%1").arg(i), i == kFilas ? fMega() : QStringLiteral("nota %1").arg(i)}))
            return false;
    return true;
}

void pSelecciona(benchmark::State& estado, MotorBD motor) {
    if (!fPrepara(motor)) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsContextoFormula ctx;
    const QString formula = QStringLiteral("{Notas.Observa} = '") + fMega().toLower() + QLatin1Char('\'');
    for (auto _ : estado) {
        QString error, sql;
        QVariantList valores;
        PNodoFormula n = clsFormulaInforme::fAnaliza(formula, error);
        if (!n || !clsFormulaInforme::fCompilaSQL(n, motor, ctx, sql, valores, error)) {
            estado.SkipWithError("the formula does not compile");
            return;
        }
        QVector<QVector<QVariant>> filas;
        long cuantas = 0;
        if (!gConFiches().fDameMatriz(QStringLiteral("SELECT Codigo FROM Notas WHERE ") + sql, valores, filas, cuantas) ||
            filas.size() != 1)
            estado.SkipWithError("the selection did not find its row");
    }
}

// The same text sent bound and every row read, nothing compared.
void pCrudo(benchmark::State& estado, MotorBD motor) {
    if (!fPrepara(motor)) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsConexionBD& f = gConFiches();
    for (auto _ : estado) {
        QSqlQuery q(f.fBaseQt());
        q.prepare(f.fCalifica(QStringLiteral("SELECT Codigo FROM Notas WHERE Codigo <> ?")));
        q.addBindValue(fMega().toLower());
        if (!q.exec()) estado.SkipWithError("raw statement failed");
        int n = 0;
        while (q.next()) ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BM_MegaSQLite(benchmark::State& e) { pSelecciona(e, MotorBD::SQLite); }
void BM_CrudoSQLite(benchmark::State& e) { pCrudo(e, MotorBD::SQLite); }
void BM_MegaPostgreSQL(benchmark::State& e) { pSelecciona(e, MotorBD::PostgreSQL); }
void BM_CrudoPostgreSQL(benchmark::State& e) { pCrudo(e, MotorBD::PostgreSQL); }

}  // namespace

BENCHMARK(BM_CrudoSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MegaSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    for (int n : {1000, 10000, 50000}) {
        benchmark::RegisterBenchmark(("BM_Compila/" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& e) { pCompila(e, n); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Texto/" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& e) { pTexto(e, n); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_UnaPasada/" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& e) { pUnaPasada(e, n); })
            ->Unit(benchmark::kMillisecond);
    }
    if (clsDatosPrueba::fHayServidor()) {
        benchmark::RegisterBenchmark("BM_CrudoPostgreSQL", BM_CrudoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_MegaPostgreSQL", BM_MegaPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const char* n : {"1000", "10000", "50000"})
        std::printf("chain of %s & terms: compile / the first raw baseline, writing the text alone (no formula read, "
                    "no values) %.2fx; / the same work raw, one pass writing the SQL and its values: %.2fx (target <= "
                    "3.0x)\n",
                    n, informe.fRazon(std::string("BM_Compila/") + n, std::string("BM_Texto/") + n),
                    informe.fRazon(std::string("BM_Compila/") + n, std::string("BM_UnaPasada/") + n));
    const double t1 = informe.t.count("BM_Compila/1000") ? informe.t.at("BM_Compila/1000") : 0;
    const double t50 = informe.t.count("BM_Compila/50000") ? informe.t.at("BM_Compila/50000") : 0;
    if (t1 > 0) std::printf("time per term, 50,000 / 1,000 terms: %.2fx (linear: about 1)\n", t50 / 50.0 / t1);
    std::printf("1 MB text over %d memo rows, SQLite: %.2fx the raw bound statement\n", kFilas,
                informe.fRazon("BM_MegaSQLite", "BM_CrudoSQLite"));
    if (clsDatosPrueba::fHayServidor()) {
        std::printf("1 MB text over %d memo rows, PostgreSQL: %.2fx the raw bound statement", kFilas,
                    informe.fRazon("BM_MegaPostgreSQL", "BM_CrudoPostgreSQL"));
        if (informe.t.count("BM_MegaPostgreSQL"))
            std::printf(", %.0f ms (target < 1000 ms)", informe.t.at("BM_MegaPostgreSQL"));
        std::printf("\n");
    }
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
