/*
 * Builds a group box with three radio buttons, hands them back through the caller's array in the
 * index order fMuertesElegidas reads, and checks the last one at the start.
 */
#include "herd/ui/CajaMuertes.h"

#include <QGroupBox>
#include <QVBoxLayout>

QGroupBox* fCajaMuertes(QWidget* padre, QRadioButton* (&rdoMuertes)[3]) {
    auto* caja = new QGroupBox(padre);
    auto* l = new QVBoxLayout(caja);
    const char* textos[] = {"Muertes", "No Muertes", "Todos"};
    for (int i = 0; i < 3; ++i) {
        rdoMuertes[i] = new QRadioButton(QString::fromUtf8(textos[i]), caja);
        rdoMuertes[i]->setObjectName(QStringLiteral("rdoMuertes_") + QString::number(i));
        l->addWidget(rdoMuertes[i]);
    }
    rdoMuertes[2]->setChecked(true);
    return caja;
}
