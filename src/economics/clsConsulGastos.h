#pragma once
// The cost and income calculator: what one animal has cost during one stay on the working
// farm, or what a selection of animals (a lot) has cost: purchase, entry transport, feed, feed
// carriage, entry costs, per-day costs, by-date costs, sale value and an animal's total cost.
// It writes nothing. Amounts are summed and multiplied at full precision; formatting belongs
// to the displays. A failing query counts as no row.

#include <QDate>
#include <QObject>
#include <QPair>
#include <QHash>
#include <QVector>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

#include "common/Avisos.h"
#include "economics/EstructuraGastos.h"
#include "economics/RegistrosGastos.h"

class clsModeloReport;

// A selection of animals for the calculator: a query over the history lines (one row per
// selected animal with at least Codigo, IdExp, Alta_Baja, FechaAlta and GuiaBaja) that the
// calculator names Hist and joins to what it sums, and further conditions on Hist, each
// beginning with " and ". Both are built by the program from literal SQL text; every value
// (a lot code, a farm, a date) is bound, never pasted into the text.
class clsSeleccionGastos {
public:
    clsSeleccionGastos() = default;
    // A query and conditions given as literal SQL text with their bound values.
    template <std::size_t N, std::size_t M>
    static clsSeleccionGastos fDeConsulta(const char (&consulta)[N], const QVariantList& valores,
                                          const char (&condicion)[M], const QVariantList& valoresCondicion) {
        clsSeleccionGastos s;
        s.m_consulta = QString::fromUtf8(consulta);
        s.m_valores = valores;
        s.m_condicion = QString::fromUtf8(condicion);
        s.m_valoresCondicion = valoresCondicion;
        return s;
    }
    // A query the program composes from its own literal fragments and the condition builder's
    // marks, with the values bound to them (the criteria of the query windows).
    static clsSeleccionGastos fCompuesta(const QString& consulta, const QVariantList& valores, const QString& condicion,
                                         const QVariantList& valoresCondicion) {
        clsSeleccionGastos s;
        s.m_consulta = consulta;
        s.m_valores = valores;
        s.m_condicion = condicion;
        s.m_valoresCondicion = valoresCondicion;
        return s;
    }
    // The history lines of the working farm of one lot (SerieLote), of one kind ('A' entry,
    // 'B' exit; empty both), with the lot condition on Hist.
    static clsSeleccionGastos fDeLote(const QString& lote, const QString& altaBaja = QString());

    bool fVacia() const { return m_consulta.isEmpty(); }
    const QString& mCriteAux() const { return m_consulta; }
    const QVariantList& fValores() const { return m_valores; }
    const QString& mAuxExt() const { return m_condicion; }
    const QVariantList& fValoresCondicion() const { return m_valoresCondicion; }

private:
    QString m_consulta, m_condicion;
    QVariantList m_valores, m_valoresCondicion;
};

// The condition that a dated row of an animal of a selection (its date `fecha`, an SQL
// expression) falls in the stay of the selection's row Hist: an animal that came back has a row
// in Hist per stay, and each dated row counts under one of them only.
QString fEstanciaSeleccion(const QString& fecha);
// The same for a dated row of one animal (its code `codigo` and date `fecha`, SQL expressions)
// and its stay entered on a day (at any hour); three values bound, in order: the farm, that
// day and the next.
QString fEstanciaAnimal(const QString& codigo, const QString& fecha);

// The per-day figure of a stay at the farm's current rates of a concept table ("GastoVariable"
// or "IngresoConstante"): the sum of the rates marked Liquidacion 'S' times the days, and the
// items (every concept with a rate other than 0, marked or not, ordered by code).
struct clsTasasDiarias {
    bool hayTasa = false;   // some concept is marked 'S'
    bool fechasValidas = false;
    double valor = 0;
    qint32 dias = 0;
    QVector<QPair<QString, double>> items;
    bool ok = true;         // every query ran
    QString error;
};
clsTasasDiarias fTasasDiariasActuales(const QString& tablaConceptos, const QString& fecIni, const QString& fecFin);

