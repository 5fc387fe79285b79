/*
 * Adds shared filter widgets to a panel that the caller supplies and hands them back as return
 * values or through reference parameters. No state is kept between calls. The medication group is
 * a call of the general group builder, and pAjustaOpciones works on widgets already created, so it
 * belongs after them.
 */
#include "health/treatments/ui/OpcionesTratamientos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include "framework/ui/ProgresoTotal.h"

QGroupBox* fGrupoOpciones(QWidget* padre, const char* titulo, const char* objeto, std::initializer_list<const char*> textos,
                          QRadioButton** opciones, const char* nombre) {
    QGroupBox* grupo = fMarcoOpciones(padre, QString::fromUtf8(titulo), QString::fromUtf8(objeto), true);
    int i = 0;
    // `opciones` carries no length, so the caller must have a slot for each text: three texts fill
    // 0 to 2.
    for (const char* texto : textos) {
        opciones[i] = fPonOpcion(grupo, QString::fromUtf8(nombre) + QString::number(i), QString::fromUtf8(texto));
        ++i;
    }
    return grupo;
}

QGroupBox* fGrupoMedicacion(QWidget* padre, QRadioButton* (&rdoMedicacion)[3]) {
    return fGrupoOpciones(padre, " Tipo de medicación ", "", {"Preventiva ", "Curativo", "Todos"}, rdoMedicacion,
                          "rdoMedicacion");
}

QLabel* fPonDesc(QGridLayout* rejilla, int fila, int columna) {
    // The parent comes from the grid, which must therefore already be installed on its panel.
    auto* desc = new QLabel(rejilla->parentWidget());
    desc->setObjectName(QStringLiteral("Desc"));
    rejilla->addWidget(desc, fila, columna, 1, 2);
    return desc;
}

void pAjustaOpciones(QWidget* ventana) {
    // QAbstractButton also matches push buttons; the casts leave those with their own size policy.
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void pPonTotalProgreso(QWidget* padre, QGridLayout* rejilla, int fila, int columna, int anchoProgreso,
                       QLabel*& lblTotal, QProgressBar*& Progreso) {
    pPonProgresoTotal(padre, rejilla, fila, columna + 1, anchoProgreso, columna, 1, Progreso, lblTotal);
}
