/*
 * Opens a farm's databases as one set of connections, puts that set in force in the session, and
 * gives the rest of the program its work on tables, indexes and rows. fAbreBasesDatos runs the
 * sequence: a new set is built aside, moved into gSesion(), and only then linked to the shared
 * files, because linking goes through the session's connection. Work tables follow their own path:
 * field lists become column definitions, and a fill runs inside one unit that is confirmed or
 * undone whole. Names are spliced into the SQL as text, while row values are bound.
 */
#include "common/DBAccess.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

#include "platform/EnlaceSqlite.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Rutinas.h"

namespace {

// Accepts a letter or underscore followed by letters, digits or underscores, ASCII only: Linea_2
// passes, while 2Linea, a.b and an empty text do not. A table or column name cannot be bound like
// a value, so functions below test it here before putting it in a statement.
bool fEsIdentificador(const QString& nombre) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nombre).hasMatch();
}

// A server path counts as present without being looked up, so a missing server database shows up
// later as a failed open, with that notice instead of the one for files not found. A folder with
// the file's name does not count.
bool fFicheroExiste(const QString& ruta) {
    if (clsConexionBD::fEsRutaServidor(ruta)) return true;  // the open tells
    return QFileInfo(ruta).isFile();
}

}  // namespace

// ---------------------------------------------------------------- connections

bool fAbreConexionesExplotacion(const QString& carpetaDatos, const QString& codigo,
                                clsConexionesExplotacion& nuevas, QString* error) {
    // Everything is built in this local set and handed over at the very end, so an early return
    // leaves the caller's `nuevas` as it was.
    clsConexionesExplotacion con;
    con.rutaFiches = fRutaEnCarpeta(carpetaDatos, QStringLiteral("Fiches") + codigo + fExtensionBD());
    con.rutaTablas = fRutaEnCarpeta(carpetaDatos, QStringLiteral("Tablas") + fExtensionBD());
    con.rutaEmpresas = fRutaEnCarpeta(carpetaDatos, QStringLiteral("Empresas") + fExtensionBD());
    // The farm file serves three members of the set: fiches, fiches2 and datos are separate
    // connection objects on the same path.
    con.rutaFiches2 = con.rutaFiches;
    con.rutaDatos = con.rutaFiches;

    // Takes the error text from the very connection that failed, so it must be called with that
    // one. A caller that passed no `error` just gets false.
    auto falla = [&](const clsConexionBD& c) {
        if (error) *error = c.fUltimaDescripcion();
        return false;
    };
    // A file that cannot be written is named before any of them is opened: the session writes
    // all three (the upgrade first of all).
    for (const QString& ruta : {con.rutaFiches, con.rutaTablas, con.rutaEmpresas}) {
        QString texto;
        if (!clsConexionBD::fSePuedeEscribir(ruta, nullptr, &texto)) {
            if (error) *error = texto;
            return false;
        }
    }
    // The farm file's connection has to be open first, since the other four are opened over it.
    auto principal = std::make_shared<clsConexionBD>();
    if (!principal->fAbreBD(con.rutaFiches)) return falla(*principal);
    con.tablas = std::make_shared<clsConexionBD>();
    if (!con.tablas->fAbreBDSobre(*principal, con.rutaTablas)) return falla(*con.tablas);
    con.empresas = std::make_shared<clsConexionBD>();
    if (!con.empresas->fAbreBDSobre(*principal, con.rutaEmpresas)) return falla(*con.empresas);
    con.fiches = principal;
    con.datos = std::make_shared<clsConexionBD>();
    con.datos->fAbreBDSobre(*principal, con.rutaFiches);
    con.fiches2 = std::make_shared<clsConexionBD>();
    con.fiches2->fAbreBDSobre(*principal, con.rutaFiches);
    fQuitaSuperDiariosHuerfanos(*principal);
    nuevas = std::move(con);
    return true;
}

