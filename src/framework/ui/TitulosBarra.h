#pragma once
// A record card's title on its top bar, past the bar's buttons: the title (lblTitulo) and, below
// it, a second line (a hint or a badge, named by the card).

#include <QString>

#include "framework/ui/ClasesQt.h"

void pTitulosBarra(QWidget* barra, long izquierda, const QString& titulo, const QString& segundo,
                   const QString& nombreSegundo);
