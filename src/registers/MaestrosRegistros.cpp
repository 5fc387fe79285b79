/*
 * Saves a master record whose code or number may have to be chosen at the last moment. Both
 * functions open a unit of work, settle the key inside it, write it into their own copy of the
 * values and then replace the record and commit. The key finally used goes back through a
 * reference, because it may differ from the one the caller sent.
 */
#include "registers/MaestrosRegistros.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "masters/Fichas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

bool fFalla(clsConexionBD& con, UnidadTrabajo& unidad, int& error, QString& descripcion) {
    // An error already set by the caller is kept, such as the 3022 below. Otherwise the
    // connection's error is read before the rollback, which could change it.
    if (!error) {
        error = con.fUltimoError() ? con.fUltimoError() : 3146;
        descripcion = con.fUltimaDescripcion();
    }
    unidad.pAnula();
    return false;
}

// Finds a column whatever its letter case; -1 when it is absent.
int fIndice(const QStringList& columnas, const char* columna) {
    for (int i = 0; i < columnas.size(); ++i)
        if (columnas[i].compare(QLatin1String(columna), Qt::CaseInsensitive) == 0) return i;
    return -1;
}
}  // namespace

bool fGuardaProducto(const QString& elCodigo, bool propuesto, const QStringList& columnas, QVariantList valores,
                     QString& codigo, int& error, QString& descripcion) {
    error = 0;
    descripcion.clear();
    clsConexionBD& con = gConTablas();
    const int iCodigo = fIndice(columnas, "Codigo");
    // With index -1 value() gives an empty variant, so codigo comes out empty instead of failing.
    codigo = valores.value(iCodigo).toString();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return fFalla(con, unidad, error, descripcion);
    // On PostgreSQL the table lock lasts until the transaction ends and holds back other writers,
    // so a code found free stays free until the commit. A code the user typed is not looked for
    // here.
    if (propuesto && iCodigo >= 0) {
        // two users proposed the same free code: the second one takes the next
        if (con.fMotor() == MotorBD::PostgreSQL && !con.fEjecuta(S("LOCK TABLE Producto IN EXCLUSIVE MODE")))
            return fFalla(con, unidad, error, descripcion);
        if (con.fExiste(S("SELECT Codigo FROM Producto WHERE Codigo = ?"), {codigo})) {
            codigo = fPrimerCodigoLibre(S("Producto"), 4, false);
            if (codigo.isEmpty()) {
                error = 3022;
                return fFalla(con, unidad, error, descripcion);
            }
            // The row must carry the new code too, since the values and not codigo are what gets
            // stored.
            valores[iCodigo] = codigo;
        }
    }
    if (!fReemplazaFicha(con, S("Producto"), elCodigo, columnas, valores, error, descripcion)) {
        // fReemplazaFicha has received error and descripcion itself, so fFalla is not needed to
        // fill them.
        unidad.pAnula();
        return false;
    }
    if (!unidad.fConfirma()) return fFalla(con, unidad, error, descripcion);
    return true;
}

bool fGuardaTipoDisponibilidad(const QString& elCodigo, bool nuevo, const QStringList& columnas, QVariantList valores,
                               qint64& numero, int& error, QString& descripcion) {
    error = 0;
    descripcion.clear();
    clsConexionBD& con = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    const int iNumero = fIndice(columnas, "Numero");
    numero = valores.value(iNumero).toLongLong();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return fFalla(con, unidad, error, descripcion);
    if (nuevo && iNumero >= 0) {
        // Read inside the unit that stores the row, and per farm: if the farm's highest Numero is
        // 7, the new plot takes 8 whatever number the form sent.
        if (!fSiguienteMayor(con, S("TiposDisponibilidad"), S("Numero"), S("IdExp = ?"), {farm}, numero))
            return fFalla(con, unidad, error, descripcion);
        valores[iNumero] = numero;
    }
    // The empty code of a new plot means there is no earlier row to replace.
    if (!fGuardaFichaExplotacion(con, S("TiposDisponibilidad"), nuevo ? QString() : elCodigo, farm, columnas, valores,
                                 error, descripcion)) {
        unidad.pAnula();
        return false;
    }
    if (!unidad.fConfirma()) return fFalla(con, unidad, error, descripcion);
    return true;
}
