/*
 * Creates the progress bar and the total label of a search and places both on one row of the grid.
 */
#include "framework/ui/ProgresoTotal.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

void pPonProgresoTotal(QWidget* padre, QGridLayout* rejilla, int fila, int columna, int anchoProgreso,
                       int columnaTotal, int anchoTotal, QProgressBar*& Progreso, QLabel*& lblTotal) {
    // Both references are overwritten with new widgets that belong to padre; the caller uses them
    // to update the figures.
    Progreso = new QProgressBar(padre);
    Progreso->setObjectName(QStringLiteral("Progreso"));
    Progreso->setMaximumHeight(14);
    Progreso->setValue(0);
    rejilla->addWidget(Progreso, fila, columna, 1, anchoProgreso);
    lblTotal = new QLabel(QStringLiteral("Total 0"), padre);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    rejilla->addWidget(lblTotal, fila, columnaTotal, 1, anchoTotal);
}
