#pragma once
// Users' passwords and access codes. A password is never stored: the users table keeps a
// salted PBKDF2 digest of it, checked in constant time. fCodificaClave is the eight-letter
// coding that seals a user's row.

#include <QByteArray>
#include <QString>

// Stored form of a password: "PBKDF2-SHA256$<iterations>$<salt>$<digest>" (salt and digest in
// base 64), a new random salt on every call.
QString fResumenClave(const QString& clave);
// True when `clave` gives the stored form `resumen`. Anything that is not a stored form of
// fResumenClave (empty, an old eight-letter code) never matches.
bool fVerificaClave(const QString& clave, const QString& resumen);
// True when the text has the stored form of fResumenClave.
bool fEsResumenClave(const QString& texto);
// Comparison whose time does not depend on where the texts differ.
bool fIgualesTiempoConstante(const QByteArray& a, const QByteArray& b);

// The eight-letter code of four texts (letters A to Y, capitals or small letters).
void fCodificaClave(const QString& texto1, const QString& texto2, const QString& texto3,
                    const QString& texto4, QString& codigo);
// The seal of a user's row: the code of the login, the stored password, the level and the
// fixed sealing text.
QString fSelloUsuario(const QString& login, const QString& claveGuardada, const QString& nivel);
