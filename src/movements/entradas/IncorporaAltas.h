#pragma once
// The incorporation of provisional entries: the guides of the working farm whose animals stand
// in the census as provisional ('P'), their animals, the check of their sexes against the
// farm's book, the cancelling of one provisional animal, and the incorporation of a whole
// guide as one unit of work (every animal definitive with its pen period, register-book line
// and census sheet, then the farm's totals counted again): a failure at any step leaves the
// guide provisional and every file as it was.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/Avisos.h"

// What the window's header holds for the whole guide.
struct tGuiaProvisional {
    QString GuiaAlta;
    QString FechaAlt;  // dd/mm/yyyy
    QString CausaAlt;
    QString Procedencia;
    QString Observa;
};

// One provisional animal as the window's grid shows it.
struct tAnimalProvisional {
    QString Codigo;
    QString FechaNac;  // dd/mm/yyyy
    QString Sexo;      // "MACHO" or "HEMBRA"
    QString Raza;
    QString NumLote;
    QString NumAbre;   // the last 4 characters of the ear tag
    QString ClavControl;
};

// The guides of the working farm that still hold provisional animals, in order.
QStringList fGuiasPendientes();
// The provisional animals of the guide in the working farm, by ear tag, and the header the
// first of them carries (entry date, cause, origin, observations). False when the read failed.
bool fLeeGuiaProvisional(const QString& guia, tGuiaProvisional& cabecera, QVector<tAnimalProvisional>& animales);
// The same, the read's error text in `error` when it failed.
bool fLeeGuiaProvisional(const QString& guia, tGuiaProvisional& cabecera, QVector<tAnimalProvisional>& animales,
                         QString& error);
// The first animal whose sex the working farm's book does not admit: false with the message
// of the book check followed by its lines about the animal; true when every animal passes.
bool pCompruebaSexoGuia(const QVector<tAnimalProvisional>& animales, QString& mensaje);
// Deletes one provisional animal of the working farm's census. False with the refusal in `avisos`
// for the window to show.
bool fAnulaProvisional(const QString& codigo, clsAvisos& avisos);
// Makes the animals of the guide definitive (see above). `progreso` is told the animals done.
// True when committed; false with the failing step's refusal in `avisos` (for the window to show
// once the call has returned), with nothing stored.
bool pIncorporaProvisionales(const tGuiaProvisional& cabecera, const QVector<tAnimalProvisional>& animales,
                             clsAvisos& avisos, const std::function<void(int)>& progreso = {});
