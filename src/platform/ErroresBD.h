#pragma once
// Errors of the data layer: the Jet numbers that callers test, and the error a call that failed
// gives back (its number and the back-end's own text).

#include <QString>

#include "platform/ValoresBD.h"

class QSqlError;

// Jet error numbers that callers test.
namespace ErrorBD {
constexpr int Ninguno = 0;
constexpr int TablaYaExiste = 3010;
constexpr int TablaErronea = 3011;     // unknown table
constexpr int ClaveDuplicada = 3022;
constexpr int ClaveNula = 3058;
constexpr int CampoPequeno = 3163;     // value longer than the column
constexpr int Bloqueado = 3260;
constexpr int CampoNoDefinido = 3265;
constexpr int FormatoNoReconocido = 3343; // not a database file
constexpr int NoSePuedeAbrir = 3044;   // path or server not reachable
constexpr int SoloLectura = 3051;      // file or folder is read-only
constexpr int RegistroBorrado = 3167;  // the row is no longer there
constexpr int Sintaxis = 3075;
constexpr int Desconocido = 3146;
}  // namespace ErrorBD

// The error a call gives back: none (numero 0) when it did its work.
struct clsErrorBD {
    int numero = ErrorBD::Ninguno;
    QString descripcion;

    bool fHay() const { return numero != ErrorBD::Ninguno; }
    // The back-end's error as a Jet number with its own text (the database's text when it gave one).
    static clsErrorBD fDe(MotorBD motor, const QSqlError& e);
    // The same, a failure that the back-end reports with no number of its own counted as unknown.
    static clsErrorBD fFallo(MotorBD motor, const QSqlError& e);
    static clsErrorBD fCon(int numero, const QString& descripcion) { return {numero, descripcion}; }
    // The connection is closed (or was never opened).
    static clsErrorBD fCerrada();
};

// Maps a back-end error onto a Jet number.
int fNumeroErrorJet(MotorBD motor, const QSqlError& e);
