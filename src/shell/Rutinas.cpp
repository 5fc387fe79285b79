/*
 * Turns values into SQL text, keeps the transaction flag, and words database errors for the
 * message dialog. The text helpers and fTextoErrorBD only compute a string. pMarcaTransaccion is
 * the one writer of the flag that fEnTransaccion reads back, and pMensajeErrorBD shows what
 * fTextoErrorBD words.
 */
#include "shell/Rutinas.h"

#include <QLocale>

#include "platform/clsTransaccionBD.h"
#include "shell/Mensajes.h"

// A null value gives '' (two quotes, nothing between), not the SQL word NULL. O'Neil gives
// 'O''Neil'.
QString fEntreComillas(const QVariant& valor) {
    QString texto = valor.isNull() ? QString() : valor.toString();
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

QString fNumeroConPunto(double valor) {
    // 12.5 goes "12.500" to "12.5"; 100 goes "100.000" to "100." to "100".
    QString s = QString::number(valor, 'f', 3);
    // drop the trailing zeros of the three decimals, and the point of a whole number
    while (s.contains(QLatin1Char('.')) && s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    // A tiny negative such as -0.0004 rounds to "-0.000" and is trimmed to "-0".
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

namespace {
bool gEnTransaccion = false;
}

void pMarcaTransaccion(bool valor) {
    gEnTransaccion = valor;
    // The new value is also handed to clsTransaccionBD; fEnTransaccion answers from gEnTransaccion
    // alone.
    clsTransaccionBD marca;
    marca.mEnTransaccion(valor);
}

bool fEnTransaccion() { return gEnTransaccion; }

QString fTextoErrorBD(long numero, const QString& descripcion) {
    switch (numero) {
    case 524: return QStringLiteral("Existe un campo que vulnera la base de datos");
    case 3011: return QStringLiteral("Nombre de Base o Tabla Erroneo");
    case 3015: return QStringLiteral("Nombre de Indice Erroneo");
    case 3022: return QStringLiteral("Clave ya existe");
    case 3058: return QStringLiteral("Un índice o clave principal no puede contener un valor nulo");
    case 3164: return QStringLiteral("No se puede actualizar el registro");
    case 3265: return QStringLiteral("Campo no definido en la Base de Datos");
    case 3314: return QStringLiteral("Campo Sin Permiso de Longitud Cero");
    case 3426: return QStringLiteral("Ya tiene un registro para rellenar");
    case 20545: return QStringLiteral("Operación cancelada por el usuario");
    default: {
        // VB's Str() puts a blank before a positive number
        const QString numeroTexto = numero >= 0 ? QStringLiteral(" ") + QString::number(numero)
                                                : QString::number(numero);
        // Only this branch uses descripcion; numbers with their own sentence drop it.
        return QStringLiteral("Se ha producido un error no interceptable: ") + numeroTexto + QStringLiteral(" ") + descripcion;
    }
    }
}

void pMensajeErrorBD(long numero, const QString& /*contexto*/, const QString& descripcion) {
    fMuestraMensaje(fTextoErrorBD(numero, descripcion), QStringLiteral("ERROR"), Icono::Error,
                    QString(), QString(), Boton::No, 0);
}
