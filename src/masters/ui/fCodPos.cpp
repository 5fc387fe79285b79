/*
 * Edits a town under its country and postcode, and fills in what can be derived from them. The
 * checks in pVerificaPropio do the work: the country brings its name, the postcode brings a
 * sub-code and a province, and the town is compared with those already stored. Fields are
 * addressed by their place in fDefinicion (0 country, 1 postcode, 2 town, 3 province, 4 the hidden
 * sub-code), so a change of order there must be followed here.
 */
#include "masters/ui/fCodPos.h"

#include <QLineEdit>

#include "masters/Fichas.h"
#include "framework/ConsultasCatalogo.h"
#include "common/Globales.h"
#include "common/Mensajes.h"

fCodPos::fCodPos(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    txtPais = fCajaJunto(0, "txtPais");
    txtProvincia = fCajaJunto(3, "txtProvincia");
}

clsDefFicha fCodPos::fDefinicion() {
    clsDefFicha d(QStringLiteral("fCodPos"), QStringLiteral("Códigos Postales"),
                  QStringLiteral("Mantenimiento Codigos Postales"), QStringLiteral("Introduzca los Codigos Postales"),
                  QStringLiteral("CodPos"), QStringLiteral("LCodPos"), QStringLiteral("Mantenimiento Codigos Postales"),
                  3555, 5835);
    clsDefCampo pais = fDefCampo(QStringLiteral("Pais"), QStringLiteral("Pais...................:"), 2, false, true);
    pais.sqlAyuda = QStringLiteral("Paises");
    pais.tablaAyuda = QStringLiteral("Paises");
    clsDefCampo codigo = fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 12, true);
    codigo.sqlAyuda = QStringLiteral("CodPos");
    codigo.tablaAyuda = QStringLiteral("CodPos");
    clsDefCampo subcodigo = fDefCampo(QStringLiteral("SubCodPos"), QString(), 5);
    // Hidden, yet still a field: it carries the number that tells apart towns with the same
    // country and postcode.
    subcodigo.oculto = true;
    d.campos << pais << codigo
             << fDefCampo(QStringLiteral("Poblacion"), QStringLiteral("Población.........:"), 35, true)
             << fDefCampo(QStringLiteral("Provincia"), QStringLiteral("Provincia..........:"), 35) << subcodigo;
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.camposClave = 2;
    return d;
}

void fCodPos::pIniciaExtra() {
    if (txtPais) txtPais->clear();
    if (txtProvincia) txtProvincia->clear();
}

bool fCodPos::fProponeSubCodigo(const QString& Tipo, bool& Ack) {
    // With no town stored yet the sub-code is "0"; otherwise it is the one that follows the last
    // row's. An empty town box is filled with the first row's town as a starting point. When the
    // sub-codes run out the field is refused and the old sub-code stays.
    const QVector<clsPoblacionCodPos> filas = fPoblacionesCodPos(fTexto(0), fTexto(1), 500);
    if (filas.isEmpty()) {
        pPonTexto(4, QStringLiteral("0"));
        return true;
    }
    if (fTexto(2).trimmed().isEmpty()) pPonTexto(2, filas.first().poblacion.trimmed());
    bool agotado = false;
    const QString siguiente = fSiguienteSubCodigo(filas.last().subCodigo.trimmed(), agotado);
    if (agotado) {
        pFalla(Tipo, 1, QStringLiteral("No se pueden introducir más poblaciones con el mismo código postal"), Ack);
        return false;
    }
    pPonTexto(4, siguiente);
    return true;
}

void fCodPos::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    const bool saliendo = Tipo == QLatin1String("LostFocus");
    switch (Index) {
    case 0: {
        // An empty country becomes ES before the lookup, so a blank is accepted as Spain and not
        // refused as unknown.
        if (fTexto(0).trimmed().isEmpty()) pPonTexto(0, QStringLiteral("ES"));
        pPonTexto(0, fTexto(0).trimmed().toUpper());
        QString nombre;
        if (!fTextoCatalogo(QStringLiteral("Paises"), QStringLiteral("Nombre"), fTexto(0), nombre)) {
            txtPais->clear();
            pFalla(Tipo, Index, QStringLiteral("Pais no codificado"), Ack);
            return;
        }
        txtPais->setText(nombre.trimmed());
        return;
    }
    case 1: {
        // While the postcode box is disabled the stored sub-code is kept, since a new one would
        // turn the row into another town.
        if (fTexto(1).trimmed().isEmpty()) return;  // refused as a required field before
        // a new town gets its sub-code on leaving the postcode, or at the latest when it is saved
        if (Campo[1]->isEnabled() && (saliendo || fTexto(4).trimmed().isEmpty()))
            if (!fProponeSubCodigo(Tipo, Ack)) return;
        QString provincia;
        // The first two characters of the postcode are the province's code: "28013" looks up "28".
        // A province already typed is not overwritten.
        if (fTextoCatalogo(QStringLiteral("Provin"), QStringLiteral("Provincia"), fTexto(1).left(2), provincia)) {
            txtProvincia->setText(provincia.trimmed());
            if (fTexto(3).trimmed().isEmpty()) pPonTexto(3, provincia.trimmed());
            return;
        }
        txtProvincia->clear();
        // An unknown province stops a Spanish postcode. For other countries it is just a warning,
        // shown on leaving the field and not repeated by the other checks.
        if (fTexto(0).trimmed().toUpper() == QLatin1String("ES")) {
            pFalla(Tipo, Index, QStringLiteral("Provincia no existe"), Ack);
        } else if (saliendo) {
            fMuestraMensaje(QStringLiteral("Provincia no existe, Pero puede continuar"), QStringLiteral("ATENCIÓN"),
                            Icono::Aviso, QString(), QString(), Boton::Aceptar);
        }
        return;
    }
    case 2:
        // another town of the same name for the country and postcode (the row itself does not count)
        if (saliendo && fOtraPoblacionIgual(fTexto(0), fTexto(1), fTexto(2), fTexto(4)))
            pFalla(Tipo, Index, QStringLiteral("Este código postal ciudad ya existe"), Ack);
        return;
    case 3:
        // Emptying the province brings back the name found from the postcode.
        if (fTexto(3).trimmed().isEmpty()) pPonTexto(3, txtProvincia->text());
        return;
    default:
        return;
    }
}
