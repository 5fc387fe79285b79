#include "shell/ui/frmRegenFinal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Enganches.h"

frmRegenFinal::frmRegenFinal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRegenFinal"));
    setWindowTitle(QStringLiteral("Regeneranción de Histórico"));
    auto* v = new QVBoxLayout(this);
    const bool disponible = static_cast<bool>(gEnganches().pRestructuraHistoricos);
    lblEstado = new QLabel(disponible ? QStringLiteral("Regeneración de históricos")
                                      : QStringLiteral("La regeneración de históricos no está "
                                                       "instalada en este programa."),
                           this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    lblEstado->setWordWrap(true);
    v->addWidget(lblEstado);
    auto* botones = new QHBoxLayout;
    cmdRegenera = new QPushButton(QStringLiteral("Regenerar"), this);
    cmdRegenera->setObjectName(QStringLiteral("cmdRegenera"));
    cmdRegenera->setEnabled(disponible);
    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("cmdSalir"));
    botones->addStretch();
    botones->addWidget(cmdRegenera);
    botones->addWidget(salir);
    v->addLayout(botones);
    connect(cmdRegenera, &QPushButton::clicked, this, &frmRegenFinal::pRegenera);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(380);
}

void frmRegenFinal::pRegenera() {
    if (!gEnganches().pRestructuraHistoricos) return;
    cmdRegenera->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gEnganches().pRestructuraHistoricos();
    QApplication::restoreOverrideCursor();
    accept();
}
