#include "common/Preguntas.h"
#pragma once
// What a window shows for the core routines it calls: their questions put as the program's
// message dialog (the asking interface, common/Preguntas.h), the notices they gave back
// (common/Avisos.h) and a core object's error texts, each shown after the routine has ended.

#include <QString>
#include <QStringList>


class clsAvisos;

// The questions put through the message dialog: Si and No buttons, the question's title, icon,
// text and default button.
IPreguntas& fPreguntasDialogo();
// The notices in order, forgotten in `avisos`.
void pMuestraAvisos(clsAvisos& avisos);
// The questions of a routine that also gives notices back: before each question the notices it
// gave so far are shown (and forgotten in `avisos`), so that the user meets both in the order
// they arose.
class clsPreguntasTrasAvisos : public IPreguntas {
public:
    explicit clsPreguntasTrasAvisos(clsAvisos& avisos) : m_avisos(avisos) {}
    int fPregunta(const clsPregunta& p) override;

private:
    clsAvisos& m_avisos;
};
// Each text as an error under the title given ("ERROR").
void pMuestraErrores(const QStringList& errores, const QString& titulo = QStringLiteral("ERROR"));
