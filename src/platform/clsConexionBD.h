#pragma once
// Connection to one database file (embedded back-end, SQLite) or one schema of the
// server database (PostgreSQL). Several handles can share one physical connection:
// the working farm's file is opened once and the shared files are attached to it, so a
// single transaction covers all of them. What it keeps of each physical connection lives below
// it: the statements kept prepared (CacheSentencias.h) and what is known of the files' layout
// (EsquemaBD.h); the value conversions are in ValoresBD.h, the errors in ErroresBD.h.

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/ErroresBD.h"
#include "platform/EsquemaBD.h"
#include "platform/SinCopia.h"
#include "platform/ValoresBD.h"
#include "platform/clsFilaLeida.h"

struct sqlite3_stmt;
struct NucleoBD;

// A statement of the connection's cache kept by its caller from call to call (see
// fEjecutaEnCache): asked for again when the cache's generation has moved since, or when it
// is run through another handle.
struct tSentenciaGuardada {
    sqlite3_stmt* stmt = nullptr;
    quint64 generacion = 0;
    const class clsConexionBD* de = nullptr;  // the handle that asked for it
};

class clsConexionBD : private clsSinCopia {
public:
    clsConexionBD();
    ~clsConexionBD();

    // Opens the file `ruta` (it must exist) on a connection of its own. A path that starts with
    // the server prefix (see fEsRutaServidor) opens the schema named after the file instead.
    bool fAbreBD(const QString& ruta);
    // Creates an empty database file (or server schema) and opens it.
    bool fCreaBD(const QString& ruta);
    // Opens this handle over the physical connection of `base`, addressing the file `ruta`;
    // when `base`'s connection does not hold that file yet, it is attached to it.
    bool fAbreBDSobre(const clsConexionBD& base, const QString& ruta);
    // Attaches the file `ruta` to this connection (SQLite ATTACH; on the server, the schema)
    // without changing what this handle addresses. Returns the alias used.
    bool fAdjunta(const QString& ruta, QString* alias = nullptr);
    // The same for reading only: nothing through this connection can write the file (SQLite;
    // false on the server back-end).
    bool fAdjuntaSoloLectura(const QString& ruta, QString* alias = nullptr);
    // Detaches a file attached with fAdjunta.
    bool fSepara(const QString& ruta);
    bool fEstaAbierta() const;
    void pCierraBD();

    // The full path of the file this handle addresses (the "database name").
    QString mBaseDatos() const { return m_ruta; }
    // Schema that unqualified CREATE statements and table lookups of this handle address.
    QString mEsquema() const { return m_esquema; }
    MotorBD fMotor() const;
    QSqlDatabase fBaseQt() const;
    bool fEsPrincipal() const;  // this handle addresses the connection's main file

    // Transactions (nested calls become savepoints). Without bloqueoEscritura the outermost
    // takes no write lock on SQLite: only for work on the session's own tables.
    bool fIniciaTransaccion(bool bloqueoEscritura = true);
    bool fConfirmaTransaccion();
    bool fAnulaTransaccion();
    bool fEnTransaccion() const;
    // The counter rows the open unit keeps on the server (ContadoresUnidad.h), for the counter
    // primitive of UnidadTrabajo.h; nullptr when the connection is closed.
    class clsContadoresUnidad* fContadoresUnidad() const;

    // Statements. The SQL-text forms run the text as given; the forms with a value list bind
    // each '?' of the text to the next value.
    bool fEjecuta(const QString& sql);
    bool fEjecuta(const QString& sql, const QVariantList& valores);
    void pEjecutaConEstado(const QString& sql, int& estado);
    void pEjecutaConEstado(const QString& sql, const QVariantList& valores, int& estado);
    bool fDameValor(const QString& sql, QString& valor);
    bool fDameValor(const QString& sql, const QVariantList& valores, QString& valor);
    bool fDameValorV(const QString& sql, const QVariantList& valores, QVariant& valor);
    bool fExiste(const QString& sql, const QVariantList& valores = {});
    // Fills matriz[row][field]; filas: in, most rows wanted (0 all); out, rows read.
    bool fDameMatriz(const QString& sql, QVector<QVector<QVariant>>& matriz, long& filas);
    bool fDameMatriz(const QString& sql, const QVariantList& valores,
                     QVector<QVector<QVariant>>& matriz, long& filas);
    // The same through the statement kept prepared for that text (a read run again and again).
    bool fDameMatrizPreparada(const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& matriz);
    // Prepares and runs a query; the caller walks it. ok tells whether it ran.
    QSqlQuery fConsulta(const QString& sql, const QVariantList& valores, bool& ok);
    // Rows affected by the last statement run through this handle.
    int fFilasAfectadas() const { return m_filasAfectadas; }

