#include "shell/ui/frmUsuarioInicial.h"

#include <QLabel>
#include <QLineEdit>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "shell/Login.h"

frmUsuarioInicial::frmUsuarioInicial(clsConexionBD& empresas, QWidget* parent)
    : clsDialogoCampos(parent, "frmUsuarioInicial", QStringLiteral("Mantenimiento de Usuarios")), m_empresas(empresas) {
    mRaiz->addWidget(new QLabel(QStringLiteral("Debe definir los usuarios de la aplicación"), this));
    // the configuration record keeps eight characters of the login
    const clsCampoFormulario campos[] = {{"txtLogin", "Usuario......:", QString(), false, 8},
                                      {nullptr, "Nivel........:", QStringLiteral("00"), false, 0, false},
                                      {"txtClave", "Password.......................:", QString(), true},
                                      {"txtConfirma", "Confirmar Password.......:", QString(), true}};
    pPonCampos(campos);
    pPonBotones([this] { fAcepta(); });
}

bool frmUsuarioInicial::fAcepta() {
    QLineEdit* login = Campo[kLogin];
    QLineEdit* clave = Campo[kClave];
    QLineEdit* confirma = Campo[kConfirma];
    clsAvisos avisos;
    const bool creado = fCreaPrimerUsuario(m_empresas, login->text(), clave->text(), confirma->text(), avisos);
    pMuestraAvisos(avisos);
    if (!creado) {
        clave->clear();
        confirma->clear();
        (login->text().trimmed().isEmpty() ? login : clave)->setFocus();
        return false;
    }
    accept();
    return true;
}
