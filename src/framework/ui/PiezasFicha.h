#pragma once
// Small pieces the record cards share: a field's text by its index and a text put into it (none
// for an index the card has not), and the sunken box of a name shown beside a code.

#include <QLineEdit>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"

inline QString fTextoCampo(const QVector<QLineEdit*>& campos, int i) {
    return campos.value(i) ? campos[i]->text() : QString();
}

inline void pPonCampo(const QVector<QLineEdit*>& campos, int i, const QString& t) {
    if (campos.value(i)) campos[i]->setText(t);
}

// The box at least `ancho` twips wide; `recorta`: a name never widens the card (what does not
// fit its box is not shown).
void pCajaHundida(QLabel* l, long ancho, bool recorta);
