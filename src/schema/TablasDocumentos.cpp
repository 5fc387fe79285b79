// Sales documents of a farm: free movement documents with their animals, customer invoices
// with their lines, and the pro-forma, invoice and credit-note tables with their counters.

#include "schema/TablasDocumentos.h"

#include "schema/DeclaracionTabla.h"

namespace {

// Amount columns shared by the headers CCabeProf, CCabeFac and CCabeAbo; an edit here alters all
// three. The block ends with IdExp, which their keys need, so callers must not declare it again,
// and whatever they add after the block follows IdExp in the column order.
QVector<clsColumnaDecl> fImportes() {
    return {cD("Bruto"), cD("DtoEspecial"), cD("ImpDtoEspecial"), cD("BaseIva"), cD("Iva"), cD("ImporteIva"),
            cD("Retencion"), cT("RetenBase", 1), cD("ImporteRetencion"), cD("TotalNeto"), cT("IdExp", 3)};
}

// A line of a pro-forma, invoice or credit note (no catalogue row).
clsTablaDecl fLinea(const QString& tabla, const QString& documento, int anchoDescripcion) {
    // The documento argument names both a column and a key field, so the two always agree:
    // "Factura" gives the key Anio, Factura, NroLinea, IdExp, which is the header's key plus the
    // line number. NroLinea is text of 3 characters, so it holds at most 999 in digits and sorts
    // as text: "10" comes before "9" unless padded.
    return fTabla(tabla, Fichero::Explotacion,
                  {cT("Anio", 4), cT(documento, 9), cT("NroLinea", 3), cT("Codigo", 10),
                   cT("Descripcion", anchoDescripcion), cD("Precio"), cD("Cantidad"), cD("Importe"),
                   cT("IdExp", 3)},
                  {QStringLiteral("Anio"), documento, QStringLiteral("NroLinea"), QStringLiteral("IdExp")}, QString());
}

// Builds a counter table with one row per year and farm, as Anio and IdExp are the whole key.
// Numbering can therefore run separately in each year and on each farm.
clsTablaDecl fUltimo(const QString& tabla, const QStringList& columnas) {
    QVector<clsColumnaDecl> c = {cT("Anio", 4), cT("IdExp", 3)};
    // Each name becomes a text column of 9, the width of the document numbers it counts. ContaF
    // passes three names and gets five columns; a table with one name gets three.
    for (const QString& n : columnas) c << cT(n, 9);
    return fTabla(tabla, Fichero::Explotacion, c, {"Anio", "IdExp"}, QString());
}

}  // namespace

