#include "masters/ui/frmOperadores.h"

#include <QLineEdit>

#include "framework/ConsultasCatalogo.h"
#include "masters/Fichas.h"
#include "common/Globales.h"

frmOperadores::frmOperadores(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    connect(Campo[5], &QLineEdit::textEdited, this, [this] { m_cambioCodPos = true; });
}

clsDefFicha frmOperadores::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmOperadores"), QStringLiteral("Tabla de Operadores Exportadores"),
                  QStringLiteral("Mantenimiento de Operadores Exportadores"),
                  QStringLiteral("Introduzca los datos de los Operadores Exportadores"), QStringLiteral("Operador"),
                  QStringLiteral("LOperador"), QStringLiteral("Mantenimiento Operadores"), 4515, 6030);
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código........................:"), 4)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.......................:"), 50)
             << fCamposDomicilio(50, 10, 1, {5, 5, 7})
             << fDefCampo(QStringLiteral("Telefono"), QStringLiteral("Teléfono......................:"), 25)
             << fDefCampo(QStringLiteral("CIF"), QStringLiteral("CIF/NIF.......................:"), 18, true)
             << fConAyudaTabla(fDefCampo(QStringLiteral("Pais"), QStringLiteral("País...........................:"), 2, false, true),
                               QStringLiteral("Paises"))
             << fDefCampo(QStringLiteral("Municipio"), QStringLiteral("Municipio....................:"), 50);
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    return d;
}

void frmOperadores::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    switch (Index) {
    case 2:
        pVerificaAbrePostal(Tipo, Index, Ack);
        return;
    case 5: {
        const QString pais = fTexto(11).trimmed().isEmpty() ? QStringLiteral("ES") : fTexto(11).trimmed().toUpper();
        pVerificaCodigoPostal(Tipo, 5, 6, 7, 8, pais, Tipo == QLatin1String("LostFocus") && m_cambioCodPos, Ack);
        return;
    }
    case 11:
        if (fTexto(11).trimmed().isEmpty()) pPonTexto(11, QStringLiteral("ES"));
        if (!fExisteCatalogo(QStringLiteral("Paises"), fTexto(11)))
            pFalla(Tipo, Index, QStringLiteral("País no Existe"), Ack);
        return;
    default:
        return;
    }
}
