#include "schema/ActualizaMaestros.h"

#include <optional>
#include <algorithm>

#include "platform/UnidadTrabajo.h"
#include "schema/OperacionesEsquema.h"
#include "common/Avisos.h"
#include "platform/TextoFuente.h"

namespace {


clsConexionBD* F() { return fConexionFichero(Fichero::Explotacion); }
clsConexionBD* E() { return fConexionFichero(Fichero::Empresas); }

// Columns added under one guard column; each table by itself.
void pColumnas(char fichero, const QString& tabla, const QString& guarda, const QVector<clsColumnaDecl>& columnas) {
    if (fFaltaColumna(fichero, tabla, guarda)) fAnadeColumnasEn(fichero, tabla, columnas);
}

}  // namespace

// ---- master tables ----

void pAnadeCamposMedicamentos() {
    pColumnas(Fichero::Tablas, S("Medicamentos"), S("Administrar"),
              {cD("Administrar"), cD("TotalEnvase"), cT("Preventivo", 1)});
}

void pCreaGrupoMed(const QString& nombre) {
    if (nombre.compare(QLatin1String("GrupoMed"), Qt::CaseInsensitive) == 0) {
        fAseguraTabla(S("GrupoMed"));
        return;
    }
    // Under another name: the same layout and catalogue row.
    const clsTablaDecl* d = fTablaDeclarada(S("GrupoMed"));
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (!d || !t) return;
    clsTablaDecl otra = *d;
    otra.nombre = nombre;
    otra.catalogo.nombre = nombre;
    if (fCreaTabla(*t, otra)) fInsertaFilaCatalogo(otra.catalogo);
}

void pAnadeCamposMataderos() {
    fAseguraColumnas(S("Mataderos"), {S("CEA")});
    pColumnas(Fichero::Tablas, S("Proveedor"), S("Tipo"), {cT("Tipo", 4), cT("Movil", 12), cT("mail", 50)});
}

void pCreaTipoProv(clsAvisos& avisos) {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (!t || fExisteTablaBD(*t, S("TipoProv"))) return;
    if (!fAseguraTabla(S("TipoProv")))
        avisos.pAnadeCaja(t->fUltimaDescripcion().isEmpty() ? S("Error al crear la tabla TipoProv")
                                                            : t->fUltimaDescripcion(),
                          Icono::Error);
}

void pAnadeHuellaVeterinarios() { fAseguraColumnas(S("Veterinarios"), {S("Huella")}); }

void pCreaRazaTra() {
    // Each of the two tables is made when it is missing, so that a failure of the second one
    // is made good at the next run.
    fAseguraTabla(S("RazaTra"));
    fAseguraTabla(S("TipoAnimal"));
    fAseguraColumnas(S("Ganado"), {S("RazaTrabajo"), S("TipoAnimal")});
}

void pCreaRomaneo() {
    fAseguraTabla(S("Romaneo"));
    fAseguraColumnas(S("PesosSalida"), {S("PrecioKiloC")});
}

void pCreaTipoPienso() { fAseguraTabla(S("TipoPienso")); }
void pCreaDatosTipoPienso() { fAseguraTabla(S("DatosTipoPienso")); }

void pCreaTipoCanal() {
    fAseguraTabla(S("TipoCanal"));
    fAseguraColumnas(S("RazaTra"), {S("TipoCanal")});
    fAseguraColumnas(S("Causas"), {S("EsMuerte")});
}

void pActualizaEstructuraMaestros(clsAvisos& avisos) {
    pAnadeCamposMedicamentos();
    pCreaGrupoMed(S("GrupoMed"));
    pAnadeCamposMataderos();
    pCreaTipoProv(avisos);
    pAnadeHuellaVeterinarios();
    pCreaRazaTra();
    pCreaRomaneo();
    pCreaTablasGastos();
    pCreaTipoPienso();
    pCreaDatosTipoPienso();
    pCreaTipoCanal();
    // 12. On the embedded back-end every census row carries the working farm's code.
    const clsConexionesEsquema& c = fConexionesEsquema();
    if (c.esAccess && F()) fFijaCodigoExplotacion(*F(), S("Ganado"), c.codigoExplotacion);
    pActualizaEmpresas(avisos);
}

// ---- cost and income structure ----

void pCreaTablasGastos() {
    const char F_ = Fichero::Explotacion;
    const QStringList itemsCoste = {S("GastoVariable"), S("GastoComun"), S("GastoExtraordinario")};
    fAseguraTabla(S("GrupoGastos"));
    fAseguraTabla(S("SubGrupoGastos"));
    for (const QString& t : itemsCoste) pColumnas(F_, t, S("Grupo"), {cT("Grupo", 4)});
    fAseguraTabla(S("IngresosFecha"));
    fAseguraTabla(S("ImporteIngresosFecha"));
    for (const QString& t : itemsCoste) pColumnas(F_, t, S("TipoGasto"), {cT("TipoGasto", 1).ini("F")});
    pColumnas(F_, S("GastoExtraordinario"), S("Temporal"), {cT("Temporal", 1).ini("N")});
    fAseguraColumnas(S("IngresosFecha"), {S("Temporal")});
    fAseguraTabla(S("GastosFecha"));
    fAseguraTabla(S("IngresoFechaTemp"));
    for (const QString& t : itemsCoste) pColumnas(F_, t, S("Liquidacion"), {cT("Liquidacion", 1).ini("S")});
    fAseguraColumnas(S("IngresosFecha"), {S("Liquidacion")});
    fAseguraColumnas(S("GastosFecha"), {S("Liquidacion")});
    pColumnas(F_, S("GastoVariable"), S("Excluye"), {cT("Excluye", 1).ini("N")});
    fAseguraTabla(S("IngresoConstante"));
    fAseguraTabla(S("ImpIngresoConstante"));
}

