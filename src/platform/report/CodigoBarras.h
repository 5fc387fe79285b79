#pragma once
// Bar codes for the report engine and the windows.
// Code 39: the bars of a text, as widths in narrow modules, and their place in a box. The start
// and stop character '*' is added; lower-case letters are read as capitals and characters
// outside the code's set are left out.
// Code 128 (code sets B and C): the text a Code 128 bar-code font draws, and the bars of such a
// text, so that no font is needed to draw it.

#include <QRectF>
#include <QString>
#include <QVector>

// The text the bar code holds (capitals, only the code's characters, no '*').
QString fTextoCodigo39(const QString& texto);
// The bars of "*text*": the left edge and width of each bar, in modules (narrow = 1,
// wide = 3, one narrow gap between characters). `modulos` receives the whole width.
QVector<QPair<double, double>> fBarrasCodigo39(const QString& texto, double& modulos);
// The bars scaled into the box (mm), each a rectangle of the box's height.
QVector<QRectF> fRectangulosCodigo39(const QString& texto, const QRectF& caja);

// The Code 128 font text of a text: start character (code set C, 210, when the text begins
// with four digits, else code set B, 209), the data with runs of digits packed in pairs in code
// set C (four at the start or at the end, six elsewhere; change to C 204, back to B 205), the
// check character and the stop character 211. A symbol value v is the character v + 32 below
// 95 and v + 105 from 95. Empty when the text is empty or holds a character outside 32 to 126
// (202 and 203 allowed).
QString fTextoCode128(const QString& texto);
// The bars of a Code 128 font text (each character read back as its symbol value: code - 32
// below 127, code - 105 above), scaled into the box (mm or pixels), each a rectangle of the
// box's height. Empty when a character is no symbol.
QVector<QRectF> fRectangulosCode128(const QString& textoFuente, const QRectF& caja);
// The symbol value of a Code 128 font character, -1 when it is none.
int fValorCode128(QChar c);

// GS1 check digits and the texts of the EAN-13 and GS1-128 fonts. Every digit position is read
// as the value of one character: a character that is not a digit, or a position past the end,
// counts 0.
// The EAN-13 check digit (0-9) of the first 12 characters (odd positions weigh 1, even 3).
int fDigitoControlEAN13(const QString& codigo);
// Whether the code's last character is its EAN-13 check digit (a shorter code is read padded
// on the left with zeros to 13). A code of more than 13 characters is no EAN-13: false.
void pValidaEAN13(const QString& codigo, bool& correcto);
// The GS1 check digit of an 18-digit code (a serial shipping container code) from its first 17
// positions (odd weigh 3, even 1), as one character. The sum cannot fail on any text, so
// `error` is left empty; callers that show it find nothing to tell.
QString fDigitoControl18(const QString& codigo, QString* error = nullptr);
// The EAN-13 font text of a 12-digit code ("4" then the left half in sets A/B by the first
// digit's parity, "*", the right half in set C, "+"); the check digit is appended to the
// caller's code. Empty, the code unchanged, unless the code is exactly 12 digits 0-9.
QString fTextoEAN13(QString& codigo);
// The GS1-128 font text of a run of digits in set C, for a font drawing symbol value v as the
// character 32 + v: start C (137), FNC1 (134), the pairs (an odd last digit alone), the check
// character and the stop (138).
QString fTextoCode128Numerico(const QString& digitos);