// While one lives, each farm's current rates of each concept table are read once, at the first
// stay that asks for them: for a save that imputes the stays of many animals and writes no rate.
class clsTasasRetenidas {
public:
    clsTasasRetenidas();
    ~clsTasasRetenidas();
    clsTasasRetenidas(const clsTasasRetenidas&) = delete;
    clsTasasRetenidas& operator=(const clsTasasRetenidas&) = delete;

private:
    friend struct clsLecturaTasas;
    QHash<QString, QPair<clsTasasDiarias, double>> m_leidas;  // by table and farm: the rates, their sum
    clsTasasRetenidas* m_anterior;
};

// The figures of the lot statement for many selections read in one pass: the selections are
// one query (Hist) whose rows fall into groups by the values of key expressions over Hist; each
// kind's imputed concepts, the computed amounts, the concepts' own rates and the farm's
// structure are read once for all the groups, and each group's statement is then written from
// them (clsConsulGastos::pEstadoActualEstructuraGastosMasiva with the group's key), exactly as
// one statement per selection would write it. The query layout only (not the settlement's).
class clsFigurasLotes {
public:
    // The group of a row from the values of the key expressions, in order; empty for none.
    using FnGrupo = std::function<QString(const QVariantList& claves)>;
    clsFigurasLotes();
    ~clsFigurasLotes();
    clsFigurasLotes(const clsFigurasLotes&) = delete;
    clsFigurasLotes& operator=(const clsFigurasLotes&) = delete;

    // Reads everything the statements take: `todas` the union of the selections (its
    // condition on Hist applies to every group), `claves` SQL expressions over Hist, `mExcuye`
    // what the statements leave out. A read that fails is kept as failed and said by each
    // statement that needs it, as the statement of one selection says it.
    void pLee(const clsSeleccionGastos& todas, const QStringList& claves, const FnGrupo& fGrupo,
              const QString& mExcuye = QString());

    struct Datos;

private:
    std::unique_ptr<Datos> d;
    friend class clsConsulGastos;
};

// The single-animal figures of the calculator (fValorCompra, fValorTransp, fValorGastComun,
// fValorGastVari or fValorGastVariHistor, fValorGastExtra, fValorVenta, fValorPienso and
// fValorTranspPienso) of many animals read in one pass: one query per kind of figure over the
// animals of a selection, each animal's figures for its stay then worked out in memory as the
// calculator works them out for that animal alone (the same rows, in the same order, summed
// the same way).
struct clsListaAnimales;
struct clsCifrasAnimal {
    double compra = 0, transporte = 0, comun = 0, variable = 0, extra = 0, venta = 0, pienso = 0, portesPienso = 0;
    qint32 dias = 0;  // days of the per-day period
};
class clsCifrasAnimales {
public:
    enum Cifra {
        Compra = 1,         // purchase and entry transport of the stay's first line
        Comun = 2,          // entry costs
        Diarios = 4,        // per-day costs at the farm's current rates
        DiariosHistor = 8,  // per-day costs at the rates imputed to each animal
        Extra = 16,         // by-date costs
        Venta = 32,         // sale value of the stay's exit weights
        Pienso = 64,        // feed and feed carriage
    };
    clsCifrasAnimales();
    ~clsCifrasAnimales();
    clsCifrasAnimales(const clsCifrasAnimales&) = delete;
    clsCifrasAnimales& operator=(const clsCifrasAnimales&) = delete;

    // Reads the kinds of `cifras` for the animals whose codes the selection gives (its column
    // Codigo, with its condition on Hist); an empty selection reads every animal of the farm.
    // False with the database's error at the first read that fails.
    bool fLee(const clsSeleccionGastos& animales, int cifras, QString& error);
    // The same for the animals of these codes, as stored (a selection read already).
    bool fLee(const QStringList& codigos, int cifras, QString& error);
    // The figures of the stay of `codigo` entered on fecIni, with the per-day period fecIni to
    // fecFin (dd/mm/yyyy), at the imputed rates when `historia`; kinds not read give 0.
    clsCifrasAnimal fCifras(const QString& codigo, const QString& fecIni, const QString& fecFin, bool historia) const;
    // The same with the days themselves.
    clsCifrasAnimal fCifras(const QString& codigo, const QDate& alta, const QDate& fin, bool historia) const;

