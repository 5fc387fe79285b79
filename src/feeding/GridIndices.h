#pragma once
// The result grid of the weighing and feed consultation over the report grid's model: the
// columns and grouping of each view, and its records: in the weighing and feed views one per
// weighing or feed entry with the totals of its date group; in the index views one per row of
// the work table IndiceTransf (IndiceTransf.h), a bold label record before each summary, and the
// computed cells (days, weight gained and feed of the entry lot, I.T., G.M.D., mean
// consumptions). The cell positions are what the index print reads.

#include <QString>
#include <QVector>
#include <functional>

#include "feeding/ConsultaPesadas.h"
#include "platform/ErroresBD.h"

class clsModeloReport;

// Cell positions of the index views (detailed, by date, grouped) and of the lot view.
namespace CeldaIndice {
constexpr int Fecha = 0, PesoAnimales = 1, NumAnimales = 2, KilosPienso = 3, AcumPienso = 4, IT = 5, GMD = 6,
              Corral = 7, FechaOculta = 8, Grupo = 9, ConsumoAnimal = 10, ConsumoCorral = 11, NumLote = 12, Total = 13;
}
namespace CeldaLote {
constexpr int Fecha = 0, Dias = 1, Peso = 2, Consumo = 3, PesoAnimales = 4, NumAnimales = 5, KilosPienso = 6,
              AcumPienso = 7, IT = 8, GMD = 9, Corral = 10, FechaOculta = 11, CodAnimal = 12, ConsumoAnimal = 13,
              ConsumoCorral = 14, NumLote = 15, Total = 16;
}
namespace CeldaPesada {
constexpr int Codigo = 0, Fecha = 1, Kilos = 2, Descripcion = 3, Sexo = 4, Raza = 5, Procedencia = 6, Causa = 7,
              GuiaAlta = 8, Corral = 9, FechaGrupo = 10, NumLote = 11, Total = 12;
}

// The back colour of the computed cells.
QColor fColorCalculado();

class clsGridIndices {
public:
    explicit clsGridIndices(clsModeloReport& modelo) : m_modelo(modelo) {}

    // The columns of the view (captions, widths, hidden columns) and its grouping, outermost
    // first; the records are removed.
    void pCargaColumnasGrid(int vista);
    // Fills the grid for the filter's view from the query of fDameCriterioPesadas on the farm
    // connection (the index views read the table as it stands). `total` becomes "Total ", the
    // grid's rows (group rows included) and a blank. A failed read leaves the grid empty and
    // answers false with the database's error in `error`, for the window to show
    // (pMensajeErrorBD). `progreso` (rows handled, rows in all) now and then.
    bool pCargaGridIndices(const clsFiltroPesadas& f, QString& total, clsErrorBD& error,
                           const std::function<void(int hecho, int total)>& progreso = {});
    // The G.M.D. of the detail record `fila` of the grouped view, whose mean weight is `valor`
    // and date `fecha`: from the nearest earlier record with a weight, up to a label or summary
    // record (then 0). `valor` comes back with the G.M.D. (two decimals, as shown).
    void pCalculaGMD(double& valor, int fila, const QString& fecha) const;
    // The G.M.D. of the lot view's summary record `fila` (`valor` its mean weight in, the G.M.D.
    // out): the mean of the G.M.D. of its lot's detail records weighted by their animals, over
    // those whose G.M.D. and weight are not 0; with none, its gain per day.
    void pCalculaGMDResumen(double& valor, int fila) const;
    // The mean consumption of the lot view's detail record `fila`: its cumulated feed per day (0
    // for the first record of the grid or 0 days).
    void pCalculaConsumoMedio(double& resultado, int fila) const;

    // How many levels of groups show open after a fill: none in the detailed and by-date views,
    // the outermost in the others.
    static int fNivelesAbiertos(int vista);

private:
    clsModeloReport& m_modelo;
    int m_vista = VistaPesadas::Pesadas;
    // per record: 'D' detail, 'L' label, 'S' summary
    QVector<char> m_tipos;
};
