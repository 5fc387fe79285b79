#pragma once
// A framed row of option buttons, the way the filter panels show their choices (sex, mode, kind).

#include <QString>
#include <initializer_list>

#include "framework/ui/ClasesQt.h"

// An option of a group: where the button made is kept, its object name (may be empty), its text.
struct clsOpcionGrupo {
    QRadioButton** opcion;
    const char* nombre;
    const char* texto;
};

// The frame (its title and object name may be empty) over a row for its options; with `estrecho`
// the row keeps 4 pixels at the sides and none above and below.
QGroupBox* fMarcoOpciones(QWidget* padre, const QString& titulo, const QString& objeto, bool estrecho);
// An option added at the end of the frame's row.
QRadioButton* fPonOpcion(QGroupBox* marco, const QString& nombre, const QString& texto);
// The frame with its options made in the order they show, which is the order Tab takes.
QGroupBox* fGrupoOpciones(QWidget* padre, const char* titulo, const char* objeto,
                          std::initializer_list<clsOpcionGrupo> opciones, bool estrecho = false);
