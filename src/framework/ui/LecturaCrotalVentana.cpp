/*
 * Runs the two ear-tag reading routines on behalf of a window, passing the arguments through and
 * showing the notice they leave before returning to the caller.
 */
#include "framework/ui/LecturaCrotalVentana.h"

#include "common/LecturaCrotal.h"
#include "common/Mensajes.h"

namespace {
void pMuestraAviso(const QString& aviso) {
    if (!aviso.isEmpty())
        fMuestraMensaje(aviso, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar, 0);
}
}  // namespace

bool fLeeCrotalVentana(QString& lectura, QString& codigo, QString& fechaNac, QString& sexo, QString& raza,
                       bool sinSuprimir, QString& resto) {
    QString aviso;
    // The result is kept apart from the notice: showing one does not turn the reading into a
    // failure, so callers must go by the returned value.
    const bool leido = fLeeCrotalLector(lectura, codigo, fechaNac, sexo, raza, sinSuprimir, resto, aviso);
    pMuestraAviso(aviso);
    return leido;
}

void pDesglosaFechaSexoRazaVentana(const QString& lectura, QString& fechaNac, QString& sexo, QString& raza,
                                   bool& correcto) {
    QString aviso;
    pDesglosaFechaSexoRaza(lectura, fechaNac, sexo, raza, correcto, aviso);
    pMuestraAviso(aviso);
}
