// The economic statements and the cost structure as a whole, on both back-ends: the lot
// statement in the cost-structure query's layout and in the settlement's (totals, balance and
// their colours, the exclusions, the kinds chosen, the lot totals over several blocks), one
// animal's lines, the "Balance Económico" and "Estado de Gasto Actual" windows with the print
// against its stored pages, the structure tree (1260), the copy to other farms (1268) with a
// farm refused and a copy killed half-way, and the older per-pen costs.
//
// The program re-invokes itself as the copying process: tst_estadogastos --traspasa <folder>.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "economics/EstructuraGastos.h"
#include "economics/TraspasoEstructura.h"
#include "economics/clsConsulGastos.h"
#include "economics/clsGastos.h"
#include "economics/ui/VentanasEconomia.h"
#include "economics/ui/VentanasEstadoGastos.h"
#include "economics/ui/frmConsEstructuraGastos.h"
#include "platform/clsModeloReport.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/fGanado.h"
#include "herd/ui/frmHistor.h"
#include "movements/traslados/ui/VentanasGuias.h"
#include "movements/traslados/ui/frmConsGuias.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "common/Rutinas.h"
#include "platform/TextoFuente.h"

namespace {
// Takes day, month and year in that order and turns them round for QDate, so D(11, 1) is 11
// January 2024 and D(1, 6, 2023) is 1 June 2023. The year falls to 2024 when left out, which is
// why it appears below only for birth dates.
QDate D(int d, int m, int y = 2024) { return QDate(y, m, d); }

// The tables the copy between farms has to reproduce. init() empties them, fVolcado() dumps them
// and fEstructuraSinGranja() compares them between farms, so a structure table added to the
// program but not to this list would keep its rows from one test to the next and its copy would go
// unchecked.
const char* const kEstructura[] = {"GrupoGastos", "SubGrupoGastos", "GastoComun", "GastoVariable",
                                   "GastoExtraordinario", "IngresosFecha", "IngresoConstante"};
// Emptied by init() on the session's connection, that is, for the working farm alone. The other
// farms' ImpGastComun is cleared by pTraspasoPreparado(), which opens those files itself.
const char* const kImputaciones[] = {"ImpGastComun", "ImpGastVari", "ImpGastExtra", "ImporteIngresosFecha",
                                     "ImpIngresoConstante", "Corrales", "CabeGasto", "Ganado", "HistGana", "CLineGan"};

// Callers wrap this in QVERIFY, which reports no more than the failed expression. The warning puts
// the SQL text and the engine's own description in the log, so that a refused statement can be
// traced.
bool fEjecuta(clsConexionBD& c, const QString& sql, const QVariantList& v = {}) {
    if (c.fEjecuta(sql, v)) return true;
    qWarning() << sql << c.fUltimaDescripcion();
    return false;
}
// The short form goes to the working farm's connection. Statements for the shared tables or the
// companies have to name gConTablas() or gConEmpresas(), and another farm's file needs its own
// handle.
bool fEjecuta(const QString& sql, const QVariantList& v = {}) { return fEjecuta(gConFiches(), sql, v); }

// The type is "G" for a group of costs and "I" for one of incomes. The farm code is written as
// given and is not worked out from the connection: with another farm's handle the caller must pass
// its code too, or the row would carry "01" and the readings by IdExp would miss it.
bool fGrupo(const char* codigo, const char* nombre, const char* orden, const char* tipo, clsConexionBD& c = gConFiches(),
            const char* farm = "01") {
    // The order is text, like the codes, so the tests write it with two digits ("01", "02") and
    // text order agrees with numeric order.
    return fEjecuta(c, S("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES (?, ?, ?, ?, ?)"),
                    {S(codigo), S(nombre), S(orden), S(farm), S(tipo)});
}
// The last mark says where the subgroup's amounts come from. The tests use "N" where concepts hang
// from it, "A" for the animal's purchase and "B" for its sale: in unAnimal() the "A" subgroup has
// no concepts and still gives the line "IMPORTE DE COMPRA" once the history row has a price.
bool fSubgrupo(const char* grupo, const char* codigo, const char* nombre, const char* orden, const char* seObtiene,
               clsConexionBD& c = gConFiches(), const char* farm = "01") {
    return fEjecuta(c, S("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) "
                         "VALUES (?, ?, ?, ?, ?, ?)"),
                    {S(grupo), S(codigo), S(nombre), S(orden), S(farm), S(seObtiene)});
}
// A concept of one of the five tables, marked for the settlement unless told.
bool fConcepto(const char* tabla, const char* codigo, const char* nombre, const char* grupo, double importe = 0,
               const char* liquidacion = "S", const char* marca = nullptr, clsConexionBD& c = gConFiches(),
               const char* farm = "01") {
    // The column list grows with what the table has. An amount given for a table other than the
    // two per-day ones is dropped without notice, since those concepts get their amounts from the
    // imputation rows.
    const QString t = S(tabla);
    QStringList columnas = {S("Codigo"), S("Nombre"), S("IdExp"), S("Grupo"), S("Liquidacion")};
    QVariantList v = {S(codigo), S(nombre), S(farm), S(grupo), S(liquidacion)};
    // These two tables hold a rate per day of their own, which the statement multiplies by the
    // days when the subgroup has nothing imputed for the animal.
    if (t == QLatin1String("GastoVariable") || t == QLatin1String("IngresoConstante")) {
        columnas << S("Importe");
        v << importe;
    }
    // A null mark leaves the column out of the INSERT, so the row keeps the table's default. That
    // is different from passing "N", which writes the value.
    if (marca) {
        // One parameter serves two columns: the tables of dated amounts call the mark Temporal and
        // the others Excluye. exclusiones() relies on this to mark one concept of each sort with
        // the same "S".
        const bool temporal = t == QLatin1String("GastoExtraordinario") || t == QLatin1String("IngresosFecha");
        columnas << (temporal ? S("Temporal") : S("Excluye"));
        v << S(marca);
    }
    // One placeholder for each column. The values are bound by position, so whatever is added to
    // the columns above must be added to the values in the same step.
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << S("?");
    return fEjecuta(c, S("INSERT INTO ") + t + S(" (") + columnas.join(S(", ")) + S(") VALUES (") + marcas.join(S(", ")) +
                           S(")"),
                    v);
}
// Writes on the session's connection and with farm '01' fixed, so it serves the working farm only.
// The animal need not exist for the row to go in; the callers create it first with fAnimal().
bool fImputa(const char* tabla, const QString& animal, const char* codigo, double importe,
             const QDate& fecha = QDate()) {
    // The default QDate is invalid and selects the form without a date. The tests give a date for
    // ImpGastExtra and ImporteIngresosFecha, whose rows are picked by the stay they fall in, and
    // none for the entry and per-day imputations.
    if (fecha.isValid())
        return fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (NumIden, Codigo, Importe, Fecha, IdExp) VALUES (?, ?, ?, ?, '01')"),
                        {animal, S(codigo), importe, fecha});
    return fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, '01')"),
                    {animal, S(codigo), importe});
}

// The record of the grid whose column holds the text (-1 none).
int fFila(const clsModeloReport& m, int columna, const QString& texto, int desde = 0) {
    // The whole text has to match, leading blanks and dots included: " Total " finds the balance
    // row and passes over " Total Gastos.......". The first match wins, so a text repeated further
    // down needs a starting row.
    for (int f = desde; f < m.fNumFilas(); ++f)
        if (m.fTexto(f, columna) == texto) return f;
    // As -1 is below every row number, the checks of the form "row > other row" also fail when the
    // text was not found.
    return -1;
}
// A cell with no colour set gives an invalid QColor, which is not equal to QColor(0, 0, 0). A
// check for black therefore proves that black was really set.
QColor fColor(const clsModeloReport& m, int fila, int columna) {
    return m.data(m.fIndiceDe(fila, columna), Qt::ForegroundRole).value<QColor>();
}
// Same reading for the background; the separator and heading rows are recognised in the tests by
// this colour, as they have little or no text.
QColor fFondo(const clsModeloReport& m, int fila, int columna) {
    return m.data(m.fIndiceDe(fila, columna), Qt::BackgroundRole).value<QColor>();
}

// The query grid of the cost-structure query: five columns.
void pColumnasConsulta(clsModeloReport& m) {
    // The order here fixes the column numbers used in the checks: 0 lot, 1 group, 2 subgroup, 3
    // concept or total label, 4 amount. The headings of a kind, such as "    GASTOS", are written
    // in column 1.
    for (const char* c : {"Lote", "Grupo", "Subgrupo", "Concepto", "Importe"}) m.fAnadeColumna(S(c), 1500);
}

// Cells with no item are passed over. QTableWidget gives a null pointer for a cell that was never
// filled, which is usual in the positions covered by a span.
int fFilaTabla(QTableWidget* t, int columna, const QString& texto) {
    for (int f = 0; f < t->rowCount(); ++f)
        if (t->item(f, columna) && t->item(f, columna)->text() == texto) return f;
    return -1;
}
// A missing cell reads as an empty text. The same happens with row -1, for which item() returns
// null, so a call fed straight from fFilaTabla() ends in a failed comparison and not in a crash
// when the label is not there.
QString fCeldaTabla(QTableWidget* t, int f, int c) { return t->item(f, c) ? t->item(f, c)->text() : QString(); }

// The child windows of an area stand tiled one above the other across its whole width.
bool fEnMosaicoHorizontal(QMdiArea& area, QString& error) {
    // Three conditions make the tiling: each window starts at 0 and takes the full width, the
    // heights add up to the viewport's, and no two tops coincide. In a viewport 700 high, two
    // windows of 350 at 0 and 350 pass. What fails is appended to the error, so the caller must
    // hand in an empty one at every call.
    const QSize zona = area.viewport()->size();
    int alto = 0;
    QList<int> arriba;
    for (QMdiSubWindow* s : area.subWindowList()) {
        if (s->geometry().left() != 0 || s->width() != zona.width())
            error += QStringLiteral("%1 not across the width; ").arg(s->windowTitle());
        alto += s->height();
        arriba << s->y();
    }
    // Sorted because adjacent_find compares neighbours only; subWindowList() gives the windows in
    // order of creation, not of position.
    std::sort(arriba.begin(), arriba.end());
    if (alto != zona.height()) error += QStringLiteral("heights %1 of %2; ").arg(alto).arg(zona.height());
    if (std::adjacent_find(arriba.begin(), arriba.end()) != arriba.end()) error += QStringLiteral("overlapping; ");
    return error.isEmpty();
}

// A click on a list's entry, as the user selects it.
void pPulsaEntrada(QListWidget* lista, int fila) {
    // The click goes to the viewport because visualItemRect() answers in its coordinates.
    // Selecting through the mouse and not through the model puts the list's own selection mode to
    // the test as well.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
}

// The child process: the copy to 02 and 03 held open inside 03's unit.
int fTraspasaHijo(const QStringList& a) {
    // The messages are silenced before anything else, as nobody would be there to answer a dialog
    // of this process. The exit codes tell the ends apart: 2 when the session does not open on the
    // folder, 3 when the copy ran to its end without being killed.
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QStringList fallidas;
    // The callback is told the farm and the number of the statement. By the time it stops at the
    // fifth one of 03, 02 has been copied and stored, and 03 has work done but not confirmed: the
    // state traspasoInterrumpido() wants to cut.
    fTraspasaEstructura({S("02"), S("03")}, fallidas, [](const QString& farm, int sentencia) {
        if (farm == QLatin1String("03") && sentencia == 5) fRetieneHijo();
    });
    return 3;
}
}  // namespace

// One object is one run of all the tests on one back-end, and main() makes two. The database and
// the session live from initTestCase() to cleanupTestCase(); init() empties the tables before each
// test, so a test must set up what it needs and may not count on the one before. The windows
// opened by commands hang from the host kept here, and cleanup() closes those a failed test left
// behind.
class tst_estadogastos : public QObject {
    Q_OBJECT
public:
    explicit tst_estadogastos(MotorBD motor) : m_motor(motor) {}

private:
    // Only initTestCase() looks at it: to skip the server run where there is no server, and to
    // create the database on that engine.
    MotorBD m_motor;
    // Held by pointer because it must not be created until the skip has been decided, and has to
    // go before the session is closed and not when the object dies.
    std::unique_ptr<clsGranjaGastos> g;
    // The host is installed by address, so this object has to outlive its use: cleanupTestCase()
    // takes it out, and arbolEnMosaico(), which puts another in its place for a moment, puts it
    // back.
    clsAnfitrionPrueba m_anfitrion;
    // Receives the PDF files of the print test; QTemporaryDir removes the folder with all its
    // contents when the test object is destroyed.
    QTemporaryDir m_salida;

