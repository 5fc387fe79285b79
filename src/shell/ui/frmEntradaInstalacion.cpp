#include "shell/ui/frmEntradaInstalacion.h"

#include <QLabel>
#include <QLineEdit>

frmEntradaInstalacion::frmEntradaInstalacion(const QString& ubicacion, const QString& usuario, QWidget* parent)
    : clsDialogoCampos(parent, "frmEntradaInstalacion", QStringLiteral("Introduzca Password")) {
    mRaiz->addWidget(new QLabel(QStringLiteral("Usuario de la instalación ") + ubicacion, this));
    const clsCampoFormulario campos[] = {{"txtUsuario", "Usuario.....:", usuario, false, 20},
                                         {"txtClave", "PassWord.:", QString(), true}};
    pPonCampos(campos);
    pPonBotones([this] { accept(); });
}
