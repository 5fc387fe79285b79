#pragma once
// The database server's own tools (pg_dump, pg_restore, psql) as child programs: found on PATH,
// started with an argument list (never through a shell), their exit code and error output
// checked. They reach the server through the data folder's connection text without any
// password: the server library's own sources (pgpass, the service file, PGPASSWORD) reach them
// as they reach the program, and a password asked at start goes to a pgpass file of mode 0600 in
// a private folder, named to that one child by PGPASSFILE and removed when it ends.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The connection text of a server data folder ("pgsql:host=… dbname=…", a file part "/Empresas.db"
// left out) for the tools' --dbname, without any password; the log-on user of the session is
// added when the text names none.
QString fConexionHerramientas(const QString& carpetaServidor);

// Runs `programa` with `argumentos` and waits for it, the event loop running meanwhile (the
// child is killed when the program ends first, so it never finishes work on its own). True
// when it ended with code 0; otherwise `error` holds what it wrote to its error output (or why
// it could not start). `salida` receives what it wrote to its standard output.
bool fEjecutaHerramienta(const QString& programa, const QStringList& argumentos, QString& error,
                         QByteArray* salida = nullptr);

class clsConexionBD;

// The schemas of the installation in the server database (empresas, tablas and the farms'
// fNN), in order, read through `con`; false on a database error.
bool fEsquemasServidor(clsConexionBD& con, QStringList& esquemas);

// A schema name that the tools may be given (lower-case letters, digits and "_").
bool fEsquemaValido(const QString& esquema);
