#pragma once
// Register-book fixtures for farm 99: book lines written as they stand (sheet, line, register
// number), census rows, the farm's book settings and counters, and a dump of everything a book
// generation may touch.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

class clsConexionBD;

struct tLineaPrueba {
    QString codigo;
    QDate fecha;
    QString ab = QStringLiteral("A");
    QString sexo = QStringLiteral("M");
    QString guiaAlta = QStringLiteral("G1");
    QString guiaBaja;
    double hoja = 1, linea = 1, registro = 1;
};

// Writes the line into the book of `idExp` (NumUltHoj 7, totals 0).
bool fInsertaLinea(const tLineaPrueba& l, const QString& idExp = QStringLiteral("99"));
// A census row of farm 99.
bool fCensoPrueba(const QString& codigo, const QString& guia, double hoja = 0);
// n entries, one a day from `desde`, on sheet `hoja` on (20 a sheet), register numbers from `registro`.
bool fAltasPrueba(int n, double hoja, double registro, const QDate& desde = QDate(2024, 1, 1));
// Farm 99's first open sheet, book sex and template choice.
bool fLibroExplotacion(double ultimoNumeroPagina, const QString& tipoLibro = QStringLiteral("A"),
                       const QString& altaBajaSN = QStringLiteral("S"));
// Farm 99's book counters.
bool fContadoresLibro(double ultHoja, double numLinea, double machos, double hembras);
QVector<QVector<QVariant>> fFilasPrueba(clsConexionBD& con, const QString& sql, const QVariantList& v = {});
// The book lines, the work table, the census sheets, the counters and the first open sheet.
QString fVolcadoLibro();
// The pages of a printed listing (pdftotext text, pages separated by form feeds) against the
// reference file: the same number of pages, `paginas`, each page equal. With
// PRADOMAR_ESCRIBE_REFERENCIAS=1 the reference is written from the text first. False with the
// first difference in `error`.
bool fComparaPaginas(const QString& referencia, const QString& texto, int paginas, QString& error);
