// Cost of the definitive exit (fBajaDefi) and of the sale completion (fGrabaVenta, per-animal
// mode) on a document of 1,000 animals (target under 1 s each), beside the same rows written by
// raw prepared statements of the sqlite3 library in one transaction; and both again on a farm that already holds 10,000
// and 100,000 other animals (census rows and register-book lines), whose time should not grow with the farm (target:
// within 1.3x of the empty farm: the sizes over several rounds, each also without the disk's wait,
// CrecimientoBench.h). With PRADOMAR_BENCH_PG the definitive exit again on a server, beside the same rows
// written by raw libpq statements, one per animal and table, and by the fewest (one a table); the sale
// completion beside the same, and beside its own rows by the fewest (each line's values bound);
// then the rounds over the server farm's sizes, the first raw libpq statements beside both saves.
// Both saves print their document once they have committed: each save, print included, also
// beside raw statements that do the save's whole work and then draw the document's pages on a
// plain QPdfWriter (BM_DirectoImpreso, on every farm size); and the print alone beside that
// plain QPdfWriter of the same rows (BM_ImprimePlano).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "CrudoSqlite.h"
#include "DocumentosPrueba.h"
#include "GranjaCrecida.h"
#include "TrazaSentencias.h"
#include "LecturaCruda.h"
#include "PdfPlano.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "movements/salidas/VentaDefinitiva.h"
#include "movements/salidas/clsBajas.h"
#include "platform/UnidadTrabajo.h"
#include "schema/CreaInstalacion.h"

namespace {

constexpr int kAnimales = 1000;
const QString kNumero = QStringLiteral("000000000000000001");

bool gServidor = false;  // the session on the server data folder
int gPrevios = 0;        // the other animals of the farm (raw rows, codes "FA...")
int gCrecida = 0;        // the farm as grown now

bool fPreparaSesion() {
    if (gServidor ? !fSesionServidorBench() : !fSesionBench()) return false;
    clsBajas::sRutaExporta() = fCarpetaPrograma() + QStringLiteral("/LSaliAct");
    return true;
}

// A provisional document of kAnimales animals in the census.
void pDocumento() {
    clsConexionBD& f = gConFiches();
    for (const char* t : {"CCabeGan", "PesosSalida", "Pesadas"})
        f.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // the farm's other animals (and their exit documents' lines) stay while its size does not change
    const bool crece = gCrecida != gPrevios;
    const QString otros = crece ? QString() : QStringLiteral(" WHERE Codigo NOT LIKE 'FA%'");
    for (const char* t : {"Ganado", "HistGana", "CLineGan"})
        f.fEjecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t) + otros);
    if (crece) {
        clsGranjaCrecida g;
        g.animales = gPrevios;
        g.primerRegistro = 100001;
        if (!fCreceGranjaPrueba(f, QStringLiteral("99"), g)) std::fprintf(stderr, "farm not grown\n");
        gCrecida = gPrevios;
    }
    gConTablas().fEjecuta(
        QStringLiteral("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0 WHERE Explotacion = '99'"));
    UnidadTrabajo u(f);
    f.fEjecuta(QStringLiteral("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, IdExp, Fecha, Causa, Destino, "
                              "Situacion) VALUES (?, '2024', 'ES99', '99', ?, '01', '01', 'P')"),
               {kNumero, QDate(2024, 5, 10)});
    for (int i = 0; i < kAnimales; ++i) {
        const QString c = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0'));
        f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, "
                                  "FechaBaj, CausaBaj, Destino, GuiaBaja, GuiaAlta, Provisional, NumLote) "
                                  "VALUES (?, ?, '99', 'M', '01', ?, ?, ?, '01', '01', ?, 'GA', 'A', 'L1')"),
                   {c, c.right(4), QDate(2022, 1, 1), QDate(2023, 6, 1), QDate(2024, 5, 10), kNumero});
        f.fEjecuta(QStringLiteral("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, FechaBaj, Peso, "
                                  "NumLote, Situacion) VALUES (?, '2024', ?, '99', ?, ?, 0, 'L1', 'P')"),
                   {kNumero, c, kNumero, QDate(2024, 5, 10)});
    }
    u.fConfirma();
    // the farm just changed: on the server what autovacuum would have done since (CrecimientoBench.h)
    if (crece && !fEstadisticasServidor(f)) std::fprintf(stderr, "no statistics: %s\n", qPrintable(f.fUltimaDescripcion()));
}

// The session moves to the server; the first time, its farm as made (nothing grown there, its
// document's tables cleared and, on the server, vacuumed at the first document as after any change).
void pPasaAlServidor() {
    if (gServidor) return;
    gServidor = true;
    gCrecida = -1;
}

// The definitive exit of the bench's document.
bool fBajaDelDocumento() { return fBajaDefinitivaPrueba(kNumero, kAnimales); }

void pMideBaja(benchmark::State& estado, int previos) {
    gPrevios = previos;
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsBajas::sPideDatos() = [](double& p, double& pr, double&, double&, bool&) {
        p = 450000;
        pr = 2;
    };
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        estado.ResumeTiming();
        if (!fBajaDelDocumento()) estado.SkipWithError("fBajaDefi failed");
    }
}

void BM_BajaDefinitiva(benchmark::State& estado) { pMideBaja(estado, int(estado.range(0))); }

