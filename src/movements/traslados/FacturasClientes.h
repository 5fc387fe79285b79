#pragma once
// Customer delivery notes and invoices of the working farm: a header (CFactura) with the
// customer, the date and the totals, and free-text lines (LFactura). The totals are worked out
// on the values as shown; the numbering is one sequence over every year of the farm file; the
// save and the delete are each one unit of work. And the invoice query: the customers that
// have documents with lines, and the lines of one customer's documents, under the filters.

#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/ErroresBD.h"

class clsAvisos;

// At most this many lines a document (the line numbers have three digits).
constexpr int kMaxLineasFactura = 999;

struct clsLineaFactura {
    double fecha = 0;      // the whole number typed first on the line
    QString articulo;
    double pvp = 0, cantidad = 0, importe = 0;
};

struct clsFactura {
    QString anio, numero, cliente;
    QString fecha;                 // dd/mm/yyyy
    double totalFactura = 0, iva = 0, dto = 0, reten = 0, totalBase = 0;
    bool retenBase = false;        // withholding on the tax base
    QVector<clsLineaFactura> lineas;
};

// The totals of a gross amount with a discount, VAT and withholding in percent, each step
// read back as `formatoImporte` shows it; the document total with two decimals.
struct clsTotalesFactura {
    double base = 0, importeIva = 0, importeReten = 0, total = 0;
};
clsTotalesFactura fCalculaTotalesFactura(double bruto, double dto, double iva, double reten, bool sobreBase,
                                         const QString& formatoImporte);

// A number as seven digits; a text that is no number stays as typed.
QString fFormatoNumeroFactura(const QString& texto);
// The next number: the highest numeric NroFactura of the farm file (every year) + 1.
QString fSiguienteFactura();
// True when a document of that year has that number.
bool fExisteFactura(const QString& anio, const QString& numero);
// The customer's name and address labels; false when the code is not in Clientes.
struct clsDatosCliente {
    QString nombre, direccion, poblacion, nif, postal;
};
bool fDatosCliente(const QString& codigo, clsDatosCliente& c);

// A stored document with every line (by line number); false when it is not there.
bool fLeeFactura(const QString& anio, const QString& numero, clsFactura& f);
// The same, with the error when it is not there: the read's, or "the row is no longer there".
bool fLeeFactura(const QString& anio, const QString& numero, clsFactura& f, clsErrorBD& error);

// Saves a document in one unit of work: the header's key checked first (a new document's
// number must be free in its year; a proposed one that another user took meanwhile is drawn
// again and written back), the header stored, the lines deleted and written again. Its messages
// go to `avisos`, for the window to show once the unit has ended; nothing is written unless all
// of it is.
enum class GrabaFactura { Grabada, Existe, Fallo };
GrabaFactura fGrabaFactura(clsFactura& f, bool nuevo, bool propuesto, clsAvisos& avisos);

// Deletes a document's lines and header in one unit of work; false with its message in `avisos`.
bool fBorraFactura(const QString& anio, const QString& numero, clsAvisos& avisos);

// The preview of LFactura for a stored document (rutaExporta: a PDF there instead).
bool fImprimeFactura(const QString& anio, const QString& numero, bool logo, QString& error,
                     const QString& rutaExporta = QString());

// ---- the invoice query ----
struct clsFiltroFacturas {
    QString desde, hasta;   // dd/mm/yyyy; a range only with both
    QString cliente;        // the customers' query only
    QString concepto;       // the whole article of a line
    int anio = 0;           // year of the document date; 0 every year
    QDate dia;              // a calendar day
};
// The query of the customers' lookup list (code and name).
QString fSqlAyudaClientes();
// The customers with documents of the working farm whose lines meet the filters (code, name).
bool fClientesConFacturas(const clsFiltroFacturas& f, QVector<QPair<QString, QString>>& clientes);
// The same, the read's error text in `error` when it failed.
bool fClientesConFacturas(const clsFiltroFacturas& f, QVector<QPair<QString, QString>>& clientes, QString& error);
// The lines of one customer's documents under the filters: Documento, Anio, NroFactura,
// Articulo, Cantidad, PVP, Importe, Nombre, Fecha; newest document first.
bool fLineasFacturasCliente(const clsFiltroFacturas& f, const QString& cliente, QVector<QVector<QVariant>>& filas);
// The heading of a document in the list.
QString fCabeceraDocumento(const QString& anio, const QString& numero, const QString& nombre, const QDate& fecha);

// The record selection of the customer document of year `anio`: no row when neither the year nor
// the number is given (a new document).
QString fSeleccionFacturaCliente(const QString& anio, const QString& numero);