    // The statements that loops run row after row. The text (its table names qualified by this
    // handle) is prepared once per connection and kept for the next call of the same text; the
    // values are bound in order and the statement run. nullptr when it could not run
    // (fUltimoError, fUltimaDescripcion); fFilasAfectadas as for fEjecuta. A query's rows are read
    // from the statement given, and the caller ends with finish() so that no read stays open.
    // What it gives stays valid until the same text is run again on this connection.
    QSqlQuery* fSentencia(const QString& sql, const QVariantList& valores);
    // The first row of a query run through fSentencia: true when it ran, `hay` whether it gave a
    // row (its columns in `fila`); the statement is finished at once, so it holds no read.
    bool fPrimeraFila(const QString& sql, const QVariantList& valores, QVector<QVariant>& fila, bool& hay);
    // A query's rows handed one by one to `porFila` (false stops the walk, and gives true), the
    // statement kept prepared as fSentencia keeps it and finished at the end, so no read stays
    // open. For the lists a window loads at every change of record. False on an error of the
    // back-end (fUltimoError).
    bool fLeeFilas(const QString& sql, const QVariantList& valores,
                   const std::function<bool(const clsFilaLeida&)>& porFila);
    // The same, the embedded back-end's statement kept in `guardada` for the next call of the
    // same text (the reads a batch runs once per animal; see fEjecutaEnCache).
    bool fLeeFilas(const QString& sql, const QVariantList& valores, tSentenciaGuardada& guardada,
                   const std::function<bool(const clsFilaLeida&)>& porFila);
    // The same cache in the embedded back-end's own library, for the bulk inserts of
    // clsTablaBD: the statement of that text, reset and without values, to bind, step and reset.
    // nullptr on the server back-end or when it cannot be prepared (the error noted).
    // `generacion` receives the cache's generation: while fGeneracionSentencias() still gives
    // it, the statement is the same and may be used again without asking.
    sqlite3_stmt* fSentenciaSqlite(const QString& sql, quint64& generacion);
    quint64 fGeneracionSentencias() const;
    // A statement that gives no rows run through that cache (fSentenciaSqlite on the embedded
    // back-end, its values bound as fSentencia binds them; fSentencia elsewhere), for the
    // statements a batch runs once per animal. fFilasAfectadas gives the rows it changed.
    bool fEjecutaEnCache(const QString& sql, const QVariantList& valores);
    // The same, the embedded back-end's statement kept in `guardada` for the next call of the
    // same text (the loops that run one statement per animal).
    bool fEjecutaEnCache(const QString& sql, const QVariantList& valores, tSentenciaGuardada& guardada);
    // A statement of many rows' values (the block writes). On the server its values go bound as
    // parameters of the server's library, each text kept prepared on the connection, and reach the
    // rows as the driver's would (SentenciasPg.h); a value the driver alone writes sends the
    // statement through it. Elsewhere as fEjecutaEnCache. fFilasAfectadas gives the rows changed.
    bool fEjecutaBloque(const QString& sql, const QVariantList& valores);
    // Copies the rows of `consulta` (run with `valores`) into `insercion`, which takes one value
    // per column of the query, in its order. Before each row is written `porFila` may read it and
    // change numeric columns (clsFilaCopia); a false answer stops the copy and gives false (the
    // caller notes its own error). On the embedded back-end the values go from the read to the
    // write without conversion. False on any error of the back-end (fUltimoError).
    bool fCopiaFilas(const QString& consulta, const QVariantList& valores, const QString& insercion,
                     const std::function<bool(class clsFilaCopia&)>& porFila);

    // Literals for SQL text.
    QString fFechaSQL(const QDateTime& fecha) const;
    QString fFechaSQL(const QDate& fecha) const { return fFechaSQL(QDateTime(fecha, QTime(0, 0))); }
    static QString fNumeroSQL(double numero);
    // SQL text of the date expression `expresion` moved by `dias` days (negative: earlier), in
    // this handle's dialect; the result is a date of the back-end's own form.
    QString fSumaDias(const QString& expresion, int dias) const;

