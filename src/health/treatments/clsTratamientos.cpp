#include "health/treatments/clsTratamientos.h"

#include <QDateTime>
#include <QHash>
#include <QVector>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Marker of the rows not yet numbered in the treatment book.
constexpr double kSinLibro = 9999999;

QString fAnimalMedicamento(const clsTratamientos& t) {
    return S("\nCrotal...: ") + t.mNumIden + S("\nMedicamento...: ") + t.mcodProd;
}

}  // namespace

struct clsSentenciasTratamiento {
    // A run binds the same few dates to every row: each text is read and converted for the
    // back-end once (a date made for binding costs more than the insert it goes into).
    QHash<QString, QDate> dias;
    QHash<QString, QVariant> valores;
    QString supresionDe;
    double supresionDias = -1;
    QVariant supresion;
    QDate fDia(const QString& texto) {
        auto i = dias.constFind(texto);
        if (i == dias.constEnd()) i = dias.insert(texto, fFechaDeTexto(texto));
        return *i;
    }
    QVariant fFecha(const clsConexionBD& con, const QString& texto) {
        auto i = valores.constFind(texto);
        if (i != valores.constEnd()) return *i;
        const QDate d = fDia(texto);
        QVariant v;
        if (!d.isValid()) v = QVariant(QMetaType(QMetaType::QString));
        else if (con.fMotor() == MotorBD::SQLite) v = d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
        else v = QDateTime(d, QTime(0, 0));
        return *valores.insert(texto, v);
    }
    // the texts of the statements each row runs, made for the farm's tables they name
    QString tablas;
    QString mismo, insercion, compra;
    tSentenciaGuardada mismoGuardada, medicamentoGuardada, insercionGuardada, compraGuardada;
    void pPara(const QString& tratamientos, const QString& compras) {
        const QString clave = tratamientos + QLatin1Char('|') + compras;
        if (clave == tablas) return;
        tablas = clave;
        mismo = S("SELECT 1 FROM %1 WHERE NumIden = ? AND Medicamento = ? AND FechaTratamiento = ? AND IdExp = ?")
                    .arg(tratamientos);
        insercion = S("INSERT INTO %1 (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, Proveedor, "
                      "Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(tratamientos);
        compra = S("SELECT 1 FROM %1 WHERE Receta = ? AND IdExp = ?").arg(compras);
        mismoGuardada = insercionGuardada = compraGuardada = {};
    }
};

namespace {
// The values of a read through the connection's kept statements, a text that is none as a null.
QVariantList fValoresLectura(QVariantList valores) {
    for (QVariant& v : valores)
        if (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull()) v = QVariant();
    return valores;
}
// Whether a query gives a row, read through those statements; false on an error.
bool fHayFila(clsConexionBD& con, const QString& sql, const QVariantList& valores, tSentenciaGuardada& guardada,
              bool& hay) {
    hay = false;
    return con.fLeeFilas(sql, fValoresLectura(valores), guardada, [&hay](const clsFilaLeida&) {
        hay = true;
        return false;
    });
}
}  // namespace

void clsTratamientos::pAnotaError(const QString& mensaje) { m_avisos.pAnade(mensaje, S("ERROR"), Icono::Error); }

bool clsTratamientos::fDameNatuProv() {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConTablas().fDameMatriz(S("SELECT Naturaleza, Proveedor FROM Medicamentos WHERE Codigo = ?"), {mcodProd},
                                  filas, n)) {
        pAnotaError(S("Ocurrió un error en fDameNatuprov"));
        return false;
    }
    if (filas.isEmpty()) {
        pAnotaError(S("Código de Producto no exite fDamenatuPro"));
        return false;
    }
    mcodNatu = filas[0][0].toString();
    mcodProv = filas[0][1].toString();
    return true;
}

bool clsTratamientos::fDameDescripciones() {
    clsConexionBD& t = gConTablas();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!t.fDameMatriz(S("SELECT Descripcion FROM Medicamentos WHERE Codigo = ?"), {mcodProd}, filas, n)) return false;
    if (!filas.isEmpty()) m_desProduc = filas[0][0].toString();
    n = 1;
    if (!t.fDameMatriz(S("SELECT Descripcion FROM Naturaleza WHERE Codigo = ?"), {mcodNatu}, filas, n)) return false;
    if (!filas.isEmpty()) m_desNatu = filas[0][0].toString();
    n = 1;
    if (t.fDameMatriz(S("SELECT Nombre, AbrePostal, Direccion, Numero FROM Proveedor WHERE Codigo = ?"), {mcodProv},
                      filas, n) &&
        !filas.isEmpty()) {
        const auto& f = filas[0];
        m_desProv = f[0].toString() + S(". ") + f[1].toString() + QLatin1Char(' ') + f[2].toString() +
                    QLatin1Char(' ') + f[3].toString();
    }
    return true;
}

