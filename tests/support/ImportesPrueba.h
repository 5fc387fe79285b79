#pragma once
// The amounts a person types into a window's number field and the way each must go round: typed
// through the widgets, saved, read back from the file to the last decimal, and shown again when
// the record is opened once more. A window family's test fills one tVueltaImporte with the steps
// of its window and runs the shared table through it (QtTest `_data()` + one test function).

#include <QString>
#include <QVariantList>
#include <functional>

class clsConexionBD;

namespace importes {

// What one window does with an amount.
struct tVueltaImporte {
    // Opens the window on a new record, fills what the save needs and leaves the focus in the
    // amount's field.
    std::function<void()> pAbre;
    // Saves as the user does (the amount is typed and its field left already).
    std::function<void()> pGuarda;
    // The value the file holds for the saved record.
    std::function<double()> fGuardado;
    // Opens the saved record again and gives the text its amount field shows.
    std::function<QString()> fMostrado;
};

// The number the first row of a query gives, as the file holds it (NaN when there is no row or
// it is null, so the comparison fails).
double fNumeroGuardado(clsConexionBD& con, const QString& sql, const QVariantList& valores = {});

// The table: "tecleado" (the text typed: "250,5", "1.250,25", "0,05", "3"), "valor" (the number
// it is) and "mostrado" (what a field written with `decimales` decimals and thousands marks shows
// for it; 0: a whole format that shows the decimals the value has; -1: the plain number, as typed
// without thousands marks).
void pTablaImportes(int decimales);
// One more row of a family's own after the table (a case its window alone meets).
void pFilaImporte(const char* nombre, const QString& tecleado, double valor, const QString& mostrado);
// The text typed into the focused field as a person does, and the field left with Tab. A point
// typed key by key becomes the decimal mark in a number field, so a text with thousands marks is
// pasted, as a person brings it from another program.
void pTecleaImporte(const QString& texto);
// The current row of the table through the window: opened, typed, saved, the stored value and
// the value shown on reopening compared with the row's.
void pCompruebaVuelta(const tVueltaImporte& vuelta);

}  // namespace importes
