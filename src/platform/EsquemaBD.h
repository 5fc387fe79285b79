#pragma once
// What the data layer knows of the layout of one physical connection's files: their tables,
// columns and indexes, read from each back-end's catalogue and kept until the layout moves; the
// session's own tables; and the qualification of table names by the file's schema, for a handle
// over an attached file. Names compared without regard to case.

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/ErroresBD.h"
#include "platform/SinCopia.h"

struct sqlite3_stmt;

// Column description used by the introspection calls.
struct clsInfoCampo {
    QString nombre;
    QString tipoDeclarado;  // the back-end's declared type
    bool esClave = false;
};

struct clsInfoIndice {
    QString nombre;
    QStringList campos;
    bool unico = false;
};

// A plain SQL name: a letter or "_", then letters, digits and "_".
bool fEsNombreSQL(const QString& s);
// A farm file's schema on the server ("f07"), the files whose units take the write lock at once.
bool fEsFicheroExplotacion(const QString& esquema);
// The server's statement that takes the write lock of a schema: the one bound to it, or for a
// script the one named (a checked schema name, written in as a literal).
QString fSqlBloqueoFichero(const QString& esquema = QString());
// Schema name of a file ("Fiches07.db" -> "f07", "Tablas.db" -> "tablas"), the file's name
// given without the server's prefix and log-on.
QString fEsquemaDeNombre(const QString& nombreFichero);

class clsEsquemaBD : private clsSinCopia {
public:
    clsEsquemaBD() = default;
    ~clsEsquemaBD();

    // The connection (its QtSql name) and back-end whose files this describes.
    void pPonConexion(const QString& nombreQt, MotorBD motor);

    // Reads the catalogue of one SQLite file of the connection (which plays back a hot journal
    // and tells a database from any other file), then, when `cabecera`, checks the file's header:
    // an empty file or one cut short is refused before anything is written to it. The error
    // names the file.
    clsErrorBD fLeeCatalogo(const QString& esquema, const QString& ruta, bool cabecera) const;

    QStringList fTablas(const QString& esquema) const;
    // Table name as stored (its own capitals), or empty when missing; a session table first.
    QString fNombreTabla(const QString& esquema, const QString& tabla) const;
    QVector<clsInfoCampo> fCampos(const QString& esquema, const QString& tabla) const;
    QVector<clsInfoIndice> fIndices(const QString& esquema, const QString& tabla) const;
    // Drops what was read of the layout (after DDL or a rollback).
    void pOlvidaEstructura();

    // SQL text with the table names of the file `esquema` qualified by it. Inside a transaction
    // the file's list of tables in hand is used as it is: no statement of a unit of work reads
    // the catalogue.
    QString fCalifica(const QString& sql, const QString& esquema, bool enTransaccion) const;
    // The tables of a file just attached, read now (outside any unit of work).
    void pLeeTablasAdjunto(const QString& esquema);

    // SQLite's schema version of one file: any change of its layout, by any connection, moves it.
    qint64 fVersion(const QString& esquema) const;
    void pOlvidaVersion(const QString& esquema) const;
    void pOlvidaVersiones() const;

    // The session's own tables (the connection's temporary schema): upper-case name -> name as
    // made. Never read on a connection that has made none.
    void pSesionUsada() { m_sesionUsada = true; }
    void pSesionCambiada() { m_sesionSucia = true; }
    bool fEsTablaSesion(const QString& tabla) const;
    QString fNombreSesion(const QString& tabla) const;
    QStringList fTablasSesion() const;
    // The schema introspection reads for `tabla` from a handle of the file `esquema`.
    QString fEsquemaDe(const QString& esquema, const QString& tabla) const;

private:
    QSqlDatabase db() const { return QSqlDatabase::database(m_nombreQt, false); }
    const QHash<QString, QString>& fSesion() const;
    void pLeeSesion() const;
    const QSet<QString>& fTablasCalifica(const QString& esquema, bool enTransaccion) const;

    QString m_nombreQt;
    MotorBD m_motor = MotorBD::SQLite;
    mutable QHash<QString, QVector<clsInfoCampo>> m_campos;  // "alias.table" lower -> columns
    struct TablasEsquema {
        qint64 version = -1;
        QStringList nombres;
    };
    mutable QHash<QString, TablasEsquema> m_tablas;  // schema -> its tables
    // The tables of each attached file, for qualifying names: filled when the file is attached
    // and again after a change of layout made through this connection, never read from the
    // catalogue by a statement inside a transaction.
    struct Calificacion {
        qint64 version = -1;
        QSet<QString> nombres;  // upper case
        QHash<QString, QString> textos;  // statement -> the statement qualified, as computed
    };
    mutable QHash<QString, Calificacion> m_califica;  // schema -> its tables
    // Read from the temporary catalogue, which no other connection sees, when a change of
    // layout or a rollback may have moved it.
    mutable QHash<QString, QString> m_sesion;
    bool m_sesionUsada = false;
    mutable bool m_sesionSucia = false;
    mutable QString m_esquemaSesion;  // "temp" on SQLite; pg_temp_N on the server once known
    // Read at almost every statement outside a transaction: its PRAGMA is kept prepared per file.
    mutable QHash<QString, sqlite3_stmt*> m_versiones;  // schema -> its PRAGMA schema_version
};
