/*
 * Gives a program user a PostgreSQL role through a short-lived connection of its own; a name that
 * fails the check, or a farms location that is not on a server, ends the work before anything is
 * opened.
 */
#include "shell/UsuariosServidor.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include "common/AjustesInstalacion.h"
#include "common/Globales.h"

bool fNombreRolValido(const QString& nombre) {
    // A dot is refused because Qt's identifier quoting would split the name there into two quoted
    // parts.
    if (nombre.isEmpty() || nombre.size() > 63) return false;
    for (QChar c : nombre)
        if (c == QLatin1Char('"') || c == QLatin1Char('.') || c.category() == QChar::Other_Control) return false;
    return true;
}

void pCreaIniSesion(const QString& loginDado) {
    const QString login = loginDado.trimmed();
    if (!fNombreRolValido(login) || gRutaEmpresas().isEmpty() ||
        !clsConexionBD::fEsRutaServidor(gRutaEmpresas()))
        return;
    // A connection of its own, so that a statement refused here touches nothing of the session.
    clsConexionBD admin;
    if (!admin.fAbreBD(gRutaEmpresas()) || admin.fMotor() != MotorBD::PostgreSQL) return;
    QSqlDatabase db = admin.fBaseQt();
    const QString rol = db.driver()->escapeIdentifier(login, QSqlDriver::FieldName);
    QSqlQuery q(db);
    // The result is not checked: when the role already exists this fails, and the GRANT below
    // still adds it to the group.
    q.exec(QStringLiteral("CREATE ROLE ") + rol);
    const QString grupo = fRolUsuariosServidor();
    if (fNombreRolValido(grupo))
        q.exec(QStringLiteral("GRANT ") + db.driver()->escapeIdentifier(grupo, QSqlDriver::FieldName) +
               QStringLiteral(" TO ") + rol);
    admin.pCierraBD();
}
