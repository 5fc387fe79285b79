#pragma once
// Opening an installation: the farms file of a data folder or server location for the lists of
// the login and the farm switch, and the server database that holds no installation yet, which
// the login offers to make.

#include <QString>
#include <memory>

class clsConexionBD;

enum class EstadoUbicacion {
    Abierta,         // its farms file is open
    SinInstalacion,  // a server database that holds none of the installation's schemas
    Error            // it does not open: `error` holds why (the server's own words), or is empty
};

// The farms file (Empresas) of `ubicacion`, opened on a connection of its own into `empresas`.
// `empresas` is left as it was unless the file opened.
EstadoUbicacion fAbreEmpresasUbicacion(const QString& ubicacion, std::shared_ptr<clsConexionBD>& empresas,
                                       QString& error);

// A server location whose database answers and holds none of the installation's schemas
// (empresas, tablas, fNN): a new installation may be made there.
bool fServidorSinInstalacion(const QString& ubicacion);

// The server location as the user reads it: without the file part and without any password.
QString fTextoUbicacion(const QString& ubicacion);
