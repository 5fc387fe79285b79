// Speed of three feed pieces on SQLite, each beside its raw baseline, ratios printed:
// - the feed-type cost consultation over 100,000 rows into the grid's model (texts, totals
//   lines) beside the raw sqlite3 steps of the same query and of the grouped totals;
// - the breeding advisor's file of 10,000 exits beside the raw join query with a plain write of
//   the same lines;
// - the grading workbook import of 988 rows beside raw prepared inserts of the same rows, with the
//   share of it that is the workbook's own read, and beside the same import done the plain raw
//   way (the workbook unzipped and walked, the same statements of each row).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QXmlStreamReader>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <minizip/unzip.h>
#include <string>
#include <vector>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include "CrudoPg.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "clsEscriturasPrueba.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "feeding/ConsultaTipoPienso.h"
#include "feeding/EnlaceAsesor.h"
#include "feeding/clsRomaneo.h"
#include "platform/EnlaceSqlite.h"
#include "platform/UnidadTrabajo.h"
#include "platform/LibroCalculo.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// Changing a count has knock-on effects. The report texts in main spell out 100,000, 10,000 and
// 988 by hand, and 988 graded rows starting at sheet row 13 end exactly at row 1000, which is the
// row limit BM_LeeLibro sets.
constexpr int kFilasPienso = 100000, kSalidas = 10000, kGraduadas = 988;

// Answers any message box with Aceptar at once, so an unattended run does not stop waiting for a
// user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// Filled once by fPrepara and released by hand at the end of main, while the QCoreApplication
// still exists. Left to static destruction, it would go only after main had returned.
std::unique_ptr<clsDatosPrueba> gDatos;
QTemporaryDir gDir;

// The raw statements go through the native handle of the connection gConFiches() gives, so they
// work on the same open database as the code they are compared with. A transaction opened through
// this handle is therefore also open for that connection.
sqlite3* fDb() { return fSqliteDe(gConFiches()); }

QString fLibro() { return gDir.filePath(S("romaneo.xlsx")); }

// Writes the grading sheet that both the import and the raw readers take as input. Column by
// column it holds date, number, animal code, carcass kilos, category and live kilos. The number
// goes in as text, so like the code and the category it ends up among the shared strings, while
// the date and the two weights are stored as plain numbers.
bool fEscribeLibro() {
    const QByteArray nombre = QFile::encodeName(fLibro());
    lxw_workbook* libro = workbook_new(nombre.constData());
    lxw_format* fecha = workbook_add_format(libro);
    format_set_num_format(fecha, "dd/mm/yyyy");
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Romaneo");
    lxw_datetime dia{2023, 12, 20, 0, 0, 0};
    for (int i = 0; i < kGraduadas; ++i) {
        // The library counts rows from 0, so 12 here is row 13 of the sheet, the first one the
        // readers look at. The last row, i = 987, lands on 999, which is sheet row 1000.
        const lxw_row_t f = lxw_row_t(12 + i);
        worksheet_write_datetime(hoja, f, 0, &dia, fecha);
        worksheet_write_string(hoja, f, 1, QString::number(i).toUtf8().constData(), nullptr);
        // Pads the number to ten digits, so i = 45 gives ES0000000045. fPrepara builds its codes
        // with the same pattern, which makes the 988 graded animals the first 988 seeded exits.
        worksheet_write_string(hoja, f, 2, QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')).toUtf8().constData(),
                               nullptr);
        worksheet_write_number(hoja, f, 3, 280 + i % 50, nullptr);
        worksheet_write_string(hoja, f, 4, "U2", nullptr);
        worksheet_write_number(hoja, f, 5, 500 + i % 40, nullptr);
    }
    // The file is only put on disk by the close, which also frees the workbook and its formats, so
    // the result of the close tells whether the sheet exists.
    return workbook_close(libro) == LXW_NO_ERROR;
}

