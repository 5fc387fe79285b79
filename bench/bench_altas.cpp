// Cost of saving an entry guide: pGrabaAltas of a definitive guide of 1,000 purchased animals
// (census rows, pen periods, register-book lines, first weighings, guide and farm totals, the
// entry costs; target under 0.5 s), beside the same rows written by raw prepared statements of
// the sqlite3 library in one transaction; and the same save on a farm that already holds 10,000 and 100,000 animals
// (each with its census row, book line, pen period, weighing and cost), whose time should not
// grow with the farm (target: 100,000 within 1.2x of the empty farm; the sizes over several rounds,
// each also without the disk's wait, CrecimientoBench.h). Each save, and the raw baseline, counts
// by the median of seven single runs: a save waits for the disk at its commit, and on a loaded
// machine one slow wait would weigh on a mean of three. With PRADOMAR_BENCH_PG the
// empty-farm save again on a server, beside the same rows written by raw libpq statements, and
// then the rounds over the server farm's sizes (grown by tests/support/GranjaCrecida), the raw
// libpq statements beside the save on each.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "CrudoSqlite.h"
#include "DocumentosPrueba.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "SesionBench.h"
#include "TrazaSentencias.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "economics/RegistrosGastos.h"
#include "movements/entradas/GrabaAltas.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kAnimales = 1000;

bool gServidor = false;  // the session on the server data folder
long long gSentencias = 0;  // statements of the last save on the embedded back-end

bool fPreparaSesion() {
    if (gServidor ? !fSesionServidorBench() : !fSesionBench()) return false;
    static bool concepto[2] = {false, false};
    bool& hecho = concepto[gServidor ? 1 : 0];
    if (!hecho)
        hecho = gConFiches().fEjecuta(QStringLiteral("DELETE FROM GastoComun")) &&
                gConFiches().fEjecuta(
                    QStringLiteral("INSERT INTO GastoComun (Codigo, Nombre, IdExp) VALUES ('GC1', 'TRANSPORTE', '99')"));
    return hecho;
}

QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// The animals the farm held before the guide (codes "FA..."; -1: the server's farm as made).
int gPrevios = 0;

// Back to the farm before the guide: the guide's rows (codes "ES...") go, the counters return.
void pVacia() {
    clsConexionBD& f = gConFiches();
    f.fEjecuta(QStringLiteral("DELETE FROM Ganado WHERE Codigo LIKE 'ES%'"));
    f.fEjecuta(QStringLiteral("DELETE FROM HistGana WHERE Codigo LIKE 'ES%'"));
    f.fEjecuta(QStringLiteral("DELETE FROM Corrales WHERE Codigo LIKE 'ES%'"));
    f.fEjecuta(QStringLiteral("DELETE FROM Pesadas WHERE CodAnimal LIKE 'ES%'"));
    f.fEjecuta(QStringLiteral("DELETE FROM ImpGastComun WHERE NumIden LIKE 'ES%'"));
    // the counters the farm's animals left: 20 lines a sheet
    const int previos = qMax(gPrevios, 0);
    const double hoja = previos ? 1 + (previos - 1) / 20 : 1, linea = previos ? 1 + (previos - 1) % 20 : 0;
    gConTablas().fEjecuta(
        QStringLiteral("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = ?, NumOrden = ? WHERE Explotacion = '99'"),
        {hoja, linea, double(previos)});
}

