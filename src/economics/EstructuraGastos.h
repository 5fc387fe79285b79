#pragma once
// The farm's cost structure as the statements and the structure tree read it: the groups of a
// kind left-joined to their subgroups, in their set order, and the concepts that point at a
// subgroup from the five concept tables. The lines of the cost-structure statement of one
// animal (clsEstructuraGastos) and the rows the two statement windows show, worked out here so
// the windows only draw them.

#include <QColor>
#include <QString>
#include <QVector>

#include "common/clsColeccion.h"

// An amount in the installation's amount format (gFormatoImporte).
QString fTextoImporte(double valor);
// The working farm's code, trimmed (the statements and the cost calculator read by it).
QString fExplotacionGastos();

// One structure row: a group and one of its subgroups.
struct clsFilaEstructura {
    QString grupo, descGrupo, ordenGrupo;
    QString subGrupo, descSubGrupo, ordenSubGrupo, seObtiene;
};

struct clsEstructuraLeida {
    bool ok = true;
    QString error;
    // The farm has groups of the kind (with or without subgroups).
    bool hayGrupos = false;
    // The rows with both codes, by group order and then subgroup order.
    QVector<clsFilaEstructura> filas;
};

// The working farm's groups of kind "G" (costs) or "I" (incomes) left-joined to their
// subgroups; rows without a group code or without a subgroup code are passed over.
clsEstructuraLeida fLeeEstructura(const QString& tipo);

// The five kinds of concepts, in the order the structure lists them.
enum class ClaseConcepto { Entrada = 0, AnimalDia = 1, Fecha = 2, IngresoFecha = 3, IngresoDia = 4 };
constexpr int kNumClasesConcepto = 5;
// The concept table of a kind.
QString fTablaConceptos(ClaseConcepto clase);

struct clsConceptoEstructura {
    ClaseConcepto clase = ClaseConcepto::Entrada;
    QString codigo, nombre;
};
// The working farm's concepts whose Grupo is the subgroup, table by table in the kinds' order
// (each table in the order the database gives). False at the first table that cannot be read,
// with the concepts read before it.
bool fConceptosSubgrupo(const QString& subGrupo, QVector<clsConceptoEstructura>& conceptos, QString& error);

// A line of the cost-structure statement.
class clsEstructuraGastos {
public:
    QString mCodDetalle;  // concept code, or the fixed code of a computed amount
    QString mNumIden;     // the animal
    QString mGrupo;       // GrupoGastos.Codigo
    QString mSubGrupo;    // SubGrupoGastos.SubCodigo
    QString mDetalle;     // caption
    QString mTipo;        // "G" cost, "I" income: the group's kind
    QString mObser;
    double dImpor = 0;
    QString mIdExp;
};

// A row of "Balance Económico": the four texts, its looks, whether it is a heading row
// (centred).
struct clsFilaBalance {
    QString celdas[4];
    QColor fondo, texto;
    bool negrita = false;   // the cells after the first (the first is always bold)
    bool cabecera = false;
};
// The rows of "Balance Económico" for the statement lines in their order (costs before
// incomes). The descriptions of groups and subgroups are read from the farm file. False with
// the error text when a read failed (the rows made so far are kept).
bool fFilasBalance(const clsColeccion<clsEstructuraGastos>& lineas, QVector<clsFilaBalance>& filas, QString& error);

// "Estado de Gasto Actual": what its opener hands it.
struct clsItemEstado {
    QString codigo;
    double importe = 0;
    QString fecha;  // by-date items
};
struct clsDatosEstadoGastos {
    double compra = 0, transporte = 0, entrada = 0, diarios = 0, fecha = 0, venta = 0;
    QVector<clsItemEstado> comunes, variables, extras;
    qint32 lTotDias = 0;
    QString mNumIden;
    bool fTodoCero() const { return compra + transporte + entrada + diarios + fecha + venta == 0; }
};
// A row of the statement: code, description, amount text and type ("V", "T", "S", "G", "N").
struct clsFilaEstado {
    QString codigo, descripcion, importe, tipo;
};
// The rows of the statement, and the total of costs with the per-day costs worked out again
// from the listed rates. False with the error text when a concept name could not be read
// (the rows made before are kept).
bool fFilasEstadoGastos(const clsDatosEstadoGastos& d, QVector<clsFilaEstado>& filas, QString& error);
// The print: TempLisGast of the session filled with the statement's rows, then LFicGastoBenef
// previewed (or exported to `rutaExporta` + ".pdf" when given). False with the error text in
// `error` (for the window to show titled "ERROR"), or, `error` empty, when the report told its own.
bool fImprimeEstadoGastos(const clsDatosEstadoGastos& d, QString& error, const QString& rutaExporta = QString());

// The window that shows "Balance Económico" and "Estado de Gasto Actual": the registry makes
// the window, the calculator hands it its data through this face.
class IVentanaEstadoGastos {
public:
    virtual ~IVentanaEstadoGastos() = default;
    virtual void pPreparaEstructura(const clsColeccion<clsEstructuraGastos>& lineas, qint32 lTotDias,
                                    const QString& mNumIden) {
        (void)lineas, (void)lTotDias, (void)mNumIden;
    }
    virtual void pPreparaEstado(const clsDatosEstadoGastos& datos) { (void)datos; }
};
