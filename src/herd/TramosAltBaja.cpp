/*
 * Reads and saves a farm's age and retention limits and compares animals with them. The limits
 * stay as stored text, which the warnings quote, and are turned into numbers at each comparison.
 * fConfirmaLimitesAlta joins the pieces for an entry: it loads the farm's row, applies the two
 * entry checks and asks the user about each one that holds. The exit checks are plain comparisons
 * whose outcome the caller handles.
 */
#include "herd/TramosAltBaja.h"

#include <QVariant>
#include <QVector>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {
// A month count as stored, whole or with its decimals after a point (as the rows of older
// installations hold it) or a comma (as it is typed here): a month count has no thousands, so
// "1.5" is a month and a half, never fifteen months.
double fMeses(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return fValorInicioTexto(t);
}
// A NULL limit becomes an empty text, which counts as 0 in the comparisons.
QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
}  // namespace

double tTramosAltBaja::fContaAlta() const { return fMeses(ContaAlta); }
double tTramosAltBaja::fContaBaja() const { return fMeses(ContaBaja); }
double tTramosAltBaja::fContaReten() const { return fMeses(ContaReten); }
double tTramosAltBaja::fContaCerti() const { return fMeses(ContaCerti); }
double tTramosAltBaja::fMesesMinAlta() const { return fMeses(MesesMinAlta); }
double tTramosAltBaja::fMesesMinBaja() const { return fMeses(MesesMinBaja); }

bool fLeeTramosAltBaja(const QString& explotacion, tTramosAltBaja& t) {
    // Cleared before the query, so a false return leaves no limits of a previously read farm in t.
    t = tTramosAltBaja();
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConTablas().fDameMatriz(QStringLiteral("SELECT ContaAlta, ContaBaja, ContaReten, ContaCerti, MesesMinAlta, "
                                                 "MesesMinBaja FROM TramosAltBaja WHERE Explotacion = ?"),
                                  {explotacion.trimmed()}, m, n) ||
        m.isEmpty())
        return false;
    // The values are taken by position, so the order of the SELECT and of the assignments below
    // must match.
    const QVector<QVariant>& f = m.first();
    t.ContaAlta = fTexto(f.value(0));
    t.ContaBaja = fTexto(f.value(1));
    t.ContaReten = fTexto(f.value(2));
    t.ContaCerti = fTexto(f.value(3));
    t.MesesMinAlta = fTexto(f.value(4));
    t.MesesMinBaja = fTexto(f.value(5));
    return true;
}

bool fGuardaTramosAltBaja(const QString& elCodigo, const QVariantList& valores, int& error, QString& descripcion) {
    clsConexionBD& con = gConTablas();
    error = 0;
    descripcion.clear();
    UnidadTrabajo unidad(con);
    bool ok = unidad.fValida();
    if (ok && !elCodigo.trimmed().isEmpty()) ok = con.fEjecuta(QStringLiteral("DELETE FROM TramosAltBaja ") + elCodigo);
    // valores must hold seven values in this column order, the farm first.
    ok = ok && con.fEjecuta(QStringLiteral("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, ContaReten, "
                                           "ContaCerti, MesesMinAlta, MesesMinBaja) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            valores);
    // Returning without fConfirma gives up the unit, so the deleted row comes back when the insert
    // is refused.
    if (!ok) {
        error = con.fUltimoError();
        descripcion = con.fUltimaDescripcion();
        return false;
    }
    return unidad.fConfirma();
}

// The limit itself already counts: with 24 months, 24 exceeds and 23.9 does not. A maximum of 0
// has no exemption like that of the minimum, so an empty text is reached by any age from 0 up.
bool fSuperaMaximoAlta(const tTramosAltBaja& t, double edad) { return edad >= t.fContaAlta(); }
bool fBajoMinimoAlta(const tTramosAltBaja& t, double edad) {
    const double minimo = t.fMesesMinAlta();
    // The limit itself passes: with a minimum of 1.5, an age of 1.2 is below it and 1.5 is not.
    return minimo > 0 && edad < minimo;
}

bool fConfirmaLimitesAlta(const QString& explotacion, double edad, IPreguntas& preguntas, const QString& titulo,
                          int icono) {
    tTramosAltBaja t;
    if (!fLeeTramosAltBaja(explotacion, t)) return true;
    auto sigue = [&](const QString& mensaje) {
        // Any answer other than Si stops the entry.
        return preguntas.fPregunta({.mensaje = mensaje, .titulo = titulo, .icono = icono}) == Boton::Si;
    };
    // The && puts the question only when the limit is met. At 24 months with a maximum of 24 and a
    // minimum of 0, the user sees this question and not the second.
    if (fSuperaMaximoAlta(t, edad) &&
        !sigue(QString::fromUtf8("Atención Crotal con edad igual o superior a ") + t.ContaAlta +
               QString::fromUtf8(" meses. ¿Desea Continuar (S/N)?")))
        return false;
    if (fBajoMinimoAlta(t, edad) &&
        !sigue(QString::fromUtf8("Atención crotral con edad inferior a la establecida para Altas ") + t.MesesMinAlta +
               QString::fromUtf8(" meses. ¿Desea Continuar (S/N)?")))
        return false;
    return true;
}

bool fSuperaMaximoBaja(const tTramosAltBaja& t, double edad) { return edad >= t.fContaBaja(); }
bool fBajoMinimoBaja(const tTramosAltBaja& t, double edad) {
    const double minimo = t.fMesesMinBaja();
    return minimo > 0 && edad < minimo;
}
// A stay equal to the retention is enough: with 4 months, 3.9 is below and 4 is not.
bool fBajoRetencion(const tTramosAltBaja& t, double estancia) { return estancia < t.fContaReten(); }
bool fBajoRetencionCerti(const tTramosAltBaja& t, double estancia) { return estancia < t.fContaCerti(); }
