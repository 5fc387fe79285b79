#pragma once
// The farm's age and retention limits (TramosAltBaja, shared-tables file, one row per farm, in
// months stored as text). Every window that holds an animal against them reads them here: the
// value of a limit is the number its text holds (an empty text is 0), a farm without a row has
// no limits, and a minimum of 0 never warns.

#include <QString>
#include <QVariantList>

class IPreguntas;

struct tTramosAltBaja {
    // the texts as stored (trimmed), for the wording of the warnings
    QString ContaAlta, ContaBaja, ContaReten, ContaCerti, MesesMinAlta, MesesMinBaja;
    double fContaAlta() const;
    double fContaBaja() const;
    double fContaReten() const;
    double fContaCerti() const;
    double fMesesMinAlta() const;
    double fMesesMinBaja() const;
};

// The limits of the farm (two-character code, "07"); false when the farm has no row (or the
// row cannot be read): then no check applies.
bool fLeeTramosAltBaja(const QString& explotacion, tTramosAltBaja& tramos);

// The limits' row of a farm saved in one unit on the shared tables: the row of the record
// selection `elCodigo` (" WHERE ...", empty for a new row) deleted and `valores` (the farm and
// the six limits, in the table's order) inserted. On a failure, the error and its text.
bool fGuardaTramosAltBaja(const QString& elCodigo, const QVariantList& valores, int& error, QString& descripcion);

// The two entry checks of an animal `edad` months old at its entry date: at or above the
// maximum, and (only a minimum above 0) below the minimum.
bool fSuperaMaximoAlta(const tTramosAltBaja& tramos, double edad);
bool fBajoMinimoAlta(const tTramosAltBaja& tramos, double edad);

// The two entry questions of the farm's limits for an animal `edad` months old at its entry
// date, in order: "Atención Crotal con edad igual o superior a …" and "Atención crotral con edad
// inferior a la establecida para Altas …", each Yes/No. True when the farm has no limits, none
// applies or the user went on past each; false at the first No. The questions go through `preguntas`.
bool fConfirmaLimitesAlta(const QString& explotacion, double edad, IPreguntas& preguntas,
                          const QString& titulo = QStringLiteral("ATENCIÓN"), int icono = 1);

// The exit checks of an animal `edad` months old at its exit date, `estancia` months after
// its entry: at or above the exit maximum, below the exit minimum (only above 0), and below
// the retention before slaughter or for certification.
bool fSuperaMaximoBaja(const tTramosAltBaja& tramos, double edad);
bool fBajoMinimoBaja(const tTramosAltBaja& tramos, double edad);
bool fBajoRetencion(const tTramosAltBaja& tramos, double estancia);
bool fBajoRetencionCerti(const tTramosAltBaja& tramos, double estancia);
