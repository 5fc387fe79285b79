#pragma once
// The schema calls a benchmark's data folder is made with; what they have to tell the user is of
// no use here (a folder that could not be made is a false answer).

#include <QString>

#include "common/Avisos.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"

inline bool fCreaInstalacionBench(const QString& carpeta) {
    clsAvisos avisos;
    return fCreaInstalacion(carpeta, avisos);
}

inline void pActualizaEstructuraBench() {
    clsAvisos avisos;
    pActualizaEstructura(avisos);
}

inline void pCreaBaseExplotacionBench(const QString& codigo, bool& ok) {
    clsAvisos avisos;
    pCreaBaseExplotacion(codigo, ok, avisos);
}