// Builds the shared data on the first call and afterwards just returns the remembered result. The
// benchmarks call it before their timing loop, so the seeding cost does not enter any measured
// time.
bool fPrepara() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    // Set before the work starts, so a failed preparation is not tried again on top of half-made
    // data: later calls return false straight away.
    hecha = true;
    QString error;
    gDatos = fInstalacionAbierta(MotorBD::SQLite, error);
    if (!gDatos) return false;
    clsConexionBD& f = gConFiches();
    const QString farm = gConfiguracion().Explotacion;
    // One unit of work spans all the inserts below. Without it SQLite would commit row by row, and
    // seeding some 150,000 rows would take far longer.
    UnidadTrabajo unidad(f);
    QSqlQuery q(f.fBaseQt());
    q.prepare(f.fCalifica(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, Corral, TipoPienso, Proveedor, Kilos, "
                            "CosteKilos, CostePortes, Documento, FechaDocu) VALUES (?, ?, ?, ?, ?, 'PR1', ?, ?, ?, ?, ?)")));
    for (int i = 0; i < kFilasPienso; ++i) {
        // A thousand rows share each day, so the dates run over 100 days, from 1 January to 10
        // April 2023. With five feed types this makes 500 day-and-type groups of 200 rows, which
        // is what the grouped totals query returns.
        const QDate dia = QDate(2023, 1, 1).addDays(i / 1000);
        const QVariantList v = {farm, QStringLiteral("ES%1").arg(i % 10000, 10, 10, QLatin1Char('0')), dia,
                                QStringLiteral("%1").arg(i % 20, 4, 10, QLatin1Char('0')), QStringLiteral("T%1").arg(i % 5),
                                10.0 + i % 7, 4.25 + i % 3, 0.5, S("DOC") + QString::number(i / 1000), dia};
        // Values are bound by position, so the order of the list must follow the question marks.
        // The provider is a literal in the SQL and takes no place in the list: ten values fill
        // eleven columns.
        for (int k = 0; k < v.size(); ++k) q.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        if (!q.exec()) return false;
    }
    QSqlQuery h(f.fBaseQt());
    h.prepare(f.fCalifica(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FecNac, Raza, Sexo, "
                            "FechaAlta, PesoCompra, FechaBaja, GuiaBaja, CausaBaja) VALUES (1, ?, ?, ?, 'B', ?, ?, '01', ?, "
                            "?, ?, ?, 'GB1', 'V1')")));
    QSqlQuery p(f.fBaseQt());
    p.prepare(f.fCalifica(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoVivo, PesoCanal, IdExp) VALUES (?, 'GB1', ?, ?, ?)")));
    QSqlQuery pi(f.fBaseQt());
    pi.prepare(f.fCalifica(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) VALUES (?, ?, ?, 0, ?, '0001')")));
    for (int i = 0; i < kSalidas; ++i) {
        const QString codigo = QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0'));
        // The remainder keeps the exits between 1 January and 26 December 2023. All 10,000 thus
        // fall within the year the advisor's file is asked for, and BM_Enlace relies on that exact
        // count.
        const QDate baja = QDate(2023, 1, 1).addDays(i % 360);
        const QVariantList v = {i + 1, codigo, farm, baja, QDate(2022, 2, 1), i % 2 ? S("M") : S("H"), QDate(2022, 3, 1),
                                250.5 + i % 10, baja};
        for (int k = 0; k < v.size(); ++k) h.bindValue(k, fValorParaBD(MotorBD::SQLite, v[k]));
        const QVariantList w = {codigo, 520.0 + i % 30, 300.0 + i % 20, farm};
        for (int k = 0; k < w.size(); ++k) p.bindValue(k, fValorParaBD(MotorBD::SQLite, w[k]));
        if (!h.exec() || !p.exec()) return false;
        // Three feed lines for each animal, 30 days apart, with 400.5, 401.5 and 402.5 kilos. The
        // feed total of any exit is therefore 1204.5.
        for (int d = 0; d < 3; ++d) {
            const QVariantList x = {farm, codigo, QDate(2022, 4, 1).addDays(d * 30), 400.5 + d};
            for (int k = 0; k < x.size(); ++k) pi.bindValue(k, fValorParaBD(MotorBD::SQLite, x[k]));
            if (!pi.exec()) return false;
        }
    }
    // The workbook is written only if the commit succeeded, and the preparation counts as good
    // only when both did.
    bien = unidad.fConfirma() && fEscribeLibro();
    return bien;
}

// Loads the whole consultation into one model again and again. The columns are created once,
// before the loop, so only the filling is timed.
void BM_Consulta(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsModeloReport m;
    pCreaColumnasTipoPienso(m);
    for (auto _ : estado) {
        int n = 0;
        clsErrorBD error;
        // Demanding the exact row count keeps a partial or empty load from passing as a very fast
        // one.
        if (!pPonTotalesTipoPienso(m, {}, n, error) || n != kFilasPienso) estado.SkipWithError("load failed");
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

// Takes the SQL and its values from pDameSQLTipoPienso, so the baseline reads with the
// consultation's own query and follows any change made to it. Building the text stays outside the
// timed loop.
void BM_ConsultaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    QString sql;
    QVariantList valores;
    clsConexionBD& f = gConFiches();
    pDameSQLTipoPienso(f, {}, sql, valores);
    const QString totales = S("SELECT Fecha, TipoPienso, COUNT(*), SUM(Kilos), SUM(CosteKilos), SUM(CostePortes) "
                              "FROM DatosTipoPienso WHERE idExp = ? GROUP BY Fecha, TipoPienso");
    for (auto _ : estado) {
        const long long a = fLecturaCruda(f, totales, {gConfiguracion().Explotacion}), b = fLecturaCruda(f, sql, valores);
        // A negative result stands for a statement that could not be run, and the benchmark stops
        // there, since a ratio against it would mean nothing.
        if (a < 0 || b < 0) return estado.SkipWithError("prepare");
        benchmark::DoNotOptimize(a + b);
    }
}

void BM_Enlace(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QString ruta = gDir.filePath(S("enlace.cvs"));
    for (auto _ : estado) {
        QVector<tFilaEnlace> filas;
        QString error;
        // The checks run from left to right, so the file is written only after the selection has
        // succeeded with all 10,000 exits. The writer receives the count less one, here 9999.
        if (!fSeleccionaEnlace(QDate(2023, 1, 1), QDate(2023, 12, 31), filas, error) || filas.size() != kSalidas ||
            !Variant_a_Csv(ruta, filas, int(filas.size()) - 1, 2023, error))
            estado.SkipWithError("export failed");
    }
}

void BM_EnlaceCrudo(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    // The feed lines are summed by animal before the join. Joined directly, the three lines of
    // each animal would give three output rows per exit. The date filter stops before 1 January
    // 2024 instead of at 31 December, so a stored date that carries a time on the last day is
    // still included.
    const QByteArray sql =
        gConFiches()
            .fCalifica(S("SELECT H.Codigo, H.FecNac, H.Raza, H.Sexo, H.FechaAlta, H.PesoCompra, H.FechaBaja, C.EsMuerte, "
                         "P.PesoVivo, P.PesoCanal, F.Total FROM HistGana H "
                         "LEFT JOIN PesosSalida P ON P.Codigo = H.Codigo AND P.GuiaBaja = H.GuiaBaja AND P.IdExp = H.IdExp "
                         "LEFT JOIN Causas C ON C.Codigo = H.CausaBaja "
                         "LEFT JOIN (SELECT CodAnimal, SUM(Pienso) AS Total FROM Piensos WHERE IdExp = ?1 GROUP BY CodAnimal) F "
                         "ON F.CodAnimal = H.Codigo "
                         "WHERE H.Alta_Baja = 'B' AND H.IdExp = ?1 AND H.Fecha >= '2023-01-01' AND H.Fecha < '2024-01-01'"))
            .toUtf8();
    const QByteArray farm = gConfiguracion().Explotacion.toUtf8();
    const QString ruta = gDir.filePath(S("crudo.cvs"));
    for (auto _ : estado) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(fDb(), sql.constData(), -1, &s, nullptr) != SQLITE_OK) return estado.SkipWithError("prepare");
        // ?1 appears twice in the query but is one parameter, so a single bind serves both places.
        // SQLITE_STATIC makes no copy: farm has to stay alive and unchanged while the statement is
        // in use, which holds as it is declared outside the loop.
        sqlite3_bind_text(s, 1, farm.constData(), -1, SQLITE_STATIC);
        // The lines are gathered in memory and go to disk in a single write, so the baseline pays
        // for one large write and not for 10,000 small ones.
        QByteArray salida;
        char linea[512];
        while (sqlite3_step(s) == SQLITE_ROW) {
            const int n = std::snprintf(linea, sizeof linea, "\"%s\";%s;\"%s\";\"%s\";%s;%.2f;%s;%s;%.2f;%.2f;%.2f;2023\r\n",
                                        sqlite3_column_text(s, 0), sqlite3_column_text(s, 1), sqlite3_column_text(s, 2),
                                        sqlite3_column_text(s, 3), sqlite3_column_text(s, 4), sqlite3_column_double(s, 5),
                                        sqlite3_column_text(s, 6), sqlite3_column_text(s, 7), sqlite3_column_double(s, 8),
                                        sqlite3_column_double(s, 9), sqlite3_column_double(s, 10));
            salida.append(linea, n);
        }
        sqlite3_finalize(s);
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::WriteOnly) || fichero.write(salida) < 0) return estado.SkipWithError("write");
    }
}

