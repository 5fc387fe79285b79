/*
 * Reads what tables, columns and indexes a schema holds, on either back-end, and uses the table
 * names to put the schema in front of the names in a statement. fNombreTabla and fCampos build on
 * fTablas, while fCalifica has its own name lists, filled by fTablasCalifica. On SQLite the cached
 * lists carry the schema version they were read under, and fVersion tells whether they still hold.
 * Temporary tables of the session are looked up first and keep their plain name. pOlvidaEstructura
 * empties the caches after a change of layout.
 */
#include "platform/EsquemaBD.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include "platform/EnlaceSqlite.h"

namespace {
// Letters are Unicode letters, so ñ or á may start a name; digits may only follow.
bool fEsIdentInicio(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool fEsIdent(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// A file of an existing installation is a database only when SQLite's header says so and the
// file holds every page the header counts: an empty file or one cut short is refused before
// anything is written to it. Read after the file was opened, so that a hot journal has been
// played back first.
bool fFicheroSQLiteSano(const QString& ruta, QString& descripcion) {
    QFile f(ruta);
    const QString nombre = QDir::toNativeSeparators(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        descripcion = QStringLiteral("No se puede leer el fichero ") + nombre;
        return false;
    }
    // Size and header are read from the file itself, not through SQLite, so the tests below see
    // what is really on disk.
    const qint64 tamano = f.size();
    if (tamano == 0) {
        descripcion = QStringLiteral("El fichero ") + nombre + QStringLiteral(" está vacío");
        return false;
    }
    const QByteArray cabecera = f.read(100);
    // The literal includes its written closing zero, so all 16 bytes of the signature are
    // compared. Fewer than 100 bytes cannot hold the header that the reads below index into.
    if (cabecera.size() < 100 || !cabecera.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        descripcion = QStringLiteral("El fichero ") + nombre + QStringLiteral(" no es una base de datos válida");
        return false;
    }
    // The header's numbers are big-endian: the bytes 0x10 0x00 at position 16 give 4096.
    auto be = [&](int pos, int n) {
        quint64 v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | quint8(cabecera.at(pos + i));
        return v;
    };
    quint64 pagina = be(16, 2);
    // The page size field has two bytes and cannot hold 65536, which the format writes as 1.
    if (pagina == 1) pagina = 65536;
    const quint64 paginas = be(28, 4);
    // The page count at 28 can be relied on only when the change counter at 24 equals the number
    // at 92; a writer that does not keep the count leaves them different, and then the length is
    // not judged.
    const bool cuentaValida = be(24, 4) == be(92, 4);
    // A page size is a power of two from 512 up: 4096 & 4095 is 0, while 3000 & 2999 is not. With
    // 10 pages of 4096 a file under 40960 bytes is refused; a longer one passes.
    if (pagina < 512 || (pagina & (pagina - 1)) != 0 ||
        (cuentaValida && paginas > 0 && quint64(tamano) < paginas * pagina)) {
        descripcion = QStringLiteral("El fichero ") + nombre +
                      QStringLiteral(" no es una base de datos válida: está dañado o incompleto");
        return false;
    }
    return true;
}
}  // namespace

bool fEsNombreSQL(const QString& s) {
    if (s.isEmpty() || !fEsIdentInicio(s.at(0))) return false;
    for (QChar c : s)
        if (!fEsIdent(c)) return false;
    return true;
}

bool fEsFicheroExplotacion(const QString& esquema) {
    // F07 and " f07 " match, in any case and with blanks around; f7 and f123 do not.
    static const QRegularExpression kExplotacion(QStringLiteral("^f[0-9]{2}$"), QRegularExpression::CaseInsensitiveOption);
    return kExplotacion.match(esquema.trimmed()).hasMatch();
}

QString fSqlBloqueoFichero(const QString& esquema) {
    // keyed by the schema's name, not its oid: a schema made again by a restore keeps its key;
    // the seed keeps the program's keys apart from other users of such locks
    const QString nombre = esquema.isEmpty() || !fEsNombreSQL(esquema)
                               ? QStringLiteral("?")
                               : QLatin1Char('\'') + esquema.toLower() + QLatin1Char('\'');
    // A name that is empty or not a plain identifier leaves a ? in the text, for the caller to
    // bind; a good one goes in as a literal. lower() on the server brings both forms to the same
    // key. The lock lasts until the transaction ends and has no unlock call.
    return QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(lower(%1), 1347568964))").arg(nombre);
}

QString fEsquemaDeNombre(const QString& nombreFichero) {
    const QString base = nombreFichero.toLower();
    // Fiches01 becomes f01. The bare name fiches has nothing after its sixth letter and takes the
    // general path, which leaves it as it is.
    if (base.startsWith(QLatin1String("fiches")) && base.size() > 6) return QLatin1Char('f') + base.mid(6);
    QString limpio;
    for (QChar c : base) limpio += fEsIdent(c) ? c : QLatin1Char('_');
    // main and temp are SQLite's own schema names, so they become bd_main and bd_temp. An empty
    // name becomes bd_, which also means the first character read next exists.
    if (limpio.isEmpty() || limpio == QLatin1String("main") || limpio == QLatin1String("temp"))
        limpio = QStringLiteral("bd_") + limpio;
    // An identifier cannot start with a digit: 2024 becomes b2024.
    if (limpio.at(0).isDigit()) limpio.prepend(QLatin1Char('b'));
    return limpio;
}

// The kept version statements belong to the SQLite handle and have to be finalized before it is
// closed.
clsEsquemaBD::~clsEsquemaBD() { pOlvidaVersiones(); }

void clsEsquemaBD::pPonConexion(const QString& nombreQt, MotorBD motor) {
    m_nombreQt = nombreQt;
    m_motor = motor;
}

clsErrorBD clsEsquemaBD::fLeeCatalogo(const QString& esquema, const QString& ruta, bool cabecera) const {
    QSqlQuery q(db());
    QString dano;
    // The order matters: counting the catalogue's rows makes SQLite really open the file and play
    // back a hot journal, and only then is the file checked directly. With `cabecera` false the
    // query alone decides.
    if (q.exec(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(esquema)) &&
        (!cabecera || fFicheroSQLiteSano(ruta, dano)))
        return {};
    // `dano` is filled only when the query worked and the file check failed, so there is no query
    // error to report and this text must be used.
    if (!dano.isEmpty()) return clsErrorBD::fCon(ErrorBD::FormatoNoReconocido, dano);
    clsErrorBD error = clsErrorBD::fDe(MotorBD::SQLite, q.lastError());
    // These two numbers get a message that names the file; the others, such as a locked file, keep
    // the back-end's own text.
    if (error.numero == ErrorBD::FormatoNoReconocido || error.numero == ErrorBD::Desconocido)
        error.descripcion = QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) +
                            QStringLiteral(" no es una base de datos válida");
    return error;
}

