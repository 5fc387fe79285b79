#pragma once
// One unit of work over a farm connection: every save of the program is one. The outermost unit
// begins with the write lock, so a read made inside it is never overtaken by another writer. A
// unit opened while another is open on the same connection is a savepoint that rolls back
// alone. fConfirma() commits; the destructor rolls back unless the unit was confirmed.
//
// One writer per farm file on both back-ends. SQLite: BEGIN IMMEDIATE, which holds every file
// of the connection. Server: a transaction-level lock per farm schema, which every write unit
// of that farm takes, so a unit that reads rows and then rewrites or deletes them never loses
// what another user saved in between. The rule that keeps two units from waiting for each other:
//  - the outermost unit takes, before anything else, the lock of every farm schema its connection
//    addresses (its own and the farms attached to it), in name order;
//  - a unit that writes a farm its connection does not address (a table named "f02.Tratamientos"
//    on the server) takes that farm's lock with fBloqueaFichero before it writes there, and the
//    shared files (tablas, empresas) are locked the same way by the units that rewrite their
//    rows; the lock is held until the outermost unit ends (a savepoint rolled back gives up what
//    it took: the next write there takes it again);
//  - where two units would cross (each holding a farm the other one waits for), the server
//    refuses one of the two (3260) and it rolls back whole; nothing is ever half written.
//  The counters of the shared files need no such lock: their rows are locked one by one.
//
// Numbers (sheets, documents, prescriptions, invoices, farm codes) are drawn inside a unit
// through fSiguienteNumero or, where the rule is more than "add one", through a locking read
// (fLeeBloqueando) followed by the update. No code reads a counter and writes it back by hand.

#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/EsquemaBD.h"
#include "platform/SinCopia.h"

class clsConexionBD;

class UnidadTrabajo : private clsSinCopia {
public:
    explicit UnidadTrabajo(clsConexionBD& conexion);
    // A unit that writes only the session's own work tables (clsConexionBD::fCreaTablaSesion):
    // all or nothing like any other, but the outermost takes no write lock on the files, so a
    // listing being filled never waits for another user's save nor holds one back.
    struct SoloSesion {};
    UnidadTrabajo(clsConexionBD& conexion, SoloSesion);
    ~UnidadTrabajo();

    // True when the unit began (false: the lock could not be had within the wait, error 3260,
    // or the connection is closed; nothing is written then).
    bool fValida() const { return m_iniciada && !m_cerrada; }
    // True for the outermost unit of the connection (not a savepoint).
    bool fEsExterior() const { return m_exterior; }
    // Commits (the outermost) or releases (a savepoint). False: refused, and rolled back.
    bool fConfirma();
    // Rolls back now; the destructor then does nothing.
    void pAnula();
    clsConexionBD& fConexion() const { return m_con; }
    // True while a unit that writes the files (any but SoloSesion) is open on any connection of
    // the process: no dialog may wait for the user then.
    static bool fHayUnidadAbierta();

private:
    void pCierra();
    clsConexionBD& m_con;
    bool m_iniciada = false;
    bool m_cerrada = false;
    bool m_exterior = false;
    bool m_cuenta = false;  // counted among the open write units
};

// Draws the next number of a counter: inside the caller's unit, locks the counter row (the
// first row of `tabla` that `condicion` selects), adds `incremento` to `campo`, and gives the
// new value in `numero`. False with nothing written when no unit is open, the row is missing
// or the update is refused.
bool fSiguienteNumero(clsConexionBD& con, const QString& tabla, const QString& campo,
                      const QString& condicion, const QVariantList& valores, qint64& numero,
                      qint64 incremento = 1);

