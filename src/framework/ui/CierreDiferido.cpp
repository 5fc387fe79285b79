/*
 * Posts the close with a zero timer; it is dropped if the window or its frame has gone by then.
 */
#include "framework/ui/CierreDiferido.h"

#include <QPointer>
#include <QTimer>

#include "framework/ui/clsVentanaDatos.h"

void pCierraEnSeguida(clsVentanaDatos& ventana) {
    QPointer<QWidget> marco(ventana.fMarco());
    QTimer::singleShot(0, &ventana, [marco] {
        if (marco) marco->close();
    });
}
