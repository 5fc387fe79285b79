#pragma once
// Column types: the Jet type codes the program uses, and their form on each back-end.
//  1 Yes/No  2 Byte  3 Integer  4 Long  5 Currency  6 Single  7 Double  8 Date/time
// 10 Text(n) 11 Long binary  12 Memo  17 VarBinary

#include <QDate>
#include <QString>
#include <QTime>

#include "platform/ValoresBD.h"

namespace TipoJet {
constexpr int SiNo = 1;
constexpr int Byte = 2;
constexpr int Entero = 3;
constexpr int Largo = 4;
constexpr int Moneda = 5;
constexpr int Simple = 6;
constexpr int Doble = 7;
constexpr int Fecha = 8;
constexpr int Texto = 10;
constexpr int Binario = 11;
constexpr int Memo = 12;
constexpr int VarBinario = 17;
}  // namespace TipoJet

// SQL definition of one column ("Codigo VARCHAR(20) COLLATE NOCASE CHECK (...)").
// contador: a Long that numbers itself. conDefecto: give the column the default of its type
// (0, 01/01/1900), as the work tables do. A text column refuses a longer value (error 3163).
QString fDefinicionColumna(MotorBD motor, const QString& nombre, int tipo, int tamano,
                           bool contador = false, bool conDefecto = true);
// Jet type code of a column from the back-end's declared type.
int fTipoJetDeDeclarado(MotorBD motor, const QString& declarado);
// Literal of the default of a type, or empty when it has none.
QString fDefectoDeTipo(MotorBD motor, int tipo);
// A date a column holds as one that was set: null for a null date and for the column's default
// (01/01/1900), which stands in a row that never had the date written.
QDate fFechaPuesta(const QDate& fecha);

// fTextoFechaBD, the stored text of a date, is in ValoresBD.h.
