#pragma once
// The census animals of the working farm whose ear tag ends with a given text (what a reader
// or a hand-held terminal gives without the country letters), for the user to pick one.

#include <QDate>
#include <QString>
#include <QVector>

struct clsCandidatoCrotal {
    QString codigo;
    QDate fechaNac, fechaAlta;   // null when the census has none
    QString sexo;                // "MACHO", "HEMBRA", else the stored text
    QString raza;                // code, a blank and name; empty without breed
    int edad = -1;               // whole months from birth to `hoy`; -1 without birth date
};

// The candidates in the back-end's order. False with the error's text (`filas` then empty).
bool fCandidatosCrotal(const QString& terminacion, const QDate& hoy, QVector<clsCandidatoCrotal>& filas,
                       QString& error);