bool fAbreExplotacionAparte(const QString& carpeta, const QString& codigoDado, clsConexionesExplotacion& nuevas,
                            clsAvisos& avisos) {
    const QString codigo = codigoDado.trimmed();
    // toInt gives 0 for a text that is not a number, so an empty code, "ab", "0" and "-3" all end
    // here with the notice about the code, before any path is built.
    if (codigo.toInt() <= 0) {
        avisos.pAnadeCaja(QStringLiteral("Código de Empresa no valido"), 0);
        return false;
    }
    // A path is built only from a two-digit code.
    if (!fCodigoExplotacionValido(codigo) ||
        !fFicheroExiste(fRutaEnCarpeta(carpeta, QStringLiteral("Fiches") + codigo + fExtensionBD()))) {
        avisos.pAnadeCaja(QStringLiteral("No se encuentran los ficheros de la empresa seleccionada."), 0);
        return false;
    }
    // Stays empty when the failing connection gave no description; the notice then falls back to a
    // general text with the farm's code.
    QString error;
    if (!fAbreConexionesExplotacion(carpeta, codigo, nuevas, &error)) {
        // The old set stays in force; the file that did not open is named and left as it is.
        avisos.pAnade(error.isEmpty() ? QStringLiteral("No se pudo abrir la explotación ") + codigo : error,
                      QStringLiteral("ERROR"), Icono::Error,
                      QStringLiteral("No se ha abierto la explotación ") + codigo +
                          QStringLiteral(". No se ha creado ni modificado ningún fichero."));
        return false;
    }
    return true;
}

// Takes over the set by move, so the caller's object must not be used afterwards. The shared
// tables are not linked here: pVinculaExplotacion has to follow.
void pPonConexionesSesion(clsConexionesExplotacion&& nuevas) {
    clsSesion& s = gSesion();
    s.con = std::move(nuevas);
    const QString marca = gConfiguracion().MarcaServidor;
    // The mark counts as not set when it is empty or begins with a space or control character
    // (code 32 or below), and the server path then follows the farm's data file. The empty test
    // must come first, as at(0) needs a character to read.
    if (marca.isEmpty() || marca.at(0).unicode() <= 32) s.rutaServidor = s.con.rutaDatos;
    s.esAccess = !clsConexionBD::fEsRutaServidor(s.con.rutaFiches);
}

// The order matters: pVinculaExplotacion works on gConFiches(), so the new set must be in force
// before it runs. On a failed open the function returns before the session is touched.
void fAbreBasesDatos(const QString& codigoDado, bool& correcto, clsAvisos& avisos) {
    clsConexionesExplotacion nuevas;
    correcto = fAbreExplotacionAparte(fCarpetaDatos(), codigoDado, nuevas, avisos);
    if (!correcto) return;
    pPonConexionesSesion(std::move(nuevas));
    pVinculaExplotacion();
}

void pBorraVinculos(clsConexionBD& conexion) {
    // The shared files are attachments of the connection, not table definitions of the farm
    // file: nothing is left in the file to remove. Only the view of the farms file's company
    // table is rebuilt, by pVinculaTabla.
    if (!conexion.fEstaAbierta()) return;
    // The schema in front of the name limits the drop to the temporary view, so a table or view
    // called Empresas stored in the database itself is not reached.
    conexion.fEjecuta(QStringLiteral("DROP VIEW IF EXISTS ") +
                      (conexion.fMotor() == MotorBD::SQLite ? QStringLiteral("temp.Empresas")
                                                            : QStringLiteral("pg_temp.Empresas")));
}

void pVinculaTablasComunes(clsConexionBD& conexion) {
    if (!conexion.fEstaAbierta() || gRutaTablas().isEmpty()) return;
    conexion.fAdjunta(gRutaTablas());
}

