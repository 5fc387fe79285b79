#pragma once
// Reading back what a listing wrote: the text and page count of a PDF (pdftotext, pdfinfo)
// and one entry of an xlsx workbook (through minizip, as the program reads workbooks).

#include <QString>

class clsFicherosInforme {
public:
    // The text of every page, pages separated by form feeds; empty when it cannot be read.
    static QString fTextoPdf(const QString& ruta);
    // Pages of the PDF, -1 when it cannot be read.
    static int fPaginasPdf(const QString& ruta);
    // The entry `nombre` ("xl/worksheets/sheet1.xml") of a zip file; empty when missing.
    static QString fEntradaZip(const QString& ruta, const QString& nombre, bool* ok = nullptr);
};
