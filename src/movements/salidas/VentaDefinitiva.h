#pragma once
// The sale completion of a provisional exit document of the working farm: the official sale
// data (exit guide, weights, slaughter numbers, prices, live weights, or one total weight and
// price for the document), the panels of the window (minimum sale price, margins) and the
// save, which makes the document definitive under the guide in one unit of work over the
// farm file and the shared files: the Annex XI declaration follows the guide, each animal's
// line is completed, gets its register-book exit line, its exit weights, its last weighing,
// its pen period closed and its per-day costs and incomes, and leaves the census; the header
// takes the invoice amounts; the operator detail moves to the guide; the farm's totals are
// recounted. The exit document prints after the commit.

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

#include "common/Avisos.h"

// One animal row of the window's grid, as shown (numbers with the installation's marks).
struct clsFilaVenta {
    bool marcada = false;  // tick column
    QString codigo, fechaNac, sexo, raza, lote;  // sexo: "MACHO" or "HEMBRA"
    QString peso;        // sale weight (less 2 % in a slaughter sale)
    QString sacrificio;  // slaughter number
    QString precio;      // price per kilo
    QString pesoVivo;    // live weight
    QString certi;       // "S" or "N"
};

// What the save takes from the window: its fields by name, texts as typed, dates read from
// their text, the numbers typed read as numbers.
struct clsVentaDefinitiva {
    QString numero;           // "Nº. Provisional:" the provisional document
    QDate fechaBaja;          // "Fecha de Baja"
    QString causa, destino, cliente, matadero, lineaSacrificio, tipoImpuesto;
    QString guia;             // "Doc. S. O. A.:" the exit guide
    double peso = 0;          // "Peso en Kgms" (the document's total weight in total-weight mode)
    double precio = 0;        // "Eur/Kgms"
    double descuento = 0;     // "Descuento Eur."
    QString descuentoTecleado;  // the discount as typed, as the exit paper prints it
    QString observaciones;
    double pesoVivo = 0;      // "Peso vivo" (the document's in total-weight mode)
    QDate fechaOperador;      // the operator detail: date, D.U.A. number and time
    QString dua, hora;
    QString operador;          // the operator combo's text ("code | name", empty for none)
    bool pesoTotal = false;    // total-weight mode (the box ticked and enabled)
    bool ultimaPesada = false; // "Ultima Pesada" weighing of each animal
    QString lblPeso, lblPrecio;  // the margins panel's weight and price
    int cabezas = 0;           // head count
    QVector<clsFilaVenta> filas;

    bool fMatadero() const { return !matadero.trimmed().isEmpty(); }
    QString fGuia() const { return guia.trimmed(); }
};

// ---- weights ----
// A slaughter sale stores the weight less 2 per cent.
double fPesoMenosDos(double peso);
// The cost figures of every line of a provisional exit document, read once for the whole
// document (a read that fails leaves them at 0, as the calculator does).
void pLeeCifrasDocumento(const QString& numProvi, const QString& idExp, class clsCifrasAnimales& cifras);
// A stored slaughter-sale weight brought back: plus 2.04 per cent, rounded to the quantity
// decimals; a live sale's weight comes back as it is.
double fPesoRestituido(double pesoVenta, bool matadero);

// ---- panels ----
struct clsPanelesVenta {
    double peso = 0, precio = 0, total = 0, margen = 0, unitario = 0;
    double rectificado = 0;
    double precioMinimo = 0;
    bool rojo = false;  // the sale total is below the cost total
};
// The minimum sale price per kilo (pCalculaPrecioMinimo): the cost total over the rectified
// weight (a live sale's running weight capped by the farm's maximum per head after each row),
// or the mean price when there is no weight (0 in total-weight mode). `dosPorCiento` is the
// weight shown less 2 % (total-weight mode). A failed read of the farm's maximum adds its error
// to `avisos` (once for each capping) and leaves the weight uncapped.
void pCalculaPrecioMinimo(const clsVentaDefinitiva& v, const QString& dosPorCiento, double costeTotal,
                          clsPanelesVenta& p, clsAvisos& avisos);
// The margins (pCalculaMargenes); nothing changes while there is no row.
void pCalculaMargenes(const clsVentaDefinitiva& v, const QString& dosPorCiento, double costeTotal,
                      clsPanelesVenta& p, clsAvisos& avisos);

// ---- checks ----
// True when the guide already stands as an exit guide in the farm's history.
bool fGuiaBajaUsada(const QString& guia);
// The row check (pCompruebaLineas): in a slaughter sale with a slaughter line every row needs
// a slaughter number. -1 when every row passes, else the first failing row.
int pCompruebaLineas(const clsVentaDefinitiva& v);

// ---- save ----
enum class ResultadoVenta {
    Hecha,        // committed (and printed)
    GuiaUsada,    // the guide was taken meanwhile: "Guía de Baja ya ha sido utilizado anteriormente."
    Lineas,       // the row check failed: "Quedan datos por rellenar"; filaFallida says which
    Falla         // a step failed (its message shown), nothing written
};
struct clsResultadoVenta {
    ResultadoVenta resultado = ResultadoVenta::Falla;
    int filaFallida = -1;
    double base = 0, iva = 0, total = 0;
    // its notices (those of the steps below it and of the print too) in the order they arose,
    // for the window to show; the save shows none itself
    clsAvisos avisos;
};
// The save (LPBoton(2) after the field checks): one unit of work; nothing stays written when
// it does not commit. `progreso` is told each completed row (row, rows). The print follows the
// commit (rutaExporta: where a test wants it; empty: the report class decides).
clsResultadoVenta fGrabaVenta(const clsVentaDefinitiva& v, const std::function<void(int, int)>& progreso = {},
                              const QString& rutaExporta = QString());
// The selection formula of the print of the sale document.
QString fFormulaVenta(const QString& guia);
