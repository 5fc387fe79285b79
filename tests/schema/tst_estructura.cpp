// The database structure: a new data folder, the upgrade run twice, its fix-ups, an older
// farm-file layout brought to the current one, a new farm's file, and bad input.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "clsCarpetaPrueba.h"
#include "VolcadoBD.h"
#include "clsMensajesGuion.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CargaFormularios.h"
#include "schema/ColumnasAnimal.h"
#include "book/LineaHistorico.h"
#include "book/ValoresHistorico.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"

namespace {

// The handle is looked up on every call and not kept, since a test may close the folder or open
// another farm halfway. The pointer is dereferenced unchecked, so a data folder must be open
// before any helper below is used.
clsConexionBD& Con(char fichero) { return *fConexionFichero(fichero); }

// Test SQL names tables as main.X (farm file), tablas.X and empresas.X; they are written with
// the qualification of the handle of that file.
QString fSql(QString sql) {
    // Compiled once and shared by all calls. "main.Ganado" gives the captures "main" and "Ganado".
    // The match is case-sensitive and takes the whole pair, so in "empresas.Tablas" the table name
    // is not taken for the prefix "tablas". Quoted text is not told apart, so a literal holding
    // such a pair would be rewritten too.
    static const QRegularExpression re(QStringLiteral(R"(\b(main|tablas|empresas)\.(\w+))"));
    QString r;
    // End of the last match already copied; the text between it and the next match goes over
    // unchanged.
    int desde = 0;
    auto it = re.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        const char f = m.captured(1) == QLatin1String("main")     ? Fichero::Explotacion
                       : m.captured(1) == QLatin1String("tablas") ? Fichero::Tablas
                                                                  : Fichero::Empresas;
        // The name is qualified through the handle of the file its prefix names, not through the
        // handle the statement will run on. Prefix and handle must therefore agree, as in
        // fEj(Fichero::Tablas, "... tablas.X").
        r += sql.mid(desde, m.capturedStart() - desde) + fTablaCalificada(*fConexionFichero(f), m.captured(2));
        desde = m.capturedEnd();
    }
    // Adds what follows the last match; a text without any prefixed table comes back whole,
    // because desde is still 0.
    return r + sql.mid(desde);
}

// Runs a statement written with the test prefixes and returns its outcome instead of failing the
// test, so that a caller can also expect a refusal. On failure it logs the SQL as the test wrote
// it, before qualification, with the handle's last description.
bool fEj(char fichero, const QString& sql, const QVariantList& valores = {}) {
    clsConexionBD& con = Con(fichero);
    const bool ok = valores.isEmpty() ? con.fEjecuta(fSql(sql)) : con.fEjecuta(fSql(sql), valores);
    if (!ok) qWarning() << sql << con.fUltimaDescripcion();
    return ok;
}

QVariant fValor(char fichero, const QString& sql, const QVariantList& valores = {}) {
    QVariant v;
    Con(fichero).fDameValorV(fSql(sql), valores, v);
    return v;
}

// Takes the bare table name and qualifies it for the file's handle; donde is the condition without
// the word WHERE, and its "?" marks take their values from v. An empty donde counts the whole
// table.
int fCuenta(char fichero, const QString& tabla, const QString& donde = QString(), const QVariantList& v = {}) {
    const QString sql = S("SELECT count(*) FROM ") + fTablaCalificada(Con(fichero), tabla) +
                        (donde.isEmpty() ? QString() : S(" WHERE ") + donde);
    return fValor(fichero, sql, v).toInt();
}

// Integer-like Jet types cannot be told apart once stored (Yes/No is an integer 0/-1).
int fClaseTipo(int tipo) {
    // Only the yes/no type is folded into the integer one. Both sides of a comparison must pass
    // through here, or a declared yes/no column read back as an integer would count as a
    // difference.
    return (tipo == TipoCampo::Booleano || tipo == TipoCampo::Entero) ? TipoCampo::Entero : tipo;
}

// Text dump of the layout and of every row of the three files.
QString fVolcado() {
    // Two dumps are compared as plain text before and after an upgrade, which is how the tests
    // show that a repeated run leaves both layout and rows alone.
    QString r;
    for (char f : {Fichero::Explotacion, Fichero::Tablas, Fichero::Empresas})
        r += fVolcadoConexion(Con(f), QLatin1Char(f) + S(":"));
    return r;
}

// Compares one table of the database with its declaration; returns the differences.
QStringList fDiferencias(const clsTablaDecl& d) {
    // Differences are gathered and not reported one by one, so a failing test lists them together.
    // Only a missing table ends the comparison early, as there is nothing left to compare.
    QStringList r;
    clsConexionBD* con = fConexionFichero(d.fichero);
    if (!con || !fExisteTablaBD(*con, d.nombre)) return {d.nombre + S(" falta")};
    // Columns by name: a column added to an existing table comes last.
    const QVector<clsColumnaBD> cols = fColumnasBD(*con, d.nombre);
    // The loop below walks the declared columns only, so a surplus column in the database shows up
    // here and nowhere else.
    if (cols.size() != d.columnas.size())
        r << S("%1: %2 columnas, declaradas %3").arg(d.nombre).arg(cols.size()).arg(d.columnas.size());
    for (const clsColumnaDecl& c : d.columnas) {
        // Points into cols, which stays unchanged while the pointer is in use; it remains null
        // when no column bears the declared name, whatever its case.
        const clsColumnaBD* b = nullptr;
        for (const clsColumnaBD& x : cols)
            if (x.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0) b = &x;
        // The size counts for text columns only. A text column declared with 20 and found with 50
        // is a difference, while the stored size of a number or a date is not looked at.
        if (!b)
            r << S("%1.%2 falta").arg(d.nombre, c.nombre);
        else if (fClaseTipo(b->tipo) != fClaseTipo(c.tipo) || (c.tipo == TipoCampo::Texto && b->tamano != c.tamano))
            r << S("%1.%2: %3(%4)").arg(d.nombre, c.nombre).arg(b->tipo).arg(b->tamano);
    }
    // The key fields are joined with ";" and compared in order, so "Codigo;NumAbre" and
    // "NumAbre;Codigo" differ, while upper and lower case do not.
    QStringList clave = fCamposIndiceBD(*con, d.nombre, S("PrimaryKey"));
    if (clave.join(S(";")).compare(d.clave.join(S(";")), Qt::CaseInsensitive) != 0)
        r << d.nombre + S(" clave ") + clave.join(S(";"));
    // compare returns 0 for equal texts, so the bare condition is true when the index has other
    // fields or another order.
    for (const clsIndiceDecl& i : d.indices)
        if (fCamposIndiceBD(*con, d.nombre, i.nombre).join(S(";")).compare(i.campos.join(S(";")), Qt::CaseInsensitive))
            r << d.nombre + S(" indice ") + i.nombre;
    // The catalogue row lies in the companies file whichever file holds the table itself, hence
    // the fixed Fichero::Empresas. Tables declared without a catalogue entry are passed over.
    if (!d.catalogo.vacia()) {
        QVector<QVector<QVariant>> m;
        long n = 0;
        Con(Fichero::Empresas)
            .fDameMatriz(S("SELECT Nombre, Fichero, PK, CampoRapido, CamposIndice FROM %1 WHERE Nombre = ?")
                             .arg(fTablaCalificada(Con(Fichero::Empresas), S("Tablas"))),
                         {d.nombre}, m, n);
        // Same order as the columns of the SELECT above, since the two lists are compared position
        // by position.
        const QStringList esperada = {d.catalogo.nombre, d.catalogo.fichero, d.catalogo.pk, d.catalogo.campoRapido,
                                      d.catalogo.camposIndice};
        QStringList leida;
        // The row is read only when there is exactly one. With none, or with two of the same name,
        // leida stays empty, differs from the five expected values and is reported.
        if (m.size() == 1)
            for (const QVariant& v : m[0]) leida << v.toString();
        if (leida != esperada) r << d.nombre + S(" catalogo ") + leida.join(S(","));
    }
    return r;
}

