#pragma once
// What a window shows for the core routines it calls: their questions put as the program's
// message dialog (the asking interface, common/Preguntas.h), the notices they gave back
// (common/Avisos.h) and a core object's error texts, each shown after the routine has ended.

#include <QString>
#include <QStringList>

class clsAvisos;
class IPreguntas;

// The questions put through the message dialog: Si and No buttons, the question's title, icon,
// text and default button.
IPreguntas& fPreguntasDialogo();
// The notices in order, forgotten in `avisos`.
void pMuestraAvisos(clsAvisos& avisos);
// Each text as an error under the title given ("ERROR").
void pMuestraErrores(const QStringList& errores, const QString& titulo = QStringLiteral("ERROR"));
