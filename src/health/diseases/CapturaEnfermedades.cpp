#include "health/diseases/CapturaEnfermedades.h"

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "health/diseases/clsEnfermedades.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// The rows of one disease in one unit, its notices kept in `avisos` (the unit's error, the rows
// refused) in the order they arose; false when the unit could not begin or commit, `errores` set
// when a row was refused.
bool fEscribeEnfermedad(clsEnfermedades& e, const clsCapturaEnfermedades& c, bool& errores, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        avisos.pAnadeErrorBD(fErrorConexion(con));
        return false;
    }
    const int total = int(c.animales.size());
    QStringList animales;
    animales.reserve(total);
    for (const QString& a : c.animales) animales << a.trimmed();
    // the bar moves at every 200 rows and at the last
    int contados = 0;
    if (e.fAnadeEnfermedades(animales, [&](int hechos) {
            for (; c.progreso && contados + 200 <= hechos; contados += 200) c.progreso(contados + 200, total);
            if (c.progreso && hechos == total && contados < total) {
                contados = total;
                c.progreso(total, total);
            }
        }) > 0)
        errores = true;
    for (const QString& error : e.pSueltaErrores()) avisos.pAnade(error, S("ERROR"), Icono::Error);
    if (!unidad.fConfirma()) {
        avisos.pAnadeErrorBD(fErrorConexion(con));
        return false;
    }
    return true;
}

}  // namespace

bool fLeeArbolEnfermedades(QVector<clsNodoEnfermedad>& nodos, QString& error) {
    nodos.clear();
    error.clear();
    nodos.append({S("ri"), S("Relacción de Enfermedades")});
    QVector<QVector<QVariant>> filas;
    long n = 0;
    clsConexionBD& t = gConTablas();
    // (no rows is no error: a table without types gives the root alone)
    if (!t.fDameMatriz(S("SELECT TipEnfermedades.Codigo, TipEnfermedades.Nombre FROM TipEnfermedades "
                         "WHERE TipEnfermedades.Codigo <> ''"),
                       filas, n) &&
        t.fUltimoError() != ErrorBD::Ninguno) {
        error = fTextoErrorConexion(t);
        return false;
    }
    for (const auto& f : filas)
        nodos.append({S("M") + f[0].toString(), f[0].toString() + QLatin1Char(' ') + f[1].toString()});
    return true;
}

bool pIniciaCapturaEnfermedades(const clsCapturaEnfermedades& c) {
    clsAvisos avisos;
    // the notices of the run so far, handed to the window (no unit open)
    const auto entrega = [&c, &avisos] {
        if (c.pAvisos && !avisos.fVacio()) c.pAvisos(avisos);
        avisos.fSuelta();
    };
    const auto fin = [&](const QString& mensaje, bool hecha) {
        avisos.pAnade(mensaje, S("ATENCIÓN"), Icono::Informacion);
        entrega();
        return hecha;
    };
    if (c.fecha.trimmed().isEmpty()) return fin(S("Debe elegir una Fecha de ENFERMEDAD"), false);
    if (c.filas == 0) return false;
    bool hecha = false, errores = false;
    for (const QString& codigo : c.enfermedades) {
        clsEnfermedades e;
        e.mCodEnf = codigo;
        e.mFecha = c.fecha;
        if (c.alPedir) c.alPedir();
        if (!e.fPideSintomaMedida()) return false;
        hecha = true;
        const bool escrita = fEscribeEnfermedad(e, c, errores, avisos);
        entrega();
        if (!escrita) return false;
    }
    if (!hecha) return fin(S("Debe marcar una Enfermedad"), false);
    return fin(errores ? S("Proceso finalizado con errores") : S("Proceso finalizado correctamente"), true);
}
