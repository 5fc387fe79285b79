#pragma once
// The import of another installation (command 1196 on the embedded back-end, outside region
// "2"): its farms (stage 1, marker Empresa.Q5s), its shared tables, new codes only (stage 2,
// marker Tablas.Q5s), and each farm's file built anew (stage 3, log Fiches.Q5s: TraspasaFiches).
//
// The source is a folder holding Empresas, Tablas and FichesNN files, either SQLite files of a
// rebuilt installation (.db) or Access files of an older one (.mdb, read through LectorAccess
// and staged by fConvierteOrigen into SQLite files of a private temporary folder). File names
// are matched without regard to case. Each source file is attached read-only with a bound path
// and read by the columns both sides have; each stage is one unit of work, so a failure leaves
// the destination as it was and writes no marker.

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
// Writes a stage marker into the program folder: a double quote, the text, the date dd/mm/yyyy,
// a double quote, CR LF, in Windows-1252, replacing the file as a whole.
bool fEscribeMarcador(const QString& nombre, const QString& texto);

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

// What a stage met when it returned false: the message to show (empty when there is none).
struct tFalloImportacion {
    QString mensaje, texto;
};

// Stage 1: the farms of Explotaciones but "99" replaced by the source's, then every farm's
// AltaBajaSN 'S', CertificaSN 'N', Comunidad '00'; the marker Empresa.Q5s after the commit.
bool fCargaEmpresas(clsOrigenInstalacion& origen, tFalloImportacion& fallo);
// Stage 2: the 19 steps of the shared tables in one unit; the marker Tablas.Q5s after the commit.
bool fCargaTablas(clsOrigenInstalacion& origen, tFalloImportacion& fallo);

// The farms the destination holds, but "99", as NN (Id with the pattern "00").
QStringList fExplotacionesDestino();

// Progress of a run: the farms done and in all (bar Progreso), the animals of the farm in work
// (ProgreTablas), the label.
struct tAvanceImportacion {
    std::function<void(int hechas, int total)> explotaciones;
    std::function<void(int hechos, int total)> animales;
    std::function<void(const QString& texto)> etiqueta;
};

// The whole run of the window: the confirmation, the chosen file's check, the three stages with
// their questions and messages, "Proceso Finalizado". True when it ran to its end.
bool fImportaInstalacion(const QString& carpeta, const QString& ficheroElegido, const tAvanceImportacion& avance);