void pMideVenta(benchmark::State& estado, int previos) {
    gPrevios = previos;
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    const clsVentaDefinitiva v = fVentaPrueba(kNumero, QStringLiteral("G-BENCH"), kAnimales);
    const QString ruta = fProgramaBench().path() + QStringLiteral("/LSaliAct");
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        estado.ResumeTiming();
        clsTrazaSentencias traza(gServidor ? nullptr : fSqliteDe(gConFiches()));
        if (fGrabaVenta(v, {}, ruta).resultado != ResultadoVenta::Hecha) estado.SkipWithError("fGrabaVenta failed");
    }
}

void BM_Venta(benchmark::State& estado) { pMideVenta(estado, int(estado.range(0))); }

// The document's print alone (the listing exported to PDF once the save has committed): the save
// and its own print run untimed, then only the print again. The save the user waits for is the
// program's time less this one; the raw statements print nothing.
void BM_ImprimeBaja(benchmark::State& estado) {
    gPrevios = 0;
    if (!fPreparaSesion()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        if (!fBajaDelDocumento()) return estado.SkipWithError("fBajaDefi failed");
        estado.ResumeTiming();
        QString error;
        if (!clsBajas::pImprimeSalidaDefinitiva(kNumero, error, clsBajas::sRutaExporta()))
            return estado.SkipWithError("print failed");
    }
}

void BM_ImprimeVenta(benchmark::State& estado) {
    gPrevios = 0;
    if (!fPreparaSesion()) return estado.SkipWithError("no data folder");
    const clsVentaDefinitiva v = fVentaPrueba(kNumero, QStringLiteral("G-BENCH"), kAnimales);
    const QString ruta = fProgramaBench().path() + QStringLiteral("/LSaliAct");
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        if (fGrabaVenta(v, {}, ruta).resultado != ResultadoVenta::Hecha) return estado.SkipWithError("fGrabaVenta failed");
        estado.ResumeTiming();
        QString error;
        if (!fImprimeLSaliAct(fFormulaVenta(v.fGuia()), v.descuentoTecleado.trimmed(), error, ruta))
            return estado.SkipWithError("print failed");
    }
}

// the raw statements of the document line, its exit weights and its last weighing
const char* const kLineaCruda = "UPDATE CLineGan SET Peso = ?, PtsKilo = ?, Situacion = 'A', seCertifica = 'N' "
                                "WHERE NumProvi = ? AND Anio = '2024' AND Codigo = ? AND IdExp = '99'";
const char* const kPesosCrudos = "INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, "
                                 "IdExp, PrecioKiloC) VALUES (?, ?, 0, ?, 2, '', '99', 0)";
const char* const kPesadaCruda = "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                                 "('99', ?, '2024-05-10 00:00:00', ?, 'Ultima Pesada', '0001', 'L1')";

void pDirecto(benchmark::State& estado, int previos) {
    gPrevios = previos;
    if (!fPreparaSesion()) {
        estado.SkipWithError("no data folder");
        return;
    }
    const std::string numero = kNumero.toStdString();
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        estado.ResumeTiming();
        clsCrudoSqlite db(fSqliteDe(gConFiches()));
        db.fEjecuta("BEGIN IMMEDIATE");
        const int linea = db.fPrepara(kLineaCruda);
        const int pesos = db.fPrepara(kPesosCrudos);
        const int pesada = db.fPrepara(kPesadaCruda);
        const int hist = db.fPrepara("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaBaja, "
                                     "Fecha, GuiaBaja, IdExp) VALUES (?, ?, ?, ?, 'B', '2024-05-10 00:00:00', "
                                     "'2024-05-10 00:00:00', ?, '99')");
        const int borra = db.fPrepara("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = '99'");
        for (int i = 0; db.fBien() && i < kAnimales; ++i) {
            const std::string c = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')).toStdString();
            db.fPaso(linea, {450.0, 2.0, numero, c});
            db.fPaso(pesos, {c, numero, 450.0});
            db.fPaso(pesada, {c, 450.0});
            db.fPaso(hist, {1.0 + i / 20, 1.0 + i % 20, 1.0 + i, c, numero});
            db.fPaso(borra, {c});
        }
        db.fEjecuta("UPDATE CCabeGan SET Situacion = 'A', TotPeso = 450000 WHERE IdExp = '99'");
        db.pTermina(estado);
        if (!db.fBien()) return;
    }
}

void BM_Directo(benchmark::State& estado) { pDirecto(estado, int(estado.range(0))); }

// A number as the document writes it: "." between thousands, "," before the decimals.
QString fCifrasPlanas(double d, int decimales) {
    QString t = QString::number(std::fabs(d), 'f', decimales);
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    if (punto >= 0) t[punto] = QLatin1Char(',');
    for (qsizetype i = (punto >= 0 ? punto : t.size()) - 3; i > 0; i -= 3) t.insert(i, QLatin1Char('.'));
    if (d < 0 && std::round(std::fabs(d) * std::pow(10.0, decimales)) != 0) t.prepend(QLatin1Char('-'));
    return t;
}

