#pragma once
// Pieces the network clients (mail, FTP) share: a server given as "host[:port]", and the
// control characters that must never reach a protocol's commands.

#include <QString>

// The host and port of "host[:port]" (a name, an IPv4 address or an IPv6 one in brackets);
// `defecto` when no port is given. False when the text is not one.
bool fHostPuerto(const QString& servidor, int defecto, QString* host, int* puerto);
// True when the text holds a control character (line breaks and separators included).
bool fTieneCaracterControl(const QString& texto);
