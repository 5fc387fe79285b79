#pragma once

#include <QString>

#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"

// The text of the connection's last error: its description, else the text of its number; never
// empty, so that a read that failed is told as such and not as a value that is not there.
inline QString fTextoErrorConexion(const clsConexionBD& con) {
    return con.fUltimaDescripcion().isEmpty() ? fTextoErrorBD(con.fUltimoError()) : con.fUltimaDescripcion();
}
