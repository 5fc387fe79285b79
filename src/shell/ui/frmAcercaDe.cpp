#include "shell/ui/frmAcercaDe.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "shell/Inicio.h"

frmAcercaDe::frmAcercaDe(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de Pradomar"));
    auto* v = new QVBoxLayout(this);
    auto* empresa = new QLabel(QStringLiteral("Estelar Klimo"), this);
    QFont f = empresa->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    empresa->setFont(f);
    v->addWidget(empresa, 0, Qt::AlignHCenter);
    v->addWidget(new QLabel(QStringLiteral("Pradomar Versión para Tierrafin."), this), 0, Qt::AlignHCenter);
    lblVersion = new QLabel(QStringLiteral("Pradomar V.") + fVersionPrograma(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    v->addWidget(lblVersion, 0, Qt::AlignHCenter);
    auto* XpButton1 = new QPushButton(QStringLiteral("Aceptar"), this);
    XpButton1->setObjectName(QStringLiteral("XpButton1"));
    XpButton1->setDefault(true);
    connect(XpButton1, &QPushButton::clicked, this, &QDialog::accept);
    v->addSpacing(12);
    v->addWidget(XpButton1, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
}

void frmAcercaDe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on the main window's working area (twips, 15 to a pixel), a little above the middle.
    const long alto = gSesion().altoPrincipal, ancho = gSesion().anchoPrincipal;
    const long h = height() * 15, w = width() * 15;
    const long top = (alto - h - 120) / 2 > 0 ? (alto - h - 1500) / 2 : 0;
    const long left = (ancho - w - 180) / 2 > 0 ? (ancho - w - 120) / 2 : 0;
    QPoint origen = parentWidget() ? parentWidget()->window()->geometry().topLeft() : QPoint();
    move(origen + QPoint(int(left / 15), int(qMax(0L, top) / 15)));
}
