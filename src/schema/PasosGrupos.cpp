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

// ---- inline steps ----

// 8. The treatment end date, first the treatment date, on the treatments and their work copy.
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
void pPaso62(clsAvisos& avisos) {
    pCreaTablaCabeCertiVeter(avisos);
    pCreaTablaLineCertiVeter(avisos);
    pRegistraTablasCertificados();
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
            ok = fTerminaUnidad(*unidad, ok);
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
    fTerminaUnidad(unidad, ok);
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
    using P = clsPasoEstructura;
    namespace Fi = Fichero;
    // the treatment-book counters of each farm, in steps 4 and 11
    static const QVector<clsColumnaDecl> contadoresTratamiento = {cD("NumOrdenTrat"), cD("NumHojaTrat")};
    static const QVector<clsColumnaDecl> marcaCertificado = {cT("CausaCerti", 1), cF("FecCerti"), cT("NumReg", 5)};
    // steps that make one table each, named after it: cost, vaccination, disease and feeding
    // tables; field registers, subsidies, exit texts, quality premium
    static const struct {
        int numero;
        const char* tabla;
    } kUnaTabla[] = {{27, "GastoDia"}, {28, "PesoMaximo"}, {29, "LinVacunaciones"}, {30, "GastoExtra"},
                     {31, "GastoConsumo"}, {32, "CabVacunaciones"}, {33, "CabeGasto"}, {34, "TipoGasto"},
                     {35, "Enfermedades"}, {36, "Alimentacion"}, {66, "OriMed"}, {67, "Producto"},
                     {68, "Fabricante"}, {69, "Destinatario"}, {70, "DestinoPro"}, {71, "TipoProd"},
                     {73, "ParamPliego"}, {75, "AbOrganico"}, {76, "Biocida"}, {77, "RegProBio"},
                     {78, "RegFerti"}, {79, "TextoBaja"}, {81, "HistSacriGanaCalidad"}};
    static const QVector<clsPasoEstructura> pasos = [] {
        QVector<clsPasoEstructura> l = {
            // certification batches
            P(3, "CabeCertiVald").conTablas({"CabeCertiVald", "LineCertiVald"}),
            // medicines, natures, suppliers; treatments and their work copy
            P(4, "Medicamentos")
                .conTablas({"Medicamentos", "Naturaleza", "Proveedor"})
                .conColumnas(Fi::Tablas, {"ContadorHojas"}, "NumOrdenTrat", contadoresTratamiento),
            P(5, "Tratamientos").conTablas({"Tratamientos", "TempTratamientos"}),
            P(6, "indice NumReceta").conIndices("Tratamientos", {"NumReceta"}),
            // lines of an older table are not numbered in the treatment book yet
            P(7, "FecSupresion")
                .conColumnas(Fi::Explotacion, {"Tratamientos"}, "FecSupresion",
                             {cF("FecSupresion"), cD("NumOrden").ini(999999999.0), cD("NumHoja").ini(99999999.0)}),
            {8, "FechaFintrata", &pPaso08},
            {9, "fin de tratamientos", &pPaso09},
            {10, "TempTratamientos", &pVaciaTempTratamientos},
            P(11, "NumOrdenTrat").conColumnas(Fi::Tablas, {"ContadorHojas"}, "NumOrdenTrat", contadoresTratamiento),
            // cost items and their imputations
            P(14, "GastoComun")
                .conTablas({"GastoComun", "GastoVariable", "GastoExtraordinario", "ImpGastComun", "ImpGastExtra",
                            "ImpGastVari"}),
            // dam parameters; remarks of an older dam card
            P(16, "ParamMadres").conTablas({"ParamMadres", "HistFecSaneamientos", "HistFecPrimasMad"}),
            P(17, "Observaciones de CabMadres")
                .conColumnas(Fi::Explotacion, {"CabMadres"}, "Observaciones", {cM("Observaciones")}),
            {18, "GrupoPrimaSacri", &pPaso18},
            {19, "pCreaTempOrden", &pPaso19},
            // options of the farms (also 38 and 49)
            P(20, "Comunidad")
                .conColumnas(Fi::Empresas, {"Explotaciones"}, "Comunidad", {cT("Comunidad", 2).ini("00")}),
            // free movement documents, customer invoices, dam cards and calves
            P(23, "Peso de CabeSali").conColumnas(Fi::Explotacion, {"CabeSali"}, "Peso", {cD("Peso"), cD("Precio")}),
            P(24, "CFactura").conTablas({"CFactura", "LFactura"}),
            P(25, "RetenBase").conColumnas(Fi::Explotacion, {"CFactura"}, "RetenBase", {cT("RetenBase", 1).ini("N")}),
            P(26, "CabeSali")
                .conTablas({"CabeSali", "CabMadres", "CodAsoc", "LinMadres", "LinPrima", "LinSali", "LinSanea"}),
            P(38, "CertificaSN")
                .conColumnas(Fi::Empresas, {"Explotaciones"}, "CertificaSN", {cT("CertificaSN", 1).ini("N")}),
            // the exit work table keeps its rows' empty mark
            P(40, "seCertifica de LinGanTemp")
                .conColumnas(Fi::Trabajo, {"LinGanTemp"}, "seCertifica", {cT("seCertifica", 1).ini(QVariant())}),
            P(49, "AltaBajaSN")
                .conColumnas(Fi::Empresas, {"Explotaciones"}, "AltaBajaSN", {cT("AltaBajaSN", 1).ini("S")}),
            // counters and limits of each farm (also 54 and 65)
            P(50, "ContaReten").conColumnas(Fi::Tablas, {"TramosAltBaja"}, "ContaReten", {cT("ContaReten", 5)}),
            // registration certificate of an animal line
            P(51, "CausaCerti de Ganado").conColumnas(Fi::Explotacion, {"Ganado"}, "CausaCerti", marcaCertificado),
            P(52, "CausaCerti de HistGana").conColumnas(Fi::Explotacion, {"HistGana"}, "CausaCerti", marcaCertificado),
            P(54, "ContaCerti de TramosAltBaja")
                .conColumnas(Fi::Tablas, {"TramosAltBaja"}, "ContaCerti", {cT("ContaCerti", 5).ini("0")}),
            // certification mark of origins, animals, lines and certificate lines
            P(55, "seCertifica de Procedencias")
                .conColumnas(Fi::Tablas, {"Procedencias"}, "seCertifica", {cT("seCertifica", 1).ini("N")}),
            P(56, "seCertifica")
                .conColumnas(Fi::Explotacion,
                             {"Ganado", "HistGana", "CLineGan", "TempOrden", "LineBajCerti", "LineAltCerti"},
                             "seCertifica", {cT("seCertifica", 1).ini("N")}),
            {57, "pCreaContaCerti", &pPaso57},
            {58, "CabeAltCerti", &pPaso58},
            {59, "pCreaParametros", &pPaso59},
            P(60, "Nombre de Parametros").conColumnas(Fi::Tablas, {"Parametros"}, "Nombre", {cT("Nombre", 50)}),
            P(61, "Veterinario")
                .conColumnas(Fi::Explotacion, {"CabeAltCerti", "CabeBajCerti"}, "Veterinario",
                             {cT("Veterinario", 1), cT("NumRegVeter", 5), cF("FecRegVeter")}),
            {62, "CabeAltCertiVeter", &pPaso62},
            P(63, "UltCerVeter")
                .conColumnas(Fi::Tablas, {"ContaCerti"}, "UltCerVeter", {cT("UltCerVeter", 5).ini("00000")}),
            {64, "Fecha de LFactura", &pPaso64},
            P(65, "MesesMinBaja")
                .conColumnas(Fi::Tablas, {"TramosAltBaja"}, "MesesMinBaja",
                             {cT("MesesMinBaja", 5).ini("0"), cT("MesesMinAlta", 5).ini("0")}),
            {72, "CIF de Proveedor", &pPaso72},
            P(74, "CabeAyuPAC").conTablas({"CabeAyuPAC", "LineAyuPAC"}),
            {80, "textos de baja", &pCreaTextosBaja},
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
        // the upgrade merges every step in by its number
        for (const auto& u : kUnaTabla) l.append(P(u.numero, u.tabla).conTablas({u.tabla}));
        return l;
    }();
    return pasos;
}