// A counter row of more than one figure (a farm's last sheet, line and order in its book) read
// inside the caller's unit and locked until it ends: the `campos` of the first row of `tabla`
// that `condicion` selects, in `fila` (empty when no row is selected). fPonContador writes new
// values of the same `campos` to every row `condicion` selects. On the server the row is read
// once per outermost unit, the later reads and writes of the unit go to the value it keeps, and
// the row is written once before the unit commits (ContadoresUnidad.h): a unit that draws
// thousands of numbers does not grow with their square. False when no unit is open or the read
// or write is refused (fPonContador: or no row is selected).
bool fLeeContador(clsConexionBD& con, const QString& tabla, const QStringList& campos, const QString& condicion,
                  const QVariantList& valores, QVector<QVariant>& fila);
bool fPonContador(clsConexionBD& con, const QString& tabla, const QStringList& campos, const QString& condicion,
                  const QVariantList& valores, const QVector<QVariant>& nuevos);

// A number that is the highest existing value + 1 (register numbers, prescription numbers):
// inside the caller's unit, gives MAX(`campo`) + 1 over the rows of `tabla` that `condicion`
// selects (1 when there are none); `tabla` may name the file or schema that holds it
// ("f02.ComprasMedica"). Two units never get the same number: on SQLite the unit's
// write lock serialises them; on PostgreSQL the row that `sqlBloqueo` reads (the farm's counter
// row, say "SELECT Explotacion FROM ContadorHojas WHERE Explotacion = ?") is locked first, or
// the whole table when `sqlBloqueo` is empty. The caller writes the row with that number in
// the same unit. False with nothing written when no unit is open or a read fails.
bool fSiguienteMayor(clsConexionBD& con, const QString& tabla, const QString& campo,
                     const QString& condicion, const QVariantList& valores, qint64& numero,
                     const QString& sqlBloqueo = QString(), const QVariantList& valoresBloqueo = {});
// The highest value itself, under the same lock as fSiguienteMayor, for numbers that follow the
// highest by a rule of their own (a prescription number's last four characters): `mayor` is
// the greatest `campo` as stored (the last in text order for a text column), Null when no row
// is selected. False when no unit is open or a read fails.
bool fMayorBloqueado(clsConexionBD& con, const QString& tabla, const QString& campo, const QString& condicion,
                     const QVariantList& valores, QVariant& mayor, const QString& sqlBloqueo = QString(),
                     const QVariantList& valoresBloqueo = {});

// A read whose rows stay locked until the unit ends (PostgreSQL SELECT … FOR UPDATE; on
// SQLite the unit's write lock already holds the whole file). For read-modify-write rules
// that fSiguienteNumero does not cover. False when no unit is open or the read fails.
bool fLeeBloqueando(clsConexionBD& con, const QString& sql, const QVariantList& valores,
                    QVector<QVector<QVariant>>& filas);
// Before a read of the highest value of `tabla` inside the unit, on PostgreSQL: the row that
// `sqlBloqueo` reads locked until the unit ends, or, without one, the whole table. True on
// SQLite; false when the lock cannot be had (or that read gives no row).
bool fBloqueaParaMayor(clsConexionBD& con, const QString& tabla, const QString& sqlBloqueo,
                       const QVariantList& valoresBloqueo);

// The write lock of the file that `tablaOEsquema` names ("f02.Tratamientos", "f02" or "tablas"
// on the server) taken inside the caller's unit and held until the outermost unit ends; a plain
// table name is the connection's own file, locked when the unit began. True on SQLite (the
// unit's BEGIN IMMEDIATE holds every attached file); false when no unit is open or the lock
// could not be had within the wait (3260: the unit is refused and must roll back).
bool fBloqueaFichero(clsConexionBD& con, const QString& tablaOEsquema);
// fEsFicheroExplotacion and fSqlBloqueoFichero, the farm files and their lock, are in EsquemaBD.h.

// Removes the super-journals beside this connection's files that no journal names (left by a
// crash in the middle of a commit over several files); SQLite only, outside a unit. It works
// under the write lock on every file of the connection, which keeps out any other commit of the
// program (each holds the shared files). Returns how many went.
int fQuitaSuperDiariosHuerfanos(clsConexionBD& con);
