// The table groups of the upgrade: a new data folder has every table of the groups with its
// key and catalogue row; a second run changes nothing; older layouts are brought up with the
// first values of their columns and their rows kept; a group missing a later member gets it;
// the copy of tables between databases and the farm-code fix-up.

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "schema/ActualizaEstructura.h"
#include "schema/ActualizaRecetas.h"
#include "schema/CopiaTablasBD.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "schema/PasosGrupos.h"
#include "schema/TablasOpciones.h"
#include "platform/TextoFuente.h"

namespace {

// The tables of the groups of this module (the declarations in DeclaracionGrupos).
const QStringList& fTablasGrupos() {
    // The list is built on the first call and handed back by reference from then on. pNuevaCarpeta
    // looks up each name with fTablaDeclarada and reports an unknown one as "no declarada", so a
    // table renamed in the declarations has to be renamed here too.
    static const QStringList t = {
        "CabeCertiVald", "LineCertiVald", "CabeAltCerti", "CabeBajCerti", "LineAltCerti", "LineBajCerti",
        "CabeAltCertiVeter", "LineAltCertiVeter", "Parametros", "CabeCertiMontaraz", "LineCertiMontaraz",
        "Medicamentos", "Naturaleza", "Proveedor", "Tratamientos", "TempTratamientos", "Enfermedades",
        "CabVacunaciones", "LinVacunaciones", "Laboratorios", "ViasAdmin", "CategoriaMed", "GastoComun",
        "GastoVariable", "GastoExtraordinario", "ImpGastComun", "ImpGastExtra", "ImpGastVari", "CabeGasto",
        "GastoExtra", "GastoConsumo", "TipoGasto", "GastoDia", "ParamMadres", "HistFecSaneamientos",
        "HistFecPrimasMad", "CabMadres", "CodAsoc", "LinMadres", "LinPrima", "LinSanea", "HistPartos",
        "TipoCubricion", "CabeSali", "LinSali", "CFactura", "LFactura", "CCabeProf", "CCabeFac", "ProfElimina",
        "CLineProf", "CLineFac", "FactElimina", "ContaF", "CCabeAbo", "CLineAbo", "AboElimina", "OriMed",
        "DestinoPro", "RegProBio", "RegFerti", "Producto", "Fabricante", "Destinatario", "TipoProd",
        "AbOrganico", "Biocida", "ParamPliego", "CabeAyuPAC", "LineAyuPAC", "HistSacriGanaCalidad",
        "GrupoPrimaSacri", "GrupoPrimaMacho", "GrupoPrimaMaTra", "GrupoRetencion", "PesoMaximo",
        "Alimentacion", "TextoBaja", "HistAnexoXI", "HistTrataAnexoXI", "HistSustAnexoXI", "CadAlimentaria",
        "HistSustAnexo", "Pesadas", "Piensos", "Tolvas", "Granjas", "TempOrden", "Articulos"};
    return t;
}

// A data folder made by the real first start, with the connections of farm 99 handed to the
// schema code; on the server back-end a database of its own.
class clsInstalacion {
public:
    // The installation has to succeed before farm 99 is opened: the && skips fAbre when fInstala
    // fails. A constructor cannot return the outcome, so it is kept in m_valida and the tests
    // check fValida() before they touch a connection.
    explicit clsInstalacion(MotorBD motor) : m_datos(motor) {
        m_valida = m_datos.fInstala() && fAbre(S("99"));
    }
    // Runs before the members are destroyed, so the schema code has lost its connections by the
    // time the files and the folder go.
    ~clsInstalacion() { pCierra(); }
    bool fValida() const { return m_valida; }
    QString fCarpeta() const { return m_datos.fCarpeta(); }
    // Changes the farm the schema code works on. What was open is closed first, so after a failed
    // opening the schema code is left with an empty set of connections, not with those of the
    // previous farm.
    bool fAbre(const QString& codigo) {
        pCierra();
        if (!m_ficheros.fAbre(m_datos.fCarpeta(), codigo)) return false;
        pFijaConexionesEsquema(m_ficheros.fConexiones());
        return true;
    }
    // The order matters: the schema code is given an empty set first and the files are closed
    // afterwards, so it does not hold connections to files already closed. Calling it again is
    // expected, as fAbre and the destructor both do.
    void pCierra() {
        pFijaConexionesEsquema(clsConexionesEsquema());
        m_ficheros.pCierra();
    }

private:
    // Declared before m_ficheros and therefore destroyed after it: the data folder has to outlive
    // the files opened in it.
    clsDatosPrueba m_datos;
    clsFicherosExplotacion m_ficheros;
    bool m_valida = false;
};

// Connection of one of the files by its letter in Fichero. The pointer is dereferenced as it
// comes, so a clsInstalacion must be open when this or one of the helpers built on it (Q, fEj,
// fValor, fCuenta, fColumnas) is called.
clsConexionBD& Con(char f) { return *fConexionFichero(f); }
QString Q(char f, const QString& tabla) { return fTablaCalificada(Con(f), tabla); }

// Runs a statement with its bound values. On failure the SQL and the connection's description go
// to the test log, because the QVERIFY around the call would show just the expression that was
// false.
bool fEj(char f, const QString& sql, const QVariantList& v = {}) {
    const bool ok = Con(f).fEjecuta(sql, v);
    if (!ok) qWarning() << sql << Con(f).fUltimaDescripcion();
    return ok;
}

// Single value of a query. The outcome of the read is not passed on: if r is not filled in it
// stays an invalid QVariant, which reads as an empty text, 0 or a null to the caller. A test
// expecting one of those should also check something that proves the table is there.
QVariant fValor(char f, const QString& sql, const QVariantList& v = {}) {
    QVariant r;
    Con(f).fDameValorV(sql, v, r);
    return r;
}

// Counts rows, with an optional condition whose ? marks take the values of v. For example the
// condition "Empresa = ?" with {"03"} on GrupoPrimaSacri gives "SELECT count(*) FROM ... WHERE
// Empresa = ?"; an empty condition leaves the WHERE out.
int fCuenta(char f, const QString& tabla, const QString& donde = QString(), const QVariantList& v = {}) {
    return fValor(f, S("SELECT count(*) FROM ") + Q(f, tabla) + (donde.isEmpty() ? QString() : S(" WHERE ") + donde), v)
        .toInt();
}

// Column names as the database gives them. The tests that search the list ignore case, since the
// two back-ends need not return the names written as in the declaration.
QStringList fColumnas(char f, const QString& tabla) {
    QStringList r;
    for (const clsColumnaBD& c : fColumnasBD(Con(f), tabla)) r << c.nombre;
    return r;
}

// A cost row of the farm "03" in the farm file's table `cabeGasto`.
bool fGastoDeOtraExplotacion(const QString& cabeGasto) {
    // The row carries '03' while the open farm is 99, so a later read of IdExp tells whether the
    // code was reassigned: '03' means untouched, '99' means changed.
    return fEj(Fichero::Explotacion, S("INSERT INTO %1 (Codigo, Partida, IdExp) VALUES ('1', ?, '03')").arg(cabeGasto),
               {QDateTime(QDate(2010, 1, 1), QTime(0, 0))});
}

// Layout and rows of the three files, as text.
QString fVolcado() {
    // Used to compare two moments of the same database, so whatever may vary without a real
    // change, such as the order of tables and rows, is levelled out before it is written.
    QString r;
    for (char f : {Fichero::Explotacion, Fichero::Tablas, Fichero::Empresas}) {
        QStringList tablas = fTablasBD(Con(f));
        // Lower case before sorting, so the order of the tables depends neither on how their names
        // are written nor on the order the database lists them in.
        for (QString& t : tablas) t = t.toLower();
        tablas.sort();
        for (const QString& t : tablas) {
            r += QLatin1Char(f) + t + S("\n");
            for (const clsColumnaBD& c : fColumnasBD(Con(f), t))
                r += S(" ") + c.nombre + S(" ") + QString::number(c.tipo) + S(" ") + QString::number(c.tamano);
            for (const clsIndiceBD& i : fIndicesBD(Con(f), t)) r += S(" [") + i.nombre + i.campos.join(S(",")) + S("]");
            QVector<QVector<QVariant>> m;
            long n = 0;
            // The query has no ORDER BY and the database may return the rows in a different order
            // each time; they are sorted as text further down.
            Con(f).fDameMatriz(S("SELECT * FROM ") + Q(f, t), m, n);
            QStringList filas;
            for (const auto& fila : m) {
                QStringList c;
                // A null is written differently from an empty text; otherwise a second run that
                // turned nulls into '' would leave the dump equal and go unnoticed.
                for (const QVariant& v : fila) c << (v.isNull() ? S("<null>") : v.toString());
                filas << c.join(S("|"));
            }
            filas.sort();
            r += S("\n") + filas.join(S("\n")) + S("\n");
        }
    }
    return r;
}

// Differences between a table of the database and its declaration.
QStringList fDiferencias(const clsTablaDecl& d) {
    // Returns one line of text per difference and an empty list when table and declaration agree.
    // A missing table ends the comparison at once, since its columns, key and catalogue row would
    // just repeat the same failure.
    clsConexionBD* con = fConexionFichero(d.fichero);
    if (!fExisteTablaBD(*con, d.nombre)) return {d.nombre + S(" falta")};
    QStringList r;
    const QVector<clsColumnaBD> cols = fColumnasBD(*con, d.nombre);
    // The count catches columns the declaration does not have; the loop below looks up the
    // declared ones by name and catches those missing. Both are needed: one column too many and
    // one too few give the same count.
    if (cols.size() != d.columnas.size()) r << S("%1: %2 columnas").arg(d.nombre).arg(cols.size());
    for (const clsColumnaDecl& c : d.columnas) {
        int tipo = 0, tamano = 0;
        // Type and width are compared for text columns alone. For a column declared with another
        // type it is enough that it exists, so a test that cares about such a type checks it
        // itself, as fechaDeLineaDeFactura does.
        if (!fTipoColumnaBD(*con, d.nombre, c.nombre, tipo, tamano))
            r << d.nombre + S(".") + c.nombre + S(" falta");
        else if (c.tipo == TipoCampo::Texto && (tipo != c.tipo || tamano != c.tamano))
            r << S("%1.%2 %3(%4)").arg(d.nombre, c.nombre).arg(tipo).arg(tamano);
    }
    // The key is compared as one joined text, so the order of its columns counts and the case of
    // their names does not: "empresa;codigo" matches "Empresa;Codigo" but not "Codigo;Empresa".
    const QStringList clave = fCamposIndiceBD(*con, d.nombre, S("PrimaryKey"));
    if (clave.join(S(";")).compare(d.clave.join(S(";")), Qt::CaseInsensitive) != 0)
        r << d.nombre + S(" clave ") + clave.join(S(";"));
    // Indexes are looked up by name; the columns they cover are not compared.
    for (const clsIndiceDecl& i : d.indices)
        if (!fExisteIndiceBD(*con, d.nombre, i.nombre)) r << d.nombre + S(" sin indice ") + i.nombre;
    QVector<QVector<QVariant>> m;
    long n = 0;
    Con(Fichero::Empresas)
        .fDameMatriz(S("SELECT Nombre, Fichero, PK, CampoRapido, CamposIndice FROM %1 WHERE Nombre = ?")
                         .arg(Q(Fichero::Empresas, S("Tablas"))),
                     {d.nombre}, m, n);
    // A declaration with an empty catalogue entry demands that the table has no row in Tablas;
    // with an entry, there must be exactly one row and it must match in full.
    if (d.catalogo.vacia()) {
        if (!m.isEmpty()) r << d.nombre + S(" no debe estar en el catalogo");
    } else {
        QStringList leida;
        // With no row or with several, leida stays empty and cannot equal the five expected
        // values, so a missing and a duplicated catalogue row are both reported as a difference.
        if (m.size() == 1)
            for (const QVariant& v : m[0]) leida << v.toString();
        // Same order as the columns of the SELECT above; the two lists have to be changed
        // together.
        const QStringList esperada = {d.catalogo.nombre, d.catalogo.fichero, d.catalogo.pk, d.catalogo.campoRapido,
                                      d.catalogo.camposIndice};
        if (leida != esperada) r << d.nombre + S(" catalogo ") + leida.join(S(","));
    }
    return r;
}

// Replaces a declared table by one of an older layout: the declared columns without those named
// (and with the first type of a retyped one), keyed as declared.
void pTablaAntigua(const QString& nombre, const QStringList& sin, const QVector<QVariantList>& filas = {}) {
    // The QVERIFYs in this helper return from the helper and not from the test that calls it: the
    // test is marked as failed but goes on with its next line.
    const clsTablaDecl* d = fTablaDeclarada(nombre);
    QVERIFY(d);
    clsConexionBD& con = Con(d->fichero);
    if (fExisteTablaBD(con, nombre)) QVERIFY(fBorraTablaBD(con, nombre));
    // Works on a copy, because the declaration itself is what the upgrade and fDiferencias compare
    // against afterwards.
    clsTablaDecl t = *d;
    t.columnas.clear();
    // The old table gets no indexes besides its key, so an index found after the upgrade was made
    // by the upgrade. tratamientosAntiguos relies on this for NumReceta.
    t.indices.clear();
    QStringList nombres;
    for (const clsColumnaDecl& c : d->columnas)
        if (!sin.contains(c.nombre, Qt::CaseInsensitive)) {
            t.columnas << c;
            nombres << c.nombre;
        }
    // a key on a column of the newer layout: the older table was keyed on the rest of it
    t.clave.clear();
    // Example: GrupoPrimaSacri has the key Empresa;Codigo, and without the column Empresa the old
    // table is keyed on Codigo alone. Keeping Empresa in the key would name a column that the
    // table does not have.
    for (const QString& c : d->clave)
        if (nombres.contains(c, Qt::CaseInsensitive)) t.clave << c;
    // Replaces the first rows of the declaration too: without filas the old table is made empty.
    // The values go by position, so leaving out another column also changes what the rows must
    // contain.
    t.semillas = filas;
    QVERIFY2(fCreaTabla(con, t), qPrintable(con.fUltimaDescripcion()));
}

// The back-ends a data test runs on: always the embedded one, the server when one is set.
QList<MotorBD> fMotores() {
    // SQLite needs no setup and so is in the list unconditionally. A data test therefore has at
    // least one row, with or without a server.
    QList<MotorBD> m = {MotorBD::SQLite};
    if (clsDatosPrueba::fHayServidor()) m << MotorBD::PostgreSQL;
    return m;
}

QString fNombreMotor(MotorBD m) { return m == MotorBD::SQLite ? S("sqlite") : S("postgresql"); }

void pFilasMotor() {
    // The back-end travels as an int, a type Qt Test can already store in a data column; the tests
    // turn it back with MotorBD(motor). A test with more columns adds its own and goes through
    // fMotores itself.
    QTest::addColumn<int>("motor");
    for (MotorBD m : fMotores()) QTest::newRow(qPrintable(fNombreMotor(m))) << int(m);
}

}  // namespace

