/*
 * Checks the first two fields of a window and then runs the terminal dialog registered in
 * gEnganches.
 */
#include "framework/ui/LecturaTerminal.h"

#include <QLineEdit>

#include "common/Enganches.h"
#include "framework/ui/clsVentanaDatos.h"

bool fPideTerminal(clsVentanaDatos& ventana, const QString& tipo, QStringList& crotales, bool& aceptado,
                   QString& fichero) {
    const auto& elige = gEnganches().frmDatTerminal;
    if (!elige) return false;
    for (int i : {0, 1}) {
        bool ok = true;
        ventana.LPVerifCampo(QStringLiteral("LostFocus"), i, ok);
        if (!ok) {
            ventana.Campo[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Cleared beforehand so that only the dialog can set it; returning true means the dialog ran,
    // not that it was accepted.
    aceptado = false;
    elige(crotales, aceptado, tipo, fichero);
    return true;
}
