#pragma once
// Declarations of one group of tables (see Esquema.h).

#include <QVector>

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasOpciones(QVector<clsTablaDecl>& tablas);
// The text a farm's exit documents print until the farm has its own.
QString fTextoBajaDefecto();
