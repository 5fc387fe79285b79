#pragma once
// Passwords of network accounts from the user's ~/.netrc (or $NETRC), read only when the file
// belongs to the user and no one else may read it (mode 0600 or stricter), as ftp and curl
// read it. Nothing here writes, logs or shows a password.

#include <QString>

// The password of `usuario` on `maquina` ("machine … login … password …", or the "default"
// entry); false when the file is missing, readable by others, or has no such entry.
bool fClaveNetrc(const QString& maquina, const QString& usuario, QString& clave);
