#pragma once
// What the entry and exit certificate queries read and change: the farm's registrations of a
// kind, the animals of one registration, the checks of the add and change panels, and the
// actions on a registration (delete it, add an animal, remove an animal, change the certify
// flag), each in one unit of work with its messages shown after it.
//
// A registration is its date and its number: numbers typed in the query windows do not come
// from the counter, so two registrations may share a number; every action selects both.

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class clsConexionBD;

#include "certification/RutinasCertificacion.h"

struct tRegistroCerti {
    QDate fecha;
    QString numReg;
    bool fValido() const { return fecha.isValid() && !numReg.trimmed().isEmpty(); }
    // The tree node: key "P" + number + "-" + dd/mm/yyyy, text dd/mm/yyyy + "-" + number.
    QString fClave() const;
    QString fTexto() const;
};
// The registration of a node key; false for the root or another key.
bool fRegistroDeClave(const QString& clave, tRegistroCerti& r);

struct tLineaConsultaCerti {
    QDate fecha;
    QString numReg, codigo, guia;
    QDate fecAltaBaj;
    QString procedencia;  // the origin's (or destination's) name, the code when it has none
    QString seCertifica;
};

// The farm's registrations of the kind, by date and number; false with the reason in `error`
// (when given) when they cannot be read.
bool fRegistrosCerti(QChar tipo, QVector<tRegistroCerti>& registros, QString* error = nullptr);
// The animals of a registration, by code; false with the reason as above.
bool fLineasRegistroCerti(QChar tipo, const tRegistroCerti& r, QVector<tLineaConsultaCerti>& lineas,
                          QString* error = nullptr);

// The look-up of the code field: the farm's animals of the history (exits: their exit rows),
// each once, with their entry and birth dates (and exit date).
QString fSqlAyudaCerti(QChar tipo);

// ---- checks of the panels ----
// Each sets `error` (when given) to the database's reason when its read fails, and answers as
// for no row; the panels refuse the field with that reason.
// The animal has a row in the farm's history (exits: an exit row).
bool fEnHistoricoCerti(QChar tipo, const QString& codigo, QString* error = nullptr);
// The number of the registration of the kind that already holds the animal; empty when none.
QString fRegistroDeCodigo(QChar tipo, const QString& codigo, QDate* fecha = nullptr, QString* error = nullptr);
// The date of a number's lines (entries) or of its header (exits); null when it has none.
QDate fFechaDeNumero(QChar tipo, const QString& numero, bool deCabecera, QString* error = nullptr);
// The add panel's checks, their refusal for the field (empty: accepted): an animal already in a
// registration of the kind, or whose registration cannot be read; a registration number not
// typed, or whose date cannot be read (its date in `fecha`, invalid when it has none).
QString fRechazoYaRegistrado(QChar tipo, const QString& codigo);
QString fRechazoNumeroRegistro(QChar tipo, const QString& numero, bool deCabecera, QDate& fecha);
// The history row's certify flag of the animal (its exit row for exits).
QString fCertificaHistorico(QChar tipo, const QString& codigo, QString* error = nullptr);

// ---- actions ----
// Runs the statements of an action on gConFiches in one unit; false (rolled back) at the first
// that fails.
bool fEnUnidadCerti(const std::function<bool(clsConexionBD&)>& acciones);
// The header when the farm has none of that date and number (Veterinario "N", FecCrea today).
void pGrabaCabecera(QChar tipo, const QDate& fecha, const QString& numero, bool& ok, clsAvisos& avisos);
// The animal's line from its history row (entries: its first row; exits: its exit row).
// escrita false when the row is missing or incomplete: nothing is written.
void pAnadeCrotal(QChar tipo, const QString& codigo, const QDate& fecha, const QString& numero,
                  const QString& certifica, bool& escrita, bool& ok, clsAvisos& avisos);
enum class AnadeCrotal { Anadido, SinLinea, Fallo };
// Header and line in one unit; an add that writes no line leaves nothing. Its notices (an added
// animal: "Proceso Finalizado Sin Errores") in `avisos`, for the window to show after it.
AnadeCrotal fAnadeCrotalCerti(QChar tipo, const QString& codigo, const QDate& fecha, const QString& numero,
                              const QString& certifica, clsAvisos& avisos);
// The actions below are one unit each; false, rolled back, with the error for the window in
// `error` (title "ERROR").
// Deletes the registration (header, lines) and opens its history rows again.
bool fBorraRegistroCerti(QChar tipo, const tRegistroCerti& r, QString& error);
// Removes an animal from the registration and opens its history rows again.
bool fQuitaCrotalCerti(QChar tipo, const tRegistroCerti& r, const QString& codigo, QString& error);
// The certify flag of the registration's lines (one animal when `codigo` is given), of their
// history rows and of the census (exits: the animal's exit document lines).
bool fCambiaCertificacion(QChar tipo, const tRegistroCerti& r, const QString& codigo, const QString& flag,
                          QString& error);
// The same for each animal of `codigos`, all its lines of the kind in the farm.
bool fCambiaCertificacionCodigos(QChar tipo, const QStringList& codigos, const QString& flag, QString& error);
