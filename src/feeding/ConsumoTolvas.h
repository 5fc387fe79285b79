#pragma once
// The consumption of the feed hoppers over a period: for each hopper, the feed its pens'
// animals consumed between its first and its last feed entry of the period (what was left at
// the first, plus what was put in from the first up to the last, minus what was left at the
// last), the days from the start of the period to the last entry and the mean per day.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/ErroresBD.h"

class clsConexionBD;

struct clsConsumoTolva {
    QString tolva;
    QString descripcion;
    QDate ultima;               // the last feed entry of the period
    int dias = 0;               // from `desde` to the last entry, at least 1
    double consumo = 0;
    double medio = 0;           // consumo / dias
    bool unaEntrada = false;    // fed on one date only: no consumption to show
    QStringList corrales;       // "code|name" of each pen the hopper serves
};

// The hoppers of the pens (only `tolva` when given, else every hopper named by a pen) that have
// feed rows in the period (both dates given: between them, both included; else every date),
// in hopper order, read in the working farm's file. False with the back-end's error.
bool fConsumoTolvas(const QDate& desde, const QDate& hasta, const QString& tolva, QVector<clsConsumoTolva>& tolvas,
                    clsErrorBD& error);
