#include "masters/ui/frmMataderos.h"

frmMataderos::frmMataderos(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmMataderos::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmMataderos"), QStringLiteral("Tabla de Mataderos"),
                  QStringLiteral("Mantenimiento de Mataderos"), QStringLiteral("Introduzca los datos de los Mataderos"),
                  QStringLiteral("Mataderos"), QStringLiteral("LMatader"), QStringLiteral("Mantenimiento Mataderos"),
                  4860, 6990);
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), 3);
    d.campos << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), 50);
    d.campos << fDefCampo(QStringLiteral("Direccion1"), QStringLiteral("Dirección...........:"), 50);
    d.campos << fDefCampo(QStringLiteral("Direccion2"), QStringLiteral(""), 50);
    d.campos << fDefCampo(QStringLiteral("Poblacion"), QStringLiteral("Población...........:"), 35);
    d.campos << fDefCampo(QStringLiteral("Provincia"), QStringLiteral("Provincia............:"), 35);
    d.campos << fDefCampo(QStringLiteral("Cif_Matadero"), QStringLiteral("C.I.F. Matadero...:"), 20);
    d.campos << fDefCampo(QStringLiteral("Responsable"), QStringLiteral("Responsable......:"), 50);
    d.campos << fDefCampo(QStringLiteral("NumIdenFisc"), QStringLiteral("Nº Ident. Fiscal...:"), 20);
    d.campos << fDefCampo(QStringLiteral("NumRegistro"), QStringLiteral("Nº Registro...:"), 20);
    d.campos << fDefCampo(QStringLiteral("CEA"), QStringLiteral("C.E.A..................:"), 20);
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.tituloError = QStringLiteral("Error");
    return d;
}
