#pragma once
// The saves of the field registers' master tables that draw a code or a number: a product
// whose proposed free code another user took meanwhile takes the next free one, and a new plot
// of the farm's land-availability types takes the farm's highest number + 1, each inside the
// save's own unit of work.

#include <QString>
#include <QStringList>
#include <QVariantList>

// Stores a product (Producto, shared tables) in one unit: the row of elCodigo deleted and the row
// inserted whole. With propuesto (the code was proposed as the first free one) a code that
// exists by now is proposed again inside the unit; codigo gives the code stored. False with the
// Jet error number and the back-end's text; nothing is changed then.
bool fGuardaProducto(const QString& elCodigo, bool propuesto, const QStringList& columnas, QVariantList valores,
                     QString& codigo, int& error, QString& descripcion);

// Stores a plot of TiposDisponibilidad (farm file) in one unit: a new one (nuevo) takes as
// Numero the highest of the working farm's plots + 1; numero gives the number stored.
bool fGuardaTipoDisponibilidad(const QString& elCodigo, bool nuevo, const QStringList& columnas, QVariantList valores,
                               qint64& numero, int& error, QString& descripcion);
