#include "framework/ui/TitulosBarra.h"

#include <QLabel>

#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"

void pTitulosBarra(QWidget* barra, long izquierda, const QString& titulo, const QString& segundo,
                   const QString& nombreSegundo) {
    // twips from the bar's left edge; the second line 240 twips below the title
    auto* t = fNombrado<QLabel>("lblTitulo", titulo, barra);
    t->move(fPixeles(izquierda), fPixeles(60));
    auto* s = new QLabel(segundo, barra);
    s->setObjectName(nombreSegundo);
    s->move(fPixeles(izquierda), fPixeles(300));
}
