#include "masters/ui/frmOperadores.h"

#include <QLineEdit>

#include "framework/ConsultasCatalogo.h"
#include "masters/Fichas.h"
#include "common/Globales.h"

frmOperadores::frmOperadores(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmOperadores::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmOperadores"), QStringLiteral("Tabla de Operadores Exportadores"),
                  QStringLiteral("Mantenimiento de Operadores Exportadores"),
                  QStringLiteral("Introduzca los datos de los Operadores Exportadores"), QStringLiteral("Operador"),
                  QStringLiteral("LOperador"), QStringLiteral("Mantenimiento Operadores"), 4515, 6030);
    d.campos << fCamposTercero(50, 50, 10, 1, 25, 18, {5, 5, 7})
             << fConAyudaTabla(fDefCampo(QStringLiteral("Pais"), QStringLiteral("País...........................:"), 2, false, true),
                               QStringLiteral("Paises"))
             << fDefCampo(QStringLiteral("Municipio"), QStringLiteral("Municipio....................:"), 50);
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.campoDomicilio = 2;
    d.campoPais = 11;
    return d;
}

void frmOperadores::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (Index != 11) return;
    if (fTexto(11).trimmed().isEmpty()) pPonTexto(11, QStringLiteral("ES"));
    if (!fExisteCatalogo(QStringLiteral("Paises"), fTexto(11))) pFalla(Tipo, Index, QStringLiteral("País no Existe"), Ack);
}
