#include "health/treatments/ui/OpcionesTratamientos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include "framework/ui/ProgresoTotal.h"

namespace {

// The framed group and its row, the options added to it as they are made.
QGroupBox* fGrupo(QWidget* padre, const char* titulo, const char* objeto, QHBoxLayout*& capa) {
    auto* grupo = new QGroupBox(QString::fromUtf8(titulo), padre);
    if (*objeto) grupo->setObjectName(QString::fromUtf8(objeto));
    capa = new QHBoxLayout(grupo);
    capa->setContentsMargins(4, 0, 4, 0);
    return grupo;
}

QRadioButton* fOpcion(QGroupBox* grupo, QHBoxLayout* capa, const QString& nombre, const char* texto) {
    auto* b = new QRadioButton(QString::fromUtf8(texto), grupo);
    b->setObjectName(nombre);
    capa->addWidget(b);
    return b;
}

}  // namespace

QGroupBox* fGrupoOpciones(QWidget* padre, const char* titulo, const char* objeto, std::initializer_list<const char*> textos,
                          QRadioButton** opciones, const char* nombre) {
    QHBoxLayout* capa = nullptr;
    QGroupBox* grupo = fGrupo(padre, titulo, objeto, capa);
    int i = 0;
    for (const char* texto : textos) {
        opciones[i] = fOpcion(grupo, capa, QString::fromUtf8(nombre) + QString::number(i), texto);
        ++i;
    }
    return grupo;
}

QGroupBox* fGrupoOpciones(QWidget* padre, const char* objeto, std::initializer_list<clsOpcionGrupo> opciones) {
    QHBoxLayout* capa = nullptr;
    QGroupBox* grupo = fGrupo(padre, "", objeto, capa);
    for (const clsOpcionGrupo& o : opciones) *o.opcion = fOpcion(grupo, capa, QString::fromUtf8(o.nombre), o.texto);
    return grupo;
}

QGroupBox* fGrupoMedicacion(QWidget* padre, QRadioButton* (&rdoMedicacion)[3]) {
    return fGrupoOpciones(padre, " Tipo de medicación ", "", {"Preventiva ", "Curativo", "Todos"}, rdoMedicacion,
                          "rdoMedicacion");
}

QLabel* fPonDesc(QGridLayout* rejilla, int fila, int columna) {
    auto* desc = new QLabel(rejilla->parentWidget());
    desc->setObjectName(QStringLiteral("Desc"));
    rejilla->addWidget(desc, fila, columna, 1, 2);
    return desc;
}

void pAjustaOpciones(QWidget* ventana) {
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void pPonTotalProgreso(QWidget* padre, QGridLayout* rejilla, int fila, int columna, int anchoProgreso,
                       QLabel*& lblTotal, QProgressBar*& Progreso) {
    pPonProgresoTotal(padre, rejilla, fila, columna + 1, anchoProgreso, columna, 1, Progreso, lblTotal);
}
