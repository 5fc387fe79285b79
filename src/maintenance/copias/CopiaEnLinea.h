#pragma once
// Copies of the embedded database files taken while the program runs, on connections of their
// own: SQLite's online backup copies a file whole under its read lock (a copy is the file as one
// commit left it) and writes a file in place under its write lock and journal (another
// connection sees the old file or the new one, never a mixture). The checks of a file read it
// without writing, and the repair rebuilds a file in place in one transaction.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

struct sqlite3;

// What went wrong in a backup, a restore or a repair: the Jet number (3260 locked, 3343 not a
// database, 3044 not found or not openable, 3051 read-only, 3146 any other), 75 for a folder or
// file that cannot be written, and the text, naming the file.
namespace ErrorCopia {
constexpr int Ruta = 75;  // path or file access
}
struct clsErrorCopia {
    int numero = 0;
    QString descripcion;
};

// Copies the database file `origen` onto `destino` (made when missing, written in place when it
// exists) in one step. The source is read under its read lock; a writer of either file that
// keeps its lock longer than the data layer's wait makes it fail with 3260. `version`, when
// given, receives the source's version as copied (its header's change counter, raised by every
// commit to the file), for fActualizaCopia. With `sha256`, `destino` is a file of the caller's
// own that no connection has open (a new backup's): the source's bytes are written whole onto it
// and digested as they are read, and `sha256` receives the digest (hexadecimal).
bool fCopiaEnLinea(const QString& origen, const QString& destino, clsErrorCopia& error, QByteArray* version = nullptr,
                   QByteArray* sha256 = nullptr);

// The same onto a live file whose former content the caller has kept aside (a restore's safety
// copy): written under the file's write lock, as fCopiaEnLinea, but without a journal, so the
// file is written once. A copy cut short leaves `destino` to be written again from what was kept.
bool fEscribeSinDiario(const QString& origen, const QString& destino, clsErrorCopia& error);

// The same onto a file of the caller's own that no connection has open (a safety copy): the
// source's bytes written whole, without a digest.
bool fCopiaAparte(const QString& origen, const QString& destino, clsErrorCopia& error);

// Brings `destino`, a copy of `origen` taken at `version`, up to it: under the read lock of
// `origen` its version is compared with `version`, and the file is copied again only when they
// differ (always for a file in write-ahead-log mode, which does not keep the counter).
// `recopiado` tells which; `sha256` as for fCopiaEnLinea, given only when it copied again.
bool fActualizaCopia(const QString& origen, const QString& destino, const QByteArray& version, bool& recopiado,
                     clsErrorCopia& error, QByteArray* sha256 = nullptr);

// A read transaction held over several files (the first opened, the others attached) from
// fAbre until pCierra: no unit of work can commit to any of them meanwhile, so copies taken
// from it and rows read through it are one moment of all of them.
class clsInstantaneaBD {
public:
    clsInstantaneaBD() = default;
    ~clsInstantaneaBD();
    clsInstantaneaBD(const clsInstantaneaBD&) = delete;
    clsInstantaneaBD& operator=(const clsInstantaneaBD&) = delete;

    bool fAbre(const QStringList& rutas, clsErrorCopia& error);
    // The schema name of file i in the statements of fFilas ("main", "b1", "b2" ...).
    QString fEsquema(int indice) const;
    // Copies file i as it stands in the transaction (`sha256` as for fCopiaEnLinea).
    bool fCopia(int indice, const QString& destino, clsErrorCopia& error, QByteArray* sha256 = nullptr);
    // Rows of a query (values bound in order), read in the transaction.
    bool fFilas(const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& filas,
                clsErrorCopia& error);
    // The columns of a table of file i, in order; empty when it has no such table.
    QStringList fColumnas(int indice, const QString& tabla);
    void pCierra();
    // How long the transaction was held, in milliseconds (for the measures of the copies).
    qint64 fMsRetenida() const { return m_retenida; }

private:
    sqlite3* m_bd = nullptr;
    int m_ficheros = 0;
    qint64 m_inicio = 0, m_retenida = 0;
};

// The checks of one file, read without writing: `resultado` is "ok" when PRAGMA integrity_check
// finds nothing wrong, otherwise its first finding or the library's error (a file that is no
// database). `tablas` receives the file's tables when it opened.
bool fIntegridadBD(const QString& ruta, QString& resultado, QStringList* tablas = nullptr);

// The steps of a repair, as its progress reports them.
enum class PasoReparacion { Comprobacion, Indices, Reconstruccion };

// Repair and compaction of one file in place, on a connection of its own: the integrity check;
// when it finds something, the indexes rebuilt (REINDEX) and kept only when the check then
// passes; the file rebuilt (VACUUM, atomic through the journal) and checked again. `avance` is
// called from time to time while the library works, with the step under way. False with the
// file as it was (the first steps undone), or after VACUUM refused it unchanged.
bool fReparaBD(const QString& ruta, const std::function<void(PasoReparacion paso)>& avance, clsErrorCopia& error);