// ---- farms file ----

void pCargaEmpresas(clsAvisos& avisos) {
    clsConexionBD* e = E();
    if (!e || !fExisteTablaBD(*e, S("Empresa")) || !fExisteTablaBD(*e, S("Explotaciones"))) return;
    QVector<QVector<QVariant>> granjas;
    long filas = 0;
    bool ok = e->fDameMatriz(S("SELECT Id, Nombre, Cif_Explotacion FROM %1 WHERE Id <> '99'")
                                 .arg(fTablaCalificada(*e, S("Explotaciones"))),
                             granjas, filas);
    // Farms by their number, the code padded to two characters.
    std::sort(granjas.begin(), granjas.end(), [](const auto& a, const auto& b) {
        return a.value(0).toString().trimmed().toInt() < b.value(0).toString().trimmed().toInt();
    });
    // One transaction: a failure leaves the company rows as they were. The rows of farms that
    // still exist are updated in place, so their other columns keep their values.
    const QString q = fTablaCalificada(*e, S("Empresa"));
    std::optional<UnidadTrabajo> unidad;
    if (ok) unidad.emplace(*e);
    ok = ok && unidad->fValida();
    const bool enTransaccion = ok;
    QStringList codigos = {S("99")};
    for (const auto& g : granjas) {
        if (!ok) break;
        const QString id = g.value(0).toString().trimmed();
        const QString codigo = id.size() < 2 ? id.rightJustified(2, QLatin1Char('0')) : id;
        if (codigo == QLatin1String("99")) continue;
        codigos << codigo;
        const QVariantList datos = {g.value(1).toString().left(40), g.value(2).toString(), S("Tablas"),
                                    S("Fiches") + codigo, codigo};
        if (e->fExiste(S("SELECT Codigo FROM %1 WHERE Codigo = ?").arg(q), {codigo}))
            ok = fEjecutaEsquema(*e, S("UPDATE %1 SET Nombre = ?, NIF = ?, BD = ?, AuxBD = ? WHERE Codigo = ?").arg(q),
                                 datos);
        else
            ok = fEjecutaEsquema(*e, S("INSERT INTO %1 (Nombre, NIF, BD, AuxBD, Codigo) VALUES (?, ?, ?, ?, ?)").arg(q),
                                 datos);
    }
    if (ok) {
        QStringList marcas;
        QVariantList valores;
        for (const QString& c : codigos) {
            marcas << S("?");
            valores << c;
        }
        ok = fEjecutaEsquema(*e, S("DELETE FROM %1 WHERE Codigo NOT IN (%2)").arg(q, marcas.join(S(", "))), valores);
    }
    if (enTransaccion) ok = fTerminaUnidad(*unidad, ok);
    if (!ok)
        avisos.pAnade(e->fUltimaDescripcion() + S("\nOcurrió un error en la inicialización de empresas\n"
                                                  "Póngase en contacto con su distribuidor de Software."),
                      S("Atención"), Icono::Error, S("pCargaEmpresas"));
}

void pCreaTablasSistema(clsAvisos& avisos) {
    clsConexionBD* e = E();
    for (const char* t : {"Formulario", "ParamEmpUsu", "Parametro", "ParametroEmpresa", "ParametroForm",
                          "ParametroUsuario", "GridLayouts"}) {
        if (!fAseguraTabla(S(t))) {
            avisos.pAnade(e ? e->fUltimaDescripcion() : QString(), S("Atención"), Icono::Error);
            return;
        }
    }
}

void pActualizaEmpresas(clsAvisos& avisos) {
    clsConexionBD* e = E();
    if (!e) return;
    // 1. Accounting periods of the farm.
    if (!fAseguraTabla(S("PeriodosConta"))) {
        avisos.pAnade(S("Ocurrío un error en la creación de las nuevas tablas de Periodos"), S("Atención"),
                      Icono::Error);
        return;
    }
    // 2. Company table with database names: on the run that adds them the company rows are
    // built from the farms.
    if (fFaltaColumna(Fichero::Empresas, S("Empresa"), S("BD"))) {
        if (fAseguraColumnas(S("Empresa"), {S("BD"), S("AuxServidor"), S("AuxBD"), S("AuxLogin"), S("AuxPassword")}))
            pCargaEmpresas(avisos);
    }
    // The counter of the articles' EAN-13 codes.
    if (fFaltaColumna(Fichero::Empresas, S("Empresa"), S("CaminoFic"))) fAseguraColumnas(S("Empresa"), {S("CaminoFic")});
    // The system tables are made whenever one is missing (not only on that run), so that a
    // table that failed once is made at a later run.
    pCreaTablasSistema(avisos);
    if (fExisteTablaBD(*e, S("Parametro"))) {
        const clsTablaDecl* p = fTablaDeclarada(S("Parametro"));
        const QString q = fTablaCalificada(*e, S("Parametro"));
        if (p && !p->semillas.isEmpty() &&
            !e->fExiste(S("SELECT Codigo FROM %1 WHERE Codigo = 'FormParametros'").arg(q)))
            fEjecutaEsquema(*e, S("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                    .arg(q, p->columnasSemilla.join(S(", "))),
                            p->semillas.first());
    }
    // 3. The per-user mark is cleared at every run.
    if (fExisteTablaBD(*e, S("Usuarios")))
        fEjecutaEsquema(*e, S("UPDATE %1 SET Reserva = '' WHERE Reserva IS NULL OR Reserva <> ''")
                                .arg(fTablaCalificada(*e, S("Usuarios"))));
    // 4. No-permissions flag of the forms catalogue.
    fAseguraColumnas(S("Formulario"), {S("SinPermisos")});
}