// Builds a table of a given layout (an older one) with its key, on a farm-file handle.
void pCreaAntigua(clsConexionBD& con, const QString& nombre, const QVector<clsColumnaDecl>& columnas,
                  const QStringList& clave) {
    // Only name, columns and key are filled in; indexes and catalogue entry stay out, so the
    // upgrade has them to add. The table is made wherever con points. A failing QVERIFY2 marks the
    // test as failed and leaves this helper, but the calling test goes on with its next line.
    clsTablaDecl t;
    t.nombre = nombre;
    t.columnas = columnas;
    t.clave = clave;
    QVERIFY2(fCreaTabla(con, t), qPrintable(con.fUltimaDescripcion()));
}

// The declared columns of a table without those named.
QVector<clsColumnaDecl> fSin(const QString& tabla, const QStringList& fuera, bool comoCreada = true) {
    // The table must be a declared one, as the pointer is used unchecked. By default the columns
    // come from fComoCreada() and not from the full declaration. Names in fuera that the table
    // lacks have no effect, so one list can serve several tables.
    const clsTablaDecl* d = fTablaDeclarada(tabla);
    QVector<clsColumnaDecl> r;
    for (const clsColumnaDecl& c : (comoCreada ? d->fComoCreada() : *d).columnas)
        if (!fuera.contains(c.nombre, Qt::CaseInsensitive)) r << c;
    return r;
}

// Whether the database of a data-folder path is there.
bool fExisteBase(const QString& ruta) {
    // Asks by opening the base on a handle of its own, not by looking for a file, so the same
    // check serves both back-ends. The handle is closed again and the folder's own connections are
    // not involved.
    clsConexionBD c;
    const bool ok = c.fAbreBD(ruta);
    c.pCierraBD();
    return ok;
}

}  // namespace

// The suite runs on the embedded back-end, and again on the server when a test server is set.
class tst_estructura : public QObject {
    Q_OBJECT
public:
    explicit tst_estructura(MotorBD motor) : m_motor(motor) {}

private:
    // Set once per suite object in main. Tests that need a database pass it to a test folder of
    // their own, so rows written by one test are not there for the next.
    MotorBD m_motor;
    // Guards the checks on files and subfolders of the data folder, and skips the tests that need
    // no database so that they run once and not twice.
    bool fServidor() const { return m_motor == MotorBD::PostgreSQL; }

private slots:
    void nuevaCarpetaTieneTodoLoDeclarado();
    void segundaEjecucionNoCambiaNada();
    void arreglosDeContadores();
    void capaAntiguaSeActualizaConservandoFilas();
    void catalogoYRecetasAntiguos();
    void empresasDesdeExplotaciones();
    void nuevaExplotacion07();
    void nuevaExplotacionConContadorDuplicado();
    void ficheroQueNoEsBaseDatos();
    void carpetaDeSoloLectura();
    void carpetaQueNoSePuedeCrear();
    void conexionesDeLaSesion();
    void tablasQueFaltanSeReparan();
    void textoMasLargoQueLaColumna();
    void textosSql_data();
    void textosSql();
    void formularios();
    void columnasDelAnimal();
    void lineaDelAnimalEnCadaTabla();
    void atributoPosteriorDeclarado();
    void copiaDelAnimal();
};

void tst_estructura::nuevaCarpetaTieneTodoLoDeclarado() {
    // The test folder comes up installed, with farm 99 open. fValida has to be checked first,
    // because the helpers use the open handles without asking.
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    for (const char* f : {"Empresas.db", "Tablas.db", "Fiches99.db"}) QVERIFY(fExisteBase(carpeta.fRuta(S(f))));
    QStringList diferencias;
    // Every declared table is compared before the verdict, so one failure shows the whole list of
    // differences.
    for (const clsTablaDecl& d : fTablasDeclaradas()) diferencias << fDiferencias(d);
    QVERIFY2(diferencias.isEmpty(), qPrintable(diferencias.join(S("\n"))));
    // first rows
    QCOMPARE(fCuenta(Fichero::Tablas, S("Provin")), 52);
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Provincia FROM tablas.Provin WHERE Codigo = '10'")).toString(), S("CACERES"));
    QCOMPARE(fCuenta(Fichero::Tablas, S("Paises"), S("Codigo = 'ES'")), 1);
    QCOMPARE(fCuenta(Fichero::Tablas, S("Monedas"), S("Codigo = 'EUR'")), 1);
    QCOMPARE(fCuenta(Fichero::Empresas, S("Explotaciones"), S("Id = '99'")), 1);
    QCOMPARE(fCuenta(Fichero::Empresas, S("Empresa"), S("Codigo = '99'")), 1);
    QCOMPARE(fCuenta(Fichero::Empresas, S("Parametro"), S("Codigo = 'FormParametros'")), 1);
    // The same 86 is expected in tablasQueFaltanSeReparan and, for the list of codes, in
    // formularios; adding a form means changing all three.
    QCOMPARE(fCuenta(Fichero::Empresas, S("Formulario")), 86);
    QCOMPARE(fCuenta(Fichero::Empresas, S("Formulario"), S("SinPermisos <> 0")), 2);
    // the counters of the farm 99
    for (const char* t : {"ContadorBaja", "ContadorHojas", "ContaCerti", "ConExptesSacri", "ConExptesMa"})
        QVERIFY2(fCuenta(Fichero::Tablas, S(t), S("Explotacion = '99'")) == 1, t);
    // No condition on the farm is needed, because a new folder has the counters of farm 99 only.
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT UltHoja FROM tablas.ContadorHojas")).toDouble(), 1.0);
    // one catalogue row per declared table that has one, and none twice
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT count(*) - count(DISTINCT lower(Nombre)) FROM empresas.Tablas")).toInt(), 0);
    // premium folders of the farm
    if (!fServidor())
        for (const char* c : {"PrimasMa/99", "PrimasSa/99", "CopiaPri/PrimasMa/99", "CopiaPri/PrimasSa/99"})
            QVERIFY(QFileInfo(carpeta.fRuta(S(c))).isDir());
}

void tst_estructura::segundaEjecucionNoCambiaNada() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // Taken right after the installation, so the comparison below shows that the upgrade finds
    // nothing to do on a new folder.
    const QString antes = fVolcado();
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(fVolcado(), antes);
    // A second first start on the same folder keeps it as it is.
    carpeta.pCierra();
    // Installing over a folder that already has its files must succeed and count as no error. The
    // closed folder has to be opened again afterwards, since fVolcado reads through the open
    // handles.
    QVERIFY(fCreaInstalacionSinAvisos(carpeta.fCarpeta()));
    QVERIFY(carpeta.fAbreExplotacion());
    QCOMPARE(fVolcado(), antes);
}

