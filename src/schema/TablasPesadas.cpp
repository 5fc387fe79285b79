// Weighings and feed per animal (farm file), feed hoppers and farm units (shared-tables file).

#include "schema/TablasPesadas.h"

#include "schema/DeclaracionTabla.h"

void pDeclaraTablasPesadas(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    {
        // The pen became part of the key of every weighing table.
        clsTablaDecl t = fTabla(QStringLiteral("Pesadas"), Explotacion,
                                {cT("IdExp", 3), cT("CodAnimal", 20), cF("Fecha"), cD("Kilos"),
                                 cT("Descripcion", 50), cT("Cod", 4), cT("Lote", 4)},
                                {"IdExp", "CodAnimal", "Fecha", "Lote"}, QStringLiteral("CodAnimal"));
        t.claveInicial = {QStringLiteral("IdExp"), QStringLiteral("CodAnimal"), QStringLiteral("Fecha")};
        // every new weighing reads the file's largest code through it
        t.indices = {fIndice(QStringLiteral("Cod"), {QStringLiteral("Cod")}, true)};
        tablas.append(t);
    }
    tablas.append(fTabla(QStringLiteral("Piensos"), Explotacion,
                         {cT("IdExp", 3), cT("CodAnimal", 20), cF("Fecha"), cD("Acumulado"), cD("Pienso"),
                          cT("Cod", 4)},
                         {"IdExp", "CodAnimal", "Fecha"}, QStringLiteral("CodAnimal")));
    // Both live in the shared-tables file; their catalogue rows have always named the farm file.
    for (const char* nombre : {"Tolvas", "Granjas"})
        tablas.append(fTablaFila(QString::fromLatin1(nombre), Tablas, {cT("Codigo", 4), cT("Descripcion", 50)},
                                 {"Codigo"}, QStringLiteral("F"), QStringLiteral("Codigo"),
                                 QStringLiteral("Descripcion"), QStringLiteral(";Codigo")));
}
