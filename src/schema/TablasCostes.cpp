// Cost items of a farm (entry, per-day and by-date costs), their imputation to each animal,
// the cost headers and lines by item and date, the cost types and the daily cost per farm.

#include "schema/TablasCostes.h"

#include "schema/DeclaracionTabla.h"

namespace {

// Classification columns of a cost item, in the order the cost-structure step adds them.
QVector<clsColumnaDecl> fClasificacion(bool temporal, bool excluye) {
    QVector<clsColumnaDecl> c = {cT("Grupo", 4).despues(), cT("TipoGasto", 1).ini("F").despues()};
    if (temporal) c.append(cT("Temporal", 1).ini("N").despues());
    c.append(cT("Liquidacion", 1).ini("S").despues());
    if (excluye) c.append(cT("Excluye", 1).ini("N").despues());
    return c;
}

clsTablaDecl fPartida(const QString& nombre, QVector<clsColumnaDecl> columnas) {
    clsTablaDecl t = fTabla(nombre, Fichero::Explotacion, columnas, {"Codigo", "IdExp"}, QStringLiteral("Nombre"));
    // A farm file that had the transport column already got the items keyed on the code alone;
    // the farm-code step puts IdExp into that key.
    t.claveInicial = {QStringLiteral("Codigo")};
    return t;
}

}  // namespace

void pDeclaraTablasCostes(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    tablas.append(fPartida(QStringLiteral("GastoComun"),
                           QVector<clsColumnaDecl>{cT("Codigo", 4), cT("Nombre", 40), cM("Observaciones"),
                                                   cT("IdExp", 3)} +
                               fClasificacion(false, false)));
    tablas.append(fPartida(QStringLiteral("GastoVariable"),
                           QVector<clsColumnaDecl>{cT("Codigo", 4), cT("Nombre", 40), cD("Importe"),
                                                   cM("Observaciones"), cT("IdExp", 3)} +
                               fClasificacion(false, true)));
    tablas.append(fPartida(QStringLiteral("GastoExtraordinario"),
                           QVector<clsColumnaDecl>{cT("Codigo", 4), cT("Nombre", 40), cM("Observaciones"),
                                                   cT("IdExp", 3)} +
                               fClasificacion(true, false)));
    // The quick field of the imputations is the animal: they have no Nombre.
    tablas.append(fTabla(QStringLiteral("ImpGastComun"), Explotacion,
                         {cT("NumIden", 20), cT("codigo", 4), cD("Importe"), cT("IdExp", 3),
                          cM("Observaciones").despues()},
                         {"NumIden", "Codigo", "IdExp"}, QStringLiteral("NumIden")));
    tablas.append(fTabla(QStringLiteral("ImpGastExtra"), Explotacion,
                         {cT("NumIden", 20), cT("codigo", 4), cD("Importe"), cF("Fecha"), cT("IdExp", 3)},
                         {"NumIden", "Codigo", "Fecha", "IdExp"}, QStringLiteral("NumIden")));
    tablas.append(fTabla(QStringLiteral("ImpGastVari"), Explotacion,
                         {cT("NumIden", 20), cT("codigo", 4), cD("Importe"), cT("IdExp", 3)},
                         {"NumIden", "Codigo", "IdExp"}, QStringLiteral("NumIden")));
    tablas.append(fTabla(QStringLiteral("CabeGasto"), Explotacion,
                         {cT("Codigo", 4), cF("Partida"), cD("ImporConsu"), cD("ImporGasto"), cT("IdExp", 3)},
                         {"Codigo", "Partida", "IdExp"}, QStringLiteral("Codigo")));
    tablas.append(fTabla(QStringLiteral("GastoExtra"), Explotacion,
                         {cT("Codigo", 4), cF("Partida"), cT("NroLinea", 3), cT("Tipo", 4), cT("Concepto", 100),
                          cD("Precio"), cD("Cantidad"), cD("Importe"), cT("IdExp", 3)},
                         {"Codigo", "Partida", "NroLinea", "IdExp"}, QStringLiteral("Codigo")));
    tablas.append(fTabla(QStringLiteral("GastoConsumo"), Explotacion,
                         {cT("Codigo", 4), cF("Partida"), cT("NroLinea", 3), cT("Tipo", 4), cD("Precio"),
                          cD("Cantidad"), cD("Importe"), cT("IdExp", 3)},
                         {"Codigo", "Partida", "NroLinea", "IdExp"}, QStringLiteral("Codigo")));
    tablas.append(fTabla(QStringLiteral("TipoGasto"), Tablas, {cT("Codigo", 4), cT("Descripcion", 50)},
                         {"Codigo"}, QStringLiteral("Descripcion")));
    tablas.append(fTabla(QStringLiteral("GastoDia"), Tablas, {cT("Explotacion", 2), cD("Importe")},
                         {"Explotacion"}, QStringLiteral("Explotacion")));
}
