/*
 * Makes a bold label owned by padre, with an object name only when one is given.
 */
#include "framework/ui/RotuloNegrita.h"

#include <QLabel>

#include "framework/ui/CabezaVentana.h"

QLabel* fRotuloNegrita(const QString& texto, QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    pNegrita(l);
    return l;
}
