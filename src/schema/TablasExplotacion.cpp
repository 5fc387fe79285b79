// The core tables of a farm file: the census, the history, the exit documents and the premium
// copies that a new farm file is created with, and the exit weights and pen periods the upgrade
// adds beside them. Columns marked despues() and the initial types and keys are how a new farm
// file first holds them; its first upgrade brings them to the declared layout. The census, the
// history and the exit lines declare the animal's later attributes from its line (LineaAnimal).

#include "schema/TablasExplotacion.h"

#include "schema/LineaAnimal.h"

namespace {

// Observa is created as Text(255) and made a Memo by the upgrade.
clsColumnaDecl fObserva() { return cM("Observa").antes(TipoCampo::Texto, 255); }

// The columns the census and the history carry alike after their own, from the registration
// certificate on; the census's older files spell the transport cost in lower case.
QVector<clsColumnaDecl> fColumnasCertificadoYCompra(const char* transporte) {
    return {cT("CausaCerti", 1), cF("FecCerti"), cT("NumReg", 5), cT("seCertifica", 1), cD("PesoCompra"),
            cD("PrecioCompra"), cD("TotalPeso"), cD("TotalImpor"), cT("CodMadre", 20),
            cD(QString::fromLatin1(transporte)), cT("NumLidia", 20), cT("CodPadre", 20), cT("CodAsoc1", 20),
            cT("CodAsoc2", 20), cD("Ganancia"), cD("PesoSalida"), cT("ExplotaOrigen", 20),
            cT("ExplotaNacimiento", 20), cT("IdExp", 3), cT("SerieLote", 18), cT("Granja", 4),
            cT("RazaTrabajo", 4), cT("TipoAnimal", 4)};
}

}  // namespace