// Gives SQLite's schema_version, which changes with the layout, 0 on the server and -2 when it
// cannot be read. Callers compare versions only when they are 0 or more, so a failure makes them
// read the catalogue again.
qint64 clsEsquemaBD::fVersion(const QString& esquema) const {
    if (m_motor != MotorBD::SQLite) return 0;
    sqlite3* h = fManejadorSqlite(db());
    if (!h) return -2;
    for (int intento = 0; intento < 2; ++intento) {
        // A reference into the hash: a schema asked for the first time gets a null entry that the
        // prepare fills in place. pOlvidaVersion removes the entry, so `st` must not be used after
        // calling it.
        sqlite3_stmt*& st = m_versiones[esquema];
        if (!st) {
            const QByteArray t = QStringLiteral("PRAGMA %1.schema_version").arg(esquema).toUtf8();
            if (sqlite3_prepare_v3(h, t.constData(), int(t.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
                SQLITE_OK) {
                pOlvidaVersion(esquema);
                return -2;
            }
        }
        const int rc = sqlite3_step(st);
        // The value is taken before the reset, after which the row is gone. The reset itself is
        // needed so that the kept statement does not hold a read open on the file.
        const qint64 v = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -2;
        sqlite3_reset(st);
        if (rc == SQLITE_ROW) return v;
        // a file detached and attached again under the same name: prepared anew once
        pOlvidaVersion(esquema);
    }
    return -2;
}

void clsEsquemaBD::pOlvidaVersion(const QString& esquema) const {
    // take() removes the entry and answers null for an unknown schema, so calling this twice is
    // harmless.
    if (sqlite3_stmt* st = m_versiones.take(esquema)) sqlite3_finalize(st);
}

void clsEsquemaBD::pOlvidaVersiones() const {
    for (sqlite3_stmt* st : std::as_const(m_versiones)) sqlite3_finalize(st);
    m_versiones.clear();
}

// Call it after the layout changes. The session's list is only marked, and read again when next
// asked for; the version statements stay, since they ask for the current number each time.
void clsEsquemaBD::pOlvidaEstructura() {
    m_campos.clear();
    m_tablas.clear();
    m_califica.clear();
    if (m_sesionUsada) m_sesionSucia = true;
}

// ---------------------------------------------------------------- the session's own tables

const QHash<QString, QString>& clsEsquemaBD::fSesion() const {
    if (m_sesionSucia) pLeeSesion();
    return m_sesion;
}

// A read that fails (a server transaction already refused) keeps what was known and is made
// again at the next question.
void clsEsquemaBD::pLeeSesion() const {
    QSqlQuery q(db());
    const bool sqlite = m_motor == MotorBD::SQLite;
    // SQLite's temporary schema is always called temp. The server gives each session its own, so
    // its name is learned from the rows, and without temporary tables there is no row to learn it
    // from.
    if (!q.exec(sqlite ? QStringLiteral("SELECT name, 'temp' FROM temp.sqlite_master WHERE type = 'table'")
                       : QStringLiteral("SELECT c.relname, n.nspname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                        "c.relnamespace WHERE c.relnamespace = pg_my_temp_schema() AND "
                                        "c.relkind IN ('r', 'p')"))) {
        // Still marked as outdated, with the old list in place, so the next question tries again.
        m_sesionSucia = true;
        return;
    }
    m_sesionSucia = false;
    m_sesion.clear();
    if (sqlite) m_esquemaSesion = QStringLiteral("temp");
    while (q.next()) {
        // The key is the upper-case name and the value the name as created, which fNombreSesion
        // gives back: TMPLISTA leads to tmpLista.
        m_sesion.insert(q.value(0).toString().toUpper(), q.value(0).toString());
        m_esquemaSesion = q.value(1).toString();
    }
}

bool clsEsquemaBD::fEsTablaSesion(const QString& tabla) const {
    // m_sesionUsada is tested first, which spares a session without temporary tables the catalogue
    // query.
    return m_sesionUsada && fSesion().contains(tabla.toUpper());
}

QString clsEsquemaBD::fNombreSesion(const QString& tabla) const {
    return m_sesionUsada ? fSesion().value(tabla.toUpper()) : QString();
}

QStringList clsEsquemaBD::fTablasSesion() const {
    if (!m_sesionUsada) return {};
    QStringList r = fSesion().values();
    r.sort(Qt::CaseInsensitive);
    return r;
}

// A temporary table wins over one of the same name in `esquema`, matching fNombreTabla, so the
// name and schema used together in fCampos and fIndices refer to the same table.
QString clsEsquemaBD::fEsquemaDe(const QString& esquema, const QString& tabla) const {
    if (fEsTablaSesion(tabla)) {
        if (m_esquemaSesion.isEmpty()) pLeeSesion();
        return m_esquemaSesion;
    }
    return esquema;
}

// ---------------------------------------------------------------- introspection

QStringList clsEsquemaBD::fTablas(const QString& esquema) const {
    QStringList r;
    // The version is read before the list. If another connection changes the layout between the
    // two, the list is kept under the older number and the next call reads it again.
    const qint64 version = fVersion(esquema);
    auto it = m_tablas.find(esquema);
    if (it != m_tablas.end()) {
        if (version >= 0 && it->version == version) return it->nombres;
        // the layout moved under us (another connection): forget what was read of it
        m_campos.clear();
    }
    QSqlQuery q(db());
    if (m_motor == MotorBD::SQLite) {
        // In LIKE an underscore stands for any character; the escape makes it literal, so only
        // SQLite's own sqlite_ names are left out.
        q.exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view') "
                              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")
                   .arg(esquema));
    } else {
        q.prepare(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ? "
                                 "ORDER BY table_name"));
        q.addBindValue(esquema);
        q.exec();
    }
    while (q.next()) r << q.value(0).toString();
    // on the server there is no cheap version to check: the list is read each time
    if (version >= 0 && m_motor == MotorBD::SQLite) m_tablas.insert(esquema, {version, r});
    return r;
}

