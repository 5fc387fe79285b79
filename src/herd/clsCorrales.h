#pragma once
// The pen periods of an animal (farm table `Corrales`): one row per stay in a pen, from the day
// it entered (FecAlta) to the day it left (FecBaja, null while open). Dates travel as
// dd/mm/yyyy texts; every operation takes the connection of the farm file that holds the
// periods, and the notices that take the refusal of a step (the four-line "ERROR" message) for the
// caller to show once its unit has ended.

#include <QDate>
#include <QString>
#include <QVector>

#include "platform/clsConexionBD.h"

class clsAvisos;

class clsCorrales {
public:
    const QString& mCodigo() const { return m_codigo; }
    void mCodigo(const QString& v) { m_codigo = v; }
    // The farm stored in IdExp of the periods this object opens, and matched when it looks
    // periods up or closes them.
    void mExplo(const QString& v) { m_explo = v; }
    const QString& mLote() const { return m_lote; }
    void mLote(const QString& v) { m_lote = v; }
    const QString& mFecAlta() const { return m_fecAlta; }
    void mFecAlta(const QString& v) { m_fecAlta = v; }

    // The animal stands in `lote` from `fecAlta`: opens that period and closes the open one on
    // that day. True when nothing needed doing or every step worked; false (with the step's
    // message in `avisos`, and nothing changed) when the opening or the closing was refused. Afterwards
    // mLote and mFecAlta hold the animal's previous latest period.
    bool fActuLote(const QString& lote, const QString& codigo, const QString& fecAlta, clsConexionBD& con,
                   clsAvisos& avisos);
    // The pen of the animal's latest period in any farm of the file ("" when none).
    QString fDameLoteAnt(const QString& codigo, clsConexionBD& con) const;
    // Start and end (dd/mm/yyyy) of the animal's latest period in the farm mExplo ("" when
    // none, and the end "" while the period is open).
    QString fDameFecAnt(const QString& codigo, clsConexionBD& con) const;
    QString fDameFinAnt(const QString& codigo, clsConexionBD& con) const;
    // The first period of an animal that has none in the file yet (a file being built from a
    // census): opens it in `lote` from `fecAlta` with no look-ups; nothing for an empty pen.
    // False (with its message in `avisos`) when refused.
    bool fAbrePrimerLote(const QString& lote, const QString& codigo, const QString& fecAlta, clsConexionBD& con,
                         clsAvisos& avisos);
    // Opens the period unless it exists; false (with its message in `avisos`) when refused.
    bool pAnadeCorral(const QString& lote, const QString& codigo, const QString& fecAlta, clsConexionBD& con,
                      clsAvisos& avisos);
    // Closes the period on fecFin; true and nothing done without a start date or when the
    // period does not exist; false (with its message in `avisos`) when refused.
    bool pBorraCorral(const QString& lote, const QString& codigo, const QString& fecAlta, const QString& fecFin,
                      clsConexionBD& con, clsAvisos& avisos);

    // One period of a document's animals to close.
    struct tPeriodo {
        QString lote, codigo, fecAlta;
    };
    // What pBorraCorral does for each period, all closed on `fecFin`, a statement per pen, start
    // and block of animals, inside the caller's unit. False with nothing changed (the caller then
    // closes them one by one, which tells each refusal) when a start or the end is not a date or
    // a statement was refused.
    bool fCierraPeriodos(const QVector<tPeriodo>& periodos, const QString& fecFin, clsConexionBD& con) const;
    // What fAbrePrimerLote does for each of `codigos` (animals with no period in the file yet, each
    // once), all in `lote` from `fecAlta`, a statement per block of animals, inside the caller's
    // unit. False with nothing changed (the caller then opens them one by one, which tells each
    // refusal) for an empty pen or list, or when a statement was refused.
    bool fAbrePrimerosLotes(const QString& lote, const QStringList& codigos, const QString& fecAlta,
                            clsConexionBD& con) const;

private:
    QString fDameFechaAnt(const char* columna, const QString& codigo, clsConexionBD& con) const;
    QString m_codigo, m_explo, m_lote, m_fecAlta, m_finAnt;
    tSentenciaGuardada m_abre;  // the opening of a first period, kept for the next animal
};

// One stay of an animal in a pen, as the follow-up of its pens shows it.
struct tPeriodoCorral {
    QString lote;
    QDate alta, baja;  // baja null while the stay is open
};
// The animal's stays in the farm `idExp` in the order it entered them; false when the read failed.
bool fPeriodosCorral(const QString& codigo, const QString& idExp, QVector<tPeriodoCorral>& periodos,
                     clsConexionBD& con);
// The same in the working farm's file.
bool fPeriodosCorral(const QString& codigo, const QString& idExp, QVector<tPeriodoCorral>& periodos);