    struct Datos;

private:
    bool fLeeLista(const clsListaAnimales& animales, int cifras, QString& error);
    std::unique_ptr<Datos> d;
};

class clsFuenteEstado;

class clsConsulGastos {
public:
    QString mCodigo;            // the animal (single-animal mode)
    QString mFecIni;            // entry date dd/mm/yyyy: start of the period, and the FechaAlta of the stay
    QString mFecFin;            // end of the per-day period
    bool bEsHistor = false;     // totals take the per-day rates imputed to the animal
    QString mGuia_Alta;         // entry guide of the stay (kept, read by no calculation)
    bool bEsLiquidacion = false;  // selection mode of the lot settlement
    qint32 lTotDias = 0;        // days of the last per-day figure
    qint32 iTotAnimales = 0;    // animals of the selection (statement)
    double dPesoVida = 0;       // live kilos of the settled lot
    double dPesoCanal = 0;      // carcass kilos of the settled lot
    QString mExcuye;            // "S", "N" or empty: what the statement leaves out
    double dTotGastos = 0, dTotIngre = 0;  // running totals of the statement, kept over calls
    clsModeloReport* melGrid = nullptr;  // the grid the lot statement writes into
    // The per-day items of the last fValorGastVari or fValorGastVariHistor; null while unset.
    std::shared_ptr<const clsColeccion<clsGastoVariable>> mExtCol;

    // Values with a selection (bEsMasivo true) or of the animal mCodigo.
    double fValorCompra(bool bEsMasivo = false, const clsSeleccionGastos& seleccion = {});
    double fValorTransp(bool bEsMasivo = false, const clsSeleccionGastos& seleccion = {});
    double fValorPienso(bool bEsMasivo = false, const clsSeleccionGastos& seleccion = {});
    double fValorTranspPienso(bool bEsMasivo = false, const clsSeleccionGastos& seleccion = {});
    double fValorVenta(bool bEsMasivo = false, const clsSeleccionGastos& seleccion = {});
    // Values of the animal mCodigo.
    double fValorGastComun();       // entry costs; rebuilds the entry-cost items
    double fValorGastVari();        // per-day costs at the farm's current rates marked 'S'
    double fValorGastVariHistor();  // per-day costs at the rates imputed to the animal
    double fValorGastExtra();       // by-date costs; rebuilds the by-date items
    // Purchase + transport + entry + per-day (imputed when bEsHistor) + by-date. A failure
    // gives 0, its text in fUltimoError (for the window to show titled "ERROR").
    double fDameGastosTotales();
    // The same total from the entry, per-day and by-date figures already worked out.
    double fDameGastosTotales(double entrada, double diarios, double fecha);

    // ---- the cost-structure statement ----
    // The statements and their loaders show nothing: a loader that fails keeps its notice (title
    // "Error") in fAvisos and the statement goes on; the window shows them once the call has ended.
    clsAvisos& fAvisos() { return m_avisos; }

