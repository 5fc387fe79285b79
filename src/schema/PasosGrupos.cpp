#include "schema/PasosGrupos.h"

#include "platform/UnidadTrabajo.h"
#include "schema/ActualizaCadenaAlimentaria.h"
#include "schema/ActualizaCertificados.h"
#include "schema/ActualizaFacturas.h"
#include "schema/ActualizaMadres.h"
#include "schema/ActualizaPesadas.h"
#include "schema/ActualizaRecetas.h"
#include "schema/CopiaTablasBD.h"
#include "schema/OperacionesEsquema.h"
#include "schema/TablasOpciones.h"
#include "schema/TablasPrimas.h"
#include "platform/TextoFuente.h"

namespace {


clsConexionBD* F() { return fConexionFichero(Fichero::Explotacion); }
clsConexionBD* T() { return fConexionFichero(Fichero::Tablas); }

bool fHay(char fichero, const QString& tabla) {
    clsConexionBD* con = fConexionFichero(fichero);
    return con && fExisteTablaBD(*con, tabla);
}

// Each declared table of a group is made when it is missing (the others keep their rows), and
// given its catalogue row when that is missing.
void pTablas(std::initializer_list<const char*> tablas) {
    for (const char* t : tablas) fAseguraTabla(S(t));
}

// Columns added to an existing table that lacks the guard column; all or nothing.
void pColumnas(char fichero, const QString& tabla, const QString& guarda, const QVector<clsColumnaDecl>& columnas,
               const QStringList& despues = {}) {
    if (fFaltaColumna(fichero, tabla, guarda)) fAnadeColumnasEn(fichero, tabla, columnas, despues);
}

// ---- inline steps ----

// 3. Certification batches.
void pPaso03() { pTablas({"CabeCertiVald", "LineCertiVald"}); }

// 4 and 11. Medicines, natures, suppliers; the treatment-book counters of each farm.
void pPaso11() {
    pColumnas(Fichero::Tablas, S("ContadorHojas"), S("NumOrdenTrat"), {cD("NumOrdenTrat"), cD("NumHojaTrat")});
}
void pPaso04() {
    pTablas({"Medicamentos", "Naturaleza", "Proveedor"});
    pPaso11();
}

// 5 to 8. Treatments and their work copy.
void pPaso05() { pTablas({"Tratamientos", "TempTratamientos"}); }
void pPaso06() { fAseguraIndices(S("Tratamientos"), {S("NumReceta")}); }
void pPaso07() {
    // Lines of an older table are not numbered in the treatment book yet.
    pColumnas(Fichero::Explotacion, S("Tratamientos"), S("FecSupresion"),
              {cF("FecSupresion"), cD("NumOrden").ini(999999999.0), cD("NumHoja").ini(99999999.0)});
}
void pPaso08() {
    if (!fFaltaColumna(Fichero::Explotacion, S("Tratamientos"), S("FechaFintrata"))) return;
    const QString q = fTablaCalificada(*F(), S("Tratamientos"));
    if (fAnadeColumnasEn(Fichero::Explotacion, S("Tratamientos"), {cF("FechaFintrata")},
                         {S("UPDATE %1 SET FechaFintrata = FechaTratamiento").arg(q)}))
        fAnadeColumnasEn(Fichero::Explotacion, S("TempTratamientos"), {cF("FechaFintrata")});
}
// 9. A treatment without an end date ends on its treatment date.
void pPaso09() {
    clsConexionBD* f = F();
    if (!f || !fExisteColumnaBD(*f, S("Tratamientos"), S("FechaFintrata"))) return;
    fEjecutaEsquema(*f, S("UPDATE %1 SET FechaFintrata = FechaTratamiento WHERE FechaFintrata IS NULL")
                            .arg(fTablaCalificada(*f, S("Tratamientos"))));
}

// 13 to 15. Cost items and their imputations (each table by itself).
void pPaso14() {
    pTablas({"GastoComun", "GastoVariable", "GastoExtraordinario", "ImpGastComun", "ImpGastExtra", "ImpGastVari"});
}

// 16, 17. Dam parameters; remarks of an older dam card.
void pPaso16() { pTablas({"ParamMadres", "HistFecSaneamientos", "HistFecPrimasMad"}); }
void pPaso17() { pColumnas(Fichero::Explotacion, S("CabMadres"), S("Observaciones"), {cM("Observaciones")}); }

// 18. Premium groups.
void pPaso18() {
    pCreaTablasPrimas();
    pAnadeEmpresaPrimaSacri();
}

// 19. The renumbering work table of the current layout.
void pPaso19() {
    if (!fHay(Fichero::Explotacion, S("TempOrden")) ||
        fFaltaColumna(Fichero::Explotacion, S("TempOrden"), S("TotalImpor")))
        pCreaTempOrden(true);
}

// 20, 38, 49. Options of the farms.
void pPaso20() { pColumnas(Fichero::Empresas, S("Explotaciones"), S("Comunidad"), {cT("Comunidad", 2).ini("00")}); }
void pPaso38() {
    pColumnas(Fichero::Empresas, S("Explotaciones"), S("CertificaSN"), {cT("CertificaSN", 1).ini("N")});
}
void pPaso49() {
    pColumnas(Fichero::Empresas, S("Explotaciones"), S("AltaBajaSN"), {cT("AltaBajaSN", 1).ini("S")});
}

// 23 to 26. Free movement documents, customer invoices, dam cards and calves.
void pPaso23() { pColumnas(Fichero::Explotacion, S("CabeSali"), S("Peso"), {cD("Peso"), cD("Precio")}); }
void pPaso24() { pTablas({"CFactura", "LFactura"}); }
void pPaso25() { pColumnas(Fichero::Explotacion, S("CFactura"), S("RetenBase"), {cT("RetenBase", 1).ini("N")}); }
void pPaso26() { pTablas({"CabeSali", "CabMadres", "CodAsoc", "LinMadres", "LinPrima", "LinSali", "LinSanea"}); }

// 27 to 36. Single tables.
void pPaso27() { pTablas({"GastoDia"}); }
void pPaso28() { pTablas({"PesoMaximo"}); }
void pPaso29() { pTablas({"LinVacunaciones"}); }
void pPaso30() { pTablas({"GastoExtra"}); }
void pPaso31() { pTablas({"GastoConsumo"}); }
void pPaso32() { pTablas({"CabVacunaciones"}); }
void pPaso33() { pTablas({"CabeGasto"}); }
void pPaso34() { pTablas({"TipoGasto"}); }
void pPaso35() { pTablas({"Enfermedades"}); }
void pPaso36() { pTablas({"Alimentacion"}); }

// 40. The exit work table keeps its rows' empty mark.
void pPaso40() {
    pColumnas(Fichero::Trabajo, S("LinGanTemp"), S("seCertifica"), {cT("seCertifica", 1).ini(QVariant())});
}

// 50, 54, 65. Counters and limits of each farm.
void pPaso50() { pColumnas(Fichero::Tablas, S("TramosAltBaja"), S("ContaReten"), {cT("ContaReten", 5)}); }
void pPaso54() { pColumnas(Fichero::Tablas, S("TramosAltBaja"), S("ContaCerti"), {cT("ContaCerti", 5).ini("0")}); }
void pPaso65() {
    pColumnas(Fichero::Tablas, S("TramosAltBaja"), S("MesesMinBaja"),
              {cT("MesesMinBaja", 5).ini("0"), cT("MesesMinAlta", 5).ini("0")});
}

// 51, 52. Registration certificate of an animal line.
QVector<clsColumnaDecl> fMarcaCertificado() { return {cT("CausaCerti", 1), cF("FecCerti"), cT("NumReg", 5)}; }
void pPaso51() { pColumnas(Fichero::Explotacion, S("Ganado"), S("CausaCerti"), fMarcaCertificado()); }
void pPaso52() { pColumnas(Fichero::Explotacion, S("HistGana"), S("CausaCerti"), fMarcaCertificado()); }

// 55, 56. Certification mark of origins, animals, lines and certificate lines.
void pPaso55() {
    pColumnas(Fichero::Tablas, S("Procedencias"), S("seCertifica"), {cT("seCertifica", 1).ini("N")});
}
void pPaso56() {
    for (const char* t : {"Ganado", "HistGana", "CLineGan", "TempOrden", "LineBajCerti", "LineAltCerti"})
        pColumnas(Fichero::Explotacion, S(t), S("seCertifica"), {cT("seCertifica", 1).ini("N")});
}

// 57 to 63. Certificate counters, certificate tables, print headings, veterinary reports.
void pPaso57() { pCreaContaCerti(S("ContaCerti")); }
void pPaso58(clsAvisos& avisos) {
    // Each certificate table is tested by itself, so a table that failed once is made later.
    pCreaTablasCabeCerti(avisos);
    pCreaTablasLineCerti(avisos);
    pRegistraTablasCertificados();
}
void pPaso59() {
    if (!fHay(Fichero::Tablas, S("Parametros"))) pCreaParametros(S("Parametros"));
}
void pPaso60() { pColumnas(Fichero::Tablas, S("Parametros"), S("Nombre"), {cT("Nombre", 50)}); }
void pPaso61() {
    for (const char* t : {"CabeAltCerti", "CabeBajCerti"})
        pColumnas(Fichero::Explotacion, S(t), S("Veterinario"),
                  {cT("Veterinario", 1), cT("NumRegVeter", 5), cF("FecRegVeter")});
}
void pPaso62(clsAvisos& avisos) {
    pCreaTablaCabeCertiVeter(avisos);
    pCreaTablaLineCertiVeter(avisos);
    pRegistraTablasCertificados();
}
void pPaso63() {
    pColumnas(Fichero::Tablas, S("ContaCerti"), S("UltCerVeter"), {cT("UltCerVeter", 5).ini("00000")});
}

// 64. The invoice line date becomes a number of days (since 30/12/1899), the value kept.
void pPaso64() {
    clsConexionBD* f = F();
    if (!f || !fExisteTablaBD(*f, S("LFactura"))) return;
    int tipo = 0, tamano = 0;
    if (!fTipoColumnaBD(*f, S("LFactura"), S("Fecha"), tipo, tamano) || tipo == TipoCampo::Doble) return;
    QString expresion;
    if (tipo == TipoCampo::Fecha)
        expresion = f->fMotor() == MotorBD::PostgreSQL
                        ? S("(EXTRACT(EPOCH FROM (Fecha - TIMESTAMP '1899-12-30 00:00:00')) / 86400.0)")
                        : S("(julianday(Fecha) - 2415018.5)");
    fCambiaTipoColumna(*f, S("LFactura"), S("Fecha"), TipoCampo::Doble, 0, expresion);
}

// 66 to 71, 73 to 79, 81. Field registers, subsidies, exit texts, quality premium.
void pPaso66() { pTablas({"OriMed"}); }
void pPaso67() { pTablas({"Producto"}); }
void pPaso68() { pTablas({"Fabricante"}); }
void pPaso69() { pTablas({"Destinatario"}); }
void pPaso70() { pTablas({"DestinoPro"}); }
void pPaso71() { pTablas({"TipoProd"}); }
void pPaso73() { pTablas({"ParamPliego"}); }
void pPaso74() { pTablas({"CabeAyuPAC", "LineAyuPAC"}); }
void pPaso75() { pTablas({"AbOrganico"}); }
void pPaso76() { pTablas({"Biocida"}); }
void pPaso77() { pTablas({"RegProBio"}); }
void pPaso78() { pTablas({"RegFerti"}); }
void pPaso79() { pTablas({"TextoBaja"}); }
void pPaso81() { pTablas({"HistSacriGanaCalidad"}); }

// 72. Tax code of the suppliers: added, or a number of an older file turned into its text.
void pPaso72() {
    clsConexionBD* t = T();
    if (!t || !fExisteTablaBD(*t, S("Proveedor"))) return;
    int tipo = 0, tamano = 0;
    if (!fTipoColumnaBD(*t, S("Proveedor"), S("CIF"), tipo, tamano)) {
        fAnadeColumnasEn(Fichero::Tablas, S("Proveedor"), {cT("CIF", 11)});
        return;
    }
    if (tipo != TipoCampo::Doble) return;
    // Whole numbers are written without decimals (12345678, not 12345678.0).
    const QString expresion =
        t->fMotor() == MotorBD::PostgreSQL
            ? S("(CASE WHEN CIF IS NULL THEN NULL WHEN CIF = trunc(CIF) THEN CAST(CAST(CIF AS BIGINT) AS VARCHAR) "
                "ELSE CAST(CIF AS VARCHAR) END)")
            : S("(CASE WHEN CIF IS NULL THEN NULL WHEN CIF = CAST(CIF AS INTEGER) THEN "
                "CAST(CAST(CIF AS INTEGER) AS TEXT) ELSE CAST(CIF AS TEXT) END)");
    fCambiaTipoColumna(*t, S("Proveedor"), S("CIF"), TipoCampo::Texto, 11, expresion);
}

// 99 follows the catalogue of forms; the prescription tables step runs after the whole order.
void pPasoRecetas(clsAvisos& avisos) { pCreaTablasRecetas(avisos); }

}  // namespace