// The farm grows to `animales` animals that entered over the years before the guide: census
// row, book line (20 a sheet), pen period, a weighing (a bulk weighing of 100 animals shares
// its code) and a cost each. A smaller farm than the one there loses all of them and grows
// again from none.
bool fCreceGranja(int animales) {
    if (animales == gPrevios) return true;
    pVacia();
    clsConexionBD& f = gConFiches();
    if (gServidor) {
        // on the server one statement a table (tests/support/GranjaCrecida: census, book lines,
        // pen periods, weighings, costs, treatments, diseases; every tenth animal left), the
        // statistics gathered as the server's autovacuum would (CrecimientoBench.h)
        if (!fPonTallaCrecida(f, QStringLiteral("99"), {"", animales, 100}, 1)) return false;
        gPrevios = animales;
        pVacia();
        return true;
    }
    if (animales < gPrevios) {
        for (const auto& [tabla, columna] : {std::pair{"Ganado", "Codigo"}, std::pair{"HistGana", "Codigo"},
                                             std::pair{"Corrales", "Codigo"}, std::pair{"Pesadas", "CodAnimal"},
                                             std::pair{"ImpGastComun", "NumIden"}})
            if (!f.fEjecuta(QStringLiteral("DELETE FROM %1 WHERE %2 LIKE 'FA%'").arg(QLatin1String(tabla), QLatin1String(columna))))
                return false;
        gPrevios = 0;
        pVacia();
        if (animales == 0) return f.fEjecuta(QStringLiteral("ANALYZE"));
    }
    UnidadTrabajo unidad(f);
    QSqlQuery ganado(f.fBaseQt()), hist(f.fBaseQt()), corral(f.fBaseQt()), pesada(f.fBaseQt()), gasto(f.fBaseQt());
    ganado.prepare(f.fCalifica(QStringLiteral(
        "INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, NumLote, FechaLote, NumAbre, GuiaAlta, FechaAlt, CausaAlt, "
        "Procedencia, Provisional, PesoCompra, IdExp, NumHojCens) VALUES (?, ?, ?, '01', 'L2', ?, ?, ?, ?, '01', '01', "
        "'A', 280, '99', ?)")));
    hist.prepare(f.fCalifica(QStringLiteral(
        "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, GuiaAlta, Sexo, FecNac, "
        "Raza, NumLote, NumAbre, PesoCompra, IdExp, Explotacion) VALUES (?, ?, ?, ?, 'A', ?, ?, ?, ?, ?, '01', 'L2', ?, "
        "280, '99', '99')")));
    corral.prepare(f.fCalifica(QStringLiteral("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES (?, 'L2', ?, '99')")));
    pesada.prepare(f.fCalifica(QStringLiteral(
        "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES ('99', ?, ?, 280, "
        "'Primera Pesada', ?, 'L2')")));
    gasto.prepare(f.fCalifica(QStringLiteral(
        "INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES (?, 'GC1', 3, '', '99')")));
    const MotorBD m = f.fMotor();
    for (int i = gPrevios; i < animales; ++i) {
        const QString c = QStringLiteral("FA%1").arg(i, 12, 10, QLatin1Char('0'));
        const QString guia = QStringLiteral("G%1").arg(i / 100);
        const QVariant nace = fValorParaBD(m, QDate(2010, 1, 1).addDays(i / 40));
        const QVariant entra = fValorParaBD(m, QDate(2010, 3, 1).addDays(i / 40));
        const double hoja = 1 + i / 20, linea = 1 + i % 20;
        const QString sexo = i % 2 ? QStringLiteral("H") : QStringLiteral("M");
        for (const QVariant& v : {QVariant(c), nace, QVariant(sexo), entra, QVariant(c.right(6)), QVariant(guia), entra,
                                  QVariant(hoja)})
            ganado.addBindValue(v);
        for (const QVariant& v : {QVariant(hoja), QVariant(linea), QVariant(double(i + 1)), QVariant(c), entra, entra,
                                  QVariant(guia), QVariant(sexo), nace, QVariant(c.right(6))})
            hist.addBindValue(v);
        corral.addBindValue(c);
        corral.addBindValue(entra);
        pesada.addBindValue(c);
        pesada.addBindValue(entra);
        pesada.addBindValue(QStringLiteral("%1").arg(1 + i / 100, 4, 10, QLatin1Char('0')));
        gasto.addBindValue(c);
        if (!ganado.exec() || !hist.exec() || !corral.exec() || !pesada.exec() || !gasto.exec()) return false;
    }
    gPrevios = animales;
    if (!unidad.fConfirma()) return false;
    pVacia();
    f.fEjecuta(QStringLiteral("ANALYZE"));
    return true;
}

