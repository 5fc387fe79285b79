// Breeding herd of a farm: dam cards, calves, premium and sanitation dates, associated codes,
// dam parameters, services and calvings; and the service types (shared-tables file).

#include "schema/TablasMadres.h"

#include "schema/DeclaracionTabla.h"

// Appends the herd declarations to the caller's list one by one; no table is made here. Each
// declaration joins columns, key columns and catalogue texts, and a local copy is used where an
// index or first rows must be added before the append. Every table except TipoCubricion goes to
// the farm file and has IdExp in its key, so two farms can use the same dam code without their
// rows colliding. The key columns and the semicolon-separated catalogue texts are typed
// separately, so a key change has to be made in both.
void pDeclaraTablasMadres(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // File letter for the catalogue rows. It is a separate argument from the Fichero value that
    // places the table, so changing one does not move the other.
    const QString F = QStringLiteral("F");
    tablas.append(fTabla(QStringLiteral("ParamMadres"), Explotacion,
                         {cT("codigo", 2), cI("EdadMadre"), cF("FecSanea"), cF("FecPrima"), cI("EdadParto"),
                          cT("IdExp", 3)},
                         {"Codigo", "IdExp"}, QStringLiteral("Codigo")));
    // The two history tables differ in name only. Fecha is part of the key, so one code can hold
    // many dates in a farm, but the same date only once.
    for (const char* nombre : {"HistFecSaneamientos", "HistFecPrimasMad"})
        tablas.append(fTabla(QString::fromLatin1(nombre), Explotacion,
                             {cT("codigo", 2), cF("Fecha"), cT("IdExp", 3)}, {"Codigo", "Fecha", "IdExp"},
                             QStringLiteral("Codigo")));
    // FecBaja and FechaBaja are two distinct columns here, so a query has to name the one it
    // means.
    tablas.append(fTablaFila(QStringLiteral("CabMadres"), Explotacion,
                             {cT("Codigo", 20), cF("FechaNac"), cT("SaneamientoSN", 1), cF("FecSane"),
                              cT("Raza", 4), cT("PrimaSN", 1), cF("FecAlta"), cT("DSOA", 20),
                              cT("Procedencia", 4), cT("Lote", 4), cT("NumAbre", 10), cT("Sexo", 2),
                              cT("MadeSN", 1), cF("FecUltParto"), cM("Observaciones"), cF("FecPrima"),
                              cF("FecBaja"), cT("CodAsoc1", 20), cT("CodAsoc2", 20), cT("IdExp", 3),
                              cT("SerieLote", 18), cT("Granja", 4), cT("RazaTrabajo", 4), cT("TipoAnimal", 4),
                              cF("FechaBaja").despues()},
                             {"Codigo", "IdExp"}, F, QStringLiteral("codigo;IdExp"), QStringLiteral("Codigo"),
                             QStringLiteral(";Codigo;IdExp")));
    {
        // The order of this list is the column order of the declaration: Codigo, four groups of
        // four columns, then IdExp, 18 columns in all.
        QVector<clsColumnaDecl> c = {cT("Codigo", 20)};
        for (int i = 1; i <= 4; ++i) {
            // The zero is literal text, not padding: i = 1 gives 01, so the group becomes
            // Codigo01, Actual01, FechaCambio01 and Causa01. A tenth group would be named 010.
            const QString n = QStringLiteral("0%1").arg(i);
            c << cT(QStringLiteral("Codigo") + n, 20) << cT(QStringLiteral("Actual") + n, 1)
              << cF(QStringLiteral("FechaCambio") + n) << cT(QStringLiteral("Causa") + n, 100);
        }
        // The key below names IdExp, so the column must be in the list before the table is
        // declared.
        c << cT("IdExp", 3);
        tablas.append(fTablaFila(QStringLiteral("CodAsoc"), Explotacion, c, {"Codigo", "IdExp"}, F,
                                 QStringLiteral("codigo;IdExp"), QStringLiteral("Codigo"),
                                 QStringLiteral(";Codigo;IdExp")));
    }
    {
        // Calves: birth weight, purity and weaning came with the services and calvings; the
        // index FecNac marks that the calvings were derived from the calves.
        clsTablaDecl t = fTablaFila(QStringLiteral("LinMadres"), Explotacion,
                                    {cT("Codigo", 20), cT("CodHijo", 20), cF("FecNac"), cT("Sexo", 2),
                                     cT("PrimaSN", 1), cT("DSOA", 18), cT("Raza", 4), cT("IdExp", 3),
                                     cD("PesoNac").despues(), cD("Pureza").ini(100.0).despues(),
                                     cF("FecDestete").despues(), cD("PesoDestete").despues()},
                                    {"Codigo", "CodHijo", "IdExp"}, F, QStringLiteral("codigo;CodHijo;IdExp"),
                                    QStringLiteral("Codigo"), QStringLiteral(";Codigo;CodHijo;IdExp"));
        // CodHijo is left out of this index: twins of one dam share its values, and only the table
        // key tells them apart.
        t.indices.append(fIndice(QStringLiteral("FecNac"), {"Codigo", "FecNac", "IdExp"}, true));
        tablas.append(t);
    }
    // NumAbre is outside the key, so a dam has at most one premium line per date in a farm;
    // LinSanea follows the same pattern with its own date.
    tablas.append(fTablaFila(QStringLiteral("LinPrima"), Explotacion,
                             {cT("Codigo", 20), cT("NumAbre", 10), cF("FecPrima"), cT("IdExp", 3)},
                             {"Codigo", "FecPrima", "IdExp"}, F, QStringLiteral("codigo;FecPrima;IdExp"),
                             QStringLiteral("Codigo"), QStringLiteral(";Codigo;FecPrima;IdExp")));
    tablas.append(fTablaFila(QStringLiteral("LinSanea"), Explotacion,
                             {cT("Codigo", 20), cT("NumAbre", 10), cF("FecSanea"), cT("IdExp", 3)},
                             {"Codigo", "FecSanea", "IdExp"}, F, QStringLiteral("codigo;FecSanea;IdExp"),
                             QStringLiteral("Codigo"), QStringLiteral(";Codigo;FecSanea;IdExp")));
    {
        // The key uses the service date and not the calving date, so a service can be stored while
        // its calving is still unknown. One dam cannot have two services on the same date in a
        // farm.
        clsTablaDecl t = fTablaFila(QStringLiteral("HistPartos"), Explotacion,
                                    {cT("NumMadre", 20), cF("FecCubricion"), cT("TipoCubricion", 3),
                                     cF("FecParto"), cT("Macho", 20), cF("FecControl"), cT("Estado", 1),
                                     cF("FecAborto"), cI("Vivos"), cI("Muertos"), cI("Adoptados"),
                                     cI("Retirados"), cF("FecPrevParto"), cT("Raza", 4), cI("Pureza"),
                                     cT("IdExp", 3)},
                                    {"NumMadre", "FecCubricion", "IdExp"}, F,
                                    QStringLiteral("NumMadre;FecCubricion"), QStringLiteral("FecCubricion"),
                                    QStringLiteral(";NumMadre;FecCubricion"));
        // The index keeps the name FecNac, as in LinMadres, but the date it covers here is
        // FecParto.
        t.indices.append(fIndice(QStringLiteral("FecNac"), {"NumMadre", "FecParto", "IdExp"}));
        tablas.append(t);
    }
    {
        // The catalogue row names the farm file, as the breeding-herd step always wrote it.
        clsTablaDecl t = fTablaFila(QStringLiteral("TipoCubricion"), Tablas,
                                    {cT("Codigo", 3), cT("Descripcion", 50)}, {"codigo"}, F,
                                    QStringLiteral("codigo"), QStringLiteral("Descripcion"),
                                    QStringLiteral(";Codigo"));
        // Values follow the column order, code first and description second. The rows must be set
        // before the append, because the list stores a copy of t.
        t.semillas = {{QStringLiteral("01"), QStringLiteral("MONTA NATURAL")},
                      {QStringLiteral("02"), QString::fromUtf8("INSEMINACIÓN ARTIFICIAL")}};
        tablas.append(t);
    }
}
