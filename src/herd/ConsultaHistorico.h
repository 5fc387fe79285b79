#pragma once
// The history query of the working farm: the filter panel turned into one SELECT over the exit
// lines of HistGana with their catalogues and the carcass grading (every filled filter applies,
// every value bound), the rows of its grid, and the lists of its bulk change and its print.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "herd/FiltroAnimal.h"

class clsCondicionesConsulta;
class clsModeloReport;

// The filter panel as the user left it: the animal filters on the exit line (the age and the
// months on the farm counted to the exit), and the exit's own.
struct clsFiltroHistorico : clsFiltroAnimal {
    QString causaBaja, destino, guiaBaja;  // each matches exactly
    QDate bajaDesde, bajaHasta;            // the exit dates, both or none
    bool notFecBaja = false;               // "Not": the exit lines outside the exit dates
    int anioBaja = 0, mesBaja = 0;         // exit year and month, 0 every one
    QString muertes;                       // "S" Muertes, "N" No Muertes, "" Todos
};

// The conditions of the filter panel: the animal filters on the history, then the exit cause,
// destination, exit dates, exit guide, exit year and month, and deaths.
void pCondicionesHistorico(const clsFiltroHistorico& filtro, clsCondicionesConsulta& c);

// The grid query: the 21 columns of the exit lines of the working farm with the filter's
// conditions, no order.
void pDameSQLHistorico(const clsFiltroHistorico& filtro, QString& sql, QVariantList& valores);

// The cells of a grid row by the column they stand in.
namespace CeldaHist {
constexpr int Marca = 0, Codigo = 1, FecNac = 2, Sexo = 3, Raza = 4, FechaAlta = 5, Edad = 10, FechaBaja = 11,
              GuiaBaja = 14, HojaAlta = 17, HojaBaja = 18, Rendimiento = 21, Categoria = 22, Total = 23;
}
// Reads the grid query and appends its rows (ticked) to the model, as one load. leidas: the
// rows read. False with the error's text (the model keeps what it had before).
bool fLeeGridHistorico(const QString& sql, const QVariantList& valores, clsModeloReport& modelo, int& leidas,
                       QString& error, const std::function<void(int, int)>& progreso = {});

// The entries of the list of changeable fields and the listing orders, in their order.
QStringList fEntradasCambioHistorico();
QStringList fOrdenesHistorico();

// ---- bulk change ----
// The lookup list of an entry's value ("" none) and its table.
QString fAyudaCambioHistorico(int entrada, QString& tabla);
// True for the entries whose value is a date (the pen date, entry and exit dates, birth date).
bool fEsFechaCambioHistorico(int entrada);
// The check of the value typed for an entry: upper-cased; a date completed (the pen date today
// when empty); the master codes looked up; the sex "M" or "H". False with the refusal.
bool fValidaCambioHistorico(int entrada, QString& valor, QString& mensaje);
// The exit-document column of an entry (the register columns of the last three unchanged).
void pCampoCLineGan(int Index, QString& columna);
// A ticked exit line: the animal, the entry date of its stay and its exit guide.
struct clsLineaCambioHist {
    QString codigo;
    QDate fechaAlta;
    QString guiaBaja;
};
// Gives every line of `lineas` the value of the entry: the history lines of that stay (the
// exit date only on the exit line; for the two dates also the line date of the entry or exit
// line), the exit-document line of the code and exit guide, and for the sex the farm's male and
// female totals, all in one unit of work. False, with nothing written, after a failing
// statement; cuentaFallida tells a failing count of the census. `progreso` hears of each line.
bool fModificaHistorico(int entrada, const QString& valor, const QVector<clsLineaCambioHist>& lineas,
                        bool& cuentaFallida, QString& error, const std::function<void(int)>& progreso = {});

// ---- printing ----
// (Re)makes the session's work table `tabla` (Codigo and Guia, text 20) with the (code, exit
// guide) pairs, all or nothing; ok false on failure, with the error's text.
void pCreaTempCensoHist(const QString& tabla, bool& ok, const QVector<QPair<QString, QString>>& lineas = {},
                        QString* error = nullptr);
// The sort fields of a listing order (0 "Lote" ... 11 "Guía de Baja"), all on HistGana.
QStringList fCamposOrdenHistorico(int orden);
// The selection formula of the history listing of the working farm.
QString fFormulaHistorico();
// Prints the history listing of the lines in TempCensoHist: LCenHistCodBar_C with bar codes,
// else LCenHist_C; in the chosen order; with rutaExporta a PDF there.
bool fImprimeHistorico(bool codigosBarras, int orden, const QString& titulo, bool graficos, QString& error,
                       const QString& rutaExporta = QString());
