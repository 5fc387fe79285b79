#pragma once
// A laid-out listing: its pages as lists of drawing operations in millimetres, and the
// listing's rows for the spreadsheet export. Painted onto any paged device (PDF writer,
// printer, preview), saved as PDF or as an xlsx workbook.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QMap>
#include <QVector>
#include <functional>

class QPainter;
class QPagedPaintDevice;

struct clsOpDibujo {
    enum Tipo { Texto, Linea, Caja, Imagen };
    Tipo tipo = Texto;
    QRectF r;                 // mm on the page; a line goes from topLeft to bottomRight
    QString texto;
    QString fuente;
    double tamano = 9;
    bool negrita = false, cursiva = false, subrayado = false;
    int alineacion = 0;       // 0 left, 1 centre, 2 right
    QColor color = Qt::black;
    QColor relleno;
    double grosor = 0.2;
    QImage imagen;
};

Q_DECLARE_TYPEINFO(clsOpDibujo, Q_RELOCATABLE_TYPE);

// One cell of the spreadsheet export: the object's left edge, its value, its number format and
// its top within the band (objects of one band at different heights are rows of their own).
struct clsCeldaInforme {
    double x = 0;
    QVariant valor;
    QString formato;
    double y = 0;
};
Q_DECLARE_TYPEINFO(clsCeldaInforme, Q_RELOCATABLE_TYPE);
// The cells one band printed; `detalle` for a detail band (its objects make the columns).
struct clsFilaInforme {
    QVector<clsCeldaInforme> celdas;
    bool detalle = false;
};
Q_DECLARE_TYPEINFO(clsFilaInforme, Q_RELOCATABLE_TYPE);

struct clsPaginaInforme {
    QVector<clsOpDibujo> ops;
    QVector<clsFilaInforme> filas;  // spreadsheet rows of the page, when they were asked for
};
Q_DECLARE_TYPEINFO(clsPaginaInforme, Q_RELOCATABLE_TYPE);

// Lays a listing's pages out one after another from the first and hands each to `pagina`
// (its number from 0, and the page, which the receiver may keep); stops when `pagina` answers
// false. conFilas: with each page's spreadsheet rows. False with a Spanish description.
using clsFuentePaginas = std::function<bool(bool conFilas, const std::function<bool(int, clsPaginaInforme&)>& pagina,
                                            QString& error)>;

// The pages are either kept (`paginas`, `filas`: clsMotorInforme::fGenera) or laid out again
// from a source whenever they are needed (clsMotorInforme::fPrepara): painting, printing and
// saving then go page by page, each page released once painted, and a viewer asking for one
// page gets it from a small cache of the pages around it.
class clsDocumentoInforme {
public:
    QString titulo;
    QSizeF tamanoPagina = QSizeF(210, 297);  // mm
    bool apaisado = false;
    QVector<clsPaginaInforme> paginas;
    QVector<clsFilaInforme> filas;

    int fNumPaginas() const { return m_fuente ? m_numPaginas : int(paginas.size()); }
    bool fEsPorPaginas() const { return bool(m_fuente); }
    // Pages laid out when needed from `fuente`, `numPaginas` of them; the kept ones go.
    void pPonFuente(clsFuentePaginas fuente, int numPaginas);
    // Page `pagina` (from 0); an empty page when there is none.
    const clsPaginaInforme& fPagina(int pagina) const;

    // Paints page `pagina` (from 0) with the painter, whose device is `ancho` x `alto` device units.
    void pPintaPagina(QPainter& p, int pagina, double ppmX, double ppmY) const;
    // Paints every page onto the device (newPage between pages). False with error on a fault.
    bool fPinta(QPagedPaintDevice& dispositivo, QString& error, int desde = 0, int hasta = -1) const;
    bool fGuardaPdf(const QString& ruta, QString& error) const;
    bool fGuardaXlsx(const QString& ruta, QString& error) const;
    // The text of every page, one string per page, in drawing order (tests and search).
    QStringList fTextoPaginas() const;

private:
    // The fonts a painting has made, with their metrics on its device (kept from page to page).
    struct tFuentes;
    static void pPinta(QPainter& p, const clsPaginaInforme& pagina, double kx, double ky, tFuentes& fuentes);
    clsFuentePaginas m_fuente;
    int m_numPaginas = 0;
    mutable QMap<int, clsPaginaInforme> m_cache;  // around the last page asked for
};
