#include "schema/ActualizaEstructura.h"

#include <QElapsedTimer>
#include <algorithm>

#include "schema/ActualizaAnexos.h"
#include "schema/ActualizaAnimales.h"
#include "schema/ActualizaMaestros.h"
#include "schema/AvisoEstructura.h"
#include "schema/CargaFormularios.h"
#include "schema/LineaAnimal.h"
#include "schema/OperacionesEsquema.h"
#include "schema/PasosGrupos.h"
#include "platform/clsConexionBD.h"

namespace {

clsConexionBD* F() { return fConexionFichero(Fichero::Explotacion); }
clsConexionBD* F2() { return fConexionFichero(Fichero::Trabajo); }
clsConexionBD* E() { return fConexionFichero(Fichero::Empresas); }

bool fExiste(char fichero, const QString& tabla) {
    clsConexionBD* con = fConexionFichero(fichero);
    return con && fExisteTablaBD(*con, tabla);
}

// Adds the declared columns of the animal line (named from `origen`) to each of the tables
// that lacks them; each table by itself.
void pAnadeALinea(const QStringList& tablas, const QString& origen, const QStringList& columnas) {
    const QVector<clsColumnaDecl> cols = fColumnasDeclaradas(origen, columnas);
    for (const QString& t : tablas) fAnadeColumnasEn(Fichero::Explotacion, t, cols);
}

// Makes a column a Memo when it is not one yet (rows kept).
void pAMemo(char fichero, const QString& tabla, const QString& columna) {
    clsConexionBD* con = fConexionFichero(fichero);
    if (!con || !fExisteTablaBD(*con, tabla)) return;
    int tipo = 0, tamano = 0;
    if (fTipoColumnaBD(*con, tabla, columna, tipo, tamano) && tipo != TipoCampo::Memo)
        fCambiaTipoColumna(*con, tabla, columna, TipoCampo::Memo, 0);
}

// ---- inline steps of the driver ----

// 1. On the embedded back-end every history line carries the working farm's code.
void pPaso01() {
    const clsConexionesEsquema& c = fConexionesEsquema();
    if (c.esAccess && F()) fFijaCodigoExplotacion(*F(), QStringLiteral("HistGana"), c.codigoExplotacion);
}

const QStringList kLineaAnimal = {QStringLiteral("Ganado"), QStringLiteral("HistGana"),
                                  QStringLiteral("CLineGan"), QStringLiteral("TempOrden")};

// 13. Transport cost of the animal line. (The cost tables of this step belong to their group.)
void pPaso13() {
    if (!fExiste(Fichero::Explotacion, QStringLiteral("Ganado"))) return;
    pAnadeALinea(kLineaAnimal, QStringLiteral("HistGana"), {QStringLiteral("Transporte")});
}

// 21. Purchase columns of the animal line, index NumAbre of the census.
void pPaso21() {
    if (!fExiste(Fichero::Explotacion, QStringLiteral("Ganado"))) return;
    pAnadeALinea(kLineaAnimal, QStringLiteral("Ganado"),
                 {QStringLiteral("PesoCompra"), QStringLiteral("PrecioCompra"), QStringLiteral("TotalPeso"),
                  QStringLiteral("TotalImpor")});
    fAseguraIndices(QStringLiteral("Ganado"), {QStringLiteral("NumAbre")});
}

// 22. The dam's code on the animal line.
void pPaso22() {
    if (!fExiste(Fichero::Explotacion, QStringLiteral("Ganado"))) return;
    pAnadeALinea(kLineaAnimal, QStringLiteral("Ganado"), {QStringLiteral("CodMadre")});
}

// 41, 42. Exit work tables with an 18-character NumProvi: LinGanTemp is dropped together with
// LinGanTemp1 (their owners build them again with 20); a LinGanTemp1 left alone is widened.
void pPaso41() {
    clsConexionBD* con = F2();
    if (!con || !fExisteTablaBD(*con, QStringLiteral("LinGanTemp"))) return;
    int tipo = 0, tamano = 0;
    if (fTipoColumnaBD(*con, QStringLiteral("LinGanTemp"), QStringLiteral("NumProvi"), tipo, tamano) &&
        tipo == TipoCampo::Texto && tamano == 18) {
        fBorraTablaBD(*con, QStringLiteral("LinGanTemp"));
        fBorraTablaBD(*con, QStringLiteral("LinGanTemp1"));
    }
}

void pPaso42() {
    clsConexionBD* con = F2();
    if (!con || !fExisteTablaBD(*con, QStringLiteral("LinGanTemp1"))) return;
    int tipo = 0, tamano = 0;
    if (fTipoColumnaBD(*con, QStringLiteral("LinGanTemp1"), QStringLiteral("NumProvi"), tipo, tamano) &&
        tipo == TipoCampo::Texto && tamano == 18)
        fCambiaTipoColumna(*con, QStringLiteral("LinGanTemp1"), QStringLiteral("NumProvi"), TipoCampo::Texto, 20);
}

// 43. Width of the catalogue's table names and of the exit counter.
void pPaso43() {
    clsConexionBD* con = E();
    if (!con || !fExisteTablaBD(*con, QStringLiteral("Tablas"))) return;
    int tipo = 0, tamano = 0;
    if (fTipoColumnaBD(*con, QStringLiteral("Tablas"), QStringLiteral("Nombre"), tipo, tamano) &&
        !(tipo == TipoCampo::Texto && tamano == 20))
        fCambiaTipoColumna(*con, QStringLiteral("Tablas"), QStringLiteral("Nombre"), TipoCampo::Texto, 20);
    // The exit counter holds 18-digit numbers; older files declared 9 characters.
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (t && fExisteTablaBD(*t, QStringLiteral("ContadorBaja")) &&
        fTipoColumnaBD(*t, QStringLiteral("ContadorBaja"), QStringLiteral("UltGuiaBaj"), tipo, tamano) &&
        tipo == TipoCampo::Texto && tamano < 18)
        fCambiaTipoColumna(*t, QStringLiteral("ContadorBaja"), QStringLiteral("UltGuiaBaj"), TipoCampo::Texto, 18);
}

// 44 to 47. Remarks become Memo; indexes of the census and the history.
void pPaso44() {
    if (!fExiste(Fichero::Explotacion, QStringLiteral("Ganado"))) return;
    pAMemo(Fichero::Explotacion, QStringLiteral("Ganado"), QStringLiteral("Observa"));
    fAseguraIndices(QStringLiteral("Ganado"), {QStringLiteral("FechaAlt"), QStringLiteral("NumAbre")});
}

void pPaso45() { pAMemo(Fichero::Explotacion, QStringLiteral("CLineGan"), QStringLiteral("Observa")); }

void pPaso46() {
    if (!fExiste(Fichero::Explotacion, QStringLiteral("HistGana"))) return;
    pAMemo(Fichero::Explotacion, QStringLiteral("HistGana"), QStringLiteral("Observa"));
    fAseguraIndices(QStringLiteral("HistGana"),
                    {QStringLiteral("codigo"), QStringLiteral("FechaAlta"), QStringLiteral("FechaBaja")});
}

void pPaso47() {
    for (const QString& t : {QStringLiteral("HistPrimaGana"), QStringLiteral("HistSacriGana"),
                             QStringLiteral("TempOrden")})
        pAMemo(Fichero::Explotacion, t, QStringLiteral("Observa"));
}

// 48. Remarks of the exit-document header.
void pPaso48() { fAseguraColumnas(QStringLiteral("CCabeGan"), {QStringLiteral("Observa")}); }

// 53. A renumbering work table of an older layout is dropped; its owner builds it again.
void pPaso53() {
    if (fFaltaColumna(Fichero::Explotacion, QStringLiteral("TempOrden"), QStringLiteral("CausaCerti")))
        fBorraTablaBD(*F(), QStringLiteral("TempOrden"));
}

// 97. The progress notice is closed.
void pPaso97() { pCierraAvisoEstructura(); }

// 101. The function Meses (the whole months between two dates, fMeses) that the queries call for
// ages and months on the farm: on the server it lives in the database's public schema, which
// every connection searches; the embedded back-end registers it on each connection.
void pPaso101() {
    clsConexionBD* f = F();
    if (!f || f->fMotor() != MotorBD::PostgreSQL) return;
    if (f->fExiste(QStringLiteral("SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                  "WHERE n.nspname = 'public' AND p.proname = 'meses'")))
        return;
    fEjecutaEsquema(*f, QStringLiteral(
        "CREATE OR REPLACE FUNCTION public.meses(desde timestamp, hasta timestamp) RETURNS integer "
        "LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN desde IS NULL OR hasta IS NULL THEN NULL "
        "WHEN CAST(hasta AS date) < CAST(desde AS date) THEN 0 "
        "ELSE CAST((EXTRACT(YEAR FROM hasta) - EXTRACT(YEAR FROM desde)) * 12 + EXTRACT(MONTH FROM hasta) - "
        "EXTRACT(MONTH FROM desde) - CASE WHEN EXTRACT(DAY FROM hasta) < EXTRACT(DAY FROM desde) THEN 1 ELSE 0 END "
        "AS integer) END $$"));
}

// 104. The farm's totals and a guide's entry lines, each through an index of the rows it
// reads alone (once an older census has its Provisional column); the plain indices over the
// same columns that an earlier upgrade made, which the server took for look-ups by animal, go.
void pPaso104() {
    clsConexionBD* f = F();
    if (!f) return;
    if (fExisteTablaBD(*f, QStringLiteral("Ganado")) &&
        !fFaltaColumna(Fichero::Explotacion, QStringLiteral("Ganado"), QStringLiteral("Provisional"))) {
        fBorraIndice(*f, QStringLiteral("Ganado"), QStringLiteral("Totales"));
        fAseguraIndices(QStringLiteral("Ganado"), {QStringLiteral("Censados")});
    }
    if (fExisteTablaBD(*f, QStringLiteral("HistGana"))) {
        fBorraIndice(*f, QStringLiteral("HistGana"), QStringLiteral("GuiaAlta"));
        fAseguraIndices(QStringLiteral("HistGana"), {QStringLiteral("GuiaEntrada")});
    }
}

// 105. An exit guide's animals in the census, its lines in the history and in the exit
// documents; an entry guide's animals in the census.
void pPaso105() {
    if (fExiste(Fichero::Explotacion, QStringLiteral("Ganado")))
        fAseguraIndices(QStringLiteral("Ganado"), {QStringLiteral("GuiaSalida"), QStringLiteral("GuiaEntrada")});
    for (const QString& t : {QStringLiteral("HistGana"), QStringLiteral("CLineGan")})
        if (fExiste(Fichero::Explotacion, t)) fAseguraIndices(t, {QStringLiteral("GuiaSalida")});
}

// 106. An exit document's lines by the document's number.
void pPaso106() {
    if (fExiste(Fichero::Explotacion, QStringLiteral("CLineGan")))
        fAseguraIndices(QStringLiteral("CLineGan"), {QStringLiteral("Documento")});
}

// 107. Every attribute of the animal's line that a table of the line declares and its file
// lacks, each from its table's own declaration: an attribute added to the line reaches the
// files here, and a column of the line lost from one table is made again.
void pPaso107() {
    for (const clsTablaLineaAnimal& t : fTablasLineaAnimal()) {
        QStringList columnas;
        for (const clsColumnaAnimal& a : fColumnasAnimal())
            if (const char* n = a.fNombre(t.nombres)) columnas << QString::fromLatin1(n);
        fAseguraColumnas(QString::fromLatin1(t.tabla), columnas);
    }
}

}  // namespace

void pCreaTablasBase() {
    for (const clsTablaDecl& t : fTablasDeclaradas())
        if (t.base) fAseguraTabla(t.nombre);
}

void pArreglaContadores() {
    struct Arreglo {
        char fichero;
        const char* tabla;
        const char* columna;
        double de, a;
    };
    static const Arreglo arreglos[] = {{Fichero::Explotacion, "HistGana", "NumHoja", 0, 99999},
                                       {Fichero::Explotacion, "Ganado", "NumHojCens", 0, 99999},
                                       {Fichero::Empresas, "Explotaciones", "UltimoNumeroPagina", 0, 1},
                                       {Fichero::Tablas, "ContadorHojas", "UltHoja", 0, 1}};
    for (const Arreglo& a : arreglos) {
        clsConexionBD* con = fConexionFichero(a.fichero);
        const QString tabla = QString::fromLatin1(a.tabla);
        if (!con || !fExisteTablaBD(*con, tabla)) continue;
        fEjecutaEsquema(*con, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                  .arg(fTablaCalificada(*con, tabla), QString::fromLatin1(a.columna)),
                        {a.a, a.de});
    }
}

// The steps of the table groups, merged in by their numbers.
static QVector<clsPasoEstructura> fConGrupos(QVector<clsPasoEstructura> pasos) {
    pasos += fPasosGrupos();
    std::stable_sort(pasos.begin(), pasos.end(), [](const auto& a, const auto& b) { return a.numero < b.numero; });
    return pasos;
}

const QVector<clsPasoEstructura>& fPasosEstructura() {
    // Steps 3 to 11, 14 to 20, 23 to 36, 38, 40, 49 to 52, 54 to 81, 82, 84, 85, 87, 91 to 95
    // and 99 belong to the table groups that add their procedures here: a group declares its
    // tables (Esquema.cpp) and adds its steps: {number, name, procedure}, or the tables, columns
    // and indexes a step makes when missing, as data (clsPasoEstructura).
    static const QVector<clsPasoEstructura> pasos = fConGrupos({
        {0, "pCreaTablasBase", &pCreaTablasBase},
        {1, "IdExp de HistGana", &pPaso01},
        {2, "pArreglaContadores", &pArreglaContadores},
        // exit weights
        clsPasoEstructura(12, "PesosSalida").conTablas({"PesosSalida"}),
        {13, "Transporte", &pPaso13},
        {21, "PesoCompra", &pPaso21},
        {22, "CodMadre", &pPaso22},
        // pen periods
        clsPasoEstructura(37, "Corrales").conTablas({"Corrales"}),
        clsPasoEstructura(39, "indice Codigo de Ganado").conIndices("Ganado", {"Codigo"}),
        {41, "LinGanTemp", &pPaso41},
        {42, "LinGanTemp1", &pPaso42},
        {43, "Tablas.Nombre", &pPaso43},
        {44, "Observa de Ganado", &pPaso44},
        {45, "Observa de CLineGan", &pPaso45},
        {46, "Observa de HistGana", &pPaso46},
        {47, "Observa de las primas", &pPaso47},
        {48, "Observa de CCabeGan", &pPaso48},
        {53, "TempOrden", &pPaso53},
        {83, "pAnadeCamposVarios", &pAnadeCamposVarios},
        {86, "pAnadeCamposAsociacion", &pAnadeCamposAsociacion},
        {88, "pAnadeCamposGanancia", &pAnadeCamposGanancia},
        {89, "pAnadeIdExpTablas", &pAnadeIdExpTablas},
        {90, "pActualizaEstructuraAnexos", &pActualizaEstructuraAnexos},
        {96, "pActualizaEstructuraMaestros", &pActualizaEstructuraMaestros},
        {97, "cierre del aviso", &pPaso97},
        {98, "pCargaFormularios", &pCargaFormularios},
        // the register numbers of the history, read by every new line
        clsPasoEstructura(100, "indice NumRegis de HistGana").conIndices("HistGana", {"NumRegis"}),
        {101, "funcion Meses", &pPaso101},
        // the weighing codes, read by every new weighing
        clsPasoEstructura(102, "indice Cod de Pesadas").conIndices("Pesadas", {"Cod"}),
        // the exit-document lines, found by animal code
        clsPasoEstructura(103, "indice Codigo de CLineGan").conIndices("CLineGan", {"Codigo"}),
        {104, "indices de los totales del censo y de las entradas por guia", &pPaso104},
        {105, "indices de las guias del censo y de las salidas del historico", &pPaso105},
        {106, "indice de los documentos de salida", &pPaso106},
        {107, "columnas de la linea del animal", &pPaso107},
    });
    return pasos;
}

void pActualizaEstructura(clsAvisos& avisos) {
    if (!fConexionesEsquema().fCompletas()) {
        qCWarning(lcEsquema) << "pActualizaEstructura sin las conexiones de la explotación";
        return;
    }
    // in the order of their numbers (fPasosEstructura merges the groups' steps in by them)
    const QVector<clsPasoEstructura>& pasos = fPasosEstructura();
    pIniciaCacheEsquema();
    for (int i = 0; i < pasos.size(); ++i) {
        pAvanzaAvisoEstructura(i, pasos.size());
        QElapsedTimer reloj;
        reloj.start();
        pasos[i].pEjecuta(avisos);
        qCDebug(lcEsquema) << "paso" << pasos[i].numero << pasos[i].nombre << reloj.elapsed() << "ms";
    }
    pTerminaCacheEsquema();
    pCierraAvisoEstructura();
}
