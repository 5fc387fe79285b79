#include "health/prescriptions/Rutinas.h"

#include <QVector>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Recetas.NumReceta holds up to 60 characters.
constexpr int kAnchoNumero = 60;

bool fSoloDigitos(const QString& t) {
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The sequence that follows the farm's greatest number: its last four characters (all of it
// when shorter) read as a whole number, digits only (no sign, no decimals, no exponent); 0 for
// a farm without numbers or whose numbers are all empty.
bool fSecuencia(const QVariant& mayor, qint64& secuencia) {
    secuencia = 0;
    const QString numero = mayor.isNull() ? QString() : mayor.toString();
    if (numero.trimmed().isEmpty()) return true;
    const QString cola = numero.right(4);
    if (!fSoloDigitos(cola)) return false;
    secuencia = cola.toLongLong();
    return true;
}

// The first free number after the greatest `mayor` of the farm's `recetas`, with `prefijo`.
bool fNumeroLibre(clsConexionBD& f, const QString& recetas, const QString& farm, const QString& prefijo,
                  const QVariant& mayor, QString& numero) {
    numero.clear();
    qint64 secuencia = 0;
    if (!fSecuencia(mayor, secuencia)) return false;
    for (++secuencia;; ++secuencia) {
        const QString n = prefijo + QLatin1Char('.') + QStringLiteral("%1").arg(secuencia, 4, 10, QLatin1Char('0'));
        if (n.size() > kAnchoNumero) return false;  // cut to the column it would be another number
        QString valor;
        if (f.fDameValor(S("SELECT 1 FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(recetas), {n, farm}, valor))
            continue;  // the farm holds it already
        if (f.fUltimoError() != ErrorBD::Ninguno) return false;
        numero = n;
        return true;
    }
}

}  // namespace

QString fNuevoNumReceta(const QString& colegiado, const QString& fecha) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConTablas().fDameMatriz(S("SELECT Provincia, NumColeg FROM Veterinarios WHERE Codigo = ?"), {colegiado}, filas,
                                  n) ||
        filas.isEmpty())
        return QString();
    // the year's two digits: a date the field has not completed gives no number
    const QString anio = fecha.trimmed().right(2);
    if (anio.size() != 2 || !fSoloDigitos(anio)) return QString();
    const QString prefijo = filas[0][0].toString().left(2) + QLatin1Char('.') + filas[0][1].toString() +
                            QLatin1Char('.') + anio;
    clsConexionBD& f = gConFiches();
    const QString explotacion = fExplotacionActual();
    QVariant mayor;
    if (!f.fDameValorV(S("SELECT MAX(NumReceta) FROM Recetas WHERE IdExp = ?"), {explotacion}, mayor) &&
        f.fUltimoError() != ErrorBD::Ninguno)
        return QString();
    QString numero;
    if (!fNumeroLibre(f, S("Recetas"), explotacion, prefijo, mayor, numero)) return QString();
    return numero;
}

bool fNumRecetaEnUnidad(clsConexionBD& con, const QString& recetas, const QString& farm, const QString& propuesto,
                        QString& numero) {
    numero.clear();
    QVariant mayor;
    // the greatest read under the lock: no other save can take a number until this one commits
    if (!fMayorBloqueado(con, recetas, S("NumReceta"), S("IdExp = ?"), {farm}, mayor)) return false;
    QString valor;
    if (!con.fDameValor(S("SELECT 1 FROM %1 WHERE NumReceta = ? AND IdExp = ?").arg(recetas), {propuesto, farm}, valor)) {
        if (con.fUltimoError() != ErrorBD::Ninguno) return false;
        numero = propuesto;
        return true;
    }
    // taken meanwhile: the same first part, the farm's next sequence
    const qsizetype punto = propuesto.lastIndexOf(QLatin1Char('.'));
    if (punto < 0) return false;
    return fNumeroLibre(con, recetas, farm, propuesto.left(punto), mayor, numero);
}

void pAvisoSinNumReceta(clsAvisos& avisos) {
    avisos.pAnade(S("No se pudo generar el Nº de recta"), S("Error"), Icono::Error, S("Deberá incuirla manualmente"));
}

void pAvisoRecetaRenumerada(clsAvisos& avisos, const QString& propuesto, const QString& numero) {
    avisos.pAnade(S("El Nº de receta ") + propuesto + S(" lo ha grabado otro usuario; la receta se ha grabado con el Nº ") +
                      numero,
                  S("Atención"), Icono::Informacion);
}

QString fUltimaReceta(const QString& medicamento, const QString& fecha, clsAvisos& avisos) {
    const QDate limite = fFechaDeTexto(fecha);
    QVector<QVector<QVariant>> filas;
    long n = 1;
    // of one day's, the greatest number, the last the sequence gave
    if (!gConFiches().fDameMatriz(S("SELECT NumReceta FROM Recetas WHERE Medicamento = ? AND Fecha < ? "
                                    "ORDER BY Fecha DESC, NumReceta DESC"),
                                  {medicamento, limite.isValid() ? QVariant(limite.addDays(1)) : QVariant()}, filas, n))
        return QString();
    if (!filas.isEmpty()) return filas[0][0].toString();
    avisos.pAnade(S("Debe introducir el Nº de receta, ya que no tiene ninguan dada de alta"), S("Atención"), Icono::Aviso);
    return QString();
}