void pVaciaTempTratamientos() {
    clsConexionBD* f = F();
    if (!f) return;
    if (fExisteTablaBD(*f, S("TempTratamientos"))) {
        // Emptied only when it holds rows: a write of nothing still costs a commit of the file.
        const QString q = fTablaCalificada(*f, S("TempTratamientos"));
        if (f->fExiste(S("SELECT NumIden FROM %1").arg(q))) fEjecutaEsquema(*f, S("DELETE FROM %1").arg(q));
        // A work copy of an older layout gets every column the treatment book numbers.
        fAseguraColumnas(S("TempTratamientos"));
    }
    fAseguraTabla(S("TempTratamientos"));
}

void pCreaGrupoPrimaSacri() {
    clsConexionBD* t = T();
    if (!t) return;
    // The age bands of the slaughter premium are a setting of each farm: a new table gets the
    // bands for every farm, in one transaction with the table.
    if (!fExisteTablaBD(*t, S("GrupoPrimaSacri"))) {
        // Made without the farms read, the table would never get their bands: it waits for a
        // start that can read them.
        bool leidos = false;
        const QStringList codigos = fCodigosExplotaciones(&leidos);
        if (!leidos) return;
        const clsTablaDecl* d = fTablaDeclarada(S("GrupoPrimaSacri"));
        std::optional<UnidadTrabajo> unidad;
        if (d) unidad.emplace(*t);
        if (d && unidad->fValida()) {
            bool ok = fCreaTabla(*t, *d);
            const QString q = fTablaCalificada(*t, S("GrupoPrimaSacri"));
            for (const QString& codigo : codigos)
                for (const QVariantList& banda : fBandasPrimaSacri()) {
                    if (!ok) break;
                    ok = fEjecutaEsquema(*t,
                                         S("INSERT INTO %1 (Codigo, MesDesde, MesHasta, Descripcion, Abreviatura, "
                                           "Empresa) VALUES (?, ?, ?, ?, ?, ?)")
                                             .arg(q),
                                         QVariantList(banda) << codigo);
                }
            ok = ok ? unidad->fConfirma() : (unidad->pAnula(), false);
            t->pOlvidaEstructura();
        }
    }
    fAseguraTabla(S("GrupoPrimaSacri"));
}