// Makes `tablaOrigen` of another database visible on `conexion` as `nombreLocal`. The database is
// attached first; a view is added only when the two names differ and no local table already has
// the name.
bool pVinculaTabla(clsConexionBD& conexion, const QString& nombreLocal, const QString& cadenaConexion,
                   const QString& tablaOrigen) {
    if (!conexion.fEstaAbierta()) return false;
    static const QString prefijo = QStringLiteral(";DATABASE=");
    // Accepts both a bare path and one with the prefix in any case: ";database=C:/d/x" and
    // "C:/d/x" give the same path.
    const QString ruta = cadenaConexion.startsWith(prefijo, Qt::CaseInsensitive)
                             ? cadenaConexion.mid(prefijo.size())
                             : cadenaConexion;
    QString alias;
    if (!conexion.fAdjunta(ruta, &alias)) return false;
    // True here means only that the file is attached; whether it holds the table is not looked at.
    if (nombreLocal.compare(tablaOrigen, Qt::CaseInsensitive) == 0) return true;  // seen as it is
    if (!fEsIdentificador(nombreLocal) || !fEsIdentificador(tablaOrigen)) return false;
    // A table seen under another name: a temporary view on this connection.
    clsConexionBD origen;
    // SQLite accepts a view over a table that does not exist and fails only when the view is read,
    // so the source table is looked for beforehand.
    if (!origen.fAbreBDSobre(conexion, ruta) || !origen.fExisteTabla(tablaOrigen)) return false;
    if (conexion.fExisteTabla(nombreLocal)) return true;  // a local table of that name wins
    // SQLite has no CREATE OR REPLACE VIEW, so a view already there is kept as it is. After a
    // change of farms file it must be dropped first, which pBorraVinculos does for Empresas.
    const QString sql = conexion.fMotor() == MotorBD::SQLite
                            ? QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS %1 AS SELECT * FROM %2.%3")
                            : QStringLiteral("CREATE OR REPLACE TEMP VIEW %1 AS SELECT * FROM %2.%3");
    QSqlQuery q(conexion.fBaseQt());
    return q.exec(sql.arg(nombreLocal, alias, tablaOrigen));
}

// Dropping comes before linking, otherwise an old Empresas view would survive on SQLite.
// Explotaciones keeps its name and needs only the attachment; Empresa is seen as Empresas through
// a temporary view.
void pVinculaExplotacion() {
    clsConexionBD& fiches = gConFiches();
    if (!fiches.fEstaAbierta()) return;
    pBorraVinculos(fiches);
    pVinculaTablasComunes(fiches);
    const QString aEmpresas = QStringLiteral(";DATABASE=") + gRutaEmpresas();
    pVinculaTabla(fiches, QStringLiteral("Explotaciones"), aEmpresas, QStringLiteral("Explotaciones"));
    pVinculaTabla(fiches, QStringLiteral("Empresas"), aEmpresas, QStringLiteral("Empresa"));
}

// ---------------------------------------------------------------- work tables and indexes

clsConexionBD& fConexionPorCodigo(int codigo) {
    // Any code other than 0, 1 or 2, negative ones included, falls to gConFiches2.
    switch (codigo) {
    case 0: return gConTablas();
    case 1: return gConFiches();
    case 2: return gConDatos();
    default: return gConFiches2();
    }
}

