#pragma once
// One unit of work over a farm connection: every save of the program is one. The outermost unit
// begins with the write lock (SQLite BEGIN IMMEDIATE, which covers the attached files; on
// PostgreSQL a transaction), so a read made inside it is never overtaken by another writer. A
// unit opened while another is open on the same connection is a savepoint that rolls back
// alone. fConfirma() commits; the destructor rolls back unless the unit was confirmed.
//
// Numbers (sheets, documents, prescriptions, invoices, farm codes) are drawn inside a unit
// through fSiguienteNumero or, where the rule is more than "add one", through a locking read
// (fLeeBloqueando) followed by the update. No code reads a counter and writes it back by hand.

#include <QString>
#include <QVariant>
#include <QVector>

class clsConexionBD;

class UnidadTrabajo {
public:
    explicit UnidadTrabajo(clsConexionBD& conexion);
    // A unit that writes only the session's own work tables (clsConexionBD::fCreaTablaSesion):
    // all or nothing like any other, but the outermost takes no write lock on the files, so a
    // listing being filled never waits for another user's save nor holds one back.
    struct SoloSesion {};
    UnidadTrabajo(clsConexionBD& conexion, SoloSesion);
    ~UnidadTrabajo();
    UnidadTrabajo(const UnidadTrabajo&) = delete;
    UnidadTrabajo& operator=(const UnidadTrabajo&) = delete;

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

// Removes the super-journals beside this connection's files that no journal names (left by a
// crash in the middle of a commit over several files); SQLite only, outside a unit. It works
// under the write lock on every file of the connection, which keeps out any other commit of the
// program (each holds the shared files). Returns how many went.
int fQuitaSuperDiariosHuerfanos(clsConexionBD& con);
