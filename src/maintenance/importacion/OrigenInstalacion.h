#pragma once
// The source of an import of another installation and the reading of its files: the folder and
// its files matched without regard to case, the .mdb staged into SQLite once, a file attached
// read-only for the time of a task, the columns both sides have, and the moment stamped on the
// import's markers and logs. Shared by every stage of the import.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class clsConexionBD;
class clsOrigenTablas;

// The moment the import stamps on its markers and log records (tests fix it).
QDateTime fAhoraImportacion();
void pFijaRelojImportacion(const QDateTime& momento);  // an invalid moment: the real clock

// A file of the program folder matched without regard to case ("" when missing).
QString fFicheroPrograma(const QString& nombre);

// The source installation of a folder.
class clsOrigenInstalacion {
public:
    explicit clsOrigenInstalacion(const QString& carpeta = QString());
    void pPonCarpeta(const QString& carpeta);
    QString fCarpeta() const { return m_carpeta; }
    // The source file of a base ("Empresas", "Tablas", "Fiches03"): the .db, else the .mdb;
    // "" when the folder has neither.
    QString fFichero(const QString& base) const;
    // The SQLite file to read for that base: the .db itself, checked to be a database, or the
    // .mdb staged once. False with the message naming the file when it cannot be read.
    bool fPrepara(const QString& base, QString& rutaSqlite, QString& error);
    // The farm codes NN of the folder's FichesNN files, in order.
    QStringList fExplotaciones() const;
    // The reader of an .mdb file: LectorAccess unless another is given. It answers nullptr,
    // with the refusal in `error`, for a file it cannot read.
    using tLectorOrigen = std::function<std::unique_ptr<clsOrigenTablas>(const QString& ruta, QString& error)>;
    void pPonLector(const tLectorOrigen& lector) { m_lector = lector; }

private:
    QString m_carpeta;
    std::unique_ptr<QTemporaryDir> m_preparacion;
    QHash<QString, QString> m_preparados;
    tLectorOrigen m_lector;
};

// A source file attached read-only to a connection for the time of a task.
class clsAdjuntoLectura {
public:
    clsAdjuntoLectura(clsConexionBD& con, const QString& ruta);
    ~clsAdjuntoLectura();
    bool fValido() const { return !m_alias.isEmpty(); }
    const QString& fAlias() const { return m_alias; }
    QString fError() const { return m_error; }

private:
    clsConexionBD& m_con;
    QString m_ruta, m_alias, m_error;
};

// The names of the columns of `tabla` in the schema or attached file `esquema` of `con`.
QStringList fColumnasTabla(clsConexionBD& con, const QString& esquema, const QString& tabla);

// The columns of `tabla` that the destination (schema `esquema` of the connection) and the
// attached source `alias` both have, as quoted identifiers in the destination's order.
QStringList fColumnasComunes(clsConexionBD& con, const QString& esquema, const QString& alias, const QString& tabla);
