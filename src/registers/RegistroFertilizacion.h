#pragma once
// The fertilisation register of a farm (RegFerti, farm file): the consultation's selection from
// its filters (the grid's bound query and the listing's formula), the grid's rows, the delete
// of a line by its whole identification, the save of a line from its record form, the
// selection listing LSelFerti and the register book LFerti.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/ErroresBD.h"

class clsModeloReport;
class clsTablaBD;

namespace RegFerti {
// The filter fields of the consultation window (Campo indices).
enum { Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, Superficie, FechaDesde, FechaHasta,
       Tiseao, Doseao, Feseao, Ticoao, Docoao, Fecoao, Tiseam, Doseam, Feseam, Ticoam, Docoam, Fecoam,
       NumFiltros };
// The grid's columns, in the order the query reads them.
enum { CProv, CMun, CAgre, CZona, CPol, CPar, CRec, CCultivo, CSecano, CSuperficie, CFechaSie,
       CTiseao, CDoseao, CFeseao, CTicoao, CDocoao, CFecoao, CTiseam, CDoseam, CFeseam, CTicoam,
       CDocoam, CFecoam, NumColumnas };
}  // namespace RegFerti

// What the consultation window's filters hold: the texts of its 24 fields, and the year and the
// month chosen (0 for every one).
struct clsFiltroRegFerti {
    QStringList campos = QStringList(RegFerti::NumFiltros, QString());
    int anio = 0;
    int mes = 0;
};

// The identification of a line: its plot reference, crop and sowing date (the farm is the
// working one).
struct clsClaveRegFerti {
    QStringList textos;  // Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo
    QDate fechaSie;
};

// The grid's columns: caption, width and alignment.
void pPonCabecerasRegFerti(clsModeloReport& m);
// The grid's query: the 23 columns of the working farm's lines with a crop, that meet the
// filters, by sowing date and crop; every value bound.
void pCargaRegFerti(const clsFiltroRegFerti& f, QString& sql, QVariantList& valores);
// The selection formula of the listing: the farm test, then the same criteria on the report fields.
QString pMontaFormulaRegFerti(const clsFiltroRegFerti& f);
// Joins the criteria with " And "; for a formula it starts from the farm test.
void pUneCriteriosRegFerti(const QStringList& criterios, QString& texto, bool formula);
// Empties the grid's model and fills it with the lines of the filters; n the rows the query
// returned. False with the error, the model left empty.
bool fCargaRegFerti(clsModeloReport& m, const clsFiltroRegFerti& f, int& n, QString& error,
                    const std::function<void(int hechas, int total)>& progreso = {});
// The identification of a grid row.
clsClaveRegFerti fClaveFilaRegFerti(const clsModeloReport& m, int fila);
// The record selection of a line for its record form: " Where Fechasie = ... and Prov = ... And Cultivo = ...".
QString fElCodigoRegFerti(const clsClaveRegFerti& clave);
// The record selection of a new line (no line has a null sowing date).
QString fElCodigoNuevoRegFerti();
// Deletes the working farm's lines of that identification in one unit of work. False with
// the Jet error number and the back-end's text.
bool fBorraRegFerti(const clsClaveRegFerti& clave, int& error, QString& descripcion);
// Opens the working farm's lines of `tabla` that a register's record form walks: those of the
// selection `elCodigo` the form was opened on. As fAbreFilasTabla, false with the record set's
// error (the farm connection's when it was not made).
bool fAbreLineasRegistro(std::unique_ptr<clsTablaBD>& registros, const QString& tabla, const QString& elCodigo,
                         clsErrorBD& error);
// Stores a register line from its record form in one unit of work on the farm file: the line the
// form was opened on (elCodigo) is deleted unless the form is in new-record mode, and the line
// is inserted whole with the working farm's IdExp. False with the Jet error number and the
// back-end's text; nothing is changed then.
bool fGuardaLineaRegistro(const QString& tabla, const QString& elCodigo, bool nuevo, const QStringList& columnas,
                          const QVariantList& valores, int& error, QString& descripcion);
// The selection listing LSelFerti of the filters; rutaExporta (without ".pdf") writes a PDF
// instead of the preview. False with the error in `error`.
bool fImprimeSeleccionRegFerti(const clsFiltroRegFerti& f, const QString& titulo, QString& error,
                               const QString& rutaExporta = QString());
// The register book LFerti of a period (both days included).
bool fImprimeLibroRegFerti(const QDate& desde, const QDate& hasta, QString& error,
                           const QString& rutaExporta = QString());
