#pragma once
// The farms-file tables the login, the rights, the farm switch and the users window read,
// created with the columns and sizes of the program's own declarations, for tests that run
// before the structure upgrade is part of the build.

#include <QString>

class clsConexionBD;

// Usuarios, Explotaciones, Empresa, Menu, Parametro and Tablas on the farms-file handle.
bool fCreaTablasSistema(clsConexionBD& empresas);
// Ganado (code and sex) on a farm-file handle.
bool fCreaTablaGanado(clsConexionBD& fiches);
// A farm row (Id without leading zero) and its company row.
bool fAnadeExplotacion(clsConexionBD& empresas, int id, const QString& nombre, const QString& comunidad = "1",
                       const QString& procesOpci17 = QString());