// Finds the table without regard to case and gives its name as the catalogue spells it, which the
// server's exact comparisons in fCampos and fIndices need. An empty result means there is no such
// table.
QString clsEsquemaBD::fNombreTabla(const QString& esquema, const QString& tabla) const {
    if (fEsTablaSesion(tabla)) return fNombreSesion(tabla);
    const QStringList tablas = fTablas(esquema);
    for (const QString& t : tablas)
        if (t.compare(tabla, Qt::CaseInsensitive) == 0) return t;
    return {};
}

QVector<clsInfoCampo> clsEsquemaBD::fCampos(const QString& esquemaHandle, const QString& tabla) const {
    QVector<clsInfoCampo> r;
    const QString nombre = fNombreTabla(esquemaHandle, tabla);  // also drops cached columns of a moved layout
    const QString esquema = fEsquemaDe(esquemaHandle, tabla);
    const QString clave = esquema + QLatin1Char('.') + tabla.toLower();
    auto it = m_campos.constFind(clave);
    if (it != m_campos.constEnd()) return it.value();
    // A missing table is not put in the cache, so one created later is found.
    if (nombre.isEmpty()) return r;
    QSqlQuery q(db());
    if (m_motor == MotorBD::SQLite) {
        QString literal = nombre;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        q.exec(QStringLiteral("PRAGMA %1.table_info('%2')").arg(esquema, literal));
        while (q.next()) {
            clsInfoCampo c;
            c.nombre = q.value(1).toString();
            c.tipoDeclarado = q.value(2).toString();
            // This column is the field's position in the primary key, counted from 1, and 0
            // outside it; every field of a key of several is therefore marked.
            c.esClave = q.value(5).toInt() > 0;
            r << c;
        }
    } else {
        // format_type gives the type with its length, as in character varying(20). Positions of 0
        // or less are the server's system columns, and dropped columns keep a row in pg_attribute,
        // so both are filtered out.
        q.prepare(QStringLiteral(
            "SELECT a.attname, format_type(a.atttypid, a.atttypmod), "
            "COALESCE((SELECT true FROM pg_index i WHERE i.indrelid = c.oid AND i.indisprimary "
            "AND a.attnum = ANY(i.indkey)), false) "
            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
            "JOIN pg_namespace n ON n.oid = c.relnamespace "
            "WHERE n.nspname = ? AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
            "ORDER BY a.attnum"));
        q.addBindValue(esquema);
        q.addBindValue(nombre);
        q.exec();
        while (q.next()) {
            clsInfoCampo c;
            c.nombre = q.value(0).toString();
            c.tipoDeclarado = q.value(1).toString();
            c.esClave = q.value(2).toBool();
            r << c;
        }
    }
    m_campos.insert(clave, r);
    return r;
}

