#include "health/diseases/clsEnfermedades.h"

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

void pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

}  // namespace

bool clsEnfermedades::fDameDescripciones() {
    QString nombre;
    if (gConTablas().fDameValor(S("SELECT Nombre FROM TipEnfermedades WHERE Codigo = ?"), {mCodEnf}, nombre))
        m_nombre = nombre;
    return true;
}

bool clsEnfermedades::fPideSintomaMedida() {
    fDameDescripciones();
    const auto& dialogo = gEnganches().pCapEnfer;
    if (!dialogo) return false;
    dialogo(mSintoma, mMedida, m_nombre, mVeter, mInfeccion);
    return !mSintoma.isEmpty() && !mMedida.isEmpty() && !mVeter.isEmpty();
}

bool clsEnfermedades::fMismoEnfermedad() {
    clsConexionBD& f = gConFiches();
    bool hay = false;
    QVector<QVariant> fila;
    if (!f.fPrimeraFila(S("SELECT Codigo FROM MantEnferme WHERE Codigo = ? AND TipEnfermedad = ? AND Fecha = ? "
                          "AND IdExp = ?"),
                        {mNumIden, mCodEnf, fFechaParaBD(mFecha), fExplotacionActual()}, fila, hay)) {
        pError(S("Ocurrió un error en la búsqueda misma Enfermedad"));
        return false;
    }
    return hay;
}

bool clsEnfermedades::fAnadeEnfermedad() {
    m_rechazada = false;
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    const QVariant fecha = fFechaParaBD(mFecha);
    // the existence test and the insert in one statement: no row is written when the farm holds
    // the same animal, type and date, and nothing is said then
    bool ok = false;
    int escritas = 0;
    {
        UnidadTrabajo fila(f);
        if (fila.fValida() &&
            f.fSentencia(S("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, Veterinario, "
                           "Infeciosa, IdExp) SELECT ?, ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM MantEnferme "
                           "WHERE Codigo = ? AND TipEnfermedad = ? AND Fecha = ? AND IdExp = ?)"),
                         {mNumIden, mCodEnf, fecha, mSintoma, mMedida, mVeter, mInfeccion, farm, mNumIden, mCodEnf,
                          fecha, farm})) {
            escritas = f.fFilasAfectadas();
            ok = fila.fConfirma();
        }
    }
    if (!ok) {
        m_rechazada = true;
        pError(S("No se pudo incluir el registro ") + S("Crotal...: ") + mNumIden + S("Enfermedad...: ") + mCodEnf);
        return false;
    }
    return escritas > 0;
}
