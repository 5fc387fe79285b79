#pragma once
// Prescription numbers: a new number for a veterinarian and a date, and the latest
// prescription of a medicine.

#include <QString>

// A new prescription number of the working farm: the first two characters of the
// veterinarian's province, his collegiate number and the last two characters of `fecha`,
// joined by "." and followed by "." and the sequence (the last four characters of the farm's
// greatest number, plus one, at least four digits). A number the farm already holds is never
// given: the sequence goes on until the number is free. Empty after the error dialog when none
// can be made. Nothing is written.
QString fNuevoNumReceta(const QString& colegiado, const QString& fecha);
// The latest prescription of the medicine dated on or before `fecha` in the farm file; empty,
// after a notice, when there is none.
QString fUltimaReceta(const QString& medicamento, const QString& fecha);
