#pragma once
// General procedures of the program: SQL text helpers, the transaction flag, the database
// error reporter and the value helpers.

#include <QDate>
#include <QString>
#include <QVariant>

// SQL text literal: the value between single quotes, inner quotes doubled.
QString fEntreComillas(const QVariant& valor);
// Number text with "." as decimal mark, up to three decimals, no thousands marks.
QString fNumeroConPunto(double valor);

// The process-wide transaction flag.
void pMarcaTransaccion(bool valor);
bool fEnTransaccion();

// Spanish sentence for a database error number.
QString fTextoErrorBD(long numero, const QString& descripcion = QString());
// Shows the error in the message dialog, title "ERROR". The context is accepted and not shown.
void pMensajeErrorBD(long numero, const QString& contexto = QString(),
                     const QString& descripcion = QString());

// ---- value helpers ----