class tst_grupos : public QObject {
    Q_OBJECT
private:
    // Kept out of the private slots because Qt Test would run a slot as a test of its own, and
    // this one needs the back-end as an argument.
    void pNuevaCarpeta(MotorBD motor);
private slots:
    void nuevaCarpetaTieneLosGrupos();
    void nuevaCarpetaServidor();
    // Qt Test pairs a slot with its data by name: it calls tratamientosAntiguos_data first and
    // then runs tratamientosAntiguos once per row. Renaming one of the two without the other
    // breaks the pair.
    void tratamientosAntiguos_data() { pFilasMotor(); }
    void tratamientosAntiguos();
    void cifDeProveedor_data();
    void cifDeProveedor();
    void grupoConMiembroQueFalta_data();
    void grupoConMiembroQueFalta();
    void bandasDePrimaPorExplotacion_data() { pFilasMotor(); }
    void bandasDePrimaPorExplotacion();
    void bandasSinLeerLasExplotaciones_data();
    void bandasSinLeerLasExplotaciones();
    void recetasDeCadaExplotacion_data() { pFilasMotor(); }
    void recetasDeCadaExplotacion();
    void fechaDeLineaDeFactura_data() { pFilasMotor(); }
    void fechaDeLineaDeFactura();
    void criasYCubriciones_data() { pFilasMotor(); }
    void criasYCubriciones();
    void textosDeBaja();
    void libroDeTratamientosSinContadores();
    void contadoresDeCertificados();
    void copiaTablasEntreFicheros_data() { pFilasMotor(); }
    void copiaTablasEntreFicheros();
    void quitaSignosMas_data();
    void quitaSignosMas();
    void asignaExplotacionYTempOrden();
    void asignaExplotacionTablaQueRehusa();
};

