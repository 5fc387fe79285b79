/*
 * Two single-value queries: the result comes back as text through the reference, and the bool says
 * whether it was obtained.
 */
#include "shell/DatosTurno.h"

#include "common/Globales.h"
#include "platform/clsConexionBD.h"

bool fCuentaAnimalesSexo(const QString& sexo, QString& cuenta) {
    return gConFiches().fDameValor(QStringLiteral("SELECT Count(Codigo) AS Cuenta FROM Ganado Where Macho = ?"), {sexo},
                                   cuenta);
}

bool fFechaUltimaCopia(QString& valor) {
    clsConexionBD& con = gConTablas();
    // A closed connection gives false without a query.
    return con.fEstaAbierta() && con.fDameValor(QStringLiteral("Select Fecha from Copias order by Fecha desc"), valor);
}