namespace {

// Turns the three parallel lists into column definitions for the given engine. Fields are dropped
// without notice, so the table may end up with fewer columns than the lists have names.
QStringList fColumnasTrabajo(MotorBD motor, const QStringList& nombres, const QVector<int>& tipos,
                             const QVector<int>& tamanos) {
    static const QSet<int> conocidos = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 17};
    QStringList columnas;
    QSet<QString> vistos;
    bool hayContador = false;
    const int n = qMin<int>(nombres.size(), 50);
    for (int i = 0; i < n; ++i) {
        const QString nombre = nombres.at(i).trimmed();
        // The lists may be of different lengths. A missing type becomes 0, which is not a known
        // type, so that field is left out; a missing size is passed on as 0.
        const int tipo = i < tipos.size() ? tipos.at(i) : 0;
        const int tamano = i < tamanos.size() ? tamanos.at(i) : 0;
        // a field that cannot be created is left out
        if (!fEsIdentificador(nombre) || !conocidos.contains(tipo) || vistos.contains(nombre.toLower())) continue;
        // Only the first accepted field of type Largo becomes the counter; later ones are ordinary
        // columns. With two Largo fields A and B, A counts and B does not.
        const bool contador = tipo == TipoJet::Largo && !hayContador;
        hayContador = hayContador || contador;
        columnas << fDefinicionColumna(motor, nombre, tipo, tamano, contador, true);
        // Kept in small letters because the engines take unquoted names without regard to case:
        // after "Id", a later "ID" is skipped instead of making the whole CREATE fail.
        vistos.insert(nombre.toLower());
    }
    return columnas;
}

// Runs `escribe` in one unit of the session; on a refusal the unit is undone and its error kept.
bool fRellena(clsConexionBD& con, const QString& tabla, const std::function<bool()>& escribe, int& numero,
              QString& error) {
    numero = 0;
    error.clear();
    // Copies the connection's last error into the caller's variables. When the connection has no
    // number, Desconocido stands in for it.
    const auto falla = [&]() {
        numero = con.fUltimoError() ? con.fUltimoError() : ErrorBD::Desconocido;
        error = con.fUltimaDescripcion();
        return false;
    };
    // Only a table of the session may be filled: without this test the INSERT could land in a
    // file's table of the same name.
    if (!con.fEsTablaSesion(tabla)) {
        con.pLimpiaError();
        numero = ErrorBD::TablaErronea;
        error = QStringLiteral("No existe la tabla de trabajo ") + tabla;
        return false;
    }
    UnidadTrabajo unidad(con, UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida()) return falla();
    if (!escribe()) {
        // The error is copied before the undo, because the undo also works on the connection and
        // could replace its last error. The returned false is not needed here.
        falla();
        unidad.pAnula();
        return false;
    }
    // A refused confirmation is a failure too, and its error is read from the connection in the
    // same way.
    return unidad.fConfirma() || falla();
}

// The column names joined for an INSERT; false, with the error, when one is not a plain name.
bool fListaColumnas(const QString& tabla, const QStringList& columnas, QString& lista, int& numero, QString& error) {
    // An empty list is refused as well, since "INSERT INTO t ()" is not a valid statement.
    bool valida = !columnas.isEmpty();
    for (const QString& c : columnas) valida = valida && fEsIdentificador(c);
    lista = columnas.join(QStringLiteral(", "));
    if (valida) return true;
    numero = ErrorBD::CampoNoDefinido;
    error = QStringLiteral("Columnas no válidas para la tabla de trabajo ") + tabla;
    return false;
}

}  // namespace

void pCreaTablaTrabajo(const QString& tabla, clsConexionBD& conexion, const QStringList& nombres,
                       const QVector<int>& tipos, const QVector<int>& tamanos) {
    if (!conexion.fEstaAbierta() || !fEsIdentificador(tabla)) return;
    // The session's table of that name (found without regard to case) is only emptied, whatever
    // the lists say, so a work table is never left holding old rows.
    if (conexion.fEsTablaSesion(tabla)) {
        conexion.fEjecuta(QStringLiteral("DELETE FROM ") + tabla);
        return;
    }
    if (!fCreaTablaTrabajo(tabla, conexion, nombres, tipos, tamanos))
        qDebug().noquote() << "pCreaTablaTrabajo" << tabla << conexion.fUltimaDescripcion();
}