void tst_grupos::pNuevaCarpeta(MotorBD motor) {
    // Created before the installation so that it is already in place during the first start; the
    // check for dialogs at the end thus covers both starts.
    clsMensajesGuion mensajes;
    clsInstalacion ins(motor);
    QVERIFY(ins.fValida());
    QStringList dif;
    // The differences of the whole list are gathered before the check, so one run shows everything
    // that is wrong instead of stopping at the first table.
    for (const QString& t : fTablasGrupos()) {
        const clsTablaDecl* d = fTablaDeclarada(t);
        if (!d) {
            dif << t + S(" no declarada");
            continue;
        }
        dif << fDiferencias(*d);
    }
    QVERIFY2(dif.isEmpty(), qPrintable(dif.join(S("\n"))));
    // first rows
    QCOMPARE(fCuenta(Fichero::Tablas, S("AbOrganico")), 8);
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Codigo = 'EB'").arg(Q(Fichero::Tablas, S("AbOrganico"))))
                 .toString(),
             S("Estiércol de Bovino"));
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Codigo = '02'").arg(Q(Fichero::Tablas, S("TipoCubricion"))))
                 .toString(),
             S("INSEMINACIÓN ARTIFICIAL"));
    // These counts are the first rows given to a new folder. The sacrifice bands are counted for
    // farm 99, since GrupoPrimaSacri keeps a set per farm; the two tables below are counted whole.
    QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoPrimaSacri"), S("Empresa = '99'")), 3);
    QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoPrimaMacho")), 3);
    QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoRetencion")), 2);
    const QString texto = fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Explotacion = '99'")
                                                      .arg(Q(Fichero::Tablas, S("TextoBaja"))))
                              .toString();
    // The length is checked apart from the text: comparing with fTextoBajaDefecto() alone would
    // still pass if that function itself returned a shortened text, as both sides would change
    // together.
    QCOMPARE(texto.size(), 231);
    QCOMPARE(texto, fTextoBajaDefecto());
    QCOMPARE(fCuenta(Fichero::Explotacion, S("TempTratamientos")), 0);
    QVERIFY(fColumnas(Fichero::Explotacion, S("Recetas")).contains(S("Documento"), Qt::CaseInsensitive));
    // The number of columns is compared with the declaration instead of a fixed figure, so a
    // column added there does not need a change here.
    QCOMPARE(fColumnas(Fichero::Explotacion, S("TempOrden")).size(), fTablaDeclarada(S("TempOrden"))->columnas.size());
    // second start: nothing changes; no message on either
    const QString antes = fVolcado();
    // The dump was taken after the first start; this run and the prescriptions step below both
    // have to leave it identical, in layout, rows and catalogue.
    QVERIFY(fActualizaSinAvisos());
    clsAvisos avisos;
    pCreaTablasRecetas(avisos);
    QVERIFY(avisos.fVacio());
    QCOMPARE(fVolcado(), antes);
    QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S("\n"))));
}

void tst_grupos::nuevaCarpetaTieneLosGrupos() { pNuevaCarpeta(MotorBD::SQLite); }