void pCreaGrupoPrimaMacho() { fAseguraTabla(S("GrupoPrimaMacho")); }
void pCreaGrupoPrimaMaTra() { fAseguraTabla(S("GrupoPrimaMaTra")); }
void pCreaGrupoRetencion() { fAseguraTabla(S("GrupoRetencion")); }

void pCreaTablasPrimas() {
    pCreaGrupoPrimaSacri();
    pCreaGrupoPrimaMacho();
    pCreaGrupoPrimaMaTra();
    pCreaGrupoRetencion();
}

void pAnadeEmpresaPrimaSacri() {
    clsConexionBD* t = T();
    if (!fFaltaColumna(Fichero::Tablas, S("GrupoPrimaSacri"), S("Empresa"))) return;
    const QString actual = fConexionesEsquema().codigoExplotacion;
    const QString q = fTablaCalificada(*t, S("GrupoPrimaSacri"));
    // Without the other farms read the column waits: once added, the step is not run again.
    bool leidos = false;
    const QStringList codigos = fCodigosExplotaciones(&leidos);
    if (!leidos) return;
    // All or nothing: the column, the new key and the copies for the other farms.
    UnidadTrabajo unidad(*t);
    if (!unidad.fValida()) return;
    bool ok = fAnadeColumnas(*t, S("GrupoPrimaSacri"), {cT("Empresa", 2).ini(actual)});
    for (const clsIndiceBD& i : fIndicesBD(*t, S("GrupoPrimaSacri")))
        if (ok && i.nombre.compare(S("PrimaryKey"), Qt::CaseInsensitive) != 0 && i.campos.size() == 1 &&
            i.campos.first().compare(S("Codigo"), Qt::CaseInsensitive) == 0)
            ok = fBorraIndice(*t, S("GrupoPrimaSacri"), i.nombre);
    if (ok) ok = fCambiaClave(*t, S("GrupoPrimaSacri"), {S("Empresa"), S("Codigo")});
    for (const QString& codigo : codigos) {
        if (!ok) break;
        if (codigo == actual) continue;
        ok = fEjecutaEsquema(*t,
                             S("INSERT INTO %1 (Codigo, MesDesde, MesHasta, Descripcion, Abreviatura, Empresa) "
                               "SELECT Codigo, MesDesde, MesHasta, Descripcion, Abreviatura, ? FROM %1 "
                               "WHERE Empresa = ?")
                                 .arg(q),
                             {codigo, actual});
    }
    if (ok)
        unidad.fConfirma();
    else
        unidad.pAnula();
    t->pOlvidaEstructura();
}

