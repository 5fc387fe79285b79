#pragma once
// The spreadsheet writer: a workbook built cell by cell (values, text and cell formats, row and
// column sizes), then shown to the user, or saved. The workbook is kept in memory while it is
// open and written by libxlsxwriter when it is saved or shown, to a temporary file beside the
// target renamed over it once whole: a failure or the process dying half way leaves the old file.
//
// An existing workbook is opened through the workbook reader: its values (of every sheet) are
// kept, and the formats set through this class; its own formatting (fonts, borders, widths,
// formulas) is not carried into the file written again. An .xls opens read-only: it can be read
// and shown but never written (the appender's notice says how to go on).
//
// Rows and columns count from 1. Colours are the callers' colour numbers as text (blue, green,
// red from the high byte down, as the grids give them); "-1" is no colour. A failure names the
// file's path, goes to the notice installed (the program shows it titled "ERROR") and the call
// returns false.

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class clsExcell {
public:
    // A new workbook with its sheet "Hoja1".
    bool LPNuevoLibro();
    // Opens mRuta + mArchivo and takes its sheet mHoja ("Hoja1" when empty): "/" is added to the
    // folder when missing, ".xlsx" to a name that ends neither ".xlsx" nor ".xls".
    bool LPAbrirLibro(const QString& mRuta, const QString& mArchivo, const QString& mHoja);
    // Saves the opened workbook in place and closes it.
    bool LPCierraLibro();
    // Saves the workbook as mfichero (an existing file of that name replaced) and closes it.
    bool pGrabaLibro(const QString& mfichero);
    // Shows the workbook to the user (a copy in the temporary folder, opened by the desktop's
    // program for workbooks) and closes it here.
    bool LPMuestraLibro();

    void LPPonValor(int iFila, int iCol, const QString& mValor);
    // The value as given: a date a date cell, a number a number, any other its text (a null one
    // an empty text).
    void pPonValorTipado(int iFila, int iCol, const QVariant& valor);
    // The current sheet's name; a new sheet after the others, made the current one.
    void LPNombreHoja(const QString& nombre);
    void LPNuevaHoja(const QString& nombre);
    void LPFormatoTexto(int iFila, int iCol, const QString& mColor, bool bBold, int iAlineado);
    void LPFormatoCelda(int iFila, int iCol, const QString& mColor);
    void LPTamanoAnchoCelda(int iCol, int iTamano);
    void LPTamanoAltoCelda(int iFila, int iTamano);
    void LPTamanoAnchoCeldaPorPalabra(int iCol, int iTamano);

    bool fAbierto() const { return m_abierto; }
    // The file of the opened workbook; the sheet the cell calls address.
    QString fFichero() const { return m_fichero; }
    QString fHoja() const { return m_hojas.value(m_hoja).nombre; }
    QVariant fValor(int iFila, int iCol) const;
    // The last failure's text (empty after a call that went well).
    QString fError() const { return m_error; }
    // Where failures are shown; none: only fError.
    static void pInstalaAviso(std::function<void(const QString&)> aviso);
    // What opens a shown workbook (false: it could not); none: the desktop's program.
    static void pInstalaVisor(std::function<bool(const QString&)> visor);
    // How a value's text is read as a number; none: the locale's marks.
    std::function<bool(const QString&, double&)> fLeeNumero;

    // The caller tells a failure itself (from fError): the notice is not shown.
    bool mSinAviso = false;
    // Called once the new file is written whole, before it replaces the target.
    std::function<void()> antesDeReemplazar;

    struct tCelda {
        QVariant valor;
        bool negrita = false, ajusta = false;
        int alineado = 0;  // 0 as it is, 1 left, 2 centre, 3 right
        qint64 colorTexto = -1, colorFondo = -1;
    };
    struct tHoja {
        QString nombre;
        QMap<qint64, tCelda> celdas;  // row << 20 | column
        QMap<int, double> anchos, altos;
    };

    // The workbook last shown, as it was written: its file, and the cells and sizes of its
    // first sheet (nullptr, 0 when there is none).
    QString fRuta() const { return m_rutaMostrada; }
    const tCelda* fCeldaMostrada(int iFila, int iCol) const;
    double fAltoFila(int iFila) const { return m_mostrada.altos.value(iFila, 0.0); }
    double fAnchoColumna(int iCol) const { return m_mostrada.anchos.value(iCol, 0.0); }

private:
    bool fEscribe(const QString& destino, QString* error) const;
    bool fFalla(const QString& texto);
    static std::function<void(const QString&)>& fAviso();
    void pCierra();
    tCelda& fCelda(int fila, int col);

    static std::function<bool(const QString&)>& fVisor();
    QList<tHoja> m_hojas;
    tHoja m_mostrada;
    QString m_rutaMostrada;
    int m_hoja = -1;
    bool m_abierto = false, m_soloLectura = false;
    QString m_fichero;
    QString m_error;
};