void tst_grupos::nuevaCarpetaServidor() {
    // Without a server the test is reported as skipped and not as passed, which keeps it visible
    // that the server back-end was not tried.
    if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG no está definida: sin servidor de pruebas");
    pNuevaCarpeta(MotorBD::PostgreSQL);
}

void tst_grupos::tratamientosAntiguos() {
    QFETCH(int, motor);
    clsMensajesGuion mensajes;
    // The braces are needed: with parentheses, clsInstalacion ins(MotorBD(motor)) would be read by
    // C++ as the declaration of a function and no installation would be made.
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    const QDateTime dia(QDate(2010, 3, 4), QTime(0, 0));
    // An older treatment table: no withdrawal end, book numbers or end date.
    pTablaAntigua(S("Tratamientos"), {S("FecSupresion"), S("NumOrden"), S("NumHoja"), S("FechaFintrata")},
                  {{S("ES01"), S("M1"), dia, 3.0, S("N"), S("P"), 1.0, S("R1"), S("99")},
                   {S("ES02"), S("M1"), dia.addDays(1), 3.0, S("N"), S("P"), 1.0, S("R2"), S("99")}});
    // The work copy gets a row of its own, ES09, so that finding it empty after the run means that
    // the run emptied it.
    pTablaAntigua(S("TempTratamientos"), {S("FecSupresion"), S("NumOrden"), S("NumHoja"), S("FechaFintrata")},
                  {{S("ES09"), S("M1"), dia, 3.0, S("N"), S("P"), 1.0, S("R1"), S("99")}});
    QVERIFY(fActualizaSinAvisos());
    const QString t = Q(Fichero::Explotacion, S("Tratamientos"));
    QCOMPARE(fCuenta(Fichero::Explotacion, S("Tratamientos")), 2);
    // First values of the added columns: no withdrawal end, nine nines in NumOrden and eight in
    // NumHoja. The count must be 2, so both old rows have to receive them.
    QCOMPARE(fCuenta(Fichero::Explotacion, S("Tratamientos"),
                     S("FecSupresion IS NULL AND NumOrden = 999999999 AND NumHoja = 99999999")),
             2);
    // The end date comes from the treatment day of the same row. ES02 is checked because its day,
    // 5 March 2010, differs from that of ES01, 4 March; one date written to the whole table would
    // fail here.
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT FechaFintrata FROM %1 WHERE NumIden = 'ES02'").arg(t)).toDateTime(),
             dia.addDays(1));
    QVERIFY(fExisteIndiceBD(Con(Fichero::Explotacion), S("Tratamientos"), S("NumReceta")));
    // the work copy is emptied and has the whole layout
    QCOMPARE(fCuenta(Fichero::Explotacion, S("TempTratamientos")), 0);
    QVERIFY(fDiferencias(*fTablaDeclarada(S("TempTratamientos"))).isEmpty());
    // a treatment entered without end date ends on its day at the next start
    QVERIFY(fEj(Fichero::Explotacion, S("UPDATE %1 SET FechaFintrata = NULL WHERE NumIden = 'ES01'").arg(t)));
    // Another row in the work copy, now with the current layout: it has to be emptied at an
    // ordinary start too, and not just when its columns change.
    QVERIFY(fEj(Fichero::Explotacion,
                S("INSERT INTO %1 (NumIden, Medicamento, FechaTratamiento, IdExp) VALUES ('X', 'M', ?, '99')")
                    .arg(Q(Fichero::Explotacion, S("TempTratamientos"))),
                {dia}));
    QVERIFY(fActualizaSinAvisos());
    // ES01 lost its end date above and gets 4 March 2010, its own treatment day, back. The columns
    // exist already at this start, so the filling does not depend on having just added them.
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT FechaFintrata FROM %1 WHERE NumIden = 'ES01'").arg(t)).toDateTime(), dia);
    QCOMPARE(fCuenta(Fichero::Explotacion, S("TempTratamientos")), 0);
}

void tst_grupos::cifDeProveedor_data() {
    QTest::addColumn<int>("motor");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QVariant>("cif");
    QTest::addColumn<QString>("esperado");
    for (MotorBD m : fMotores()) {
        const QString n = fNombreMotor(m);
        // The number must become text without decimals or exponent: 12345678.0 gives "12345678".
        QTest::newRow(qPrintable(n + S(" numero"))) << int(m) << int(TipoCampo::Doble) << QVariant(12345678.0) << S("12345678");
        QTest::newRow(qPrintable(n + S(" texto"))) << int(m) << int(TipoCampo::Texto) << QVariant(S("B1234567X"))
                                                   << S("B1234567X");
        // A null number must not turn into "0". The expected QString() equals an empty text in
        // QCOMPARE, so the test accepts a null as well as an empty column.
        QTest::newRow(qPrintable(n + S(" nulo"))) << int(m) << int(TipoCampo::Doble) << QVariant() << QString();
    }
}

void tst_grupos::cifDeProveedor() {
    QFETCH(int, motor);
    QFETCH(int, tipo);
    QFETCH(QVariant, cif);
    QFETCH(QString, esperado);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    clsConexionBD& t = Con(Fichero::Tablas);
    QVERIFY(fBorraTablaBD(t, S("Proveedor")));
    // A copy of the declaration with just the column CIF changed, so the rest of the table is
    // already current and the run has this one column to convert.
    clsTablaDecl antigua = *fTablaDeclarada(S("Proveedor"));
    for (clsColumnaDecl& c : antigua.columnas)
        if (c.nombre == S("CIF")) {
            c.tipo = tipo;
            // Width 11 is the one expected after the run: the "texto" case starts from a column
            // that is already right and checks that its value survives.
            c.tamano = tipo == TipoCampo::Texto ? 11 : 0;
        }
    // The first row names three columns and leaves the others unset. It is also the single row of
    // the table, which lets the reads below do without a WHERE.
    antigua.columnasSemilla = {S("Codigo"), S("Nombre"), S("CIF")};
    antigua.semillas = {{S("0001"), S("Piensos"), cif}};
    QVERIFY2(fCreaTabla(t, antigua), qPrintable(t.fUltimaDescripcion()));
    QVERIFY(fActualizaSinAvisos());
    int tipoLeido = 0, tamano = 0;
    QVERIFY(fTipoColumnaBD(t, S("Proveedor"), S("CIF"), tipoLeido, tamano));
    QCOMPARE(tipoLeido, int(TipoCampo::Texto));
    QCOMPARE(tamano, 11);
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT CIF FROM %1").arg(Q(Fichero::Tablas, S("Proveedor")))).toString(), esperado);
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Nombre FROM %1").arg(Q(Fichero::Tablas, S("Proveedor")))).toString(),
             S("Piensos"));
}

