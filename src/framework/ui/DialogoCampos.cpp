#include "framework/ui/DialogoCampos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/DialogoModal.h"

QHBoxLayout* fBotonesDialogo(QDialog* d, QPushButton*& aceptar, QPushButton*& cancelar,
                             const std::function<void()>& acepta) {
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    aceptar = fNombrado<QPushButton>("cmdAceptar", QStringLiteral("Aceptar"), d);
    cancelar = fNombrado<QPushButton>("cmdCancelar", QStringLiteral("Cancelar"), d);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    QObject::connect(aceptar, &QPushButton::clicked, d, [acepta] { acepta(); });
    QObject::connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
    return botones;
}

clsDialogoCampos::clsDialogoCampos(QWidget* parent, const char* nombre, const QString& titulo) : QDialog(parent) {
    pPreparaDialogo(*this, QString::fromUtf8(nombre), titulo);
    mRaiz = new QVBoxLayout(this);
}

void clsDialogoCampos::pPonCampos(std::span<const clsCampoFormulario> campos) {
    auto* forma = new QFormLayout;
    for (const clsCampoFormulario& c : campos) {
        auto* e = new QLineEdit(c.valor, this);
        if (c.nombre) e->setObjectName(QString::fromUtf8(c.nombre));
        if (c.clave) e->setEchoMode(QLineEdit::Password);
        if (c.longitud > 0) e->setMaxLength(c.longitud);
        e->setEnabled(c.activo);
        forma->addRow(QString::fromUtf8(c.rotulo), e);
        Campo << e;
    }
    mRaiz->addLayout(forma);
}

void clsDialogoCampos::pPonBotones(const std::function<void()>& acepta) {
    mRaiz->addLayout(fBotonesDialogo(this, cmdAceptar, cmdCancelar, acepta));
}