void pDeclaraTablasDocumentos(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    const QString F = QStringLiteral("F");
    // Peso and Precio are marked despues(), so a newly created table holds just Codigo, Fecha,
    // Motivo and IdExp until its first upgrade; statements naming the two amounts depend on that
    // step.
    tablas.append(fTablaFila(QStringLiteral("CabeSali"), Explotacion,
                             {cT("Codigo", 6), cF("Fecha"), cT("Motivo", 255), cD("Peso").despues(),
                              cD("Precio").despues(), cT("IdExp", 3)},
                             {"Codigo", "IdExp"}, F, QStringLiteral("codigo;IdExp"), QStringLiteral("Codigo"),
                             QStringLiteral(";Codigo;IdExp")));
    // Neither Codigo nor NumCodigo identifies a line alone: the same Codigo may recur under
    // another NumCodigo, and the reverse.
    tablas.append(fTablaFila(QStringLiteral("LinSali"), Explotacion,
                             {cT("Codigo", 20), cT("NumCodigo", 18), cI("Edad"), cT("NumAbre", 10), cT("Sexo", 2),
                              cT("DSOA", 20), cT("Raza", 4), cT("Lote", 4), cF("FechaNac"), cT("IdExp", 3)},
                             {"Codigo", "NumCodigo", "IdExp"}, F, QStringLiteral("codigo;NumCodigo;IdExp"),
                             QStringLiteral("Codigo"), QStringLiteral(";Codigo;NumCodigo;IdExp")));
    // Anio is part of the key, so the same NroFactura can be used again in another year. RetenBase
    // arrives with the upgrade and starts at "N".
    tablas.append(fTabla(QStringLiteral("CFactura"), Explotacion,
                         {cT("Anio", 4), cT("NroFactura", 9), cT("Cliente", 3), cF("Fecha"), cD("TotalFactura"),
                          cD("IVA"), cD("TotalIva"), cD("TotalDto1"), cD("TotalDto2"), cD("TotalDto3"),
                          cD("TotalBase"), cT("RetenBase", 1).ini("N").despues(), cT("IdExp", 3)},
                         {"Anio", "NroFactura", "IdExp"}, QStringLiteral("NroFactura")));
    // Fecha holds the date as a number of days (older files had a date column).
    tablas.append(fTablaFila(QStringLiteral("LFactura"), Explotacion,
                             {cT("Anio", 4), cT("NroFactura", 9), cT("Articulo", 255), cT("NroLinea", 3),
                              cD("PVP"), cD("Cantidad"), cD("Importe"), cD("Fecha"), cT("IdExp", 3)},
                             {"Anio", "NroFactura", "Articulo", "NroLinea", "IdExp"}, F,
                             QStringLiteral("Anio;NroFactura;Articulo;NroLinea;IdExp"), QStringLiteral("NroFactura"),
                             QStringLiteral(";Anio;NroFactura;Articulo;IdExp")));

    // Pro-forma invoices, invoices and credit notes: made in this order, none in the catalogue.
    tablas.append(fTabla(QStringLiteral("CCabeProf"), Explotacion,
                         QVector<clsColumnaDecl>{cT("Anio", 4), cT("Proforma", 9), cT("AnioFac", 4),
                                                 cT("Factura", 9), cT("Cliente", 3), cF("Fecha")} +
                             fImportes(),
                         {"Anio", "Proforma", "IdExp"}, QString()));
    // AnioAbo and Abono together point to a row of CCabeAbo; the number alone would be ambiguous,
    // since it can repeat from year to year. The table has 4 columns of its own, 11 from fImportes
    // and 3 after them, 18 in all.
    tablas.append(fTabla(QStringLiteral("CCabeFac"), Explotacion,
                         QVector<clsColumnaDecl>{cT("Anio", 4), cT("Factura", 9), cT("Cliente", 3), cF("Fecha")} +
                             fImportes() +
                             QVector<clsColumnaDecl>{cT("MiReferencia", 9), cT("AnioAbo", 4), cT("Abono", 9)},
                         {"Anio", "Factura", "IdExp"}, QString()));
    // Holds UltiProf apart from the column of the same name in ContaF, so a statement must pick
    // the right table and not rely on the column name.
    tablas.append(fUltimo(QStringLiteral("ProfElimina"), {QStringLiteral("UltiProf")}));
    tablas.append(fLinea(QStringLiteral("CLineProf"), QStringLiteral("Proforma"), 250));
    tablas.append(fLinea(QStringLiteral("CLineFac"), QStringLiteral("Factura"), 250));
    tablas.append(fUltimo(QStringLiteral("FactElimina"), {QStringLiteral("UltiFactu")}));
    // A single row carries the last numbers of all three document kinds for a year and farm, so
    // updating one must leave the other two as they are.
    tablas.append(fUltimo(QStringLiteral("ContaF"),
                          {QStringLiteral("UltiFactu"), QStringLiteral("UltiProf"), QStringLiteral("UltiAbono")}));
    // Mirror of CCabeFac: AnioFac and Factura lead back to the invoice. The link is held on both
    // sides as plain columns, so a change to one side has to be matched on the other.
    tablas.append(fTabla(QStringLiteral("CCabeAbo"), Explotacion,
                         QVector<clsColumnaDecl>{cT("Anio", 4), cT("Abono", 9), cT("Cliente", 3), cF("Fecha")} +
                             fImportes() +
                             QVector<clsColumnaDecl>{cT("MiReferencia", 9), cT("AnioFac", 4), cT("Factura", 9)},
                         {"Anio", "Abono", "IdExp"}, QString()));
    // Descripcion is 255 wide here against 250 in the other two line tables: a text copied from an
    // invoice line fits, but one of more than 250 characters would not fit the other way.
    tablas.append(fLinea(QStringLiteral("CLineAbo"), QStringLiteral("Abono"), 255));
    tablas.append(fUltimo(QStringLiteral("AboElimina"), {QStringLiteral("UltiAbono")}));
}