void tst_estructura::arreglosDeContadores() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // Each table gets one row with page 0 and one with a real page. Only the zero is to be
    // replaced: in HistGana row A goes from 0 to 99999 and row B keeps its 7; in Ganado A goes
    // from 0 to 99999 and B keeps 3.
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO main.HistGana (NumHoja, NumRegis, IdExp, Codigo) VALUES (0, 1, '99', 'A'), (7, 2, '99', 'B')")));
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO main.Ganado (Codigo, NumAbre, IdExp, NumHojCens) VALUES ('A', '1', '99', 0), ('B', '2', '99', 3)")));
    // The counters are forced to 0 so that the 1 expected below can only come from the upgrade. A
    // new folder already has UltHoja at 1, and without these updates its check would pass with no
    // fix made.
    QVERIFY(fEj(Fichero::Empresas, S("UPDATE empresas.Explotaciones SET UltimoNumeroPagina = 0")));
    QVERIFY(fEj(Fichero::Tablas, S("UPDATE tablas.ContadorHojas SET UltHoja = 0")));
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT NumHoja FROM main.HistGana WHERE Codigo = 'A'")).toDouble(), 99999.0);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT NumHoja FROM main.HistGana WHERE Codigo = 'B'")).toDouble(), 7.0);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT NumHojCens FROM main.Ganado WHERE Codigo = 'A'")).toDouble(), 99999.0);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT NumHojCens FROM main.Ganado WHERE Codigo = 'B'")).toDouble(), 3.0);
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT UltimoNumeroPagina FROM empresas.Explotaciones")).toDouble(), 1.0);
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT UltHoja FROM tablas.ContadorHojas")).toDouble(), 1.0);
}

void tst_estructura::capaAntiguaSeActualizaConservandoFilas() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // Farm 07 with the census and history of an old layout: no transport, purchase, dam,
    // fighting-herd or gain columns, Observa of 255 characters, the census keyed on the
    // control key and the history keyed without the animal code.
    clsConexionBD archivo;
    // The old file is built on a handle of its own, while the folder still has farm 99 open.
    QVERIFY(archivo.fCreaBD(carpeta.fRuta(S("Fiches07.db"))));
    // One list for the three tables; a name that a table does not have is ignored by fSin. IdExp
    // is among them, so the upgrade must not only add the farm code but also fill it in for the
    // old rows.
    const QStringList nuevas = {S("transporte"), S("PesoCompra"), S("PrecioCompra"), S("TotalPeso"), S("TotalImpor"),
                                S("CodMadre"), S("NumLidia"), S("CodPadre"), S("Ganancia"), S("PesoSalida"),
                                S("ExplotaOrigen"), S("ExplotaNacimiento"), S("IdExp")};
    // The current key is Codigo;NumAbre;IdExp. With this older one the upgrade has to change the
    // key as well as add columns, and the row must survive both.
    pCreaAntigua(archivo, S("Ganado"), fSin(S("Ganado"), nuevas), {S("Codigo"), S("ClavControl")});
    pCreaAntigua(archivo, S("HistGana"), fSin(S("HistGana"), nuevas), {S("NumHoja"), S("NumRegis")});
    pCreaAntigua(archivo, S("CLineGan"), fSin(S("CLineGan"), nuevas), {S("NumProvi"), S("Anio"), S("Codigo")});
    // NumHojCens is 4 and not 0, so the page fix-up has no reason to touch it and the value must
    // come through the upgrade unchanged.
    QVERIFY(archivo.fEjecuta(S("INSERT INTO %1 (Codigo, ClavControl, NumAbre, Observa, NumHojCens) VALUES (?, ?, ?, ?, ?)")
                                 .arg(fTablaCalificada(archivo, S("Ganado"))),
                             {S("ES0001"), S("K1"), S("1"), S("vaca vieja"), 4.0}));
    QVERIFY(archivo.fEjecuta(S("INSERT INTO %1 (NumHoja, NumRegis, Codigo, Observa, Alta_Baja) VALUES (?, ?, ?, ?, ?)")
                                 .arg(fTablaCalificada(archivo, S("HistGana"))),
                             {3.0, 10.0, S("ES0001"), S("línea vieja"), S("A")}));
    QVERIFY(archivo.fEjecuta(S("INSERT INTO %1 (NumProvi, Anio, Codigo, Observa) VALUES ('P1', '2020', 'ES0001', 'x')")
                                 .arg(fTablaCalificada(archivo, S("CLineGan")))));
    // Closed before the folder opens the same base as its working farm, so that the upgrade is the
    // only one working on these tables.
    archivo.pCierraBD();
    // The farm is registered as '7' while its base is opened as '07'; the rows must end up with
    // the two-digit code in IdExp.
    QVERIFY(fEj(Fichero::Empresas, S("INSERT INTO empresas.Explotaciones (Id, Nombre) VALUES ('7', 'SIETE')")));

    // The upgrade works on the farm that is open, so farm 07 must be opened first; otherwise farm
    // 99 would be upgraded and the old tables left as they were.
    QVERIFY(carpeta.fAbreExplotacion(S("07")));
    QVERIFY(fActualizaSinAvisos());

    for (const char* t : {"Ganado", "HistGana", "CLineGan"}) {
        const QStringList d = fDiferencias(*fTablaDeclarada(S(t)));
        QVERIFY2(d.isEmpty(), qPrintable(d.join(S("\n"))));
    }
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(Con(Fichero::Explotacion)
                .fDameMatriz(fSql(S("SELECT Observa, transporte, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, CodMadre, "
                                    "NumLidia, IdExp, NumHojCens FROM main.Ganado")),
                             m, n));
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0][0].toString(), S("vaca vieja"));
    for (int i = 1; i <= 5; ++i) QCOMPARE(m[0][i].toDouble(), 0.0);
    QCOMPARE(m[0][6].toString(), QString());
    // The comparison above would pass for a null too, since its text is empty. This line requires
    // a stored empty text.
    QVERIFY(!m[0][6].isNull());
    QCOMPARE(m[0][7].toString(), QString());
    QCOMPARE(m[0][8].toString(), S("07"));
    QCOMPARE(m[0][9].toDouble(), 4.0);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Observa FROM main.HistGana")).toString(), S("línea vieja"));
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT IdExp FROM main.HistGana")).toString(), S("07"));
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT CodPadre FROM main.CLineGan")).toString(), QString());
    // the keys and the catalogue follow
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT PK FROM empresas.Tablas WHERE Nombre = 'Ganado'")).toString(),
             S("Codigo;NumAbre;IdExp"));
    // The index list in the catalogue begins with ";", unlike the PK list checked above, and the
    // comparison is exact.
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT CamposIndice FROM empresas.Tablas WHERE Nombre = 'HistGana'")).toString(),
             S(";NumHoja;NumRegis;IdExp;Codigo"));
    // a remark longer than 255 characters now fits
    QVERIFY(fEj(Fichero::Explotacion, S("UPDATE main.Ganado SET Observa = ?"), {QString(400, QLatin1Char('x'))}));
    // and a second run changes nothing more
    const QString antes = fVolcado();
    // The dump was taken after the 400-character remark was stored, so this also shows that a
    // second run does not cut it.
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(fVolcado(), antes);
}

