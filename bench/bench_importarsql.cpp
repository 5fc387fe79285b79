// Cost of the copy of another installation into the server database: a source farm file whose
// register book holds 100,000 lines copied into the test server (PRADOMAR_TEST_PG), every
// declared table of the file in its own unit, the rows passed through prepared statements,
// beside the same lines read with the sqlite3 library and written by raw prepared inserts of
// QtSql in one transaction (the first baseline), and beside the same copy done the plain way on
// the sqlite3 and libpq C APIs: every table of the file that the server's schema of the farm
// holds, its columns both sides hold, emptied of the farm's rows and written row by row by a
// prepared statement, each table in a transaction of its own. The ratios are printed; without a
// server nothing runs.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/Avisos.h"
#include "CrudoPg.h"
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

// The same copy the plain way: the source file opened read-only by sqlite3, its tables listed;
// the columns of the server's schema of the farm read once by libpq; for each source table the
// schema holds, the columns both hold, and in a transaction of its own the farm's rows deleted
// (every row when the table has no farm column), the source rows read and each sent by one
// prepared statement with its values as text.
void BM_CopiaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD granja;
    if (!granja.fAbreBDSobre(gConFiches(), fRutaDatos(fCarpetaDatos(), QStringLiteral("Fiches03.db"))) ||
        granja.fMotor() != MotorBD::PostgreSQL)
        return estado.SkipWithError("farm");
    PGconn* pg = fPgDe(granja);
    const QByteArray fuente = QFile::encodeName(gOrigen->fRuta(QStringLiteral("Fiches03.db")));
    const auto minusculas = [](std::string t) {
        for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    for (auto _ : estado) {
        std::string error;
        long filas = 0;
        std::map<std::string, std::vector<std::string>> destino;  // table -> its columns, in lower case
        PGresult* r = PQexec(pg, "SELECT table_name, column_name FROM information_schema.columns WHERE table_schema = "
                                 "'f03' ORDER BY table_name, ordinal_position");
        if (PQresultStatus(r) != PGRES_TUPLES_OK) return estado.SkipWithError(PQerrorMessage(pg));
        for (int i = 0; i < PQntuples(r); ++i) destino[minusculas(PQgetvalue(r, i, 0))].push_back(minusculas(PQgetvalue(r, i, 1)));
        PQclear(r);
        sqlite3* db = nullptr;
        sqlite3_open_v2(fuente.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::vector<std::string> tablas;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) tablas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        for (const std::string& t : tablas) {
            const auto d = destino.find(minusculas(t));
            if (d == destino.end()) continue;
            std::vector<std::string> columnas;
            sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + t + "\")").c_str(), -1, &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW) {
                const std::string c = minusculas(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
                for (const std::string& e : d->second)
                    if (e == c) columnas.push_back(c);
            }
            sqlite3_finalize(s);
            if (columnas.empty()) continue;
            bool conExp = false;
            std::string lista, marcas;
            for (size_t i = 0; i < columnas.size(); ++i) {
                conExp = conExp || columnas[i] == "idexp";
                lista += (i ? ", \"" : "\"") + columnas[i] + "\"";
                marcas += (i ? ", $" : "$") + std::to_string(i + 1);
            }
            const std::string tabla = "f03.\"" + d->first + "\"";
            PQclear(PQexec(pg, "BEGIN"));
            r = PQexec(pg, ("DELETE FROM " + tabla + (conExp ? " WHERE idexp = '03'" : "")).c_str());
            if (PQresultStatus(r) != PGRES_COMMAND_OK && error.empty()) error = PQerrorMessage(pg);
            PQclear(r);
            r = PQprepare(pg, "copia_cruda", ("INSERT INTO " + tabla + " (" + lista + ") VALUES (" + marcas + ")").c_str(),
                          0, nullptr);
            if (PQresultStatus(r) != PGRES_COMMAND_OK && error.empty()) error = PQerrorMessage(pg);
            PQclear(r);
            sqlite3_prepare_v2(db, ("SELECT " + lista + " FROM \"" + t + "\"" + (conExp ? " WHERE idexp = '03'" : "")).c_str(),
                               -1, &s, nullptr);
            std::vector<const char*> valores(columnas.size());
            while (error.empty() && sqlite3_step(s) == SQLITE_ROW) {
                for (size_t i = 0; i < columnas.size(); ++i)
                    valores[i] = reinterpret_cast<const char*>(sqlite3_column_text(s, int(i)));
                r = PQexecPrepared(pg, "copia_cruda", int(valores.size()), valores.data(), nullptr, nullptr, 0);
                if (PQresultStatus(r) != PGRES_COMMAND_OK) error = PQerrorMessage(pg);
                PQclear(r);
                ++filas;
            }
            sqlite3_finalize(s);
            PQclear(PQexec(pg, "DEALLOCATE copia_cruda"));
            PQclear(PQexec(pg, error.empty() ? "COMMIT" : "ROLLBACK"));
            if (!error.empty()) break;
        }
        sqlite3_close(db);
        if (!error.empty()) return estado.SkipWithError(error.c_str());
        if (filas < kLineas) return estado.SkipWithError("the plain copy wrote fewer rows");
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
    benchmark::RegisterBenchmark("BM_CopiaCruda", BM_CopiaCruda)->Unit(benchmark::kMillisecond)->Iterations(2);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double r = informe.fRazon("BM_CopiaServidor", "BM_InsercionesDirectas");
    if (r > 0)
        std::printf("server copy of a farm file of %d lines against the first raw baseline, QtSql prepared inserts of "
                    "the book's lines alone (no other table, not the plain C API): %.2fx\n",
                    kLineas, r);
    const double m = informe.fRazon("BM_CopiaServidor", "BM_CopiaCruda");
    if (m > 0)
        std::printf("server copy of a farm file of %d lines against the same copy by the sqlite3 and libpq C APIs: "
                    "%.2fx (target <= 4.0x)\n",
                    kLineas, m);
    pCierraSesionPrueba();
    gServidor.reset();
    gOrigen.reset();
    benchmark::Shutdown();
    return 0;
}
