#pragma once
// The catalogue of forms of the companion program (table Formulario of the farms file).

#include <QString>
#include <QStringList>

// Adds the forms the catalogue lacks; rows already there are left as they are.
void pCargaFormularios();
// Type descriptor of a form (five lines of XML); `sangrado` indents its two inner lines.
QString fVbTypeFormulario(const QString& codigo, bool sangrado = false);
// Codes of the catalogue, in the order they are inserted.
QStringList fCodigosFormularios();
