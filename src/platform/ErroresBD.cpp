/*
 * Turns the errors of both back-ends into the Jet numbers that callers test. fNumeroErrorJet
 * decides by SQLSTATE on PostgreSQL and mostly by message wording on SQLite, and fDe adds the text
 * to show. Whatever is not recognised becomes Desconocido, so an error is not lost for lack of a
 * mapping.
 */
#include "platform/ErroresBD.h"

#include <QSqlError>

clsErrorBD clsErrorBD::fDe(MotorBD motor, const QSqlError& e) {
    // The driver's own wording serves only when the database gave no text.
    return {fNumeroErrorJet(motor, e), e.databaseText().isEmpty() ? e.text() : e.databaseText()};
}

clsErrorBD clsErrorBD::fFallo(MotorBD motor, const QSqlError& e) {
    clsErrorBD r = fDe(motor, e);
    // An error object of type NoError maps to Ninguno, which fHay() would read as success; a
    // caller that knows its call failed uses this form to get a number that is not 0.
    if (r.numero == ErrorBD::Ninguno) r.numero = ErrorBD::Desconocido;
    return r;
}

clsErrorBD clsErrorBD::fCerrada() { return {ErrorBD::NoSePuedeAbrir, QStringLiteral("La conexión no está abierta")}; }

int fNumeroErrorJet(MotorBD motor, const QSqlError& e) {
    if (e.type() == QSqlError::NoError) return ErrorBD::Ninguno;
    // Lower-cased once here, so the fragments searched for below have to be written in lower case.
    const QString texto = (e.databaseText() + QLatin1Char(' ') + e.driverText()).toLower();
    const QString codigo = e.nativeErrorCode();
    if (motor == MotorBD::PostgreSQL) {
        if (codigo == QLatin1String("23505")) return ErrorBD::ClaveDuplicada;
        if (codigo == QLatin1String("23502")) return ErrorBD::ClaveNula;
        // A failed check constraint and a text too long for its column share one number, as
        // SQLite's check constraint does below.
        if (codigo == QLatin1String("23514") || codigo == QLatin1String("22001")) return ErrorBD::CampoPequeno;
        // Lock not available, deadlock and cancelled statement: to the caller all three are a row
        // or table held by somebody else.
        if (codigo == QLatin1String("55P03") || codigo == QLatin1String("40P01") ||
            codigo == QLatin1String("57014"))
            return ErrorBD::Bloqueado;
        if (codigo == QLatin1String("42P01") || codigo == QLatin1String("3F000")) return ErrorBD::TablaErronea;
        if (codigo == QLatin1String("42703")) return ErrorBD::CampoNoDefinido;
        if (codigo == QLatin1String("42P07")) return ErrorBD::TablaYaExiste;
        if (codigo == QLatin1String("42601")) return ErrorBD::Sintaxis;
        // The 08 class covers connection failures; the error type catches those that arrive
        // without any SQLSTATE.
        if (codigo.startsWith(QLatin1String("08")) || e.type() == QSqlError::ConnectionError)
            return ErrorBD::NoSePuedeAbrir;
        return ErrorBD::Desconocido;
    }
    // SQLite's wording names the kind of constraint, so it is tested rather than the code, which
    // may be the general one or an extended one. The first match wins.
    if (texto.contains(QLatin1String("unique constraint")) || texto.contains(QLatin1String("primary key must be unique")) ||
        texto.contains(QLatin1String("is not unique")))
        return ErrorBD::ClaveDuplicada;
    if (texto.contains(QLatin1String("not null constraint"))) return ErrorBD::ClaveNula;
    if (texto.contains(QLatin1String("check constraint"))) return ErrorBD::CampoPequeno;
    // The plain result codes 5 and 6 are accepted beside the wording, so either one is enough.
    if (texto.contains(QLatin1String("database is locked")) || texto.contains(QLatin1String("database table is locked")) ||
        codigo == QLatin1String("5") || codigo == QLatin1String("6"))
        return ErrorBD::Bloqueado;
    if (texto.contains(QLatin1String("no such table"))) return ErrorBD::TablaErronea;
    if (texto.contains(QLatin1String("no such column")) || texto.contains(QLatin1String("has no column named")))
        return ErrorBD::CampoNoDefinido;
    if (texto.contains(QLatin1String("already exists"))) return ErrorBD::TablaYaExiste;
    if (texto.contains(QLatin1String("file is not a database")) || codigo == QLatin1String("26") ||
        texto.contains(QLatin1String("malformed")) || codigo == QLatin1String("11"))
        return ErrorBD::FormatoNoReconocido;
    if (texto.contains(QLatin1String("readonly"))) return ErrorBD::SoloLectura;
    if (texto.contains(QLatin1String("unable to open"))) return ErrorBD::NoSePuedeAbrir;
    if (texto.contains(QLatin1String("syntax error"))) return ErrorBD::Sintaxis;
    return ErrorBD::Desconocido;
}
