#pragma once
// Reading ear-tag codes typed or scanned into a field: the official code (country letters and
// the national number) and, where the scan carries them, birth date, sex and breed. Foreign
// breed codes become the system's through the optional conversion file RazaFra.Qen of the
// program folder (fixed 9-byte records: foreign code 3, breed code 4, line end 2).

#include <QString>

// Turns a reading into an ear-tag code.
// - lectura: in, the text; out, the cleaned reading ("/" removed, cut at its third letter,
//   symbols removed unless sinSuprimir).
// - codigo: in, the field's text as the caller holds it; out, the code (left as it came when
//   no rule sets one).
// - fechaNac (dd/mm/yyyy), sexo (two characters: "01" male, "02"/"04" female), raza: set only
//   when the scan carries them.
// - resto: the scan from its third letter on, set only when that part is not empty.
// - aviso: the message the user is to see (title "ERROR") when the scan's foreign breed could not
//   be converted for want of the conversion file; empty otherwise.
// True when a rule set the code.
bool fLeeCrotalLector(QString& lectura, QString& codigo, QString& fechaNac, QString& sexo, QString& raza,
                      bool sinSuprimir, QString& resto, QString& aviso);
// Splits a birth-data scan (ddmmyyyy, sex letter, foreign breed code): fechaNac the first 8
// characters as they are, sexo the 9th, raza the converted breed (the last matching record);
// correcto false, with the message in `aviso`, when the conversion file is missing.
void pDesglosaFechaSexoRaza(const QString& lectura, QString& fechaNac, QString& sexo, QString& raza,
                            bool& correcto, QString& aviso);
// A numeric tag number with its country letters; "" when no rule applies.
void pCrotalPaisLetras(const QString& numero, QString& codigo);
// Keeps only letters and digits (ñ and Ñ included).
void pSoloAlfanumerico(QString& texto);
// Whether a code read by a reader terminal stands for the ear tag: the reading with its country
// letters equals the tag (in capitals), or, when it has none, the tag ends with the reading.
// A blank reading or tag stands for no animal.
bool fLecturaDeCrotal(const QString& leido, const QString& crotal);
