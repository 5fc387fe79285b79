#pragma once
// The list of every group of tables declared in this module.

#include <QVector>

#include "schema/DeclaracionTabla.h"

// Appends the declarations of every group of this module (certification, treatments, costs,
// dams, documents, field registers, subsidies, farm options, food chain, weighings, work tables).
void pDeclaraTablasGrupos(QVector<clsTablaDecl>& tablas);
