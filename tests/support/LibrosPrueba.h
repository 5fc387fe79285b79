#pragma once
// Workbooks for the tests of the workbook appender and of the windows that write into one: a
// small .xlsx made here (a heading row, two data rows, a second sheet, a bold style), the dump
// of every cell of every sheet (sheet, cell, kind, value) as the program's reader sees them,
// and the uncompressed contents of every part of the package.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The fixture workbook at `ruta`: first sheet `primera` with the heading "CODIGO", "SEXO", ...
// (bold) and two rows, a second sheet "Otra" with one text. False when it could not be written.
bool fCreaLibroPrueba(const QString& ruta, const QString& primera = QStringLiteral("HOJA 1"),
                      int filasDatos = 2);
// One line a cell: "sheet!A1|kind|value", kinds t (text), n (number), d (date), b (flag).
QStringList fVolcadoCeldas(const QString& ruta);
// The parts of the package by name, uncompressed.
QMap<QString, QByteArray> fPartesPaquete(const QString& ruta);