void pMideAltas(benchmark::State& estado, int previos) {
    if (!fPreparaSesion() || !fCreceGranja(previos)) {
        estado.SkipWithError("no data folder");
        return;
    }
    QVector<tLineaAlta> lineas;
    clsColeccion<clsGastosComunes> gastos;
    pLineasAltaPrueba(kAnimales, QStringLiteral("99"), 5000, lineas, gastos);
    // with PRADOMAR_BENCH_PAGINAS naming a folder, the farm file before and after the first save
    // is copied there (antes<N>.db, despues<N>.db): bench/paginas_cambiadas.py names the table or
    // index of each page the save wrote
    const QString paginas = qEnvironmentVariable("PRADOMAR_BENCH_PAGINAS");
    bool copiada = gServidor || paginas.isEmpty();
    const auto copia = [&](const char* nombre) {
        QSqlQuery q(gConFiches().fBaseQt());
        q.exec(QStringLiteral("PRAGMA database_list"));
        while (q.next())
            if (q.value(1).toString() == QLatin1String("main")) {
                const QString destino = paginas + QStringLiteral("/%1%2.db").arg(QLatin1String(nombre)).arg(previos);
                QFile::remove(destino);
                QFile::copy(q.value(2).toString(), destino);
            }
    };
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        if (!copiada) copia("antes");
        estado.ResumeTiming();
        clsTrazaSentencias traza(gServidor ? nullptr : fSqliteDe(gConFiches()));
        clsAvisos avisos;
        if (!pGrabaAltas(fCabeceraAltaPrueba(kAnimales), lineas, kAnimales, gastos, avisos)) {
            estado.SkipWithError("pGrabaAltas failed");
            break;
        }
        if (!gServidor) gSentencias = traza.fSentencias();
        if (!copiada) {
            estado.PauseTiming();
            copia("despues");
            copiada = true;
            estado.ResumeTiming();
        }
    }
}

void BM_GrabaAltas(benchmark::State& e) { pMideAltas(e, 0); }

// The session moves to the server; the first time, its farm as made (nothing grown there,
// vacuumed at the first save as after any change of its size).
void pPasaAlServidor() {
    if (gServidor) return;
    gServidor = true;
    gPrevios = -1;
}

void pMideAltasServidor(benchmark::State& e, int previos) {
    pPasaAlServidor();
    pMideAltas(e, previos);
}

// The same rows: census, pen period, register-book line with its sheet in the census row,
// first weighing and cost per animal; the guide totals, the counters and the farm totals once.
void BM_Directo(benchmark::State& estado) {
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        clsCrudoSqlite db(fSqliteDe(gConFiches()));
        db.fEjecuta("BEGIN IMMEDIATE");
        const int ganado = db.fPrepara(
            "INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, NumLote, FechaLote, NumAbre, GuiaAlta, FechaAlt, "
            "CausaAlt, Procedencia, Provisional, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, IdExp, SerieLote, "
            "Granja) VALUES (?, '2024-01-01 00:00:00', ?, '01', 'L1', '2024-03-06 00:00:00', ?, 'GUIA1', "
            "'2024-03-05 00:00:00', '01', '01', 'A', 300, 600, ?, ?, '99', 'G001/05-03-24/0001', 'G001')");
        const int corral = db.fPrepara("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES (?, 'L1', "
                                       "'2024-03-06 00:00:00', '99')");
        const int hist = db.fPrepara(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, GuiaAlta, Sexo, "
            "FecNac, Raza, NumLote, NumAbre, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, SerieLote, IdExp, Granja) "
            "VALUES (?, ?, ?, ?, 'A', '2024-03-05 00:00:00', '2024-03-05 00:00:00', 'GUIA1', ?, "
            "'2024-01-01 00:00:00', '01', 'L1', ?, 300, 600, ?, ?, 'G001/05-03-24/0001', '99', 'G001')");
        const int hoja = db.fPrepara("UPDATE Ganado SET NumHojCens = ? WHERE Codigo = ? AND IdExp = '99'");
        const int pesada = db.fPrepara("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                       "VALUES ('99', ?, '2024-03-05 00:00:00', 300, 'Primera Pesada', ?, 'L1')");
        const int gasto = db.fPrepara("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) "
                                      "VALUES (?, 'GC1', 5, '', '99')");
        const double total = 300.0 * kAnimales, importe = 600.0 * kAnimales;
        for (int i = kAnimales - 1, n = 0; db.fBien() && i >= 0; --i, ++n) {
            const std::string c = fCodigo(i).toStdString(), sexo = i % 2 ? "H" : "M", abre = c.substr(c.size() - 4);
            const std::string cod = QStringLiteral("%1").arg(n + 1, 4, 10, QLatin1Char('0')).toStdString();
            const double h = 1.0 + n / 20;
            db.fPaso(ganado, {c, sexo, abre, total, importe});
            db.fPaso(corral, {c});
            db.fPaso(hist, {h, 1.0 + n % 20, 1.0 + n, c, sexo, abre, total, importe});
            db.fPaso(hoja, {h, c});
            db.fPaso(pesada, {c, cod});
            db.fPaso(gasto, {c});
        }
        db.fEjecuta("UPDATE HistGana SET TotalPeso = 300000, TotalImpor = 600000 WHERE Alta_Baja = 'A' AND "
                    "GuiaAlta = 'GUIA1' AND IdExp = '99'");
        db.fEjecuta("UPDATE ContadorHojas SET UltHoja = 50, NumLinea = 20, NumOrden = 1000 WHERE Explotacion = '99'");
        db.fEjecuta("UPDATE Explotaciones SET TotalMachos = 500, TotalHembras = 500 WHERE Id = '99'");
        db.pTermina(estado);
        if (!db.fBien()) return;
    }
}

