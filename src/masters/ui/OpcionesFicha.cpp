/*
 * Lets two radio buttons stand for a one-letter field. A click carries the letter to the field,
 * and pMarcaOpcionLetra goes the other way, from a letter to the buttons.
 */
#include "masters/ui/OpcionesFicha.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QWidget>

#include "masters/ui/clsFichaCatalogo.h"
#include "platform/TextoFuente.h"

QWidget* fFilaOpcionesLetra(clsFichaCatalogo* ficha, const char* objeto, const clsOpcionesLetra& opciones, int campo,
                            QRadioButton* (&opcion)[2]) {
    auto* fila = new QWidget;
    fila->setObjectName(S(objeto));
    auto* capa = new QHBoxLayout(fila);
    capa->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) opcion[i] = new QRadioButton(S(opciones.textos[i]), fila);
    for (int i = 0; i < 2; ++i) {
        opcion[i]->setObjectName(S("optOpcion%1").arg(i));
        capa->addWidget(opcion[i]);
        const QString letra = S(opciones.letras[i]);
        // clicked comes from the user's action and not from setChecked, so marking an option from
        // a loaded letter does not write back into the field.
        QObject::connect(opcion[i], &QRadioButton::clicked, ficha, [ficha, campo, letra] { ficha->pPonTexto(campo, letra); });
    }
    capa->addStretch(1);
    return fila;
}

void pMarcaOpcionLetra(QRadioButton* const (&opcion)[2], const clsOpcionesLetra& opciones, const QString& letra) {
    // out of their group while both are cleared, so that neither stays ticked
    for (QRadioButton* o : opcion) {
        o->setAutoExclusive(false);
        o->setChecked(false);
    }
    for (int i = 0; i < 2; ++i)
        if (letra == QLatin1String(opciones.letras[i])) opcion[i]->setChecked(true);
    // Exclusivity returns only after the marking, so that from then on a click on one option
    // clears the other.
    for (QRadioButton* o : opcion) o->setAutoExclusive(true);
}