bool fCreaTablaTrabajo(const QString& tabla, clsConexionBD& conexion, const QStringList& nombres,
                       const QVector<int>& tipos, const QVector<int>& tamanos) {
    // An open connection and a plain table name are not tested here, unlike in pCreaTablaTrabajo;
    // a refusal comes back through the connection.
    return conexion.fCreaTablaSesion(tabla, fColumnasTrabajo(conexion.fMotor(), nombres, tipos, tamanos));
}

// Writes the rows by one of two paths, chosen by the engine, both inside the unit of fRellena, so
// a refused row also undoes those before it. A row shorter than `columnas` is completed with
// nulls, and its surplus values are ignored.
bool fLlenaTablaSesion(clsConexionBD& conexion, const QString& tabla, const QStringList& columnas,
                       const QVector<QVector<QVariant>>& filas, int& numero, QString& error) {
    QString lista;
    if (!fListaColumnas(tabla, columnas, lista, numero, error)) return false;
    QString marcas;
    // Three columns give "?, ?, ?".
    for (int i = 0; i < columnas.size(); ++i) marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
    const QString insercion = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, lista, marcas);
    // the embedded back-end's error of the bulk path below, kept over the unit's own
    QSqlError fallo;
    const bool bien = fRellena(conexion, tabla, [&]() {
        if (conexion.fMotor() == MotorBD::SQLite) {
            // the rows bound straight into the back-end's statement, without a query object each
            quint64 generacion = 0;
            sqlite3_stmt* stmt = conexion.fSentenciaSqlite(insercion, generacion);
            // `fallo` is still unset here, so the error reported is the connection's own.
            if (!stmt) return false;
            const int n = static_cast<int>(columnas.size());
            for (const auto& f : filas) {
                bool enlazado = true;
                // SQLite numbers its parameters from 1 while the row counts from 0, hence i + 1.
                // The loop stops at the first value that cannot be bound.
                for (int i = 0; i < n && enlazado; ++i)
                    enlazado = i < f.size() ? fEnlazaSqlite(stmt, i + 1, f[i]) : sqlite3_bind_null(stmt, i + 1) == SQLITE_OK;
                // When binding failed the statement is not run, and the handle's error code takes
                // the place of the step's result. An INSERT that worked ends in SQLITE_DONE, so
                // any other code means the row was refused.
                const int rc = enlazado ? sqlite3_step(stmt) : sqlite3_errcode(sqlite3_db_handle(stmt));
                // Taken before the reset and the clearing, which are further calls on the same
                // handle and may change its last error.
                if (rc != SQLITE_DONE) fallo = fErrorDeSqlite(stmt, rc);
                // A statement that has been stepped must be reset before it can take new values.
                // This is done on failure too, so the statement is not left halfway with this
                // row's values bound.
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
                if (rc != SQLITE_DONE) return false;
            }
            return true;
        }
        // on the server many rows to a statement (one round trip each, the statement kept
        // prepared), what is left over row by row
        const int n = static_cast<int>(columnas.size());
        // Keeps a statement to about 2000 bound values: 8 columns give 250 rows each. Above 1000
        // columns the result is 1, and the loop over blocks is then skipped.
        const int porSentencia = qMax(1, 2000 / qMax(1, n));
        QString varias = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tabla, lista);
        for (int r = 0; r < porSentencia; ++r)
            varias += (r ? QStringLiteral(", (") : QStringLiteral("(")) + marcas + QStringLiteral(")");
        QVariantList v;
        qsizetype r = 0;
        // Only full blocks go through here, as the text has a fixed number of marks. With 8
        // columns and 620 rows, two statements write 500 rows and the loop below writes the other
        // 120.
        for (; porSentencia > 1 && r + porSentencia <= filas.size(); r += porSentencia) {
            v.clear();
            for (qsizetype k = r; k < r + porSentencia; ++k)
                for (int i = 0; i < n; ++i) v << filas[k].value(i);
            if (!conexion.fSentencia(varias, v)) return false;
        }
        for (; r < filas.size(); ++r) {
            v.clear();
            for (int i = 0; i < n; ++i) v << filas[r].value(i);
            if (!conexion.fSentencia(insercion, v)) return false;
        }
        return true;
    }, numero, error);
    // The embedded path calls sqlite3 directly, so the number and text that fRellena took from the
    // connection may not belong to the failed row; the error kept from the statement replaces
    // them.
    if (!bien && fallo.isValid()) {
        numero = fNumeroErrorJet(MotorBD::SQLite, fallo);
        if (numero == 0) numero = ErrorBD::Desconocido;
        error = fallo.databaseText();
    }
    return bien;
}