void tst_estructura::catalogoYRecetasAntiguos() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // Both references are held across the upgrade, which is fine only because no farm is closed or
    // opened in between.
    clsConexionBD& e = Con(Fichero::Empresas);
    clsConexionBD& f = Con(Fichero::Explotacion);
    // A catalogue whose names were 50 wide, a postcode row with the old quick field, a
    // prescriptions table of the older layout with a row.
    QVERIFY(fCambiaTipoColumna(e, S("Tablas"), S("Nombre"), TipoCampo::Texto, 50));
    QVERIFY(fEj(Fichero::Empresas, S("UPDATE empresas.Tablas SET CampoRapido = 'Descripcion' WHERE Nombre = 'CodPos'")));
    // Counted before Recetas is dropped. The same number is expected after the upgrade, so
    // bringing the name column back from 50 to 20 must lose no row, and making Recetas again must
    // not leave a second entry for it.
    const int filasCatalogo = fCuenta(Fichero::Empresas, S("Tablas"));
    // The current table has to go first, because the older layout is created under the same name.
    QVERIFY(fBorraTablaBD(f, S("Recetas")));
    pCreaAntigua(f, S("Recetas"), {cT("NumReceta", 20), cT("NumIden", 20), cT("IdExp", 3)}, {S("NumReceta"), S("NumIden")});
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO main.Recetas (NumReceta, NumIden, IdExp) VALUES ('R1', 'ES01', '99')")));
    QVERIFY(fActualizaSinAvisos());
    int tipo = 0, tamano = 0;
    // The two variables are filled by the call; only the width is checked, which must have gone
    // from 50 to 20.
    QVERIFY(fTipoColumnaBD(e, S("Tablas"), S("Nombre"), tipo, tamano));
    QCOMPARE(tamano, 20);
    QCOMPARE(fCuenta(Fichero::Empresas, S("Tablas")), filasCatalogo);
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT CampoRapido FROM empresas.Tablas WHERE Nombre = 'CodPos'")).toString(),
             S("Poblacion"));
    const QStringList d = fDiferencias(*fTablaDeclarada(S("Recetas")));
    QVERIFY2(d.isEmpty(), qPrintable(d.join(S("\n"))));
    QCOMPARE(fCuenta(Fichero::Empresas, S("Tablas"), S("Nombre = 'Recetas'")), 1);
    // the rows of the older layout are kept beside it
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT NumIden FROM main.RecetasAnterior")).toString(), S("ES01"));
}

void tst_estructura::empresasDesdeExplotaciones() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    clsConexionBD& e = Con(Fichero::Empresas);
    // A farms file of the layout before the database names of the companies.
    QVERIFY(fBorraTablaBD(e, S("Empresa")));
    // Leaves out the columns that came later, so the upgrade has to add them and also fill in BD
    // and AuxBD for each company.
    pCreaAntigua(e, S("Empresa"), fSin(S("Empresa"), {S("BD"), S("AuxServidor"), S("AuxBD"), S("AuxLogin"), S("AuxPassword")}),
                 {S("Codigo")});
    // Three cases for matching companies with farms: 99 has its farm already, 05 has none, and 12
    // gets one in the next statement under another name.
    QVERIFY(fEj(Fichero::Empresas, S("INSERT INTO empresas.Empresa (Codigo, Nombre, ProcesOpci17) VALUES ('99', 'PRUEBAS', 'A1'), "
                         "('05', 'BORRADA', ''), ('12', 'VIEJA', 'A1')")));
    // Id '1' has no company row yet, and its name of 60 characters is longer than the 40 kept.
    // Farm 12 already has a company, called VIEJA, which must take the farm's name DOCE.
    QVERIFY(fEj(Fichero::Empresas, S("INSERT INTO empresas.Explotaciones (Id, Nombre, CIF_Explotacion) VALUES (?, ?, ?), (?, ?, ?)"),
                       {S("1"), QString(60, QLatin1Char('N')), S("B1"), S("12"), S("DOCE"), S("B12")}));
    QVERIFY(fActualizaSinAvisos());
    QVector<QVector<QVariant>> m;
    long n = 0;
    // Ordering by code fixes the positions checked below: row 0 is the new 01, row 1 is 12 and row
    // 2 is 99. With 05 removed because no farm has that Id, three rows remain.
    QVERIFY(e.fDameMatriz(fSql(S("SELECT Codigo, Nombre, NIF, BD, AuxBD, ProcesOpci17 FROM empresas.Empresa ORDER BY Codigo")), m, n));
    QCOMPARE(m.size(), 3);
    QCOMPARE(m[0][0].toString(), S("01"));
    QCOMPARE(m[0][1].toString(), QString(40, QLatin1Char('N')));
    // A new company gets the shared base "Tablas" and a farm base made from its two-digit code: Id
    // '1' becomes 01 and so Fiches01.
    QCOMPARE(m[0][3].toString(), S("Tablas"));
    QCOMPARE(m[0][4].toString(), S("Fiches01"));
    QCOMPARE(m[1][0].toString(), S("12"));
    QCOMPARE(m[1][1].toString(), S("DOCE"));
    QCOMPARE(m[1][5].toString(), S("A1"));  // the row of a farm that is still there keeps its options
    QCOMPARE(m[2][0].toString(), S("99"));
    QCOMPARE(m[2][1].toString(), S("PRUEBAS"));
}

void tst_estructura::nuevaExplotacion07() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // The farm is created while 99 is the open one; its counter rows go into the shared tables
    // file, so they can be checked before farm 07 is opened.
    QVERIFY(fCreaBaseSinAvisos(S("07")));
    QCOMPARE(fCuenta(Fichero::Tablas, S("ContadorHojas"), S("Explotacion = '07'")), 1);
    for (const char* t : {"ContadorBaja", "ContaCerti", "ConExptesSacri", "ConExptesMa"})
        QVERIFY2(fCuenta(Fichero::Tablas, S(t), S("Explotacion = '07'")) == 1, t);
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT UltGuiaBaj FROM tablas.ContadorBaja WHERE Explotacion = '07'")).toString(),
             S("000000000"));
    // The folders belong to the embedded back-end's data folder, so the server run does not look
    // for them.
    if (!fServidor())
        for (const char* c : {"PrimasMa/07", "PrimasSa/07", "CopiaPri/PrimasMa/07", "CopiaPri/PrimasSa/07"})
            QVERIFY(QFileInfo(carpeta.fRuta(S(c))).isDir());

    // The new file is at the current layout before it is ever opened: no upgrade runs on it here.
    QVERIFY(carpeta.fAbreExplotacion(S("07")));
    QStringList diferencias;
    for (const clsTablaDecl& d : fTablasDeclaradas()) diferencias << fDiferencias(d);
    QVERIFY2(diferencias.isEmpty(), qPrintable(diferencias.join(S("\n"))));
    // a census row with only its key reads the builder's defaults
    clsConexionBD& f07 = *fConexionFichero(Fichero::Explotacion);
    // Only the key columns are given, so whatever the other columns read comes from the defaults
    // of the created table.
    QVERIFY(f07.fEjecuta(S("INSERT INTO %1 (Codigo, NumAbre, IdExp) VALUES ('ES1', '1', '07')")
                                .arg(fTablaCalificada(f07, S("Ganado")))));
    QVector<QVector<QVariant>> m;
    long n = 0;
    QVERIFY(f07.fDameMatriz(S("SELECT NumHojCens, PesoCompra, FechaNac, FecCerti, Macho, Observa FROM %1")
                                   .arg(fTablaCalificada(f07, S("Ganado"))),
                               m, n));
    // The positions follow the SELECT: the two numbers default to 0 and the two dates to
    // 1900-01-01, while Macho and Observa have no default and stay null.
    QCOMPARE(m[0][0].toDouble(), 0.0);
    QCOMPARE(m[0][1].toDouble(), 0.0);
    // Only the beginning is compared, so a time after the date does not matter.
    QVERIFY(m[0][2].toString().startsWith(S("1900-01-01")));
    QVERIFY(m[0][3].toString().startsWith(S("1900-01-01")));
    QVERIFY(m[0][4].isNull());
    QVERIFY(m[0][5].isNull());
    // and its first upgrade, when it is opened as the working farm, leaves it as it was
    QVERIFY(fActualizaSinAvisos());
    // The list is reused without clearing, which works because it was verified empty just above.
    for (const clsTablaDecl& d : fTablasDeclaradas()) diferencias << fDiferencias(d);
    QVERIFY2(diferencias.isEmpty(), qPrintable(diferencias.join(S("\n"))));
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT IdExp FROM main.Ganado")).toString(), S("07"));
    clsConexionBD nueva;

    // The same farm again: its file is kept and the creation fails, telling why (and showing nothing).
    clsMensajesGuion guion;
    // Back to farm 99, so that the second attempt to create 07 does not run with 07 itself as the
    // working farm.
    QVERIFY(carpeta.fAbreExplotacion(S("99")));
    clsAvisos avisos;
    // Starts as true so that the false expected below must have been set by the call.
    bool ok = true;
    pCreaBaseExplotacion(S("07"), ok, avisos);
    QVERIFY(!ok);
    // Creation hands its messages back in avisos. The scripted dialogs would record anything shown
    // on screen, so an empty list proves that nothing was.
    QVERIFY(guion.dialogos().isEmpty());
    QVERIFY(!avisos.fVacio());
    for (const clsDialogo& d : avisos.fAvisos()) {
        QCOMPARE(d.titulo, S("ERROR"));
        QCOMPARE(d.icono, Icono::Error);
    }
    // a file of the data folder is found there before anything is made
    if (!fServidor()) QCOMPARE(fTextosAvisos(avisos), QStringList{S("La base de datos ") + carpeta.fRuta(S("Fiches07.db")) + S(" ya existe.")});
    QVERIFY(nueva.fAbreBD(carpeta.fRuta(S("Fiches07.db"))));
    QVERIFY(fExisteTablaBD(nueva, S("Corrales")));
    // The failed attempt must not leave a second counter row for the farm.
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT count(*) FROM tablas.ContadorHojas WHERE Explotacion = '07'")).toInt(), 1);
}