QVector<clsInfoIndice> clsEsquemaBD::fIndices(const QString& esquemaHandle, const QString& tabla) const {
    QVector<clsInfoIndice> r;
    const QString nombre = fNombreTabla(esquemaHandle, tabla);
    if (nombre.isEmpty()) return r;
    const QString esquema = fEsquemaDe(esquemaHandle, tabla);
    QSqlQuery q(db());
    if (m_motor == MotorBD::SQLite) {
        QString literal = nombre;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        q.exec(QStringLiteral("PRAGMA %1.index_list('%2')").arg(esquema, literal));
        // The index list is read to its end before the query for each index's columns starts.
        QVector<QPair<QString, bool>> lista;
        while (q.next()) lista.append({q.value(1).toString(), q.value(2).toInt() != 0});
        for (const auto& [indice, unico] : lista) {
            clsInfoIndice i;
            i.nombre = indice;
            i.unico = unico;
            QSqlQuery qi(db());
            QString lit = indice;
            lit.replace(QLatin1Char('\''), QStringLiteral("''"));
            qi.exec(QStringLiteral("PRAGMA %1.index_info('%2')").arg(esquema, lit));
            // Keyed by the column's position in the index, so values() gives the columns in index
            // order whatever the order of the rows.
            QMap<int, QString> orden;
            while (qi.next()) orden.insert(qi.value(0).toInt(), qi.value(2).toString());
            i.campos = orden.values();
            r << i;
        }
    } else {
        q.prepare(QStringLiteral(
            "SELECT ic.relname, i.indisunique, a.attname, k.ord "
            "FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
            "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_class ic ON ic.oid = i.indexrelid "
            "CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, ord) "
            "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.attnum "
            "WHERE n.nspname = ? AND c.relname = ? ORDER BY ic.relname, k.ord"));
        q.addBindValue(esquema);
        q.addBindValue(nombre);
        q.exec();
        while (q.next()) {
            const QString indice = q.value(0).toString();
            // The rows come sorted by index name and then position, so a change of name starts a
            // new entry: (ix1, a), (ix1, b), (ix2, c) give ix1 with a and b, then ix2 with c.
            // Without that ORDER BY an index could be split in two. Expressions in an index match
            // no column and give no row.
            if (r.isEmpty() || r.last().nombre != indice) {
                clsInfoIndice i;
                i.nombre = indice;
                i.unico = q.value(1).toBool();
                r << i;
            }
            r.last().campos << q.value(2).toString();
        }
    }
    return r;
}