bool fLlenaTablaSesionConsulta(clsConexionBD& conexion, const QString& tabla, const QStringList& columnas,
                               const QString& consulta, const QVariantList& valores, int& numero,
                               QString& error) {
    QString lista;
    if (!fListaColumnas(tabla, columnas, lista, numero, error)) return false;
    return fRellena(conexion, tabla, [&]() {
        // arg() works on the first part only, before `consulta` is joined, so a text such as LIKE
        // '%1' inside the query is not taken for a place marker.
        return conexion.fEjecuta(QStringLiteral("INSERT INTO %1 (%2) ").arg(tabla, lista) + consulta, valores);
    }, numero, error);
}

// SQLite and PostgreSQL keep index names per schema, not per table, so the table goes in front:
// Pedidos and PrimaryKey give Pedidos_PrimaryKey, and each table can have its own.
QString fNombreIndiceBD(const QString& tabla, const QString& indice) { return tabla + QLatin1Char('_') + indice; }

// Gives the table a unique index in place of a primary key, which SQLite cannot add to an existing
// table. True also when there was nothing to do; false for a bad column name or when the index is
// refused, for example because rows already repeat the key.
bool pCreaClavePrimaria(const QString& tabla, const QStringList& campos, int codigo) {
    clsConexionBD& conexion = fConexionPorCodigo(codigo);
    const QString nombre = conexion.fNombreTabla(tabla);
    if (nombre.isEmpty()) return true;
    // Any index at all on the table is enough to leave it alone, whatever its name or columns.
    if (!conexion.fIndices(tabla).isEmpty()) return true;
    for (const QString& c : campos)
        if (!fEsIdentificador(c)) return false;
    return conexion.fEjecuta(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                                 .arg(fNombreIndiceBD(tabla, QStringLiteral("PrimaryKey")), tabla,
                                      campos.join(QStringLiteral(", "))));
}

// There is no look for an earlier index here: asking twice for the same name gives false the
// second time, as the engine refuses the repeated CREATE INDEX.
bool pCreaIndice(const QString& tabla, const QStringList& campos, const QString& nombreIndice, int codigo) {
    clsConexionBD& conexion = fConexionPorCodigo(codigo);
    if (!fEsIdentificador(tabla) || !fEsIdentificador(nombreIndice)) return false;
    for (const QString& c : campos)
        if (!fEsIdentificador(c)) return false;
    return conexion.fEjecuta(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                 .arg(fNombreIndiceBD(tabla, nombreIndice), tabla, campos.join(QStringLiteral(", "))));
}

// In spite of the PrimaryKey name this index is not unique, so repeated keys are accepted. The
// outcome is not returned; a caller that needs it must ask the connection.
void pCreaClavePrimariaSQL(const QString& tabla, const QStringList& campos, clsConexionBD& conexion) {
    if (!fEsIdentificador(tabla)) return;
    conexion.fEjecuta(QStringLiteral("CREATE INDEX %1 ON %2 ( %3 )")
                          .arg(fNombreIndiceBD(tabla, QStringLiteral("PrimaryKey")), tabla,
                               campos.join(QStringLiteral(", "))));
}

