#pragma once
// Reading spreadsheet workbooks: .xlsx (Office Open XML, a zip of XML parts) and the older
// binary .xls (BIFF inside an OLE compound file). One interface, one reader per format; the
// format is told by the file's first bytes, not by its name.
//
// Rows and columns count from 1, as the sheet shows them (A1 is row 1, column 1). A sheet is
// read whole into memory when it is selected, within the limits given at opening: cells
// beyond `filas`/`columnas` are never read, and an .xlsx part larger than `bytesParte` once
// unpacked is refused (a small file that unpacks into gigabytes is not a workbook we read).
//
// Cell values (fCelda): QString for texts, double for numbers, QDate for a number shown
// with a date format (QDateTime when it also has a time of day, QTime for a time alone),
// bool for TRUE/FALSE; an empty cell or a cell with an error value is an invalid QVariant.
// fTexto gives the value as a user reads it: dates as dd/MM/yyyy, whole numbers without
// decimals, other numbers with at most 15 significant digits.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class clsLibroCalculo {
public:
    struct Limites {
        int filas = 1048576;
        int columnas = 16384;
        qint64 bytesParte = 256LL * 1024 * 1024;
    };

    // Opens the workbook and selects its first sheet. On failure returns null and puts in
    // *error a text that names the file.
    static std::unique_ptr<clsLibroCalculo> fAbre(const QString& ruta, QString* error);
    static std::unique_ptr<clsLibroCalculo> fAbre(const QString& ruta, QString* error, const Limites& limites);

    virtual ~clsLibroCalculo();

    QString fRuta() const { return m_ruta; }
    QStringList fHojas() const { return m_hojas; }
    int fHojaActiva() const { return m_hojaActiva; }
    // Reads the sheet of that index (from 0). False with *error when it cannot be read.
    bool fSeleccionaHoja(int indice, QString* error);

    // The last row and column that hold a value (0 on an empty sheet).
    int fFilas() const { return m_filas; }
    int fColumnas() const { return m_columnas; }

    QVariant fCelda(int fila, int columna) const;
    QString fTexto(int fila, int columna) const;

    // The shown text of one value, as fTexto gives it.
    static QString fTextoDe(const QVariant& valor);
    // "B10" → row 10, column 2; false when the text is no cell reference.
    static bool fReferencia(const QString& referencia, int* fila, int* columna);

protected:
    clsLibroCalculo(const QString& ruta, const Limites& limites) : m_ruta(ruta), m_limites(limites) {}
    // Fills the cells of sheet `indice` through pPonCelda.
    virtual bool fLeeHoja(int indice, QString* error) = 0;
    void pPonCelda(int fila, int columna, const QVariant& valor);
    QString fErrorFichero(const QString& causa) const;

    QString m_ruta;
    Limites m_limites;
    QStringList m_hojas;

private:
    QHash<qint64, QVariant> m_celdas;
    int m_hojaActiva = -1;
    int m_filas = 0;
    int m_columnas = 0;
};

// Day number of a spreadsheet (days since the epoch of the workbook, fraction = time of day)
// as the value that a date format shows. `fecha1904`: the workbook counts from 1904.
QVariant fFechaDeSerie(double serie, bool fecha1904, bool conHora, bool soloHora);
