// The cost and income structure tables of a farm file. The two tables keyed by their register
// number are created with the farm code as the last key field, the form every farm table's key
// takes (the farm-code step would otherwise rebuild it at the next run).

#include "schema/TablasGastos.h"

namespace {

clsTablaDecl fGasto(const QString& nombre, const QVector<clsColumnaDecl>& columnas,
                    const QStringList& clave, const QString& rapido, const QString& indice) {
    clsTablaDecl t = fTabla(nombre, Fichero::Explotacion, columnas, clave, rapido);
    t.catalogo.camposIndice = indice;
    return t;
}

}  // namespace

void pDeclaraTablasGastos(QVector<clsTablaDecl>& tablas) {
    tablas.append(fGasto(QStringLiteral("GrupoGastos"),
                         {cT("Codigo", 4), cT("Descripcion", 50), cT("Orden", 2), cT("IdExp", 3),
                          cT("GastoIngreso", 1)},
                         {"Codigo", "IdExp"}, QStringLiteral("Descripcion"), QStringLiteral(";CODIGO;IdExp")));
    tablas.append(fGasto(QStringLiteral("SubGrupoGastos"),
                         {cT("Codigo", 4), cT("SubCodigo", 4), cT("Descripcion", 50), cT("Orden", 2),
                          cT("IdExp", 3), cT("SeObtiene", 3)},
                         {"Codigo", "SubCodigo", "IdExp"}, QStringLiteral("Descripcion"),
                         QStringLiteral(";CODIGO;SubCodigo;IdExp")));
    // The quick field of these two names a column of the table (Nombre, NumIden): the lookup
    // window searches on it.
    tablas.append(fGasto(QStringLiteral("IngresosFecha"),
                         {cT("Codigo", 4), cT("Nombre", 40), cT("Observaciones", 250), cT("IdExp", 3),
                          cT("Grupo", 4), cT("Temporal", 1).ini("N").despues(),
                          cT("Liquidacion", 1).ini("S").despues()},
                         {"Codigo", "IdExp"}, QStringLiteral("Nombre"), QStringLiteral(";CODIGO;IdExp")));
    tablas.append(fGasto(QStringLiteral("ImporteIngresosFecha"),
                         {cT("NumIden", 20), cT("codigo", 4), cD("Importe"), cF("Fecha"), cT("IdExp", 3)},
                         {"NumIden", "Codigo", "Fecha", "IdExp"}, QStringLiteral("NumIden"),
                         QStringLiteral(";NumIden;Codigo;Fecha;IdExp")));
    const QVector<clsColumnaDecl> fechas = {cT("Codigo", 4), cF("Fecha"), cD("Importe"), cT("IdExp", 3),
                                            cT("Grupo", 4), cT("SubGrupo", 4), cD("NumReg")};
    {
        QVector<clsColumnaDecl> c = fechas;
        c.append(cT("Liquidacion", 1).ini("S").despues());
        tablas.append(fGasto(QStringLiteral("GastosFecha"), c, {"NumReg", "IdExp"}, QStringLiteral("Codigo"),
                             QStringLiteral(";NumReg;IdExp")));
    }
    tablas.append(fGasto(QStringLiteral("IngresoFechaTemp"), fechas, {"NumReg", "IdExp"}, QStringLiteral("Codigo"),
                         QStringLiteral(";NumReg;IdExp")));
    tablas.append(fGasto(QStringLiteral("IngresoConstante"),
                         {cT("Codigo", 4), cT("Nombre", 40), cD("Importe"), cT("IdExp", 3),
                          cT("Grupo", 4), cT("Liquidacion", 1), cT("Excluye", 1)},
                         {"Codigo", "IdExp"}, QStringLiteral("Codigo"), QStringLiteral(";Codigo;IdExp")));
    tablas.append(fGasto(QStringLiteral("ImpIngresoConstante"),
                         {cT("NumIden", 20), cT("codigo", 4), cD("Importe"), cT("IdExp", 3)},
                         {"NumIden", "Codigo", "IdExp"}, QStringLiteral("Codigo"),
                         QStringLiteral(";NumIden;Codigo;IdExp")));
}
