#include "framework/ui/TitulosBarra.h"

#include <QLabel>

#include "framework/RutinasForm.h"

void pTitulosBarra(QWidget* barra, long izquierda, const QString& titulo, const QString& segundo,
                   const QString& nombreSegundo) {
    // twips from the bar's left edge; the second line 240 twips below the title
    auto* t = new QLabel(titulo, barra);
    t->setObjectName(QStringLiteral("lblTitulo"));
    t->move(fPixeles(izquierda), fPixeles(60));
    auto* s = new QLabel(segundo, barra);
    s->setObjectName(nombreSegundo);
    s->move(fPixeles(izquierda), fPixeles(300));
}
