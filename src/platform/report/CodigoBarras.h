#pragma once
// Code 39 bar codes for the report engine: the bars of a text, as widths in narrow modules,
// and their place in a box. The start and stop character '*' is added; lower-case letters are
// read as capitals and characters outside the code's set are left out.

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
