#include "health/prescriptions/Rutinas.h"

#include <QVector>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QString fSinNumero() {
    fMuestraMensaje(S("No se pudo generar el Nº de recta"), S("Error"), Icono::Error, S("Deberá incuirla manualmente"),
                    QString(), Boton::Aceptar);
    return QString();
}

// The last four characters of a number (all of it when shorter) read as a whole number: digits
// only, no sign, no decimals, no exponent, not empty.
bool fSecuencia(const QString& numero, qint64& secuencia) {
    const QString cola = numero.right(4);
    if (cola.isEmpty()) return false;
    for (const QChar c : cola)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    secuencia = cola.toLongLong();
    return true;
}

}  // namespace

QString fNuevoNumReceta(const QString& colegiado, const QString& fecha) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConTablas().fDameMatriz(S("SELECT Provincia, NumColeg FROM Veterinarios WHERE Codigo = ?"), {colegiado}, filas,
                                  n) ||
        filas.isEmpty())
        return fSinNumero();
    const QString prefijo = filas[0][0].toString().left(2) + QLatin1Char('.') + filas[0][1].toString() +
                            QLatin1Char('.') + fecha.right(2);
    clsConexionBD& f = gConFiches();
    const QString explotacion = fExplotacionActual();
    QVariant mayor;
    if (!f.fDameValorV(S("SELECT MAX(NumReceta) FROM Recetas WHERE IdExp = ?"), {explotacion}, mayor) &&
        f.fUltimoError() != ErrorBD::Ninguno)
        return fSinNumero();
    qint64 secuencia = 0;  // a farm without prescriptions starts at 1
    if (!mayor.isNull() && !fSecuencia(mayor.toString(), secuencia)) return fSinNumero();
    for (++secuencia;; ++secuencia) {
        const QString numero = prefijo + QLatin1Char('.') + QStringLiteral("%1").arg(secuencia, 4, 10, QLatin1Char('0'));
        QString valor;
        if (f.fDameValor(S("SELECT 1 FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {numero, explotacion}, valor))
            continue;  // the farm holds it already
        if (f.fUltimoError() != ErrorBD::Ninguno) return fSinNumero();
        return numero;
    }
}

QString fUltimaReceta(const QString& medicamento, const QString& fecha) {
    const QDate limite = fFechaDeTexto(fecha);
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT NumReceta FROM Recetas WHERE Medicamento = ? AND Fecha < ? "
                                    "ORDER BY Fecha DESC"),
                                  {medicamento, limite.isValid() ? QVariant(limite.addDays(1)) : QVariant()}, filas, n))
        return QString();
    if (!filas.isEmpty()) return filas[0][0].toString();
    fMuestraMensaje(S("Debe introducir el Nº de receta, ya que no tiene ninguan dada de alta"), S("Atención"),
                    Icono::Aviso, QString(), QString(), Boton::Aceptar);
    return QString();
}
