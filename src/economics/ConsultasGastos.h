#pragma once
// The cost queries over the working farm's history: the criteria panel shared by the imputed
// costs query and the cost-structure query by lot (conditions on the animal's entry line H and
// on its exit line B, every value bound), the imputed items of one kind summarised per lot or
// animal by animal with their block headers, the removal of one item from the animals of a
// lot in one unit of work, and the cost structure of the lots' sub-groups written into a grid
// through the calculator's statement.

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "economics/CriteriosGastos.h"

class clsAvisos;
class clsCondicionesConsulta;
class clsConexionBD;
class clsModeloReport;

// The criteria panel as the user left it: the animal criteria (the panel's working breed,
// animal and carcass types and cost-date ranges make no condition).
struct clsFiltroConsultaGastos {
    clsFiltroAnimalGastos animal;  // the animal criteria, by name
};
// The filled criteria's conditions in the panel's order, on H (entry line) and B (exit line).
void pCondicionesConsultaGastos(const clsFiltroConsultaGastos& f, clsCondicionesConsulta& c);
// The animal's exit line of the same stay joined as B to its entry line H.
QString fUnionLineaBaja();

// ---- imputed costs and incomes ----

// The five kinds, in the order of the window's options.
enum class ClaseImputacion { Fecha = 0, Entrada = 1, AnimalDia = 2, IngresoFecha = 3, IngresoDia = 4 };
bool fImputacionConFecha(ClaseImputacion k);
QString fTablaImputacion(ClaseImputacion k);
// The grouping of the list, in the order of "Agrupacion".
enum class AgrupaImputacion { Lote = 0, FechaAlta = 1, GuiaAlta = 2, Corral = 3, RazaTrabajo = 4 };
QString fCaptionAgrupa(AgrupaImputacion a);

struct clsPeticionImputaciones {
    ClaseImputacion clase = ClaseImputacion::Entrada;
    bool resumida = true;
    AgrupaImputacion agrupa = AgrupaImputacion::Lote;
    clsFiltroConsultaGastos filtro;
};
// The cells of the two layouts.
namespace CeldaResumen {
constexpr int IdExp = 0, NumAnimales = 1, Lote = 2, Fecha = 3, Gasto = 4, Importe = 5, Agrupado = 6, Total = 7;
}
namespace CeldaDetalle {
constexpr int IdExp = 0, Codigo = 1, Lote = 2, FechaAlta = 3, Sexo = 4, RazaTrabajo = 5, FechaGasto = 6, Gasto = 7,
              Importe = 8, Agrupado = 9, Total = 10;
}
// The query of the list and its values: one row per entry line (stay) and item, a dated item
// under the stay its date falls in.
void pDameSqlGastos(const clsPeticionImputaciones& p, const clsConexionBD& con, const QString& farm, QString& sql,
                    QVariantList& valores);
// The model's columns rebuilt for the layout and its rows filled: a block header before each
// change of group key or cost label, then the data rows. `datos` counts the data rows. False
// with the error text (the model then empty).
bool fLlenaImputaciones(const clsPeticionImputaciones& p, clsModeloReport& modelo, int& datos, QString& error,
                        const std::function<void(int hecho, int total)>& progreso = {});
// Whether the record is a block header (its cost label empty).
bool fEsCabeceraImputacion(const clsModeloReport& modelo, int fila, bool resumida);
// The item of the record removed from every animal of its lot (and entry date for the undated
// kinds, or on the record's date for the dated ones, where the item falls in the animal's stay
// of that lot) holding that amount, compared rounded to the installation's amount decimals; one
// unit of work. `borradas` gives the rows removed.
bool fEliminaImputacion(const clsPeticionImputaciones& p, const clsModeloReport& modelo, int fila, int& borradas,
                        QString& error);

// ---- cost structure by lot ----

// One sub-group of the lot list.
struct clsSubgrupoLote {
    int animales = 0;
    QString lote, sexo, razaNombre, razaCodigo;
    QDate alta, baja;
};
bool fLeeSubgruposLote(const clsFiltroConsultaGastos& f, QVector<clsSubgrupoLote>& filas, QString& error);
// The counts of a lot (code and entry date) over every history line, whatever the farm.
struct clsCuentasLote {
    int entradas = 0, bajas = 0, muertes = 0;
};
// "Nº de Lote ... quedando vivos .: ..."
QString fCaptionLote(const QString& lote, const QDate& alta, const clsCuentasLote& c);
// The preview of a sub-group's heading: sex, working breed and days of fattening.
QString fPreviaSubgrupo(const clsSubgrupoLote& s, qint32 dias);
// The whole statement into `modelo` (emptied first, columns kept): per sub-group its heading
// and its statement, per lot its totals; the figures of every sub-group read in one pass. `subgrupos` counts the sub-groups shown. False with
// the error when the lot list, the lots' counts or their exit causes cannot be read (the grid then empty).
// The statements' own notices (a kind of concept that cannot be read) are kept in `avisos`, in order.
bool fMuestraEstructuraLote(const clsFiltroConsultaGastos& f, clsModeloReport& modelo, int& subgrupos, QString& error,
                            clsAvisos& avisos,
                            const QDate& hoy = QDate::currentDate(),
                            const std::function<void(int hecho, int total)>& progreso = {});
// The columns of the grid: the lot caption (hidden), "GRUPO", "SUBGRUPO", "DETALLE", "IMPORTE".
void pColumnasEstructuraLote(clsModeloReport& modelo);

// ---- cost and profit per animal ----

// The criteria of the profit query: the animal criteria (the census has no exit criteria);
// `historico` ("Mostar Beneficios..:") reads the history's exit lines instead of the census.
struct clsFiltroBeneficios {
    clsFiltroAnimalGastos animal;
    bool historico = false;
};
// The query of the animals (code, breed text, sex, entry date, exit date, purchase price,
// transport) and its values.
void pSQLBeneficios(const clsFiltroBeneficios& f, const clsConexionBD& con, const QString& farm, QString& sql,
                    QVariantList& valores);

// One animal's line of the profit query.
struct clsBeneficioAnimal {
    QString codigo, raza, sexo;
    QDate alta, baja;
    double inicial = 0, comun = 0, variable = 0, extra = 0, venta = 0, coste = 0, beneficio = 0, porcentaje = 0;
    qint32 dias = 0;
};
// The animals of the filter, one line per code (the first row of each, codes in `vistos`
// passed over and added), each with its figures worked out by the calculator: census animals
// up to `hoy`, history animals up to their exit. A failing read ends the run: false with the
// database's error, empty when the calculator has shown it already (the lines worked out
// before are kept in `lineas`).
bool fLeeBeneficios(const clsFiltroBeneficios& f, QSet<QString>& vistos, QVector<clsBeneficioAnimal>& lineas,
                    QString& error, const QDate& hoy = QDate::currentDate(),
                    const std::function<void(int hecho, int total)>& progreso = {});
// Profit and percentage of a line from its sale and total cost: the percentage is
// 100 - cost x 100 / sale, and -100 without a sale.
void pPonBeneficio(clsBeneficioAnimal& b);
// The profit lists' work table of the session (TempBenef unless told) made anew with the rows,
// all or nothing: Codigo, Raza, FechaAlta, FechaBaja, CosteInicial, CosteComun, DiasExplota,
// CosteVari, CosteExtra, ImpVenta, PorcenBene, TotalBene, Sexo. False with the error text.
bool fLlenaTempBenef(const QVector<QVector<QVariant>>& filas, QString& error,
                     const QString& tabla = QStringLiteral("TempBenef"));
