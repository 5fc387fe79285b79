#pragma once
// A data folder made by the program's own first-start code (Empresas, Tablas, farm 99),
// with further farm files and the rows the login, the rights, the farm switch and the users
// window read.

#include <QString>
#include <QStringList>

class clsConexionBD;
class clsDatosPrueba;

// The installation of a new data folder, then an empty farm file for each code.
bool fPreparaInstalacion(clsDatosPrueba& datos, const QStringList& ficheros);

// Usuarios, Explotaciones, Empresa, Menu, Parametro and Tablas on the farms-file handle,
// when missing (with the columns and sizes of the program's declarations).
bool fCreaTablasSistema(clsConexionBD& empresas);
// Ganado (code and sex) on a farm-file handle.
bool fCreaTablaGanado(clsConexionBD& fiches);
// A farm row (Id without leading zero) and its company row.
bool fAnadeExplotacion(clsConexionBD& empresas, int id, const QString& nombre, const QString& comunidad = "1",
                       const QString& procesOpci17 = QString());
