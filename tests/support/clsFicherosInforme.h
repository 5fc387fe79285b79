#pragma once
// Reading back what a listing wrote: the text and page count of a PDF (pdftotext, pdfinfo)
// and one entry of an xlsx workbook (through minizip, as the program reads workbooks).

#include <QString>
#include <QVector>

class clsFicherosInforme {
public:
    // The text of every page, pages separated by form feeds; empty when it cannot be read.
    static QString fTextoPdf(const QString& ruta);
    // Pages of the PDF, -1 when it cannot be read.
    static int fPaginasPdf(const QString& ruta);
    // The entry `nombre` ("xl/worksheets/sheet1.xml") of a zip file; empty when missing.
    static QString fEntradaZip(const QString& ruta, const QString& nombre, bool* ok = nullptr);

    // One cell of the first sheet of a workbook: its text (shared strings resolved, numbers
    // as stored), whether it is a number, and the number format of its style ("dd/mm/yyyy").
    struct Celda {
        QString texto;
        bool numero = false;
        QString formato;
    };
    // The first sheet, row by row, each row as long as its last cell (blank cells empty).
    // Read with minizip and QXmlStreamReader. ok false when the workbook cannot be read.
    static QVector<QVector<Celda>> fHojaXlsx(const QString& ruta, bool* ok = nullptr);
    // The first sheet as LibreOffice converts it to CSV; empty when soffice is not installed.
    static QString fCsvLibreOffice(const QString& ruta);
};
