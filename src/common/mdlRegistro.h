#pragma once
// Settings of the desktop read the way the program asks for them: a root key, a key path and
// a value name. The desktop keeps the program that opens a kind of link (the key
// "mailto\shell\open\command" under the classes root) as its default handler of that scheme.

#include <QString>
#include <QVariant>

namespace RaizRegistro {
constexpr qint64 ClasesRaiz = 0x80000000LL;  // HKEY_CLASSES_ROOT
constexpr qint64 UsuarioActual = 0x80000001LL;
constexpr qint64 Maquina = 0x80000002LL;
}  // namespace RaizRegistro

// The value, or an empty value when the key or the value is missing. Under the classes root,
// "<scheme>\shell\open\command" answers the command line of the desktop's default program for
// the scheme (its Exec line), or its desktop name when the entry cannot be read.
QVariant fLeeValorRegistro(qint64 raiz, const QString& clave, const QString& valor);
