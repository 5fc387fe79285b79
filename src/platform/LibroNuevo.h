#pragma once
// A new workbook written whole: its named sheets with their cells, written to a temporary file
// beside the target and renamed over it, so the target is either the old file or the new one.

#include <QString>
#include <QVariant>
#include <QVector>

struct tHojaNueva {
    QString nombre;
    // Row by row: a QDate is a date cell (dd/mm/yyyy), an int or a double a number, any other
    // value its text; a null value an empty text.
    QVector<QVector<QVariant>> filas;
};

// False with the error naming the file when it cannot be written (the old file is kept).
bool fEscribeLibroNuevo(const QString& ruta, const QVector<tHojaNueva>& hojas, QString& error);
