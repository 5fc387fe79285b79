/*
 * Saves a pen by deleting its old row and inserting the new one in a single unit of work, so a
 * refused insert also takes back the delete.
 */
#include "herd/Lotes.h"

#include "common/Mensajes.h"
#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

bool fGuardaLote(const QString& elCodigo, const QString& codigo, const QString& nombre, const QString& abreviatura,
                 const QString& tolva, int& error, QString& descripcion) {
    clsConexionBD& con = gConTablas();
    error = 0;
    descripcion.clear();
    auto falla = [&]() {
        error = con.fUltimoError() ? con.fUltimoError() : ErrorBD::Desconocido;
        descripcion = con.fUltimaDescripcion();
        return false;
    };
    // Must be declared before unidad: locals are destroyed in reverse order, so the unit has ended
    // by the time this one goes.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return falla();
    if (!elCodigo.trimmed().isEmpty() && !con.fEjecuta(QStringLiteral("DELETE FROM Lotes ") + elCodigo)) return falla();
    if (!con.fEjecuta(QStringLiteral("INSERT INTO Lotes (Codigo, Nombre, Abreviatura, Tolva) VALUES (?, ?, ?, ?)"),
                      {codigo, nombre, abreviatura, tolva}))
        return falla();
    if (!unidad.fConfirma()) return falla();
    return true;
}