// A column of the current row: its text, or a stored date ("yyyy-MM-dd ...") as dd/MM/yyyy.
QString fTextoPlano(sqlite3_stmt* s, int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return t ? QString::fromUtf8(t) : QString();
}
QString fFechaPlana(sqlite3_stmt* s, int i) {
    const QString t = fTextoPlano(s, i);
    return t.size() < 10 ? t : t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4);
}

// The exit document's pages drawn straight onto a plain QPdfWriter from its rows read by the
// sqlite3 library: A4 with 10 mm margins; on every page the head (farm, title, "Página n de m",
// the document's header fields, the column headings and a rule: 44 mm), then 5 mm a line; after
// the last line the totals (36 mm), on a page of their own when they do not fit. The layout the
// listing's template gives, with no engine between the rows and the painter.
bool fImprimePlano(sqlite3* db, const std::string& numero, const QString& descuento, const QString& pdf) {
    clsCrudoSqlite c(db);
    bool hay = false;
    QString cabecera[10];
    double totales[4] = {};
    c.fFilas(c.fPrepara("SELECT NumProvi, Fecha, Explotacion, NomTitular, CIF_Titular, Causa, Destino, Cliente, "
                        "Matadero, TipoImp, TotPeso, TotalBase, TotalIva, TotalFac FROM CCabeGan WHERE NumProvi = ? "
                        "AND IdExp = '99'"),
             {numero}, [&](sqlite3_stmt* s) {
                 if (hay) return;
                 hay = true;
                 cabecera[0] = fTextoPlano(s, 0);
                 cabecera[1] = fFechaPlana(s, 1);
                 for (int i = 2; i < 10; ++i) cabecera[i] = fTextoPlano(s, i);
                 for (int i = 0; i < 4; ++i) totales[i] = sqlite3_column_double(s, 10 + i);
             });
    if (!hay) return false;
    // the lines read whole first: the page count heads every page
    struct tLinea {
        QString codigo, sexo, raza, nacido, peso, precio;
    };
    std::vector<tLinea> lineas;
    lineas.reserve(kAnimales);
    if (!c.fFilas(c.fPrepara("SELECT Codigo, Sexo, Raza, FechaNac, Peso, PtsKilo FROM CLineGan WHERE NumProvi = ? AND "
                             "IdExp = '99' ORDER BY Codigo"),
                  {numero}, [&](sqlite3_stmt* s) {
                      lineas.push_back(
                          {fTextoPlano(s, 0), fTextoPlano(s, 1), fTextoPlano(s, 2), fFechaPlana(s, 3),
                           sqlite3_column_type(s, 4) == SQLITE_NULL ? QString() : fCifrasPlanas(sqlite3_column_double(s, 4), 2),
                           sqlite3_column_type(s, 5) == SQLITE_NULL ? QString() : fCifrasPlanas(sqlite3_column_double(s, 5), 3)});
                  }))
        return false;
    constexpr double kMargen = 10, kCabeza = 44, kLinea = 5, kPie = 36, kFin = 297 - 10;
    const int porPagina = int((kFin - kMargen - kCabeza) / kLinea + 1e-9);
    const int n = int(lineas.size());
    int paginas = n == 0 ? 1 : (n + porPagina - 1) / porPagina;
    const double tras = kMargen + kCabeza + (n - (paginas - 1) * porPagina) * kLinea;
    if (tras + kPie > kFin + 1e-9) ++paginas;

    QPdfWriter w(pdf);
    pPaginaPlana(w);
    QPainter p(&w);
    const double k = kPuntosMm;
    const auto fuente = [](double puntos, bool negrita) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(puntos);
        f.setBold(negrita);
        return f;
    };
    const QFont normal = fuente(8, false), negrita = fuente(8, true), empresa = fuente(11, true), titulo = fuente(10, true);
    const QFontMetricsF mn(normal, &w), mb(negrita, &w), me(empresa, &w), mt(titulo, &w);
    QPen raya(Qt::black);
    raya.setWidthF(0.2 * k);
    // a text from its box's top left (x, y in mm from the page's body), or right-aligned in a box
    // ending at `derecha`
    const auto escribe = [&](const QFontMetricsF& m, double x, double y, const QString& t) {
        if (!t.isEmpty()) p.drawText(QPointF((kMargen + x) * k, (y)*k + m.ascent()), t);
    };
    const auto derecha = [&](const QFontMetricsF& m, double fin, double y, const QString& t) {
        if (!t.isEmpty()) p.drawText(QPointF((kMargen + fin) * k - m.horizontalAdvance(t), y * k + m.ascent()), t);
    };
    const auto regla = [&](double y) {
        p.setPen(raya);
        p.drawLine(QPointF(kMargen * k, y * k), QPointF((kMargen + 190) * k, y * k));
        p.setPen(Qt::black);
    };
    const QString nombre = gConfiguracion().NombreExplotacion.leftJustified(40, QLatin1Char(' '));
    int linea = 0;
    for (int pg = 0; pg < paginas; ++pg) {
        if (pg > 0) w.newPage();
        const double y0 = kMargen;
        p.setFont(empresa);
        escribe(me, 30, y0, nombre);
        p.setFont(titulo);
        escribe(mt, 30, y0 + 6, QStringLiteral("DOCUMENTO DE SALIDA DE ANIMALES"));
        p.setFont(normal);
        derecha(mn, 190, y0, QStringLiteral("Página %1 de %2").arg(pg + 1).arg(paginas));
        const struct {
            double x, y;
            const char* rotulo;
        } rotulos[] = {{0, 14, "Nº Documento:"}, {90, 14, "Fecha:"},    {0, 20, "Explotación:"}, {90, 20, "Titular:"},
                       {0, 26, "Causa:"},         {90, 26, "Destino:"},  {0, 31, "Cliente:"},     {90, 31, "Matadero:"},
                       {135, 31, "Tipo Impuesto:"}, {0, 36, "Num. Identificativo"}, {55, 36, "Sexo"}, {70, 36, "Raza"},
                       {88, 36, "F. Nac."}};
        p.setFont(negrita);
        for (const auto& r : rotulos) escribe(mb, r.x, y0 + r.y, QString::fromUtf8(r.rotulo));
        derecha(mb, 145, y0 + 36, QStringLiteral("Peso"));
        derecha(mb, 175, y0 + 36, QStringLiteral("Precio Kilo"));
        p.setFont(normal);
        const double campos[][2] = {{25, 14}, {108, 14}, {25, 20}, {108, 20}, {165, 20},
                                    {25, 26}, {108, 26}, {25, 31}, {108, 31}, {160, 31}};
        for (int i = 0; i < 10; ++i) escribe(mn, campos[i][0], y0 + campos[i][1], cabecera[i]);
        regla(y0 + 42);
        double y = y0 + kCabeza;
        for (int r = 0; r < porPagina && linea < n; ++r, ++linea, y += kLinea) {
            const tLinea& l = lineas[size_t(linea)];
            escribe(mn, 0, y, l.codigo);
            escribe(mn, 55, y, l.sexo);
            escribe(mn, 70, y, l.raza);
            escribe(mn, 88, y, l.nacido);
            derecha(mn, 145, y, l.peso);
            derecha(mn, 175, y, l.precio);
        }
        if (pg + 1 < paginas) continue;
        regla(y + 1);
        p.setFont(negrita);
        escribe(mb, 0, y + 3, QStringLiteral("Animales:"));
        const char* const nombres[] = {"Peso total:", "Descuento:", "Base imponible:", "I.V.A.:", "Total factura:"};
        for (int i = 0; i < 5; ++i) escribe(mb, 100, y + 3 + 6 * i, QString::fromUtf8(nombres[i]));
        p.setFont(normal);
        escribe(mn, 30, y + 3, fCifrasPlanas(n, 0));
        derecha(mn, 175, y + 3, fCifrasPlanas(totales[0], 2));
        derecha(mn, 175, y + 9, descuento);
        for (int i = 1; i < 4; ++i) derecha(mn, 175, y + 9 + 6 * i, fCifrasPlanas(totales[i], 2));
    }
    return p.end();
}

