/*
 * Builds SQL fragments in the form the connection's back-end takes, and runs the query behind the
 * "highest + 1" numbering. The fragment functions only return text: the caller puts it in a
 * statement and binds whatever marks it holds, fListaTextosJSON giving the value for the list
 * forms. fSiguienteMayorNumerico takes its lock first and then reads through fMayorNumerico, so
 * the caller must already be inside a transaction.
 */
#include "platform/DialectoSQL.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>
#include <QVector>

#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

QString fAnioSQL(const clsConexionBD& con, const QString& expresion) {
    if (con.fMotor() == MotorBD::PostgreSQL) return QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS INTEGER)").arg(expresion);
    return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(expresion);
}

QString fDiasEntreSQL(const clsConexionBD& con, const QString& desde, const QString& hasta) {
    // The markers are numbered by argument, so %2 is `hasta` and the result is hasta - desde: from
    // 2024-02-28 to 2024-03-01 it is 2. Both operands are cut to dates first, which keeps hours
    // from adding or losing a day.
    if (con.fMotor() == MotorBD::PostgreSQL) return QStringLiteral("(CAST(%2 AS DATE) - CAST(%1 AS DATE))").arg(desde, hasta);
    return QStringLiteral("CAST(julianday(date(%2)) - julianday(date(%1)) AS INTEGER)").arg(desde, hasta);
}

QString fFueraDeIndiceSQL(const clsConexionBD& con, const QString& columna) {
    return con.fMotor() == MotorBD::SQLite ? QStringLiteral("+") + columna : columna;
}

QString fSinIndiceParcialSQL(const clsConexionBD& con, const QString& condicion) {
    return con.fMotor() == MotorBD::PostgreSQL ? QStringLiteral("(") + condicion + QStringLiteral(") IS TRUE") : condicion;
}

QString fMesSQL(const clsConexionBD& con, const QString& expresion) {
    if (con.fMotor() == MotorBD::PostgreSQL) return QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)").arg(expresion);
    // strftime gives the month as two characters; the cast turns '03' into 3, the same number the
    // server's EXTRACT gives.
    return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(expresion);
}

QString fFechaTextoSQL(const clsConexionBD& con, const QString& expresion) {
    if (con.fMotor() == MotorBD::PostgreSQL) return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(expresion);
    return QStringLiteral("strftime('%d/%m/%Y', %1)").arg(expresion);
}


QString fDerechaSQL(const clsConexionBD& con, const QString& expresion, int n) {
    if (con.fMotor() == MotorBD::PostgreSQL)
        return QStringLiteral("CAST(right(CAST(%1 AS TEXT), %2) AS citext)").arg(expresion).arg(n);
    return QStringLiteral("(substr(%1, -%2) COLLATE NOCASE)").arg(expresion).arg(n);
}

QString fConcatenaSQL(const clsConexionBD& con, const QStringList& expresiones) {
    QStringList partes;
    // The server's parts are cast so that || joins texts even when a part is a number or a date.
    // On both back-ends one null part makes the whole result null.
    for (const QString& e : expresiones)
        partes << (con.fMotor() == MotorBD::PostgreSQL ? QStringLiteral("CAST(%1 AS TEXT)").arg(e) : e);
    return QStringLiteral("(") + partes.join(QStringLiteral(" || ")) + QStringLiteral(")");
}