void tst_estructura::nuevaExplotacionConContadorDuplicado() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // The slaughter counter is kept per farm and year, so the row inserted beforehand has to carry
    // the current year to stand for the one that creation would need.
    const QString anio = QDate::currentDate().toString(S("yyyy"));
    // Both counters exist before the farm does. The certificate one makes the creation fail and is
    // the only one reported; the slaughter one for the same year raises no notice and is not
    // doubled.
    QVERIFY(fEj(Fichero::Tablas, S("INSERT INTO tablas.ContaCerti (Explotacion, UltCerti) VALUES ('08', '00042')")));
    QVERIFY(fEj(Fichero::Tablas, S("INSERT INTO tablas.ConExptesSacri (Explotacion, Anio, UltExpediente) VALUES ('08', ?, '1')"),
                                          {anio}));
    clsMensajesGuion guion;
    bool ok = true;
    clsAvisos avisos;
    pCreaBaseExplotacion(S("08"), ok, avisos);
    // Failure does not undo what was made: the checks below still find the new base and its row in
    // ContadorHojas, and the old value 00042 in ContaCerti.
    QVERIFY(!ok);
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(fTextosAvisos(avisos), QStringList{S("Error en tabla de contadores de Certificación")});
    QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
    // the tables of the new file stay created, the existing counters untouched
    QVERIFY(fExisteBase(carpeta.fRuta(S("Fiches08.db"))));
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT UltCerti FROM tablas.ContaCerti WHERE Explotacion = '08'")).toString(), S("00042"));
    QCOMPARE(fCuenta(Fichero::Tablas, S("ConExptesSacri"), S("Explotacion = '08'")), 1);
    QCOMPARE(fCuenta(Fichero::Tablas, S("ContadorHojas"), S("Explotacion = '08'")), 1);
}

void tst_estructura::ficheroQueNoEsBaseDatos() {
    if (fServidor()) QSKIP("files of a data folder: embedded back-end only");
    QTemporaryDir dir;
    QFile basura(QDir(dir.path()).filePath(S("Tablas.db")));
    QVERIFY(basura.open(QIODevice::WriteOnly));
    // A file of 4096 equal bytes has the name of a database but not its format, so it has to be
    // recognised by its content.
    basura.write(QByteArray(4096, 'x'));
    basura.close();
    clsMensajesGuion guion;
    clsAvisos avisos;
    QVERIFY(!fCreaInstalacion(dir.path(), avisos));
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(avisos.fAvisos().size(), 1);
    QVERIFY(avisos.fAvisos().first().mensaje.contains(S("no es una base de datos")));
    // A refused installation must leave no half-made folder: neither of the other two bases may be
    // there, and the file in the way keeps its size.
    QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(S("Empresas.db"))));
    QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(S("Fiches99.db"))));
    QCOMPARE(QFileInfo(basura).size(), 4096);
}

void tst_estructura::carpetaDeSoloLectura() {
    if (fServidor()) QSKIP("files of a data folder: embedded back-end only");
    QTemporaryDir dir;
    const QString carpeta = QDir(dir.path()).filePath(S("datos"));
    QVERIFY(QDir().mkpath(carpeta));
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    QFile prueba(QDir(carpeta).filePath(S("x")));
    // Removing the write permission does not bind a superuser, so a real write is tried first. If
    // it works the test could not prove anything and is skipped, after removing the probe file and
    // giving the permission back, because QSKIP leaves the function at once.
    if (prueba.open(QIODevice::WriteOnly)) {
        prueba.remove();
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("this user can write into a read-only folder (superuser)");
    }
    clsMensajesGuion guion;
    clsAvisos avisos;
    QVERIFY(!fCreaInstalacion(carpeta, avisos));
    QVERIFY(guion.dialogos().isEmpty());
    // value(0) gives an empty text when there is no notice, so a missing message fails the check
    // instead of indexing an empty list.
    QVERIFY(fTextosAvisos(avisos).value(0).startsWith(S("No se puede escribir en la carpeta de datos")));
    // The permission is given back before the function ends, so that QTemporaryDir can remove the
    // folder.
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QDir(carpeta).entryList(QDir::Files).isEmpty());
}

void tst_estructura::conexionesDeLaSesion() {
    // Without a set of its own the upgrade works on the session's working farm.
    clsDatosPrueba datos(m_motor);
    QVERIFY(datos.fValida());
    QVERIFY(fCreaInstalacionSinAvisos(datos.fCarpeta()));
    // With a set of connections fixed, the upgrade would work on that set and not on the session,
    // and the rest of the test would prove nothing.
    QVERIFY(!fConexionesEsquemaFijadas());
    QVERIFY(datos.fAbreSesion(S("99")));
    // The table is dropped and later looked for through the session's own handle, so finding it
    // again shows that the upgrade worked on this very base.
    QVERIFY(fBorraTablaBD(gConFiches(), S("Corrales")));
    QVERIFY(fActualizaSinAvisos());
    QVERIFY(fExisteTablaBD(gConFiches(), S("Corrales")));
    QCOMPARE(fConexionesEsquema().codigoExplotacion, S("99"));
    // The session is closed while datos still exists, because its connections belong to that
    // folder, and it must not stay open for the tests that follow.
    pCierraSesionPrueba();
}

