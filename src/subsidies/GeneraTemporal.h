#pragma once
// The steps of the premium applications' annex work tables, shared by every fill: the step
// label reached, the failure that ends a fill, the session table made anew and keyed, the
// farm's first three age bands, the blank rows and the updates that fill them. A failure is
// kept as a notice for the caller, which shows it once the fill has ended.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace TemporalPrima {

inline const char* const kPasosTramo[3] = {"3.- Primer Tramo", "4.- Segundo Tramo", "5.- Tercer Tramo "};

// One of the farm's first three age bands: it takes part only with both limits filled.
struct clsTramoPrima {
    bool cuenta = false;
    int desde = 0;
    int hasta = 0;
    qint64 animales = 0;
};

// The steps of one fill: the label of the step reached, and the failure that ends it.
class clsGeneraTemporal {
public:
    clsGeneraTemporal(const QString& tabla, const char* sufijoError, clsAvisos& avisos)
        : m_tabla(tabla), m_sufijo(S(sufijoError)), m_avisos(avisos) {}

    QString paso = S("1.- Creación de Tabla");

    bool fFalla(bool& ok) {
        m_avisos.pAnade(paso + m_sufijo, S("ERROR"), Icono::Error);
        ok = false;
        return false;
    }

    // Steps 1 and 2: the session's table made anew (or emptied) and keyed on NumReg.
    bool fCrea(const QStringList& nombres, const QVector<int>& tipos, const QVector<int>& tamanos, bool& ok) {
        clsConexionBD& t = gConFiches2();
        pCreaTablaTrabajo(m_tabla, t, nombres, tipos, tamanos);
        if (!t.fEsTablaSesion(m_tabla)) return fFalla(ok);
        paso = S("2.- Creación de Indice");
        if (!pCreaClavePrimaria(m_tabla, {S("NumReg")}, 3)) return fFalla(ok);
        return true;
    }

    // Step 3: the farm's first three bands, each counted with the rows that `contar` gives.
    bool fTramos(clsTramoPrima (&tramos)[3], const std::function<bool(const clsTramoPrima&, qint64&)>& contar, bool& ok) {
        QVector<QVector<QVariant>> filas;
        long n = 3;
        if (!gConTablas().fDameMatriz(S("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = ? "
                                        "ORDER BY Codigo"),
                                      {gConfiguracion().Explotacion.trimmed()}, filas, n) &&
            gConTablas().fUltimoError() != 0)
            return fFalla(ok);
        for (int i = 0; i < 3 && i < filas.size(); ++i) {
            const QVariant desde = filas[i].value(1), hasta = filas[i].value(2);
            if (desde.isNull() || hasta.isNull() || desde.toString().trimmed().isEmpty() ||
                hasta.toString().trimmed().isEmpty())
                continue;
            clsTramoPrima& t = tramos[i];
            t.cuenta = true;
            t.desde = desde.toInt();
            t.hasta = hasta.toInt();
            paso = S(kPasosTramo[i]);
            if (!contar(t, t.animales)) return fFalla(ok);
        }
        return true;
    }

    // Step 5: rows 1 to n with empty codes, null dates and no weight.
    bool fFilasVacias(qint64 n, const QString& insercion, const QVariantList& extra, bool& ok) {
        for (qint64 i = 1; i <= n; ++i) {
            QVariantList v{static_cast<double>(i)};
            v << extra;
            if (!gConFiches2().fEjecutaEnCache(insercion, v)) return fFallaFila(ok);
        }
        return true;
    }

    // A row of the table that could not be written.
    bool fFallaFila(bool& ok) {
        m_avisos.pAnade(S("No se ha podido generar el temporal de sacrificio. Este listado se omitirá"), S("ERROR"),
                        Icono::Error);
        ok = false;
        return false;
    }

    // The fill's unit confirmed: `ok` true, else the failure.
    void pConfirma(UnidadTrabajo& unidad, bool& ok) {
        if (unidad.fConfirma()) ok = true;
        else fFalla(ok);
    }

    bool fActualiza(const QString& sql, const QVariantList& valores, bool& ok) {
        if (!gConFiches2().fEjecutaEnCache(sql, valores)) return fFalla(ok);
        return true;
    }

private:
    QString m_tabla;
    QString m_sufijo;
    clsAvisos& m_avisos;
};

}  // namespace TemporalPrima