std::optional<bool> clsTratamientos::fEsta_en_Periodo_Supre(QString& fechaSupresion, double& diasEspera) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConTablas().fDameMatriz(S("SELECT DiasEspera FROM Medicamentos WHERE Codigo = ?"), {mcodProd}, filas, n) &&
        gConTablas().fUltimoError() != ErrorBD::Ninguno) {
        // no waiting days, no answer: a treatment is never taken as in or out of withdrawal blind
        pAnotaError(S("Ocurrió un error en la búsqueda de los días de supresión del medicamento ") + mcodProd);
        return std::nullopt;
    }
    if (!filas.isEmpty()) diasEspera = filas[0][0].toDouble();
    const QDate supresion = fFechaSupresion(fFechaDeTexto(mFecha), diasEspera);
    fechaSupresion = supresion.isValid() ? supresion.toString(S("dd/MM/yyyy")) : QString();
    const QDate fin = fFechaDeTexto(mFecFin);
    return fin.isValid() && supresion.isValid() && supresion >= fin;
}

bool clsTratamientos::fMismoTratam() {
    QString valor;
    clsConexionBD& f = gConFiches();
    if (f.fDameValor(S("SELECT 1 FROM Tratamientos WHERE NumIden = ? AND Medicamento = ? AND FechaTratamiento = ? "
                       "AND IdExp = ?"),
                     {mNumIden, mcodProd, fFechaParaBD(mFecha), fExplotacionActual()}, valor))
        return true;
    if (f.fUltimoError() != ErrorBD::Ninguno) pAnotaError(S("Ocurrió un error en la búsqueda mismo Tratam"));
    return false;
}

QString clsTratamientos::fExplotacionDeEstancia() {
    clsConexionBD& f = gConFiches();
    if (!m_explotacionesLeidas) {
        m_explotacionesLeidas = true;
        QVector<QVector<QVariant>> filas;
        long n = 0;
        if (gConEmpresas().fDameMatriz(S("SELECT Id FROM Explotaciones"), filas, n))
            for (const auto& fila : filas) {
                const QString codigo = QStringLiteral("%1").arg(fila[0].toString().trimmed().toInt(), 2, 10, QLatin1Char('0'));
                if (!fCodigoExplotacionValido(codigo) || m_explotaciones.contains(codigo)) continue;
                // only farms whose schema is there
                const QString esquema = clsConexionBD::fEsquemaDeFichero(S("Fiches") + codigo + fExtensionBD());
                if (f.fExiste(S("SELECT 1 FROM pg_namespace WHERE nspname = ?"), {esquema})) m_explotaciones << codigo;
            }
    }
    if (m_explotaciones.isEmpty()) return QString();
    // every entry line of the animal on or before the treatment date whose exit line (an
    // entry without one leaves on 31/12/2050) is on or after it; the latest entry wins, and of
    // two entered that day (one farm left for another) the stay that goes on past it
    QStringList partes;
    QVariantList valores;
    const QVariant fecha = fFechaParaBD(mFecha);
    for (const QString& codigo : m_explotaciones) {
        const QString h = fTablaDeExplotacion(codigo, S("HistGana"));
        partes << S("SELECT a.IdExp AS IdExp, a.FechaAlta AS FechaAlta, COALESCE(b.FechaBaja, CAST('2050-12-31' AS "
                    "timestamp)) AS Salida FROM %1 a LEFT JOIN %1 b ON b.Codigo = a.Codigo "
                    "AND b.FechaAlta = a.FechaAlta AND b.GuiaAlta = a.GuiaAlta AND b.Alta_Baja = 'B' "
                    "WHERE a.Alta_Baja = 'A' AND a.Codigo = ? AND a.FechaAlta <= ? "
                    "AND COALESCE(b.FechaBaja, CAST('2050-12-31' AS timestamp)) >= ?")
                      .arg(h);
        valores << mNumIden << fecha << fecha;
    }
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!f.fDameMatriz(partes.join(S(" UNION ALL ")) + S(" ORDER BY FechaAlta DESC, Salida DESC"), valores, filas, n) ||
        filas.isEmpty())
        return QString();
    return filas[0][0].toString().trimmed();
}

