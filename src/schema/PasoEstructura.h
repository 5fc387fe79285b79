#pragma once
// One numbered step of the upgrade of the farm's files: its number, its name in the log and what
// it does. Below the upgrade's step list (ActualizaEstructura) and the groups' steps (PasosGrupos).
// A step that has something to tell the user (a table it could not make) adds it to the run's
// notices, which the start-up shows once the run has ended.
//
// Most steps are data: the declared tables they make when missing, the columns they add to a
// table that lacks its guard column, the declared indexes they make. A step that does more
// names its procedure; a step may be both, the data first.

#include <QString>
#include <QStringList>
#include <QVector>
#include <initializer_list>

#include "schema/DeclaracionTabla.h"

class clsAvisos;

struct clsPasoEstructura {
    int numero = 0;
    const char* nombre = nullptr;
    void (*accion)() = nullptr;
    void (*accionAvisos)(clsAvisos&) = nullptr;

    // Declared tables made when missing (the others keep their rows), each by itself.
    QStringList tablas;
    // Columns added, all or nothing, to each of `tablasColumnas` (in `ficheroColumnas`) that
    // exists and lacks the guard column.
    char ficheroColumnas = 0;
    QStringList tablasColumnas;
    QString guarda;
    QVector<clsColumnaDecl> columnas;
    // Declared indexes of `tablaIndices` made when missing.
    QString tablaIndices;
    QStringList indices;

    clsPasoEstructura() = default;
    clsPasoEstructura(int n, const char* nom) : numero(n), nombre(nom) {}
    clsPasoEstructura(int n, const char* nom, void (*a)()) : numero(n), nombre(nom), accion(a) {}
    clsPasoEstructura(int n, const char* nom, void (*a)(clsAvisos&)) : numero(n), nombre(nom), accionAvisos(a) {}

    clsPasoEstructura& conTablas(std::initializer_list<const char*> nombres);
    clsPasoEstructura& conColumnas(char fichero, std::initializer_list<const char*> enTablas, const char* columnaGuarda,
                                   const QVector<clsColumnaDecl>& nuevas);
    clsPasoEstructura& conIndices(const char* tabla, std::initializer_list<const char*> nombres);

    void pEjecuta(clsAvisos& avisos) const;
};