void pCreaTextosBaja() {
    clsConexionBD* t = T();
    if (!t || !fExisteTablaBD(*t, S("TextoBaja"))) return;
    const QString q = fTablaCalificada(*t, S("TextoBaja"));
    for (const QString& codigo : fCodigosExplotaciones())
        if (!t->fExiste(S("SELECT Explotacion FROM %1 WHERE Explotacion = ?").arg(q), {codigo}))
            fEjecutaEsquema(*t, S("INSERT INTO %1 (Explotacion, Descripcion) VALUES (?, ?)").arg(q),
                            {codigo, fTextoBajaDefecto()});
}

const QVector<clsPasoEstructura>& fPasosGrupos() {
    static const QVector<clsPasoEstructura> pasos = {
        {3, "CabeCertiVald", &pPaso03},
        {4, "Medicamentos", &pPaso04},
        {5, "Tratamientos", &pPaso05},
        {6, "indice NumReceta", &pPaso06},
        {7, "FecSupresion", &pPaso07},
        {8, "FechaFintrata", &pPaso08},
        {9, "fin de tratamientos", &pPaso09},
        {10, "TempTratamientos", &pVaciaTempTratamientos},
        {11, "NumOrdenTrat", &pPaso11},
        {14, "GastoComun", &pPaso14},
        {16, "ParamMadres", &pPaso16},
        {17, "Observaciones de CabMadres", &pPaso17},
        {18, "GrupoPrimaSacri", &pPaso18},
        {19, "pCreaTempOrden", &pPaso19},
        {20, "Comunidad", &pPaso20},
        {23, "Peso de CabeSali", &pPaso23},
        {24, "CFactura", &pPaso24},
        {25, "RetenBase", &pPaso25},
        {26, "CabeSali", &pPaso26},
        {27, "GastoDia", &pPaso27},
        {28, "PesoMaximo", &pPaso28},
        {29, "LinVacunaciones", &pPaso29},
        {30, "GastoExtra", &pPaso30},
        {31, "GastoConsumo", &pPaso31},
        {32, "CabVacunaciones", &pPaso32},
        {33, "CabeGasto", &pPaso33},
        {34, "TipoGasto", &pPaso34},
        {35, "Enfermedades", &pPaso35},
        {36, "Alimentacion", &pPaso36},
        {38, "CertificaSN", &pPaso38},
        {40, "seCertifica de LinGanTemp", &pPaso40},
        {49, "AltaBajaSN", &pPaso49},
        {50, "ContaReten", &pPaso50},
        {51, "CausaCerti de Ganado", &pPaso51},
        {52, "CausaCerti de HistGana", &pPaso52},
        {54, "ContaCerti de TramosAltBaja", &pPaso54},
        {55, "seCertifica de Procedencias", &pPaso55},
        {56, "seCertifica", &pPaso56},
        {57, "pCreaContaCerti", &pPaso57},
        {58, "CabeAltCerti", &pPaso58},
        {59, "pCreaParametros", &pPaso59},
        {60, "Nombre de Parametros", &pPaso60},
        {61, "Veterinario", &pPaso61},
        {62, "CabeAltCertiVeter", &pPaso62},
        {63, "UltCerVeter", &pPaso63},
        {64, "Fecha de LFactura", &pPaso64},
        {65, "MesesMinBaja", &pPaso65},
        {66, "OriMed", &pPaso66},
        {67, "Producto", &pPaso67},
        {68, "Fabricante", &pPaso68},
        {69, "Destinatario", &pPaso69},
        {70, "DestinoPro", &pPaso70},
        {71, "TipoProd", &pPaso71},
        {72, "CIF de Proveedor", &pPaso72},
        {73, "ParamPliego", &pPaso73},
        {74, "CabeAyuPAC", &pPaso74},
        {75, "AbOrganico", &pPaso75},
        {76, "Biocida", &pPaso76},
        {77, "RegProBio", &pPaso77},
        {78, "RegFerti", &pPaso78},
        {79, "TextoBaja", &pPaso79},
        {80, "textos de baja", &pCreaTextosBaja},
        {81, "HistSacriGanaCalidad", &pPaso81},
        {82, "pCreaTablasAnexoXI", &pCreaTablasAnexoXI},
        {84, "pCreaTablasCertiMontaraz", &pCreaTablasCertiMontaraz},
        {85, "pCreaTablasCadenaAlimentaria", &pCreaTablasCadenaAlimentaria},
        {87, "pActualizaTablasMadres", &pActualizaTablasMadres},
        {91, "pCreaPesadasPiensos", &pCreaPesadasPiensos},
        {92, "pAnadeObservacionesProducto", &pAnadeObservacionesProducto},
        {93, "pAnadeCamposCabMadres", &pAnadeCamposCabMadres},
        {94, "pCreaTolvas", &pCreaTolvas},
        {95, "pCreaGranjas", &pCreaGranjas},
        {99, "CreaFactuProf", &CreaFactuProf},
        {100, "pCreaTablasRecetas", &pPasoRecetas},
    };
    return pasos;
}
