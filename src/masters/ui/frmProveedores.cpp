#include "masters/ui/frmProveedores.h"

#include <QLineEdit>

#include "framework/ConsultasCatalogo.h"
#include "masters/Fichas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"

frmProveedores::frmProveedores(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    txtTipo = fCajaJunto(13, "txtTipo");
}

clsDefFicha frmProveedores::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmProveedores"), QStringLiteral("Tabla de Proveedores"),
                  QStringLiteral("Mantenimiento de Proveedores"),
                  QStringLiteral("Introduzca los datos de los Proveedores"), QStringLiteral("Proveedor"),
                  QStringLiteral("LProvee"), QStringLiteral("Mantenimiento Proveedores"), 5010, 6030);
    d.campos << fCamposTercero(40, 50, 4, 2, 12, 11)  // the street as wide as its column
             << fDefCampo(QStringLiteral("Movil"), QStringLiteral("Movil.......:"), 12)
             << fDefCampo(QStringLiteral("Mail"), QStringLiteral("Mail.............................:"), 50)
             << fConAyudaTabla(fDefCampo(QStringLiteral("Tipo"), QStringLiteral("Tipo de Proveedor......:"), 12, false, true),
                               QStringLiteral("TipoProv"));
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.tituloError = QStringLiteral("Error");
    d.campoDomicilio = 2;
    d.ordenTab = {0, 13, 1, 10, 2, 3, 4, 5, 8, 9, 11, 12};
    return d;
}

void frmProveedores::pIniciaExtra() {
    if (txtTipo) txtTipo->clear();
}

void frmProveedores::pPrimeraActivacion() {
    if (PrimeraVez && Campo[0] && !Campo[0]->isEnabled()) {
        PrimeraVez = false;
        Campo[13]->setFocus(Qt::OtherFocusReason);
        return;
    }
    clsFichaCatalogo::pPrimeraActivacion();
}

void frmProveedores::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    switch (Index) {
    case 13: {
        if (fTexto(13).trimmed().isEmpty()) {
            txtTipo->clear();
            return;
        }
        QString descripcion;
        if (!fTextoCatalogo(QStringLiteral("TipoProv"), QStringLiteral("Descripcion"), fTexto(13), descripcion)) {
            txtTipo->clear();
            pFalla(Tipo, Index, QStringLiteral("Tipo de Proveedor Incorrecto"), Ack);
            return;
        }
        txtTipo->setText(descripcion);
        return;
    }
    default:
        return;
    }
}

bool frmProveedores::fProveedorEnMedicamentos() {
    bool hay = false;
    QString medicamento, error;
    if (!fMedicamentoDeProveedor(fTexto(0), hay, medicamento, error)) {
        fMuestraMensaje(error, QStringLiteral("Atención"), Icono::Error, QStringLiteral("ExisteMov"), QString(),
                        Boton::Aceptar);
        return true;
    }
    if (!hay) return false;
    fMuestraMensaje(QStringLiteral("Código de Proveedor se encuentra dado de alta en ficha del medicamento ") +
                        medicamento.trimmed() +
                        QStringLiteral(", Cambie este dato en la ficha del mismo y vuelva a intentarlo"),
                    QStringLiteral("Atención"), Icono::Error, QString(), QString(), Boton::Aceptar);
    return true;
}
