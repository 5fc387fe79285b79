#pragma once
// What the tests of the register and annex-sheet consultations share: the task panel's item
// clicked, a grid row clicked, a grid column's texts, the record window once its first
// activation has run, the period prompt answered and the grid's pop-up menu taken as a user does.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>

#include "registers/ui/clsConsultaRegistro.h"

class clsReportControl;

// A click on the task panel's item of that position (1 "Nuevo" ... 8 "Salir").
void pAccionConsulta(clsConsultaRegistro* v, int posicion);
// A click on the grid's row (in the cell of that column). False when the row is not shown.
bool fClicFilaConsulta(clsConsultaRegistro* v, int fila, int columna = 0);
// The texts of a grid column, row by row.
QStringList fColumnaConsulta(clsConsultaRegistro* v, int columna);
// The period prompt (FFechas) answered once it shows: the two days and "Aceptar", or closed.
void pRespondePeriodo(const QString& desde, const QString& hasta, bool acepta);

// A right click on a grid as the window system hands it over: the pop-up menu's title and
// entries, its second entry taken with the keys, and the title of the print preview it opened
// (closed); `paginas` the preview's pages.
void pMenuGridConsulta(clsReportControl* grid, QString& menu, QString& entradas, QString& vista,
                       int* paginas = nullptr);

// The record window of class T shown, once its first activation has focused its first field.
template <class T>
T* fFichaConsulta() {
    T* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) f = v;
    for (int i = 0; f && f->PrimeraVez && i < 100; ++i) QTest::qWait(20);
    return f;
}