// ---------------------------------------------------------------- qualification

void clsEsquemaBD::pLeeTablasAdjunto(const QString& esquema) {
    // With the entry removed, fTablasCalifica has to read the catalogue, and the statements
    // already qualified against the old list go with it.
    m_califica.remove(esquema);
    fTablasCalifica(esquema, false);
}

const QSet<QString>& clsEsquemaBD::fTablasCalifica(const QString& esquema, bool enTransaccion) const {
    auto it = m_califica.find(esquema);
    // Inside a transaction the list in hand is used as it is: no statement of a unit of work
    // reads the catalogue. Outside one, a layout moved by another connection is seen.
    if (it != m_califica.end()) {
        // On the server the list in hand is used outside a transaction too, as there is no version
        // to compare; it is renewed once its entry has been removed.
        if (enTransaccion || m_motor != MotorBD::SQLite) return it->nombres;
        const qint64 v = fVersion(esquema);
        if (v >= 0 && v == it->version) return it->nombres;
    }
    Calificacion c;
    c.version = fVersion(esquema);
    QSqlQuery q(db());
    if (m_motor == MotorBD::SQLite) {
        q.exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view')").arg(esquema));
    } else {
        q.prepare(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ?"));
        q.addBindValue(esquema);
        q.exec();
    }
    while (q.next()) c.nombres.insert(q.value(0).toString().toUpper());
    // Replaces the whole entry, so texts qualified under the old layout disappear with it. The
    // result is a reference into m_califica and holds only until that hash changes.
    return m_califica.insert(esquema, c)->nombres;
}

// Cuts the statement into tokens, marks those that name a table of `esquema`, and inserts the
// schema before them. With f01 holding both tables, "SELECT * FROM Animales A, Guias" becomes
// "SELECT * FROM f01.Animales A, f01.Guias". The rest of the text stays byte for byte, marks
// included.
QString clsEsquemaBD::fCalifica(const QString& sql, const QString& esquema, bool enTransaccion) const {
    if (esquema.isEmpty()) return sql;
    const QSet<QString>& propias = fTablasCalifica(esquema, enTransaccion);
    // The same statement against the same list of tables is qualified once.
    const auto entrada = m_califica.find(esquema);
    if (entrada != m_califica.end()) {
        const auto hecho = entrada->textos.constFind(sql);
        if (hecho != entrada->textos.constEnd()) return *hecho;
    }
    const auto fGuarda = [&](const QString& r) {
        if (entrada == m_califica.end()) return r;
        // At 4096 texts the cache is emptied whole, which bounds its memory when statements carry
        // literals and so keep differing.
        if (entrada->textos.size() >= 4096) entrada->textos.clear();
        entrada->textos.insert(sql, r);
        return r;
    };

    // Tokens: identifiers, quoted strings, punctuation. Only names in table position
    // (after FROM, JOIN, INTO, UPDATE, TABLE, and the lists of FROM) are qualified.
    struct Token {
        // `inicio` and `fin` are positions in the original text, with `fin` one past the end; the
        // insertion at the bottom relies on `inicio`.
        int inicio, fin;
        QString texto;  // upper-case for identifiers
        bool ident;
    };
    QVector<Token> tokens;
    const int n = sql.size();
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('"')) {
            // a quoted name is a name like any other
            int j = i + 1;
            while (j < n && sql.at(j) != QLatin1Char('"')) ++j;
            // The token starts at the quote itself, so the schema lands before it, as in
            // f01."Animales".
            tokens.append({i, qMin(j + 1, n), sql.mid(i + 1, j - i - 1).toUpper(), true});
            i = j + 1;
        } else if (c == QLatin1Char('\'')) {
            const QChar cierre = c;
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == cierre) {
                    // A doubled quote belongs to the string, so 'O''B' is one token. Its text is
                    // just the quote mark, which keeps a FROM written inside a string from
                    // counting as a keyword.
                    if (j + 1 < n && sql.at(j + 1) == cierre) j += 2;
                    else break;
                } else ++j;
            }
            tokens.append({i, qMin(j + 1, n), QString(cierre), false});
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
        } else if (fEsIdentInicio(c)) {
            int j = i + 1;
            while (j < n && fEsIdent(sql.at(j))) ++j;
            tokens.append({i, j, sql.mid(i, j - i).toUpper(), true});
            i = j;
        } else if (c.isDigit()) {
            // 1.5 is taken as one token, so its point is not mistaken for the one between schema
            // and table.
            int j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('.'))) ++j;
            tokens.append({i, j, QStringLiteral("0"), false});
            i = j;
        } else {
            tokens.append({i, i + 1, QString(c), false});
            ++i;
        }
    }

    // Words that end a FROM list. After them a comma separates columns, as in "FROM A ORDER BY x,
    // y", where y is no table.
    static const QSet<QString> finLista = {
        QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("HAVING"),
        QStringLiteral("UNION"), QStringLiteral("LIMIT"), QStringLiteral("ON"), QStringLiteral("SET"),
        QStringLiteral("VALUES"), QStringLiteral("SELECT"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
        QStringLiteral("INNER"), QStringLiteral("OUTER"), QStringLiteral("JOIN"), QStringLiteral("CROSS"),
        QStringLiteral("USING"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT")};
    // Words that may stand between the keyword and the name, as in "CREATE TABLE IF NOT EXISTS t";
    // they are passed over while a name is awaited.
    static const QSet<QString> reservadas = {
        QStringLiteral("SELECT"), QStringLiteral("IF"), QStringLiteral("NOT"), QStringLiteral("EXISTS"),
        QStringLiteral("ONLY"), QStringLiteral("LATERAL")};

    const bool sqlite = m_motor == MotorBD::SQLite;
    const bool esIndice = tokens.size() > 2 && tokens[0].texto == QLatin1String("CREATE") &&
                          (tokens[1].texto == QLatin1String("INDEX") ||
                           (tokens[1].texto == QLatin1String("UNIQUE") && tokens.size() > 3 &&
                            tokens[2].texto == QLatin1String("INDEX")));
    const bool esBorraIndice = tokens.size() > 2 && tokens[0].texto == QLatin1String("DROP") &&
                               tokens[1].texto == QLatin1String("INDEX");

    QVector<int> calificar;  // token indexes to qualify
    auto esPropia = [&](const QString& nombreMayus) { return propias.contains(nombreMayus); };
    // The session's own tables are reached by their plain name from every handle.
    const bool haySesion = m_sesionUsada && !fSesion().isEmpty();
    // Reads m_sesion directly; the fSesion() call just above has already brought it up to date.
    auto esSesion = [&](const QString& nombreMayus) { return haySesion && m_sesion.contains(nombreMayus); };

    if (esIndice || esBorraIndice) {
        // CREATE [UNIQUE] INDEX [IF NOT EXISTS] name ON table / DROP INDEX [IF EXISTS] name
        int k = esIndice ? (tokens[1].texto == QLatin1String("UNIQUE") ? 3 : 2) : 2;
        while (k < tokens.size() && reservadas.contains(tokens[k].texto)) ++k;
        // A point after the name means that the caller wrote the schema already.
        const bool nombreCalificado = k + 1 < tokens.size() && tokens[k + 1].texto == QLatin1String(".");
        // an index of a session table lives with its table in the temporary schema
        bool deSesion = false;
        for (int m = k + 1; esIndice && m + 1 < tokens.size(); ++m)
            if (tokens[m].texto == QLatin1String("ON")) {
                deSesion = tokens[m + 1].ident && esSesion(tokens[m + 1].texto);
                break;
            }
        if (k < tokens.size() && tokens[k].ident && !nombreCalificado && !deSesion) {
            // SQLite wants the schema on the index name, "CREATE INDEX f01.ix ON t", and the
            // server on the table, "CREATE INDEX ix ON f01.t". For DROP INDEX both take it on the
            // index.
            if (sqlite || esBorraIndice) calificar << k;
            if (!sqlite && esIndice) {
                for (int m = k + 1; m + 1 < tokens.size(); ++m)
                    if (tokens[m].texto == QLatin1String("ON") && tokens[m + 1].ident) {
                        const bool yaCalificada =
                            m + 2 < tokens.size() && tokens[m + 2].texto == QLatin1String(".");
                        if (!yaCalificada) calificar << m + 1;
                        break;
                    }
            }
        }
    } else {
        bool esperaTabla = false;
        bool siempre = false;   // CREATE/DROP/ALTER TABLE: the name is this handle's
        // Only a comma at this same depth starts another table, so those inside a function's
        // arguments do not; -1 means that no list is open.
        int listaNivel = -1;    // paren depth of an open FROM list
        int nivel = 0;
        for (int k = 0; k < tokens.size(); ++k) {
            const Token& t = tokens[k];
            if (t.texto == QLatin1String("(")) {
                ++nivel;
                // What follows is a subquery or a column list, as in "INTO t (a, b)", not a table
                // name; a subquery's own FROM raises the flag again.
                esperaTabla = false;
                continue;
            }
            if (t.texto == QLatin1String(")")) {
                --nivel;
                if (listaNivel > nivel) listaNivel = -1;
                continue;
            }
            if (t.ident && esperaTabla && !reservadas.contains(t.texto)) {
                const bool calificado = k + 1 < tokens.size() && tokens[k + 1].texto == QLatin1String(".");
                // `siempre` is needed because a table being created is not in the list yet.
                // Elsewhere the list decides, which leaves alone names that follow FROM without
                // being tables, such as the date in EXTRACT(YEAR FROM Fecha).
                if (!calificado && !esSesion(t.texto) && (siempre || esPropia(t.texto))) calificar << k;
                // Lowered after one name, so the alias that may follow is not taken for a table.
                esperaTabla = false;
                siempre = false;
                continue;
            }
            if (t.ident && reservadas.contains(t.texto) && esperaTabla) continue;
            if (!t.ident && t.texto == QLatin1String(",") && listaNivel == nivel) {
                esperaTabla = true;
                continue;
            }
            if (t.ident) {
                if (t.texto == QLatin1String("FROM")) {
                    esperaTabla = true;
                    listaNivel = nivel;
                } else if (t.texto == QLatin1String("JOIN") || t.texto == QLatin1String("INTO") ||
                           t.texto == QLatin1String("UPDATE")) {
                    esperaTabla = true;
                    if (t.texto == QLatin1String("JOIN")) listaNivel = -1;
                } else if (t.texto == QLatin1String("TABLE")) {
                    esperaTabla = true;
                    siempre = true;
                } else if (finLista.contains(t.texto) && listaNivel == nivel) {
                    listaNivel = -1;
                }
            }
        }
    }
    if (calificar.isEmpty()) return fGuarda(sql);
    QString r = sql;
    // From last to first: an insertion moves only the text after it, so the positions still to be
    // used remain right. For names at 14 and 26, inserting at 26 first leaves 14 as it was.
    for (int i = calificar.size() - 1; i >= 0; --i) r.insert(tokens[calificar[i]].inicio, esquema + QLatin1Char('.'));
    return fGuarda(r);
}
