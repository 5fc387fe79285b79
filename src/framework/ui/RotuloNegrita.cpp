#include "framework/ui/RotuloNegrita.h"

#include <QLabel>

QLabel* fRotuloNegrita(const QString& texto, QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    return l;
}