// Every row of a query read, each column as text (what a save reading a table walks).
bool fLeeTodo(sqlite3* db, const char* sql, const std::string& valor) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(s, 1, valor.c_str(), -1, SQLITE_TRANSIENT);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i) benchmark::DoNotOptimize(sqlite3_column_text(s, i));
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

// The raw statements doing the work BM_Directo leaves out of the save: the document's lines and
// census rows read, each book line with every column the program's carries (49, not 9; the values
// the fixture's animals share as constants), each animal's former exit weights removed, dam card
// remarked and pen period closed, the book's counter and the farm's totals recounted. With
// `imprime`, once they have committed, the document's pages by a plain QPdfWriter (fImprimePlano),
// as the saves print theirs.
void pDirectoCompleto(benchmark::State& estado, int previos, bool imprime) {
    gPrevios = previos;
    if (!fPreparaSesion()) return estado.SkipWithError("no data folder");
    const std::string numero = kNumero.toStdString();
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        estado.ResumeTiming();
        sqlite3* raw = fSqliteDe(gConFiches());
        clsCrudoSqlite db(raw);
        db.fEjecuta("BEGIN IMMEDIATE");
        if (!fLeeTodo(raw, "SELECT * FROM Ganado WHERE GuiaBaja = ? AND IdExp = '99' ORDER BY Codigo", numero) ||
            !fLeeTodo(raw, "SELECT * FROM CLineGan WHERE NumProvi = ? AND IdExp = '99'", numero))
            return estado.SkipWithError("read failed");
        const int linea = db.fPrepara(kLineaCruda);
        const int fuera = db.fPrepara("DELETE FROM PesosSalida WHERE GuiaBaja = ? AND IdExp = '99' AND Codigo = ?");
        const int pesos = db.fPrepara(kPesosCrudos);
        const int pesada = db.fPrepara(kPesadaCruda);
        const int corral = db.fPrepara("UPDATE Corrales SET FecBaja = '2024-05-10 00:00:00' WHERE Lote = 'L1' AND "
                                       "FecAlta = '2023-06-01 00:00:00' AND IdExp = '99' AND Codigo = ?");
        const int madre = db.fPrepara("UPDATE CabMadres SET Observaciones = Observaciones || '#-' WHERE IdExp = '99' "
                                      "AND Codigo = ?");
        const int hist = db.fPrepara(
            "INSERT INTO HistGana (NumHoja, FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, "
            "FechaBaja, CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, NumUltHoj, "
            "Fecha, Machos, Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, CausaCerti, FecCerti, NumReg, seCertifica, "
            "PesoCompra, PrecioCompra, TotalPeso, TotalImpor, CodMadre, Transporte, NumLidia, CodPadre, CodAsoc1, "
            "CodAsoc2, Ganancia, PesoSalida, ExplotaOrigen, ExplotaNacimiento, IdExp, SerieLote, Granja, RazaTrabajo, "
            "TipoAnimal) VALUES (?, '2023-06-01 00:00:00', '01', '01', ?, '2022-01-01 00:00:00', 'M', '01', 'B', "
            "'2024-05-10 00:00:00', '01', '', ?, ?, 'ES99', 'L1', NULL, '', 0, '2024-05-10 00:00:00', 0, 0, '', 'GA', "
            "?, ?, '', NULL, '', 'N', 0, 0, 450, 0, '', 0, '', '', '', '', 0, 450, '', '', '99', '', '', '', '')");
        const int borra = db.fPrepara("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = '99'");
        for (int i = 0; db.fBien() && i < kAnimales; ++i) {
            const std::string c = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')).toStdString();
            const std::string abre = c.substr(c.size() - 4);
            db.fPaso(linea, {450.0, 2.0, numero, c});
            db.fPaso(fuera, {numero, c});
            db.fPaso(pesos, {c, numero, 450.0});
            db.fPaso(pesada, {c, 450.0});
            db.fPaso(corral, {c});
            db.fPaso(madre, {c});
            db.fPaso(hist, {1.0 + i / 20, c, 1.0 + i % 20, 1.0 + i, numero, abre});
            db.fPaso(borra, {c});
        }
        db.fEjecuta("UPDATE CCabeGan SET Situacion = 'A', TipoImp = '', TotalBase = 900000, TotalIva = 0, "
                    "TotalFac = 900000, TotPeso = 450000, PtaKilo = 2 WHERE IdExp = '99'");
        db.fEjecuta("UPDATE tablas.ContadorHojas SET UltHoja = 50, NumOrden = 1000, NumLinea = 20 WHERE Explotacion = '99'");
        for (const char* sexo : {"M", "H"})
            if (!fLeeTodo(raw, "SELECT COUNT(*) FROM Ganado WHERE Macho = ? AND Provisional <> 'P' AND IdExp = '99'", sexo))
                return estado.SkipWithError("count failed");
        db.fEjecuta("UPDATE empresas.Explotaciones SET TotalMachos = 0, TotalHembras = 0 WHERE Id = '99'");
        db.pTermina(estado);
        if (!db.fBien()) return;
        if (imprime && !fImprimePlano(raw, numero, QStringLiteral("0"), clsBajas::sRutaExporta() + QStringLiteral(".plano.pdf")))
            return estado.SkipWithError("plain print failed");
    }
}

