/*
 * Turns the farm's breeding parameters into rows of three tables and back, dates passing through
 * text in both directions. Saving and deleting each build a list of statements, every one paired
 * with its own message, and hand it to one runner that executes them in order inside a single unit
 * of work. Reads go straight to the connection. Every statement filters or fills both the code and
 * IdExp with the same two-character farm code.
 */
#include "breeding/ParametrosMadres.h"

#include <QVector>
#include <cmath>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Trims before cutting, so " 0123" gives "01"; cutting first would let a leading space take one of
// the two places.
QString fFarm() { return gConfiguracion().Explotacion.trimmed().left(2); }
QString fTextoFecha(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}
// The table name cannot be a bound value, so it is spliced into the SQL; it can only be one of
// these two literals.
QString fTablaHistorial(bool prima) { return prima ? S("HistFecPrimasMad") : S("HistFecSaneamientos"); }

// One statement of a unit with the message of its step; the first that fails ends the unit.
struct clsPaso {
    QString sql;
    QVariantList valores;
    // Only the pointer is kept, so the text must outlive the run; the callers pass string
    // literals.
    const char* mensaje;
};

// Stops at the first refusal with `mensaje` still pointing at that step's text. `texto` is emptied
// first, so it stays empty on success.
bool fEjecutaPasos(const QVector<clsPaso>& pasos, QString& texto) {
    texto.clear();
    clsConexionBD& con = gConFiches();
    // Stands in when the unit cannot even be opened and no step has run.
    const char* mensaje = pasos.isEmpty() ? "" : pasos.first().mensaje;
    int error = 0;
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        for (const clsPaso& p : pasos) {
            if (!ok) break;
            mensaje = p.mensaje;
            ok = con.fEjecuta(p.sql, p.valores);
        }
        if (ok) {
            // A refused commit belongs to no single step, so it is reported with the first step's
            // message instead of the last one's.
            mensaje = pasos.isEmpty() ? "" : pasos.first().mensaje;
            ok = unidad.fConfirma();
        }
        // Read before the block closes, because the end of an unconfirmed unit could change the
        // connection's last error.
        if (!ok) error = con.fUltimoError();
    }
    if (!ok) texto = S("Error ") + QString::number(error) + S("\n") + S(mensaje);
    return ok;
}

// An age as the column keeps it: whole months.
QVariant fMeses(const QString& texto) { return static_cast<int>(std::lround(fValorNumero(texto))); }

}  // namespace

bool fCargaParametrosMadres(clsParametrosMadres& p) {
    p = clsParametrosMadres();
    QVector<QVector<QVariant>> m;
    long n = 1;
    const QString farm = fFarm();
    if (!gConFiches().fDameMatriz(
            S("SELECT EdadMadre, FecSanea, FecPrima, EdadParto FROM ParamMadres WHERE Codigo = ? AND IdExp = ?"),
            {farm, farm}, m, n) ||
        m.isEmpty())
        return false;
    const QVector<QVariant>& f = m.first();
    if (!f.value(0).isNull()) p.edadMadre = f.value(0).toString();
    p.fecSanea = fTextoFecha(f.value(1));
    p.fecPrima = fTextoFecha(f.value(2));
    if (!f.value(3).isNull()) p.edadParto = f.value(3).toString();
    return true;
}

// A failed read returns an empty list, which the caller cannot tell from a farm without history.
QStringList fHistorialParametros(bool prima) {
    QStringList r;
    QVector<QVector<QVariant>> m;
    long n = 0;
    const QString farm = fFarm();
    if (!gConFiches().fDameMatriz(
            S("SELECT Fecha FROM %1 WHERE Codigo = ? AND IdExp = ? ORDER BY Fecha DESC").arg(fTablaHistorial(prima)),
            {farm, farm}, m, n))
        return r;
    for (const QVector<QVariant>& f : m) {
        const QString t = fTextoFecha(f.value(0));
        if (!t.isEmpty()) r << t;
    }
    return r;
}

bool fFechaEnHistorial(bool prima, const QDate& fecha) {
    const QString farm = fFarm();
    return gConFiches().fExiste(
        S("SELECT Fecha FROM %1 WHERE Codigo = ? AND IdExp = ? AND Fecha = ?").arg(fTablaHistorial(prima)),
        {farm, farm, fecha});
}

// The delete comes first so that the insert leaves one row, whether or not the farm had one. Ages
// are rounded to whole months, halves away from zero: 24.5 is stored as 25.
bool fGrabaParametrosMadres(const clsParametrosMadres& p, QString& error) {
    const QString farm = fFarm();
    const QDate sanea = fFechaDeTexto(p.fecSanea), prima = fFechaDeTexto(p.fecPrima);
    const char* propiedades = "Ocurrió un error en la Actualización de la ficha de Propiedades";
    return fEjecutaPasos({
        {S("DELETE FROM ParamMadres WHERE Codigo = ? AND IdExp = ?"), {farm, farm}, propiedades},
        {S("INSERT INTO ParamMadres (codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp) VALUES (?, ?, ?, ?, ?, ?)"),
         {farm, fMeses(p.edadMadre), sanea, prima, fMeses(p.edadParto), farm},
         propiedades},
        {S("INSERT INTO HistFecSaneamientos (codigo, Fecha, IdExp) VALUES (?, ?, ?)"), {farm, sanea, farm},
         "Ocurrió un error en la Actualización del Hist. Saneamiento"},
        {S("INSERT INTO HistFecPrimasMad (codigo, Fecha, IdExp) VALUES (?, ?, ?)"), {farm, prima, farm},
         "Ocurrió un error en la Actualización del Hist. Primas"},
    }, error);
}

bool fBorraParametrosMadres(QString& error) {
    const QString farm = fFarm();
    return fEjecutaPasos({
        {S("DELETE FROM ParamMadres WHERE codigo = ? AND IdExp = ?"), {farm, farm},
         "Ocurrió un error en el borrado de la ficha de Propiedades"},
        {S("DELETE FROM HistFecSaneamientos WHERE codigo = ? AND IdExp = ?"), {farm, farm},
         "Ocurrió un error en el borrado de la ficha HistFecSaneamientos"},
        {S("DELETE FROM HistFecPrimasMad WHERE codigo = ? AND IdExp = ?"), {farm, farm},
         "Ocurrió un error en el borrado de la ficha HistFecPrimasMad"},
    }, error);
}
