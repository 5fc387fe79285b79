#pragma once
// The prescriptions and treatments query ("Consulta de Recetas"): the prescriptions of the
// working farm with the farm's treatments that name them, one row per medicine, treatment date
// and prescription; its filter as bound SQL and as the listing's formula, and the listing's
// orders.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

class clsConexionBD;
class clsModeloReport;

// The filter fields: texts as typed; a date range counts only when both ends are dates.
struct tFiltroConsRecetas {
    QString numIden, colegiado, medicamento, numero;
    QDate desde, hasta;              // the treatment's date
    QDate compraDesde, compraHasta;  // the purchase's date
};

// The grid's columns.
namespace CeldaConsReceta {
enum { Icono, Medicamento, Fecha, Numero, Dps, Observaciones, Colegiado, Animales, Compra, Total };
}

void pConsultaConsRecetas(const tFiltroConsRecetas& filtro, clsConexionBD& con, QString& sql, QVariantList& valores);
void pColumnasConsRecetas(clsModeloReport& m);
// Fills the model; `n` rows. False with the error.
bool fCargaConsRecetas(clsModeloReport& m, const tFiltroConsRecetas& filtro, int& n, QString& error);
// The prescription numbers of the grid, one per row (a prescription on several rows as often).
QStringList fRecetasConsulta(const clsModeloReport& m);

// The listing's selection formula for the filter (the purchase dates do not reach it).
QString fFormulaConsRecetas(const tFiltroConsRecetas& filtro);
// The texts of the order list, and the sort field of each (its table, its field).
QStringList fOrdenesConsRecetas();
void pOrdenConsRecetas(int orden, QString& tabla, QString& campo);

// The lookup lists of the prescriptions query: the veterinarians (code, name), the medicines
// (code, description) and the farm's own prescriptions (number, date).
QString fAyudaVeterinariosRecetas();
QString fAyudaMedicamentosRecetas();
QString fAyudaRecetasExplotacion(const QString& explotacion);
// The record selection of the prescription card on `numero` (quoted into the text); an empty
// number selects no row (a new prescription).
QString fSeleccionReceta(const QString& numero);
