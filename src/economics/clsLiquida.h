#pragma once
// The settlement of one fattening lot of the working farm: its entry and exit groups, the
// summaries of animals, weights, days, feed, daily gain and feed conversion, then the lot's
// costs, incomes and profit through the cost calculator in settlement mode, all appended block
// by block to a report grid of 15 columns (0 to 14). It reads the database only.
//
// One object settles one lot once, in this order: mLiquida; pDameDatosCompra;
// pDameDatosSalidas; pPonResumen1; pPonResumen2; pPonResumen3; pKilosRepuesto; pCostes;
// pIngresos; pDamePoncenBeneficio. Each block uses the figures of the blocks before it.
// It shows nothing: a read that fails keeps its notice in fAvisos, in order, for the window.
//
// Cells hold the texts shown (numbers through the session's quantity, amount and price
// formats) and totals add the texts read back, so they add the rounded figures shown.

#include <QColor>
#include <QString>
#include <QPair>
#include <QStringList>
#include <QVector>

#include "common/Avisos.h"

class clsConsulGastos;
class clsModeloReport;
class clsSeleccionGastos;

// The grid's colour numbers (blue x 65536 + green x 256 + red).
namespace ColorLiquida {
constexpr int GrisPlata = 12632256;
constexpr int GrisClaro = 15592939;
constexpr int Amarillo = 10092543;
constexpr int VerdeClaro = 13434828;
constexpr int Verde = 5287936;
constexpr int Rojo = 255;
}  // namespace ColorLiquida
// A colour number as the grid shows it, and back.
QColor fColorLiquida(int numero);
int fNumeroColor(const QColor& color);

// The batches of the farm that can be settled: those with exit lines not by death, in order;
// a failure gives the ones read so far.
QStringList fLotesLiquidables(const QString& idExp);

class clsLiquida {
public:
    // animals (32-bit: a lot may hold more than 32,767)
    qint32 iNumAnimales = 0, iMuertos = 0, iSacrificados = 0;
    double dPesoEntrada = 0, dPesoUnitario = 0, dConteCompra = 0, dPesoSacri = 0;
    double dPesoBrutoB = 0, dPesoNetoB = 0, dPesoNetoUniB = 0, dRendimiento = 0, dPesoCanal = 0, dDiasCebo = 0;
    double dPesoMuertos = 0, dPinesoMuertos = 0;
    double dKilosRepuesto = 0, dKilosRepuestoUni = 0, dKilosPineso = 0, dKilosPinesoUni = 0;
    double dGMD = 0, dIC = 0;
    // "S": the by-date items marked temporary are left out; "N": the per-day items marked excluded.
    QString mLiquida;

    void pDameDatosCompra(clsModeloReport& grid, const QString& lote);
    void pDameDatosSalidas(clsModeloReport& grid, const QString& lote);
    void pPonResumen1(clsModeloReport& grid);
    void pPonResumen2(clsModeloReport& grid, const QString& lote);
    void pPonResumen3(clsModeloReport& grid, const QString& lote);
    void pKilosRepuesto(clsModeloReport& grid, const QString& lote);
    void pCostes(clsModeloReport& grid, const QString& lote);
    void fDameValores_de_Muertos(const QString& lote);
    void pSumaGastos(const QString& lote);
    void fDameKilos_de_Pienso(const QString& lote);
    void pDameGMD_IC();
    void pIngresos(clsModeloReport& grid, const QString& lote);
    void pDamePoncenBeneficio(clsModeloReport& grid, const QString& lote);

    // The notices of the run (a read that failed), for the window to show once it has ended.
    clsAvisos& fAvisos() { return m_avisos; }
    // The figures kept without a property.
    double fPrecioKiloSalida() const { return dPrecioKiloSalida; }
    double fEurosSalida() const { return dEurosSalida; }
    double fPrecioKiloCanal() const { return dPrecioKiloCanal; }
    double fEurosCanal() const { return dEurosCanal; }
    double fTotCostes() const { return dTotCostes; }
    double fTotIngresos() const { return dTotIngresos; }
    double fBeneficioTotal() const { return dBeneficioTotal; }

    // The lot's lines that the calculator sums: its exits alive (muertes false) or its deaths.
    static clsSeleccionGastos fSeleccion(const QString& lote, bool muertes);
    // The whole run, mLiquida set, into a grid of 15 columns: three empty rows and the entry
    // header, the entry block, the exit header, then every block in the calling order.
    void pLiquida(clsModeloReport& grid, const QString& lote);
    // The two header rows the run writes before the entry and the exit block.
    static void pCabeceraEntrada(clsModeloReport& grid);
    static void pCabeceraSalida(clsModeloReport& grid);

private:
    void pAnadeFilaLiquida(clsModeloReport& grid, int n);
    void pNegritaCeldas(clsModeloReport& grid, int desde, int hasta);
    // A heading: `filas` new rows, the last with the texts from column 1 on, silver grey and bold up to `hasta`.
    void pCabecera(clsModeloReport& grid, int filas, const QStringList& textos, int hasta);
    // A new row with these texts (column, text), bold from `desde` to `hasta`.
    void pFilaNegrita(clsModeloReport& grid, const QVector<QPair<int, QString>>& celdas, int desde, int hasta);
    void pColorFondoCeldas(clsModeloReport& grid, int desde, int hasta, int color);
    void pColorTextoCeldas(clsModeloReport& grid, int desde, int hasta, int color);
    qint32 fDameDiasMuertos(const QString& lote);
    void pCabeceraImportes(clsModeloReport& grid, const char* titulo);
    // The cost calculator in settlement mode over the animals that left alive.
    clsConsulGastos fCalculadora(clsModeloReport& grid) const;
    // The rows of the amount per gross kilo gained and per carcass kilo (0 without kilos).
    void pPorKilo(clsModeloReport& grid, const char* tituloRepuesto, const char* tituloCanal, double importe,
                  double& porRepuesto, double& porCanal);

    double dPrecioKiloSalida = 0, dEurosSalida = 0, dPrecioKiloCanal = 0, dEurosCanal = 0;
    double dTotCostes = 0, dTotIngresos = 0, dCosteKgRepuesto = 0, dCosteKgCanal = 0;
    double dIngresoKgRepuesto = 0, dIngresoKgCanal = 0, dBeneficioAnimal = 0, dBeneficioTotal = 0;
    double dPorcenBeneficioRepuesto = 0, dPorcenBeneficioCanal = 0;
    clsAvisos m_avisos;
};
