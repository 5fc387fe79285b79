#include "clsEscriturasPrueba.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "common/Globales.h"
#include "schema/CreaInstalacion.h"

std::unique_ptr<clsDatosPrueba> fInstalacionAbierta(MotorBD motor, QString& error) {
    auto datos = std::make_unique<clsDatosPrueba>(motor);
    if (!datos->fValida()) {
        error = datos->fError();
        return nullptr;
    }
    if (!fCreaInstalacionSinAvisos(datos->fCarpeta())) {
        error = QStringLiteral("fCreaInstalacion");
        return nullptr;
    }
    if (!datos->fAbreSesion(QStringLiteral("99"))) {
        error = QStringLiteral("fAbreSesion 99");
        return nullptr;
    }
    return datos;
}

namespace {
// The schema of the table: the session's own for a work table of the session, else the handle's file.
QString fEsquemaTabla(const clsConexionBD& con, const QString& tabla) {
    if (!con.fEsTablaSesion(tabla)) return con.mEsquema();
    return con.fMotor() == MotorBD::SQLite ? QStringLiteral("temp") : QStringLiteral("pg_temp");
}
}  // namespace

bool fRechazaEscrituras(clsConexionBD& con, const QString& tabla, const QString& evento, const QString& cuando) {
    QSqlQuery q(con.fBaseQt());
    const QString esquema = fEsquemaTabla(con, tabla);
    bool ok;
    if (con.fMotor() == MotorBD::SQLite) {
        ok = q.exec(QStringLiteral("CREATE TRIGGER %1.tr_rechazo BEFORE %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, "
                                   "'rechazado'); END")
                        .arg(esquema, evento, tabla,
                             cuando.isEmpty() ? QString() : QStringLiteral("WHEN ") + cuando));
    } else {
        ok = q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION public.pradomar_rechazo() RETURNS trigger LANGUAGE "
                                   "plpgsql AS $$BEGIN RAISE EXCEPTION 'rechazado'; END$$")) &&
             q.exec(QStringLiteral("CREATE TRIGGER tr_rechazo BEFORE %1 ON %2.%3 FOR EACH ROW %4 EXECUTE FUNCTION "
                                   "public.pradomar_rechazo()")
                        .arg(evento, esquema, tabla,
                             cuando.isEmpty() ? QString() : QStringLiteral("WHEN (") + cuando + QLatin1Char(')')));
    }
    if (!ok) qWarning() << q.lastError().text();
    return ok;
}

void pQuitaRechazo(clsConexionBD& con, const QString& tabla) {
    QSqlQuery q(con.fBaseQt());
    const QString esquema = fEsquemaTabla(con, tabla);
    if (con.fMotor() == MotorBD::SQLite)
        q.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_rechazo").arg(esquema));
    else
        q.exec(QStringLiteral("DROP TRIGGER IF EXISTS tr_rechazo ON %1.%2").arg(esquema, tabla));
}

bool fFicheroGranjaIlegible(MotorBD motor, const clsDatosPrueba& datos, const QString& codigo) {
    if (motor == MotorBD::PostgreSQL)
        return gConFiches().fEjecuta(QStringLiteral("CREATE SCHEMA f") + codigo) &&
               gConFiches().fEjecuta(QStringLiteral("CREATE TABLE f%1.Ganado (Codigo varchar(20))").arg(codigo));
    QFile f(datos.fRuta(QStringLiteral("Fiches%1.db").arg(codigo)));
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'x')) == 4096;
}

bool fQuitaFicheroGranja(MotorBD motor, const clsDatosPrueba& datos, const QString& codigo) {
    if (motor == MotorBD::PostgreSQL)
        return gConFiches().fEjecuta(QStringLiteral("DROP SCHEMA f%1 CASCADE").arg(codigo));
    return QFile::remove(datos.fRuta(QStringLiteral("Fiches%1.db").arg(codigo)));
}
