// Work table of the register-book renumbering: a copy of history lines (farm file), with the
// animal's later attributes as the history declares them (LineaAnimal).

#include "schema/TablasTrabajo.h"

#include "schema/LineaAnimal.h"

// Declares TempOrden in two stages and appends it once complete. The fixed columns are listed
// first, then pDeclaraColumnasAnimal works on the same column list with the history variant, so
// later animal attributes are declared in one place for both tables.
void pDeclaraTablasTrabajo(QVector<clsTablaDecl>& tablas) {
    // The key is sheet, register number and farm. Codigo is not in it, so an animal can stand on
    // several lines, but no two lines of a farm may share both sheet and register number.
    clsTablaDecl t = fTabla(QStringLiteral("TempOrden"), Fichero::Explotacion,
                         {cD("NumHoja"),        cF("FechaAlta"),      cT("CausaAlta", 4),     cT("Destino", 4),
                          cT("Codigo", 20),     cF("FecNac"),         cT("Sexo", 1),          cT("Raza", 4),
                          cT("Alta_Baja", 1),   cF("FechaBaja"),      cT("CausaBaja", 4),     cT("Procedencia", 4),
                          cD("NumLinea"),       cD("NumRegis"),       cT("Explotacion", 5),   cT("NumLote", 4),
                          cF("FechaLote"),      cM("Observa").antes(TipoCampo::Texto, 255), cD("NumUltHoj"),        cF("Fecha"),
                          cD("Machos"),         cD("Hembras"),        cT("GuiaAlta", 18),     cT("GuiaBaja", 18),
                          cT("NumAbre", 10),    cT("ClavControl", 10), cT("CausaCerti", 1),   cF("FecCerti"),
                          cT("NumReg", 5),      cT("seCertifica", 1), cD("PesoCompra"),       cD("PrecioCompra"),
                          cD("TotalPeso"),      cD("TotalImpor"),     cT("CodMadre", 20),     cD("Transporte"),
                          cT("CodPadre", 20),   cT("NumLidia", 20),   cT("CodAsoc1", 20),     cT("CodAsoc2", 20),
                          cD("Ganancia"),       cD("PesoSalida"),     cT("ExplotaOrigen", 20),
                          cT("ExplotaNacimiento", 20),                cT("IdExp", 3),         cT("SerieLote", 18),
                          cT("Granja", 4),      cT("RazaTrabajo", 4), cT("TipoAnimal", 4)},
                         {"NumHoja", "NumRegis", "IdExp"}, QString());
    // Must run before the append: the list stores a copy of t, and columns added later would be
    // missing from it.
    pDeclaraColumnasAnimal(t.columnas, TablaAnimal::Historico);
    tablas.append(t);
}
