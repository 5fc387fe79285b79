#include "health/treatments/ui/OpcionesTratamientos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

QGroupBox* fGrupoMedicacion(QWidget* padre, QRadioButton* (&rdoMedicacion)[3]) {
    auto* grupo = new QGroupBox(QStringLiteral(" Tipo de medicación "), padre);
    auto* capa = new QHBoxLayout(grupo);
    capa->setContentsMargins(4, 0, 4, 0);
    static const char* const textos[3] = {"Preventiva ", "Curativo", "Todos"};
    for (int i = 0; i < 3; ++i) {
        rdoMedicacion[i] = new QRadioButton(QString::fromUtf8(textos[i]), grupo);
        rdoMedicacion[i]->setObjectName(QStringLiteral("rdoMedicacion") + QString::number(i));
        capa->addWidget(rdoMedicacion[i]);
    }
    return grupo;
}

void pAjustaOpciones(QWidget* ventana) {
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void pPonTotalProgreso(QWidget* padre, QGridLayout* rejilla, int fila, int columna, int anchoProgreso,
                       QLabel*& lblTotal, QProgressBar*& Progreso) {
    lblTotal = new QLabel(QStringLiteral("Total 0"), padre);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    rejilla->addWidget(lblTotal, fila, columna);
    Progreso = new QProgressBar(padre);
    Progreso->setObjectName(QStringLiteral("Progreso"));
    Progreso->setMaximumHeight(14);
    Progreso->setValue(0);
    rejilla->addWidget(Progreso, fila, columna + 1, 1, anchoProgreso);
}
