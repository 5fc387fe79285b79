#include "health/diseases/clsEnfermedades.h"

#include <QHash>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

struct clsSentenciasEnfermedad {
    tSentenciaGuardada delDia, insercion;
};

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
    fAnadeBloque({mNumIden}, 0, 1);
    return m_escrita;
}

int clsEnfermedades::fAnadeEnfermedades(const QStringList& animales, const std::function<void(int)>& avance) {
    int rechazadas = 0;
    const int total = int(animales.size());
    for (int desde = 0; desde < total; desde += kBloque) {
        const int hasta = qMin(total, desde + kBloque);
        rechazadas += fAnadeBloque(animales, desde, hasta);
        if (avance) avance(hasta);
    }
    return rechazadas;
}

int clsEnfermedades::fAnadeBloque(const QStringList& animales, int desde, int hasta) {
    m_rechazada = false;
    m_escrita = false;
    clsConexionBD& f = gConFiches();
    const int n = hasta - desde;
    // the date and the farm, the same for every animal of the object
    if (m_fechaLeida != mFecha || m_fechaBD.isNull()) {
        m_fechaLeida = mFecha;
        m_fechaBD = fFechaParaBD(mFecha);
    }
    const QVariant& fecha = m_fechaBD;
    const QString farm = fExplotacionActual();
    const MotorBD motor = f.fMotor();
    if (n == 1)
        if (const std::optional<int> r = fAnadeUno(animales[desde], fecha, farm)) return *r;
    // the animals' rows of that day, if they have one: the same disease is passed over without a
    // word; another one is refused by the table's key (one disease per animal and day), and is
    // told without trying the insert
    QHash<QString, QString> delDia;
    const bool leidas = f.fLeeFilas(
        S("SELECT Codigo, TipEnfermedad FROM MantEnferme WHERE %1 AND Fecha = ? AND IdExp = ?").arg(fEnListaSQL(f, S("Codigo"))),
        {fListaTextosJSON(animales.mid(desde, n)), fecha, farm}, [&delDia, motor](const clsFilaLeida& fila) {
            const QString clave = fClaveCodigo(fila.fTexto(0), motor);
            if (!delDia.contains(clave)) delDia.insert(clave, fila.fTexto(1));
            return true;
        });
    QStringList errores;
    int rechazadas = 0;
    const auto rechazo = [&](const QString& animal) {
        ++rechazadas;
        errores << fTextoRechazo(animal);
    };
    QStringList nuevas;
    for (int i = desde; i < hasta; ++i) {
        const QString& animal = animales[i];
        const QString clave = fClaveCodigo(animal, motor);
        if (!leidas)
            errores << S("Ocurrió un error en la búsqueda misma Enfermedad");
        else if (const auto dia = delDia.constFind(clave); dia != delDia.constEnd()) {
            if (*dia != mCodEnf) rechazo(animal);
            continue;
        }
        // an animal twice in the list: its second row is already there
        delDia.insert(clave, mCodEnf);
        nuevas << animal;
    }
    bool ok = true;
    if (!nuevas.isEmpty()) {
        // the rows of the block by one insert, the values of every row bound once
        const QString t = fMarcaTipada(f, TipoMarca::Texto);
        UnidadTrabajo unidad(f);
        ok = unidad.fValida() &&
             f.fEjecutaEnCache(S("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, Veterinario, "
                                 "Infeciosa, IdExp) SELECT L.c, %1, %2, %1, %1, %1, %1, %1 FROM (%3) AS L")
                                   .arg(t, fMarcaTipada(f, TipoMarca::Fecha), fListaTextosSQL(f)),
                               {mCodEnf, fecha, mSintoma, mMedida, mVeter, mInfeccion, farm, fListaTextosJSON(nuevas)}) &&
             unidad.fConfirma();
    }
    if (ok) {
        m_errores << errores;
        m_rechazada = rechazadas > 0;
        m_escrita = n == 1 && !nuevas.isEmpty();
        return rechazadas;
    }
    if (n == 1) {
        // the row refused: undone alone
        rechazo(animales[desde]);
        m_errores << errores;
        m_rechazada = true;
        return rechazadas;
    }
    // a row of the block refused: the block again animal by animal, each undone alone
    int r = 0;
    for (int i = desde; i < hasta; ++i) r += fAnadeBloque(animales, i, i + 1);
    m_rechazada = r > 0;
    return r;
}

QString clsEnfermedades::fTextoRechazo(const QString& animal) const {
    return S("No se pudo incluir el registro ") + S("Crotal...: ") + animal + S("Enfermedad...: ") + mCodEnf;
}

std::optional<int> clsEnfermedades::fAnadeUno(const QString& animal, const QVariant& fecha, const QString& farm) {
    if (!m_sentencias) m_sentencias = std::make_shared<clsSentenciasEnfermedad>();
    clsConexionBD& f = gConFiches();
    // A unit of its own when the caller has none, and always on the server, where a refused
    // statement spoils the whole transaction; inside the caller's unit on the embedded files a
    // refused insert leaves nothing behind and the caller's unit goes on.
    std::optional<UnidadTrabajo> unidad;
    if (f.fMotor() == MotorBD::PostgreSQL || !f.fEnTransaccion()) {
        unidad.emplace(f);
        if (!unidad->fValida()) return std::nullopt;
    }
    bool hay = false;
    QString tipo;
    if (!f.fLeeFilas(S("SELECT TipEnfermedad FROM MantEnferme WHERE Codigo = ? AND Fecha = ? AND IdExp = ?"),
                     {animal, fecha, farm}, m_sentencias->delDia, [&](const clsFilaLeida& fila) {
                         hay = true;
                         tipo = fila.fTexto(0);
                         return false;
                     }))
        return std::nullopt;
    // its row of that day: the same disease is passed over without a word, another one refused
    if (hay) {
        if (tipo == mCodEnf) return 0;
        m_errores << fTextoRechazo(animal);
        m_rechazada = true;
        return 1;
    }
    const bool ok = f.fEjecutaEnCache(S("INSERT INTO MantEnferme (Codigo, TipEnfermedad, Fecha, Sintomas, Medidas, "
                                        "Veterinario, Infeciosa, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                      {animal, mCodEnf, fecha, mSintoma, mMedida, mVeter, mInfeccion, farm},
                                      m_sentencias->insercion) &&
                    (!unidad || unidad->fConfirma());
    if (!ok) {
        // the row refused: undone alone
        if (unidad) unidad->pAnula();
        m_errores << fTextoRechazo(animal);
        m_rechazada = true;
        return 1;
    }
    m_escrita = true;
    return 0;
}