void tst_estructura::carpetaQueNoSePuedeCrear() {
    if (fServidor()) QSKIP("files of a data folder: embedded back-end only");
    QTemporaryDir dir;
    // A folder below a file cannot be made.
    QFile fichero(QDir(dir.path()).filePath(S("fichero")));
    // Creates an empty file; the path asked for below treats it as a folder, which fails even for
    // a superuser, so no permission check is needed here.
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    clsMensajesGuion guion;
    clsAvisos avisos;
    QVERIFY(!fCreaInstalacion(fichero.fileName() + S("/datos"), avisos));
    QVERIFY(guion.dialogos().isEmpty());
    QCOMPARE(avisos.fAvisos().size(), 1);
    QVERIFY(avisos.fAvisos().first().mensaje.startsWith(S("No se puede crear la carpeta de datos")));
    QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
}

void tst_estructura::tablasQueFaltanSeReparan() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // One member of a group in each file, and a base table with its first rows.
    QVERIFY(fBorraTablaBD(Con(Fichero::Explotacion), S("LibroEnfermedad")));
    QVERIFY(fBorraTablaBD(Con(Fichero::Explotacion), S("HistSacriGana")));
    QVERIFY(fBorraTablaBD(Con(Fichero::Tablas), S("TipoAnimal")));
    QVERIFY(fBorraTablaBD(Con(Fichero::Tablas), S("Provin")));
    QVERIFY(fBorraTablaBD(Con(Fichero::Empresas), S("ParametroForm")));
    // One form is removed and another changed. The upgrade must put the missing one back, making
    // 86 again, but leave the changed description alone: it adds rows and does not overwrite them.
    QVERIFY(fEj(Fichero::Empresas, S("DELETE FROM empresas.Formulario WHERE Codigo = 'frmTolvas'")));
    QVERIFY(fEj(Fichero::Empresas, S("UPDATE empresas.Formulario SET Descripcion = 'Otra' WHERE Codigo = 'frmCausas'")));
    QVERIFY(fActualizaSinAvisos());
    QStringList diferencias;
    for (const clsTablaDecl& d : fTablasDeclaradas()) diferencias << fDiferencias(d);
    QVERIFY2(diferencias.isEmpty(), qPrintable(diferencias.join(S("\n"))));
    // The table had been dropped whole, so the upgrade must bring back its 52 first rows too and
    // not just an empty table.
    QCOMPARE(fCuenta(Fichero::Tablas, S("Provin")), 52);
    QCOMPARE(fCuenta(Fichero::Empresas, S("Formulario")), 86);
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT Descripcion FROM empresas.Formulario WHERE Codigo = 'frmCausas'")).toString(),
             S("Otra"));
}

void tst_estructura::textoMasLargoQueLaColumna() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    clsConexionBD& f = Con(Fichero::Explotacion);
    // Codigo holds 20 characters: 21 must be refused, not cut, and 20 must go in just below. The
    // refusal is expected, so the warning that fEj logs here is no sign of trouble.
    QVERIFY(!fEj(Fichero::Explotacion, S("INSERT INTO main.Ganado (Codigo, NumAbre, IdExp) VALUES (?, '1', '99')"),
                        {QString(21, QLatin1Char('9'))}));
    // Read right after the failed statement, before another one runs on the handle. Both back-ends
    // must give the same code.
    QCOMPARE(f.fUltimoError(), ErrorBD::CampoPequeno);
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO main.Ganado (Codigo, NumAbre, IdExp) VALUES (?, '1', '99')"),
                       {QString(20, QLatin1Char('9'))}));
    // keys compare without regard to case, as in Jet
    QVERIFY(!fEj(Fichero::Explotacion, S("INSERT INTO main.Corrales (Codigo, Lote, FecAlta, IdExp) VALUES ('es1', 'L', '2020-01-01 00:00:00', '99'), "
                          "('ES1', 'l', '2020-01-01 00:00:00', '99')")));
    // Both rows come in a single INSERT and differ only in case, in Codigo and in Lote, so the
    // second one clashes with the first.
    QCOMPARE(f.fUltimoError(), ErrorBD::ClaveDuplicada);
}

void tst_estructura::textosSql_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("valores");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("update");
    // Spaces count in the expected texts. The pieces of "a, b" and "1, 2" keep the blank that
    // follows their comma, which is why the second assignment reads "  b =  2 ".
    QTest::newRow("dos") << S("(a, b)") << S("(1, 2)") << S("INSERT INTO LFactura (a, b) VALUES (1, 2)")
                         << S("UPDATE LFactura SET a = 1 ,  b =  2 ");
    QTest::newRow("uno") << S("(a)") << S("('x')") << S("INSERT INTO LFactura (a) VALUES ('x')")
                         << S("UPDATE LFactura SET a = 'x' ");
    // Without the closing parenthesis the INSERT is still put together from the texts as they
    // come, whereas the UPDATE, which has to take the lists apart, gives an empty text.
    QTest::newRow("sin parentesis") << S("(a") << S("(1)") << S("INSERT INTO LFactura (a VALUES (1)") << QString();
}

void tst_estructura::textosSql() {
    if (fServidor()) QSKIP("no database: run once");
    QFETCH(QString, campos);
    QFETCH(QString, valores);
    QFETCH(QString, insert);
    QFETCH(QString, update);
    QCOMPARE(fSqlInsert(S("LFactura"), campos, valores), insert);
    QCOMPARE(fSqlUpdate(S("LFactura"), campos, valores), update);
}