    // The error of the last call that failed on this handle, as a Jet number with the back-end's
    // own text; a call that runs a statement clears it when the statement runs. The layer's inner
    // calls give their error back (clsErrorBD); it is kept here for the many callers that read it
    // after a false answer.
    int fUltimoError() const { return m_ultimo.numero; }
    QString fUltimaDescripcion() const { return m_ultimo.descripcion; }
    void pLimpiaError();

    // Introspection of the file this handle addresses; names compared without regard to case.
    QStringList fTablas() const;
    bool fExisteTabla(const QString& tabla) const;
    QVector<clsInfoCampo> fCampos(const QString& tabla) const;
    bool fExisteCampo(const QString& tabla, const QString& campo) const;
    QVector<clsInfoIndice> fIndices(const QString& tabla) const;
    bool fExisteIndice(const QString& tabla, const QString& indice) const;
    // Table name as stored (its own capitals), or empty when missing.
    QString fNombreTabla(const QString& tabla) const;
    void pOlvidaEstructura() const;  // drop cached column lists after DDL

    // The session's own work tables: tables of the connection's temporary schema (SQLite temp,
    // PostgreSQL pg_temp), seen by this connection alone and gone when it closes, so that two
    // users never see or clear each other's rows. Every handle of the connection reaches one by
    // its plain name (a table of that name in a file stays hidden behind it), and the
    // introspection calls above answer for it before the tables of the handle's file.
    // fCreaTablaSesion makes the table anew from column definitions (fDefinicionColumna).
    bool fCreaTablaSesion(const QString& tabla, const QStringList& columnas);
    bool fBorraTablaSesion(const QString& tabla);
    bool fEsTablaSesion(const QString& tabla) const;
    QStringList fTablasSesion() const;

    // SQL text with the table names of this handle's file qualified by its schema, so that a
    // handle over an attached file reads and writes that file and not a table of the same name
    // in the main file.
    QString fCalifica(const QString& sql) const;

    // Milliseconds a statement waits for a lock held by another connection before it
    // reports error 3260.
    static int sEsperaBloqueoMs;
    // The server password asked once at a server's refusal (the host, port, database and user
    // come from the path); kept in memory only, never logged.
    static QString sClaveServidor;

    static bool fEsRutaServidor(const QString& ruta);
    // A database file the program is to write: false, with error 3051 and a text naming it,
    // when the file or its folder cannot be written. A file whose mode gives no one the right
    // to write is read-only for every user, the superuser too. A server path is not checked
    // here (the server answers for its own rights). Nothing is opened.
    static bool fSePuedeEscribir(const QString& ruta, int* error = nullptr, QString* descripcion = nullptr);
    // Schema name on the server for a file name ("Fiches07.db" -> "f07", "Tablas.db" -> "tablas").
    static QString fEsquemaDeFichero(const QString& ruta);

private:
    friend class clsTablaBD;
    clsErrorBD fEjecutaInterno(QSqlQuery& q, const QString& sql, const QVariantList& valores);
    // The values bound to the embedded back-end's statement and the statement run (then reset).
    bool fEjecutaSqlite(sqlite3_stmt* stmt, const QVariantList& valores);
    // The embedded back-end's statement of `sql`: the one kept in `guardada` while the cache
    // still holds it, else asked of the cache and kept there; nullptr when it cannot be prepared.
    sqlite3_stmt* fSentenciaGuardada(const QString& sql, tSentenciaGuardada& guardada);
    // The savepoint of depth `nivel` opened (or released): kept prepared on the embedded
    // back-end (batch jobs nest a unit per animal), run as text on the server.
    bool fEjecutaPuntoGuardado(bool liberar, int nivel);
    void pAnotaError(const class QSqlError& e);
    // Keeps the error a call gave back for fUltimoError; true when there was none.
    bool fAnota(const clsErrorBD& error);
    clsErrorBD fAbreFisica(const QString& ruta, bool crear);
    clsErrorBD fAdjuntaFichero(const QString& ruta, QString* alias, bool soloLectura);
    QString fEsquemaConsultas() const;  // schema used to qualify names ("" when main)

    std::shared_ptr<NucleoBD> m_nucleo;
    QString m_ruta;
    QString m_esquema;
    clsErrorBD m_ultimo;
    int m_filasAfectadas = 0;
};

// The value conversions (fValorParaBD, fFechaDeValor, fFechaDeTexto) are in ValoresBD.h, the Jet
// numbers (fNumeroErrorJet) in ErroresBD.h; both come with this header.