void tst_grupos::grupoConMiembroQueFalta_data() {
    QTest::addColumn<int>("motor");
    QTest::addColumn<QString>("primera");
    QTest::addColumn<QString>("falta");
    // Each entry holds the label of the test row, the first table of the group and the later
    // member that will be dropped. The first table must have no rows in a new folder, because the
    // test expects exactly the one it inserts.
    const char* const grupos[][3] = {{"lotes de certificacion", "CabeCertiVald", "LineCertiVald"},
                                     {"medicamentos", "Medicamentos", "Proveedor"},
                                     {"salidas y madres", "CabeSali", "LinSanea"},
                                     {"certificados", "CabeAltCerti", "LineBajCerti"},
                                     {"comunicaciones", "CabeCertiMontaraz", "LineCertiMontaraz"},
                                     {"anexo XI", "HistAnexoXI", "HistSustAnexoXI"},
                                     {"facturas", "CCabeProf", "ContaF"},
                                     {"subvenciones", "CabeAyuPAC", "LineAyuPAC"}};
    for (MotorBD m : fMotores())
        for (const auto& g : grupos)
            QTest::newRow(qPrintable(fNombreMotor(m) + S(" ") + S(g[0]))) << int(m) << S(g[1]) << S(g[2]);
}

void tst_grupos::grupoConMiembroQueFalta() {
    QFETCH(int, motor);
    QFETCH(QString, primera);
    QFETCH(QString, falta);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    // The two tables may live in different files, so each is reached through the fichero of its
    // own declaration.
    const clsTablaDecl* p = fTablaDeclarada(primera);
    const clsTablaDecl* d = fTablaDeclarada(falta);
    // a row in the first table of the group, the later member dropped
    QVariantList valores;
    QStringList marcas;
    // The row is built from the key columns alone, with a value that suits each type: 1 January
    // 2010 for a date, '1' for a text and 1 for the rest. This lets one test serve groups with
    // quite different keys.
    for (const QString& c : p->clave) {
        const int tipo = p->fColumna(c)->tipo;
        valores << (tipo == TipoCampo::Fecha ? QVariant(QDateTime(QDate(2010, 1, 1), QTime(0, 0)))
                    : tipo == TipoCampo::Texto ? QVariant(S("1")) : QVariant(1));
        marcas << S("?");
    }
    QVERIFY(fEj(p->fichero, S("INSERT INTO %1 (%2) VALUES (%3)").arg(Q(p->fichero, primera), p->clave.join(S(", ")),
                                                                   marcas.join(S(", "))),
                valores));
    // The first table stays and the later member goes. A step that took the presence of the first
    // table as proof that the whole group exists would not make it again.
    QVERIFY(fBorraTablaBD(Con(d->fichero), falta));
    QVERIFY(fActualizaSinAvisos());
    QVERIFY2(fDiferencias(*d).isEmpty(), qPrintable(fDiferencias(*d).join(S("\n"))));
    // The inserted row is still there, so the missing member was added without making the first
    // table anew.
    QCOMPARE(fCuenta(p->fichero, primera), 1);
}

void tst_grupos::bandasDePrimaPorExplotacion() {
    QFETCH(int, motor);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    const QString e = Q(Fichero::Empresas, S("Explotaciones"));
    // The farms are entered as '3' and '12' and their bands are looked for under '03' and '12':
    // the code is padded to two digits. Farm 99 comes from the installation.
    QVERIFY(fEj(Fichero::Empresas, S("INSERT INTO %1 (Id, Nombre) VALUES ('3', 'Tres'), ('12', 'Doce')").arg(e)));
    // an older table of four bands without the farm column
    pTablaAntigua(S("GrupoPrimaSacri"), {S("Empresa")},
                  {{S("01"), 1, 4, S("Uno"), S("U")},
                   {S("02"), 5, 6, S("Dos"), S("D")},
                   {S("03"), 8, 999, S("Tres 'tres'"), S("T")},
                   {S("04"), 9, 12, S("Cuatro"), S("C")}});
    QVERIFY(fActualizaSinAvisos());
    const QString g = Q(Fichero::Tablas, S("GrupoPrimaSacri"));
    // Four bands for each of the three farms, 4 x 3 = 12; the old rows without a farm are not left
    // over beside them.
    QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoPrimaSacri")), 12);
    for (const char* c : {"99", "03", "12"}) QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoPrimaSacri"), S("Empresa = ?"), {S(c)}), 4);
    // The apostrophes check that the description reaches the rows of the other farms unchanged,
    // which would fail if it were put into the SQL as it stands.
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Empresa = '12' AND Codigo = '03'").arg(g)).toString(),
             S("Tres 'tres'"));
    // The key has to grow from Codigo to Empresa;Codigo, since the code '03' now exists once per
    // farm.
    QCOMPARE(fCamposIndiceBD(Con(Fichero::Tablas), S("GrupoPrimaSacri"), S("PrimaryKey")).join(S(";")).toLower(),
             S("empresa;codigo"));
    // a table that has the farm column is left as it is
    QVERIFY(fEj(Fichero::Tablas, S("DELETE FROM %1 WHERE Empresa = '12'").arg(g)));
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoPrimaSacri")), 8);
}

// A read of the farms that fails leaves the bands' table as it was, and the next start gives
// every farm its bands: the table is not made (nor the farm column added) without them.
void tst_grupos::bandasSinLeerLasExplotaciones_data() {
    QTest::addColumn<int>("motor");
    QTest::addColumn<bool>("antigua");  // an older table without the farm column; otherwise none
    // Both starting points are tried because they go through different work: adding the farm
    // column to an existing table, and making the table with its first rows.
    for (MotorBD m : fMotores())
        for (bool antigua : {true, false})
            QTest::newRow(qPrintable(fNombreMotor(m) + (antigua ? S(" tabla antigua") : S(" sin tabla"))))
                << int(m) << antigua;
}