    // The lines of the animal mCodigo over mFecIni to mFecFin, by the farm's structure: costs
    // then incomes, each subgroup's concepts or computed amount.
    // `filasEstructura`, when given, receives the number of the structure's subgroups read.
    clsColeccion<clsEstructuraGastos> fLineasEstructura(const QString& mNumIden, int* filasEstructura = nullptr);
    // The same lines for "Balance Económico"; with none, a notice in fAvisos says why (no structure,
    // or none of its subgroups gives the animal an amount).
    clsColeccion<clsEstructuraGastos> fLineasEstadoActual(const QString& mNumIden);
    // "Balance Económico" of those lines.
    void pEstadoActualEstructuraGastos(const clsColeccion<clsEstructuraGastos>& lineas, const QString& mNumIden);
    // A lot's block of rows appended to melGrid: its costs and incomes by the structure (iIni
    // 0 or 1 both, 2 incomes only; in settlement mode 0 or 1 the costs alone), with the query
    // layout's headings, totals and balance, or the settlement layout's rows.
    void pEstadoActualEstructuraGastosMasiva(const clsSeleccionGastos& seleccion, const QString& mString,
                                             qint16& iIni);
    // The same block of the group `grupo` of figures read beforehand (query layout; mFecIni,
    // mFecFin and iTotAnimales set for the group as for its own selection).
    void pEstadoActualEstructuraGastosMasiva(const clsFigurasLotes& figuras, const QString& grupo,
                                             const QString& mString, qint16& iIni);
    // The lot's total rows under its blocks (query layout only).
    void pPonTotalLote(const QString& mLote);
    // "Estado de Gasto Actual" of the animal: its figures and items.
    clsDatosEstadoGastos fDatosEstadoActual();
    // Its window; a failure keeps its notice (title "ERROR") in fAvisos instead.
    void pEstadoActual();

    // The items that make up the last figures.
    const clsColeccion<clsGastosComunes>& fGastosEntrada() const { return m_entrada; }
    const clsColeccion<clsGastoVariable>& fGastosDiarios() const { return m_diarios; }
    const clsColeccion<clsGastosExtras>& fGastosFecha() const { return m_fecha; }
    // Text of the last failure of a value function (empty when none).
    const QString& fUltimoError() const { return m_error; }

private:
    // The columns of the first line of the stay of mCodigo entered on mFecIni (none when that
    // is no date); false when the read failed.
    bool fPrimeraLineaEstancia(const QString& columnas, QVariantList& fila);
    double fSumaHistoria(const QString& columna, bool bEsMasivo, const clsSeleccionGastos& s);
    double fSumaPienso(const QString& columna, bool bEsMasivo, const clsSeleccionGastos& s);
    double fPerDia(bool historia);
    clsTasasDiarias fTasasImputadas() const;
    bool fValor(const QString& sql, const QVariantList& valores, double& valor);
    double fTotalDicho(double total);  // the total, or 0 after a failure

    // the statement's loaders; one animal: the concepts of one kind, the kinds run in their
    // order for a subgroup of concepts
    bool fCargaConceptosAnimal(ClaseConcepto clase, const clsFilaEstructura& fila, const QString& numIden,
                               clsColeccion<clsEstructuraGastos>& lineas);
    void pCargaImportesCalculados(const clsFilaEstructura& fila, const QString& tipo, const QString& numIden,
                                  clsColeccion<clsEstructuraGastos>& lineas);
    // a lot: the same loader over the figures of the selection, writing its rows
    void pCargaConceptosLote(ClaseConcepto clase, clsFuenteEstado& fuente, const clsFilaEstructura& fila,
                             const QString& tipo, double dias);
    void pCargaImportesCalculadosLote(clsFuenteEstado& fuente, const clsFilaEstructura& fila, const QString& tipo);
    // the total row of a kind and its separator (query layout, when the block total is not 0)
    void pPonTotalesEstructura(int kind);
    void pFilaLote(const QString& tipo, const QString& descGrupo, const QString& descSub, const QString& detalle,
                   double importe);
    void pCabeceraLote(const QString& tipo);
    void pEstadoMasiva(clsFuenteEstado& fuente, const QString& mString, qint16& iIni);
    QString m_mString;
    double m_bloqueGastos = 0, m_bloqueIngresos = 0;
    bool m_cabeceraEscrita = false;

    clsColeccion<clsGastosComunes> m_entrada;
    clsColeccion<clsGastoVariable> m_diarios;
    clsColeccion<clsGastosExtras> m_fecha;
    QString m_error;
    clsAvisos m_avisos;
    void pError(const QString& mensaje);
};

// Days of stay: the absolute number of days between the two dates dd/mm/yyyy (same day 0);
// 0 when either does not read as a date.
qint32 fDiasEstancia(const QString& fecIni, const QString& fecFin);
// A date text dd/mm/yyyy (also d/m/yyyy); invalid when it does not read as one.
QDate fFechaGastos(const QString& texto);