void BM_DirectoCompleto(benchmark::State& estado) { pDirectoCompleto(estado, 0, false); }
void pDirectoImpreso(benchmark::State& estado, int previos) { pDirectoCompleto(estado, previos, true); }

// The plain QPdfWriter's pages alone, of the document the definitive exit has just saved (beside
// BM_ImprimeBaja, which prints the same rows through the listing).
void BM_ImprimePlano(benchmark::State& estado) {
    gPrevios = 0;
    if (!fPreparaSesion()) return estado.SkipWithError("no data folder");
    const std::string numero = kNumero.toStdString();
    for (auto _ : estado) {
        estado.PauseTiming();
        pDocumento();
        if (!fBajaDelDocumento()) return estado.SkipWithError("fBajaDefi failed");
        estado.ResumeTiming();
        if (!fImprimePlano(fSqliteDe(gConFiches()), numero, QStringLiteral("0"),
                           clsBajas::sRutaExporta() + QStringLiteral(".plano.pdf")))
            return estado.SkipWithError("plain print failed");
    }
}

// The same rows as BM_Directo by raw libpq statements on the server's farm of `previos` animals.
void pCrudoPgCrecida(benchmark::State& estado, int previos) {
    pPasaAlServidor();
    gPrevios = previos;
    if (!fPreparaSesion()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pDocumento, [](clsCrudoPg& pg) {
        const int linea = pg.fPrepara(fSqlPg("UPDATE CLineGan SET Peso = $1, PtsKilo = $2, Situacion = 'A', "
                                             "seCertifica = 'N' WHERE Codigo = $3 AND NumProvi = $4 AND IdExp = '99'"));
        const int pesos = pg.fPrepara(fSqlPg("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, "
                                             "NumSacri, IdExp, PrecioKiloC) VALUES ($1, $2, 0, $3, 2, '', '99', 0)"));
        const int pesada = pg.fPrepara(fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, "
                                              "Lote) VALUES ('99', $1, '2024-05-10 00:00:00', $2, 'Ultima Pesada', "
                                              "'0001', 'L1')"));
        const int hist = pg.fPrepara(fSqlPg("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, "
                                            "FechaBaja, Fecha, GuiaBaja, IdExp) VALUES ($1, $2, $3, $4, 'B', "
                                            "'2024-05-10 00:00:00', '2024-05-10 00:00:00', $5, '99')"));
        const int borra = pg.fPrepara(fSqlPg("DELETE FROM Ganado WHERE Codigo = $1 AND IdExp = '99'"));
        const std::string numero = kNumero.toStdString();
        for (int i = 0; pg.fBien() && i < kAnimales; ++i) {
            const std::string c = QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')).toStdString();
            const std::string h = std::to_string(1 + i / 20), l = std::to_string(1 + i % 20), r = std::to_string(1 + i);
            pg.fPaso(linea, {"450", "2", c.c_str(), numero.c_str()});
            pg.fPaso(pesos, {c.c_str(), numero.c_str(), "450"});
            pg.fPaso(pesada, {c.c_str(), "450"});
            pg.fPaso(hist, {h.c_str(), l.c_str(), r.c_str(), c.c_str(), numero.c_str()});
            pg.fPaso(borra, {c.c_str()});
        }
        pg.fEjecuta(fSqlPg("UPDATE CCabeGan SET Situacion = 'A', TotPeso = 450000 WHERE IdExp = '99'").c_str());
    });
}

