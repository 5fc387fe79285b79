#include "framework/ui/FilaBotones.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* fFilaBotones(QWidget* padre, std::initializer_list<clsBotonFila> botones, bool sinDefecto) {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (const clsBotonFila& b : botones) {
        *b.boton = new QPushButton(b.texto, padre);
        (*b.boton)->setObjectName(b.nombre);
        if (sinDefecto) (*b.boton)->setAutoDefault(false);
        fila->addWidget(*b.boton);
    }
    return fila;
}
