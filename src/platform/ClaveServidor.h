#pragma once
// The log-on to the data server. A server data folder ("pgsql:host=… port=… dbname=… user=…",
// or "service=…") never holds a password: the server library takes it from its own sources
// (~/.pgpass or PGPASSFILE, the service file, PGPASSWORD); when the server still asks for one it
// is asked once through the prompt installed here and kept in memory only
// (clsConexionBD::sClaveServidor). No password is logged, shown or stored.

#include <QString>
#include <functional>

// The prompt: given the server (without any password), true and the password typed, or false.
using FnPideClaveServidor = std::function<bool(const QString& servidor, QString& clave)>;
void pInstalaPideClaveServidor(FnPideClaveServidor fn);
const FnPideClaveServidor& fPideClaveServidor();

// A server path without any "password=" it may hold; any other path as it is.
QString fSinClaveServidor(const QString& ruta);
// The connection part of a server path, without the password, for messages.
QString fTextoServidor(const QString& ruta);
// True when the server's refusal is about the password.
bool fEsErrorDeClave(const QString& texto);
