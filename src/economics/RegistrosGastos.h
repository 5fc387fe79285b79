#pragma once
// The cost and income items of one animal, carried in keyed collections between the windows,
// the cost calculator and the imputers; each class also holds the imputation of its kind.
// A new record reads 0 and empty texts. Dates are texts dd/mm/yyyy.
//
// Every imputation runs in one unit of work: a savepoint inside the caller's unit, else a
// unit of its own; when it fails, the rows it touched are as they were before.

#include <QPair>
#include <QString>
#include <QVector>
#include <functional>

#include "common/Avisos.h"
#include "common/clsColeccion.h"

// Called inside the unit of an imputation rewrite (the mass imputations and withdrawals over a
// period, an animal's per-day rows) once its old rows are deleted, before the new ones are
// written: where a test holds a rewrite while another user saves. Empty in the program.
std::function<void()>& gTrasBorrarImputaciones();

// An entry cost of one animal (concepts GastoComun, imputations ImpGastComun).
class clsGastosComunes {
public:
    qint32 iTotAni = 0;   // the imputer's number of animals that share every amount
    QString mNumIden;     // animal
    QString mCodigo;      // entry-cost concept
    QString mObser;       // remark stored with the imputation
    double dImpor = 0;    // for the imputer: the concept's total for the whole entry
    QString mIdExp;       // farm of the animal

    // Writes one ImpGastComun row per record (the record's amount divided by iTotAni) into the
    // record's own farm: the working farm's file, or the file of another farm joined to the
    // working connection (its schema on the server), so every row belongs to the caller's unit.
    // An empty collection writes nothing and answers true. iTotAni 0 with records, a failed
    // statement or a farm without a file (its notice "No Existe la Explotacion: " and the code in
    // fAvisos) answer false with nothing written and the imputer's values as they were before the call.
    bool fImputaGastos(const clsColeccion<clsGastosComunes>& miColeccion);
    // The same imputation for records of several farms: one path serves both.
    bool fImputaGastosGranjas(const clsColeccion<clsGastosComunes>& miColeccion) {
        return fImputaGastos(miColeccion);
    }
    // The database error of the last imputation that failed at a statement (0 otherwise).
    int fErrorBD() const { return m_error; }
    const QString& fDescripcionError() const { return m_descripcion; }
    // The notices of the last imputation (a farm without a file), for the caller to show once its unit has ended.
    clsAvisos& fAvisos() { return m_avisos; }

private:
    int m_error = 0;
    QString m_descripcion;
    clsAvisos m_avisos;
};

// A per-day item of an animal's stay and the imputer that freezes the farm's per-day rates into
// the animal's rows when it leaves: a cost (clsGastoVariable: concepts GastoVariable,
// imputations ImpGastVari) or an income (clsIngresoConst: concepts IngresoConstante,
// imputations ImpIngresoConstante), the same item over the tables of its kind.
class clsDiarioEstancia {
public:
    enum class Clase { Gasto, Ingreso };

    QString mNumIden;
    QString mCodigo;
    double dImpor = 0;    // amount per animal and day
    QString mFecIni;      // first day of the stay
    QString mFecFin;      // last day of the stay
    // Set by every imputation: true when it failed (false with nothing to impute).
    bool bError = false;

    // Rewrites the animal's rows from the farm's per-day items when the per-day figure of the
    // stay is not 0. False both when there is nothing to impute and on a failure (bError).
    bool fImputa();
    // Rewrites the animal's rows from the given items (an empty collection leaves it none).
    template <class T>
    bool fImputaMasiva(const clsColeccion<T>& miColect) {
        QVector<QPair<QString, double>> items;
        for (const T& r : miColect) items.append({r.mCodigo, r.dImpor});
        return fImputaItems(items);
    }
    // Every animal with an exit line from mFecD to mFecH (both included) gets one row of the
    // concept with the amount, and the concept's rate becomes the amount. Own unit; its notice
    // (the success or the failure) in fAvisos.
    bool fInserMasivo(const QString& mFecD, const QString& mFecH, double dImpor, const QString& mCodigo);
    // Removes the concept's rows of the animals with an exit line in the period.
    bool fDeleteMasivo(const QString& mFecD, const QString& mFecH, const QString& mCodigo);
    // The imputations show nothing: their notices (a failure; a mass imputation's success) are
    // kept here, in order, for the caller to show once the call (and its unit) has ended.
    clsAvisos& fAvisos() { return m_avisos; }

protected:
    explicit clsDiarioEstancia(Clase clase) : m_clase(clase) {}

private:
    bool fImputaItems(const QVector<QPair<QString, double>>& items);
    Clase m_clase;
    clsAvisos m_avisos;
};

class clsGastoVariable : public clsDiarioEstancia {
public:
    clsGastoVariable() : clsDiarioEstancia(Clase::Gasto) {}
};

class clsIngresoConst : public clsDiarioEstancia {
public:
    clsIngresoConst() : clsDiarioEstancia(Clase::Ingreso) {}
};

// The farm's per-day costs and incomes of an animal's stay (fecIni to fecFin, dd/mm/yyyy) frozen
// into its rows as it leaves. False when either imputation failed, its notices added to `avisos`
// for the caller to show once its unit has ended.
bool fImputaDiariosEstancia(const QString& codigo, const QString& fecIni, const QString& fecFin, clsAvisos& avisos);

// A by-date cost of one animal (concepts GastoExtraordinario, imputations ImpGastExtra).
class clsGastosExtras {
public:
    QString mNumIden;
    QString mCodigo;
    double dImpor = 0;
    QString mFecha;
};

// A by-date income of one animal (concepts IngresosFecha, imputations ImporteIngresosFecha),
// with the mass imputation and withdrawal over the animals that left in a period: each row is
// dated with the exit line's exit date.
class clsIngresosFecha {
public:
    QString mNumIden;
    QString mCodigo;
    double dImpor = 0;
    QString mFecha;

    bool fInserIngresoMasivo(const QString& mFecD, const QString& mFecH, double dImpor, const QString& mCodigo);
    bool fDeleteIngresoMasivo(const QString& mFecD, const QString& mFecH, const QString& mCodigo);
    clsAvisos& fAvisos() { return m_avisos; }

private:
    clsAvisos m_avisos;
};

// The initial costs of one animal: purchase and entry transport.
class clsGastosIni {
public:
    QString mNumIden;
    double dImporC = 0;   // purchase amount typed for the whole selection
    double dImporT = 0;   // transport amount typed for the whole selection

    // Spreads each record's amounts evenly over the records and writes every animal's shares
    // into Ganado, all its HistGana lines and its CLineGan lines, all in one unit. False (with
    // nothing changed) at the first statement that fails; true for an empty collection.
    bool fImpGasIni(const clsColeccion<clsGastosIni>& mCollecion);
};

class UnidadTrabajo;
class clsConexionBD;
// Rolls the unit back and gives the connection's last error (unknown when it has no number).
clsErrorBD fAnulaConError(UnidadTrabajo& unidad, clsConexionBD& con);
