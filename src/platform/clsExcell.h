#pragma once
// The spreadsheet writer: a new workbook, its first sheet "Hoja1" unless renamed and further
// named sheets when asked, filled cell by cell on the current sheet (values, fill and font
// colours, bold, alignment, row heights and column widths), written at LPMuestraLibro into a new
// .xlsx in the user's temporary folder and opened with the desktop's handler for it, or written
// whole over a file of the caller's (fEscribeSustituyendo). Rows and columns count from 1.
// Colours are given as colour numbers (blue x 65536 + green x 256 + red) in text, "-1" for none.
//
// What the writer holds can be read back (fCelda, fAltoFila, fAnchoColumna), so what it is
// asked to write is known before and without the file.

#include <QDate>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class clsExcell {
public:
    enum class Alineacion { Centro, Izquierda, Derecha };
    struct Celda {
        QVariant valor;          // double, QDate or QString
        QString relleno;         // RRGGBB, empty for none
        QString colorTexto;      // RRGGBB, empty for none
        bool negrita = false;
        Alineacion alineacion = Alineacion::Derecha;
        bool alineada = false;   // an alignment was set
    };

    // How a value's text is read as a number (the installation's marks); unset, "." is the
    // decimal mark and nothing else is allowed.
    std::function<bool(const QString&, double&)> fLeeNumero;

    void LPNuevoLibro();
    // A text that reads as a number becomes a number, one that reads as dd/mm/yyyy a date, any
    // other a text; "%" texts have their commas turned into points first. Wrapped.
    void LPPonValor(int fila, int col, const QString& valor);
    // The value as given: a date a date cell, a number a number, any other its text (a null one
    // an empty text).
    void pPonValorTipado(int fila, int col, const QVariant& valor);
    // The current sheet's name; a new sheet after the others, made the current one.
    void LPNombreHoja(const QString& nombre);
    void LPNuevaHoja(const QString& nombre);
    void LPFormatoCelda(int fila, int col, const QString& color);
    // iAlineado -1 centred, 0 left, any other right.
    void LPFormatoTexto(int fila, int col, const QString& color, bool bBold, int iAlineado);
    // The row's height to tamano x 10 points, its cells aligned to the top.
    void LPTamanoAltoCelda(int fila, int tamano);
    // The column's width to tamano / 6, halves to the even whole number.
    void LPTamanoAnchoCelda(int col, int tamano);
    // The column's width to tamano x 2.
    void LPTamanoAnchoCeldaPorPalabra(int col, int tamano);
    // Writes the workbook into a new file of the temporary folder and opens it. False when it
    // could not be written (fError names the file) or opened (the file stays: fRuta).
    bool LPMuestraLibro();

    // On the current sheet.
    const Celda* fCelda(int fila, int col) const;
    double fAltoFila(int fila) const { return fHoja().altos.value(fila, 0.0); }
    double fAnchoColumna(int col) const { return fHoja().anchos.value(col, 0.0); }
    int fNumHojas() const { return int(m_hojas.size()); }
    QString fRuta() const { return m_ruta; }
    QString fError() const { return m_error; }
    bool fEscrito() const { return m_escrito; }

    // Writes what it holds into the file given (false with fError when it cannot).
    bool fEscribe(const QString& ruta);
    // The same written to a temporary file beside `ruta` and renamed over it: `ruta` is either
    // the old file or the whole new one (false with fError naming it; the old file kept).
    bool fEscribeSustituyendo(const QString& ruta);
    // The opener of written workbooks (the desktop's handler unless one is installed).
    static void pInstalaVisor(std::function<bool(const QString&)> visor);
    // A colour number in text as RRGGBB ("" for "-1" or no number).
    static QString fColorRGB(const QString& numero);

private:
    struct Hoja {
        QString nombre = QStringLiteral("Hoja1");
        QMap<QPair<int, int>, Celda> celdas;
        QMap<int, double> altos, anchos;
    };
    Celda& fCeldaNueva(int fila, int col);
    Hoja& fHoja() { return m_hojas[m_actual]; }
    const Hoja& fHoja() const { return m_hojas[m_actual]; }
    QVector<Hoja> m_hojas{Hoja()};
    int m_actual = 0;
    QString m_ruta, m_error;
    bool m_escrito = false;
};
