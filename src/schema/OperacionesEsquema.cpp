/*
 * Reads the layout of a database file (tables, columns, indexes) and changes it, on SQLite and on
 * PostgreSQL alike. Readers return one common form, with column types mapped back to Jet codes,
 * and go through gCache while it is switched on. Each statement that writes passes through
 * fEjecutaEsquema, which empties that cache before a CREATE, ALTER or DROP. Changes of several
 * steps run inside a UnidadEsquema, so they are kept whole or not at all. The fAsegura functions
 * near the end start from the declared tables, find the file's handle and create what the file
 * lacks, so they can be called again on a file already up to date.
 */
#include "schema/OperacionesEsquema.h"

#include <QRegularExpression>

#include "platform/UnidadTrabajo.h"
#include "common/DBAccess.h"

Q_LOGGING_CATEGORY(lcEsquema, "pradomar.esquema", QtWarningMsg)

namespace {

bool fEsPG(const clsConexionBD& con) { return con.fMotor() == MotorBD::PostgreSQL; }

// Schema of the file the handle addresses, as it is written in statements.
QString fEsquemaDe(const clsConexionBD& con) {
    const QString e = con.mEsquema();
    if (fEsPG(con)) return e.toLower();
    // SQLite calls the file a connection was opened on "main", so a handle without a schema can
    // still be written as a qualified name.
    return e.isEmpty() ? QStringLiteral("main") : e;
}

// On the server, names are written in lower case, as unquoted names fold.
QString fIdentificadorPara(const clsConexionBD& con, const QString& nombre) {
    return fIdentificador(fEsPG(con) ? nombre.toLower() : nombre);
}

// Layouts already read, kept so that a long series of checks does not query the catalogue each
// time. Nothing is stored while activa is false. An entry may also hold an empty answer, such as
// the columns of a table that was not there, and it stays until the cache is emptied.
struct CacheEsquema {
    bool activa = false;
    QHash<QString, QStringList> tablas;              // file -> tables
    QHash<QString, QVector<clsColumnaBD>> columnas;  // file|table -> columns
    QHash<QString, QVector<clsIndiceBD>> indices;    // file|table -> indexes
    void pVacia() {
        tablas.clear();
        columnas.clear();
        indices.clear();
    }
};
// One cache serves all handles, which is why its keys carry the file and the schema and not the
// table alone.
CacheEsquema gCache;

// The file name is lowered and the schema kept as it is: file "Datos.db" with schema "main" gives
// "datos.db|main", and its table Ganado gives "datos.db|main|ganado".
QString fClaveFichero(const clsConexionBD& con) { return con.mBaseDatos().toLower() + QLatin1Char('|') + con.mEsquema(); }
QString fClaveTabla(const clsConexionBD& con, const QString& tabla) {
    return fClaveFichero(con) + QLatin1Char('|') + tabla.toLower();
}

// A layout change is one unit of work; the cache of layouts read is emptied unless it commits.
class UnidadEsquema : public UnidadTrabajo {
public:
    using UnidadTrabajo::UnidadTrabajo;
    // Layouts read halfway through a change may describe tables that the rollback takes away
    // again, so leaving without a successful fConfirma drops them. After a commit they are true
    // and stay.
    ~UnidadEsquema() {
        if (!m_hecha) gCache.pVacia();
    }
    // Records the outcome for the destructor: a commit that fails counts as not done and the cache
    // is emptied as well.
    bool fConfirma() { return m_hecha = UnidadTrabajo::fConfirma(); }

private:
    bool m_hecha = false;
};

// Maps a declared type read back from the database onto a Jet type code.
int fTipoDeDeclarado(const QString& declarado, const QString& defecto, bool autoincremento) {
    // The tests look for pieces of the type name, and the first that matches decides. "character
    // varying varchar" matches none of them and ends as text, while "integer int4" stops at INT,
    // where autoincremento chooses between counter and whole number.
    const QString t = declarado.toUpper();
    if (t.contains(QLatin1String("BOOL")) || t.contains(QLatin1String("BIT"))) return TipoCampo::Booleano;
    if (t.contains(QLatin1String("INT")) || t.contains(QLatin1String("SERIAL")))
        return autoincremento ? TipoCampo::Contador : TipoCampo::Entero;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("DOUB")) ||
        t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("NUMERIC")))
        return TipoCampo::Doble;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) return TipoCampo::Fecha;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BYTEA")) ||
        t.contains(QLatin1String("BINARY")))
        return TipoCampo::Binario;
    // A date column may be stored under a type name that does not say so; a default holding
    // 1900-01-01 tells it from a text column. This has to come before the fall to text.
    if (defecto.contains(QLatin1String("1900-01-01"))) return TipoCampo::Fecha;
    return TipoCampo::Texto;  // text or memo, told apart by the size
}

