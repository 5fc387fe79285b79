#pragma once
// The program's pictures: the icon folder beside the program and its own resources. Below the
// data windows and the form routines, which both show them.

#include <QIcon>
#include <QString>

// The picture "<program folder>/Iconos/<name>.ico"; a null icon when the file is missing.
QIcon fCargaIcono(const QString& nombre);
// The picture of the program's resources under ":/iconos/<name>"; null when missing.
QIcon fIconoRecurso(const QString& nombre);
// A picture of the icon folder by its path as the windows name it ("\Iconos\Nuevo.ico"),
// when the file exists.
QIcon fIconoPrograma(const QString& ruta);
