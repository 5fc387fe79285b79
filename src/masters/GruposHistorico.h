#pragma once
// The ten criterion groups over the farm's history (HistGana) that the windows choosing entry or
// exit lines share: breed (Campo 0), origin (5), cause (10), lot (15), entry guide (20), exit
// guide (25), entry date (30), birth date (33), exit date (36) and provisional exit guide of an
// animal still in the census (39), each a mode field and its value fields.

#include <QVector>

#include "framework/CriteriosListado.h"

// Campo(0) ... Campo(43).
constexpr int kCamposHistorico = 44;
QVector<clsGrupoCriterio> fGruposHistorico();
// The first three of them, which other selections over the history begin with too: breed (Campo
// k), origin (k + 5) and entry cause (k + 10), with the mode list `opciones` (none when empty).
QVector<clsGrupoCriterio> fGruposAltaHistorico(int k, const QString& opciones);
