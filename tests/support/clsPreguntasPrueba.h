#pragma once
// The asking interface a test passes to a core routine: each question recorded, answered from a
// queue (0 once the queue is empty, as a question that could not be put).

#include <QList>
#include <QStringList>

#include "common/Preguntas.h"

class clsPreguntasPrueba : public IPreguntas {
public:
    QList<int> respuestas;
    QList<clsPregunta> puestas;
    int fPregunta(const clsPregunta& p) override {
        puestas << p;
        return respuestas.isEmpty() ? 0 : respuestas.takeFirst();
    }
    QStringList textos() const {
        QStringList t;
        for (const clsPregunta& p : puestas) t << p.mensaje;
        return t;
    }
};