void pDeclaraTablasExplotacion(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    const int primera = tablas.size();
    {
        QVector<clsColumnaDecl> columnas = {
            cT("Codigo", 20), cF("FechaNac"), cT("Macho", 1), cT("Raza", 4), cF("FechaAlt"),
            cT("Procedencia", 4), cT("CausaAlt", 4), cF("FechaBaj"), cT("Destino", 4),
            cT("CausaBaj", 4), cT("ClavControl", 10), fObserva(), cD("NumHojCens"),
            cT("NumLote", 4), cF("FechaLote"), cT("NumAbre", 10), cT("Provisional", 1),
            cT("GuiaAlta", 18), cT("GuiaBaja", 18)};
        columnas += fColumnasCertificadoYCompra("transporte");
        clsTablaDecl t = fTabla(QStringLiteral("Ganado"), Explotacion, columnas, {"Codigo", "NumAbre", "IdExp"},
                                QStringLiteral("Codigo"));
        pDeclaraColumnasAnimal(t.columnas, TablaAnimal::Censo);
        t.indices = {fIndice("NumAbre", {"NumAbre"}, true), fIndice("Codigo", {"Codigo"}, true),
                     fIndice("FechaAlt", {"FechaAlt"}, true)};
        // the farm's male and female totals, counted after every movement, off the animals
        // counted alone (no look-up by animal names these conditions)
        clsIndiceDecl censados = fIndice("Censados", {"IdExp", "Macho", "Provisional"}, true);
        censados.donde = QStringLiteral("Provisional <> 'P'");
        t.indices.append(censados);
        // the animals of an exit document, in code order (exit, sale completion, transfer), and
        // of an entry guide (a provisional guide's incorporation)
        t.indices.append(fIndice("GuiaSalida", {"GuiaBaja", "IdExp", "Codigo"}, true));
        t.indices.append(fIndice("GuiaEntrada", {"GuiaAlta", "IdExp", "Codigo"}, true));
        tablas.append(t);
    }
    {
        QVector<clsColumnaDecl> columnas = {
            cD("NumHoja"), cF("FechaAlta"), cT("CausaAlta", 4), cT("Destino", 4), cT("Codigo", 20),
            cF("FecNac"), cT("Sexo", 1), cT("Raza", 4), cT("Alta_Baja", 1), cF("FechaBaja"),
            cT("CausaBaja", 4), cT("Procedencia", 4), cD("NumLinea"), cD("NumRegis"),
            cT("Explotacion", 5), cT("NumLote", 4), cF("FechaLote"), fObserva(), cD("NumUltHoj"),
            cF("Fecha"), cD("Machos"), cD("Hembras"), cT("ClavControl", 10), cT("GuiaAlta", 18),
            cT("GuiaBaja", 18), cT("NumAbre", 18)};
        columnas += fColumnasCertificadoYCompra("Transporte");
        clsTablaDecl t = fTabla(QStringLiteral("HistGana"), Explotacion, columnas,
                                {"NumHoja", "NumRegis", "IdExp", "Codigo"}, QStringLiteral("Codigo"));
        pDeclaraColumnasAnimal(t.columnas, TablaAnimal::Historico);
        t.indices = {fIndice("Libro", {"Fecha", "Alta_Baja", "CausaAlta", "CausaBaja"}, true),
                     fIndice("codigo", {"Codigo"}, true), fIndice("FechaAlta", {"FechaAlta"}, true),
                     fIndice("FechaBaja", {"FechaBaja"}, true),
                     // the line writer finds the file's highest register number through it
                     fIndice("NumRegis", {"NumRegis"}, true)};
        // a guide's totals go onto every entry line of the guide: the entry lines alone
        clsIndiceDecl entradas = fIndice("GuiaEntrada", {"GuiaAlta", "IdExp"}, true);
        entradas.donde = QStringLiteral("Alta_Baja = 'A'");
        t.indices.append(entradas);
        // an exit guide's lines; the code after the guide keeps a look-up of one animal of the
        // guide bounded by the animal
        t.indices.append(fIndice("GuiaSalida", {"GuiaBaja", "IdExp", "Codigo"}, true));
        tablas.append(t);
    }
    {
        clsTablaDecl t = fTabla(
            QStringLiteral("CLineGan"), Explotacion,
            {cT("Matadero", 3), cT("Anio", 4), cT("Codigo", 20), cD("Peso"), cT("NumSacrif", 35),
             cD("PtsKilo"), cT("Sexo", 1), cT("Raza", 4), cF("FechaNac"), cF("FechaAlt"),
             cT("Procedencia", 4), cT("CausaAlt", 4), cF("FechaBaj"), cT("Destino", 4),
             cT("CausaBaj", 4), cT("ClavControl", 10), fObserva(), cD("NumHojCens"),
             cT("NumLote", 4), cF("FechaLote"), cT("NumAbre", 10), cT("Situacion", 10),
             cD("NumOrden"), cD("NumLinea"), cT("NumProvi", 18), cT("GuiaAlta", 18),
             cT("GuiaBaja", 18), cT("CausaCerti", 1), cF("FecCerti"), cT("NumReg", 5),
             cT("seCertifica", 1), cD("PesoCompra"), cD("PrecioCompra"), cD("TotalPeso"),
             cD("TotalImpor"), cT("CodMadre", 20), cD("Transporte"), cT("CodAsoc1", 20),
             cT("CodAsoc2", 20), cD("Ganancia"), cD("PesoSalida"), cT("ExplotaOrigen", 20),
             cT("ExplotaNacimiento", 20), cT("IdExp", 3), cT("SerieLote", 18), cT("Granja", 4),
             cT("RazaTrabajo", 4), cT("TipoAnimal", 4), cT("NumLidia", 20).despues(),
             cT("CodPadre", 20).despues()},
            {"NumProvi", "Anio", "Codigo", "IdExp"}, QStringLiteral("Codigo"));
        pDeclaraColumnasAnimal(t.columnas, TablaAnimal::Documento);
        // the sale completion finds each animal's line by its code; a roll-back or a guide's
        // deletion the lines of an exit guide
        t.indices = {fIndice("Codigo", {"Codigo"}, true), fIndice("GuiaSalida", {"GuiaBaja", "IdExp", "Codigo"}, true)};
        // an exit document's lines, found by its number as the statements compare it (blanks
        // trimmed), in code order; a look-up of one animal of the document goes by the animal
        t.indices.append(fIndice("Documento", {"(TRIM(NumProvi))", "IdExp", "Codigo"}, true));
        tablas.append(t);
    }
    {
        clsTablaDecl t = fTabla(
            QStringLiteral("CCabeGan"), Explotacion,
            {cT("Matadero", 3), cT("Anio", 4), cT("Explotacion", 20), cF("Fecha"),
             cT("LineaSacrif", 4), cT("NomTitular", 35), cT("CIF_Titular", 20), cT("Situacion", 1),
             cD("TotalBase"), cD("TotalIva"), cD("TotalFac"), cT("Causa", 4), cT("Destino", 4),
             cT("TipoImp", 2), cT("Cliente", 3), cD("TotPeso"), cD("PtaKilo"), cT("NumProvi", 18),
             cM("Observa"), cT("IdExp", 3).despues()},
            {"NumProvi", "Anio", "Explotacion", "IdExp"}, QStringLiteral("NumProvi"));
        t.claveInicial = QStringList{"NumProvi", "Anio", "Explotacion"};
        tablas.append(t);
    }
    {
        const QVector<clsColumnaDecl> c = {
              cT("Expediente", 18), cD("NumHoja"), cD("NumHojaBaja"), cF("FechaAlta"), cT("CausaAlta", 4), cT("Destino", 4),
              cT("Codigo", 20), cF("FecNac"), cT("Sexo", 1), cT("Raza", 4), cT("Alta_Baja", 1),
              cF("FechaBaja"), cT("CausaBaja", 4), cT("Procedencia", 4), cD("NumLinea"),
              cD("NumRegis"), cT("Explotacion", 5), cT("NumLote", 4), cF("FechaLote"), fObserva(),
              cD("NumUltHoj"), cF("Fecha"), cD("Machos"), cD("Hembras"), cT("ClavControl", 10),
              cT("GuiaAlta", 18), cT("GuiaBaja", 18), cT("NumAbre", 18), cI("Edad"),
              cT("Grupo", 2), cF("FechaD"), cF("FechaH"), cD("Peso"), cT("IdExp", 3),
              cT("Operador", 4)};
        clsTablaDecl t = fTabla(QStringLiteral("HistSacriGana"), Explotacion, c,
                                {"Expediente", "Codigo", "IdExp"}, QStringLiteral("Codigo"));
        t.claveInicial = QStringList{"Expediente", "Codigo"};
        tablas.append(t);
    }
    {
        const QVector<clsColumnaDecl> c = {
              cT("Expediente", 18), cD("NumHoja"), cF("FechaAlta"), cT("CausaAlta", 4), cT("Destino", 4), cT("Codigo", 20),
              cF("FecNac"), cT("Sexo", 1), cT("Raza", 4), cT("Alta_Baja", 1), cF("FechaBaja"),
              cT("CausaBaja", 4), cT("Procedencia", 4), cD("NumLinea"), cD("NumRegis"),
              cT("Explotacion", 5), cT("NumLote", 4), cF("FechaLote"), fObserva(),
              cD("NumUltHoj"), cF("Fecha"), cD("Machos"), cD("Hembras"), cT("ClavControl", 10),
              cT("GuiaAlta", 18), cT("GuiaBaja", 18), cT("NumAbre", 18), cI("Edad"),
              cT("Grupo", 2), cT("Castrado", 2), cT("Tramo", 2), cF("FechaD"), cF("FechaH"),
              cT("Solicitud", 2), cT("IdExp", 3).despues()};
        clsTablaDecl t = fTabla(QStringLiteral("HistPrimaGana"), Explotacion, c,
                                {"Expediente", "Codigo", "IdExp"}, QStringLiteral("Codigo"));
        t.claveInicial = QStringList{"Expediente", "Codigo"};
        tablas.append(t);
    }

    // The six tables above are those a new farm file is created with.
    for (int i = primera; i < tablas.size(); ++i) tablas[i].base = true;

    // Exit weights and prices of an animal that left.
    {
        clsTablaDecl t = fTabla(QStringLiteral("PesosSalida"), Explotacion,
                                {cT("Codigo", 20), cT("GuiaBaja", 20), cD("PesoCanal"),
                                 cD("PesoVivo"), cD("PrecioKilo"), cT("NumSacri", 35),
                                 cT("IdExp", 3), cD("PrecioKiloC")},
                                {"Codigo", "GuiaBaja", "IdExp"}, QStringLiteral("codigo"));
        tablas.append(t);
    }
    // Pen periods of an animal.
    tablas.append(fTabla(QStringLiteral("Corrales"), Explotacion,
                         {cT("Codigo", 20), cT("Lote", 4), cF("FecAlta"), cF("FecBaja"),
                          cT("IdExp", 3)},
                         {"Codigo", "Lote", "FecAlta", "IdExp"}, QStringLiteral("Codigo")));
}