void BM_CrudoPg(benchmark::State& estado) { pCrudoPgCrecida(estado, 0); }

// The same rows by the fewest raw libpq statements: each table written once for the whole
// document (its lines numbered by the statement), the census rows deleted by one statement.
void BM_CrudoPgConjunto(benchmark::State& estado) {
    pPasaAlServidor();
    gPrevios = 0;
    if (!fPreparaSesion()) return estado.SkipWithError("no server data folder");
    pCrudoPg(estado, pDocumento, [](clsCrudoPg& pg) {
        const std::string lineas = fSqlPg("SELECT Codigo, GuiaBaja FROM CLineGan WHERE NumProvi = $1 AND IdExp = '99'");
        const int sentencias[] = {
            pg.fPrepara(fSqlPg("UPDATE CLineGan SET Peso = 450, PtsKilo = 2, Situacion = 'A', seCertifica = 'N' "
                               "WHERE NumProvi = $1 AND IdExp = '99'")),
            pg.fPrepara(fSqlPg("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, "
                               "IdExp, PrecioKiloC) SELECT Codigo, GuiaBaja, 0, 450, 2, '', '99', 0 FROM (") +
                        lineas + ") l"),
            pg.fPrepara(fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) SELECT "
                               "'99', Codigo, '2024-05-10 00:00:00', 450, 'Ultima Pesada', '0001', 'L1' FROM (") +
                        lineas + ") l"),
            pg.fPrepara(fSqlPg("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaBaja, Fecha, "
                               "GuiaBaja, IdExp) SELECT 1 + (n - 1) / 20, 1 + (n - 1) % 20, n, Codigo, 'B', "
                               "'2024-05-10 00:00:00', '2024-05-10 00:00:00', GuiaBaja, '99' FROM (SELECT Codigo, "
                               "GuiaBaja, row_number() OVER (ORDER BY Codigo) AS n FROM (") +
                        lineas + ") l) m"),
            pg.fPrepara(fSqlPg("DELETE FROM Ganado WHERE IdExp = '99' AND Codigo IN (SELECT Codigo FROM (") + lineas +
                        ") l)")};
        const std::string numero = kNumero.toStdString();
        for (int s : sentencias) pg.fPaso(s, {numero.c_str()});
        pg.fEjecuta(fSqlPg("UPDATE CCabeGan SET Situacion = 'A', TotPeso = 450000 WHERE IdExp = '99'").c_str());
    });
}