// Length limits of text columns found in CHECK constraints ("length(x) <= n").
QHash<QString, int> fLimitesLongitud(const QString& texto) {
    QHash<QString, int> limites;
    // Written to match both engines' wording. SQLite keeps the text as typed, as in length(Nombre)
    // <= 30; PostgreSQL gives it back as length((nombre)::text) <= 30, hence the optional "text"
    // after the name. Both give nombre -> 30.
    static const QRegularExpression re(QStringLiteral(R"(length\W+(\w+)\W*(?:text\W*)?<=\s*(\d+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    auto it = re.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        limites.insert(m.captured(1).toLower(), m.captured(2).toInt());
    }
    return limites;
}

// The width written in the type itself: VARCHAR(30) gives 30, TEXT gives 0. Zero means no width
// found here, and the caller then looks for a CHECK limit.
int fTamanoEnTipo(const QString& declarado) {
    static const QRegularExpression re(QStringLiteral(R"(CHAR\s*\(\s*(\d+)\s*\))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(declarado);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The CREATE TABLE text of a table on SQLite.
QString fSqlTablaSQLite(const clsConexionBD& con, const QString& tabla) {
    // fDameValor is not const, though this is just a read; the cast lets the const readers use it.
    // NOCASE is needed because sqlite_master keeps the name in the case it was created with, while
    // SQLite itself treats table names without regard to case.
    clsConexionBD& c = const_cast<clsConexionBD&>(con);
    QString sql;
    c.fDameValor(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ? "
                                "COLLATE NOCASE")
                     .arg(fIdentificador(fEsquemaDe(con))),
                 {tabla}, sql);
    return sql;
}

// Splits the column list of a CREATE TABLE text at its top-level commas.
QStringList fPartesCreate(const QString& sql, QString& cabecera) {
    QStringList partes;
    const int abre = sql.indexOf(QLatin1Char('('));
    const int cierra = sql.lastIndexOf(QLatin1Char(')'));
    // Without a column list there is nothing to split: the result is empty and cabecera is left as
    // the caller passed it.
    if (abre < 0 || cierra <= abre) return partes;
    cabecera = sql.left(abre);
    const QString cuerpo = sql.mid(abre + 1, cierra - abre - 1);
    // A comma separates columns just at depth 0 and outside quotes. From "CREATE TABLE t (a TEXT,
    // n NUMERIC(10,2))" come the parts "a TEXT" and "n NUMERIC(10,2)", because the second comma is
    // read at depth 1.
    int nivel = 0;
    QChar comilla;
    QString actual;
    for (const QChar ch : cuerpo) {
        if (!comilla.isNull()) {
            // A doubled quote inside a quoted text closes it and opens it again at once, so the
            // state is right after the pair without a special case.
            if (ch == comilla) comilla = QChar();
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`')) {
            comilla = ch;
        } else if (ch == QLatin1Char('(')) {
            ++nivel;
        } else if (ch == QLatin1Char(')')) {
            --nivel;
        } else if (ch == QLatin1Char(',') && nivel == 0) {
            partes.append(actual.trimmed());
            actual.clear();
            continue;
        }
        actual += ch;
    }
    // No comma follows the last column, so it is added here.
    if (!actual.trimmed().isEmpty()) partes.append(actual.trimmed());
    return partes;
}

// The first word of a part, without its quotes: "Fecha Alta" in quotes followed by TEXT gives
// Fecha Alta, and Codigo INTEGER gives Codigo. For a table constraint the word is its keyword,
// such as PRIMARY, which fCambiaTipoColumna uses to tell constraints from columns.
QString fNombreDeParte(const QString& parte) {
    QString p = parte.trimmed();
    if (p.startsWith(QLatin1Char('"')) || p.startsWith(QLatin1Char('`')) || p.startsWith(QLatin1Char('['))) {
        const QChar fin = p[0] == QLatin1Char('[') ? QLatin1Char(']') : p[0];
        const int f = p.indexOf(fin, 1);
        return f > 0 ? p.mid(1, f - 1) : p.mid(1);
    }
    const int f = p.indexOf(QRegularExpression(QStringLiteral("\\s")));
    return f > 0 ? p.left(f) : p;
}

// Expression that converts a stored value to a new column type.
QString fConversion(bool pg, const QString& col, int tipo, int tamano) {
    // Text is cut to the new width, since a longer value would not fit the changed column: 40
    // characters going into a width of 30 keep the first 30. Types without a branch get the bare
    // column, which leaves any conversion to the engine.
    switch (tipo) {
    case TipoCampo::Texto:
        return pg ? QStringLiteral("left(%1::text, %2)").arg(col).arg(tamano)
                  : QStringLiteral("substr(CAST(%1 AS TEXT), 1, %2)").arg(col).arg(tamano);
    case TipoCampo::Memo:
        return pg ? QStringLiteral("%1::text").arg(col) : QStringLiteral("CAST(%1 AS TEXT)").arg(col);
    case TipoCampo::Doble:
        return pg ? QStringLiteral("%1::double precision").arg(col) : QStringLiteral("CAST(%1 AS REAL)").arg(col);
    default:
        return col;
    }
}

// Index statements name the index and the table without a schema: the data layer puts the
// index in the file of the handle's table.
QString fIndiceSql(const clsConexionBD& con, const QString& tabla, const QString& nombreFisico,
                   const QStringList& campos, bool unico, const QString& donde = QString()) {
    QStringList lista;
    for (QString c : campos) {
        if (c.startsWith(QLatin1Char('('))) {  // an expression, written as it is
            lista << c;
            continue;
        }
        // A leading minus asks for descending order and a leading plus is dropped, ascending being
        // the default. The fields {"-Fecha", "+Codigo"} give (Fecha DESC, Codigo) on SQLite.
        const bool desc = c.startsWith(QLatin1Char('-'));
        if (c.startsWith(QLatin1Char('-')) || c.startsWith(QLatin1Char('+'))) c = c.mid(1);
        lista << fIdentificadorPara(con, c) + (desc ? QStringLiteral(" DESC") : QString());
    }
    // A condition in donde makes it a partial index: rows that do not meet it are neither indexed
    // nor, for a unique index, checked for duplicates.
    return (unico ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ")) +
           fIdentificadorPara(con, nombreFisico) + QStringLiteral(" ON ") + fIdentificadorPara(con, tabla) +
           QStringLiteral(" (") + lista.join(QStringLiteral(", ")) + QLatin1Char(')') +
           (donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde);
}

// Takes the name as the file has it, not the declared one; callers pass nombreFisico from
// fIndicesBD.
QString fBorraIndiceSql(const clsConexionBD& con, const QString& nombreFisico) {
    return QStringLiteral("DROP INDEX ") + fIdentificadorPara(con, nombreFisico);
}

}  // namespace

QString fIdentificador(const QString& nombre) {
    // Names are the program's own, never outside input. Plain names are written as they are
    // (the data layer recognises them and their qualification); any other is quoted.
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (simple.match(nombre).hasMatch()) return nombre;
    // A quote mark inside the name is doubled, as SQL asks within a quoted identifier: a"b is
    // written "a""b".
    QString n = nombre;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// On SQLite a handle without a schema gives main.Ganado; on PostgreSQL both halves are lowered, so
// schema Exp01 gives exp01.ganado.
QString fTablaCalificada(const clsConexionBD& con, const QString& tabla) {
    return fIdentificadorPara(con, fEsquemaDe(con)) + QLatin1Char('.') + fIdentificadorPara(con, tabla);
}

// Turns a declared index name into the one used in the file. fIndicesBD goes the other way by
// taking off the prefix that the same naming function gives for the table, so the two must go on
// using the same function.
QString fNombreIndiceFisico(const QString& tabla, const QString& indice) { return fNombreIndiceBD(tabla, indice); }

// The indexes read from a file carry no condition here, so whoever builds one again has to take it
// from the declaration. The result is empty for an undeclared table or index, and then the index
// is built over all rows.
QString fCondicionIndice(const QString& tabla, const QString& indice) {
    if (const clsTablaDecl* t = fTablaDeclarada(tabla))
        for (const clsIndiceDecl& i : t->indices)
            if (i.nombre.compare(indice, Qt::CaseInsensitive) == 0) return i.donde;
    return QString();
}

// Empties before switching on, so nothing read in an earlier period is taken for current. From
// here on, a layout changed by statements that do not go through fEjecutaEsquema needs a call to
// pOlvidaCacheEsquema.
void pIniciaCacheEsquema() {
    gCache.pVacia();
    gCache.activa = true;
}

// The switch is a single flag and not a count: one call ends the caching however many times it was
// started.
void pTerminaCacheEsquema() {
    gCache.pVacia();
    gCache.activa = false;
}

// Leaves the cache switched on or off as it was; if on, the next read of each layout goes to the
// database and is kept again.
void pOlvidaCacheEsquema() { gCache.pVacia(); }

static QStringList fTablasDe(const clsConexionBD& con) {
    if (!gCache.activa) return con.fTablas();
    const QString clave = fClaveFichero(con);
    auto it = gCache.tablas.constFind(clave);
    if (it != gCache.tablas.constEnd()) return it.value();
    const QStringList r = con.fTablas();
    gCache.tablas.insert(clave, r);
    return r;
}

// Case is ignored because PostgreSQL lists folded names: a declared Ganado has to find ganado.
bool fExisteTablaBD(const clsConexionBD& con, const QString& tabla) {
    for (const QString& t : fTablasDe(con))
        if (t.compare(tabla, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Leaves out the engines' own tables: sqlite_sequence goes by its beginning, and a name holding
// MSYS anywhere in it goes too. fExisteTablaBD looks in the unfiltered list.
QStringList fTablasBD(const clsConexionBD& con) {
    QStringList r;
    for (const QString& t : fTablasDe(con))
        if (!t.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) &&
            !t.contains(QLatin1String("MSYS"), Qt::CaseInsensitive))
            r << t;
    return r;
}

static QVector<clsColumnaBD> fLeeColumnasBD(const clsConexionBD& con, const QString& tabla);

// A table that does not exist gives an empty list and not an error, so callers that must tell the
// two apart ask fExisteTablaBD first.
QVector<clsColumnaBD> fColumnasBD(const clsConexionBD& con, const QString& tabla) {
    if (!gCache.activa) return fLeeColumnasBD(con, tabla);
    const QString clave = fClaveTabla(con, tabla);
    auto it = gCache.columnas.constFind(clave);
    if (it != gCache.columnas.constEnd()) return it.value();
    const QVector<clsColumnaBD> r = fLeeColumnasBD(con, tabla);
    gCache.columnas.insert(clave, r);
    return r;
}

static QVector<clsColumnaBD> fLeeColumnasBD(const clsConexionBD& con, const QString& tabla) {
    QVector<clsColumnaBD> r;
    clsConexionBD& c = const_cast<clsConexionBD&>(con);
    QVector<QVector<QVariant>> m;
    long filas = 0;
    if (!fEsPG(con)) {
        const QString sqlTabla = fSqlTablaSQLite(con, tabla);
        if (sqlTabla.isEmpty()) return r;
        const QHash<QString, int> limites = fLimitesLongitud(sqlTabla);
        QString cab;
        QHash<QString, QString> partes;
        for (const QString& p : fPartesCreate(sqlTabla, cab)) partes.insert(fNombreDeParte(p).toLower(), p);
        if (!c.fDameMatriz(QStringLiteral("PRAGMA %1.table_info(%2)")
                               .arg(fIdentificador(fEsquemaDe(con)), fIdentificador(tabla)),
                           m, filas))
            return r;
        for (const auto& f : m) {
            clsColumnaBD col;
            // The fields of table_info are, in order, position, name, type, not-null flag and
            // default, so the name is field 1 and the default field 4.
            col.nombre = f.value(1).toString();
            col.tipoDeclarado = f.value(2).toString();
            col.noNulo = f.value(3).toInt() != 0;
            const QString parte = partes.value(col.nombre.toLower());
            const bool autoinc = parte.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
            col.tipo = fTipoDeDeclarado(col.tipoDeclarado, f.value(4).toString(), autoinc);
            if (col.tipo == TipoCampo::Texto) {
                // The width in the type comes first, then the CHECK limit. VARCHAR(30) is text of
                // 30, TEXT with a limit of 50 is text of 50, and TEXT with neither becomes a memo
                // of size 0.
                col.tamano = fTamanoEnTipo(col.tipoDeclarado);
                if (!col.tamano) col.tamano = limites.value(col.nombre.toLower());
                if (!col.tamano) col.tipo = TipoCampo::Memo;
            }
            r.append(col);
        }
        return r;
    }
    // PostgreSQL
    const QString esquema = fEsquemaDe(con);
    QVector<QVector<QVariant>> restricciones;
    long n = 0;
    // Contype 'c' picks the CHECK constraints. The table's definitions are joined into one text,
    // from which the limits are read in the same way as from the SQLite text.
    c.fDameMatriz(QStringLiteral("SELECT pg_get_constraintdef(k.oid) FROM pg_constraint k "
                                 "JOIN pg_class t ON t.oid = k.conrelid "
                                 "JOIN pg_namespace s ON s.oid = t.relnamespace "
                                 "WHERE k.contype = 'c' AND s.nspname = ? AND t.relname = ?"),
                  {esquema, tabla.toLower()}, restricciones, n);
    QString textoChecks;
    for (const auto& f : restricciones) textoChecks += f.value(0).toString() + QLatin1Char('\n');
    const QHash<QString, int> limites = fLimitesLongitud(textoChecks);
    if (!c.fDameMatriz(QStringLiteral("SELECT column_name, data_type, character_maximum_length, "
                                      "is_nullable, coalesce(column_default, ''), is_identity, udt_name "
                                      "FROM information_schema.columns WHERE table_schema = ? "
                                      "AND table_name = ? ORDER BY ordinal_position"),
                       {esquema, tabla.toLower()}, m, filas))
        return r;
    for (const auto& f : m) {
        clsColumnaBD col;
        col.nombre = f.value(0).toString();
        col.tipoDeclarado = f.value(6).toString();
        col.noNulo = f.value(3).toString() == QLatin1String("NO");
        const QString defecto = f.value(4).toString();
        // A column numbers itself if it is an identity column or, as the serial types do, takes
        // its default from a sequence through nextval.
        const bool autoinc = f.value(5).toString() == QLatin1String("YES") ||
                             defecto.startsWith(QLatin1String("nextval"));
        // Both names of the type are given, the standard one and the server's own, as in "double
        // precision float8", so that a match on either is enough.
        col.tipo = fTipoDeDeclarado(f.value(1).toString() + QLatin1Char(' ') + col.tipoDeclarado,
                                       defecto, autoinc);
        if (col.tipo == TipoCampo::Texto) {
            // The maximum length is null for types without one, which reads as 0 and leads on to
            // the CHECK limit and then to memo, as on SQLite.
            col.tamano = f.value(2).toInt();
            if (!col.tamano) col.tamano = limites.value(col.nombre.toLower());
            if (!col.tamano) col.tipo = TipoCampo::Memo;
        }
        r.append(col);
    }
    return r;
}

bool fExisteColumnaBD(const clsConexionBD& con, const QString& tabla, const QString& columna) {
    for (const clsColumnaBD& c : fColumnasBD(con, tabla))
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// When the column is not found the result is false and tipo and tamano keep the values the caller
// gave them.
bool fTipoColumnaBD(const clsConexionBD& con, const QString& tabla, const QString& columna, int& tipo,
                    int& tamano) {
    for (const clsColumnaBD& c : fColumnasBD(con, tabla)) {
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0) {
            tipo = c.tipo;
            tamano = c.tamano;
            return true;
        }
    }
    return false;
}

// The fields of an index as the file gives them, but an index declared with an expression read
// as declared: the file does not name an expression (the embedded back-end gives an empty field,
// the server none), so its named fields alone are compared with the declaration's.
static QStringList fCamposComoDeclarados(const QString& tabla, const QString& indice, const QStringList& leidos) {
    const clsTablaDecl* t = fTablaDeclarada(tabla);
    if (!t) return leidos;
    for (const clsIndiceDecl& i : t->indices) {
        if (i.nombre.compare(indice, Qt::CaseInsensitive) != 0) continue;
        QStringList nombrados;
        for (QString c : i.campos) {
            if (c.startsWith(QLatin1Char('('))) continue;
            if (c.startsWith(QLatin1Char('-')) || c.startsWith(QLatin1Char('+'))) c = c.mid(1);
            nombrados << c;
        }
        // No expression among the declared fields, so what was read is complete and is returned as
        // it is.
        if (nombrados.size() == i.campos.size()) return leidos;
        // With fields {"Codigo", "(lower(Nombre))"} declared, SQLite reads back "Codigo" and an
        // empty field, the server just "Codigo". Without the empty ones both equal the named
        // fields, so the declared list is returned, expression included. If the named fields
        // differ, the list read is returned and the difference stays visible.
        QStringList sinExpresion = leidos;
        sinExpresion.removeAll(QString());
        return sinExpresion.join(QLatin1Char(';')).compare(nombrados.join(QLatin1Char(';')), Qt::CaseInsensitive) == 0
                   ? i.campos
                   : leidos;
    }
    return leidos;
}

QVector<clsIndiceBD> fIndicesBD(const clsConexionBD& con, const QString& tabla) {
    const QString claveCache = fClaveTabla(con, tabla);
    if (gCache.activa) {
        auto it = gCache.indices.constFind(claveCache);
        if (it != gCache.indices.constEnd()) return it.value();
    }
    QVector<clsIndiceBD> r;
    const QString prefijo = fNombreIndiceBD(tabla, QString());
    for (const clsInfoIndice& i : con.fIndices(tabla)) {
        clsIndiceBD x;
        x.nombreFisico = i.nombre;
        // Each index keeps two names: nombre, without the table's prefix, to compare with
        // declarations, and nombreFisico, to drop or rebuild it. An index without the prefix has
        // the same name in both.
        x.nombre = i.nombre.startsWith(prefijo, Qt::CaseInsensitive) ? i.nombre.mid(prefijo.size()) : i.nombre;
        x.campos = fCamposComoDeclarados(tabla, x.nombre, i.campos);
        x.unico = i.unico;
        r.append(x);
    }
    if (gCache.activa) gCache.indices.insert(claveCache, r);
    return r;
}

bool fExisteIndiceBD(const clsConexionBD& con, const QString& tabla, const QString& indice) {
    for (const clsIndiceBD& i : fIndicesBD(con, tabla))
        if (i.nombre.compare(indice, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// An empty list means that the table has no index of that name.
QStringList fCamposIndiceBD(const clsConexionBD& con, const QString& tabla, const QString& indice) {
    for (const clsIndiceBD& i : fIndicesBD(con, tabla))
        if (i.nombre.compare(indice, Qt::CaseInsensitive) == 0) return i.campos;
    return {};
}

bool fEjecutaEsquema(clsConexionBD& con, const QString& sql, const QVariantList& valores) {
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The cache is emptied before the statement runs and whatever its outcome, so the next read
    // sees the real layout. INSERT and UPDATE leave it alone, as they change rows and not layouts.
    if (ddl.match(sql).hasMatch()) gCache.pVacia();
    const bool ok = valores.isEmpty() ? con.fEjecuta(sql) : con.fEjecuta(sql, valores);
    if (!ok)
        qCWarning(lcEsquema).noquote() << "falla:" << sql << "--" << con.fUltimoError()
                                       << con.fUltimaDescripcion();
    return ok;
}

static QString fDefinicion(const clsConexionBD& con, const QString& nombre, int tipo, int tamano) {
    return fDefinicionColumna(con.fMotor(), nombre, tipo, tamano, tipo == TipoCampo::Contador);
}

// Creates the table, its key, its indexes and its first rows as one unit, so a failure at any step
// leaves no half-made table. A table already there counts as success and is not compared with the
// declaration; missing columns and indexes are the work of fAseguraColumnas and fAseguraIndices.
bool fCreaTabla(clsConexionBD& con, const clsTablaDecl& tabla) {
    if (fExisteTablaBD(con, tabla.nombre)) return true;
    QStringList defs;
    for (const clsColumnaDecl& c : tabla.columnas) {
        QString d = fDefinicion(con, c.nombre, c.tipo, c.tamano);
        // The key is made below as a unique index, and such an index lets several nulls through,
        // so NOT NULL has to be stated on each key column.
        if (tabla.clave.contains(c.nombre, Qt::CaseInsensitive)) d += QStringLiteral(" NOT NULL");
        defs << d;
    }
    pMuestraAvisoEstructura();
    UnidadEsquema tr(con);
    if (!tr.fValida()) return false;
    bool ok = fEjecutaEsquema(con, QStringLiteral("CREATE TABLE ") + fTablaCalificada(con, tabla.nombre) +
                                       QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
                                       QLatin1Char(')'));
    if (ok && !tabla.clave.isEmpty())
        ok = fEjecutaEsquema(con, fIndiceSql(con, tabla.nombre,
                                             fNombreIndiceFisico(tabla.nombre, QStringLiteral("PrimaryKey")),
                                             tabla.clave, true));
    for (const clsIndiceDecl& i : tabla.indices) {
        if (!ok) break;
        ok = fEjecutaEsquema(con, fIndiceSql(con, tabla.nombre, fNombreIndiceFisico(tabla.nombre, i.nombre),
                                             i.campos, i.unico, i.donde));
    }
    if (ok && !tabla.semillas.isEmpty()) {
        QStringList columnas = tabla.columnasSemilla;
        // Without a column list of their own, the seed rows are read as holding the table's
        // columns in declared order.
        if (columnas.isEmpty())
            for (const clsColumnaDecl& c : tabla.columnas) columnas << c.nombre;
        QStringList ids, marcas;
        for (const QString& c : columnas) {
            ids << fIdentificadorPara(con, c);
            marcas << QStringLiteral("?");
        }
        for (const QVariantList& fila : tabla.semillas) {
            // Values past the listed columns are dropped: a row of five with three columns gives
            // its first three. A row must hold at least as many values as there are columns, since
            // one mark is written for each.
            const QVariantList valores = fila.mid(0, columnas.size());
            if (!(ok = fEjecutaEsquema(con, QStringLiteral("INSERT INTO ") + fTablaCalificada(con, tabla.nombre) +
                                                QStringLiteral(" (") + ids.join(QStringLiteral(", ")) +
                                                QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                                                QLatin1Char(')'),
                                            valores)))
                break;
        }
    }
    if (ok) ok = tr.fConfirma();
    con.pOlvidaEstructura();
    return ok;
}

// Does not look whether the index exists, and creating it twice fails; fAseguraIndices asks first.
bool fCreaIndice(clsConexionBD& con, const QString& tabla, const clsIndiceDecl& indice) {
    const bool ok = fEjecutaEsquema(
        con, fIndiceSql(con, tabla, fNombreIndiceFisico(tabla, indice.nombre), indice.campos, indice.unico,
                        indice.donde));
    con.pOlvidaEstructura();
    return ok;
}

bool fBorraIndice(clsConexionBD& con, const QString& tabla, const QString& indice) {
    // The loop runs over its own copy of the list, so the DROP inside it may empty the cache
    // without disturbing it. An index that is not there falls through to true, as there is nothing
    // left to do.
    for (const clsIndiceBD& i : fIndicesBD(con, tabla)) {
        if (i.nombre.compare(indice, Qt::CaseInsensitive) != 0) continue;
        const bool ok = fEjecutaEsquema(con, fBorraIndiceSql(con, i.nombreFisico));
        con.pOlvidaEstructura();
        return ok;
    }
    return true;
}

// Replaces the unique index named PrimaryKey. The old one goes first because the new one takes the
// same name, and both steps share a unit: if rows repeat a value in the new fields, the creation
// fails and the old key remains.
bool fCambiaClave(clsConexionBD& con, const QString& tabla, const QStringList& campos) {
    if (!fExisteTablaBD(con, tabla)) return false;
    pMuestraAvisoEstructura();
    UnidadEsquema tr(con);
    if (!tr.fValida()) return false;
    bool ok = true;
    for (const clsIndiceBD& i : fIndicesBD(con, tabla))
        if (ok && i.nombre.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0)
            ok = fEjecutaEsquema(con, fBorraIndiceSql(con, i.nombreFisico));
    if (ok)
        ok = fEjecutaEsquema(con, fIndiceSql(con, tabla, fNombreIndiceFisico(tabla, QStringLiteral("PrimaryKey")),
                                             campos, true));
    if (ok) ok = tr.fConfirma();
    con.pOlvidaEstructura();
    return ok;
}

bool fAnadeColumnas(clsConexionBD& con, const QString& tabla, const QVector<clsColumnaDecl>& columnas,
                    const QStringList& despues) {
    if (!fExisteTablaBD(con, tabla)) return false;
    QVector<clsColumnaDecl> faltan;
    const QVector<clsColumnaBD> actuales = fColumnasBD(con, tabla);
    for (const clsColumnaDecl& c : columnas) {
        bool esta = false;
        for (const clsColumnaBD& a : actuales) esta = esta || a.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0;
        if (!esta) faltan.append(c);
    }
    // When no column is missing the function ends here, and the statements in despues do not run
    // either. They belong to the moment the columns are added, not to every call.
    if (faltan.isEmpty()) return true;
    pMuestraAvisoEstructura();
    UnidadEsquema tr(con);
    if (!tr.fValida()) return false;
    bool ok = true;
    const QString q = fTablaCalificada(con, tabla);
    for (const clsColumnaDecl& c : faltan) {
        ok = fEjecutaEsquema(con, QStringLiteral("ALTER TABLE ") + q + QStringLiteral(" ADD COLUMN ") +
                                      fDefinicion(con, c.nombre, c.tipo, c.tamano));
        if (!ok) break;
    }
    // The new columns are filled once all of them exist. A column without an initial value is set
    // to null outright, so that existing rows do not keep a default that its definition may bring.
    for (const clsColumnaDecl& c : faltan) {
        if (!ok) break;
        const QString col = fIdentificadorPara(con, c.nombre);
        if (c.valorInicial.isNull())
            ok = fEjecutaEsquema(con, QStringLiteral("UPDATE ") + q + QStringLiteral(" SET ") + col +
                                          QStringLiteral(" = NULL"));
        else
            ok = fEjecutaEsquema(con, QStringLiteral("UPDATE ") + q + QStringLiteral(" SET ") + col +
                                          QStringLiteral(" = ?"),
                                 {c.valorInicial});
    }
    // These run last and in the same unit, so they can use the new columns and their values; the
    // first failure stops the rest and undoes the additions too.
    for (const QString& sql : despues)
        if (ok) ok = fEjecutaEsquema(con, sql);
    if (ok) ok = tr.fConfirma();
    con.pOlvidaEstructura();
    return ok;
}

namespace {

// The parts of a PostgreSQL column definition after the name: type, default and check.
void pPartesDefinicionPG(const QString& def, QString& tipo, QString& defecto, QString& check) {
    QString resto = def.trimmed();
    // drop the name
    const int blanco = resto.indexOf(QLatin1Char(' '));
    // For "peso double precision DEFAULT 0 CHECK (peso >= 0)" the name goes first, and the type is
    // what stands before the first keyword: "double precision". The default is then 0 and the
    // check (peso >= 0).
    resto = blanco > 0 ? resto.mid(blanco + 1).trimmed() : QString();
    static const QRegularExpression clave(QStringLiteral(R"(\b(DEFAULT|CHECK|NOT\s+NULL|NULL|PRIMARY|GENERATED|UNIQUE)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = clave.match(resto);
    tipo = m.hasMatch() ? resto.left(m.capturedStart()).trimmed() : resto;
    static const QRegularExpression reDef(QStringLiteral(R"(\bDEFAULT\s+('(?:[^']|'')*'|[^\s]+))"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto d = reDef.match(resto);
    defecto = d.hasMatch() ? d.captured(1) : QString();
    check.clear();
    const int c = resto.indexOf(QLatin1String("CHECK"), 0, Qt::CaseInsensitive);
    if (c >= 0) {
        // Brackets are counted because a check may hold its own: in (length(nombre) <= 30) the
        // first closing one belongs to length and just the second, back at depth 0, ends the text.
        int nivel = 0;
        int inicio = resto.indexOf(QLatin1Char('('), c);
        for (int i = inicio; i >= 0 && i < resto.size(); ++i) {
            if (resto[i] == QLatin1Char('(')) ++nivel;
            if (resto[i] == QLatin1Char(')') && --nivel == 0) {
                check = resto.mid(inicio, i - inicio + 1);
                break;
            }
        }
    }
}

}  // namespace

// Changes the type of one column and keeps its name, place, rows and NOT NULL. An expression in
// expresion replaces the standard conversion and is put into the SQL as written, so it must suit
// the engine in use. Either way of doing it, in place or by rebuilding, is one unit.
bool fCambiaTipoColumna(clsConexionBD& con, const QString& tabla, const QString& columna, int tipo, int tamano,
                        const QString& expresion) {
    if (!fExisteTablaBD(con, tabla)) return false;
    const QVector<clsColumnaBD> columnas = fColumnasBD(con, tabla);
    const clsColumnaBD* actual = nullptr;
    for (const clsColumnaBD& c : columnas)
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0) actual = &c;
    if (!actual) return false;
    const QString nombre = actual->nombre;
    const bool pg = fEsPG(con);
    const QString conversion = expresion.isEmpty() ? fConversion(pg, fIdentificadorPara(con, nombre), tipo, tamano)
                                                   : expresion;
    QString nueva = fDefinicion(con, nombre, tipo, tamano);
    // Needed for the SQLite rebuild, which writes the definition anew. On PostgreSQL the
    // constraint survives a change of type, and pPartesDefinicionPG cuts it off the type.
    if (actual->noNulo) nueva += QStringLiteral(" NOT NULL");

    pMuestraAvisoEstructura();
    UnidadEsquema tr(con);
    if (!tr.fValida()) return false;
    bool ok = true;
    if (pg) {
        // In place: the column keeps its position, which positional inserts rely on.
        const QString q = fTablaCalificada(con, tabla);
        const QString col = fIdentificadorPara(con, nombre);
        QVector<QVector<QVariant>> m;
        long n = 0;
        // Finds the checks that involve this column. They go before the change because PostgreSQL
        // tests them again on the converted rows, and a limit of the old type could refuse the new
        // one.
        con.fDameMatriz(QStringLiteral("SELECT k.conname FROM pg_constraint k "
                                       "JOIN pg_class t ON t.oid = k.conrelid "
                                       "JOIN pg_namespace s ON s.oid = t.relnamespace "
                                       "JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = ANY (k.conkey) "
                                       "WHERE k.contype = 'c' AND s.nspname = ? AND t.relname = ? AND a.attname = ?"),
                        {fEsquemaDe(con), tabla.toLower(), nombre.toLower()}, m, n);
        for (const auto& f : m)
            if (ok)
                ok = fEjecutaEsquema(con, QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                                              .arg(q, fIdentificador(f.value(0).toString())));
        QString tipoSql, defecto, check;
        pPartesDefinicionPG(nueva, tipoSql, defecto, check);
        // The default goes before the type changes, since PostgreSQL refuses the change when it
        // cannot cast the old default to the new type. The one from the new definition is set
        // afterwards.
        if (ok) ok = fEjecutaEsquema(con, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP DEFAULT").arg(q, col));
        if (ok)
            ok = fEjecutaEsquema(con, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING %4")
                                          .arg(q, col, tipoSql, conversion));
        if (ok && !defecto.isEmpty())
            ok = fEjecutaEsquema(con, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET DEFAULT %3").arg(q, col, defecto));
        if (ok && !check.isEmpty())
            ok = fEjecutaEsquema(con, QStringLiteral("ALTER TABLE %1 ADD CHECK %2").arg(q, check));
    } else {
        // SQLite cannot alter a column: the table is built again under a new name with the
        // same column definitions but this one, filled from the old one, and takes its place.
        QString cabecera;
        QStringList partes = fPartesCreate(fSqlTablaSQLite(con, tabla), cabecera);
        QStringList nombres, origen;
        // Taken by reference: the part of the changed column is replaced in place, so the new
        // table has its columns in the old order. nombres and origen grow together, each target
        // beside its source.
        for (QString& p : partes) {
            const QString n = fNombreDeParte(p);
            const bool esColumna = !QStringList{QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                                QStringLiteral("CHECK"), QStringLiteral("FOREIGN"),
                                                QStringLiteral("CONSTRAINT")}
                                        .contains(n.toUpper());
            // A table constraint stays in the new CREATE text but has no data to copy.
            if (!esColumna) continue;
            nombres << fIdentificador(n);
            if (n.compare(nombre, Qt::CaseInsensitive) == 0) {
                p = nueva;
                // With Codigo INTEGER and Peso TEXT, changing Peso to a double copies Codigo as it
                // is and Peso as CAST(Peso AS REAL).
                origen << conversion;
            } else {
                origen << fIdentificador(n);
            }
        }
        // Read before the DROP below, which takes the table's indexes with it; afterwards there
        // would be nothing to rebuild them from.
        const QVector<clsIndiceBD> indices = fIndicesBD(con, tabla);
        const QString esquema = fIdentificador(fEsquemaDe(con));
        const QString temporal = tabla + QStringLiteral("__nueva");
        ok = fEjecutaEsquema(con, QStringLiteral("CREATE TABLE %1.%2 (%3)")
                                      .arg(esquema, fIdentificador(temporal), partes.join(QStringLiteral(", "))));
        if (ok)
            ok = fEjecutaEsquema(con, QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %1.%5")
                                          .arg(esquema, fIdentificador(temporal), nombres.join(QStringLiteral(", ")),
                                               origen.join(QStringLiteral(", ")), fIdentificador(tabla)));
        if (ok) ok = fEjecutaEsquema(con, QStringLiteral("DROP TABLE %1.%2").arg(esquema, fIdentificador(tabla)));
        // The old table has to be gone by now, or its name would not be free.
        if (ok)
            ok = fEjecutaEsquema(con, QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3")
                                          .arg(esquema, fIdentificador(temporal), fIdentificador(tabla)));
        for (const clsIndiceBD& i : indices) {
            if (!ok) break;
            // SQLite makes these itself from the UNIQUE and PRIMARY KEY clauses in the table's
            // text, which the new table repeats, and it refuses a CREATE INDEX with a name of that
            // kind.
            if (i.nombreFisico.startsWith(QLatin1String("sqlite_autoindex"))) continue;
            // The physical name is reused as it stands, free again since the DROP. The condition
            // is looked up by the declared name.
            ok = fEjecutaEsquema(con, fIndiceSql(con, tabla, i.nombreFisico, i.campos, i.unico,
                                                 fCondicionIndice(tabla, i.nombre)));
        }
    }
    if (ok) ok = tr.fConfirma();
    con.pOlvidaEstructura();
    return ok;
}

// A table that is not there counts as dropped.
bool fBorraTablaBD(clsConexionBD& con, const QString& tabla) {
    if (!fExisteTablaBD(con, tabla)) return true;
    const bool ok = fEjecutaEsquema(con, QStringLiteral("DROP TABLE ") + fTablaCalificada(con, tabla));
    con.pOlvidaEstructura();
    return ok;
}

bool fInsertaFilaCatalogo(const clsFilaCatalogo& fila) {
    clsConexionBD* e = fConexionFichero(Fichero::Empresas);
    if (!e || fila.vacia() || !fExisteTablaBD(*e, QStringLiteral("Tablas"))) return false;
    const QString q = fTablaCalificada(*e, QStringLiteral("Tablas"));
    const QString nombre = fIdentificadorPara(*e, QStringLiteral("Nombre"));
    // A row already in the catalogue is left as it is, even if its other fields differ. Names are
    // compared in lower case on both sides, so GANADO and Ganado count as the same table.
    if (e->fExiste(QStringLiteral("SELECT %1 FROM %2 WHERE lower(%1) = lower(?)").arg(nombre, q), {fila.nombre}))
        return true;
    return fEjecutaEsquema(*e, QStringLiteral("INSERT INTO %1 (Nombre, Fichero, PK, CampoRapido, CamposIndice) "
                                              "VALUES (?, ?, ?, ?, ?)")
                                   .arg(q),
                           {fila.nombre, fila.fichero, fila.pk, fila.campoRapido, fila.camposIndice});
}

// Changes the key's description in the catalogue and not the index, which is fCambiaClave's work.
// A table without a row there does not get one.
bool fActualizaClaveCatalogo(const QString& nombre, const QString& pk, const QString& camposIndice) {
    clsConexionBD* e = fConexionFichero(Fichero::Empresas);
    if (!e || !fExisteTablaBD(*e, QStringLiteral("Tablas"))) return false;
    return fEjecutaEsquema(*e, QStringLiteral("UPDATE %1 SET PK = ?, CamposIndice = ? WHERE lower(Nombre) = lower(?)")
                                   .arg(fTablaCalificada(*e, QStringLiteral("Tablas"))),
                           {pk, camposIndice, nombre});
}

bool fAseguraTabla(const QString& nombre, bool comoCreada) {
    const clsTablaDecl* t = fTablaDeclarada(nombre);
    if (!t) {
        qCWarning(lcEsquema) << "tabla no declarada:" << nombre;
        return false;
    }
    clsConexionBD* con = fConexionFichero(t->fichero);
    if (!con) return false;
    // An existing table is accepted as it stands. comoCreada chooses the form given by fComoCreada
    // over the full declaration, and matters just when the table has to be created.
    bool ok = fExisteTablaBD(*con, t->nombre) || fCreaTabla(*con, comoCreada ? t->fComoCreada() : *t);
    // Done for tables that already existed too, which restores a lost catalogue row. Its outcome
    // does not change the result: the table is there either way.
    if (ok && !t->catalogo.vacia()) fInsertaFilaCatalogo(t->catalogo);
    return ok;
}

QVector<clsColumnaDecl> fColumnasDeclaradas(const QString& tabla, const QStringList& columnas) {
    QVector<clsColumnaDecl> r;
    const clsTablaDecl* t = fTablaDeclarada(tabla);
    if (!t) return r;
    // No names given means the whole declaration. A name that is not declared is logged and left
    // out, so the result can be shorter than the list asked for.
    if (columnas.isEmpty()) return t->columnas;
    for (const QString& n : columnas) {
        if (const clsColumnaDecl* c = t->fColumna(n))
            r.append(*c);
        else
            qCWarning(lcEsquema) << "columna no declarada:" << tabla << n;
    }
    return r;
}

bool fAseguraColumnas(const QString& tabla, const QStringList& columnas) {
    const clsTablaDecl* t = fTablaDeclarada(tabla);
    if (!t) return false;
    clsConexionBD* con = fConexionFichero(t->fichero);
    if (!con || !fExisteTablaBD(*con, t->nombre)) return false;
    return fAnadeColumnas(*con, t->nombre, fColumnasDeclaradas(tabla, columnas));
}

bool fAseguraIndices(const QString& tabla, const QStringList& indices) {
    const clsTablaDecl* t = fTablaDeclarada(tabla);
    if (!t) return false;
    clsConexionBD* con = fConexionFichero(t->fichero);
    if (!con || !fExisteTablaBD(*con, t->nombre)) return false;
    bool ok = true;
    for (const clsIndiceDecl& i : t->indices) {
        if (!indices.isEmpty() && !indices.contains(i.nombre, Qt::CaseInsensitive)) continue;
        // The creation stands before "&& ok" so that it runs even after an earlier failure: each
        // missing index is tried, and the result is false if one failed. An index is judged by
        // name alone, so one with other fields is not rebuilt.
        if (!fExisteIndiceBD(*con, t->nombre, i.nombre)) ok = fCreaIndice(*con, t->nombre, i) && ok;
    }
    return ok;
}

// Closes a unit according to how the work went. The result is true just when the work succeeded
// and the commit did too.
bool fTerminaUnidad(UnidadTrabajo& unidad, bool ok) {
    if (ok) return unidad.fConfirma();
    unidad.pAnula();
    return false;
}

// True means that the table is there and lacks the column. A file that is not open or a missing
// table gives false, so a false does not prove that the column exists.
bool fFaltaColumna(char fichero, const QString& tabla, const QString& columna) {
    clsConexionBD* con = fConexionFichero(fichero);
    return con && fExisteTablaBD(*con, tabla) && !fExisteColumnaBD(*con, tabla, columna);
}

// Unlike fAseguraColumnas, it takes the definitions from the caller, so neither the table nor its
// columns need be declared.
bool fAnadeColumnasEn(char fichero, const QString& tabla, const QVector<clsColumnaDecl>& columnas,
                      const QStringList& despues) {
    clsConexionBD* con = fConexionFichero(fichero);
    if (!con || !fExisteTablaBD(*con, tabla)) return false;
    return fAnadeColumnas(*con, tabla, columnas, despues);
}

bool fFijaCodigoExplotacion(clsConexionBD& con, const QString& tabla, const QString& codigo) {
    if (!fExisteTablaBD(con, tabla) || !fExisteColumnaBD(con, tabla, QStringLiteral("IdExp"))) return false;
    const QString q = fTablaCalificada(con, tabla);
    // The null test is needed because a comparison with null is not true in SQL: rows without a
    // code would otherwise be passed over.
    const QString distinta = QStringLiteral(" WHERE IdExp IS NULL OR IdExp <> ?");
    // Looks for one row to change before writing, so a table whose rows already carry the code, or
    // an empty one, is not written to.
    if (!con.fExiste(QStringLiteral("SELECT 1 FROM ") + q + distinta + QStringLiteral(" LIMIT 1"), {codigo}))
        return true;
    // The code is passed twice, once for the SET and once for the condition.
    return fEjecutaEsquema(con, QStringLiteral("UPDATE ") + q + QStringLiteral(" SET IdExp = ?") + distinta,
                           {codigo, codigo});
}

// leidos, if given, tells an empty list from a failed read: it is false without the file's handle
// or when the query fails. A file without the table Explotaciones leaves it true, with no codes.
QStringList fCodigosExplotaciones(bool* leidos) {
    QStringList codigos;
    clsConexionBD* e = fConexionFichero(Fichero::Empresas);
    if (leidos) *leidos = e != nullptr;
    if (!e || !fExisteTablaBD(*e, QStringLiteral("Explotaciones"))) return codigos;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!e->fDameMatriz(QStringLiteral("SELECT Id FROM %1").arg(fTablaCalificada(*e, QStringLiteral("Explotaciones"))), m, n)) {
        if (leidos) *leidos = false;
        return codigos;
    }
    for (const auto& fila : m) {
        bool ok = false;
        const int id = fila.value(0).toString().trimmed().toInt(&ok);
        // Codes have two digits: 7 becomes "07" and 42 stays "42". Values that are not whole
        // numbers, or lie outside 0 to 99, are passed over without a message.
        if (ok && id >= 0 && id <= 99) codigos << QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0'));
    }
    return codigos;
}
