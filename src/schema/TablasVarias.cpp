// Later tables of the animal-line upgrade: quality-beef premium counters, veterinarians,
// prescriptions, the backup log and the treatment-book work table.

#include "schema/TablasVarias.h"

#include <QDateTime>

void pDeclaraTablasVarias(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    tablas.append(fTabla(QStringLiteral("ConExptesCarCal"), Tablas,
                         {cT("Explotacion", 5), cT("Anio", 4), cT("UltExpediente", 18)},
                         {"Explotacion", "Anio"}, QStringLiteral("Explotacion")));
    tablas.append(fTabla(QStringLiteral("Veterinarios"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 50), cT("NumColeg", 50), cT("AbrePostal", 2),
                          cT("Direccion", 50), cT("Numero", 10), cT("CodPos", 12), cT("SubCodPos", 1),
                          cT("Localidad", 50), cT("Provincia", 50), cT("Telefono", 25),
                          cT("ProvColeg", 50), cT("Huella", 32).despues()},
                         {"Codigo"}, QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("Recetas"), Explotacion,
                         {cT("NumReceta", 60), cT("Dps", 10), cT("Observaciones", 250),
                          cT("Colegiado", 4), cT("Excepcional", 1), cI("NumAnimales"), cT("IdExp", 3),
                          cF("FecCompra").ini(QDateTime(QDate(2010, 1, 1), QTime(0, 0)))},
                         {"NumReceta", "IdExp"}, QStringLiteral("NumReceta")));
    tablas.append(fTabla(QStringLiteral("Copias"), Tablas, {cF("Fecha"), cT("Hora", 5), cT("Usuario", 9)},
                         {"Fecha", "Hora"}, QStringLiteral("Fecha")));
    tablas.append(fTabla(QStringLiteral("TempLibroTratam"), Explotacion,
                         {cD("NroOrden"), cF("FecIni"), cF("FecFin"), cT("Producto", 4),
                          cT("Naturaleza", 4), cT("Proveedor", 4), cD("Cantidad"), cT("NumIden", 20),
                          cT("Receta", 60), cD("NumHoja"), cD("Total"), cT("IdExp", 3)},
                         {"NumHoja", "NroOrden", "FecIni", "IdExp"}, QStringLiteral("NroOrden")));
}