void BM_Importa(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        // A new object for each pass, so nothing kept in it carries over. The database does carry
        // over: from the second pass on, the same 988 animals have already been graded.
        clsRomaneo r;
        clsAvisos avisos;
        if (!r.pInserta_Fichero_Romaneo(fLibro(), 0, avisos)) estado.SkipWithError("import failed");
    }
}

// The workbook read alone (what the import does before it writes anything).
void BM_LeeLibro(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsLibroCalculo::Limites limites;
    // The limits match the sheet exactly: its last row is 1000 and its last column the sixth.
    limites.filas = 1000;
    limites.columnas = 6;
    for (auto _ : estado) {
        QString error;
        auto libro = clsLibroCalculo::fAbre(fLibro(), &error, limites);
        if (!libro) return estado.SkipWithError("workbook");
        double t = 0;
        // Rows and columns count from 1 here, unlike in the writer. The loop touches 988 x 6 =
        // 5928 cells, and the sum gives the reads a result that the compiler cannot discard.
        for (int r = 13; r < 13 + kGraduadas; ++r)
            for (int c = 1; c <= 6; ++c) t += libro->fCelda(r, c).isValid();
        benchmark::DoNotOptimize(t);
    }
}

// The barest baseline: a delete and an insert for each animal in one transaction, with values
// computed on the spot. The delete lets the passes repeat without piling up rows, as the second
// pass removes what the first one inserted.
void BM_InsercionesCrudas(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QByteArray borra = gConFiches().fCalifica(S("DELETE FROM Romaneo WHERE Codigo = ? AND IdExp = ?")).toUtf8();
    const QByteArray inserta = gConFiches()
                                   .fCalifica(S("INSERT INTO Romaneo (Codigo, Fecha, Numero, Peso, Oreo, Rendimiento, "
                                                "Categoria, PesoSali, IdExp) VALUES (?, '2023-12-20 00:00:00', ?, ?, 0, ?, "
                                                "'U2', ?, ?)"))
                                   .toUtf8();
    const QByteArray farm = gConfiguracion().Explotacion.toUtf8();
    for (auto _ : estado) {
        sqlite3_exec(fDb(), "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *b = nullptr, *i = nullptr;
        sqlite3_prepare_v2(fDb(), borra.constData(), -1, &b, nullptr);
        sqlite3_prepare_v2(fDb(), inserta.constData(), -1, &i, nullptr);
        for (int n = 0; n < kGraduadas; ++n) {
            const QByteArray codigo = QStringLiteral("ES%1").arg(n, 10, 10, QLatin1Char('0')).toLatin1();
            // The code is a temporary of this turn of the loop, so SQLite is told to take its own
            // copy. The farm outlives the statements and is bound without one.
            sqlite3_bind_text(b, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(b, 2, farm.constData(), -1, SQLITE_STATIC);
            sqlite3_step(b);
            // A statement has to be reset before it can be bound and stepped again. The reset
            // keeps the bound values, but they are all bound again in the next turn anyway.
            sqlite3_reset(b);
            sqlite3_bind_text(i, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(i, 2, QByteArray::number(n).constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(i, 3, 280 + n % 50);
            // The yield is carcass kilos over live kilos as a percentage. For n = 0 it is 280 /
            // 500 * 100 = 56, and for n = 45 it is 325 / 505 * 100, about 64.36. The 280.0 forces
            // floating-point division; with whole numbers the quotient would be 0.
            sqlite3_bind_double(i, 4, (280.0 + n % 50) / (500 + n % 40) * 100);
            sqlite3_bind_double(i, 5, 500 + n % 40);
            sqlite3_bind_text(i, 6, farm.constData(), -1, SQLITE_STATIC);
            if (sqlite3_step(i) != SQLITE_DONE) return estado.SkipWithError("insert");
            sqlite3_reset(i);
        }
        sqlite3_finalize(b);
        sqlite3_finalize(i);
        sqlite3_exec(fDb(), "COMMIT", nullptr, nullptr, nullptr);
    }
}

// The same import the plain raw way: the sheet and its shared texts unzipped (minizip) and walked
// with a plain XML reader, the exit guides of the day read once, then in one transaction for each
// row the former grading deleted, the carcass kilos put into the sale-weight row and the grading
// inserted, each statement prepared once (sqlite3).
QByteArray fParteZip(unzFile zip, const char* nombre) {
    QByteArray datos;
    if (unzLocateFile(zip, nombre, 0) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) return datos;
    char trozo[65536];
    int n = 0;
    while ((n = unzReadCurrentFile(zip, trozo, sizeof trozo)) > 0) datos.append(trozo, n);
    unzCloseCurrentFile(zip);
    return datos;
}

// One graded animal as read from the sheet. A cell that is absent leaves its field at zero or
// empty. The day is the spreadsheet's serial day number, still to be turned into a date.
struct tFilaCruda {
    double dia = 0, peso = 0, salida = 0;
    QByteArray numero, codigo, categoria;
};
// The animals' rows of the workbook read the plain way (minizip and a plain XML reader).
std::vector<tFilaCruda> fFilasCrudas() {
    std::vector<tFilaCruda> filas;
    unzFile zip = unzOpen64(QFile::encodeName(fLibro()).constData());
    if (!zip) return filas;
    const QByteArray textos = fParteZip(zip, "xl/sharedStrings.xml"), hoja = fParteZip(zip, "xl/worksheets/sheet1.xml");
    unzClose(zip);
    QStringList compartidos;
    // The list is indexed by position, because a text cell holds only the number of its shared
    // string. This works while each shared entry has a single t element, as the plain strings
    // written by fEscribeLibro do. Text in several formatted runs would shift the numbering.
    for (QXmlStreamReader x(textos); !x.atEnd();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
            compartidos << x.readElementText();
    // The current row, column and kind of cell are remembered from the enclosing elements, since
    // the value element that comes later carries none of them itself.
    int fila = 0, columna = 0;
    bool compartido = false;
    for (QXmlStreamReader x(hoja); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (x.name() == QLatin1String("row")) {
            fila = x.attributes().value(QLatin1String("r")).toInt();
            // Rows above 13 are heading space and get no entry. The same test guards the value
            // branch below, so filas.back() is reached only once an entry exists.
            if (fila >= 13) filas.emplace_back();
        } else if (x.name() == QLatin1String("c")) {
            // Only the first letter of the reference is used: C13 gives 'C' - 'A' + 1 = 3. That is
            // enough for columns A to F; a two-letter column would be taken for the one named by
            // its first letter.
            columna = x.attributes().value(QLatin1String("r")).at(0).unicode() - 'A' + 1;
            compartido = x.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (x.name() == QLatin1String("v") && fila >= 13) {
            const QString v = x.readElementText();
            tFilaCruda& f = filas.back();
            // In a shared cell the value is an index into the texts, otherwise it is the content
            // itself. An index outside the list gives an empty text, as value() does not fail.
            const QByteArray texto = compartido ? compartidos.value(v.toInt()).toUtf8() : v.toUtf8();
            switch (columna) {
            case 1: f.dia = v.toDouble(); break;
            case 2: f.numero = texto; break;
            case 3: f.codigo = texto; break;
            case 4: f.peso = v.toDouble(); break;
            case 5: f.categoria = texto; break;
            case 6: f.salida = v.toDouble(); break;
            }
        }
    }
    return filas;
}

void BM_ImportaCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    const QByteArray farm = gConfiguracion().Explotacion.toUtf8();
    // Prepares a statement on the benchmark's database after passing the SQL through fCalifica.
    // Whoever calls it has to finalize what it returns.
    const auto prepara = [](const QString& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(fDb(), gConFiches().fCalifica(sql).toUtf8().constData(), -1, &s, nullptr);
        return s;
    };
    for (auto _ : estado) {
        const std::vector<tFilaCruda> filas = fFilasCrudas();
        if (int(filas.size()) != kGraduadas) return estado.SkipWithError("rows");
        // The date of the first row serves for the whole sheet, since the writer puts the same day
        // in every row. Serial day 45280 counted from 30 December 1899 is 20 December 2023. The
        // zeros in the format are not date codes, so they come out as written and give the
        // midnight time.
        const QByteArray dia =
            QDate(1899, 12, 30).addDays(qint64(filas.front().dia)).toString(S("yyyy-MM-dd 00:00:00")).toUtf8();
        // Takes the write lock at the start, so the guides are read and the rows written under one
        // transaction with no later upgrade from reader to writer.
        sqlite3_exec(fDb(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Exit guides of the day by animal code, so each row costs a lookup in memory and not a
        // query. By the seeded dates 27 animals leave on 20 December, from number 353 to 9713 in
        // steps of 360, and only 353 and 713 of them are in the workbook. The texts are copied
        // into strings because SQLite's pointers last only until the next step.
        std::map<std::string, std::string> guias;
        sqlite3_stmt* g = prepara(S("SELECT Codigo, GuiaBaja FROM HistGana WHERE FechaBaja = ? AND IdExp = ?"));
        sqlite3_bind_text(g, 1, dia.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(g, 2, farm.constData(), -1, SQLITE_STATIC);
        while (sqlite3_step(g) == SQLITE_ROW)
            guias.emplace(reinterpret_cast<const char*>(sqlite3_column_text(g, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(g, 1)));
        sqlite3_finalize(g);
        sqlite3_stmt* b = prepara(S("DELETE FROM Romaneo WHERE Codigo = ? AND IdExp = ?"));
        sqlite3_stmt* c = prepara(S("UPDATE PesosSalida SET PesoCanal = ? WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"));
        sqlite3_stmt* i = prepara(S("INSERT INTO Romaneo (Codigo, Fecha, Numero, Peso, Oreo, Rendimiento, Categoria, PesoSali, "
                                    "IdExp) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)"));
        for (const tFilaCruda& f : filas) {
            const auto guia = guias.find(f.codigo.toStdString());
            // No text is copied in this loop: the rows, the day, the farm and the guides all
            // outlive the statements, and the map is not changed while its strings are bound.
            sqlite3_bind_text(b, 1, f.codigo.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(b, 2, farm.constData(), -1, SQLITE_STATIC);
            sqlite3_step(b);
            sqlite3_reset(b);
            sqlite3_bind_double(c, 1, f.peso);
            sqlite3_bind_text(c, 2, f.codigo.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(c, 3, guia == guias.end() ? "" : guia->second.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(c, 4, farm.constData(), -1, SQLITE_STATIC);
            // An update that finds no sale-weight row is not an error in SQL, so the loop goes on
            // to the insert whether or not a row was changed.
            sqlite3_step(c);
            sqlite3_reset(c);
            sqlite3_bind_text(i, 1, f.codigo.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(i, 2, dia.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(i, 3, f.numero.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_double(i, 4, f.peso);
            // A live weight of zero, which is also what a missing cell leaves, gives a yield of 0
            // and avoids the division.
            sqlite3_bind_double(i, 5, f.salida ? f.peso / f.salida * 100 : 0);
            sqlite3_bind_text(i, 6, f.categoria.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_double(i, 7, f.salida);
            sqlite3_bind_text(i, 8, farm.constData(), -1, SQLITE_STATIC);
            if (sqlite3_step(i) != SQLITE_DONE) return estado.SkipWithError("insert");
            sqlite3_reset(i);
        }
        sqlite3_finalize(b);
        sqlite3_finalize(c);
        sqlite3_finalize(i);
        sqlite3_exec(fDb(), "COMMIT", nullptr, nullptr, nullptr);
    }
}

// On the server: the same import beside the same work by raw libpq statements (the workbook read
// the plain way, the guides of the day read, each row's delete, weight and insert prepared once).
void BM_ImportaPg(benchmark::State& estado) {
    // The local preparation goes first, because it writes the workbook this import reads. If it
    // fails, no server session is asked for.
    if (!fPrepara() || !fSesionServidorBench()) return estado.SkipWithError("no server session");
    for (auto _ : estado) {
        clsRomaneo r;
        clsAvisos avisos;
        if (!r.pInserta_Fichero_Romaneo(fLibro(), 0, avisos)) return estado.SkipWithError("import failed");
    }
}

// Reads the workbook that fPrepara leaves on disk and does not call fPrepara itself. Without that
// file fFilasCrudas returns nothing and the body ends before preparing any statement.
void BM_CrudoPg(benchmark::State& estado) {
    const std::string farm = gConfiguracion().Explotacion.toStdString();
    pCrudoPg(estado, [] {}, [&](clsCrudoPg& pg) {
        const std::vector<tFilaCruda> filas = fFilasCrudas();
        if (filas.empty()) return;
        const std::string dia =
            QDate(1899, 12, 30).addDays(qint64(filas.front().dia)).toString(S("yyyy-MM-dd 00:00:00")).toStdString();
        const int g = pg.fPrepara(fSqlPg("SELECT Codigo, GuiaBaja FROM HistGana WHERE FechaBaja = $1 AND IdExp = $2"));
        const int b = pg.fPrepara(fSqlPg("DELETE FROM Romaneo WHERE Codigo = $1 AND IdExp = $2"));
        const int c = pg.fPrepara(fSqlPg("UPDATE PesosSalida SET PesoCanal = $1 WHERE Codigo = $2 AND GuiaBaja = $3 AND IdExp = $4"));
        const int i = pg.fPrepara(fSqlPg("INSERT INTO Romaneo (Codigo, Fecha, Numero, Peso, Oreo, Rendimiento, Categoria, "
                                         "PesoSali, IdExp) VALUES ($1, $2, $3, $4, 0, $5, $6, $7, $8)"));
        pg.fPaso(g, {dia.c_str(), farm.c_str()});
        for (const tFilaCruda& f : filas) {
            // The parameters travel as text, and std::to_string writes six decimals, so a yield of
            // 56 goes as 56.000000. The strings are named variables because the calls below
            // receive bare pointers into them.
            const std::string peso = std::to_string(f.peso), salida = std::to_string(f.salida),
                              rendimiento = std::to_string(f.salida ? f.peso / f.salida * 100 : 0);
            pg.fPaso(b, {f.codigo.constData(), farm.c_str()});
            pg.fPaso(c, {peso.c_str(), f.codigo.constData(), "", farm.c_str()});
            pg.fPaso(i, {f.codigo.constData(), dia.c_str(), f.numero.constData(), peso.c_str(), rendimiento.c_str(),
                         f.categoria.constData(), salida.c_str(), farm.c_str()});
        }
    });
}

}  // namespace

// Benchmarks run in the order of registration, so each baseline comes before the piece it is
// compared with, and the first one run triggers the preparation. The fixed iteration count stops
// the library from choosing its own number of passes.
BENCHMARK(BM_ConsultaCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Consulta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EnlaceCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Enlace)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsercionesCrudas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LeeLibro)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Importa)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // Qt needs the application object before it loads its SQL driver plugins, so it is created
    // ahead of anything that may open a database.
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    // The handler is installed by address, so it is a local of main that lives until the program
    // has finished with the data.
    pInstalaMensajes(&sinDialogos);
    gSesion().formatoImporte = S("###,###,##0.00");
    benchmark::Initialize(&argc, argv);
    pRegistraServidor("BM_ImportaPg", BM_ImportaPg, BM_CrudoPg);
    // Receives the results while the benchmarks run and keeps the times by name. The ratios below
    // can therefore be asked for only after the run, and with the same names the benchmarks were
    // registered under.
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("feed-type cost consultation, 100,000 rows / raw query: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Consulta", "BM_ConsultaCruda"));
    std::printf("breeding advisor's file, 10,000 exits / raw join and plain write: %.2fx (target <= 2.0x)\n",
                informe.fRazon("BM_Enlace", "BM_EnlaceCrudo"));
    std::printf("grading import, 988 rows / the first raw baseline, a delete and an insert of each row (no "
                "workbook read, no guides read): %.2fx\n",
                informe.fRazon("BM_Importa", "BM_InsercionesCrudas"));
    std::printf("grading import, 988 rows / the same import raw (workbook unzipped and walked, guides read, "
                "delete, weight and insert of each row): %.2fx (target <= 3.0x)\n",
                informe.fRazon("BM_Importa", "BM_ImportaCruda"));
    if (fHayServidorBench())
        std::printf("grading import on the server / the same import by raw libpq statements: %.2fx (target <= 4.0x)\n",
                    informe.fRazon("BM_ImportaPg", "BM_CrudoPg"));
    // how much of that is the workbook's own read, which the raw inserts do not do
    const auto t = informe.t;
    // Splits the import's ratio in two by taking the workbook read, measured alone, from the whole
    // import. With 30 ms for the import, 20 ms for the read and 5 ms for the raw inserts, it
    // prints 4.00x for the read and 2.00x for the writes.
    if (t.count("BM_Importa") && t.count("BM_LeeLibro") && t.at("BM_InsercionesCrudas") > 0)
        std::printf("  of it the workbook read: %.2fx; the writes alone: %.2fx\n",
                    t.at("BM_LeeLibro") / t.at("BM_InsercionesCrudas"),
                    (t.at("BM_Importa") - t.at("BM_LeeLibro")) / t.at("BM_InsercionesCrudas"));
    // Closing goes from the sessions to the data: the server session first, then the test session,
    // and last the object that holds the test installation.
    pCierraServidorBench();
    pCierraSesionPrueba();
    gDatos.reset();
    return 0;
}
