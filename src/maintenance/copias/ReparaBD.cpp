/*
 * Vacuums and reindexes one schema of the server database, and lists the schemas this can be done
 * to. Both entry points open a connection of their own through fAbreServidor, which refuses a data
 * folder that is not on a server, and report connection failures through fFalla, so that the
 * caller gets the number and text of the connection at fault.
 */
#include "maintenance/copias/ReparaBD.h"

#include "common/Globales.h"
#include "maintenance/copias/HerramientasServidor.h"
#include "platform/clsConexionBD.h"

namespace {

bool fFalla(clsErrorCopia& error, const clsConexionBD& con) {
    error.numero = con.fUltimoError() ? con.fUltimoError() : ErrorBD::Desconocido;
    error.descripcion = con.fUltimaDescripcion();
    return false;
}

// A connection of its own to the server database.
bool fAbreServidor(clsConexionBD& con, clsErrorCopia& error) {
    const QString datos = fCarpetaDatos();
    if (!clsConexionBD::fEsRutaServidor(datos)) {
        error.numero = ErrorBD::NoSePuedeAbrir;
        error.descripcion = QStringLiteral("Los datos no están en un servidor");
        return false;
    }
    return con.fAbreBD(fRutaEnCarpeta(datos, QStringLiteral("Empresas") + fExtensionBD())) || fFalla(error, con);
}

}  // namespace

bool fEsquemasReparables(QStringList& esquemas, clsErrorCopia& error) {
    esquemas.clear();
    error = clsErrorCopia();
    clsConexionBD con;
    if (!fAbreServidor(con, error)) return false;
    return fEsquemasServidor(con, esquemas) || fFalla(error, con);
}

bool fReparaEsquema(const QString& esquema, clsErrorCopia& error) {
    error = clsErrorCopia();
    // The name goes unquoted into the statements below, so it is checked before a connection is
    // opened.
    if (!fEsquemaValido(esquema)) {
        error.numero = ErrorBD::TablaErronea;
        error.descripcion = QStringLiteral("No existe la base de datos ") + esquema;
        return false;
    }
    clsConexionBD con;
    if (!fAbreServidor(con, error)) return false;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!con.fDameMatriz(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = ? ORDER BY tablename"), {esquema},
                         filas, n)) {
        // A false result without an error number is told as a missing database, not as a failed
        // query.
        if (con.fUltimoError()) return fFalla(error, con);
        error.numero = ErrorBD::TablaErronea;
        error.descripcion = QStringLiteral("No existe la base de datos ") + esquema;
        return false;
    }
    QStringList tablas;
    // The schema qualifies each table and inner quotes are doubled: a table a"b of f03 becomes
    // f03."a""b".
    for (const auto& f : filas)
        tablas << esquema + QStringLiteral(".\"") + f.value(0).toString().replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                      QLatin1Char('"');
    // each outside a transaction, as the server requires
    return (con.fEjecuta(QStringLiteral("VACUUM (ANALYZE) ") + tablas.join(QStringLiteral(", "))) &&
            con.fEjecuta(QStringLiteral("REINDEX SCHEMA ") + esquema)) ||
           fFalla(error, con);
}
