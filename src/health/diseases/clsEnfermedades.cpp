#include "health/diseases/clsEnfermedades.h"

#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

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
        m_errores << S("Ocurrió un error en la búsqueda misma Enfermedad");
        return false;
    }
    return hay;
}

bool clsEnfermedades::fAnadeEnfermedad() {
    m_rechazada = false;
    clsConexionBD& f = gConFiches();
    static const QString kDelDia =
        S("SELECT TipEnfermedad FROM MantEnferme WHERE Codigo = ? AND Fecha = ? AND IdExp = ?");
    static const QString kInsercion = S("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, "
                                        "Veterinario, Infeciosa, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // the date and the farm, the same for every animal of the object
    if (m_fechaLeida != mFecha || m_fechaBD.isNull()) {
        m_fechaLeida = mFecha;
        m_fechaBD = fFechaParaBD(mFecha);
    }
    const QVariant& fecha = m_fechaBD;
    const QString farm = fExplotacionActual();
    const auto rechazo = [this] {
        m_rechazada = true;
        m_errores << (S("No se pudo incluir el registro ") + S("Crotal...: ") + mNumIden + S("Enfermedad...: ") + mCodEnf);
        return false;
    };
    // the animal's row of that day, if it has one: the same disease is passed over without a
    // word; another one is refused by the table's key (one disease per animal and day), and is
    // told without trying the insert
    QVector<QVariant> fila;
    bool hay = false;
    if (!f.fPrimeraFila(kDelDia, {mNumIden, fecha, farm}, fila, hay))
        m_errores << S("Ocurrió un error en la búsqueda misma Enfermedad");
    else if (hay)
        return fila.value(0).toString() == mCodEnf ? false : rechazo();
    bool ok = false;
    {
        UnidadTrabajo unidad(f);
        ok = unidad.fValida() &&
             f.fSentencia(kInsercion, {mNumIden, mCodEnf, fecha, mSintoma, mMedida, mVeter, mInfeccion, farm}) &&
             unidad.fConfirma();
    }
    return ok || rechazo();
}
