#pragma once
// The older per-pen cost model of one animal: its share of the daily records of the pens it
// stayed in (CabeGasto, divided among the animals in the pen that day), a farm-wide daily cost
// (GastoDia) times the days since its entry, and its purchase price; against them its sale.
// Nothing writes; every operation ends quietly on an error with what it had.

#include <QString>
#include <QVariant>
#include <QVector>

// One row per pen period: pen code, consumption share, cost share, their sum.
using MatrizGastos = QVector<QVector<QVariant>>;

class clsGastos {
public:
    QString mCodigo;

    // Ganado.PrecioCompra of the animal in the working farm; 0 when none.
    double fValorCompra();
    // The farm's daily cost times the days from the entry of the animal's latest stay (HistGana)
    // to today.
    double fConsumos();
    // The animal's pen periods costed into vMatriz (rows 0..lReg); true when at least one was.
    bool fCalGastosCrotal(MatrizGastos& vMatriz, qint32& lReg);
    // One pen period (dates dd/mm/yyyy, mFecBaja empty while open) costed into row iConta.
    void pDameGastos(MatrizGastos& vMatriz, const QString& elLote, const QString& mFecAlta, const QString& mFecBaja,
                     qint16 iConta);
};

// What the statement window shows under the pens.
struct clsResumenGastos {
    double gastoDia = 0;     // GastoDia of the farm
    qint32 dias = 0;         // the latest stay's entry to today
    double compra = 0;       // HistGana.PrecioCompra of that stay
    bool hayVenta = false;   // that stay has an exit-document line
    double venta = 0;        // Peso x PtsKilo of that line
};
clsResumenGastos fResumenGastos(const QString& mIden);
// The name of a pen ("" when none).
QString fNombreCorral(const QString& codigo);
