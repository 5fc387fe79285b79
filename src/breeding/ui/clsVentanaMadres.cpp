/*
 * Supplies the option groups of the dam windows and passes their refusal button to the query base
 * class, which receives it inside a design record built before its constructor runs.
 */
#include "breeding/ui/clsVentanaMadres.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "framework/ui/GrupoOpciones.h"
#include "framework/ui/clsEnlaceRegistro.h"
#include "platform/TextoFuente.h"


QVector<QRadioButton*> fOpciones(QWidget* padre, QLayout* capa, const char* nombre, const QStringList& textos) {
    QGroupBox* caja = fMarcoOpciones(padre, QString(), QString(), true);
    auto* grupo = new QButtonGroup(caja);
    QVector<QRadioButton*> r;
    for (const QString& t : textos) {
        QRadioButton* b = fPonOpcion(caja, S(nombre), t);
        grupo->addButton(b);
        r << b;
    }
    // textos must hold at least one entry, since last() on an empty vector is invalid. With three
    // texts the third starts chosen.
    r.last()->setChecked(true);
    capa->addWidget(caja);
    return r;
}

int fElegido(const QVector<QRadioButton*>& r) { return fOpcionElegida(r); }

namespace {
clsDisenoConsulta fDisenoMadres(int botonFalla) {
    clsDisenoConsulta d;
    d.botonFalla = botonFalla;
    return d;
}
}  // namespace

clsVentanaMadres::clsVentanaMadres(const QString& nombre, QWidget* parent, int botonFalla)
    : clsVentanaConsultaBase(nombre, fDisenoMadres(botonFalla), parent) {}