void tst_estructura::formularios() {
    if (fServidor()) QSKIP("no database: run once");
    const QString tolvas = fVbTypeFormulario(S("frmTolvas"));
    // The lines are parted by CR LF and none follows the last, so the split gives exactly five.
    // The blank at the end of most lines is part of the text and is compared as well.
    const QStringList lineas = tolvas.split(S("\r\n"));
    QCOMPARE(lineas.size(), 5);
    QCOMPARE(lineas[0], S("<?xml version=\"1.0\" encoding=\"utf-16\"?> "));
    QCOMPARE(lineas[2], S("<assemblyName>Q5Pradomar</assemblyName> "));
    QCOMPARE(lineas[3], S("<name>Klimo.ZQ.Q5Pradomar.frmTolvas</name> "));
    QCOMPARE(lineas[4], S("</Q5Type>"));
    // With true as second argument the inner line starts with two blanks; without it, as in
    // lineas[2] above, it has none.
    QVERIFY(fVbTypeFormulario(S("ConsEnfermedades"), true).split(S("\r\n"))[2].startsWith(S("  <assemblyName>")));
    QCOMPARE(fCodigosFormularios().size(), 86);
    QCOMPARE(fCodigosFormularios().first(), S("ConsEnfermedades"));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tst_estructura embebido(MotorBD::SQLite);
    // Each call runs the whole suite on one back-end, with the same arguments.
    int r = QTest::qExec(&embebido, argc, argv);
    if (clsDatosPrueba::fHayServidor()) {
        tst_estructura servidor(MotorBD::PostgreSQL);
        // The results are joined with OR, so a failure on either back-end gives an exit code other
        // than 0 and the second run cannot hide the first.
        r |= QTest::qExec(&servidor, argc, argv);
    } else {
        qInfo("PostgreSQL: no test server (PRADOMAR_TEST_PG not set), the server run is skipped");
    }
    return r;
}
void tst_estructura::columnasDelAnimal() {
    if (fServidor()) QSKIP("no database: run once");
    const TablaAnimal tablas[] = {TablaAnimal::Censo, TablaAnimal::Historico, TablaAnimal::Documento};
    QStringList faltas;
    for (const clsColumnaAnimal& a : fColumnasAnimal()) {
        // each table that carries the attribute declares its column, all of one type
        int tipo = -1;
        for (TablaAnimal t : tablas) {
            // A null name means that this table does not carry the attribute, which is no fault.
            if (!a.fNombre(t)) continue;
            const QString c = fTablaAnimal(t) + S(".") + S(a.fNombre(t));
            const int este = fTipoColumnaAnimal(t, S(a.fNombre(t)));
            // A negative type means that the column is not declared. The others are compared with
            // the last declared one: types seen as text, text, number give one fault, at the third
            // table.
            if (este < 0) faltas << c + S(" no declarada");
            else if (tipo >= 0 && este != tipo) faltas << c + S(" de otro tipo");
            if (este >= 0) tipo = este;
        }
        // the book's work copy names its columns as the book
        if (a.historico && !fTablaDeclarada(S("TempOrden"))->fColumna(S(a.historico)))
            faltas << S("TempOrden.") + S(a.historico) + S(" no declarada");
        // the line writer's field of the column, of the column's kind (the certification date
        // the line keeps as a text)
        if (a.historico && qstrcmp(a.historico, "FecCerti") != 0) {
            const clsCampoLinea campo = fCampoLinea(S(a.historico));
            // The field found for the column must be of one kind and no other: a date column only
            // fecha, a number only numero, anything else only texto. A filled campo.otro marks a
            // later attribute, which must have none of the three and carry the column's own type.
            const int t = fTipoColumnaAnimal(TablaAnimal::Historico, S(a.historico));
            // a later attribute is kept by its book column, of its own type
            const bool bien = !campo.otro.isEmpty()   ? campo.tipo == t && !campo.texto && !campo.fecha && !campo.numero
                              : t == TipoCampo::Fecha ? campo.fecha && !campo.texto && !campo.numero
                              : t == TipoCampo::Doble ? campo.numero && !campo.texto && !campo.fecha
                                                      : campo.texto && !campo.fecha && !campo.numero;
            if (!bien) faltas << S("tLineaHistorico sin campo de ") + S(a.historico);
        }
    }
    // a census column that another table of the line declares under its name is one of the list
    const QStringList historico = fColumnasDeclaradasAnimal(TablaAnimal::Historico);
    // The check now goes the other way, from declarations to list. It catches a column added by
    // hand to the census and to another table but not to the list, which would then be left out
    // wherever the list is used.
    const QStringList documento = fColumnasDeclaradasAnimal(TablaAnimal::Documento);
    for (const QString& c : fColumnasDeclaradasAnimal(TablaAnimal::Censo))
        if ((historico.contains(c, Qt::CaseInsensitive) || documento.contains(c, Qt::CaseInsensitive)) &&
            fColumnaAnimalEn(TablaAnimal::Censo, c, TablaAnimal::Censo).isEmpty())
            faltas << S("Ganado.") + c + S(" fuera de la lista");
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(S("\n"))));
}

// Every table of the animal's line holds each attribute the line names for it: in the
// declarations (the book's work copy the book's very columns), and in a farm file, where a column
// lost from one table is made again by the upgrade from that table's declaration, its rows kept.
void tst_estructura::lineaDelAnimalEnCadaTabla() {
    QStringList faltas;
    const clsTablaDecl* libro = fTablaDeclarada(S("HistGana"));
    const clsTablaDecl* copia = fTablaDeclarada(S("TempOrden"));
    QVERIFY(libro && copia);
    // The two loops look in opposite directions; together they require the book and its work copy
    // to have the same column names.
    for (const clsColumnaDecl& c : libro->columnas)
        if (!copia->fColumna(c.nombre)) faltas << S("TempOrden.") + c.nombre + S(" no declarada");
    for (const clsColumnaDecl& c : copia->columnas)
        if (!libro->fColumna(c.nombre)) faltas << S("HistGana.") + c.nombre + S(" no declarada");
    for (const clsColumnaAnimal& a : fColumnasAnimal())
        for (const clsTablaLineaAnimal& t : fTablasLineaAnimal())
            if (const char* n = a.fNombre(t.nombres); n && !fTablaDeclarada(S(t.tabla))->fColumna(S(n)))
                faltas << S(t.tabla) + S(".") + S(n) + S(" no declarada");
    // The declarations must be right before a database is touched, because the second half
    // compares tables with them. It also leaves faltas empty for that half.
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(S("\n"))));

    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO main.Ganado (Codigo, NumAbre, IdExp, FecCerti) VALUES ('ES1', '1', '99', ?)"),
                {QDate(2024, 1, 2)}));
    // the certification date, which no numbered step adds, lost from every table of the line
    const clsColumnaAnimal* fecha = nullptr;
    // The pointer goes into the list and is used after the loop, so fColumnasAnimal() has to
    // return a lasting list and not a temporary one.
    for (const clsColumnaAnimal& a : fColumnasAnimal())
        if (qstrcmp(a.censo, "FecCerti") == 0) fecha = &a;
    QVERIFY(fecha);
    for (const clsTablaLineaAnimal& t : fTablasLineaAnimal())
        QVERIFY(fEj(Fichero::Explotacion, S("ALTER TABLE main.%1 DROP COLUMN %2").arg(S(t.tabla), S(fecha->fNombre(t.nombres)))));
    // The columns were dropped with plain SQL, so the handle has to forget the structure it
    // remembers before the upgrade looks at the tables.
    Con(Fichero::Explotacion).pOlvidaEstructura();
    clsAvisos avisos;
    pActualizaEstructura(avisos);
    QVERIFY(avisos.fVacio());
    for (const clsTablaLineaAnimal& t : fTablasLineaAnimal()) faltas << fDiferencias(*fTablaDeclarada(S(t.tabla)));
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(S("\n"))));
    // The row is still there but its date is not: the column made again starts as null for
    // existing rows, even though a new census row gets 1900-01-01 in it.
    QCOMPARE(fCuenta(Fichero::Explotacion, S("Ganado"), S("Codigo = 'ES1' AND FecCerti IS NULL")), 1);
}

