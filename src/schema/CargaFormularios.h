#pragma once
// The catalogue of forms of the companion program (table Formulario of the farms file).

#include <QString>
#include <QStringList>

class clsAvisos;

// Adds the forms the catalogue lacks; rows already there are left as they are.
// A form that could not be added is told in `avisos`; the others are added all the same.
void pCargaFormularios(clsAvisos& avisos);
// Type descriptor of a form (five lines of XML); `sangrado` indents its two inner lines.
QString fVbTypeFormulario(const QString& codigo, bool sangrado = false);
// Codes of the catalogue, in the order they are inserted.
QStringList fCodigosFormularios();
