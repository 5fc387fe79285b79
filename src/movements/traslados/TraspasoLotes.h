#pragma once
// The transfer of census animals of the working farm between pens: each ticked animal gets
// the destination pen and date on its census row and on the lines of its current stay in the
// register book, and its pen periods (the new one opened, the open one closed on that day).
// The whole transfer is one unit of work: an animal that cannot be moved moves none. The
// transfer list (TempLotes, LTrasLot) and the feed capture come after the commit.

#include <QDate>
#include <QString>
#include <QVector>

// One line of the list, as the window holds it.
struct tLineaTraspaso {
    QString codigo, fechaNac, sexo, raza, loteOri;  // sexo "MACHO"/"HEMBRA"
    bool marcada = true;
};

// The census data of an animal of the working farm; false when it is not in the census, or when
// the census could not be read, and then `error` tells why (empty when the animal is not there).
bool fLeeAnimalTraspaso(const QString& codigo, tLineaTraspaso& linea, QString& error);
// The codes of the census animals of a pen, in the order read; false with the reason when they
// cannot be read (an empty pen is no failure).
bool fCodigosLote(const QString& lote, QVector<QString>& codigos, QString& error);
// The name of a pen ("" when it does not exist).
bool fNombreLote(const QString& lote, QString& nombre);

// Moves the ticked lines into `destino` on `fecha`. True when every animal moved; false with
// nothing moved (the message of the step that failed already shown, or `error` to show).
bool fTraspasaLotes(const QVector<tLineaTraspaso>& lineas, const QString& destino, const QDate& fecha,
                    QString& error);
// The session's work table TempLotes made anew and empty; then the ticked lines written into it.
bool pCreaTempLotes(QString& error);
bool fLlenaTempLotes(const QVector<tLineaTraspaso>& lineas, QString& error);
// The transfer list.
bool fImprimeTraspasoLotes(const QString& nombreDestino, const QString& fecha, QString& error,
                           const QString& rutaExporta = QString());

// One call of the feed capture after a transfer.
struct tLlamadaPiensos {
    QString loteViejo, loteNuevo;
    int animales = 0;
};
// The feed captures a transfer asks for: with a whole origin pen one (its pen to the
// destination); otherwise one per distinct origin pen of every line, ticked or not, in the
// order they first appear, the last to the destination and the others to no pen (one call
// from no pen when the lines have none). `aviso` tells whether the user is told first.
QVector<tLlamadaPiensos> fLlamadasPiensos(const QVector<tLineaTraspaso>& lineas, bool loteCompleto,
                                          const QString& destino, bool& aviso);
