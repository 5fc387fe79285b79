#pragma once
// The screen rows of the ten history criterion groups (masters/GruposHistorico.h), top to
// bottom: the label of each group and its mode field.

#include <QVector>

#include "framework/ui/clsVentanaCriterios.h"

inline const QVector<clsFilaCriterio>& fFilasHistorico() {
    static const QVector<clsFilaCriterio> filas = {
        {0, "Raza.....................:"},   {5, "Procedencia.........:"},    {10, "Causa...................:"},
        {15, "Lote......................:"}, {20, "Guía de Alta..........:"}, {25, "Guía de Baja........:"},
        {39, "Guía provisional"},            {30, "Fecha Alta.............:"}, {33, "Fecha Nacimiento.:"},
        {36, "Fecha de Baja.......:"}};
    return filas;
}
