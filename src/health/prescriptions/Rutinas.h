#pragma once
// Prescription numbers: a new number for a veterinarian and a date, the number a save keeps
// once it holds the write lock, and the latest prescription of a medicine.

#include <QString>

class clsAvisos;
class clsConexionBD;

// A new prescription number of the working farm, proposed on screen: the first two characters
// of the veterinarian's province, his collegiate number and the last two characters of `fecha`,
// joined by "." and followed by "." and the sequence (the last four characters of the farm's
// greatest number, plus one, at least four digits; 0001 when the farm has no number). A number
// the farm already holds is never given: the sequence goes on until the number is free. Empty,
// with no dialog (the window tells it: pAvisoSinNumReceta), when none can be made: no veterinarian row, a greatest number that
// does not end in digits, a date whose last two characters are no year digits, a number longer
// than the column. Nothing is written and nothing is reserved: the save draws it again
// (fNumRecetaEnUnidad).
QString fNuevoNumReceta(const QString& colegiado, const QString& fecha);
// Inside the caller's unit, under the write lock on the prescriptions `recetas` (a table as
// fTablaDeExplotacion names it) of farm `farm`: the number the save is to use for the number
// `propuesto` that fNuevoNumReceta made on screen. Itself while it is free; when another user
// has saved it meanwhile, the next free number after the farm's greatest, with the same first
// part. False, with no dialog, when a read fails or no number can be made.
bool fNumRecetaEnUnidad(clsConexionBD& con, const QString& recetas, const QString& farm, const QString& propuesto,
                        QString& numero);
// The notice of a number that could not be made (the user must type one), kept in `avisos`.
void pAvisoSinNumReceta(clsAvisos& avisos);
// The notice, for after the commit of a save that could not keep the number proposed on
// screen, of which one it kept.
void pAvisoRecetaRenumerada(clsAvisos& avisos, const QString& propuesto, const QString& numero);
// The latest prescription of the medicine dated on or before `fecha` in the farm file; empty,
// its notice kept in `avisos`, when there is none.
QString fUltimaReceta(const QString& medicamento, const QString& fecha, clsAvisos& avisos);
