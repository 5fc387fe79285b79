#pragma once
// Declarations of the sistema table group (see Esquema.h).

#include <QVector>

#include "schema/Esquema.h"

void pDeclaraTablasSistema(QVector<clsTablaDecl>& tablas);
