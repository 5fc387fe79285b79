#pragma once
// Rows appended to an existing workbook, as the register of communications and the certifying
// firm's workbook receive them: the rows go after the last row of the first sheet that holds a
// value (texts written inline, numbers as numbers), and every other part of the package is
// copied as it was, byte for byte. The sheet of a given name can also be emptied under its
// heading row. The new package is written beside the workbook and renamed over it once it is
// whole, so a failure (or the process dying half way) leaves the old workbook as it was.
//
// Only .xlsx packages are written. An .xls (the binary format) is read elsewhere but never
// written here: no library of the platform writes into an existing one without losing its
// template, so it is refused with a message that tells how to go on.

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

struct tOpcionesAnadeLibro {
    // A sheet (named without regard to case) emptied under its heading row in the same
    // replacement, before the rows are appended; empty: none.
    QString vaciaAntes;
    // The cells of columns 1 ... blanqueaColumnas of every row under the heading of the first
    // sheet set to empty texts in the same replacement (the rows and the cells' styles kept),
    // before the rows are appended: the new rows follow them. 0: none.
    int blanqueaColumnas = 0;
    // Called once the new package is written in full, before it replaces the workbook.
    std::function<void()> antesDeReemplazar;
};

// Appends `filas` (a cell per column from column A: a QString is a text, a number a number, an
// invalid value or an empty text leaves its cell empty) to the first sheet of the workbook.
// False with *error (naming the file) and the workbook untouched when it cannot be done.
bool fAnadeFilasLibro(const QString& ruta, const QVector<QVector<QVariant>>& filas, QString* error,
                      const tOpcionesAnadeLibro& opciones = {});

// Removes every row under the first (the heading) of the sheet named `hoja` (compared without
// regard to case). False with *error when the sheet is missing or the workbook cannot be written.
bool fVaciaHojaLibro(const QString& ruta, const QString& hoja, QString* error,
                     const tOpcionesAnadeLibro& opciones = {});

// Whether rows can be appended to the workbook: it exists, is an .xlsx (an .xls is refused with
// a message telling to save it as .xlsx) and this user may replace it. The check the two calls
// above make first, for a caller that must know before it reads the workbook.
bool fLibroAdmiteFilas(const QString& ruta, QString* error);

// The notice an .xls gets where a workbook is to be written: how to go on with it.
QString fAvisoLibroXls(const QString& ruta);
