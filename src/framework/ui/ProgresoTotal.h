#pragma once
// The progress of a search and its total on a row of a query window's filter grid: the thin
// bar "Progreso" at 0 and the label "Total 0" (lblTotal), both in `padre`, the grid's panel.

#include "framework/ui/ClasesQt.h"

// The bar at (`fila`, `columna`) over `anchoProgreso` columns; the total at (`fila`,
// `columnaTotal`) over `anchoTotal` columns.
void pPonProgresoTotal(QWidget* padre, QGridLayout* rejilla, int fila, int columna, int anchoProgreso,
                       int columnaTotal, int anchoTotal, QProgressBar*& Progreso, QLabel*& lblTotal);