// BM_Directo on a farm of `previos` animals.
void pDirecto(benchmark::State& estado, int previos) {
    if (!fPreparaSesion() || !fCreceGranja(previos)) return estado.SkipWithError("no data folder");
    BM_Directo(estado);
}

// The same rows as BM_Directo by raw libpq statements on the server.
void BM_CrudoPg(benchmark::State& estado) {
    gServidor = true;
    if (!fPreparaSesion()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pVacia, [](clsCrudoPg& pg) {
        const int ganado = pg.fPrepara(fSqlPg(
            "INSERT INTO Ganado (Codigo, FechaNac, Macho, Raza, NumLote, FechaLote, NumAbre, GuiaAlta, FechaAlt, "
            "CausaAlt, Procedencia, Provisional, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, IdExp, SerieLote, "
            "Granja) VALUES ($1, '2024-01-01 00:00:00', $2, '01', 'L1', '2024-03-06 00:00:00', $3, 'GUIA1', "
            "'2024-03-05 00:00:00', '01', '01', 'A', 300, 600, $4, $5, '99', 'G001/05-03-24/0001', 'G001')"));
        const int corral = pg.fPrepara(fSqlPg("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES ($1, 'L1', "
                                              "'2024-03-06 00:00:00', '99')"));
        const int hist = pg.fPrepara(fSqlPg(
            "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, GuiaAlta, Sexo, "
            "FecNac, Raza, NumLote, NumAbre, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, SerieLote, IdExp, Granja) "
            "VALUES ($1, $2, $3, $4, 'A', '2024-03-05 00:00:00', '2024-03-05 00:00:00', 'GUIA1', $5, "
            "'2024-01-01 00:00:00', '01', 'L1', $6, 300, 600, $7, $8, 'G001/05-03-24/0001', '99', 'G001')"));
        const int hoja = pg.fPrepara(fSqlPg("UPDATE Ganado SET NumHojCens = $1 WHERE Codigo = $2 AND IdExp = '99'"));
        const int pesada = pg.fPrepara(fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, "
                                              "Lote) VALUES ('99', $1, '2024-03-05 00:00:00', 300, 'Primera Pesada', "
                                              "$2, 'L1')"));
        const int gasto = pg.fPrepara(fSqlPg("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) "
                                             "VALUES ($1, 'GC1', 5, '', '99')"));
        const std::string total = std::to_string(300.0 * kAnimales), importe = std::to_string(600.0 * kAnimales);
        for (int i = kAnimales - 1, n = 0; pg.fBien() && i >= 0; --i, ++n) {
            const std::string c = fCodigo(i).toStdString(), sexo = i % 2 ? "H" : "M", abre = c.substr(c.size() - 4);
            const std::string h = std::to_string(1 + n / 20), l = std::to_string(1 + n % 20), r = std::to_string(1 + n);
            const std::string cod = QStringLiteral("%1").arg(n + 1, 4, 10, QLatin1Char('0')).toStdString();
            pg.fPaso(ganado, {c.c_str(), sexo.c_str(), abre.c_str(), total.c_str(), importe.c_str()});
            pg.fPaso(corral, {c.c_str()});
            pg.fPaso(hist, {h.c_str(), l.c_str(), r.c_str(), c.c_str(), sexo.c_str(), abre.c_str(), total.c_str(),
                            importe.c_str()});
            pg.fPaso(hoja, {h.c_str(), c.c_str()});
            pg.fPaso(pesada, {c.c_str(), cod.c_str()});
            pg.fPaso(gasto, {c.c_str()});
        }
        pg.fEjecuta(fSqlPg("UPDATE HistGana SET TotalPeso = 300000, TotalImpor = 600000 WHERE Alta_Baja = 'A' AND "
                           "GuiaAlta = 'GUIA1' AND IdExp = '99'").c_str());
        pg.fEjecuta(gConTablas().fCalifica(QStringLiteral("UPDATE ContadorHojas SET UltHoja = 50, NumLinea = 20, "
                                                          "NumOrden = 1000 WHERE Explotacion = '99'")).toUtf8().constData());
        pg.fEjecuta(gConEmpresas().fCalifica(QStringLiteral("UPDATE Explotaciones SET TotalMachos = 500, TotalHembras = "
                                                            "500 WHERE Id = '99'")).toUtf8().constData());
    });
}

