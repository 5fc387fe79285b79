#include "masters/ui/frmParam.h"

#include <QLineEdit>

#include "masters/Explotaciones.h"
#include "common/Globales.h"

frmParam::frmParam(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    Campo[7]->setReadOnly(true);
    Campo[7]->setFocusPolicy(Qt::NoFocus);
}

clsDefFicha frmParam::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmParam"), QStringLiteral("Mantenimiento de Parámetros."),
                  QStringLiteral("Mantenimiento de Parámetros."), QStringLiteral("Introduzca los datos de los Parámetros"),
                  QStringLiteral("Parametros"), QStringLiteral("LParametros"), QStringLiteral("Mantenimiento Razas"),
                  4335, 5895);
    const clsDefCampo codigo = fConAyudaExplotaciones(
        fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Cód. Explotación:"), 2), QStringLiteral("Explotaciones"));
    d.campos << codigo << fDefCampo(QStringLiteral("Responsable"), QStringLiteral("Responsable......:"), 40, true)
             << fDefCampo(QStringLiteral("Titulo1"), QStringLiteral("Encabezado 1º...:"), 60, true)
             << fDefCampo(QStringLiteral("Titulo2"), QStringLiteral("Encabezado 2º...:"), 60, true)
             << fDefCampo(QStringLiteral("CIA"), QStringLiteral("CIA/CBA.............:"), 40, true)
             << fDefCampo(QStringLiteral("Revision"), QStringLiteral("Revisión.............:"), 40, true)
             << fDefCampo(QStringLiteral("CEA"), QStringLiteral("C.E.A.................:"), 40, true)
             << fDefCampo(QStringLiteral("Nombre"), QString(), 40);
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.conBorrar = false;
    return d;
}

void frmParam::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (Index != 0) return;
    if (fTexto(0).trimmed().isEmpty()) {
        pFalla(Tipo, Index, QStringLiteral("Este campo no puede ser vacio"), Ack);
        return;
    }
    bool numero = false;
    const int id = fTexto(0).trimmed().toInt(&numero);
    QString nombre, oficial;
    if (!numero || !fNombreYCodigoOficial(id, nombre, oficial)) {
        pPonTexto(7, QString());
        if (Tipo == QLatin1String("LostFocus")) pPonTexto(6, QString());
        pFalla(Tipo, Index, QStringLiteral("Este código no existe"), Ack);
        return;
    }
    pPonTexto(7, nombre.trimmed().toUpper());
    if (Tipo == QLatin1String("LostFocus")) {
        pPonTexto(6, oficial.trimmed().toUpper());
        pPonTexto(0, QString::number(id).rightJustified(2, QLatin1Char('0')));
    }
}
