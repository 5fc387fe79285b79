#include "framework/ui/CuerpoConsulta.h"

#include <QBoxLayout>
#include <QLabel>

#include "framework/RutinasForm.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"

clsCuerpoConsulta fCuerpoConsulta(QWidget* ventana, QBoxLayout* raiz, const QString& titulo) {
    clsCuerpoConsulta c;
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    c.TaskPanel = new clsTaskPanel(ventana);
    c.TaskPanel->setObjectName(QStringLiteral("TaskPanel"));
    c.TaskPanel->setMinimumWidth(fPixeles(3300));
    cuerpo->addWidget(c.TaskPanel);
    c.derecha = new QVBoxLayout;
    cuerpo->addLayout(c.derecha, 1);
    c.captionTitle = new QLabel(titulo, ventana);
    c.captionTitle->setObjectName(QStringLiteral("captionTitle"));
    c.derecha->addWidget(c.captionTitle);
    c.elGrid = new clsReportControl(ventana);
    c.elGrid->setObjectName(QStringLiteral("elGrid"));
    c.derecha->addWidget(c.elGrid, 1);
    return c;
}
