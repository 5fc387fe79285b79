// Cost of the copy of another installation into the server database: a source farm file whose
// register book holds 100,000 lines copied into the test server (PRADOMAR_TEST_PG), every
// declared table of the file in its own unit, the rows passed through prepared statements,
// beside the same lines read with the sqlite3 library and written by raw prepared inserts of
// QtSql in one transaction. The ratio is printed; without a server nothing runs.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QSqlQuery>
#include <cstdio>

#include "common/Avisos.h"
#include "InformeRazon.h"
#include "clsEscriturasPrueba.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/importacion/ImportaServidor.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kLineas = 100000;

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

std::unique_ptr<clsDatosPrueba> gOrigen, gServidor;

bool fPrepara() {
    static bool hecho = false, bien = false;
    if (hecho) return bien;
    hecho = true;
    static clsSinDialogos sin;
    pInstalaMensajes(&sin);
    QString error;
    gOrigen = fInstalacionAbierta(MotorBD::SQLite, error);
    clsAvisos avisos;
    if (!gOrigen || !fCreaExplotacion({{QStringLiteral("Id"), QStringLiteral("3")}}, QStringLiteral("03"), 1, 0, 0, avisos)) return false;
    pCierraSesionPrueba();
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(gOrigen->fRuta(QStringLiteral("Fiches03.db"))).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Fecha, FechaAlta, Alta_Baja, Sexo, "
                       "GuiaAlta, IdExp, Explotacion, Machos, Hembras, NumUltHoj) VALUES (?, ?, ?, ?, "
                       "'2024-03-05 00:00:00', '2024-03-05 00:00:00', 'A', 'M', 'GUIA', '03', '3', 0, 0, 0)",
                       -1, &s, nullptr);
    for (int i = 0; i < kLineas; ++i) {
        const QByteArray c = QStringLiteral("ES03%1").arg(i, 10, 10, QLatin1Char('0')).toLatin1();
        sqlite3_bind_double(s, 1, 1 + i / 20);
        sqlite3_bind_double(s, 2, 1 + i % 20);
        sqlite3_bind_double(s, 3, 1 + i);
        sqlite3_bind_text(s, 4, c.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    gServidor = fInstalacionAbierta(MotorBD::PostgreSQL, error);
    if (!gServidor || !fCreaExplotacion({{QStringLiteral("Id"), QStringLiteral("3")}}, QStringLiteral("03"), 1, 0, 0, avisos))
        return false;
    bien = true;
    return bien;
}

void BM_CopiaServidor(benchmark::State& estado) {
    if (!fPrepara()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsOrigenInstalacion origen(gOrigen->fCarpeta());
    for (auto _ : estado) {
        tResultadoServidor r;
        pCopiaFicheroServidor(origen, QStringLiteral("Fiches03"), r);
        if (!r.fallidas.isEmpty() || r.filas < kLineas) estado.SkipWithError("copy");
    }
}

// The lines read with sqlite3 and written by a raw prepared insert, one transaction.
void BM_InsercionesDirectas(benchmark::State& estado) {
    if (!fPrepara()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsConexionBD granja;
    if (!granja.fAbreBDSobre(gConFiches(), fRutaDatos(fCarpetaDatos(), QStringLiteral("Fiches03.db")))) {
        estado.SkipWithError("farm");
        return;
    }
    const QByteArray fuente = QFile::encodeName(gOrigen->fRuta(QStringLiteral("Fiches03.db")));
    for (auto _ : estado) {
        UnidadTrabajo unidad(granja);
        granja.fEjecuta(QStringLiteral("DELETE FROM HistGana WHERE IdExp = '03'"));
        QSqlQuery q(granja.fBaseQt());
        q.prepare(granja.fCalifica(QStringLiteral(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Fecha, FechaAlta, Alta_Baja, Sexo, GuiaAlta, IdExp, "
            "Explotacion, Machos, Hembras, NumUltHoj) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
        sqlite3* db = nullptr;
        sqlite3_open_v2(fuente.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT NumHoja, NumLinea, NumRegis, Codigo, Fecha, FechaAlta, Alta_Baja, Sexo, GuiaAlta, IdExp, "
                           "Explotacion, Machos, Hembras, NumUltHoj FROM HistGana WHERE IdExp = '03'",
                           -1, &s, nullptr);
        int n = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < 14; ++c) {
                if (sqlite3_column_type(s, c) == SQLITE_FLOAT || sqlite3_column_type(s, c) == SQLITE_INTEGER)
                    q.bindValue(c, sqlite3_column_double(s, c));
                else
                    q.bindValue(c, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c))));
            }
            if (!q.exec()) break;
            ++n;
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        if (n != kLineas || !unidad.fConfirma()) estado.SkipWithError("raw");
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!clsDatosPrueba::fHayServidor()) {
        std::printf("no test server (PRADOMAR_TEST_PG): nothing to measure\n");
        return 0;
    }
    benchmark::RegisterBenchmark("BM_CopiaServidor", BM_CopiaServidor)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("BM_InsercionesDirectas", BM_InsercionesDirectas)->Unit(benchmark::kMillisecond)->Iterations(2);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double r = informe.fRazon("BM_CopiaServidor", "BM_InsercionesDirectas");
    if (r > 0) std::printf("server copy of a farm file of %d lines against raw prepared inserts: %.2fx\n", kLineas, r);
    pCierraSesionPrueba();
    gServidor.reset();
    gOrigen.reset();
    benchmark::Shutdown();
    return 0;
}