bool clsTratamientos::fAnadeTratam(bool mismaExplotacion) {
    if (!m_sentencias) m_sentencias = std::make_shared<clsSentenciasTratamiento>();
    clsSentenciasTratamiento& sql = *m_sentencias;
    clsConexionBD& f = gConFiches();
    bool hay = false;
    m_repetido = false;
    // the farm of the row: the working farm, or on the server the farm where the animal stood
    QString explotacion = fExplotacionActual();
    if (f.fMotor() == MotorBD::PostgreSQL && !mismaExplotacion) {
        const QString otra = fExplotacionDeEstancia();
        if (!otra.isEmpty()) explotacion = otra;
    }
    const QString tratamientos = fTablaDeExplotacion(explotacion, S("Tratamientos"));
    const QString compras = fTablaDeExplotacion(explotacion, S("ComprasMedica"));
    sql.pPara(tratamientos, compras);
    // the same animal, medicine and date in that farm: nothing is written
    if (!tratamientos.isEmpty()) {
        if (!fHayFila(f, sql.mismo, {mNumIden, mcodProd, sql.fFecha(f, mFecha), explotacion}, sql.mismoGuardada, hay))
            pAnotaError(S("Ocurrió un error en la búsqueda mismo Tratam"));
        else if (hay) {
            m_repetido = true;
            return false;
        }
    }
    // the medicine's own nature, supplier and waiting days, read at every row
    double dias = 0;
    hay = false;
    if (!gConTablas().fLeeFilas(S("SELECT Naturaleza, Proveedor, DiasEspera FROM Medicamentos WHERE Codigo = ?"),
                                fValoresLectura({mcodProd}), sql.medicamentoGuardada, [&](const clsFilaLeida& m) {
                                    hay = true;
                                    mcodNatu = m.fTexto(0);
                                    mcodProv = m.fTexto(1);
                                    dias = m.fNumero(2);
                                    return false;
                                })) {
        pAnotaError(S("Ocurrió un error en fDameNatuprov"));
        return false;
    }
    if (!hay) {
        pAnotaError(S("Código de Producto no exite fDamenatuPro"));
        return false;
    }
    // the withdrawal date, by the rule
    if (sql.supresionDe != mFecha || sql.supresionDias != dias) {
        const QDate supresion = fFechaSupresion(sql.fDia(mFecha), dias);
        sql.supresionDe = mFecha;
        sql.supresionDias = dias;
        sql.supresion = sql.fFecha(f, supresion.isValid() ? supresion.toString(S("dd/MM/yyyy")) : QString());
    }
    const QVariant fechaSupresion = sql.supresion;

    UnidadTrabajo unidad(f);
    // another farm's rows wait for that farm's writers (its book's generation) like its own
    if (tratamientos.isEmpty() || !unidad.fValida() || !fBloqueaFichero(f, tratamientos)) {
        pAnotaError(S("No se pudo incluir el registro ") + fAnimalMedicamento(*this));
        return false;
    }
    if (!f.fEjecutaEnCache(sql.insercion,
                           {mNumIden, mcodProd, sql.fFecha(f, mFecha), dias, mcodNatu, mcodProv, dCanti, mReceta,
                            fechaSupresion, kSinLibro, kSinLibro, sql.fFecha(f, mFecFinTrat), explotacion},
                           sql.insercionGuardada)) {
        pAnotaError(S("No se pudo incluir el registro ") + fAnimalMedicamento(*this));
        return false;
    }
    // at most one purchase row per prescription and farm: the first animal makes it
    if (!fHayFila(f, sql.compra, {mReceta, explotacion}, sql.compraGuardada, hay)) {
        m_avisos.pAnadeErrorBD(fErrorConexion(f));
        return false;
    }
    if (!hay) {
        // the purchase number: the farm's greatest plus one, drawn under the unit's lock
        if (!fNuevaCompraReceta(f, mReceta, fFechaParaBD(mFecAdq), mcodProd, explotacion, compras)) {
            m_avisos.pAnadeErrorBD(fErrorConexion(f));
            return false;
        }
    }
    if (!unidad.fConfirma()) {
        m_avisos.pAnadeErrorBD(fErrorConexion(f));
        return false;
    }
    return true;
}