void pBorraTabla(clsConexionBD& conexion, const QString& tabla, const QString& ruta) {
    // On a closed connection nothing is dropped: the call only opens it, and the table, if the
    // file has it, is still there afterwards.
    if (!conexion.fEstaAbierta()) {
        // leave the connection usable: open it on its path
        if (!ruta.isEmpty()) {
            // When the path is the farm file already open in the session, the connection is opened
            // over that one and not on its own.
            if (gConFiches().fEstaAbierta() && ruta.compare(gRutaFiches(), Qt::CaseInsensitive) == 0)
                conexion.fAbreBDSobre(gConFiches(), ruta);
            else
                conexion.fAbreBD(ruta);
        }
        return;
    }
    // The session's table hides a file's table of the same name, so it goes first and alone. A
    // second call would then reach the one in the file.
    if (conexion.fEsTablaSesion(tabla)) {
        conexion.fBorraTablaSesion(tabla);
        return;
    }
    const QString nombre = conexion.fNombreTabla(tabla);
    if (nombre.isEmpty()) return;
    conexion.fEjecuta(QStringLiteral("DROP TABLE ") + nombre);
}

// Unlike pBorraTabla, does not try the session's tables first and does not open a closed
// connection.
void pBorraTablaConexion(clsConexionBD& conexion, const QString& tabla) {
    const QString nombre = conexion.fNombreTabla(tabla);
    if (!nombre.isEmpty()) conexion.fEjecuta(QStringLiteral("DROP TABLE ") + nombre);
}

// Tests the table by reading from it on gConFiches2: 0 when the query works, -1 when it fails or
// the name is not a plain one.
int fPruebaTabla(const QString& tabla) {
    if (!fEsIdentificador(tabla)) return -1;
    QVector<QVector<QVariant>> m;
    long filas = 1;
    return gConFiches2().fDameMatriz(QStringLiteral("SELECT * FROM ") + tabla, m, filas) ? 0 : -1;
}

// Removes only the rows of the configured user, so the table needs a Usuario column. The name is
// trimmed before comparing, so rows stored with blanks around it would not match.
void pBorraFilasUsuario(const QString& tabla) {
    if (!fEsIdentificador(tabla)) return;
    gConFiches2().fEjecuta(QStringLiteral("DELETE FROM %1 WHERE Usuario = ?").arg(tabla),
                           {gConfiguracion().Usuario.trimmed()});
}

// All settings must be in place before fAbre. The previous object in `registros` is destroyed even
// if the open then fails, and the new one stays there. It keeps pointers to both connections, so
// they must outlive it.
static bool fAbreConModo(std::unique_ptr<clsTablaBD>& registros, clsConexionBD& conexion,
                         clsConexionBD& conexionEmpresas, const QString& sql, const QString& tabla,
                         const QVariantList& valores, int opcion, int modo) {
    registros = std::make_unique<clsTablaBD>();
    registros->mBaseDatos = &conexion;
    registros->mTabla = tabla;
    registros->mSQL = sql;
    registros->mParametros = valores;
    registros->mOpcionApertura = opcion;
    registros->mModoApertura = modo;
    registros->mBaseDatosEmpresas = &conexionEmpresas;
    return registros->fAbre();
}

bool fAbreTablaBD(std::unique_ptr<clsTablaBD>& registros, clsConexionBD& conexion, clsConexionBD& conexionEmpresas,
                  const QString& sql, const QString& tabla, const QVariantList& valores) {
    return fAbreConModo(registros, conexion, conexionEmpresas, sql, tabla, valores, 0, 0);
}

bool fAbreTablaBDModo2(std::unique_ptr<clsTablaBD>& registros, clsConexionBD& conexion,
                       clsConexionBD& conexionEmpresas, const QString& sql, const QString& tabla,
                       const QVariantList& valores) {
    return fAbreConModo(registros, conexion, conexionEmpresas, sql, tabla, valores, 0, 2);
}