    // A handle on another farm's file, joined to the session's connection.
    std::unique_ptr<clsConexionBD> fGranja(const char* farm) {
        // The caller owns the handle and gets null when the file does not open, hence the QVERIFY
        // on it in the callers. It works over the session's connection, so the tests let go of it
        // before altering that farm's tables or letting another process in.
        auto c = std::make_unique<clsConexionBD>();
        if (!c->fAbreBDSobre(gConFiches(), g->fDatos().fRuta(S("Fiches") + S(farm) + S(".db")))) return nullptr;
        return c;
    }
    // Every row of the structure and imputation tables of a farm, as text.
    QString fVolcado(clsConexionBD& c, const char* farm) {
        // Read before and after an operation, two equal texts mean that no structure row was
        // added, lost or altered. The ordering by the first columns is what makes the two readings
        // comparable, as SQL promises no order without it.
        QString t;
        for (const char* tabla : kEstructura) {
            for (const QStringList& f : fFilasTexto(c, S("SELECT * FROM ") + S(tabla) + S(" WHERE IdExp = ? ORDER BY 1, 2, 3"),
                                                    {S(farm)}))
                t += S(tabla) + S(": ") + f.join(S("|")) + QLatin1Char('\n');
        }
        // Imputations belong to the dump because the copy replaces the structure and must leave
        // them alone. These are read without a farm filter: the handle is already on one farm's
        // data.
        for (const QStringList& f : fFilasTexto(c, S("SELECT NumIden, Codigo, Importe FROM ImpGastComun ORDER BY 1, 2")))
            t += S("ImpGastComun: ") + f.join(S("|")) + QLatin1Char('\n');
        return t;
    }
    // The structure rows of a farm with its farm code left out, to compare farms.
    QString fEstructuraSinGranja(clsConexionBD& c, const char* farm) {
        // The farm code is the one value that has to differ after a copy, so with it left out the
        // text of a copied farm must equal the source's.
        QString t;
        for (const char* tabla : kEstructura) {
            // The names come from the table itself and not from a fixed list, so a column added
            // later is compared with no change here, and a column that one farm lacks shows up as
            // a difference.
            const QVector<clsInfoCampo> campos = c.fCampos(S(tabla));
            QStringList nombres;
            // Compared without regard to case because PostgreSQL folds unquoted names to lower
            // case, so the same column can come back as "idexp".
            for (const clsInfoCampo& k : campos)
                if (k.nombre.compare(S("IdExp"), Qt::CaseInsensitive) != 0) nombres << k.nombre;
            for (const QStringList& f : fFilasTexto(c, S("SELECT ") + nombres.join(S(", ")) + S(" FROM ") + S(tabla) +
                                                           S(" WHERE IdExp = ? ORDER BY 1, 2"),
                                                    {S(farm)}))
                t += S(tabla) + S(": ") + f.join(S("|")) + QLatin1Char('\n');
        }
        return t;
    }

    // Two lots' worth of structure: costs 0001 "COSTES" / subgroup 0001 (entry costs, per-day,
    // by-date), incomes 0002 "VENTAS" / subgroup 0002 (by-date incomes).
    void pEstructuraBasica() {
        // A failed QVERIFY leaves this helper only, not the test that called it; the test carries
        // on with the failure recorded. When several checks fail together, the first one in the
        // log is the one to read. The two concepts share the code 0001 although they are
        // unrelated, as each table numbers its own.
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0001", "ENTRADA", "01", "N"));
        QVERIFY(fGrupo("0002", "VENTAS", "02", "I"));
        QVERIFY(fSubgrupo("0002", "0002", "SUBVENCIONES", "01", "N"));
        QVERIFY(fConcepto("GastoComun", "0001", "TRANSPORTE", "0001"));
        QVERIFY(fConcepto("IngresosFecha", "0001", "AYUDA", "0002"));
    }
    // Animals with exit lines in a lot, an entry cost and a by-date income each.
    void pLote(const QString& lote, const QStringList& animales, double coste, double ingreso) {
        // The amounts given are the lot's and are divided among its animals: 100 for two animals
        // is 50 each, and the statement must add them back to 100. The income is dated 5 January,
        // inside the stay from the 1st to the 11th, as otherwise it would not count.
        for (const QString& a : animales) {
            QVERIFY(g->fAnimal(a, D(1, 1), D(11, 1), 0, 0, lote));
            QVERIFY(fImputa("ImpGastComun", a, "0001", coste / animales.size()));
            QVERIFY(fImputa("ImporteIngresosFecha", a, "0001", ingreso / animales.size(), D(5, 1)));
        }
    }
    // The calculator keeps only the address of the grid, so the model must outlive it. The dates
    // are text in day/month/year form and span 10 days, the figure behind the per-day amounts in
    // the lot tests.
    clsConsulGastos fLote(clsModeloReport& m, int animales) {
        clsConsulGastos c;
        c.melGrid = &m;
        c.iTotAnimales = animales;
        c.mFecIni = S("01/01/2024");
        c.mFecFin = S("11/01/2024");
        return c;
    }