// The sale's rows by the fewest raw libpq statements: as BM_CrudoPgConjunto, but each document line
// takes its own values from the window's rows (weight, price, slaughter number, certification:
// one list bound for the whole document, as the window hands them over), its remark appended and
// its number moved to the guide by the same statement; the other tables from the lines so written.
void BM_CrudoPgVenta(benchmark::State& estado) {
    pPasaAlServidor();
    gPrevios = 0;
    if (!fPreparaSesion()) return estado.SkipWithError("no server data folder");
    const clsVentaDefinitiva v = fVentaPrueba(kNumero, QStringLiteral("G-BENCH"), kAnimales);
    pCrudoPg(estado, pDocumento, [&v](clsCrudoPg& pg) {
        std::string lista;
        for (int i = 0; i < kAnimales; ++i) {
            const int k = 5 * i;
            lista += (i ? ", (" : "(") + std::string("$") + std::to_string(k + 3) + "::citext, $" + std::to_string(k + 4) +
                     "::float8, $" + std::to_string(k + 5) + "::float8, $" + std::to_string(k + 6) + ", $" +
                     std::to_string(k + 7) + ")";
        }
        const int linea = pg.fPrepara(
            fSqlPg("UPDATE CLineGan AS L SET Matadero = '', FechaBaj = '2024-05-12 00:00:00', Peso = V.peso, "
                   "PtsKilo = V.precio, CausaBaj = '01', Destino = '01', GuiaBaja = $2, NumSacrif = V.sacrificio, "
                   "Situacion = 'A', seCertifica = V.certi, Observa = COALESCE(L.Observa, '') || E'\\r\\n#-', "
                   "NumProvi = $2 FROM (VALUES ") +
            lista + ") AS V (codigo, peso, precio, sacrificio, certi) WHERE L.NumProvi = $1 AND L.IdExp = '99' AND "
                    "L.Codigo = V.codigo");
        std::vector<std::string> textos;
        textos.reserve(size_t(5 * kAnimales + 2));
        textos.push_back(kNumero.toStdString());
        textos.push_back(v.fGuia().toStdString());
        for (const clsFilaVenta& f : v.filas)
            for (const QString& t : {f.codigo, f.peso, f.precio, f.sacrificio, f.certi}) textos.push_back(t.toStdString());
        std::vector<const char*> valores;
        for (const std::string& t : textos) valores.push_back(t.c_str());
        pg.fPaso(linea, valores);
        const std::string lineas = fSqlPg("SELECT Codigo, GuiaBaja FROM CLineGan WHERE NumProvi = $1 AND IdExp = '99'");
        const int sentencias[] = {
            pg.fPrepara(fSqlPg("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, "
                               "IdExp, PrecioKiloC) SELECT Codigo, GuiaBaja, 0, 450, 2, '', '99', 0 FROM (") +
                        lineas + ") l"),
            pg.fPrepara(fSqlPg("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) SELECT "
                               "'99', Codigo, '2024-05-12 00:00:00', 450, 'Ultima Pesada', '0001', 'L1' FROM (") +
                        lineas + ") l"),
            pg.fPrepara(fSqlPg("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaBaja, Fecha, "
                               "GuiaBaja, IdExp) SELECT 1 + (n - 1) / 20, 1 + (n - 1) % 20, n, Codigo, 'B', "
                               "'2024-05-12 00:00:00', '2024-05-12 00:00:00', GuiaBaja, '99' FROM (SELECT Codigo, "
                               "GuiaBaja, row_number() OVER (ORDER BY Codigo) AS n FROM (") +
                        lineas + ") l) m"),
            pg.fPrepara(fSqlPg("DELETE FROM Ganado WHERE IdExp = '99' AND Codigo IN (SELECT Codigo FROM (") + lineas +
                        ") l)")};
        const std::string guia = v.fGuia().toStdString();
        for (int s : sentencias) pg.fPaso(s, {guia.c_str()});
        pg.fEjecuta(fSqlPg("UPDATE CCabeGan SET Situacion = 'A', TotPeso = 450000 WHERE IdExp = '99'").c_str());
    });
}

}  // namespace