void tst_grupos::bandasSinLeerLasExplotaciones() {
    QFETCH(int, motor);
    QFETCH(bool, antigua);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    const QString e = Q(Fichero::Empresas, S("Explotaciones"));
    QVERIFY(fEj(Fichero::Empresas, S("INSERT INTO %1 (Id, Nombre) VALUES ('3', 'Tres')").arg(e)));
    if (antigua)
        pTablaAntigua(S("GrupoPrimaSacri"), {S("Empresa")}, {{S("01"), 1, 4, S("Uno"), S("U")}, {S("02"), 5, 6, S("Dos"), S("D")}});
    else
        QVERIFY(fBorraTablaBD(Con(Fichero::Tablas), S("GrupoPrimaSacri")));
    // Renaming the column Id makes the read of the farms fail while the table and its rows stay.
    // The connection is told to forget the layout after each renaming, so that it does not go on
    // with the names from before.
    const auto pRenombraId = [&](const char* de, const char* a) {
        QVERIFY(fEj(Fichero::Empresas, S("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(e, S(de), S(a))));
        Con(Fichero::Empresas).pOlvidaEstructura();
    };
    pRenombraId("Id", "IdIlegible");
    // The two steps of the bands are called directly, first the table and then the farm column, so
    // the failed read affects these steps and not a whole upgrade.
    pCreaTablasPrimas();
    pAnadeEmpresaPrimaSacri();
    if (antigua) {
        // The old table must be unchanged: had the column been added now, the next start would
        // take the table as current and the farms would stay without bands.
        QVERIFY(!fExisteColumnaBD(Con(Fichero::Tablas), S("GrupoPrimaSacri"), S("Empresa")));
        QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoPrimaSacri")), 2);
    } else {
        QVERIFY(!fExisteTablaBD(Con(Fichero::Tablas), S("GrupoPrimaSacri")));
    }
    // With the column back under its name, the same two calls must complete the work that was left
    // undone.
    pRenombraId("IdIlegible", "Id");
    pCreaTablasPrimas();
    pAnadeEmpresaPrimaSacri();
    // With the old table both farms get its two bands; without it, they get the three first rows
    // of a new table.
    for (const char* c : {"99", "03"})
        QCOMPARE(fCuenta(Fichero::Tablas, S("GrupoPrimaSacri"), S("Empresa = ?"), {S(c)}), antigua ? 2 : 3);
}

void tst_grupos::recetasDeCadaExplotacion() {
    QFETCH(int, motor);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    // Laboratorios is there already (another farm ran the step): this farm's older prescriptions
    // still get their columns.
    pTablaAntigua(S("Recetas"), {S("Medicamento"), S("Fecha"), S("Proveedor"), S("Envases"), S("Documento")},
                  {});
    clsConexionBD& f = Con(Fichero::Explotacion);
    // The column is narrowed to 10 first, so the width of 75 checked below can come from nothing
    // but the step under test; 'dosis' must survive the widening.
    QVERIFY(fCambiaTipoColumna(f, S("Recetas"), S("Dps"), TipoCampo::Texto, 10));
    const QString r = Q(Fichero::Explotacion, S("Recetas"));
    const QString t = Q(Fichero::Explotacion, S("Tratamientos"));
    // R1 will have treatments and R2 none, which covers both ways the new columns are filled.
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO %1 (NumReceta, Dps, IdExp) VALUES ('R1', 'dosis', '99'), "
                                        "('R2', 'otra', '99')")
                                          .arg(r)));
    const QDateTime dia(QDate(2011, 5, 6), QTime(0, 0));
    // Two animals treated on the same day under one prescription. Both rows agree in medicine and
    // date, so the result does not depend on which of them is read.
    QVERIFY(fEj(Fichero::Explotacion,
                S("INSERT INTO %1 (NumIden, Medicamento, FechaTratamiento, NumReceta, IdExp) VALUES "
                  "('A1', 'M7', ?, 'R1', '99'), ('A2', 'M7', ?, 'R1', '99')")
                    .arg(t),
                {dia, dia}));
    clsAvisos avisos;
    // The step is called directly with its own clsAvisos: it reports through that object, and both
    // the notices and the dialogs must stay empty.
    pCreaTablasRecetas(avisos);
    QVERIFY(avisos.fVacio());
    QVERIFY(mensajes.dialogos().isEmpty());
    int tipo = 0, tamano = 0;
    QVERIFY(fTipoColumnaBD(f, S("Recetas"), S("Dps"), tipo, tamano));
    QCOMPARE(tamano, 75);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Dps FROM %1 WHERE NumReceta = 'R1'").arg(r)).toString(), S("dosis"));
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Medicamento FROM %1 WHERE NumReceta = 'R1'").arg(r)).toString(), S("M7"));
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Fecha FROM %1 WHERE NumReceta = 'R1'").arg(r)).toDateTime(), dia);
    // One container, although two treatments name R1: the value is not a count of the treatments.
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Envases FROM %1 WHERE NumReceta = 'R1'").arg(r)).toDouble(), 1.0);
    // without treatments: nothing but the first values
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Medicamento FROM %1 WHERE NumReceta = 'R2'").arg(r)).toString(), QString());
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Envases FROM %1 WHERE NumReceta = 'R2'").arg(r)).toDouble(), 0.0);
    // A prescription without treatments has no day to take, so its date stays null and is not
    // given an invented one.
    QVERIFY(fValor(Fichero::Explotacion, S("SELECT Fecha FROM %1 WHERE NumReceta = 'R2'").arg(r)).isNull());
    QVERIFY(fColumnas(Fichero::Explotacion, S("Recetas")).contains(S("Documento"), Qt::CaseInsensitive));
}

void tst_grupos::fechaDeLineaDeFactura() {
    QFETCH(int, motor);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    QVERIFY(fBorraTablaBD(Con(Fichero::Explotacion), S("LFactura")));
    clsTablaDecl antigua = *fTablaDeclarada(S("LFactura"));
    // Puts the column back to a date type; the current declaration has it as a number, which is
    // what the run must convert it to.
    for (clsColumnaDecl& c : antigua.columnas)
        if (c.nombre == S("Fecha")) c.tipo = TipoCampo::Fecha;
    antigua.columnasSemilla = {S("Anio"), S("NroFactura"), S("Articulo"), S("NroLinea"), S("Fecha"), S("IdExp")};
    antigua.semillas = {{S("2010"), S("1"), S("Terneros"), S("001"), QDateTime(QDate(2010, 1, 1), QTime(0, 0)), S("99")}};
    QVERIFY(fCreaTabla(Con(Fichero::Explotacion), antigua));
    QVERIFY(fActualizaSinAvisos());
    int tipo = 0, tamano = 0;
    // The type is read explicitly because the value alone does not prove it, and fDiferencias does
    // not compare the types of columns that are not text.
    QVERIFY(fTipoColumnaBD(Con(Fichero::Explotacion), S("LFactura"), S("Fecha"), tipo, tamano));
    QCOMPARE(tipo, int(TipoCampo::Doble));
    // days since 30/12/1899
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Fecha FROM %1").arg(Q(Fichero::Explotacion, S("LFactura")))).toDouble(),
             40179.0);
}