    // An animal's stay of 1/1 to 21/1 in the history with complete lines, so the card's own
    // checks pass.
    void pHistoricoCompleto(const QString& codigo, const QString& lote = QString(), const QString& guiaBaja = QString()) {
        // The cards stop to warn when breed, cause or origin are missing, which would put an
        // unexpected dialog in tests that check there is none. The three catalogue rows are
        // deleted before being inserted, so the helper works the same whether or not they were
        // already there.
        QVERIFY(g->fAnimal(codigo, D(1, 1), D(21, 1), 0, 0, lote, guiaBaja));
        pGranjaConLibro();
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM Razas WHERE Codigo = '01'")));
        QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'AVILEÑA')")));
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM Causas WHERE Codigo IN ('C1', 'M')")));
        QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C1', 'COMPRA', 'N'), "
                                         "('M', 'MATADERO', 'N')")));
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM Procedencias WHERE Codigo = 'P1'")));
        QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'FERIA')")));
        // The animal's stay is held in the history as rows told apart by Alta_Baja. The cause and
        // the destination of the exit go to the exit row alone, and the other gets empty texts.
        QVERIFY(fEjecuta(S("UPDATE HistGana SET Sexo = 'M', Raza = '01', FecNac = ?, CausaAlta = 'C1', Procedencia = 'P1', "
                           "CausaBaja = CASE WHEN Alta_Baja = 'B' THEN 'M' ELSE '' END, "
                           "Destino = CASE WHEN Alta_Baja = 'B' THEN 'P1' ELSE '' END WHERE Codigo = ?"),
                         {D(1, 6, 2023), codigo}));
    }
    // The working farm's row with its kind of book, which the animal cards read (its code
    // written "1": farm codes are compared by value).
    void pGranjaConLibro() {
        // Both spellings are deleted so that a single row stands for the working farm. With "01"
        // and "1" present at once, the farm would be there twice for a comparison by value.
        QVERIFY(fEjecuta(gConEmpresas(), S("DELETE FROM Explotaciones WHERE Id IN ('01', '1')")));
        QVERIFY(fEjecuta(gConEmpresas(), S("INSERT INTO Explotaciones (Id, Nombre, TipoLibro) VALUES ('1', 'GRANJA UNO', 'A')")));
    }
    // A source structure in 01, an older one in 02 and 03 with imputation rows; the farms known.
    void pTraspasoPreparado() {
        // The concepts are given marks of both sorts (Liquidacion "N" and "S", Excluye and
        // Temporal "S") and rates such as 1.5 and 0.3, so that a copy that dropped a column and
        // left its default would differ from the source in some row.
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0001", "ENTRADA", "01", "N"));
        QVERIFY(fGrupo("0002", "VENTAS", "02", "I"));
        QVERIFY(fSubgrupo("0002", "0002", "AYUDAS", "01", "N"));
        QVERIFY(fConcepto("GastoComun", "0001", "TRANSPORTE", "0001", 0, "N"));
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "0001", 1.5, "S", "S"));
        QVERIFY(fConcepto("GastoExtraordinario", "0001", "VETERINARIO", "0001", 0, "N", "S"));
        QVERIFY(fConcepto("IngresosFecha", "0001", "AYUDA", "0002", 0, "N", "S"));
        QVERIFY(fConcepto("IngresoConstante", "0001", "PRIMA", "0002", 0.3, "S", "S"));
        // Each target starts with three things to tell a replacement from a merge: concept 0009,
        // which the source lacks and must vanish; concept 0001 under another name, which must take
        // the source's; and an imputation of 0009 to animal X1, which must survive though its
        // concept goes.
        for (const char* farm : {"02", "03"}) {
            auto c = fGranja(farm);
            QVERIFY(c);
            // Needed because init() empties these tables through the session's connection, which
            // does not reach the files of 02 and 03.
            for (const char* t : kEstructura) QVERIFY(fEjecuta(*c, S("DELETE FROM ") + S(t)));
            QVERIFY(fEjecuta(*c, S("DELETE FROM ImpGastComun")));
            QVERIFY(fGrupo("0005", "VIEJO", "01", "G", *c, farm));
            QVERIFY(fConcepto("GastoComun", "0009", "ANTIGUO", "0005", 0, "S", nullptr, *c, farm));
            QVERIFY(fConcepto("GastoComun", "0001", "OTRO NOMBRE", "0005", 0, "S", nullptr, *c, farm));
            QVERIFY(fEjecuta(*c, S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES ('X1', '0009', 7, ?)"),
                             {S(farm)}));
        }
        // the working farm written "1" is still the working farm "01"
        pGranjaConLibro();
        // With any other farm removed, the list of the copy window has an exact content to check:
        // 02 and 03.
        QVERIFY(fEjecuta(gConEmpresas(), S("DELETE FROM Explotaciones WHERE Id NOT IN ('01', '1')")));
        QVERIFY(fEjecuta(gConEmpresas(), S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('02', 'GRANJA DOS')")));
        // Written "3" on purpose: the window must show it as "03" and find the file of farm 03.
        QVERIFY(fEjecuta(gConEmpresas(), S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('3', 'GRANJA TRES')")));
    }
    // To be called after a copy into the farm given, with the source still as pTraspasoPreparado()
    // left it. It opens its own handle, so it reads what was stored and not what a window may hold
    // in memory.
    void pCompruebaCopiada(const char* farm) {
        auto c = fGranja(farm);
        QVERIFY(c);
        QCOMPARE(fEstructuraSinGranja(*c, farm), fEstructuraSinGranja(gConFiches(), "01"));
        QCOMPARE(g->fCuentaEn(S(farm), S("SELECT COUNT(*) FROM GastoComun WHERE Codigo = '0009'")), 0);
        // The imputation stays even though the concept 0009 it refers to has gone with the old
        // structure: costs already charged to animals are not the copy's business.
        QCOMPARE(g->fCuentaEn(S(farm), S("SELECT COUNT(*) FROM ImpGastComun WHERE NumIden = 'X1'")), 1);
        QCOMPARE(g->fCuentaEn(S(farm), S("SELECT COUNT(*) FROM IngresoConstante WHERE Grupo = '0002' AND "
                                         "Liquidacion = 'S' AND Excluye = 'S'")),
                 1);
    }

private slots:
    // The skip comes first, so without a server nothing is created. The rest has an order too: the
    // database opens the session, and the host and the windows are registered once it is known to
    // be valid.
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        g = std::make_unique<clsGranjaGastos>(m_motor, QStringList{S("01"), S("02"), S("03")});
        QVERIFY2(g->fValida(), qPrintable(g->fError()));
        QVERIFY(m_salida.isValid());
        // Spanish formats give the decimal comma and the thousands point that the expected texts
        // carry, such as "150,00" and "1.500,00", whatever the machine's own settings.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        pInstalaAnfitrion(&m_anfitrion);
        // Registration is what lets clsRegistroVentanas::fCrea() build a window from its name; the
        // tests reach the cards, the guide query and the balance through the registry, commands or
        // hooks, as the program does.
        pRegistraVentanasRebano();
        pRegistraVentanasEconomia();
        pRegistraVentanasGuias();
    }
    // Runs before each test and each data row. The amounts' format is set again here because the
    // expected figures are written with two decimals.
    void init() {
        QVERIFY(g->fVacia());
        for (const char* t : kEstructura) QVERIFY(fEjecuta(S("DELETE FROM ") + S(t)));
        for (const char* t : kImputaciones) QVERIFY(fEjecuta(S("DELETE FROM ") + S(t)));
        gSesion().formatoImporte = S("###,###,##0.00");
    }
    // A check that fails returns from the test at once and leaves its windows open. They are
    // closed here, so the next test's search for an open window cannot come upon an old one.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w) || qobject_cast<QDialog*>(w)) w->close();
        // Qt puts off deleteLater() until control returns to an event loop, and between tests
        // there may be none. Sending the pending deletions by hand destroys the windows now, while
        // the database they use is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_anfitrion.ventanas.clear();
    }
    // The host goes first, so nothing more can be opened in it, then the windows, then the
    // database and last the session. If the run was skipped the pointer to the database is empty
    // and reset() does nothing.
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        cleanup();
        g.reset();
        pCierraSesionPrueba();
    }

    // ---- the lot statement ----

    // The query layout of a lot: heading, concept rows, the kinds' totals and the balance, green
    // above 0 and red otherwise; iIni 0 becomes 1 and both kinds are stated.
    void loteConsulta_data() {
        // The same two amounts are used both ways round, so a balance worked out as costs less
        // incomes would fail both rows: 250 - 100 gives 150,00 in green, 100 - 250 gives -150,00
        // in red.
        QTest::addColumn<double>("coste");
        QTest::addColumn<double>("ingreso");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QColor>("color");
        QTest::newRow("profit") << 100.0 << 250.0 << "150,00" << QColor(115, 158, 56);
        QTest::newRow("loss") << 250.0 << 100.0 << "-150,00" << QColor(255, 0, 0);
    }
    void loteConsulta() {
        QFETCH(double, coste);
        QFETCH(double, ingreso);
        QFETCH(QString, total);
        QFETCH(QColor, color);
        clsMensajesGuion guion;
        pEstructuraBasica();
        // Two animals with half of the cost and of the income each: in the first row 50 and 125. A
        // statement that read one animal only, or listed one row for each, would not match the
        // lot's amounts below.
        pLote(S("L1"), {S("ES1"), S("ES2")}, coste, ingreso);
        clsModeloReport m;
        pColumnasConsulta(m);
        clsConsulGastos c = fLote(m, 2);
        qint16 iIni = 0;
        // iIni goes by reference and comes back changed, so it has to be a variable and must be
        // set anew before each block that is to start from 0.
        c.pEstadoActualEstructuraGastosMasiva(clsSeleccionGastos::fDeLote(S("L1"), S("B")), S("LOTE L1"), iIni);
        QCOMPARE(iIni, qint16(1));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(m.fTexto(0, 1), S("    GASTOS"));
        QCOMPARE(fColor(m, 0, 1), QColor(52, 103, 146));
        QCOMPARE(fFondo(m, 0, 4), QColor(227, 227, 227));
        // The concept is found by its text and not by a fixed row, because heading rows come
        // before it; being above row 0 is enough to show it stands under the heading.
        const int concepto = fFila(m, 3, S("TRANSPORTE"));
        QVERIFY(concepto > 0);
        QCOMPARE(m.fTexto(concepto, 0), S("LOTE L1"));
        QCOMPARE(m.fTexto(concepto, 1), S("COSTES"));
        QCOMPARE(m.fTexto(concepto, 2), S("ENTRADA"));
        const int gastos = fFila(m, 3, S(" Total Gastos......."));
        const int ingresos = fFila(m, 3, S(" Total Ingresos......."));
        const int saldo = fFila(m, 3, S(" Total "));
        // The layout is checked as an order: concept, total of costs, total of incomes, balance. A
        // row not found gives -1 and breaks the chain.
        QVERIFY(gastos > concepto && ingresos > gastos && saldo > ingresos);
        QCOMPARE(m.fTexto(gastos, 4), fFormatoNumero(coste, gSesion().formatoImporte));
        QCOMPARE(m.fTexto(ingresos, 4), fFormatoNumero(ingreso, gSesion().formatoImporte));
        QCOMPARE(m.fTexto(saldo, 4), total);
        QCOMPARE(fColor(m, saldo, 4), color);
        QVERIFY(fFila(m, 1, S("    INGRESOS")) > gastos);
        // a separator row (white) after the balance, the last row
        QCOMPARE(m.fNumFilas() - 1, saldo + 1);
        QCOMPARE(fFondo(m, saldo + 1, 2), QColor(255, 255, 255));
        // The calculator's own totals are plain numbers, so they are compared without the format;
        // pPonTotalLote() later builds the lot totals out of what has been added up.
        QCOMPARE(c.dTotGastos, coste);
        QCOMPARE(c.dTotIngre, ingreso);
    }

    // "Excluir Temporales": "S" leaves out the temporary by-date cost, "N" keeps it and leaves
    // out the per-day concept marked Excluye.
    void exclusiones_data() {
        // Each row says which of the two marked concepts has to remain. With "S" the dated one
        // goes and the per-day one stays, with "N" the reverse, and with an empty value neither is
        // left out.
        QTest::addColumn<QString>("excluye");
        QTest::addColumn<bool>("temporal");
        QTest::addColumn<bool>("diario");
        QTest::newRow("S") << "S" << false << true;
        QTest::newRow("N") << "N" << true << false;
        QTest::newRow("empty") << "" << true << true;
    }
    void exclusiones() {
        QFETCH(QString, excluye);
        QFETCH(bool, temporal);
        QFETCH(bool, diario);
        pEstructuraBasica();
        // Both concepts carry Liquidacion "S" and a mark of "S", so the value of mExcuye is the
        // only thing that can decide which one is listed.
        QVERIFY(fConcepto("GastoExtraordinario", "0001", "REPARTO PERIODO", "0001", 0, "S", "S"));
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA DIA", "0001", 1.0, "S", "S"));
        pLote(S("L1"), {S("ES1")}, 10, 0);
        QVERIFY(fImputa("ImpGastExtra", S("ES1"), "0001", 30, D(3, 1)));
        // The imputed rate, 2.0, is made different from the concept's own, 1.0. The expected 20,00
        // is 2.0 x 10 days x 1 animal; had the concept's rate been taken, the row would show
        // 10,00.
        QVERIFY(fImputa("ImpGastVari", S("ES1"), "0001", 2.0));
        clsModeloReport m;
        pColumnasConsulta(m);
        clsConsulGastos c = fLote(m, 1);
        c.mExcuye = excluye;
        qint16 iIni = 1;
        c.pEstadoActualEstructuraGastosMasiva(clsSeleccionGastos::fDeLote(S("L1"), S("B")), S("L1"), iIni);
        // Presence is compared with the flag of the data row, so the check covers both cases:
        // listed when it should be, and absent when it should not.
        QCOMPARE(fFila(m, 3, S("REPARTO PERIODO")) >= 0, temporal);
        const int d = fFila(m, 3, S("CAMA DIA"));
        QCOMPARE(d >= 0, diario);
        // the average imputed rate x days x animals
        if (diario) QCOMPARE(m.fTexto(d, 4), S("20,00"));
    }

    // The settlement layout: the amount per animal in column 5 and the whole in column 7, on
    // 235,237,237, no headings or totals; iIni 2 states the incomes alone.
    void loteLiquidacion() {
        // Here the whole 300 among three animals gives 100,00€ for each in column 5 and 300,00€ in
        // column 7. The income of 90 is in the data from the start, to prove that the first call
        // does not list it.
        clsMensajesGuion guion;
        pEstructuraBasica();
        pLote(S("L1"), {S("ES1"), S("ES2"), S("ES3")}, 300, 90);
        clsModeloReport m;
        // Eight columns, since the layout writes as far as column 7; the query's grid has five and
        // would not do.
        for (int i = 0; i < 8; ++i) m.fAnadeColumna(QString::number(i), 1000);
        clsConsulGastos c = fLote(m, 3);
        c.bEsLiquidacion = true;
        c.lTotDias = 10;
        qint16 iIni = 0;
        c.pEstadoActualEstructuraGastosMasiva(clsSeleccionGastos::fDeLote(S("L1"), S("B")), S("L1"), iIni);
        // A single row: in this layout a start at 0 gives the costs alone, without the headings,
        // totals or separator of the query layout.
        QCOMPARE(m.fNumFilas(), 1);
        QCOMPARE(m.fTexto(0, 1), S("TRANSPORTE"));
        QCOMPARE(m.fTexto(0, 5), S("100,00€"));
        QCOMPARE(m.fTexto(0, 7), S("300,00€"));
        QCOMPARE(fFondo(m, 0, 3), QColor(235, 237, 237));
        // The second call adds its row under the first, as the grid is not emptied between them.
        // The settlement can thus place the costs and the incomes as separate blocks.
        iIni = 2;
        c.pEstadoActualEstructuraGastosMasiva(clsSeleccionGastos::fDeLote(S("L1"), S("B")), S("L1"), iIni);
        QCOMPARE(m.fNumFilas(), 2);
        QCOMPARE(m.fTexto(1, 1), S("AYUDA"));
        QCOMPARE(m.fTexto(1, 7), S("90,00€"));
        // The cost total still stands after the block of incomes: the totals build up over the
        // calls on one calculator, which is also what totalLote() depends on.
        QCOMPARE(c.dTotGastos, 300.0);
        QCOMPARE(c.dTotIngre, 90.0);
        // no total rows in this layout
        c.pPonTotalLote(S("L1"));
        QCOMPARE(m.fNumFilas(), 2);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The lot totals after three blocks cover all three.
    void totalLote() {
        // Costs of 10, 20 and 30 and incomes of 5 each make 60,00, 15,00 and -45,00. Different
        // costs are used so that a total that took just the last block (30,00) or the first
        // (10,00) would be noticed.
        pEstructuraBasica();
        pLote(S("L1"), {S("A1")}, 10, 5);
        pLote(S("L2"), {S("A2")}, 20, 5);
        pLote(S("L3"), {S("A3")}, 30, 5);
        clsModeloReport m;
        pColumnasConsulta(m);
        clsConsulGastos c = fLote(m, 1);
        // The three blocks go through the same calculator, which keeps adding up. iIni is declared
        // inside the loop because the call turns it into 1.
        for (const char* lote : {"L1", "L2", "L3"}) {
            qint16 iIni = 0;
            c.pEstadoActualEstructuraGastosMasiva(clsSeleccionGastos::fDeLote(S(lote), S("B")), S(lote), iIni);
        }
        c.pPonTotalLote(S("L3"));
        // The label names only the lot passed in the call, L3, but the figures under it are those
        // of everything stated so far.
        const int cabecera = fFila(m, 3, S(" Totales de Nº de Lote L3"));
        QVERIFY(cabecera > 0);
        QCOMPARE(m.fTexto(cabecera, 0), S("L3"));
        QCOMPARE(m.fTexto(cabecera + 1, 3), S(" Total Gastos "));
        QCOMPARE(m.fTexto(cabecera + 1, 4), S("60,00"));
        QCOMPARE(m.fTexto(cabecera + 2, 4), S("15,00"));
        QCOMPARE(m.fTexto(cabecera + 3, 3), S(" Total "));
        QCOMPARE(m.fTexto(cabecera + 3, 4), S("-45,00"));
        QCOMPARE(fColor(m, cabecera + 3, 4), QColor(255, 0, 0));
        QCOMPARE(fColor(m, cabecera + 1, 4), QColor(0, 0, 0));
        // Five rows make up this ending: the heading, the costs, the incomes, the balance and a
        // separator, from the heading's row to that row plus 4.
        QCOMPARE(m.fNumFilas(), cabecera + 5);
    }

    // A kind whose concepts cannot be read says so and the statement goes on with the others.
    void cargaQueFalla() {
        // The lot does have costs and incomes, so an empty statement below can come only from the
        // selection that fails.
        pEstructuraBasica();
        pLote(S("L1"), {S("ES1")}, 10, 40);
        clsModeloReport m;
        pColumnasConsulta(m);
        clsConsulGastos c = fLote(m, 1);
        clsMensajesGuion guion;
        qint16 iIni = 0;
        // a selection that does not run
        const clsSeleccionGastos mala = clsSeleccionGastos::fDeConsulta("SELECT NoHay FROM HistGana", {}, "", {});
        c.pEstadoActualEstructuraGastosMasiva(mala, S("L1"), iIni);
        // the statement shows nothing itself: its notices are handed back, in order
        QVERIFY(guion.dialogos().isEmpty());
        QStringList textos;
        // The notices are collected in the calculator and shown by whoever called it. The test
        // reads them from there, and their order shows that the incomes were still tried after the
        // costs had failed.
        for (const clsDialogo& d : c.fAvisos().fAvisos()) textos << d.mensaje;
        QVERIFY(textos.contains(S("Ocurrió un error en la carga de gastos de Entrada")));
        QVERIFY(textos.contains(S("Ocurrió un error en la carga de Ingreos por Fecha")));
        QVERIFY(textos.indexOf(S("Ocurrió un error en la carga de gastos de Entrada")) <
                textos.indexOf(S("Ocurrió un error en la carga de Ingreos por Fecha")));
        QCOMPARE(c.fAvisos().fAvisos().first().titulo, S("Error"));
        QCOMPARE(c.fAvisos().fAvisos().first().icono, Icono::Error);
        // nothing listed: the balance row and its separator
        QCOMPARE(m.fNumFilas(), 2);
        QCOMPARE(m.fTexto(0, 3), S(" Total "));
    }

    // ---- one animal ----

    // The lines of one animal: a computed amount of 0 gives no line, an imputed entry cost of 0
    // a line of 0; an entry cost and a per-day cost of one code in one subgroup are both listed;
    // a subgroup with one of its two per-day concepts imputed lists only that one, and one with
    // none imputed lists the concepts' own rates times the days.
    void unAnimal() {
        // The figures rest on 10 days, from 1 to 11 January. CAMA gives 0.5 x 10 = 5; PIENSO takes
        // its imputed 3.0 and not its own 2.0, so 30; LUZ has nothing imputed in its subgroup and
        // gives 0.25 x 10 = 2.5.
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0001", "ENTRADA", "01", "N"));
        QVERIFY(fSubgrupo("0001", "0002", "COMPRA", "02", "A"));
        QVERIFY(fSubgrupo("0001", "0003", "DIARIOS", "03", "N"));
        QVERIFY(fSubgrupo("0001", "0004", "DIARIOS SIN IMPUTAR", "04", "N"));
        QVERIFY(fGrupo("0002", "VENTAS", "02", "I"));
        QVERIFY(fSubgrupo("0002", "0005", "VENTA", "01", "B"));
        QVERIFY(fConcepto("GastoComun", "0001", "TRANSPORTE", "0001"));
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "0001", 0.5));
        QVERIFY(fConcepto("GastoVariable", "0002", "PIENSO", "0003", 2.0));
        // AGUA has a rate but must not appear: PIENSO, in the same subgroup, is imputed, and one
        // imputation is enough for the subgroup to be read from the imputations alone.
        QVERIFY(fConcepto("GastoVariable", "0003", "AGUA", "0003", 1.0));
        QVERIFY(fConcepto("GastoVariable", "0004", "LUZ", "0004", 0.25));
        // Marked "N" for the settlement, it is left out of the rates in its subgroup. Its 9.0
        // would give a line of 90, easy to see if the mark were ignored.
        QVERIFY(fConcepto("GastoVariable", "0005", "SIN MARCA", "0004", 9.0, "N"));
        // No exit and a purchase of 0, so the "A" and "B" subgroups have nothing to show in the
        // first reading.
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), QDate(), 0, 0));
        // An imputation of 0 is a row that exists, and has to be listed with 0. The purchase of 0
        // is a computed amount, and gives no line.
        QVERIFY(fImputa("ImpGastComun", S("ES1"), "0001", 0));
        QVERIFY(fImputa("ImpGastVari", S("ES1"), "0001", 0.5));
        QVERIFY(fImputa("ImpGastVari", S("ES1"), "0002", 3.0));
        clsConsulGastos c;
        c.mCodigo = S("ES1");
        c.mFecIni = S("01/01/2024");
        c.mFecFin = S("11/01/2024");
        const clsColeccion<clsEstructuraGastos> l = c.fLineasEstructura(S("ES1"));
        QVERIFY(guion.dialogos().isEmpty());
        QStringList lineas;
        // QString::number() always writes a decimal point, so the expected texts read "2.5"
        // whatever the locale set for the run.
        for (const clsEstructuraGastos& e : l)
            lineas << e.mSubGrupo + S(" ") + e.mDetalle + S(" ") + QString::number(e.dImpor) + S(" ") + e.mTipo;
        QCOMPARE(lineas, (QStringList{S("0001 TRANSPORTE 0 G"), S("0001 CAMA 5 G"), S("0003 PIENSO 30 G"),
                                      S("0004 LUZ 2.5 G")}));
        // TRANSPORTE and CAMA share both subgroup and code and come from different tables. A line
        // known by subgroup and code alone would clash with the other.
        QCOMPARE(l.at(0).mCodDetalle, S("0001"));
        QCOMPARE(l.at(1).mCodDetalle, S("0001"));
        // a purchase and a sale give their lines
        QVERIFY(fEjecuta(S("UPDATE HistGana SET PrecioCompra = 400 WHERE Codigo = 'ES1'")));
        // The same calculator is read a second time, so it has to start its lines afresh. The
        // purchase comes third because its subgroup, with order "02", follows the two lines of the
        // first.
        const clsColeccion<clsEstructuraGastos> l2 = c.fLineasEstructura(S("ES1"));
        QCOMPARE(l2.at(2).mDetalle, S("IMPORTE DE COMPRA"));
        QCOMPARE(l2.at(2).mCodDetalle, S("Alta"));
        QCOMPARE(l2.at(2).dImpor, 400.0);
    }

    // Subgroup and concept codes of different lengths: subgroup "12" with the entry cost "34"
    // and subgroup "1" with the by-date cost "034" are two lines, not one line and an error.
    void unAnimalCodigosDeLargoDistinto() {
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        // The codes are split 2 + 2 and 1 + 3, so neither length can be taken for granted when a
        // line's key is made up. Their order fields also run against their values: "12" goes first
        // with "01" and "1" second with "02", as the result must show.
        QVERIFY(fSubgrupo("0001", "12", "ENTRADA", "01", "N"));
        QVERIFY(fSubgrupo("0001", "1", "FECHA", "02", "N"));
        QVERIFY(fConcepto("GastoComun", "34", "TRANSPORTE", "12"));
        QVERIFY(fConcepto("GastoExtraordinario", "034", "VETERINARIO", "1"));
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), QDate(), 0, 0));
        QVERIFY(fImputa("ImpGastComun", S("ES1"), "34", 7));
        // Dated 5 January, within the period asked for; 7 and 8 are different so that a line
        // carrying the other's amount would be seen.
        QVERIFY(fImputa("ImpGastExtra", S("ES1"), "034", 8, D(5, 1)));
        clsConsulGastos c;
        c.mCodigo = S("ES1");
        c.mFecIni = S("01/01/2024");
        c.mFecFin = S("11/01/2024");
        const clsColeccion<clsEstructuraGastos> l = c.fLineasEstructura(S("ES1"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QStringList lineas;
        for (const clsEstructuraGastos& e : l)
            lineas << e.mSubGrupo + S(" ") + e.mCodDetalle + S(" ") + QString::number(e.dImpor);
        QCOMPARE(lineas, (QStringList{S("12 34 7"), S("1 034 8")}));
    }

    // An animal that came back, a by-date cost and a by-date income in each of its two stays:
    // the statement of a stay lists that stay's own.
    void unAnimalVuelto_data() {
        // One animal, one concept of each kind and two stays, so nothing but the dates tells the
        // amounts apart: 11 and 30 belong to January, 22 and 40 to March.
        QTest::addColumn<QString>("alta");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QTime>("hora");  // of the second stay's entry
        QTest::newRow("first stay") << S("01/01/2024") << S("01/02/2024")
                                    << QStringList{S("VETERINARIO 11"), S("AYUDA 30")} << QTime(0, 0);
        QTest::newRow("second stay") << S("01/03/2024") << S("01/04/2024")
                                     << QStringList{S("VETERINARIO 22"), S("AYUDA 40")} << QTime(0, 0);
        // The entry is stored with an hour while the statement is asked for by day. If the two
        // were compared as they come, 00:00 of 1 March would not equal 08:30 and the stay would
        // not be found.
        QTest::newRow("second stay entered at half past eight")
            << S("01/03/2024") << S("01/04/2024") << QStringList{S("VETERINARIO 22"), S("AYUDA 40")} << QTime(8, 30);
    }
    void unAnimalVuelto() {
        QFETCH(QString, alta);
        QFETCH(QString, fin);
        QFETCH(QStringList, lineas);
        QFETCH(QTime, hora);
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0003", "FECHA", "01", "N"));
        QVERIFY(fGrupo("0002", "VENTAS", "02", "I"));
        QVERIFY(fSubgrupo("0002", "0002", "AYUDAS", "01", "N"));
        QVERIFY(fConcepto("GastoExtraordinario", "0001", "VETERINARIO", "0003"));
        QVERIFY(fConcepto("IngresosFecha", "0001", "AYUDA", "0002"));
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), D(1, 2), 0, 0, S("L1")));
        QVERIFY(g->fAnimal(S("ES1"), D(1, 3), QDate(), 0, 0, S("L2")));
        // SerieLote picks the row of the second stay, the animal's code being the same in both.
        // The hour is set in the three data rows, and at midnight it leaves the entry as a plain
        // day.
        QVERIFY(fEjecuta(S("UPDATE HistGana SET FechaAlta = ? WHERE Codigo = 'ES1' AND SerieLote = 'L2'"),
                         {QDateTime(D(1, 3), hora)}));
        // Each amount lies well inside its stay (1 January to 1 February, and from 1 March on), so
        // the limits of the period play no part in these cases.
        QVERIFY(fImputa("ImpGastExtra", S("ES1"), "0001", 11, D(15, 1)));
        QVERIFY(fImputa("ImporteIngresosFecha", S("ES1"), "0001", 30, D(20, 1)));
        QVERIFY(fImputa("ImpGastExtra", S("ES1"), "0001", 22, D(15, 3)));
        QVERIFY(fImputa("ImporteIngresosFecha", S("ES1"), "0001", 40, D(20, 3)));
        clsConsulGastos c;
        c.mCodigo = S("ES1");
        c.mFecIni = alta;
        c.mFecFin = fin;
        QStringList leidas;
        for (const clsEstructuraGastos& e : c.fLineasEstructura(S("ES1")))
            leidas << e.mDetalle + S(" ") + QString::number(e.dImpor);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
        QCOMPARE(leidas, lineas);
    }

    // "Situación Actual" of the census card: "Balance Económico" with the costs by group and
    // subgroup, the band colour lowered per new group description (two groups of one
    // description share it), the incomes after the costs' balance, and the profit.
    void balance_data() {
        // The case without incomes has its own row because the window then leaves out the whole
        // section of incomes and the result is the costs with a minus sign.
        QTest::addColumn<bool>("conIngresos");
        QTest::newRow("with incomes") << true;
        QTest::newRow("costs only") << false;
    }
    void balance() {
        QFETCH(bool, conIngresos);
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0001", "ENTRADA", "01", "N"));
        // A second group with the description of the first and another code. Its line must join
        // the first group's band of colour and its merged cell, which go by description.
        QVERIFY(fGrupo("0003", "COSTES", "02", "G"));
        QVERIFY(fSubgrupo("0003", "0003", "FECHA", "01", "N"));
        QVERIFY(fGrupo("0002", "VENTAS", "03", "I"));
        QVERIFY(fSubgrupo("0002", "0002", "AYUDAS", "01", "N"));
        QVERIFY(fConcepto("GastoComun", "0001", "TRANSPORTE", "0001"));
        QVERIFY(fConcepto("GastoExtraordinario", "0001", "VETERINARIO", "0003"));
        QVERIFY(fConcepto("IngresosFecha", "0001", "AYUDA", "0002"));
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1)));
        QVERIFY(fImputa("ImpGastComun", S("ES1"), "0001", 40));
        QVERIFY(fImputa("ImpGastExtra", S("ES1"), "0001", 60, D(2, 1)));
        if (conIngresos) QVERIFY(fImputa("ImporteIngresosFecha", S("ES1"), "0001", 250, D(3, 1)));
        QVERIFY(gEnganches().pEstadoActualEstructuraGastos);
        // The window takes its height from the main window's measures kept in the session, so they
        // are fixed for the opening: 9000 - 300 = 8700 twips. They are given back straight after,
        // before any check can leave the test.
        const long altoAntes = gSesion().altoPrincipal, anchoAntes = gSesion().anchoPrincipal;
        gSesion().altoPrincipal = 9000;
        gSesion().anchoPrincipal = 15000;
        // Called through the hook, as the animal cards do; the registration in initTestCase() is
        // what fills it in, and the line above makes sure of that before the call.
        gEnganches().pEstadoActualEstructuraGastos(S("ES1"), S("01/01/2024"), S("11/01/2024"), S("GA"));
        gSesion().altoPrincipal = altoAntes;
        gSesion().anchoPrincipal = anchoAntes;
        frmEstadoGastosEstructurados* w = fVentanaAbierta<frmEstadoGastosEstructurados>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Balance Económico"));
        // 11300 twips wide, the main window's height less 300, at its top
        QCOMPARE(w->fMarco()->size(), QSize(fPixeles(11300), fPixeles(8700)));
        QCOMPARE(w->fMarco()->y(), 0);
        QCOMPARE(w->lblNumIden->text(), S("ES1"));
        QTableWidget* t = w->Grid;
        QCOMPARE(t->columnCount(), 4);
        QCOMPARE(fCeldaTabla(t, 0, 0), S("GASTOS"));
        QCOMPARE(t->columnSpan(0, 0), 4);
        const int transporte = fFilaTabla(t, 2, S("TRANSPORTE")), veterinario = fFilaTabla(t, 2, S("VETERINARIO"));
        // The two cost lines stand together with no row between them although they belong to
        // different groups, as those groups share their description.
        QVERIFY(transporte > 0 && veterinario == transporte + 1);
        QCOMPARE(t->item(transporte, 0)->background().color(), QColor(47, 248, 255));
        QCOMPARE(t->item(veterinario, 0)->background().color(), QColor(47, 248, 255));
        // the group's description down its rows
        QCOMPARE(t->rowSpan(transporte, 0), 2);
        QCOMPARE(fCeldaTabla(t, transporte, 3), S("40,00"));
        QCOMPARE(fFilaTabla(t, 0, S("INGRESOS")) >= 0, conIngresos);
        const int ultima = t->rowCount() - 1;
        QCOMPARE(fCeldaTabla(t, ultima, 0), S("TOTAL BENEFICIO"));
        // With incomes 250 - (40 + 60) = 150,00; without them, -100,00.
        QCOMPARE(fCeldaTabla(t, ultima, 3), conIngresos ? S("150,00") : S("-100,00"));
        if (conIngresos) {
            const int ayuda = fFilaTabla(t, 2, S("AYUDA"));
            QVERIFY(ayuda > veterinario);
            // The next description gets the next colour in the series. Had the second "COSTES"
            // group used one up, this band would already be a step further on.
            QCOMPARE(t->item(ayuda, 0)->background().color(), QColor(95, 240, 255));
            // the costs' balance before the incomes
            QCOMPARE(fFilaTabla(t, 3, S("-100,00")), veterinario + 1);
        }
        // "Imprimir" does nothing; "Aceptar" closes
        QTest::mouseClick(w->cmdImprimir, Qt::LeftButton);
        QVERIFY(guion.dialogos().isEmpty());
        // The frame may be destroyed by the click on "Aceptar". The QPointer turns null in that
        // case, where a plain pointer would be left pointing at freed memory.
        QPointer<QWidget> marco = w->fMarco();
        QTest::mouseClick(w->cmdAceptar, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!marco || !marco->isVisible());
        // an animal with no line opens nothing, and is told why
        guion.pEncola(Boton::Aceptar);
        gEnganches().pEstadoActualEstructuraGastos(S("NADIE"), S("01/01/2024"), S("11/01/2024"), S("GA"));
        QVERIFY(!fVentanaAbierta<frmEstadoGastosEstructurados>());
        QCOMPARE(guion.textos(), QStringList{S("La estructura de gastos no da ningún gasto ni ingreso para el animal NADIE")});
    }

    // A farm without a cost structure: the animal's balance, though it has costs, says so.
    void balanceSinEstructura() {
        // The concept names the subgroup 0001, which nobody creates: there are costs for the
        // animal but no groups to hang them from. The message is therefore another than for an
        // animal with nothing to list.
        clsMensajesGuion guion;
        QVERIFY(fConcepto("GastoComun", "0001", "TRANSPORTE", "0001"));
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1)));
        QVERIFY(fImputa("ImpGastComun", S("ES1"), "0001", 40));
        guion.pEncola(Boton::Aceptar);
        gEnganches().pEstadoActualEstructuraGastos(S("ES1"), S("01/01/2024"), S("11/01/2024"), S("GA"));
        QVERIFY(!fVentanaAbierta<frmEstadoGastosEstructurados>());
        QCOMPARE(guion.textos(), QStringList{S("La explotación no tiene estructura de gastos")});
        QVERIFY(guion.dialogos().first().texto.contains(S("Estructura de Gastos")));
    }

    // The census card's "Situación Actual" link opens the animal's balance up to today.
    void fichaCenso() {
        // The cost is an entry cost, which does not depend on the days. The balance runs up to
        // today, and a per-day cost would make the expected 12,50 change with the date of the run.
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0001", "ENTRADA", "01", "N"));
        QVERIFY(fConcepto("GastoComun", "0001", "TRANSPORTE", "0001"));
        QVERIFY(g->fAnimal(S("ES0000000077"), D(1, 1)));
        QVERIFY(fImputa("ImpGastComun", S("ES0000000077"), "0001", 12.5));
        // a complete census row, so the card's own checks pass
        pGranjaConLibro();
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM Causas WHERE Codigo = '77'")));
        QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('77', 'COMPRA', 'N')")));
        // The census names its columns differently from the history (FechaNac, Macho and CausaAlt
        // against FecNac, Sexo and CausaAlta), so the helper for the history card does not serve
        // here.
        QVERIFY(fEjecuta(S("UPDATE Ganado SET FechaNac = ?, Macho = 'M', CausaAlt = '77' WHERE Codigo = 'ES0000000077'"),
                         {D(1, 6, 2023)}));
        clsPeticionVentana p;
        p.ventana = S("fGanado");
        // This is a piece of SQL and not a bare code: the card adds it to its query, hence the
        // quoting and the leading WHERE.
        p.ElCodigo = S(" WHERE Codigo = ") + fEntreComillas(S("ES0000000077")) + S(" And IdExp = '01'");
        QPointer<fGanado> f = qobject_cast<fGanado*>(clsRegistroVentanas::fCrea(p));
        QVERIFY(f);
        f->show();
        clsTaskPanel* panel = f->elPanel;
        // The link is checked by its text before it is clicked, as groups and entries of the panel
        // are reached by number and a new entry would move them.
        QCOMPARE(panel->fTexto(2, 1), S("Situación Actual"));
        QVERIFY(panel->fEnlaceHabilitado(2, 1));
        QTest::mouseClick(panel->fWidgetItem(2, 1), Qt::LeftButton);
        frmEstadoGastosEstructurados* w = fVentanaAbierta<frmEstadoGastosEstructurados>();
        QVERIFY(w);
        QCOMPARE(w->lblNumIden->text(), S("ES0000000077"));
        const int fila = fFilaTabla(w->Grid, 2, S("TRANSPORTE"));
        QVERIFY(fila > 0);
        QCOMPARE(fCeldaTabla(w->Grid, fila, 3), S("12,50"));
        QCOMPARE(fCeldaTabla(w->Grid, w->Grid->rowCount() - 1, 3), S("-12,50"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        f->close();
    }

    // The history card's "Situación Actual" link opens the balance of the stay it shows: the
    // per-day costs over the days from its entry to its exit.
    void fichaHistorico() {
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0001", "DIARIOS", "01", "N"));
        // Nothing is imputed to the animal, so the concept's own rate of 1.5 is used, multiplied
        // by the 20 days between 1 and 21 January.
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "0001", 1.5));
        pHistoricoCompleto(S("ES0000000088"));
        clsPeticionVentana p;
        p.ventana = S("frmHistor");
        // The history card expects its condition to start with And, where the census card's starts
        // with WHERE.
        p.ElCodigo = S(" And Codigo = ") + fEntreComillas(S("ES0000000088"));
        QPointer<frmHistor> f = qobject_cast<frmHistor*>(clsRegistroVentanas::fCrea(p));
        QVERIFY(f);
        f->show();
        clsTaskPanel* panel = f->TaskPanel;
        QCOMPARE(panel->fCaptionGrupo(2), S("Balance Económico"));
        QCOMPARE(panel->fTexto(2, 1), S("Situación Actual"));
        // The click must carry the dates of the stay on show. A balance up to today would give
        // many more days than the 20 expected.
        QTest::mouseClick(panel->fWidgetItem(2, 1), Qt::LeftButton);
        frmEstadoGastosEstructurados* w = fVentanaAbierta<frmEstadoGastosEstructurados>();
        QVERIFY(w);
        QCOMPARE(w->lblNumIden->text(), S("ES0000000088"));
        const int fila = fFilaTabla(w->Grid, 2, S("CAMA"));
        QVERIFY(fila > 0);
        // 20 days at 1,50
        QCOMPARE(fCeldaTabla(w->Grid, fila, 3), S("30,00"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        f->close();
    }

    // The card as the guide query opens it, in the main window's area: the lot code shows whole;
    // its balance opens over it, and once the balance is closed the card is in front again and
    // active (not the query behind it).
    void balanceDesdeLaConsultaDeGuias() {
        // A real main window with its area is needed, since what is tested is which child window
        // becomes active. The wait matters: Qt gives the keyboard focus only inside an active
        // window, and the keys typed below go to whatever has it.
        clsPrincipalConArea principal;
        QMdiArea* area = principal.area;
        QVERIFY(QTest::qWaitForWindowActive(&principal.principal));
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fSubgrupo("0001", "0001", "DIARIOS", "01", "N"));
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "0001", 1.5));
        // Eighteen characters, long enough to be cut in a narrow field, which is what the width
        // check further down looks for.
        const QString lote = S("G001/03-02-25/0001");
        pHistoricoCompleto(S("ES0000000099"), lote, S("GB099"));
        clsPeticionVentana p;
        p.ventana = S("frmConsGuias");
        QPointer<frmConsGuias> consulta = qobject_cast<frmConsGuias*>(fAbreVentanaRegistrada(p));
        QVERIFY(consulta && consulta->fMarco() != consulta);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(consulta->Campo[0]));
        // The guide is typed as a user would, and the Tab that leaves the field sets off the
        // search that fills the tree.
        usuario::pClic(consulta->Campo[2]);
        usuario::pTeclea(S("GB099"));
        usuario::pTecla(Qt::Key_Tab);
        // The node's key carries the exit guide and the day of the exit, 21 January, both written
        // by pHistoricoCompleto().
        QTreeWidgetItem* nodo = consulta->fNodo(S("GBGB099|21/01/2024"));
        QVERIFY(nodo);
        QVERIFY(usuario::fClicEn(consulta->treLista, consulta->treLista->indexFromItem(nodo)));
        QVERIFY(usuario::fDobleClicEn(consulta->elGrid, consulta->elGrid->model()->index(0, 0)));
        QPointer<frmHistor> ficha;
        // The card is looked for among the area's windows because the query opened it and the test
        // was given no pointer to it.
        for (QMdiSubWindow* s : area->subWindowList())
            if (auto* h = qobject_cast<frmHistor*>(s->widget())) ficha = h;
        QVERIFY(ficha);
        QTRY_COMPARE(area->activeSubWindow(), ficha->fMarco());
        QLineEdit* campoLote = ficha->Campo[38];
        QCOMPARE(campoLote->text(), lote);
        // The room for the text is the field's contents less its text margins, and 4 pixels
        // besides, so a code that just touches the edges does not count as shown whole.
        QVERIFY2(campoLote->fontMetrics().horizontalAdvance(lote) <=
                     campoLote->contentsRect().width() - campoLote->textMargins().left() - campoLote->textMargins().right() - 4,
                 qPrintable(QString::number(campoLote->width())));
        QTest::mouseClick(ficha->TaskPanel->fWidgetItem(2, 1), Qt::LeftButton);
        frmEstadoGastosEstructurados* balance = nullptr;
        for (QMdiSubWindow* s : area->subWindowList())
            if (auto* b = qobject_cast<frmEstadoGastosEstructurados*>(s->widget())) balance = b;
        QVERIFY(balance);
        QTRY_COMPARE(area->activeSubWindow(), balance->fMarco());
        // the windows made active as it closes: the card alone
        QStringList activadas;
        // Connected after the balance is open, so the list holds only what is activated by closing
        // it. The signal comes with a null window when none is active, and those are passed over.
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [&activadas](QMdiSubWindow* s) {
            if (s && s->widget()) activadas << s->widget()->objectName();
        });
        QTest::mouseClick(balance->cmdAceptar, Qt::LeftButton);
        // Closing is not immediate, so the test waits for the count: the query and the card
        // remain.
        QTRY_COMPARE(area->subWindowList().size(), 2);
        QTRY_COMPARE(area->activeSubWindow(), ficha->fMarco());
        QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), ficha->fMarco());
        // An exact list, with one entry: the final state would look the same if the query had been
        // activated for an instant before the card, and this tells the two apart.
        QCOMPARE(activadas, QStringList{S("frmHistor")});
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    }

    // ---- "Estado de Gasto Actual" ----

    // The per-day section worked out again from the listed rates and the days; the total counts
    // that figure; six zeros open nothing.
    void estadoActual() {
        // The caller's daily figure, 30, is made to disagree with the rates and days given: (1.0 +
        // 0.5) x 25 = 37,50. The window must show 37,50 and add it to the purchase of 100, which
        // makes 137,50.
        clsMensajesGuion guion;
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "", 1.0));
        QVERIFY(fConcepto("GastoVariable", "0002", "AGUA", "", 0.5));
        clsDatosEstadoGastos d;
        d.compra = 100;
        d.diarios = 30;
        // The data bring code and rate with no name; the window has to find "CAMA" in the
        // concepts' table, which is why the two concepts are inserted above.
        d.variables = {{S("0001"), 1.0, QString()}, {S("0002"), 0.5, QString()}};
        d.lTotDias = 25;
        d.mNumIden = S("ES9");
        auto* w = new frmEstadoGastos;
        w->pPreparaEstado(d);
        QCOMPARE(w->fMarco()->width(), fPixeles(8770));
        QCOMPARE(w->windowTitle(), S("Estado de Gasto Actual"));
        QCOMPARE(w->lblTitulo->text(), S("Estado de Gastos de Animales"));
        QTableWidget* t = w->Grid;
        QCOMPARE(t->horizontalHeaderItem(0)->text(), S("Descripción"));
        const int dias = fFilaTabla(t, 0, S("Total Días en Explotación 25 X 1,50 día"));
        QVERIFY(dias > 0);
        QCOMPARE(fCeldaTabla(t, dias, 1), S("37,50"));
        QCOMPARE(fCeldaTabla(t, fFilaTabla(t, 0, S("       CAMA..")), 1), S("1,00"));
        QVERIFY(fFilaTabla(t, 0, S("  GATOS VARIALBES")) > 0);
        const int total = fFilaTabla(t, 0, S("Total Gastos Generales...................."));
        QCOMPARE(fCeldaTabla(t, total, 1), S("137,50"));
        QCOMPARE(t->item(total, 0)->background().color(), QColor(107, 147, 213));
        // With no sale the last row is the total of costs with its sign changed, and the section
        // of sales is not written at all.
        QCOMPARE(fCeldaTabla(t, t->rowCount() - 1, 1), S("-137,50"));
        QCOMPARE(fFilaTabla(t, 0, S("  INGRESOS POR VENTA")), -1);
        QVERIFY(guion.dialogos().isEmpty());
        w->fMarco()->close();
        // six zeros: no window
        auto* vacia = new frmEstadoGastos;
        QPointer<frmEstadoGastos> p(vacia);
        // With nothing to show the window disposes of itself. After the call the plain pointer may
        // no longer be used, so the QPointer is what the check reads.
        vacia->pPrepara(0, 0, 0, 0, 0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!p);
        // the calculator's statement of an animal with nothing opens nothing either
        QVERIFY(g->fAnimal(S("ES2"), D(1, 1)));
        clsConsulGastos c;
        // The period begins and ends on the same day, so there are no days to charge and each of
        // the statement's amounts is 0.
        c.mCodigo = S("ES2");
        c.mFecIni = S("01/01/2024");
        c.mFecFin = S("01/01/2024");
        c.pEstadoActual();
        QVERIFY(!fVentanaAbierta<frmEstadoGastos>());
    }

    // The print of an animal with every section against its stored pages.
    void imprimeEstado() {
        clsMensajesGuion guion;
        QVERIFY(fConcepto("GastoComun", "0001", "TRANSPORTE", ""));
        QVERIFY(fConcepto("GastoComun", "0002", "SANEAMIENTO", ""));
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "", 1.0));
        QVERIFY(fConcepto("GastoVariable", "0002", "PIENSO", "", 2.5));
        QVERIFY(fConcepto("GastoExtraordinario", "0001", "VETERINARIO", ""));
        // The expected result of 370,00 adds up like this: a sale of 500 x 2 = 1000, less 450 and
        // 20 from this line, 15 + 5 of entry costs, 30 days x 3,50 = 105 and 35 by date, 630 in
        // all.
        QVERIFY(g->fAnimal(S("ES7"), D(1, 3), D(31, 3), 450, 20, QString(), S("GB7")));
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM Razas WHERE Codigo IN ('01', '02')")));
        QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'AVILEÑA'), ('02', 'RETINTA')")));
        QVERIFY(fEjecuta(S("UPDATE HistGana SET Raza = '01', FecNac = ? WHERE Codigo = 'ES7'"), {D(15, 6, 2023)}));
        // The live weight has a price and the carcass has 0 in both columns, so the sale can come
        // only from the first pair. The row is tied to the exit by its guide, GB7.
        QVERIFY(fEjecuta(S("INSERT INTO PesosSalida (Codigo, IdExp, GuiaBaja, PesoVivo, PesoCanal, PrecioKilo, PrecioKiloC) "
                           "VALUES ('ES7', '01', 'GB7', 500, 0, 2, 0)")));
        QVERIFY(fImputa("ImpGastComun", S("ES7"), "0001", 15));
        QVERIFY(fImputa("ImpGastComun", S("ES7"), "0002", 5));
        QVERIFY(fImputa("ImpGastVari", S("ES7"), "0001", 1.0));
        QVERIFY(fImputa("ImpGastVari", S("ES7"), "0002", 2.5));
        QVERIFY(fImputa("ImpGastExtra", S("ES7"), "0001", 35, D(10, 3)));
        clsConsulGastos c;
        c.mCodigo = S("ES7");
        c.mFecIni = S("01/03/2024");
        c.mFecFin = S("31/03/2024");
        // Makes the statement read the animal from the history, as it has left. The second part of
        // the test leaves it unset for an animal still in the census.
        c.bEsHistor = true;
        c.pEstadoActual();
        frmEstadoGastos* w = fVentanaAbierta<frmEstadoGastos>();
        QVERIFY(w);
        QCOMPARE(w->lblNumIden->text(), S("ES7"));
        QVERIFY(fFilaTabla(w->Grid, 0, S("Total Días en Explotación 30 X 3,50 día")) > 0);
        QCOMPARE(fCeldaTabla(w->Grid, w->Grid->rowCount() - 1, 1), S("370,00"));
        // The path goes without extension; the export adds ".pdf", so the checks put it back on.
        // Any earlier file is removed, so that the text read is surely from this print.
        const QString ruta = QDir(m_salida.path()).filePath(S("LFicGastoBenef"));
        QFile::remove(ruta + S(".pdf"));
        w->mRutaExporta = ruta;
        QTest::mouseClick(w->cmdImprimir, Qt::LeftButton);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        // The print goes through a work table, one row for each line of the report. The two rows
        // of group '03' are the per-day concepts, each with the 30 days of the stay.
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM TempLisGast")), 10);
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM TempLisGast WHERE Grupo1 = '03' AND Dias = 30")), 2);
        const QString texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
        QVERIFY(texto.contains(S("ES7")));
        QString error;
        // The stored pages are compared as text extracted from the PDF, so a change in the
        // report's wording, figures or order requires the reference to be renewed with it.
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("economics/referencias/LFicGastoBenef.txt")), texto, 1, error),
                 qPrintable(error));
        w->fMarco()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // an animal present: its census row gives the breed and the dates, and there is no exit date
        QVERIFY(g->fAnimal(S("ES8"), D(1, 3)));
        // A breed and a birth date different from ES7's, so that data left over from the first
        // print would be recognised on this sheet.
        QVERIFY(fEjecuta(S("UPDATE Ganado SET Raza = '02', FechaNac = ? WHERE Codigo = 'ES8'"), {D(2, 2, 2023)}));
        QVERIFY(fImputa("ImpGastComun", S("ES8"), "0001", 15));
        clsConsulGastos presente;
        presente.mCodigo = S("ES8");
        presente.mFecIni = S("01/03/2024");
        presente.mFecFin = S("31/03/2024");
        presente.pEstadoActual();
        frmEstadoGastos* v = fVentanaAbierta<frmEstadoGastos>();
        QVERIFY(v);
        QCOMPARE(v->lblNumIden->text(), S("ES8"));
        const QString rutaPresente = QDir(m_salida.path()).filePath(S("LFicGastoBenefPresente"));
        v->mRutaExporta = rutaPresente;
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        const QString cabecera = clsFicherosInforme::fTextoPdf(rutaPresente + S(".pdf"));
        QVERIFY2(cabecera.contains(QRegularExpression(S("Raza:\\s+RETINTA"))), qPrintable(cabecera));
        // The exit date has to be blank: after its label only spaces may come before the end of
        // the line. The dots are escaped so that they match as dots.
        const QRegularExpression fechas(
            S("F\\. Nacimiento:\\s+02/02/2023\\s+F\\. Alta:\\s+01/03/2024\\s+F\\. Baja:[ ]*\\n"));
        QVERIFY2(cabecera.contains(fechas), qPrintable(cabecera));

        // the census row that cannot be read stops the print with the error, no sheet without
        // the animal's data
        const auto fRenombra = [](const char* de, const char* a) {
            // Renaming a column that the print reads is a way to make its query fail on both
            // engines, and it can be undone without losing data.
            return gConFiches().fEjecuta(S("ALTER TABLE Ganado RENAME COLUMN ") + S(de) + S(" TO ") + S(a));
        };
        const QString rutaFallida = QDir(m_salida.path()).filePath(S("LFicGastoBenefFallida"));
        QFile::remove(rutaFallida + S(".pdf"));
        v->mRutaExporta = rutaFallida;
        QVERIFY(fRenombra("FechaNac", "FechaNacX"));
        {
            // The name has to return even if something in the block leaves it early; the census
            // table is used by the tests that follow, and init() empties tables but does not mend
            // them.
            auto vuelve = qScopeGuard([&] { QVERIFY(fRenombra("FechaNacX", "FechaNac")); });
            guion.pEncola(Boton::Aceptar);
            QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        }
        // The single dialog counts from the start of the test, so it also confirms that the two
        // earlier prints showed none.
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        QVERIFY(!QFile::exists(rutaFallida + S(".pdf")));
    }

    // ---- the structure tree ----

    void arbol() {
        clsMensajesGuion guion;
        QVERIFY(fGrupo("0001", "COSTES", "01", "G"));
        QVERIFY(fGrupo("0002", "OTROS", "02", "G"));
        QPointer<frmConsEstructuraGastos> w = fAbreComando<frmConsEstructuraGastos>(m_anfitrion, 1260);
        QVERIFY(w);
        // Opening the window loads nothing; the tree is filled by "Mostrar Datos" only.
        QCOMPARE(w->tArbol->topLevelItemCount(), 0);
        QCOMPARE(w->xpMenuSupKlimo1->fNumBotones(), 3);
        // the mouse on a button shows its text in the balloon, and leaving it takes the balloon away
        xpKlimoToolTip& globo = gToolTip();
        const char* const textos[] = {"Salir", "Eliminar Datos", "Mostrar Datos"};
        // The order 2, 0, 1 makes the mouse jump between buttons and reach the middle one from the
        // first, so the balloon has to change its owner and its text at each step and not just
        // appear once.
        for (int b : {2, 0, 1}) {
            QTest::mouseMove(w->xpMenuSupKlimo1->fBoton(b));
            QCOMPARE(globo.fControl(), static_cast<QWidget*>(w->xpMenuSupKlimo1->fBoton(b)));
            QVERIFY(globo.fEsGlobo());
            QCOMPARE(globo.fTextoMostrado(), S(textos[b]));
            // the empty tree's way to fill it is written on its button, not only in the balloon
            QCOMPARE(w->xpMenuSupKlimo1->fBoton(b)->text(), S(textos[b]));
            QCOMPARE(w->xpMenuSupKlimo1->fBoton(b)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        }
        QTest::mouseMove(w->tArbol->viewport());
        QVERIFY(!globo.fVentana());
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(2), Qt::LeftButton);
        // groups without subgroups: the root and the kind only
        QCOMPARE(w->tArbol->topLevelItemCount(), 1);
        QTreeWidgetItem* raiz = w->tArbol->topLevelItem(0);
        QCOMPARE(raiz->text(0), S("ESTRUCTURA DE COSTES"));
        QCOMPARE(frmConsEstructuraGastos::fImagen(raiz), 2);
        QCOMPARE(raiz->childCount(), 1);
        QCOMPARE(raiz->child(0)->text(0), S("GASTOS"));
        // A group with no subgroups is not drawn, though its kind is. The two groups exist at this
        // point and neither shows.
        QCOMPARE(raiz->child(0)->childCount(), 0);
        // a subgroup that concepts of three tables point at, and an income group
        QVERIFY(fSubgrupo("0002", "0007", "SANIDAD", "01", "N"));
        QVERIFY(fGrupo("0009", "VENTAS", "03", "I"));
        QVERIFY(fSubgrupo("0009", "0008", "AYUDAS", "01", "N"));
        // The concepts go in by tables in the reverse of the order the tree must show (entry,
        // per-day, constant income), so that the order checked below cannot come from that of
        // insertion.
        QVERIFY(fConcepto("IngresoConstante", "0005", "PRIMA", "0007", 1));
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "0007", 1));
        QVERIFY(fConcepto("GastoComun", "0001", "VACUNA", "0007"));
        // A concept with no subgroup has no place in the tree. The count of 3 under SANIDAD proves
        // it was not put there.
        QVERIFY(fConcepto("GastoComun", "0002", "SUELTO", ""));
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(2), Qt::LeftButton);
        // Read again from the tree: the second load fills it afresh, and the pointer kept from the
        // first one must not be used any more.
        raiz = w->tArbol->topLevelItem(0);
        QCOMPARE(raiz->childCount(), 2);
        QTreeWidgetItem* gastos = raiz->child(0);
        // Only "OTROS" has gained a subgroup, so "COSTES" is still missing from the costs.
        QCOMPARE(gastos->childCount(), 1);
        QTreeWidgetItem* grupo = gastos->child(0);
        QCOMPARE(grupo->text(0), S("0002)  OTROS"));
        QCOMPARE(frmConsEstructuraGastos::fImagen(grupo), 3);
        QTreeWidgetItem* sub = grupo->child(0);
        QCOMPARE(sub->text(0), S("0007.  SANIDAD"));
        QCOMPARE(frmConsEstructuraGastos::fImagen(sub), 5);
        QCOMPARE(sub->childCount(), 3);
        QCOMPARE(sub->child(0)->text(0), S("0001   VACUNA"));
        QCOMPARE(sub->child(1)->text(0), S("0001   CAMA"));
        QCOMPARE(sub->child(2)->text(0), S("0005   PRIMA"));
        QVERIFY(sub->isExpanded() && grupo->isExpanded());
        QTreeWidgetItem* ingresos = raiz->child(1);
        QCOMPARE(ingresos->text(0), S("INGRESOS"));
        QCOMPARE(frmConsEstructuraGastos::fImagen(ingresos), 4);
        // A subgroup is drawn even with no concepts, unlike a group with no subgroups.
        QCOMPARE(ingresos->child(0)->child(0)->childCount(), 0);
        // "Eliminar Datos" empties the tree, "Salir" closes
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(1), Qt::LeftButton);
        QCOMPARE(w->tArbol->topLevelItemCount(), 0);
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(0), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w || !w->isVisible());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Shown among the main window's child windows, the structure window tiles them one above
    // the other when it opens and each time the user comes back to it.
    void arbolEnMosaico() {
        clsMensajesGuion guion;
        // A host of its own with an area for child windows, since the usual one of these tests
        // gives none to tile in.
        clsAnfitrionArea principal;
        principal.area.resize(900, 700);
        principal.area.show();
        QVERIFY(QTest::qWaitForWindowActive(&principal.area));
        auto* otra = new QWidget;
        otra->setWindowTitle(S("otra"));
        // A small minimum size lets the area shrink the window to its share, and the focus by
        // click lets a mouse press on the plain widget activate it, which the second half depends
        // on.
        otra->setMinimumSize(50, 50);
        otra->setFocusPolicy(Qt::ClickFocus);
        QMdiSubWindow* marcoOtra = principal.area.addSubWindow(otra);
        marcoOtra->show();
        marcoOtra->setGeometry(30, 30, 400, 300);
        // The host is changed just for the time the command takes to open the window, so a check
        // that fails later does not leave the following tests with a host already destroyed.
        pInstalaAnfitrion(&principal);
        pEjecutaOpcion(1260);
        pInstalaAnfitrion(&m_anfitrion);
        QCOMPARE(principal.ventanas.size(), 1);
        QPointer<frmConsEstructuraGastos> w = qobject_cast<frmConsEstructuraGastos*>(principal.ventanas.first().data());
        QVERIFY(w);
        QString error;
        // The comma expression empties the error at each attempt. The macro evaluates its
        // condition many times, and with the text left from a first attempt the function would
        // never return true.
        QTRY_VERIFY2(fEnMosaicoHorizontal(principal.area, (error = QString())), qPrintable(error));
        // the user moves the other window over it, works in the other and comes back with a click
        marcoOtra->setGeometry(10, 10, 500, 400);
        QTest::mouseClick(otra, Qt::LeftButton);
        QTRY_COMPARE(principal.area.activeSubWindow(), marcoOtra);
        QCoreApplication::processEvents();
        // Makes sure the tiling is really undone before the way back is tested; otherwise the last
        // check would pass with nothing having happened.
        QVERIFY(!fEnMosaicoHorizontal(principal.area, (error = QString())));
        // Coming back is done with a click inside the tree, which activates its window as a user
        // would.
        QTest::mouseClick(w->tArbol->viewport(), Qt::LeftButton);
        QTRY_COMPARE(principal.area.activeSubWindow(), qobject_cast<QMdiSubWindow*>(w->fMarco()));
        QTRY_VERIFY2(fEnMosaicoHorizontal(principal.area, (error = QString())), qPrintable(error));
        // the tree laid out under the bar
        QVERIFY(w->tArbol->geometry().top() > w->xpMenuSupKlimo1->geometry().top());
        QVERIFY(guion.dialogos().isEmpty());
        principal.area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- the copy to other farms ----

    // The window lists the other farms, "Seleccionar todos" and "Aceptar" replace the structure of
    // both with every column (03 lacking a cost table and a column gets them first); none
    // selected changes nothing.
    void traspaso() {
        pTraspasoPreparado();
        {
            // The schema's name is all that is needed from the handle, and it is let go before the
            // tables are altered. The statements then run on the session's connection with the
            // name in front.
            auto c3 = fGranja("03");
            QVERIFY(c3);
            const QString e = c3->mEsquema();
            c3.reset();
            // Farm 03 is left as an installation with an older structure. pCompruebaCopiada("03")
            // reads IngresoConstante and compares each column, so it passes only if the copy has
            // created both the table and the column.
            QVERIFY(fEjecuta(S("DROP TABLE %1.IngresoConstante").arg(e)));
            QVERIFY(fEjecuta(S("ALTER TABLE %1.GastoVariable DROP COLUMN Excluye").arg(e)));
        }
        clsMensajesGuion guion;
        QPointer<frmTrasEstruc> w = fAbreComando<frmTrasEstruc>(m_anfitrion, 1268);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Traspaso de Estructuras de Costes."));
        // 3600 twips high and 6360 wide, which it keeps
        QCOMPARE(w->fMarco()->size(), QSize(fPixeles(6360), fPixeles(3600)));
        // An attempt to enlarge the frame has to be undone by the window, and that may take a turn
        // of the event loop, hence the check with retries.
        w->fMarco()->resize(fPixeles(9000), fPixeles(9000));
        QTRY_COMPARE(w->fMarco()->size(), QSize(fPixeles(6360), fPixeles(3600)));
        QStringList etiquetas;
        for (const QLabel* l : w->findChildren<QLabel*>()) etiquetas << l->text();
        QVERIFY(etiquetas.contains(S("Asistente Traspaspo Estructuras de coste")));
        QVERIFY(etiquetas.contains(S("Seleccione las diferentes explotaciones a traspasar la estructura")));
        QCOMPARE(w->PushButton1[0]->text(), S("Seleccionar todos"));
        QCOMPARE(w->PushButton1[1]->text(), S("deseleccionar todos"));
        QCOMPARE(w->BotonCancelar->text(), S("Cancelar"));
        QCOMPARE(w->BotonAceptar->text(), S("Aceptar"));
        // Two entries and not three: the working farm, written "1" in the companies' table, is
        // recognised as "01" and left out.
        QCOMPARE(w->LisTablas->count(), 2);
        QVERIFY(w->LisTablas->item(0)->text().startsWith(S("02 GRANJA DOS")));
        QCOMPARE(w->LisTablas->item(1)->text(), S("03 GRANJA TRES"));
        QVERIFY(w->BotonAceptar->isEnabled());
        auto c2 = fGranja("02");
        const QString antes = fVolcado(*c2, "02");
        guion.pEncola(Boton::Aceptar);
        // Nothing is selected yet. The process says it has finished all the same, and the dump
        // taken before shows that no farm was written to.
        QTest::mouseClick(w->BotonAceptar, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(guion.dialogos().first().titulo, S("Atención"));
        // A new handle in place of the old one, so that the reading starts from what is stored
        // after the copy.
        c2 = fGranja("02");
        QCOMPARE(fVolcado(*c2, "02"), antes);
        // a click on 03 alone copies into 03 alone
        guion.pLimpia();
        pPulsaEntrada(w->LisTablas, 1);
        QCOMPARE(w->LisTablas->selectedItems().size(), 1);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->BotonAceptar, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        pCompruebaCopiada("03");
        c2 = fGranja("02");
        QCOMPARE(fVolcado(*c2, "02"), antes);
        guion.pLimpia();
        // 03 is copied for the second time here, on top of a structure equal to the source. It
        // must end the same, with no duplicated rows.
        QTest::mouseClick(w->PushButton1[0], Qt::LeftButton);
        QCOMPARE(w->LisTablas->selectedItems().size(), 2);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(w->BotonAceptar, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        pCompruebaCopiada("02");
        pCompruebaCopiada("03");
        QTest::mouseClick(w->PushButton1[1], Qt::LeftButton);
        QCOMPARE(w->LisTablas->selectedItems().size(), 0);
    }

    // A statement refused in 03 rolls 03 back whole and says so; a farm without a file (04) is
    // said as well, after 03 as the list has them; 02 is copied; no closing notice.
    void traspasoRechazado() {
        // The three farms selected make three outcomes in one pass: 02 copied, 03 refused and 04
        // with no file. None may stop the ones after it.
        pTraspasoPreparado();
        QVERIFY(fEjecuta(gConEmpresas(), S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('04', 'GRANJA SIN FICHERO')")));
        auto c3 = fGranja("03");
        const QString antes = fVolcado(*c3, "03");
        const QString e = c3->mEsquema();
        // The two engines need different triggers. SQLite allows the statement in the trigger
        // itself and fires once for each row deleted, so 03 must have rows in GastoComun, which
        // the preparation gives it. PostgreSQL wants a function apart, here fired once by the
        // statement.
        if (!g->fEsServidor())
            QVERIFY(fEjecuta(S("CREATE TRIGGER %1.falla BEFORE DELETE ON GastoComun "
                               "BEGIN SELECT RAISE(ABORT, 'prueba'); END").arg(e)));
        else
            QVERIFY(fEjecuta(S("CREATE OR REPLACE FUNCTION %1.falla3() RETURNS trigger AS $$ BEGIN "
                               "RAISE EXCEPTION 'prueba'; END $$ LANGUAGE plpgsql").arg(e)) &&
                    fEjecuta(S("CREATE TRIGGER falla BEFORE DELETE ON %1.GastoComun "
                               "FOR EACH STATEMENT EXECUTE FUNCTION %1.falla3()").arg(e)));
        clsMensajesGuion guion;
        // The number of notices is part of what is checked, so they are all answered alike and
        // counted afterwards, with no fixed queue of answers.
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<frmTrasEstruc> w = fAbreComando<frmTrasEstruc>(m_anfitrion, 1268);
        QVERIFY(w);
        QCOMPARE(w->LisTablas->count(), 3);
        QTest::mouseClick(w->PushButton1[0], Qt::LeftButton);
        QTest::mouseClick(w->BotonAceptar, Qt::LeftButton);
        c3 = fGranja("03");
        QVERIFY(c3);
        const QString e3 = c3->mEsquema();
        // The trigger is dropped before the comparisons, because a failed one leaves the test at
        // once and the trigger would then break the tests that follow. SQLite names it by schema,
        // PostgreSQL by the table it belongs to.
        QVERIFY(fEjecuta(g->fEsServidor() ? S("DROP TRIGGER falla ON %1.GastoComun").arg(e3)
                                          : S("DROP TRIGGER %1.falla").arg(e3)));
        QCOMPARE(guion.textos(), (QStringList{S("Se produjo un error en el traspaso de Estructuras, Esplotación..: 03"),
                                              S("Se produjo un error en el traspaso de Estructuras, Esplotación..: 04")}));
        QCOMPARE(guion.dialogos().first().texto, S("Esta explotación deberá revisarla manualmente"));
        QCOMPARE(guion.dialogos().first().titulo, S("Error"));
        // Equal to the dump from before the copy, in all the structure tables: what the copy had
        // already done in 03 when the statement was refused has been undone.
        QCOMPARE(fVolcado(*c3, "03"), antes);
        pCompruebaCopiada("02");
    }

    // A copy killed inside 03's unit: 03 as it was, 02 copied.
    void traspasoInterrumpido() {
        pTraspasoPreparado();
        auto c3 = fGranja("03");
        const QString antes = fVolcado(*c3, "03");
        // The handle is let go so that this process does not stand in the way of the one that is
        // about to write in the same farm.
        c3.reset();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The folder comes as the second argument, where fTraspasaHijo() looks for it. The child
        // is this same program, so main() has to see the mark before it starts any test.
        p.start(QCoreApplication::applicationFilePath(), {S("--traspasa"), g->fDatos().fCarpeta()});
        // The line read from the child is the signal that it is stopped inside 03. Killing it on a
        // timer could cut it before it began or after it had finished.
        QVERIFY(fEsperaLinea(&p, "retenido"));
        // kill() gives the process no chance to roll back or close, so what is found afterwards is
        // owed to the database alone.
        p.kill();
        QVERIFY(p.waitForFinished(30000));
        c3 = fGranja("03");
        QVERIFY(c3);
        QCOMPARE(fVolcado(*c3, "03"), antes);
        pCompruebaCopiada("02");
    }

    // A user who may only read cannot copy; an installation with no other farm says so and
    // the window closes.
    void traspasoSinPermisoNiGranjas() {
        pTraspasoPreparado();
        const QString grupo = gGrupoUsuario();
        // The group is changed only while the window is being opened, which is when the permission
        // is read, and is put back before the first check that could leave the test.
        gGrupoUsuario() = S("01R");
        QPointer<frmTrasEstruc> w = fAbreComando<frmTrasEstruc>(m_anfitrion, 1268);
        gGrupoUsuario() = grupo;
        QVERIFY(w);
        QVERIFY(!w->BotonAceptar->isEnabled());
        w->fMarco()->close();
        // Only the working farm is left, so the window has nothing to list.
        QVERIFY(fEjecuta(gConEmpresas(), S("DELETE FROM Explotaciones WHERE Id NOT IN ('01', '1')")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        QPointer<frmTrasEstruc> v = fAbreComando<frmTrasEstruc>(m_anfitrion, 1268, false);
        QVERIFY(v);
        QCOMPARE(guion.textos(), QStringList{S("Ha ocurrido un error al cargar las empresas\nEste proceso se cerrará.")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        // By now the window may be hidden or already destroyed, and either is good; the QPointer
        // allows both to be asked.
        QTRY_VERIFY(!v || !v->fMarco()->isVisible());
    }

    // ---- the older per-pen costs ----

    // A pen day of 300 and 100 shared by four animals. The animal still present has no sale
    // block and its profit is minus its total; the one that left has the sale of its exit
    // document line. The farm's daily cost runs from the entry to today; the purchase the card
    // shows is the history line's, while the class's own is the census row's.
    void costesPorCorral_data() {
        QTest::addColumn<bool>("salido");
        QTest::addColumn<double>("gastoDia");
        QTest::newRow("present") << false << 0.0;
        QTest::newRow("left, with a daily cost") << true << 2.0;
    }
    void costesPorCorral() {
        QFETCH(bool, salido);
        QFETCH(double, gastoDia);
        // The purchase of 50 has to show in the card in both cases. The class's own fValorCompra()
        // gives 50 while the animal is in the census and 0 once it has left.
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), salido ? D(10, 1) : QDate(), 50));
        if (salido) QVERIFY(fEjecuta(S("UPDATE CLineGan SET Peso = 500, PtsKilo = 3 WHERE Codigo = 'ES1'")));
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM GastoDia")));
        if (gastoDia != 0)
            QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO GastoDia (Explotacion, Importe) VALUES ('01', ?)"), {gastoDia}));
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM Lotes WHERE Codigo = '0001'")));
        QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('0001', 'NAVE')")));
        QVERIFY(fEjecuta(S("INSERT INTO Corrales (codigo, lote, FecAlta, FecBaja, IdExp) VALUES ('ES1', '0001', ?, ?, '01')"),
                         {D(1, 1), D(10, 1)}));
        // Three neighbours with no exit from the pen make, with ES1, the four that share the day.
        for (const char* a : {"ES2", "ES3", "ES4"})
            QVERIFY(fEjecuta(S("INSERT INTO Corrales (codigo, lote, FecAlta, FecBaja, IdExp) VALUES (?, '0001', ?, NULL, '01')"),
                             {S(a), D(1, 1)}));
        // In the pen only from 20 January, after the day charged. Counted by mistake, it would
        // turn the shares into fifths: 60 and 20 instead of 75 and 25.
        QVERIFY(fEjecuta(S("INSERT INTO Corrales (codigo, lote, FecAlta, FecBaja, IdExp) VALUES ('ES5', '0001', ?, NULL, '01')"),
                         {D(20, 1)}));
        // On 5 January the pen spent 300 and 100; among four animals that is 75 and 25, 100 in all
        // for ES1.
        QVERIFY(fEjecuta(S("INSERT INTO CabeGasto (Codigo, Partida, ImporConsu, ImporGasto, IdExp) VALUES "
                           "('0001', ?, 300, 100, '01')"),
                         {D(5, 1)}));
        // A day of the pen after ES1 left it on the 10th. The large amounts would make the error
        // plain if it were charged.
        QVERIFY(fEjecuta(S("INSERT INTO CabeGasto (Codigo, Partida, ImporConsu, ImporGasto, IdExp) VALUES "
                           "('0001', ?, 999, 999, '01')"),
                         {D(15, 1)}));
        clsGastos c;
        c.mCodigo = S("ES1");
        MatrizGastos m;
        // Starts at -1, and comes back as the number of the last row filled: 0 means one pen.
        qint32 lReg = -1;
        QVERIFY(c.fCalGastosCrotal(m, lReg));
        QCOMPARE(lReg, 0);
        QCOMPARE(m[0][0].toString(), S("0001"));
        QCOMPARE(m[0][1].toDouble(), 75.0);
        QCOMPARE(m[0][2].toDouble(), 25.0);
        QCOMPARE(m[0][3].toDouble(), 100.0);
        QCOMPARE(c.fValorCompra(), salido ? 0.0 : 50.0);
        // The days run up to today even for the animal that left on the 10th, so the expected
        // figures are computed and not written as constants.
        const qint64 dias = D(1, 1).daysTo(QDate::currentDate());
        QCOMPARE(c.fConsumos(), gastoDia * dias);
        clsGastos nadie;
        nadie.mCodigo = S("NADIE");
        MatrizGastos vacia;
        QVERIFY(!nadie.fCalGastosCrotal(vacia, lReg));
        QVERIFY(vacia.isEmpty());
        // The total is the pen's 100, the purchase of 50 and the daily cost of the farm. The sale
        // is 500 x 3 = 1500, and only for the animal that left.
        const double total = 100 + 50 + gastoDia * dias, venta = salido ? 1500 : 0;
        // pPrepara() shows the window as a modal dialog and does not return until it is closed.
        // The checks are therefore left in the event queue beforehand, and run inside the dialog's
        // own loop. The values are captured by copy.
        QTimer::singleShot(0, [=] {
            auto* w = qobject_cast<frmMuesGastos*>(QApplication::activeModalWidget());
            QVERIFY(w);
            QPushButton* aceptar = w->findChild<QPushButton*>();
            QTableWidget* t = w->Grid;
            // Set up before the checks, it presses the button however the function ends. A check
            // that failed without closing the dialog would leave the whole run waiting.
            const auto fCierra = qScopeGuard([&] { QTest::mouseClick(aceptar, Qt::LeftButton); });
            QCOMPARE(w->windowTitle(), S("Estado de Gastos"));
            QCOMPARE(w->lblNumIden->text(), S("ES1"));
            QCOMPARE(t->horizontalHeaderItem(0)->text(), S("Corral"));
            QCOMPARE(fCeldaTabla(t, 0, 0), S("0001 NAVE"));
            QCOMPARE(fCeldaTabla(t, 0, 3), S("100,00"));
            const int consumo = fFilaTabla(t, 0, S("Consumo Diario ") + fFormatoNumero(gastoDia, gSesion().formatoImporte) +
                                                     S(" €/Día X ") + QString::number(dias) + S(" Días"));
            QVERIFY(consumo > 0);
            QCOMPARE(fCeldaTabla(t, consumo, 3), fFormatoNumero(gastoDia * dias, gSesion().formatoImporte));
            QCOMPARE(fCeldaTabla(t, fFilaTabla(t, 0, S("Importe de Compra....")), 3), S("50,00"));
            const int fila = fFilaTabla(t, 0, S("TOTAL GASTO ACTUAL............:  "));
            QCOMPARE(fCeldaTabla(t, fila, 3), fFormatoNumero(total, gSesion().formatoImporte));
            const int ventaFila = fFilaTabla(t, 0, S("TOTAL VENTA.................:  "));
            QCOMPARE(ventaFila >= 0, salido);
            if (salido) QCOMPARE(fCeldaTabla(t, ventaFila, 3), S("1.500,00"));
            QCOMPARE(fCeldaTabla(t, t->rowCount() - 1, 0), S("TOTAL BENEFICIO.........: "));
            QCOMPARE(fCeldaTabla(t, t->rowCount() - 1, 3), fFormatoNumero(venta - total, gSesion().formatoImporte));
            QCOMPARE(t->item(t->rowCount() - 1, 0)->background().color(), QColor(0, 45, 134));
        });
        clsPeticionVentana p;
        p.ventana = S("frmMuesGastos");
        auto* w = qobject_cast<frmMuesGastos*>(clsRegistroVentanas::fCrea(p));
        QVERIFY(w);
        // Blocks here while the function queued above does its checks and closes the window.
        w->pPrepara(m, lReg, S("ES1"));
        delete w;
    }

    // An animal that came back: the days, purchase and sale under the pens are its latest
    // stay's (present: no sale of the earlier stay; gone again: the sale of its own exit guide).
    void costesPorCorralVuelta_data() {
        QTest::addColumn<bool>("saleOtraVez");
        QTest::newRow("back and present") << false;
        QTest::newRow("back and gone again") << true;
    }
    void costesPorCorralVuelta() {
        QFETCH(bool, saleOtraVez);
        QVERIFY(g->fAnimal(S("ES1"), D(1, 1), D(10, 1), 50));
        // Run before the second stay is created, so it touches the first exit line alone. That
        // sale, 500 x 3 = 1500, is the figure that must not turn up in the summary.
        QVERIFY(fEjecuta(S("UPDATE CLineGan SET NumProvi = 'P1', Peso = 500, PtsKilo = 3 WHERE Codigo = 'ES1'")));
        // The second stay differs in each figure to be read: entry on 1 February, purchase of 80
        // and guide GB2, against 1 January and 50 in the first.
        QVERIFY(g->fAnimal(S("ES1"), D(1, 2), saleOtraVez ? D(20, 2) : QDate(), 80, 0, QString(), S("GB2")));
        // Picked by its guide, the second exit is worth 400 x 2 = 800.
        if (saleOtraVez) QVERIFY(fEjecuta(S("UPDATE CLineGan SET Peso = 400, PtsKilo = 2 WHERE GuiaBaja = 'GB2'")));
        QVERIFY(fEjecuta(gConTablas(), S("DELETE FROM GastoDia")));
        QVERIFY(fEjecuta(gConTablas(), S("INSERT INTO GastoDia (Explotacion, Importe) VALUES ('01', 2)")));
        // Counted from the latest entry; from the first one there would be 31 days more.
        const qint32 dias = qint32(D(1, 2).daysTo(QDate::currentDate()));
        const clsResumenGastos r = fResumenGastos(S("ES1"));
        QCOMPARE(r.dias, dias);
        QCOMPARE(r.compra, 80.0);
        QCOMPARE(r.hayVenta, saleOtraVez);
        QCOMPARE(r.venta, saleOtraVez ? 800.0 : 0.0);
        clsGastos c;
        c.mCodigo = S("ES1");
        // The older class has to agree with the summary on the days: both start at the latest
        // stay, here at 2 a day.
        QCOMPARE(c.fConsumos(), 2.0 * dias);
    }
};

// The same executable plays two parts. With the mark as first argument it is the copying process
// and runs no test; otherwise it runs the whole set once for each engine.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--traspasa")) return fTraspasaHijo(a);
    int r = 0;
    // The object is destroyed at the end of each turn, so the second engine starts with no session
    // or windows from the first.
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_estadogastos t(motor);
        // Joined with OR because qExec() returns the number of failed tests: a failure on SQLite
        // still shows in the exit code when the server run passes or is skipped.
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_estadogastos.moc"