// the empty farm first; then the rounds over the farm's sizes (main), the raw baseline beside the
// program on each size: the raw statements' own growth is what the larger file costs under the
// same plans
BENCHMARK(BM_BajaDefinitiva)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0);
BENCHMARK(BM_Venta)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0);
BENCHMARK(BM_Directo)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0);
BENCHMARK(BM_DirectoCompleto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImprimeBaja)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImprimeVenta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImprimePlano)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    // the data folder before the rounds: the session outlives what it opens
    fPreparaSesion();
    clsCrecimiento crecimiento({0, 10000, 100000},
                               {{"BM_BajaDefinitiva", pMideBaja},
                                {"BM_Venta", pMideVenta},
                                {"BM_Directo", pDirecto},
                                {"BM_DirectoImpreso", pDirectoImpreso}});
    crecimiento.pRegistra();
    // after the embedded back-end: the session moves to the server's farm
    pRegistraServidor("BM_BajaDefinitivaServidor",
                      [](benchmark::State& e) {
                          pPasaAlServidor();
                          pMideBaja(e, 0);
                      },
                      BM_CrudoPg);
    // the sale completion on the server's empty farm, beside the same raw libpq statements
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_VentaServidor",
                                     [](benchmark::State& e) {
                                         pPasaAlServidor();
                                         pMideVenta(e, 0);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    // and the same rows by the fewest raw statements
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_CrudoPgConjunto", BM_CrudoPgConjunto)->Unit(benchmark::kMillisecond)->Iterations(3);
    // and the sale's rows so, each line with its own values
    if (fHayServidorBench())
        benchmark::RegisterBenchmark("BM_CrudoPgVenta", BM_CrudoPgVenta)->Unit(benchmark::kMillisecond)->Iterations(3);
    // then the rounds over the server farm's sizes, the raw libpq statements beside both saves
    const auto enServidor = [](void (*mide)(benchmark::State&, int)) {
        return [mide](benchmark::State& e, int n) {
            pPasaAlServidor();
            mide(e, n);
        };
    };
    clsCrecimiento crecimientoServidor({0, 10000, 100000},
                                    {{"BM_BajaDefinitivaServidor", enServidor(pMideBaja)},
                                     {"BM_VentaServidor", enServidor(pMideVenta)},
                                     {"BM_CrudoPg", pCrudoPgCrecida}},
                                    true);
    if (fHayServidorBench()) crecimientoServidor.pRegistra();
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_BajaDefinitiva/0", "BM_Directo/0");
    benchmark::RunSpecifiedBenchmarks(&informe);
    // the first raw baseline leaves out most of the save's work and its document's print: its
    // ratio is printed without a target (the lines "with its document" below carry it)
    const char* const primera = "the first raw baseline, prepared statements writing 9 of the book line's 49 columns "
                                "(no census or document lines read, no pen period, counters or totals, no print)";
    if (informe.base > 0)
        std::printf("definitive exit of 1,000 animals / %s: %.2fx\n", primera, informe.medido / informe.base);
    if (informe.medido > 0) std::printf("definitive exit of 1,000 animals: %.0f ms (target < 1000 ms)\n", informe.medido);
    const double venta = informe.fRazon("BM_Venta/0", "BM_Directo/0");
    if (venta > 0) {
        std::printf("sale completion of 1,000 animals / %s: %.2fx\n", primera, venta);
        std::printf("sale completion of 1,000 animals: %.0f ms (target < 1000 ms)\n", informe.t["BM_Venta/0"]);
    }
    // the save alone: the program's time less its document's print, which the raw statements leave
    // out; beside the first raw baseline and the one doing the save's whole work
    for (const auto& [texto, medido, impreso] : {std::tuple{"definitive exit", "BM_BajaDefinitiva/0", "BM_ImprimeBaja"},
                                                 std::tuple{"sale completion", "BM_Venta/0", "BM_ImprimeVenta"}}) {
        const auto m = informe.t.find(medido), i = informe.t.find(impreso), d = informe.t.find("BM_Directo/0"),
                   c = informe.t.find("BM_DirectoCompleto");
        if (m == informe.t.end() || i == informe.t.end() || d == informe.t.end() || d->second <= 0) continue;
        std::printf("%s of 1,000 animals: its document's print alone %.0f ms; the save without it %.0f ms, "
                    "/ raw prepared statements: %.2fx\n",
                    texto, i->second, m->second - i->second, (m->second - i->second) / d->second);
        if (c != informe.t.end() && c->second > 0)
            std::printf("%s of 1,000 animals without its print / raw statements doing the save's whole work "
                        "(%.0f ms): %.2fx\n",
                        texto, c->second, (m->second - i->second) / c->second);
    }
    {
        const auto i = informe.t.find("BM_ImprimeBaja"), v = informe.t.find("BM_ImprimeVenta"),
                   p = informe.t.find("BM_ImprimePlano");
        if (p != informe.t.end() && p->second > 0) {
            if (i != informe.t.end())
                std::printf("definitive exit's document print alone / a plain QPdfWriter of its pages (%.0f ms): %.2fx\n",
                            p->second, i->second / p->second);
            if (v != informe.t.end())
                std::printf("sale completion's document print alone / a plain QPdfWriter of its pages (%.0f ms): %.2fx\n",
                            p->second, v->second / p->second);
        }
    }
    crecimiento.pImprimeTabla(informe, "definitive exit and sale completion of 1,000 animals");
    // the save as the user waits for it, its print included, beside raw statements that do the
    // whole save's work and then draw its pages on a plain QPdfWriter, on each farm's size
    for (const char* guarda : {"BM_BajaDefinitiva", "BM_Venta"})
        for (int n : {0, 10000, 100000}) {
            const double programa = crecimiento.fMediana(informe, guarda, n, false).mediana;
            const double crudo = crecimiento.fMediana(informe, "BM_DirectoImpreso", n, false).mediana;
            if (programa > 0 && crudo > 0)
                std::printf("%s of 1,000 animals with its document / raw statements doing the save's whole work and a "
                            "plain QPdfWriter of its pages: %.2fx (target <= 3.0x), on a farm of %d other animals "
                            "(medians: program %.1f ms, raw %.1f ms)\n",
                            guarda[3] == 'B' ? "definitive exit" : "sale completion", programa / crudo, n,
                            programa, crudo);
        }
    crecimiento.pImprimeCrece(informe, "definitive exit", "BM_BajaDefinitiva", "BM_Directo", 1.3);
    crecimiento.pImprimeCrece(informe, "sale completion", "BM_Venta", "BM_Directo", 1.3);
    if (fHayServidorBench()) {
        crecimientoServidor.pImprimeTabla(informe, "definitive exit and sale completion of 1,000 animals on the server");
        crecimientoServidor.pImprimeCrece(informe, "definitive exit", "BM_BajaDefinitivaServidor", "BM_CrudoPg", 1.3);
        crecimientoServidor.pImprimeCrece(informe, "sale completion", "BM_VentaServidor", "BM_CrudoPg", 1.3);
    }
    const double servidor = informe.fRazon("BM_BajaDefinitivaServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("definitive exit of 1,000 animals on the server / raw libpq statements: %.2fx (target <= 4.0x)\n",
                    servidor);
    const double ventaServidor = informe.fRazon("BM_VentaServidor", "BM_CrudoPg");
    if (ventaServidor > 0)
        std::printf("sale completion of 1,000 animals on the server / raw libpq statements: %.2fx (target <= 4.0x)\n",
                    ventaServidor);
    for (const auto& [texto, medido] : {std::pair{"definitive exit", "BM_BajaDefinitivaServidor"},
                                        std::pair{"sale completion", "BM_VentaServidor"}}) {
        const double r = informe.fRazon(medido, "BM_CrudoPgConjunto");
        if (r > 0)
            std::printf("%s of 1,000 animals on the server / the same rows by the fewest raw libpq statements "
                        "(one a table): %.2fx\n",
                        texto, r);
    }
    const double ventaPropia = informe.fRazon("BM_VentaServidor", "BM_CrudoPgVenta");
    if (ventaPropia > 0)
        std::printf("sale completion of 1,000 animals on the server / the sale's rows by the fewest raw libpq statements "
                    "(each line's own values in one list): %.2fx\n",
                    ventaPropia);
    pCierraServidorBench();
    return 0;
}
