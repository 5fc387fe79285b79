/*
 * Shows the result messages of a history repair, each with a single accept button: one per refused
 * code, so an empty list shows nothing, or one for a failed run.
 */
#include "maintenance/ui/MensajesHistorico.h"

#include "common/Mensajes.h"

void pMuestraRechazosHistorico(const QStringList& codigos) {
    for (const QString& c : codigos)
        fMuestraMensaje(QStringLiteral("No se ha podido actualizar el crotal...: ") + c, QStringLiteral("ERROR"),
                        Icono::Error, QString(), QString(), Boton::Aceptar);
}

void pMuestraErrorHistorico(const QString& descripcion) {
    fMuestraMensaje(QStringLiteral("Error al Regenerar el Histórico.\r") + descripcion, QStringLiteral("ERROR"),
                    Icono::Error, QString(), QString(), Boton::Aceptar);
}