bool fMayorNumerico(clsConexionBD& con, const QString& tabla, const QString& campo, const QString& condicion,
                    const QVariantList& valores, qint64& mayor) {
    mayor = 0;
    // Both names go into the statement as text, not as bound values, so only plain identifiers
    // pass; one with a dot, such as f01.Tabla, is refused with `mayor` left at 0.
    if (!fEsNombreSQL(tabla) || !fEsNombreSQL(campo)) return false;
    QString digitos, valor;
    if (con.fMotor() == MotorBD::PostgreSQL) {
        // Eighteen digits are the limit because any such number fits in 64 bits, so the cast
        // cannot overflow. '007' takes part as 7; 'A12' and an empty code do not.
        digitos = QStringLiteral("CAST(%1 AS TEXT) ~ '^[0-9]{1,18}$'").arg(campo);
        valor = QStringLiteral("CAST(CAST(%1 AS TEXT) AS BIGINT)").arg(campo);
    } else {
        digitos = QStringLiteral("%1 <> '' AND length(%1) <= 18 AND %1 NOT GLOB '*[^0-9]*'").arg(campo);
        valor = QStringLiteral("CAST(%1 AS INTEGER)").arg(campo);
    }
    // The parentheses keep an OR inside `condicion` from letting rows past the digits test.
    const QString donde = condicion.trimmed().isEmpty() ? QStringLiteral(" WHERE ") + digitos
                                                        : QStringLiteral(" WHERE (") + condicion + QStringLiteral(") AND ") + digitos;
    QVariant v;
    // The three texts are put in by one arg call, so a %1 that happens to stand inside `condicion`
    // is not replaced in turn.
    if (!con.fDameValorV(QStringLiteral("SELECT MAX(%1) FROM %2%3").arg(valor, tabla, donde), valores, v)) return false;
    // MAX over no rows still answers one row, holding null, which becomes 0.
    mayor = v.isNull() ? 0 : v.toLongLong();
    return true;
}

bool fSiguienteMayorNumerico(clsConexionBD& con, const QString& tabla, const QString& campo,
                             const QString& condicion, const QVariantList& valores, qint64& numero,
                             const QString& sqlBloqueo, const QVariantList& valoresBloqueo) {
    numero = 0;
    // Outside a transaction a lock would not last until the number is written, so the call is
    // refused before anything is read.
    if (!con.fEnTransaccion() || !fEsNombreSQL(tabla) || !fEsNombreSQL(campo)) return false;
    // The lock comes before the read: taken afterwards, another connection could store the same
    // highest + 1 in between.
    if (!fBloqueaParaMayor(con, tabla, sqlBloqueo, valoresBloqueo)) return false;
    qint64 mayor = 0;
    if (!fMayorNumerico(con, tabla, campo, condicion, valores, mayor)) return false;
    numero = mayor + 1;
    return true;
}

QString fListaTextosSQL(const clsConexionBD& con) {
    // as the columns' own type on the server, so that they compare without regard to case
    if (con.fMotor() == MotorBD::PostgreSQL)
        return QStringLiteral("SELECT CAST(json_array_elements_text(CAST(? AS json)) AS citext) AS c");
    return QStringLiteral("SELECT value AS c FROM json_each(?)");
}

QString fEnListaSQL(const clsConexionBD& con, const QString& columna) {
    // the server reads the list once and looks each element up; a join to the list's rows would
    // be planned without knowing their number
    if (con.fMotor() == MotorBD::PostgreSQL)
        return columna + QStringLiteral(" = ANY (CAST(ARRAY(SELECT json_array_elements_text(CAST(? AS json))) AS citext[]))");
    return columna + QStringLiteral(" IN (SELECT value FROM json_each(?))");
}

QString fListaTextosJSON(const QStringList& textos) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(textos)).toJson(QJsonDocument::Compact));
}

QString fMarcaTipada(const clsConexionBD& con, TipoMarca tipo) {
    if (con.fMotor() != MotorBD::PostgreSQL) return QStringLiteral("?");
    switch (tipo) {
    case TipoMarca::Numero: return QStringLiteral("CAST(? AS DOUBLE PRECISION)");
    case TipoMarca::Fecha: return QStringLiteral("CAST(? AS TIMESTAMP)");
    case TipoMarca::Clave: return QStringLiteral("CAST(? AS citext)");
    case TipoMarca::Texto: break;
    }
    return QStringLiteral("CAST(? AS TEXT)");
}

QString fClaveCodigo(const QString& codigo, MotorBD motor) {
    // With the code ÑA1 the embedded back-end's key is Ña1 and the server's is ña1, so keys made
    // for different back-ends must not be compared with each other.
    if (motor != MotorBD::SQLite) return codigo.toLower();
    QString r = codigo;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return r;
}
