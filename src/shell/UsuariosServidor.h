#pragma once
// Users of the program on the database server: each saved user gets a role of its own on the
// server. The program keeps connecting with the installation's configured credentials; the
// role carries no password.

#include <QString>

// True when `nombre` can name a server role (no quotes, dots or control characters).
bool fNombreRolValido(const QString& nombre);
// Creates the role of `login` and, when the installation names one, adds it to the users' role.
// Errors are ignored (an existing role makes the creation fail). Nothing on the embedded back-end.
void pCreaIniSesion(const QString& login);
