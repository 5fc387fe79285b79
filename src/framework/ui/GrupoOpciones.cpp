/*
 * Builds a framed row of radio buttons in two steps: the frame with its horizontal layout, then
 * each button added to that layout. fGrupoOpciones runs both and writes each new button through
 * the pointer its entry carries, so those pointers must be valid.
 */
#include "framework/ui/GrupoOpciones.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

QGroupBox* fMarcoOpciones(QWidget* padre, const QString& titulo, const QString& objeto, bool estrecho) {
    auto* marco = new QGroupBox(titulo, padre);
    if (!objeto.isEmpty()) marco->setObjectName(objeto);
    auto* fila = new QHBoxLayout(marco);
    if (estrecho) fila->setContentsMargins(4, 0, 4, 0);
    return marco;
}

QRadioButton* fPonOpcion(QGroupBox* marco, const QString& nombre, const QString& texto) {
    // Sharing the frame as parent makes the buttons exclusive: checking one unchecks the others.
    auto* b = new QRadioButton(texto, marco);
    if (!nombre.isEmpty()) b->setObjectName(nombre);
    marco->layout()->addWidget(b);
    return b;
}

QGroupBox* fGrupoOpciones(QWidget* padre, const char* titulo, const char* objeto,
                          std::initializer_list<clsOpcionGrupo> opciones, bool estrecho) {
    QGroupBox* marco = fMarcoOpciones(padre, QString::fromUtf8(titulo), QString::fromUtf8(objeto), estrecho);
    for (const clsOpcionGrupo& o : opciones)
        *o.opcion = fPonOpcion(marco, QString::fromUtf8(o.nombre), QString::fromUtf8(o.texto));
    return marco;
}