bool clsTratamientos::fPideCantiRece(const QString& explotacion) {
    fDameDescripciones();
    const auto& dialogo = gEnganches().fCapCantiRecNew;
    if (!dialogo) return false;
    bRecetaPropuesta = false;
    dialogo(mcodProd, dCanti, mReceta, m_desProduc, mColegiado, mDps, mObserv, mExcep, mFecFinTrat, mFecha, mFecAdq,
            mcodProv, mFecRece, dEnvase, mPrimeraFechaAlta, explotacion, mDocum, bRecetaPropuesta);
    mFecRece = fDameFecCompra(mReceta, explotacion);
    if (mFecRece.isEmpty()) mFecRece = mFecAdq;
    return !mReceta.isEmpty() && dCanti != 0;
}

bool clsTratamientos::fTieneFechaSupresion(const QString& fechaSalida, bool mostrar) {
    clsConexionBD& f = gConFiches();
    QVector<QVector<QVariant>> leidas;
    long n = 0;
    // the stored withdrawal date, as the queries and the book read it; a row of an older file
    // that has none yet is judged by the rule from its own date and days
    const QString sql = S("SELECT FechaTratamiento, FecSupresion, Medicamento, Naturaleza, NumReceta, DiasSupresion "
                          "FROM Tratamientos WHERE NumIden = ? AND (%1 >= %2 OR FecSupresion IS NULL) "
                          "ORDER BY FechaTratamiento, Medicamento")
                            .arg(fDiaColumna(f, S("FecSupresion")), fDiaSQL(f));
    const QVariant salida = fFechaParaBD(fechaSalida);
    if (!f.fDameMatriz(sql, {mNumIden, salida}, leidas, n) && f.fUltimoError() != ErrorBD::Ninguno) {
        pAnotaError(S("Ocurrió un error en las busqueda de fechas de supresión"));
        return false;
    }
    const QDate dia = salida.toDate();
    QVector<QVector<QVariant>> filas;
    for (auto& fila : leidas) {
        if (fila[1].isNull()) {
            const QDate supresion = fFechaSupresion(fFechaDeValor(fila[0]), fila[5].toDouble());
            if (!supresion.isValid() || !dia.isValid() || supresion < dia) continue;
            fila[1] = supresion;
        }
        filas.append(fila);
    }
    if (filas.isEmpty()) return false;
    if (mostrar && !filas[0][0].isNull() && gEnganches().pMuesTratam) {
        QVector<QStringList> lista;
        for (const auto& fila : filas)
            lista.append({fTextoDeFechaBD(fila[0]), fTextoDeFechaBD(fila[1]), fila[2].toString(), fila[3].toString(),
                          fila[4].toString()});
        gEnganches().pMuesTratam(lista);
    }
    return true;
}

