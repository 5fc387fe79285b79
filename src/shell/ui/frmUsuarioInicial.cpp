#include "shell/ui/frmUsuarioInicial.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Login.h"

frmUsuarioInicial::frmUsuarioInicial(clsConexionBD& empresas, QWidget* parent)
    : QDialog(parent), m_empresas(empresas) {
    setObjectName(QStringLiteral("frmUsuarioInicial"));
    setWindowTitle(QStringLiteral("Mantenimiento de Usuarios"));
    setModal(true);
    auto* forma = new QFormLayout(this);
    forma->addRow(new QLabel(QStringLiteral("Debe definir los usuarios de la aplicación"), this));
    txtLogin = new QLineEdit(this);
    txtLogin->setObjectName(QStringLiteral("txtLogin"));
    txtLogin->setMaxLength(8);  // the configuration record keeps eight characters of it
    auto* nivel = new QLineEdit(QStringLiteral("00"), this);
    nivel->setEnabled(false);
    txtClave = new QLineEdit(this);
    txtClave->setObjectName(QStringLiteral("txtClave"));
    txtClave->setEchoMode(QLineEdit::Password);
    txtConfirma = new QLineEdit(this);
    txtConfirma->setObjectName(QStringLiteral("txtConfirma"));
    txtConfirma->setEchoMode(QLineEdit::Password);
    forma->addRow(QStringLiteral("Usuario......:"), txtLogin);
    forma->addRow(QStringLiteral("Nivel........:"), nivel);
    forma->addRow(QStringLiteral("Password.......................:"), txtClave);
    forma->addRow(QStringLiteral("Confirmar Password.......:"), txtConfirma);
    Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Aceptar);
    botones->addWidget(Cancelar);
    forma->addRow(botones);
    connect(Aceptar, &QPushButton::clicked, this, [this] { fAcepta(); });
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmUsuarioInicial::fAcepta() {
    if (!fCreaPrimerUsuario(m_empresas, txtLogin->text(), txtClave->text(), txtConfirma->text())) {
        txtClave->clear();
        txtConfirma->clear();
        (txtLogin->text().trimmed().isEmpty() ? txtLogin : txtClave)->setFocus();
        return false;
    }
    accept();
    return true;
}