// A later attribute of the line is declared by each table that names it, after the table's own
// columns, of the line's type and size, as added by the upgrade; once only.
void tst_estructura::atributoPosteriorDeclarado() {
    if (fServidor()) QSKIP("no database: run once");
    // A copy, so the attributes added here do not reach the list in force.
    QVector<clsColumnaAnimal> linea = fColumnasAnimal();
    // Three shapes of attribute: a text that the document does not carry, a number whose name in
    // the book is shorter, and a date with the same name everywhere. Each case below lists the
    // names expected in its table, in this order.
    linea.append({"ObsSegunda", "ObsSegunda", nullptr, TipoCampo::Texto, 30});
    linea.append({"PesoDestete", "PesoDest", "PesoDestete", TipoCampo::Doble});
    linea.append({"FecDestete", "FecDestete", "FecDestete", TipoCampo::Fecha, 0, "F. Destete", 70});
    struct Caso {
        TablaAnimal nombres;
        const char* tabla;
        QStringList nuevas;
    };
    const Caso casos[] = {{TablaAnimal::Censo, "Ganado", {S("ObsSegunda"), S("PesoDestete"), S("FecDestete")}},
                          {TablaAnimal::Historico, "HistGana", {S("ObsSegunda"), S("PesoDest"), S("FecDestete")}},
                          {TablaAnimal::Historico, "TempOrden", {S("ObsSegunda"), S("PesoDest"), S("FecDestete")}},
                          {TablaAnimal::Documento, "CLineGan", {S("PesoDestete"), S("FecDestete")}}};
    for (const Caso& c : casos) {
        const QVector<clsColumnaDecl> propias = fTablaDeclarada(S(c.tabla))->columnas;
        // The declaration in force is copied and only the copy is extended; propias stays as the
        // reference for what was there before.
        QVector<clsColumnaDecl> columnas = propias;
        pDeclaraColumnasAnimal(columnas, c.nombres, linea);
        QCOMPARE(columnas.size(), propias.size() + c.nuevas.size());
        for (qsizetype i = 0; i < propias.size(); ++i) QCOMPARE(columnas[i].nombre, propias[i].nombre);
        for (qsizetype k = 0; k < c.nuevas.size(); ++k) {
            const clsColumnaDecl& d = columnas[propias.size() + k];
            QCOMPARE(d.nombre, c.nuevas[k]);
            QVERIFY(d.anadidaDespues);
            // The type is worked out from the expected list: the date is last in each, ObsSegunda
            // is the text and what remains is the number. For CLineGan, k = 0 is PesoDestete, a
            // number, and k = 1 is FecDestete, the date.
            const int tipo = k == c.nuevas.size() - 1 ? TipoCampo::Fecha
                             : d.nombre == QLatin1String("ObsSegunda") ? TipoCampo::Texto
                                                                       : TipoCampo::Doble;
            QCOMPARE(d.tipo, tipo);
            if (tipo == TipoCampo::Texto) QCOMPARE(d.tamano, 30);
        }
        // a table that declares the attribute already keeps its own declaration
        const qsizetype antes = columnas.size();
        // The second call finds the three attributes already declared and must add nothing, so the
        // size stays as it was.
        pDeclaraColumnasAnimal(columnas, c.nombres, linea);
        QCOMPARE(columnas.size(), antes);
    }
    // the declarations in force hold every attribute of the line already: nothing more to add
    QVector<clsColumnaDecl> censo = fTablaDeclarada(S("Ganado"))->columnas;
    pDeclaraColumnasAnimal(censo, TablaAnimal::Censo, fColumnasAnimal());
    QCOMPARE(censo.size(), fTablaDeclarada(S("Ganado"))->columnas.size());
}

void tst_estructura::copiaDelAnimal() {
    clsCarpetaPrueba carpeta(m_motor);
    QVERIFY(carpeta.fValida());
    // a census row with a value of its own in every column of the list
    QStringList columnas;
    QVariantList valores;
    // columnas, valores and tipos are filled side by side in the order of the list; the check at
    // the end walks them by the same index.
    QVector<int> tipos;
    int i = 0;
    for (const clsColumnaAnimal& a : fColumnasAnimal()) {
        const clsColumnaDecl* d = fTablaDeclarada(S("Ganado"))->fColumna(S(a.censo));
        QVERIFY(d);
        ++i;
        columnas << d->nombre;
        tipos << d->tipo;
        // The values are made from the position so that a swap of columns shows: the third
        // attribute would be 3.5 as a number, 3 January as a date, "D" in a one-character text and
        // "3" in a wider one. A date attribute must come within the first 31, since i is used as
        // the day.
        if (d->nombre == QLatin1String("IdExp")) valores << S("99");
        else if (d->tipo == TipoCampo::Fecha) valores << fFechaBD(QDate(2020, 1, i));
        else if (d->tipo == TipoCampo::Doble) valores << i + 0.5;
        else if (d->tamano == 1) valores << QString(QLatin1Char(char('A' + i % 26)));
        else valores << QString::number(i);
    }
    // Provisional is not among the attributes of the list and is given apart, so the marks cover
    // only the listed columns.
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO main.Ganado (%1, Provisional) VALUES (%2, 'A')")
                                          .arg(columnas.join(S(", ")), fMarcasSql(columnas.size())),
                valores));
    // into an exit document's line and into a book line, each value under its column there
    clsCopiaAnimal linea(TablaAnimal::Censo, TablaAnimal::Documento);
    // fPon takes SQL text and not a value, so texts carry their own quotes. These columns have no
    // counterpart in the census row and must be given for the new line.
    linea.fPon(S("NumProvi"), S("'G1'")).fPon(S("Anio"), S("'2020'")).fPon(S("Situacion"), S("'P'"));
    clsCopiaAnimal libro(TablaAnimal::Censo, TablaAnimal::Historico);
    libro.fPon(S("NumHoja"), S("7")).fPon(S("NumRegis"), S("1")).fPon(S("Alta_Baja"), S("'A'")).fSin(S("Observa"));
    // Each copy supplies the column list and the matching SELECT list, so both must come from the
    // same object. The bound value is the first of the list, which has to be Codigo for the
    // condition to find the row.
    for (const auto& [tabla, copia] : {std::pair{S("CLineGan"), &linea}, std::pair{S("HistGana"), &libro}})
        QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO main.%1 (%2) SELECT %3 FROM main.Ganado G WHERE G.Codigo = ?")
                                              .arg(tabla, copia->fDestino(), copia->fOrigen(S("G."))),
                    {valores.first()}));
    // Starts again at 0 to go through tipos and valores in step with the list. The type must be
    // read before the line that advances i.
    i = 0;
    for (const clsColumnaAnimal& a : fColumnasAnimal()) {
        const int tipo = tipos[i];
        const QVariant censo = valores[i++];
        for (const auto& [t, tabla] : {std::pair{TablaAnimal::Documento, S("CLineGan")},
                                       std::pair{TablaAnimal::Historico, S("HistGana")}}) {
            if (!a.fNombre(t)) continue;
            // No condition is needed, as each table received just one row.
            const QVariant v = fValor(Fichero::Explotacion, S("SELECT %1 FROM main.%2").arg(S(a.fNombre(t)), tabla));
            // Observa was taken out of the book copy with fSin, so here it must be empty instead
            // of equal to the census value; in the document line it is compared like the others.
            if (tabla == QLatin1String("HistGana") && qstrcmp(a.historico, "Observa") == 0) {
                QVERIFY2(v.toString().isEmpty(), "Observa left out of the copy");
                continue;
            }
            // Numbers are compared with a tolerance, which works because none of the values is 0.
            // Dates go through fFechaDeValor on both sides, so the form in which each is held does
            // not matter.
            const bool igual = tipo == TipoCampo::Doble   ? qFuzzyCompare(v.toDouble(), censo.toDouble())
                               : tipo == TipoCampo::Fecha ? fFechaDeValor(v) == fFechaDeValor(censo)
                                                          : v.toString() == censo.toString();
            QVERIFY2(igual, qPrintable(tabla + S(".") + S(a.fNombre(t)) + S(": ") + v.toString()));
        }
    }
    // The values given with fPon must have reached their own columns as well, beside the copied
    // ones.
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT NumHoja FROM main.HistGana")).toDouble(), 7.0);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT NumProvi FROM main.CLineGan")).toString(), S("G1"));
}

#include "tst_estructura.moc"
