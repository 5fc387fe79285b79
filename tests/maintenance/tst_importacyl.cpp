// The regional census workbook's import on the embedded back-end (where command 1196 opens it
// for a farm of region "2"): workbooks the test writes and one .xls beside it; the census cards
// and register-book lines written into each farm's file (sex, breed, short code, sheet, line,
// order numbers running over the farms), what is already there passed over, the workbook
// refused whole (unknown farm, a date or a text that does not fit) with nothing written, rows
// without a breed left out and named; a farm whose write is refused, or whose process is killed
// before its commit, left as it was, a second run completing the workbook; the window's folder
// tree, file list and pattern driven as a user does.

#include <xlsxwriter.h>

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeView>
#include <QtTest>
#include <cstdio>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "maintenance/ImportaCensoCyL.h"
#include "maintenance/ui/ImportarCyL.h"
#include "maintenance/ui/SelectorFicheros.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "masters/Explotaciones.h"
#include "platform/TextoFuente.h"

namespace {

const QChar CR(QLatin1Char('\r'));
// The text shown when an import ends well, and also when the workbook turned out to hold no
// animals.
const QString kFin = QStringLiteral("Proceso finalizado correctamente\rAhora debe regenerar contadores para reorganizar registros");

// The type held in valor decides the kind of cell written: a QDate gives a date, an int or a
// double a number, and anything else a text. A date given as text thus stays a text, which the
// refusal tests use.
struct tCelda {
    int fila, columna;  // from 1
    QVariant valor;
};

// A workbook of one sheet with those cells (dates with a date format).
bool fEscribeLibro(const QString& ruta, const QVector<tCelda>& celdas) {
    // Kept in a variable because workbook_new receives a bare pointer, which has to stay valid
    // during the call.
    const QByteArray nombre = QFile::encodeName(ruta);
    lxw_workbook* libro = workbook_new(nombre.constData());
    if (!libro) return false;
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
    lxw_format* fecha = workbook_add_format(libro);
    // A workbook stores a date as a plain number; the format is what lets a reader tell it from
    // one.
    format_set_num_format(fecha, "dd/mm/yyyy");
    // Cells are written in the order of the list, so a later cell at the same place replaces the
    // earlier one. The refusal tests spoil a good workbook by adding one cell at the end.
    for (const tCelda& c : celdas) {
        // The library counts from 0 and tCelda from 1: B3 is {3, 2} here and becomes row 2, column
        // 1.
        const lxw_row_t f = lxw_row_t(c.fila - 1);
        const lxw_col_t k = lxw_col_t(c.columna - 1);
        if (c.valor.typeId() == QMetaType::QDate) {
            const QDate d = c.valor.toDate();
            lxw_datetime t = {d.year(), d.month(), d.day(), 0, 0, 0};
            worksheet_write_datetime(hoja, f, k, &t, fecha);
        } else if (c.valor.typeId() == QMetaType::Double || c.valor.typeId() == QMetaType::Int) {
            worksheet_write_number(hoja, f, k, c.valor.toDouble(), nullptr);
        } else {
            worksheet_write_string(hoja, f, k, c.valor.toString().toUtf8().constData(), nullptr);
        }
    }
    // Closing is what writes the file, so a path that cannot be written shows up here. It also
    // frees the workbook, its sheet and its format, whatever the result.
    return workbook_close(libro) == LXW_NO_ERROR;
}

// The header B2 to B12.
QVector<tCelda> fCabecera() {
    // These values are shared by all the animals of a workbook: B3 becomes the entry date of cards
    // and lines, B10 the price and B11 the weight. B7 is filled with a guide that no expected row
    // contains, so an animal without its own guide is seen to stay without one. Row 13 holds the
    // titles, and the animals start on row 14.
    return {{1, 1, S("CENSO")},          {2, 2, S("GR1")},   {3, 2, QDate(2024, 3, 5)}, {4, 2, S("SERIE1")},
            {5, 2, S("P1")},             {6, 2, S("C")},     {7, 2, S("GUIAB7")},       {8, 2, S("T1")},
            {9, 2, S("R1")},             {10, 2, 250.5},     {11, 2, 300.0},            {12, 2, S("L9")},
            {13, 1, S("Crotal")}};
}

// An animal row: A, E, F, K (and J = K), L.
void pAnimal(QVector<tCelda>& c, int fila, const QString& codigo, const QString& sexo, const QString& raza,
             const QString& oficial, const QString& guia = QString()) {
    // The official code goes into both J and K; the messages of the refusals name K as the one
    // looked up.
    c << tCelda{fila, 1, codigo} << tCelda{fila, 5, sexo} << tCelda{fila, 6, raza} << tCelda{fila, 10, oficial}
      << tCelda{fila, 11, oficial};
    // Without a guide the cell is not written at all, instead of being written as an empty text.
    if (!guia.isEmpty()) c << tCelda{fila, 12, guia};
}

// Pads to ten digits: fCodigo(4) is "ES0000000004", whose last four digits are the short code
// "0004".
QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')); }

// The importing process: held (and killed there) before farm 02's commit.
int fImportador(const QString& carpeta, const QString& libro) {
    // Runs in the child process, where nobody could answer a dialogue, so messages are silenced
    // before the session is opened. The exit codes 2 and 3 tell a session that did not open from a
    // workbook that was not accepted; in both cases the parent never gets the line it waits for.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    tLibroCyL l;
    tErrorCyL e;
    if (!fLeeLibroCyL(libro, l, e)) return 3;
    // The callback is given the farm and a count, and a negative count marks the moment before
    // that farm's commit. Farm 01 has been committed by then, as it comes first.
    fImportaLibroCyL(l, [](const QString& farm, int hechas, int) {
        if (farm == QLatin1String("02") && hechas < 0) {
            // Output to a pipe is buffered, so without the flush the parent would not see the line
            // while this process sleeps.
            std::printf("retenido\n");
            std::fflush(stdout);
            // Long enough for the parent to kill the process here, with the rows of farm 02
            // written but not committed.
            QThread::msleep(60000);
        }
        return true;
    });
    return 0;
}

}  // namespace

