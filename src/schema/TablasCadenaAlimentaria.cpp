// Documents that go with animals sent to slaughter: the food-chain information document and
// the older Annex XI declaration, each with its lines (farm file).

#include "schema/TablasCadenaAlimentaria.h"

// Appends five tables of the farm file, each with IdExp in its key so that farms stay apart.
// HistAnexoXI holds one row per declaration, and its treatment and substance lines repeat that
// row's key columns and add ContHist to tell the lines apart. CadAlimentaria is keyed differently,
// by date, register number and farm. No relation is declared between documents and lines, so code
// that deletes or renumbers a document has to take care of its lines itself.
void pDeclaraTablasCadenaAlimentaria(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // Key of the three line tables: the four key columns of HistAnexoXI plus ContHist. ContHist is
    // Text(4), so unless its numbers are padded, line "10" sorts before line "9".
    const QStringList claveLinea = {"NumProvi", "FechBaj", "ContHist", "Anio", "IdExp"};
    // Company, farm and signatory details are stored as text in the row itself, so a declaration
    // keeps what it said even if the farm's data change later. Several one-character answers are
    // followed by a Text(250) column for the explanation, such as Revi48Ant and Anomalias. FechBaj
    // is a true date here, so matching it with the text date of the lines takes a conversion.
    tablas.append(fTabla(QStringLiteral("HistAnexoXI"), Explotacion,
                         {cT("NumProvi", 18), cF("FechBaj"), cT("Anio", 4), cT("NomEmp", 50), cT("CifEmp", 20),
                          cT("DomEmp", 50), cT("TlfEmp", 50), cT("NomExpl", 50), cT("CEAExpl", 20),
                          cT("DomExpl", 50), cT("TlfExpl", 50), cT("RespExp", 50), cT("DNIRespExp", 20),
                          cT("CargoRespExp", 50), cT("TlfRespExp", 50), cT("DocuTrasl", 20), cT("NumDocu", 20),
                          cF("FechExp"), cT("PermanUlt30Expl", 1), cT("InfoPropeAnt", 1),
                          cT("ObservDatosEnv", 250), cT("Revi48Ant", 1), cT("Anomalias", 250),
                          cT("LimpiezaPrevia", 1), cT("ObservAniEnv", 250), cT("CalifExpl", 20),
                          cT("Alteraciones", 1), cT("TipoAlteraciones", 250), cT("EnfermInocuCarne", 1),
                          cT("Enfermedades", 250), cT("InvestResid", 1), cT("IdExp", 3)},
                         {"NumProvi", "FechBaj", "Anio", "IdExp"}, QStringLiteral("NumProvi")));
    // In the line tables of the declaration the exit date is dd/mm/yyyy text.
    tablas.append(fTabla(QStringLiteral("HistTrataAnexoXI"), Explotacion,
                         {cT("NumProvi", 18), cT("FechBaj", 10), cT("ContHist", 4), cT("Anio", 4),
                          cT("IdeAnimal", 20), cT("NomComerMedic", 50), cT("SustPrincipAct", 50),
                          cF("FechaUltAdm"), cF("FechaSupresion"), cT("IdExp", 3)},
                         claveLinea, QStringLiteral("NumProvi")));
    // Uses the same text form of FechBaj as the treatment lines. Such a text does not sort by
    // time: one starting "05/03" comes before one starting "06/01", although March follows
    // January.
    tablas.append(fTabla(QStringLiteral("HistSustAnexoXI"), Explotacion,
                         {cT("NumProvi", 18), cT("FechBaj", 10), cT("ContHist", 4), cT("Anio", 4),
                          cT("Sustancia", 20), cT("Resultado", 50), cT("IdExp", 3)},
                         claveLinea, QStringLiteral("NumProvi")));
    // The quick field Documento is not part of the key, so two rows may carry the same one; only
    // Fecha, NumRegistro and IdExp together identify a document. Tratamientos, Supresion and
    // ObsTratam have a second set of columns ending in 90, and the two sets are stored
    // independently. None of the columns marked despues() declares an ini() value, so readers
    // should allow for a missing answer.
    tablas.append(fTabla(QStringLiteral("CadAlimentaria"), Explotacion,
                         {cF("Fecha"), cT("NumRegistro", 18), cT("Documento", 30), cT("Titular", 100),
                          cT("Declaracion", 100), cT("PerExplotacion", 1), cT("Informacion", 1),
                          cT("Revision", 1), cT("EspecAnomalias", 250), cT("Tratamientos", 1),
                          cT("Supresion", 1), cT("ObsTratam", 250), cT("Calificacion", 50),
                          cT("Alteracion", 1), cT("EspecAlteracion", 100), cT("Enfermedades", 1),
                          cT("EspecDiagnostico", 100), cT("Zoonosis", 1), cT("EspecAnalisis", 100),
                          cT("Residuos", 1), cT("Matadero", 1), cT("Medidas", 1), cT("EspecMedidas", 100),
                          cT("Control", 9), cT("NombreVeter", 100), cT("DirecVeter", 100), cF("FechaSali"),
                          cF("FechaRecep"), cT("IdExp", 3),
                          // Later answers of the document, written by the food-chain window.
                          cT("Especie", 10).despues(), cT("NumAnimales", 100).despues(),
                          cT("EdadAprox", 10).despues(), cT("IndenIndividual", 1).despues(),
                          cT("IndenLotes", 1).despues(), cT("RelaCrotales", 1).despues(),
                          cT("DNIRespon", 20).despues(), cT("CargoRespon", 50).despues(),
                          cT("TlfRespon", 50).despues(), cT("DocTraslado", 30).despues(),
                          cT("SaludCorrecta", 1).despues(), cT("EspecSalud", 100).despues(),
                          cT("CondTransp", 1).despues(), cT("EspecTransp", 100).despues(),
                          cT("EspecMatadero", 100).despues(), cT("Otros", 1).despues(),
                          cT("EspecOtros", 100).despues(), cT("Tratamientos90", 1).despues(),
                          cT("Supresion90", 1).despues(), cT("ObsTratam90", 250).despues(),
                          cT("Arti33", 1).despues(), cT("Extensivo", 1).despues()},
                         {"Fecha", "NumRegistro", "IdExp"}, QStringLiteral("Documento")));
    // Same columns as HistSustAnexoXI, but FechBaj is a true date here. Rows cannot be copied
    // between the two tables, nor one query text used for both, without converting that column.
    tablas.append(fTabla(QStringLiteral("HistSustAnexo"), Explotacion,
                         {cT("NumProvi", 18), cF("FechBaj"), cT("ContHist", 4), cT("Anio", 4),
                          cT("Sustancia", 20), cT("Resultado", 50), cT("IdExp", 3)},
                         claveLinea, QStringLiteral("NumProvi")));
}
