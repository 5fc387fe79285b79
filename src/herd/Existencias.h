#pragma once
// The stock of the census by purchase batch: the filter panel turned into one grouped SELECT
// over Ganado (every filled filter applies, every value bound), one row per batch of each farm
// read (the working farm, or every farm through a handle of its own), its entry, live and death
// counts from the register book, the estimated current weight and exit date, the farm and zone
// totals of the grid, and the print of the grid's batch rows through the session's own
// TempExistencias.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class clsCondicionesConsulta;
class clsConexionBD;

// The filter panel as the user left it.
struct clsFiltroExistencias {
    // a text filled (trimmed) matches the column exactly; a date range applies when both ends
    // are dates
    QString codigo, guiaAlta, raza, procedencia, clavControl, lote;
    QDate nacDesde, nacHasta, altaDesde, altaHasta;
    QString razaTrabajo, tipoAnimal, tipoCanal, serieLote, granja;
    QString sexo;        // "M" Machos, "H" Hembras, "" Todos
    int anio = 0;        // the entry year, 0 every year
    int mes = 0;         // the entry month, 0 every month
    bool todas = false;  // "Todas": every farm (the server back-end only)
    int orden = 0;       // the position in the order list, -1 none
    QDate hoy = QDate::currentDate();  // the day the estimated weight is counted to
};

// The eight entries of the order list.
QStringList fOrdenesExistencias();

// The conditions of the filter panel in the window's order: code, breed, pen, origin, entry
// guide, control key, birth dates, entry dates, batch number, farm unit, working breed, animal
// type, carcass type, sex, year, month. A pair of dates puts its condition only when both are
// filled.
void pCondicionesExistencias(const clsFiltroExistencias& filtro, clsCondicionesConsulta& c);

// The grouped SELECT of the batches on `con` (its dialect), with the farm condition on
// `granja` unless it is empty, in the chosen order (the estimated weight and the exit date are
// ordered once read, being worked out from the batch's own values).
void pDameSQLExistencias(const clsFiltroExistencias& filtro, const clsConexionBD& con, const QString& granja,
                         QString& sql, QVariantList& valores);

// The cells of a grid record, by the column they stand in.
namespace CeldaExistencias {
constexpr int Provincia = 0, Localidad = 1, Explotacion = 2, Lote = 3, FechaAlta = 4, Altas = 5, PorcenBajas = 6,
              Bajas = 7, PesoEntrada = 8, Sexo = 9, RazaTrabajo = 10, Vivos = 11, GMD = 12, PesoActu = 13,
              FechaSalida = 14, PesoSalida = 15, Granja = 16, TotalGranja = 17, Total = 18;
}

// One record of the grid: a farm header or a batch.
struct clsFilaExistencias {
    QVector<QVariant> valores = QVector<QVariant>(CeldaExistencias::Total);
    QVector<QString> textos = QVector<QString>(CeldaExistencias::Total);
    bool cabecera = false;   // a farm header row
    bool roja = false;       // a batch whose target exit weight is 0
    QString provincia;       // the farm's province, as read
    QString previa;          // the preview line (farm header rows, set by the totals)
};

// The grid's columns: caption, width, resizable, right-aligned.
struct clsColumnaExistencias {
    const char* caption;
    int ancho;
    bool redimensiona;
    bool derecha;
};
extern const clsColumnaExistencias kColumnasExistencias[CeldaExistencias::Total];

// The daily gain a batch is estimated with: its own, 0.001 for a gain of 0.
double fGananciaEstimacion(double ganancia);
// The estimated weight today and the expected exit date of a batch.
double fPesoActualPartida(double pesoCompra, double ganancia, const QDate& fechaAlta, const QDate& hoy);
QDate fFechaSalidaPartida(double pesoCompra, double pesoSalida, double ganancia, const QDate& fechaAlta);

// Reads the batches of the filter (the working farm; with filtro.todas every farm of the
// installation, each through a handle of its own) and appends the grid's records to `filas`: a
// farm header before a batch whose holder differs from the one before, then the batch with its
// counts. A failing read or count stops where it is (the records so far stay) with the error's
// text. `progreso` hears of each batch done of the farm's total.
bool fLeeExistencias(const clsFiltroExistencias& filtro, QVector<clsFilaExistencias>& filas, QString& error,
                     const std::function<void(int hechas, int total)>& progreso = {});
// The farm totals (the header rows' preview line and "Granja" cell) and the zone totals (the
// province cell of every row of the province).
void pPonTotales(QVector<clsFilaExistencias>& filas);

// ---- printing ----
// Makes the session's TempExistencias anew with one row per batch record (the values of the
// 18 cells of each), all or nothing; false with the error's text (nothing then to print).
bool fRellenaTempExistencias(const QVector<QVector<QVariant>>& lotes, QString& error);
// The sort field of an order of the list.
QString fCampoOrdenExistencias(int orden);
// Prints LExistencias from TempExistencias with the title and the order; with rutaExporta a PDF
// there. False with the report's error in `error`.
bool fImprimeExistencias(const QString& titulo, int orden, QString& error, const QString& rutaExporta = QString());
