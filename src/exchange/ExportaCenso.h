#pragma once
// The census export: the entry lines of the animals still in the census, or the exit lines, of
// the working farm chosen by the ten history criteria and the sex, written as rows of nine
// texts (code, sex, breed, birth date, country, official farm code, entry guide, entry date,
// purchase weight) into the first sheet of an existing workbook under its heading row. The
// workbook's first row must name at least nine columns. The rows either follow the last row
// with one empty row between, or the cells of the first nine columns of every row under the
// heading are emptied first (the rows stay, so the new ones follow them after an empty row).
// The workbook is replaced whole, once every row is written, or left as it was.

#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "framework/CriteriosListado.h"

// The conditions of the criteria for entries (`altas`) or exits, as bound SQL (" AND (...)"
// each), in the order breed, origin, cause, lot, entry guide, exit guide, provisional guide,
// entry date, exit date, birth date.
QString fCondicionesExportaCenso(const clsCriteriosListado& c, bool altas, QVariantList& valores);

struct tExportaCenso {
    bool altas = false;   // entries of census animals; exits otherwise
    QString sexo;         // "M", "H", or empty for both
    QString condiciones;  // fCondicionesExportaCenso
    QVariantList valores;
    bool anadir = false;  // after the last row; otherwise the earlier rows emptied
    QString ruta;
    std::function<void(int hechas, int total)> progreso;
    // Called once the new workbook is written whole, before it replaces the old one.
    std::function<void()> antesDeReemplazar;
    // out
    int filas = 0;
    QString error;
};

// The nine texts of each line selected, in the order of the query.
bool fFilasExportaCenso(const tExportaCenso& e, QVector<QVector<QVariant>>& filas, QString& error);
// Selects and writes; false with e.error (the workbook as it was) on any failure.
bool fExportaCenso(tExportaCenso& e);
