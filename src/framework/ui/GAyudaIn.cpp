/*
 * Sends the inherited list's pick to gCodigoAyuda by overriding pPonEleccion.
 */
#include "framework/ui/GAyudaIn.h"

#include "framework/RutinasForm.h"

GAyudaIn::GAyudaIn(QWidget* parent) : GAyudaI2(parent) { setObjectName(QStringLiteral("GAyudaIn")); }

void GAyudaIn::pPonEleccion(const QString& codigo) { gCodigoAyuda = codigo; }