// Reads one row by its key into the fields of `registros`. `columnas` and `claves` pair up by
// position. The row is looked for on gConFiches(), whatever connection `registros` was given, and
// if several match only the first is used.
static void pLeeLinea(clsTablaBD& registros, const QStringList& columnas, const QVariantList& claves,
                      bool& encontrado) {
    encontrado = false;
    if (!fEsIdentificador(registros.mTabla)) return;
    QStringList condicion;
    // Columns Anio and Pedido give "Anio = ? AND Pedido = ?", with the key values bound in the
    // same order.
    for (const QString& c : columnas) condicion << c + QStringLiteral(" = ?");
    const QString donde = QStringLiteral(" FROM %1 WHERE %2").arg(registros.mTabla, condicion.join(QStringLiteral(" AND ")));
    bool ok = false;
    QSqlQuery q = gConFiches().fConsulta(QStringLiteral("SELECT *") + donde, claves, ok);
    // Without a row the fields keep their earlier values, so callers must look at `encontrado`
    // before using them.
    if (!ok || !q.next()) return;
    const int n = q.record().count();
    // Fields are numbered from 1 and query columns from 0. The copy goes by position, not by name,
    // so the fields of `registros` must follow the table's column order.
    for (int k = 0; k < n; ++k) registros.fDameCampo(k + 1).mValorCampo(q.value(k));
    encontrado = true;
}

void pLeeLineaAlbaran(clsTablaBD& registros, const QString& anio, const QString& almacen, const QString& albaran,
                      const QString& moneda, const QString& nroLinea, bool& encontrado) {
    pLeeLinea(registros,
              {QStringLiteral("Anio"), QStringLiteral("Almacen"), QStringLiteral("Albaran"), QStringLiteral("Moneda"),
               QStringLiteral("NroLinea")},
              {anio, almacen, albaran, moneda, nroLinea}, encontrado);
}

void pLeeLineaPedido(clsTablaBD& registros, const QString& anio, const QString& oficina, const QString& pedido,
                     const QString& moneda, const QString& nroLinea, bool& encontrado) {
    pLeeLinea(registros,
              {QStringLiteral("Anio"), QStringLiteral("Oficinacomer"), QStringLiteral("Pedido"),
               QStringLiteral("Moneda"), QStringLiteral("NroLinea")},
              {anio, oficina, pedido, moneda, nroLinea}, encontrado);
}

// ---------------------------------------------------------------- direct execution and row locks

static int fEjecutaEn(clsConexionBD& conexion, const QString& sql, const QVariantList& valores) {
    // Starts as failed, so a run that sets no state is not taken for done.
    int estado = 1;
    conexion.pEjecutaConEstado(sql, valores, estado);
    return estado;
}

int fEjecutaSQL(const QString& sql, const QVariantList& valores) { return fEjecutaEn(gConDatos(), sql, valores); }
int fEjecutaSQLTablas(const QString& sql, const QVariantList& valores) {
    return fEjecutaEn(gConTablas(), sql, valores);
}

// ---------------------------------------------------------------- formula and SQL text

QString fFechaCrystal(const QDate& fecha) {
    // Month and day are always written with two digits. An invalid QDate gives an empty text, and
    // so "Datetime(Date())".
    return QStringLiteral("Datetime(Date(") + fecha.toString(QStringLiteral("yyyy,MM,dd")) + QStringLiteral("))");
}

QString fFechaCrystal2(const QDate& fecha) { return fFechaCrystal(fecha); }

QString fSqlIsNull(const QString& expresion) { return QStringLiteral("IsNull(") + expresion + QLatin1Char(')'); }

QString fSqlRedondeo(const QString& expresion) {
    // The inner brackets keep a compound expression whole: with 2 decimals, "a+b" becomes
    // "Round((a+b),2)".
    return QStringLiteral("Round((") + expresion + QStringLiteral("),") +
           QString::number(gConfiguracion().DecimalesImporte) + QLatin1Char(')');
}