void tst_grupos::criasYCubriciones() {
    QFETCH(int, motor);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    pTablaAntigua(S("LinMadres"), {S("PesoNac"), S("Pureza"), S("FecDestete"), S("PesoDestete")},
                  {{S("M1"), S("C1"), QDateTime(QDate(2010, 1, 1), QTime(0, 0)), S("H"), S("N"), S(""), S("R"), S("99")}});
    const QString tc = Q(Fichero::Tablas, S("TipoCubricion"));
    // The kind '02' is removed and a kind '03' of the user's own added: the run has to restore the
    // first and respect the second.
    QVERIFY(fEj(Fichero::Tablas, S("DELETE FROM %1 WHERE Codigo = '02'").arg(tc)));
    QVERIFY(fEj(Fichero::Tablas, S("INSERT INTO %1 (Codigo, Descripcion) VALUES ('03', 'PROPIA')").arg(tc)));
    pTablaAntigua(S("CabMadres"), {S("FechaBaja")});
    QVERIFY(fActualizaSinAvisos());
    const QString l = Q(Fichero::Explotacion, S("LinMadres"));
    // The weaning date is worked out from the date in the row: 1 January 2010 plus 150 days (30 to
    // the end of January, then 28, 31, 30 and 31) is 31 May 2010.
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT FecDestete FROM %1").arg(l)).toDateTime().date(), QDate(2010, 5, 31));
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Pureza FROM %1").arg(l)).toDouble(), 100.0);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT PesoNac FROM %1").arg(l)).toDouble(), 0.0);
    // A new folder has two kinds; less '02', plus '03', plus '02' restored makes three.
    QCOMPARE(fCuenta(Fichero::Tablas, S("TipoCubricion")), 3);
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Codigo = '02'").arg(tc)).toString(),
             S("INSEMINACIÓN ARTIFICIAL"));
    QVERIFY(fColumnas(Fichero::Explotacion, S("CabMadres")).contains(S("FechaBaja"), Qt::CaseInsensitive));
}

// A farm without a row of sheet counters has no treatment-book counters to read, which is no
// error: its treatment-book work table is made and nothing is shown.
void tst_grupos::libroDeTratamientosSinContadores() {
    clsMensajesGuion mensajes;
    clsInstalacion ins(MotorBD::SQLite);
    QVERIFY(ins.fValida());
    QVERIFY(fEj(Fichero::Tablas, S("DELETE FROM %1 WHERE Explotacion = '99'").arg(Q(Fichero::Tablas, S("ContadorHojas")))));
    // The work table is dropped so that the run has to make it, which is when the missing counters
    // would matter.
    QVERIFY(fBorraTablaBD(Con(Fichero::Explotacion), S("TempLibroTratam")));
    QVERIFY(fActualizaSinAvisos());
    QVERIFY(mensajes.dialogos().isEmpty());
    QVERIFY(fExisteTablaBD(Con(Fichero::Explotacion), S("TempLibroTratam")));
}

void tst_grupos::textosDeBaja() {
    clsMensajesGuion mensajes;
    clsInstalacion ins(MotorBD::SQLite);
    QVERIFY(ins.fValida());
    const QString tb = Q(Fichero::Tablas, S("TextoBaja"));
    // Farm 99 has a text of its own and must keep it. The farm added below has none and must get
    // the default one, stored under '05' although its Id is entered as '5'.
    QVERIFY(fEj(Fichero::Tablas, S("UPDATE %1 SET Descripcion = 'Texto propio' WHERE Explotacion = '99'").arg(tb)));
    QVERIFY(fEj(Fichero::Empresas, S("INSERT INTO %1 (Id, Nombre) VALUES ('5', 'Cinco')").arg(Q(Fichero::Empresas, S("Explotaciones")))));
    QVERIFY(fActualizaSinAvisos());
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Explotacion = '99'").arg(tb)).toString(), S("Texto propio"));
    QCOMPARE(fValor(Fichero::Tablas, S("SELECT Descripcion FROM %1 WHERE Explotacion = '05'").arg(tb)).toString(),
             fTextoBajaDefecto());
}

void tst_grupos::contadoresDeCertificados() {
    clsMensajesGuion mensajes;
    clsInstalacion ins(MotorBD::SQLite);
    QVERIFY(ins.fValida());
    QVERIFY(fEj(Fichero::Empresas, S("INSERT INTO %1 (Id, Nombre) VALUES ('7', 'Siete')").arg(Q(Fichero::Empresas, S("Explotaciones")))));
    // The whole table goes, so its rows must be rebuilt from the farms: one for '07' and one for
    // '99'.
    QVERIFY(fBorraTablaBD(Con(Fichero::Tablas), S("ContaCerti")));
    QVERIFY(fActualizaSinAvisos());
    const QString c = Q(Fichero::Tablas, S("ContaCerti"));
    QCOMPARE(fCuenta(Fichero::Tablas, S("ContaCerti")), 2);
    // Both counters are read in one text. A null in either makes the whole concatenation null, so
    // a counter left without its first value fails here as well.
    for (const char* codigo : {"07", "99"})
        QCOMPARE(fValor(Fichero::Tablas, S("SELECT UltCerti || '/' || UltCerVeter FROM %1 WHERE Explotacion = ?").arg(c), {S(codigo)})
                     .toString(),
                 S("00000/00000"));
    // an older counter table gets the veterinary report counter
    QVERIFY(fEjecutaEsquema(Con(Fichero::Tablas), S("ALTER TABLE %1 DROP COLUMN UltCerVeter").arg(c)));
    QVERIFY(fActualizaSinAvisos());
    // The count covers two things: the two rows survived the adding of the column, and both got
    // the first value '00000' in it.
    QCOMPARE(fCuenta(Fichero::Tablas, S("ContaCerti"), S("UltCerVeter = '00000'")), 2);
}