// Three farms take part: "99" is the one the session works with, and "01" and "02" receive the
// animals, each in a file of its own. The tests look into those files through separate
// connections, so they see what was really committed.
class tst_importacyl : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    // Shared by all the tests and removed with the object, so workbooks of earlier tests are still
    // there. A test that counts files needs a folder of its own inside it.
    QTemporaryDir m_libros;

    QString fRutaLibro(const char* nombre) const { return m_libros.filePath(S(nombre)); }
    QString fFichero(const QString& farm) const { return m_datos->fRuta(S("Fiches") + farm + S(".db")); }
    // The census and the book of one farm's file, as text.
    QStringList fVolcado(const QString& farm) {
        // Opens the farm's file on a connection that lasts for this call. The cards come first,
        // marked G, and the book lines after them, marked H, each group sorted by code; the tests
        // pick rows by position and rely on that. A file that does not open gives the single row
        // "ERROR", which matches no expected dump.
        clsConexionBD c;
        if (!c.fAbreBDSobre(gConFiches(), fFichero(farm))) return {S("ERROR")};
        QStringList r;
        for (const QStringList& f : fFilasTexto(c, S("SELECT Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, "
                                                     "Procedencia, CausaAlt, GuiaAlta, NumHojCens, NumLote, Provisional, "
                                                     "CodMadre, PesoCompra, TotalPeso, PrecioCompra, TotalImpor, NumLidia, "
                                                     "ExplotaOrigen, ExplotaNacimiento, RazaTrabajo, TipoAnimal, "
                                                     "SerieLote, Granja FROM Ganado ORDER BY Codigo")))
            r << S("G ") + f.join(QLatin1Char('|'));
        for (const QStringList& f : fFilasTexto(c, S("SELECT Codigo, NumHoja, NumLinea, NumRegis, Alta_Baja, Sexo, Raza, "
                                                     "Explotacion, IdExp, Fecha, FechaAlta, GuiaAlta, NumAbre, FecNac, "
                                                     "NumUltHoj, Machos, Hembras FROM HistGana ORDER BY Codigo, NumRegis")))
            r << S("H ") + f.join(QLatin1Char('|'));
        return r;
    }
    // Gives -1 when the file cannot be opened, so that it differs from an empty table. The table
    // text may carry a WHERE after the name, as sinRazaYVacio does to count one animal.
    int fCuenta(const QString& farm, const QString& tabla) {
        clsConexionBD c;
        if (!c.fAbreBDSobre(gConFiches(), fFichero(farm))) return -1;
        return fCuentaFilas(c, tabla);
    }
    // A failed check here ends this helper and marks the test as failed, but does not stop the
    // test that called it.
    void pEnFarm(const QString& farm, const QString& sql) {
        clsConexionBD c;
        QVERIFY(c.fAbreBDSobre(gConFiches(), fFichero(farm)));
        QVERIFY2(c.fEjecuta(sql), qPrintable(c.fUltimaDescripcion()));
    }
    // Reads and imports a workbook; the check's error text when it was refused.
    QString fImporta(const QString& ruta, tResultadoCyL* res = nullptr, tLibroCyL* leido = nullptr) {
        // Reading and checking the workbook come before any writing: if they fail, the import is
        // not called and the message is returned. In that case res and leido keep what they had,
        // so a test should look at them after an empty text.
        tLibroCyL l;
        tErrorCyL e;
        if (!fLeeLibroCyL(ruta, l, e)) return e.mensaje;
        const tResultadoCyL r = fImportaLibroCyL(l);
        if (res) *res = r;
        if (leido) *leido = l;
        return QString();
    }
    // A workbook of n animals of farm 01 then m of farm 02.
    QString fLibroDos(const char* nombre, int n, int m) {
        // Animal i goes to row 14 + i, cows on even i and males on odd ones. With n = 6 and m = 3,
        // rows 14 to 19 belong to farm 01 and rows 20 to 22 to farm 02. An empty path means that
        // the workbook could not be written.
        QVector<tCelda> c = fCabecera();
        for (int i = 0; i < n + m; ++i)
            pAnimal(c, 14 + i, fCodigo(i), i % 2 ? S("MACHO") : S("VACA"), S("LIMUSINA"), i < n ? S("ES01") : S("ES02"),
                    S("G%1").arg(i));
        const QString ruta = fRutaLibro(nombre);
        return fEscribeLibro(ruta, c) ? ruta : QString();
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(MotorBD::SQLite, error);
        QVERIFY2(m_datos, qPrintable(error));
        // Answers any dialogue that comes up while the farms are being created, so the set-up
        // cannot stop waiting for a button.
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::Aceptar);
        for (const char* farm : {"01", "02"}) {
            // The leading zero is dropped, so farm "01" has Id "1". Both forms turn up in a book
            // line: Explotacion holds "1" and IdExp "01".
            const QString id = QString::number(QString::fromLatin1(farm).toInt());
            // "ES01" and "ES02" are the official codes that the workbooks name in K; any other
            // code there counts as unknown.
            const FilaExplotacion fila = {{S("Id"), id}, {S("Codigo_oficial"), S("ES") + S(farm)},
                                          {S("Nombre"), S("GRANJA ") + S(farm)}, {S("UltimoNumeroPagina"), 1.0},
                                          {S("TotalMachos"), 0.0}, {S("TotalHembras"), 0.0}, {S("Comunidad"), S("2")}};
            clsAvisos avisos;
            QVERIFY(fCreaExplotacion(fila, S(farm), 1, 0, 0, avisos));
        }
        // The working farm must be of region "2" as well, since command 1196 opens this window for
        // such a farm.
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '2' WHERE Id = '99'")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    // Empties both farms' files before each test, but leaves the sheet counters alone, so a test
    // that touches those has to put them back itself.
    void init() {
        for (const char* farm : {"01", "02"}) {
            pEnFarm(S(farm), S("DELETE FROM Ganado"));
            pEnFarm(S(farm), S("DELETE FROM HistGana"));
        }
        // Written again each time because sinRazaYVacio removes "0000", the breed that stands in
        // for one not found.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('0100', 'LIMUSINA'), "
                                        "('0000', 'SIN RAZA')")));
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) delete w;
        m_anfitrion.ventanas.clear();
    }

    // Two farms: the rows of each written into its file, what is there passed over, the sexes,
    // breeds and short codes, the sheet and the order numbers.
    void importacion() {
        QVector<tCelda> c = fCabecera();
        // Gives row 14 the optional cells that pAnimal does not write, so that one card has every
        // field filled.
        c << tCelda{14, 3, S("LID1")} << tCelda{14, 4, S("MADRE1")} << tCelda{14, 7, QDate(2023, 6, 15)}
          << tCelda{14, 8, S("ESNAC")} << tCelda{14, 9, S("ESORI")};
        // The spaces around the code must be gone in the card and in the line.
        pAnimal(c, 14, S(" ES0000000014 "), S("VACA"), S("LIMUSINA"), S("ES01"), S("GUIA14"));
        // This breed is not in Razas, so the row is expected with "0000".
        pAnimal(c, 15, S("ES0000000015"), S("MACHO"), S("CHAROLESA"), S("ES01"));
        // The sex in small letters has to give "H" just as the capitals do.
        pAnimal(c, 16, S("ES0000000016"), S("vaca"), S("LIMUSINA"), S("ES01"));
        pAnimal(c, 17, S("ES0000000017"), S("MACHO"), S("LIMUSINA"), S("ES01"));
        pAnimal(c, 18, S("ES0000000018"), S("VACA"), S("LIMUSINA"), S("ES02"));
        pAnimal(c, 19, S("ES0000000019"), S("MACHO"), S("LIMUSINA"), S("ES02"));
        pAnimal(c, 1001, S("ES0000001001"), S("MACHO"), S("LIMUSINA"), S("ES02"));  // never read
        QVERIFY(fEscribeLibro(fRutaLibro("dos.xlsx"), c));
        // 16 in the census only, 17 in both; farm 01's book ends on sheet 3
        pEnFarm(S("01"), S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Provisional) VALUES "
                           "('ES0000000016', '0016', '01', 'H', 'A'), ('ES0000000017', '0017', '01', 'M', 'A')"));
        // Sheet 3 is where the new lines of farm 01 must go. The order number 44 must not carry
        // over: the new lines are numbered 1, 2 and 3.
        pEnFarm(S("01"), S("INSERT INTO HistGana (Codigo, NumHoja, NumLinea, NumRegis, Alta_Baja, IdExp) VALUES "
                           "('ES0000000017', 3, 4, 44, 'A', '01')"));
        const QStringList antes = fVolcado(S("01"));
        // Two cards and one line: antes[0] and antes[1] are the cards of 16 and 17, antes[2] the
        // line of 17.
        QCOMPARE(antes.size(), 3);
        tResultadoCyL r;
        QCOMPARE(fImporta(fRutaLibro("dos.xlsx"), &r), QString());
        QCOMPARE(r.importadas, (QStringList{S("01"), S("02")}));
        // The 4 cards are 14, 15, 18 and 19, as 16 and 17 already had theirs. The 5 lines are the
        // same four and 16, which had a card but no line.
        QCOMPARE(r.fichas, 4);
        QCOMPARE(r.lineas, 5);
        const QString comun = S("|05/03/2024|P1|C|");
        // The old rows are compared as they were, so a card already there is neither completed nor
        // changed. The line of 16 still takes its breed "0100" from the workbook, although its
        // card has none.
        QCOMPARE(fVolcado(S("01")),
                 (QStringList{S("G ES0000000014|0014|01|H|0100|15/06/2023") + comun +
                                  S("GUIA14|1|L9|A|MADRE1|300|300|250.5|250.5|LID1|ESORI|ESNAC|R1|T1|SERIE1|GR1"),
                              S("G ES0000000015|0015|01|M|0000|") + comun + S("|1|L9|A||300|300|250.5|250.5||||R1|T1|SERIE1|GR1"),
                              antes[0], antes[1],
                              S("H ES0000000014|3|0|1|A|H|0100|1|01|05/03/2024|05/03/2024|GUIA14|0014|15/06/2023|0|0|0"),
                              S("H ES0000000015|3|0|2|A|M|0000|1|01|05/03/2024|05/03/2024||0015||0|0|0"),
                              S("H ES0000000016|3|0|3|A|H|0100|1|01|05/03/2024|05/03/2024||0016||0|0|0"),
                              antes[2]}));
        // Two cards and two lines, so dos[2] is the first line. Farm 01 used order numbers 1 to 3,
        // and farm 02 goes on with 4 and 5.
        const QStringList dos = fVolcado(S("02"));
        QCOMPARE(dos.size(), 4);
        // no line yet: sheet 1; the order numbers run on from farm 01's
        QCOMPARE(dos[2], S("H ES0000000018|1|0|4|A|H|0100|2|02|05/03/2024|05/03/2024||0018||0|0|0"));
        QCOMPARE(dos[3].section(QLatin1Char('|'), 0, 3), S("H ES0000000019|1|0|5"));
        // the working farm's file untouched, and a second run adds nothing
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
        QCOMPARE(fImporta(fRutaLibro("dos.xlsx"), &r), QString());
        // Every animal now has its card and its line, so the sum of both counts has to be 0.
        QCOMPARE(r.fichas + r.lineas, 0);
        QCOMPARE(fVolcado(S("02")), dos);
    }

    // The workbook refused whole: the message, nothing written.
    void rechazos_data() {
        // Each row places one bad value in a workbook that is otherwise good, and gives the exact
        // message expected, which names the sheet's row and column.
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("unknown farm in K of row 20")
            << 20 << 11 << QVariant(S("ES77")) << S("Error en la búsquda de explotación\rSelect Id From Explotaciones Where "
                                                    "Codigo_Oficial = 'ES77'");
        // The quote must come out doubled in the query text, 'E''S'; left single, it would end the
        // SQL text early.
        QTest::newRow("quote in K") << 20 << 11 << QVariant(S("E'S")) << S("Error en la búsquda de explotación\rSelect Id "
                                                                           "From Explotaciones Where Codigo_Oficial = 'E''S'");
        QTest::newRow("B3 not a date") << 3 << 2 << QVariant(S("mañana"))
                                       << S("El dato de la fila 3, columna B, no es una fecha válida");
        // Written as a date but not in the calendar, so the check cannot stop at the shape of the
        // text.
        QTest::newRow("G not a date") << 17 << 7 << QVariant(S("31/02/2023"))
                                      << S("El dato de la fila 17, columna G, no es una fecha válida");
        // 23 characters against a limit of 20.
        QTest::newRow("code too long") << 18 << 1 << QVariant(S("ES123456789012345678901"))
                                       << S("El dato de la fila 18, columna A, tiene más de 20 caracteres");
        // 20 characters, which would still fit in column A but go over the 18 of column L: the
        // limit belongs to the column.
        QTest::newRow("guide too long") << 15 << 12 << QVariant(S("G1234567890123456789"))
                                        << S("El dato de la fila 15, columna L, tiene más de 18 caracteres");
        QTest::newRow("price not a number") << 10 << 2 << QVariant(S("caro"))
                                            << S("El dato de la fila 10, columna B, no es un número");
    }
    void rechazos() {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(QVariant, valor);
        QFETCH(QString, mensaje);
        QVector<tCelda> c = fCabecera();
        // Rows 14 to 20 alternate between the farms, even rows to farm 01 and odd ones to farm 02,
        // so both would have rows to write if the import went on despite the refusal.
        for (int i = 14; i <= 20; ++i) pAnimal(c, i, fCodigo(i), S("VACA"), S("LIMUSINA"), i % 2 ? S("ES02") : S("ES01"));
        // Added last, so it replaces the good value already listed for that cell.
        c << tCelda{fila, columna, valor};
        // J is changed along with K, as in a real row both carry the same code.
        if (columna == 11) c << tCelda{fila, 10, valor};
        QVERIFY(fEscribeLibro(fRutaLibro("malo.xlsx"), c));
        QCOMPARE(fImporta(fRutaLibro("malo.xlsx")), mensaje);
        // The bad farm code is on the last row, 20, so counts of 0 show that the six good rows
        // before it were not written either.
        QCOMPARE(fCuenta(S("01"), S("Ganado")) + fCuenta(S("02"), S("Ganado")), 0);
        QCOMPARE(fCuenta(S("01"), S("HistGana")) + fCuenta(S("02"), S("HistGana")), 0);
    }

    // A breed not found and no "0000": the row left out and named; row 14 empty: nothing.
    void sinRazaYVacio() {
        // With "0000" gone, a breed that is not found has nothing to fall back on.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Razas WHERE Codigo = '0000'")));
        QVector<tCelda> c = fCabecera();
        pAnimal(c, 14, fCodigo(1), S("VACA"), S("LIMUSINA"), S("ES01"));
        pAnimal(c, 15, fCodigo(2), S("VACA"), S("FRISONA"), S("ES01"));
        QVERIFY(fEscribeLibro(fRutaLibro("raza.xlsx"), c));
        tResultadoCyL r;
        tLibroCyL l;
        QCOMPARE(fImporta(fRutaLibro("raza.xlsx"), &r, &l), QString());
        // Holds the sheet's row number, 15, and not the position among the animals read.
        QCOMPARE(l.sinRaza, QVector<int>{15});
        QCOMPARE(r.fichas, 1);
        QCOMPARE(fCuenta(S("01"), S("Ganado WHERE Codigo = '") + fCodigo(2) + S("'")), 0);

        QVector<tCelda> v = fCabecera();
        // Row 14 is left empty and row 15 holds a good animal. The reading stops at the empty row,
        // so the workbook is accepted with no animals at all.
        pAnimal(v, 15, fCodigo(3), S("VACA"), S("LIMUSINA"), S("ES01"));
        QVERIFY(fEscribeLibro(fRutaLibro("vacio.xlsx"), v));
        QCOMPARE(fImporta(fRutaLibro("vacio.xlsx"), &r, &l), QString());
        QVERIFY(l.filas.isEmpty());
        QCOMPARE(r.fichas + r.lineas, 0);
    }

    // A farm without counters: its cards written, no line, the farm named.
    void sinContadores() {
        const QString ruta = fLibroDos("contadores.xlsx", 2, 2);
        QVERIFY(!ruta.isEmpty());
        QVector<QVector<QVariant>> fila;
        long n = 0;
        // Keeps the farm and the year of the counter row, which are needed to insert it again
        // afterwards.
        QVERIFY(gConTablas().fDameMatriz(S("SELECT Explotacion, Anio FROM ContadorHojas WHERE Explotacion = '02'"), fila, n));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '02'")));
        tResultadoCyL r;
        const QString error = fImporta(ruta, &r);
        // Put back before anything is compared, since a failed comparison leaves the test and
        // later tests need the counters of farm 02.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden) "
                                        "VALUES (?, ?, 1, 0, 0)"),
                                      {fila[0][0], fila[0][1]}));
        QCOMPARE(error, QString());
        QCOMPARE(r.sinContadores, QStringList{S("02")});
        // Farm 02 counts as imported even without counters: its two cards are there, and its
        // missing lines are told by sinContadores.
        QCOMPARE(r.importadas, (QStringList{S("01"), S("02")}));
        QCOMPARE(fCuenta(S("02"), S("Ganado")), 2);
        QCOMPARE(fCuenta(S("02"), S("HistGana")), 0);
        QCOMPARE(fCuenta(S("01"), S("HistGana")), 2);
    }

    // Farm 02's file gone between the reading and the run: farm 01 imported, farm 02 failed, and
    // its notice handed back for the window to show before the farms' results (nothing shown by
    // the run).
    void sinFichero() {
        const QString ruta = fLibroDos("sinfichero.xlsx", 2, 2);
        QVERIFY(!ruta.isEmpty());
        tLibroCyL libro;
        tErrorCyL leido;
        // Read while both files are still in place, so the failure can come from the run alone and
        // not from the reading.
        QVERIFY2(fLeeLibroCyL(ruta, libro, leido), qPrintable(leido.mensaje));
        // The counts are taken before the file is moved, as farm 02 could not be counted while it
        // is away.
        const int censo01 = fCuenta(S("01"), S("Ganado")), censo02 = fCuenta(S("02"), S("Ganado"));
        const QString aparte = fFichero(S("02")) + S(".aparte");
        QVERIFY(QFile::rename(fFichero(S("02")), aparte));
        // Records any dialogue shown during the run; the list has to stay empty, because the
        // notice must come back inside the result.
        clsMensajesGuion guion;
        const tResultadoCyL r = fImportaLibroCyL(libro);
        // The file goes back before the checks, so that a failed one does not leave the following
        // tests without farm 02.
        QVERIFY(QFile::rename(aparte, fFichero(S("02"))));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(r.importadas, QStringList{S("01")});
        QCOMPARE(r.fallidas, QStringList{S("02")});
        QCOMPARE(fTextosAvisos(r.avisos), QStringList{S("No Existe la Explotacion: 02")});
        const clsDialogo& d = r.avisos.fAvisos().first();
        QCOMPARE(d.titulo, S("No se encontro explotación"));
        QCOMPARE(d.texto, S("La operacion será cancelada"));
        QCOMPARE(d.icono, int(Icono::Aviso));
        QCOMPARE(fCuenta(S("01"), S("Ganado")), censo01 + 2);
        QCOMPARE(fCuenta(S("02"), S("Ganado")), censo02);
    }

    // The 5th line of farm 01 refused: farm 01 as it was, farm 02 imported; a second run, the
    // refusal gone, completes the workbook.
    void escrituraRechazada() {
        // Codes 0 to 5 go to farm 01 and 6 to 8 to farm 02.
        const QString ruta = fLibroDos("rechazo.xlsx", 6, 3);
        QVERIFY(!ruta.isEmpty());
        // An animal that is not in the workbook, so the comparison also covers data that was in
        // the file before the run.
        pEnFarm(S("01"), S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('VIEJA', 'IEJA', '01', 'H')"));
        const QStringList antes = fVolcado(S("01"));
        {
            // The inner block closes this connection before the import opens the same file.
            clsConexionBD c;
            QVERIFY(c.fAbreBDSobre(gConFiches(), fFichero(S("01"))));
            // Refuses one single insert, the line of "ES0000000004", the fifth animal; the other
            // lines of the farm are accepted.
            QVERIFY(fRechazaEscrituras(c, S("HistGana"), S("INSERT"), S("NEW.Codigo = '") + fCodigo(4) + S("'")));
        }
        tResultadoCyL r;
        QCOMPARE(fImporta(ruta, &r), QString());
        QCOMPARE(r.fallidas, QStringList{S("01")});
        QCOMPARE(r.importadas, QStringList{S("02")});
        // The dump has cards as well as lines, so the refusal of one line must also take back the
        // cards of the farm.
        QCOMPARE(fVolcado(S("01")), antes);
        QCOMPARE(fCuenta(S("02"), S("HistGana")), 3);
        {
            clsConexionBD c;
            QVERIFY(c.fAbreBDSobre(gConFiches(), fFichero(S("01"))));
            pQuitaRechazo(c, S("HistGana"));
        }
        QCOMPARE(fImporta(ruta, &r), QString());
        QCOMPARE(r.importadas, (QStringList{S("01"), S("02")}));
        // The old card and the 6 of the workbook. The old animal gets no line, hence 6 lines and
        // not 7. Farm 02, complete since the first run, stays at 3.
        QCOMPARE(fCuenta(S("01"), S("Ganado")), 7);
        QCOMPARE(fCuenta(S("01"), S("HistGana")), 6);
        QCOMPARE(fCuenta(S("02"), S("Ganado")), 3);
        QCOMPARE(fCuenta(S("02"), S("HistGana")), 3);
    }

    // The process killed before farm 02's commit: farm 02 as it was, farm 01 kept; a second run
    // completes the workbook.
    void procesoMatado() {
        const QString ruta = fLibroDos("matado.xlsx", 4, 5);
        QVERIFY(!ruta.isEmpty());
        pEnFarm(S("02"), S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('VIEJA', 'IEJA', '02', 'H')"));
        const QStringList antes = fVolcado(S("02"));
        // The session is closed here because the child process opens one on the same folder.
        pCierraSesionPrueba();
        QProcess p;
        // The child's errors go straight to this process's error output, which leaves its standard
        // output to the line being waited for.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same program again; main sees the first argument and runs the import instead
        // of the tests.
        p.start(QCoreApplication::applicationFilePath(), {S("--importa"), m_datos->fCarpeta(), ruta});
        // Once the line arrives, farm 01 is committed and farm 02 is waiting just before its
        // commit. Killing earlier would leave it open how far the import had got.
        QVERIFY(fEsperaLinea(&p, "retenido"));
        p.kill();
        // The process has to be gone, and its hold on the files with it, before the session is
        // opened here again.
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        QCOMPARE(fVolcado(S("02")), antes);
        QCOMPARE(fCuenta(S("01"), S("HistGana")), 4);
        tResultadoCyL r;
        QCOMPARE(fImporta(ruta, &r), QString());
        // Just the animals of farm 02: the 4 of farm 01 were kept from the killed run and are
        // passed over.
        QCOMPARE(r.fichas, 5);
        QCOMPARE(r.lineas, 5);
        // The 5 of the workbook and the old card, which gets no line.
        QCOMPARE(fCuenta(S("02"), S("Ganado")), 6);
        QCOMPARE(fCuenta(S("02"), S("HistGana")), 5);
        QCOMPARE(fCuenta(S("01"), S("Ganado")), 4);
    }

    // The window of command 1196: the folder chosen in the tree, the .xls clicked in the list,
    // the import, the end message; the pattern field lists the .xlsx.
    void ventana() {
        QDir d(m_libros.path());
        // A folder of its own, so that the file counts below are not changed by the workbooks of
        // other tests.
        QVERIFY(d.mkpath(S("entrada")));
        const QString carpeta = d.filePath(S("entrada"));
        // QFile::copy does not overwrite, so a file already there would make the copy fail.
        QFile::remove(carpeta + S("/censo.xls"));
        QVERIFY(QFile::copy(fRutaPrueba(S("maintenance/censo/censo.xls")), carpeta + S("/censo.xls")));
        QVERIFY(fEscribeLibro(carpeta + S("/otro.xlsx"), fCabecera()));
        clsMensajesGuion guion;
        ImportarCyL* w = fAbreComando<ImportarCyL>(m_anfitrion, 1196);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Importación de Datos Tabla Excell"));
        clsSelectorFicheros* s = w->Selector;
        // Field 1 holds the pattern and field 0 the chosen file, which shows a pattern until one
        // is clicked.
        QCOMPARE(s->CampoTExto[1]->text(), S("*.xls"));
        QCOMPARE(s->CampoTExto[0]->text(), S("*.Xls"));
        QVERIFY(!w->Progreso->isVisible());
        // the folder reached in the tree, as a click on it
        auto* modelo = qobject_cast<QFileSystemModel*>(s->Dir1->model());
        QVERIFY(modelo);
        // The file system model loads folders in the background, so the index can be valid before
        // the tree has laid out its row. The click needs the row on screen, hence the scroll and
        // the wait.
        const QModelIndex indiceCarpeta = modelo->index(carpeta);
        QVERIFY(indiceCarpeta.isValid());
        s->Dir1->scrollTo(indiceCarpeta);
        QTRY_VERIFY(s->Dir1->visualRect(indiceCarpeta).isValid());
        QVERIFY(usuario::fClicEn(s->Dir1, indiceCarpeta));
        QTRY_COMPARE(s->Label2_3->text(), QDir::toNativeSeparators(carpeta));
        auto* ficheros = qobject_cast<QFileSystemModel*>(s->Ficheros->model());
        // One file, although the folder holds two: "*.xls" must not take in otro.xlsx.
        QTRY_COMPARE(ficheros->rowCount(s->Ficheros->rootIndex()), 1);
        const QModelIndex xls = ficheros->index(0, 0, s->Ficheros->rootIndex());
        QCOMPARE(ficheros->fileName(xls), S("censo.xls"));
        // the pattern typed lists the .xlsx instead
        usuario::pClic(s->CampoTExto[1]);
        s->CampoTExto[1]->selectAll();
        // Typed with spaces and in capitals, and still expected to find otro.xlsx.
        usuario::pTeclea(S(" *.XLSX "));
        // The count was 1 with the former pattern too, so it is the file name on the next line
        // that shows the list has changed.
        QTRY_COMPARE(ficheros->rowCount(s->Ficheros->rootIndex()), 1);
        QTRY_COMPARE(ficheros->fileName(ficheros->index(0, 0, s->Ficheros->rootIndex())), S("otro.xlsx"));
        s->CampoTExto[1]->selectAll();
        usuario::pTeclea(S("*.xls"));
        QTRY_COMPARE(ficheros->fileName(ficheros->index(0, 0, s->Ficheros->rootIndex())), S("censo.xls"));
        QVERIFY(usuario::fClicEn(s->Ficheros, ficheros->index(0, 0, s->Ficheros->rootIndex())));
        QCOMPARE(s->CampoTExto[0]->text(), S("censo.xls"));
        // The window may be deleted when it closes, so the wait at the end goes through a guarded
        // pointer and accepts either a deleted or a hidden window.
        QPointer<ImportarCyL> vigia(w);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->CmdImportar);
        QCOMPARE(guion.textos(), QStringList{kFin});
        QCOMPARE(guion.dialogos()[0].titulo, S("ATENCIÓN"));
        QTRY_VERIFY(!vigia || !vigia->isVisible());
        // the .xls: three animals of farm 01 (one without its breed: "0000"), one of 02
        const QStringList uno = fVolcado(S("01"));
        // Two cards and then two lines, so uno[3] is the line of the second animal: sheet 1, as
        // the book was empty, and order number 2.
        QCOMPARE(uno.size(), 4);
        QCOMPARE(uno[0], S("G ES0000000114|0114|01|H|0100|15/06/2023|05/03/2024|P1|C|GUIA14|1|L9|A|MADRE1|300|300|250.5|"
                           "250.5|LID1|ESORI|ESNAC|R1|T1|SERIE1|GR1"));
        QCOMPARE(uno[1].section(QLatin1Char('|'), 0, 5), S("G ES0000000115|0115|01|M|0000|01/07/2023"));
        QCOMPARE(uno[3].section(QLatin1Char('|'), 0, 3), S("H ES0000000115|1|0|2"));
        const QStringList dos = fVolcado(S("02"));
        QCOMPARE(dos.size(), 4);
        // Order number 3, going on from the two lines of farm 01.
        QCOMPARE(dos[2].section(QLatin1Char('|'), 0, 3), S("H ES0000000116|1|0|3"));
    }

    // The window: no file chosen, and a workbook refused.
    void ventanaSinFichero() {
        clsMensajesGuion guion;
        ImportarCyL* w = fAbreComando<ImportarCyL>(m_anfitrion, 1196);
        QVERIFY(w);
        // Sets the folder without choosing a file in it, so the button has nothing to import.
        w->Selector->pPonCarpeta(m_libros.path());
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->CmdImportar);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        // After an error the window stays open for another choice, unlike after a finished import.
        QVERIFY(w->isVisible());
        QVector<tCelda> c = fCabecera();
        pAnimal(c, 14, fCodigo(1), S("VACA"), S("LIMUSINA"), S("ES55"));
        QVERIFY(fEscribeLibro(fRutaLibro("desconocida.xlsx"), c));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        // Calls the import with a path, without going through the file list. An unknown farm
        // brings up one notice, and the window again stays open.
        w->pImporta(fRutaLibro("desconocida.xlsx"));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].titulo, S("Atención"));
        QCOMPARE(guion.dialogos()[0].texto, S("El proceso se omitirá"));
        QVERIFY(w->isVisible());
        // row 14 empty: nothing imported, the end message
        QVector<tCelda> v = fCabecera();
        pAnimal(v, 15, fCodigo(3), S("VACA"), S("LIMUSINA"), S("ES01"));
        QVERIFY(fEscribeLibro(fRutaLibro("vacio.xlsx"), v));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        w->pImporta(fRutaLibro("vacio.xlsx"));
        // A workbook without animals is no error: it ends with the same message as a full import,
        // and the count below shows that nothing was written.
        QCOMPARE(guion.textos(), QStringList{kFin});
        QCOMPARE(fCuenta(S("01"), S("Ganado")), 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Has to be looked at before the tests start, otherwise the child process would run them all
    // instead of importing. The folder and the workbook follow as arguments 2 and 3; a missing one
    // comes as an empty text.
    if (app.arguments().value(1) == QLatin1String("--importa"))
        return fImportador(app.arguments().value(2), app.arguments().value(3));
    tst_importacyl t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importacyl.moc"