// BM_CrudoPg on a server farm of `previos` animals.
void pCrudoPgCrecida(benchmark::State& estado, int previos) {
    pPasaAlServidor();
    if (!fPreparaSesion() || !fCreceGranja(previos)) return estado.SkipWithError("no server data folder");
    BM_CrudoPg(estado);
}

}  // namespace

// the median of seven single runs (see the top)
void pMediana(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Directo)->Apply(pMediana);
BENCHMARK(BM_GrabaAltas)->Apply(pMediana);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // after the empty farm, the rounds over the farm's sizes, the raw statements beside the save on
    // the same farm: their own growth is what the larger file costs under the same plans (the data
    // folder made first: the session outlives what it opens)
    fPreparaSesion();
    clsCrecimiento crecimiento({0, 10000, 100000}, {{"BM_GrabaAltas", pMideAltas}, {"BM_Directo", pDirecto}});
    crecimiento.pRegistra();
    // after the embedded back-end: the session moves to the server's empty farm
    pRegistraServidor("BM_GrabaAltasServidor", [](benchmark::State& e) { pMideAltasServidor(e, 0); }, BM_CrudoPg);
    // then the rounds over the server farm's sizes, the raw libpq statements beside the save
    clsCrecimiento crecimientoServidor({0, 10000, 100000},
                                    {{"BM_GrabaAltasServidor", pMideAltasServidor}, {"BM_CrudoPg", pCrudoPgCrecida}},
                                    true);
    if (fHayServidorBench()) crecimientoServidor.pRegistra();
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_GrabaAltas", "BM_Directo");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("entry guide of 1,000 animals / raw prepared statements", 3);
    if (informe.medido > 0) std::printf("entry guide of 1,000 animals: %.0f ms (target < 500 ms)\n", informe.medido);
    if (gSentencias > 0) std::printf("entry guide of 1,000 animals: %.1f statements per animal\n", gSentencias / double(kAnimales));
    const double servidor = informe.fRazon("BM_GrabaAltasServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("entry guide of 1,000 animals on the server / raw libpq statements: %.2fx (target <= 4.0x)\n", servidor);
    pCierraServidorBench();
    crecimiento.pImprimeTabla(informe, "entry guide of 1,000 animals");
    crecimiento.pImprimeCrece(informe, "entry guide", "BM_GrabaAltas", "BM_Directo", 1.2);
    if (fHayServidorBench()) {
        crecimientoServidor.pImprimeTabla(informe, "entry guide of 1,000 animals on the server");
        crecimientoServidor.pImprimeCrece(informe, "entry guide", "BM_GrabaAltasServidor", "BM_CrudoPg", 1.2);
    }
    return 0;
}
