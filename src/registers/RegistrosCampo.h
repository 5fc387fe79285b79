#pragma once
// The registers of a farm beside the fertilisation register (farm file): the biocides used
// (RegProBio), the origin of the means of production (OriMed: what came in, how much, who made
// and who supplied it) and the destination of the production (DestinoPro: what went out, how much
// and to whom). For each, the consultation's selection from its filters (the grid's bound query
// and the listing's formula), the grid's rows with the names looked up per cell, the
// identification of a row for its record form and for the delete, the selection listing and the
// register book.
//
// The grids join their master (Biocida, Proveedor, Destinatario) with a left join: a line whose
// biocide, supplier or recipient is missing there is listed with an empty name, so that it can
// still be changed or deleted.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class clsModeloReport;
struct clsErrorBD;

namespace RegProBio {
enum { Codigo, Nombre, Finalidad, Composicion, NumFiltros };
enum { CCodigo, CNombre, CFinalidad, CComposicion, NumColumnas };
}  // namespace RegProBio
namespace OriMed {
enum { FechaDesde, FechaHasta, Orden, Producto, Cantidad, Fabricante, Proveedor, CIF, NumFiltros };
enum { CFecha, COrden, CProducto, CCantidad, CFabricante, CProveedor, CCIF, NumColumnas };
}  // namespace OriMed
namespace DesPro {
enum { FechaDesde, FechaHasta, Orden, TipoProd, Cantidad, Destinatario, CIF, NumFiltros };
enum { CFecha, COrden, CTipoProd, CCantidad, CDestinatario, CCIF, NumColumnas };
}  // namespace DesPro

// The texts of a consultation's filter fields, and the year and month chosen (0 for every one).
struct clsFiltroRegistroCampo {
    QStringList campos;
    int anio = 0;
    int mes = 0;
};

// A biocide line: registration number, purpose and composition.
struct clsClaveRegProBio {
    QString codigo, finalidad, composicion;
};
// An origin or destination line: date, order and the product (or production type) code.
struct clsClaveMovimiento {
    QDate fecha;
    QString orden, codigo;
};

// The progress of a grid load (rows read, rows in all).
using ProgresoCarga = std::function<void(int hechas, int total)>;

// Biocides.
void pPonCabecerasRegProBio(clsModeloReport& m);
void pCargaRegProBio(const clsFiltroRegistroCampo& f, QString& sql, QVariantList& valores);
QString pMontaFormulaRegProBio(const clsFiltroRegistroCampo& f);
void pUneCriteriosRegProBio(const QStringList& criterios, QString& texto, bool formula);
// Empties the model and fills it with the lines of the filters; n the rows read. False with the error.
bool pRefrescaRegProBio(clsModeloReport& m, const clsFiltroRegistroCampo& f, int& n, QString& error,
                        const ProgresoCarga& progreso = {});
clsClaveRegProBio fClaveFilaRegProBio(const clsModeloReport& m, int fila);
// " Where RegProBio.Codigo = '...'  And Finalidad = '...' And Composicion = '...'"
QString fElCodigoRegProBio(const clsClaveRegProBio& k);
// The record selection of a new line (no line has a null purpose).
QString fElCodigoNuevoRegProBio();
bool fBorraRegProBio(const clsClaveRegProBio& k, int& error, QString& descripcion);
bool pImprimeSeleccionRegProBio(const clsFiltroRegistroCampo& f, const QString& titulo, QString& error,
                                const QString& rutaExporta = {});
// The book covers the farm's whole register.
bool pImprimeLibroRegProBio(QString& error, const QString& rutaExporta = {});

// Origin of the means of production (OriMed) and destination of the production (DestinoPro):
// the two twin registers, told apart by `r`.
enum class RegistroMovimiento { OriMed, DesPro };
void pPonCabecerasMovimiento(RegistroMovimiento r, clsModeloReport& m);
QString pMontaFormulaMovimiento(RegistroMovimiento r, const clsFiltroRegistroCampo& f);
bool pRefrescaMovimiento(RegistroMovimiento r, clsModeloReport& m, const clsFiltroRegistroCampo& f, int& n,
                         QString& error, const ProgresoCarga& progreso = {});
clsClaveMovimiento fClaveFilaMovimiento(const clsModeloReport& m, int fila);
// " Where Fecha = <date> and Orden = '...' And Producto = '...'" (TipoProd on the destination)
QString fElCodigoMovimiento(RegistroMovimiento r, const clsClaveMovimiento& k);
bool fBorraMovimiento(RegistroMovimiento r, const clsClaveMovimiento& k, int& error, QString& descripcion);
bool pImprimeSeleccionMovimiento(RegistroMovimiento r, const clsFiltroRegistroCampo& f, const QString& titulo,
                                 QString& error, const QString& rutaExporta = {});
bool pImprimeLibroMovimiento(RegistroMovimiento r, const QDate& desde, const QDate& hasta, QString& error,
                             const QString& rutaExporta = {});

// The lookups of the consultations: the biocides by name, the suppliers and the recipients by
// tax code; the selection of a movement form opened on a new line (no line has a null date).
QString fAyudaNombresBiocida();
QString fAyudaCIFProveedor();
QString fAyudaCIFDestinatario();
QString fElCodigoNuevoMovimiento();
// The query of the record forms' master check: `columna` of the row of `tabla` whose code is
// the bound value.
QString fConsultaNombreMaestro(const QString& tabla, const QString& columna);
// The name that such a query (`consulta`, run on the shared tables) gives `codigo`; hay false
// when there is none. False with the error when the master could not be read: a code is never
// called missing because its table failed.
bool fNombreMaestroRegistro(const QString& consulta, const QString& codigo, QString& nombre, bool& hay,
                            clsErrorBD& error);