int clsTratamientos::fDameNumAni(const QString& explotacion) {
    const QString tabla = fTablaDeExplotacion(explotacion, S("Tratamientos"));
    if (tabla.isEmpty()) return 0;
    QString valor;
    if (!gConFiches().fDameValor(S("SELECT COUNT(*) FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(tabla),
                                 {mReceta, explotacion.trimmed()}, valor))
        return 0;
    return valor.toInt();
}

bool clsTratamientos::fReservaReceta(const QString& explotacion) {
    if (!bRecetaPropuesta || mReceta.trimmed().isEmpty()) return true;
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    QString numero;
    if (recetas.isEmpty() || !fNumRecetaEnUnidad(gConFiches(), recetas, explotacion.trimmed(), mReceta.trimmed(), numero))
        return false;
    mReceta = numero;
    return true;
}

bool clsTratamientos::pAnadeReceta(const QString& explotacion) {
    m_recetaNueva = false;
    if (mColegiado.trimmed().isEmpty()) return true;
    const int animales = fDameNumAni(explotacion);
    if (animales == 0) return true;
    clsConexionBD& f = gConFiches();
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    const QString farm = explotacion.trimmed();
    UnidadTrabajo unidad(f);
    auto falla = [&] {
        pAnotaError(f.fUltimaDescripcion() + S("\nInserción de Recetas"));
        return false;
    };
    if (recetas.isEmpty() || !unidad.fValida() || !fBloqueaFichero(f, recetas)) return falla();
    QString valor;
    if (f.fDameValor(S("SELECT 1 FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(recetas), {mReceta, farm}, valor)) {
        if (!f.fEjecuta(S("UPDATE %1 SET FecCompra = ?, Documento = ? WHERE NumReceta = ? AND IdExp = ?").arg(recetas),
                        {fFechaParaBD(mFecAdq), mDocum, mReceta, farm}))
            return falla();
    } else {
        if (f.fUltimoError() != ErrorBD::Ninguno) return falla();
        if (!f.fEjecuta(S("INSERT INTO %1 (NumReceta, Dps, Observaciones, Colegiado, NumAnimales, FecCompra, IdExp, "
                          "Fecha, Proveedor, Medicamento, Excepcional, Documento, Envases) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(recetas),
                        {mReceta, mDps, mObserv, mColegiado, animales, fFechaParaBD(mFecAdq), farm,
                         fFechaParaBD(mFecRece), mcodProv, mcodProd, mExcep, mDocum, dEnvase})) {
            pAnotaError(S("No se pudo incluir el registro de Recetas") + fAnimalMedicamento(*this));
            return false;
        }
        m_recetaNueva = true;
    }
    if (!unidad.fConfirma()) return falla();
    return true;
}

bool clsTratamientos::fCuentaAnimalesReceta(const QString& explotacion) {
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    return !recetas.isEmpty() &&
           gConFiches().fEjecuta(S("UPDATE %1 SET NumAnimales = ? WHERE NumReceta = ? AND IdExp = ?").arg(recetas),
                                 {fDameNumAni(explotacion), mReceta, explotacion.trimmed()});
}

void clsTratamientos::pDamePoducFecTrat(bool& encontrado) {
    mcodProd.clear();
    mFecha.clear();
    encontrado = false;
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT Medicamento, FechaTratamiento FROM Tratamientos WHERE NumReceta = ? "
                                    "AND IdExp = ?"),
                                  {mReceta, fExplotacionActual()}, filas, n) ||
        filas.isEmpty())
        return;
    mcodProd = filas[0][0].toString();
    mFecha = fTextoDeFechaBD(filas[0][1]);
    encontrado = true;
}

void clsTratamientos::pBorraTratam(bool& hecho) {
    hecho = false;
    clsConexionBD& f = gConFiches();
    const QString explotacion = fExplotacionActual();
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) return;
    if (!f.fEjecuta(S("DELETE FROM Tratamientos WHERE NumIden = ? AND Medicamento = ? AND NumReceta = ? AND IdExp = ?"),
                    {mNumIden, mcodProd, mReceta, explotacion}))
        return;
    const int quedan = fDameNumAni(explotacion);
    const bool ok = quedan > 0
                        ? f.fEjecuta(S("UPDATE Recetas SET NumAnimales = ? WHERE NumReceta = ? AND IdExp = ?"),
                                     {quedan, mReceta, explotacion})
                        : f.fEjecuta(S("DELETE FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {mReceta, explotacion});
    if (ok) hecho = unidad.fConfirma();
}

QString clsTratamientos::fDameReceta(const QString& medicamento, const QString& fecha, const QString& explotacion,
                                     IPreguntas& preguntas) {
    clsConexionBD& f = gConFiches();
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    const QDate limite = fFechaDeTexto(fecha);
    QVector<QVector<QVariant>> filas;
    long n = 1;
    // on or before the day: before the next one, whatever the time stored; of one day's, the
    // greatest number, the last the sequence gave
    const bool ok = !recetas.isEmpty() &&
                    f.fDameMatriz(S("SELECT NumReceta FROM %1 WHERE Medicamento = ? AND Fecha < ? AND IdExp = ? "
                                    "ORDER BY Fecha DESC, NumReceta DESC")
                                      .arg(recetas),
                                  {medicamento, limite.isValid() ? QVariant(limite.addDays(1)) : QVariant(), explotacion.trimmed()},
                                  filas, n);
    if (!ok) {
        m_avisos.pAnade(recetas.isEmpty() ? S("No se encuentra la explotación ") + explotacion : f.fUltimaDescripcion(),
                        S("Atención"), Icono::Aviso, S("fDameReceta"));
        return QString();
    }
    if (!filas.isEmpty()) return filas[0][0].toString();
    clsPregunta p;
    p.mensaje = S("Debe introducir el Nº de receta, ya que no tiene ninguan dada de alta, o desea que el "
                  "sistema la genere automáticamente (S/N)?");
    p.titulo = S("Atención");
    p.icono = Icono::Aviso;
    return preguntas.fPregunta(p) == Boton::Si ? S("AUT") : QString();
}

QString clsTratamientos::fDameFecCompra(const QString& receta, const QString& explotacion) {
    if (receta.isEmpty()) return QString();
    const QString recetas = fTablaDeExplotacion(explotacion, S("Recetas"));
    if (recetas.isEmpty()) return QString();
    QVariant valor;
    if (!gConFiches().fDameValorV(S("SELECT FecCompra FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(recetas),
                                  {receta, explotacion.trimmed()}, valor))
        return QString();
    return fTextoDeFechaBD(valor);
}
