#pragma once
// Small helpers shared by the declarations of the table groups: a declaration whose catalogue
// row is written differently from the usual form, and the list of every group.

#include <QString>
#include <QStringList>
#include <QVector>

#include "schema/Esquema.h"

// The declaration with the catalogue row given field by field.
clsTablaDecl fTablaFila(const QString& nombre, char fichero, const QVector<clsColumnaDecl>& columnas,
                        const QStringList& clave, const QString& filaFichero, const QString& filaPK,
                        const QString& filaRapido, const QString& filaIndice);

// Appends the declarations of every group of this module (certification, treatments, costs,
// dams, documents, field registers, subsidies, farm options, food chain, weighings, work tables).
void pDeclaraTablasGrupos(QVector<clsTablaDecl>& tablas);
