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
