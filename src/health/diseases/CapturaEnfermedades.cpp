#include "health/diseases/CapturaEnfermedades.h"

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "health/diseases/clsEnfermedades.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

void pAviso(const QString& mensaje, const QString& titulo, int icono) {
    fMuestraMensaje(mensaje, titulo, icono, QString(), QString(), Boton::Aceptar);
}

// The rows of one disease in one unit; false when the unit could not begin or commit (shown),
// `errores` set when a row was refused.
bool fEscribeEnfermedad(clsEnfermedades& e, const clsCapturaEnfermedades& c, bool& errores) {
    clsConexionBD& con = gConFiches();
    clsMensajesRetenidos retenidos;
    bool ok = true;
    {
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) {
            pMensajeErrorBD(con.fUltimoError(), S("pIniciaCapturaEnfermedades"), con.fUltimaDescripcion());
            ok = false;
        }
        const int total = int(c.animales.size());
        for (int i = 0; ok && i < total; ++i) {
            e.mNumIden = c.animales[i].trimmed();
            if (!e.fAnadeEnfermedad() && e.fRechazada()) errores = true;
            if (c.progreso && ((i + 1) % 200 == 0 || i + 1 == total)) c.progreso(i + 1, total);
        }
        if (ok && !unidad.fConfirma()) {
            pMensajeErrorBD(con.fUltimoError(), S("pIniciaCapturaEnfermedades"), con.fUltimaDescripcion());
            ok = false;
        }
    }
    retenidos.pSuelta();
    return ok;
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
    if (c.fecha.trimmed().isEmpty()) {
        pAviso(S("Debe elegir una Fecha de ENFERMEDAD"), S("ATENCIÓN"), Icono::Informacion);
        return false;
    }
    if (c.filas == 0) return false;
    bool hecha = false, errores = false;
    for (const QString& codigo : c.enfermedades) {
        clsEnfermedades e;
        e.mCodEnf = codigo;
        e.mFecha = c.fecha;
        if (c.alPedir) c.alPedir();
        if (!e.fPideSintomaMedida()) return false;
        hecha = true;
        if (!fEscribeEnfermedad(e, c, errores)) return false;
    }
    if (!hecha) {
        pAviso(S("Debe marcar una Enfermedad"), S("ATENCIÓN"), Icono::Informacion);
        return false;
    }
    if (errores)
        pAviso(S("Proceso finalizado con errores"), S("ATENCIÓN"), Icono::Informacion);
    else
        pAviso(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion);
    return true;
}