void tst_grupos::copiaTablasEntreFicheros() {
    QFETCH(int, motor);
    clsMensajesGuion mensajes;
    clsInstalacion ins{MotorBD(motor)};
    QVERIFY(ins.fValida());
    // a source file with one table the farm file lacks and one it has
    const QString origen = fRutaDatos(ins.fCarpeta(), S("Auxiliar.db"));
    const QString destino = fRutaDatos(ins.fCarpeta(), S("Fiches99.db"));
    {
        // The source is filled and closed within this block, before the copy opens it by its path.
        clsConexionBD o;
        QVERIFY(o.fCreaBD(origen));
        clsTablaDecl t = fTabla(S("Cuentas"), Fichero::Explotacion,
                                {cT("Codigo", 6), cT("Nombre", 40), cD("Saldo"), cT("IdExp", 3)},
                                {"Codigo", "IdExp"}, QString());
        t.indices << fIndice(S("Nombre"), {S("Nombre")});
        t.semillas = {{S("430"), S("Clientes 'varios'"), 12.5, S("99")}, {S("400"), S("Proveedores"), 0.0, S("99")}};
        QVERIFY2(fCreaTabla(o, t), qPrintable(o.fUltimaDescripcion()));
        // The source also has a GastoDia, with a row that the installation's table lacks. If the
        // copy replaced or merged tables that already exist, that row would show up in the counts
        // below.
        clsTablaDecl g = *fTablaDeclarada(S("GastoDia"));
        g.semillas = {{S("77"), 1.0}};
        QVERIFY(fCreaTabla(o, g));
        o.pCierraBD();
    }
    QStringList errores;
    // Returns the names of the tables copied; GastoDia must not be among them, and leaving it out
    // is no error.
    const QStringList copiadas = fCopiaTablasBD(origen, destino, true, &errores);
    QCOMPARE(copiadas.join(S(",")).toLower(), S("cuentas"));
    QVERIFY(errores.isEmpty());
    QCOMPARE(fCuenta(Fichero::Explotacion, S("Cuentas")), 2);
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT Nombre FROM %1 WHERE Codigo = '430'").arg(Q(Fichero::Explotacion, S("Cuentas")))).toString(),
             S("Clientes 'varios'"));
    QCOMPARE(fCamposIndiceBD(Con(Fichero::Explotacion), S("Cuentas"), S("PrimaryKey")).join(S(";")).toLower(),
             S("codigo;idexp"));
    QVERIFY(fExisteIndiceBD(Con(Fichero::Explotacion), S("Cuentas"), S("Nombre")));
    // The copy also enters the new table in the catalogue, with its key. Both sides are compared
    // in lower case, so the way the names are written does not matter.
    QCOMPARE(fValor(Fichero::Empresas, S("SELECT PK FROM %1 WHERE lower(Nombre) = 'cuentas'").arg(Q(Fichero::Empresas, S("Tablas"))))
                 .toString()
                 .toLower(),
             S("codigo;idexp"));
    // the table of the same name in the target is not touched
    QCOMPARE(fCuenta(Fichero::Explotacion, S("GastoDia")), 0);
    QCOMPARE(fCuenta(Fichero::Tablas, S("GastoDia")), 0);
    // a second copy finds everything there
    QVERIFY(fCopiaTablasBD(origen, destino, true).isEmpty());
    QCOMPARE(fCuenta(Fichero::Explotacion, S("Cuentas")), 2);
}

void tst_grupos::quitaSignosMas_data() {
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("esperada");
    QTest::newRow("signos") << S("+Codigo;+IdExp") << S("Codigo;IdExp");
    // A minus stays: it marks a descending column, so dropping it would change the order of the
    // index, whereas a plus says no more than the default does.
    QTest::newRow("descendente") << S("+Codigo;-Fecha") << S("Codigo;-Fecha");
    QTest::newRow("sin signos") << S("Codigo;IdExp") << S("Codigo;IdExp");
}

void tst_grupos::quitaSignosMas() {
    QFETCH(QString, lista);
    QFETCH(QString, esperada);
    // The function changes the list in place, so the fetched copy is both its input and its
    // result.
    pQuitaSignosMas(lista);
    QCOMPARE(lista, esperada);
}

void tst_grupos::asignaExplotacionYTempOrden() {
    clsMensajesGuion mensajes;
    clsInstalacion ins(MotorBD::SQLite);
    QVERIFY(ins.fValida());
    const QString c = Q(Fichero::Explotacion, S("CabeGasto"));
    QVERIFY(fGastoDeOtraExplotacion(c));
    // Starts with a text in it, to check that a successful call empties the error and does not
    // leave an old one standing.
    QString error = S("anterior");
    QVERIFY(fAsignaIdExpTablas(error));
    QVERIFY(error.isEmpty());
    // The row was entered for '03' and now has the code of the open farm.
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT IdExp FROM %1").arg(c)).toString(), S("99"));
    QVERIFY(mensajes.textos().isEmpty());
    // the work table is made again, empty, with its declared columns
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO %1 (NumHoja, NumRegis, IdExp) VALUES (1, 1, '99')")
                                          .arg(Q(Fichero::Explotacion, S("TempOrden")))));
    pCreaTempOrden(true);
    QCOMPARE(fCuenta(Fichero::Explotacion, S("TempOrden")), 0);
    QCOMPARE(fColumnas(Fichero::Explotacion, S("TempOrden")).size(), fTablaDeclarada(S("TempOrden"))->columnas.size());
    // Compared without lowering the case, unlike in other tests: the key must come back written as
    // declared, which holds on SQLite, the back-end used here.
    QCOMPARE(fCamposIndiceBD(Con(Fichero::Explotacion), S("TempOrden"), S("PrimaryKey")).join(S(";")),
             S("NumHoja;NumRegis;IdExp"));
}

// A table whose rows refuse the change is named in the error given back; the others take the code
// all the same, and nothing is shown.
void tst_grupos::asignaExplotacionTablaQueRehusa() {
    clsMensajesGuion mensajes;
    clsInstalacion ins(MotorBD::SQLite);
    QVERIFY(ins.fValida());
    const QString c = Q(Fichero::Explotacion, S("CabeGasto"));
    QVERIFY(fGastoDeOtraExplotacion(c));
    // A row in CodAsoc is essential: a row trigger does not fire on an empty table, and the update
    // would then succeed.
    QVERIFY(fEj(Fichero::Explotacion, S("INSERT INTO %1 (Codigo, IdExp) VALUES ('A1', '03')")
                                          .arg(Q(Fichero::Explotacion, S("CodAsoc")))));
    // Makes the table refuse whatever update is tried on its rows. The syntax, with RAISE inside
    // the trigger, is that of SQLite, so this test does not run on the server.
    QVERIFY(fEj(Fichero::Explotacion, S("CREATE TRIGGER RehusaIdExp BEFORE UPDATE ON CodAsoc "
                                        "BEGIN SELECT RAISE(ABORT, 'rehusado'); END")));
    QString error;
    QVERIFY(!fAsignaIdExpTablas(error));
    // The exact text is checked: CodAsoc is the one table named, so the refusal did not spread to
    // the others.
    QCOMPARE(error, S("No se ha podido asignar la explotación en las tablas: CodAsoc"));
    // CabeGasto took the code although another table failed, so the work goes on past a failure
    // and is not undone by it.
    QCOMPARE(fValor(Fichero::Explotacion, S("SELECT IdExp FROM %1").arg(c)).toString(), S("99"));
    QVERIFY(mensajes.textos().isEmpty());
}

// Runs with a QCoreApplication, without the windowing part of Qt; the tests of the upgrade's
// window have a program of their own.
QTEST_GUILESS_MAIN(tst_grupos)
#include "tst_grupos.moc"
