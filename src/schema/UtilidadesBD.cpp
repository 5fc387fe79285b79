#include "schema/UtilidadesBD.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include "schema/OperacionesEsquema.h"
#include "schema/PasosGrupos.h"
#include "schema/TablasPrimas.h"
#include "common/CarpetasPrimas.h"
#include "platform/TextoFuente.h"

namespace {


const QRegularExpression& fPatronFiches() {
    static const QRegularExpression re(S("^fiches([0-9]{2})\\.db$"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString fCodigoDe(const QString& fichero) { return fPatronFiches().match(fichero).captured(1); }

// Widens the text columns to 18 characters, rows kept; each column by itself, all or nothing.
bool fAmplia(clsConexionBD& con, const QString& tabla, const QStringList& columnas) {
    bool ok = true;
    for (const QString& c : columnas) {
        int tipo = 0, tamano = 0;
        if (!fTipoColumnaBD(con, tabla, c, tipo, tamano) || (tipo == TipoCampo::Texto && tamano >= 18)) continue;
        ok = fCambiaTipoColumna(con, tabla, c, TipoCampo::Texto, 18) && ok;
    }
    return ok;
}

// Keys the table on `campos` unless its key holds them already.
bool fClave(clsConexionBD& con, const QString& tabla, const QStringList& campos) {
    const QStringList actual = fCamposIndiceBD(con, tabla, S("PrimaryKey"));
    bool tiene = !actual.isEmpty();
    for (const QString& c : campos) tiene = tiene && actual.contains(c, Qt::CaseInsensitive);
    return tiene || fCambiaClave(con, tabla, campos);
}

bool pAmpliaGanado(clsConexionBD& f) {
    if (!fExisteTablaBD(f, S("Ganado"))) return true;
    fAnadeColumnas(f, S("Ganado"), {cT("Provisional", 1).ini("A")});
    return fAmplia(f, S("Ganado"), {S("GuiaAlta"), S("GuiaBaja")});
}

bool pAmpliaHistGana(clsConexionBD& f) {
    if (!fExisteTablaBD(f, S("HistGana"))) return true;
    const QString q = fTablaCalificada(f, S("HistGana"));
    const QString ultimos = f.fMotor() == MotorBD::PostgreSQL ? S("right(trim(Codigo), 4)") : S("substr(trim(Codigo), -4)");
    bool ok = true;
    if (!fExisteColumnaBD(f, S("HistGana"), S("NumAbre")))
        ok = fAnadeColumnas(f, S("HistGana"), {cT("NumAbre", 10)}, {S("UPDATE %1 SET NumAbre = %2").arg(q, ultimos)});
    ok = fAnadeColumnas(f, S("HistGana"), {cT("ClavControl", 10)}) && ok;
    return fAmplia(f, S("HistGana"), {S("GuiaAlta"), S("GuiaBaja")}) && ok;
}

bool pAmpliaCCabeGan(clsConexionBD& f) {
    if (!fExisteTablaBD(f, S("CCabeGan"))) return true;
    return fAmplia(f, S("CCabeGan"), {S("NumProvi")}) &&
           fClave(f, S("CCabeGan"), {S("NumProvi"), S("Anio"), S("Explotacion")});
}

bool pAmpliaCLineGan(clsConexionBD& f) {
    if (!fExisteTablaBD(f, S("CLineGan"))) return true;
    return fAmplia(f, S("CLineGan"), {S("NumProvi"), S("GuiaAlta"), S("GuiaBaja")}) &&
           fClave(f, S("CLineGan"), {S("NumProvi"), S("Anio"), S("Codigo")});
}

bool pBorraTempOrden(clsConexionBD& f) { return !fExisteTablaBD(f, S("TempOrden")) || fBorraTablaBD(f, S("TempOrden")); }

bool fCreaDeclarada(clsConexionBD& con, const char* nombre) {
    const clsTablaDecl* d = fTablaDeclarada(S(nombre));
    if (!d) return false;
    if (!fCreaTabla(con, *d)) return false;
    if (!d->catalogo.vacia()) fInsertaFilaCatalogo(d->catalogo);
    return true;
}

bool pCreaHistPrimaGanaFiches(clsConexionBD& f) { return fCreaDeclarada(f, "HistPrimaGana"); }
bool pCreaHistSacriGanaFiches(clsConexionBD& f) { return fCreaDeclarada(f, "HistSacriGana"); }

// One table step over every farm file; false when a file is missing or cannot be opened.
bool fPorFichero(const QString& carpeta, const clsAvisoUtilidad& aviso, bool (*paso)(clsConexionBD&)) {
    const QStringList ficheros = fFicherosExplotacion(carpeta);
    if (aviso.progreso) aviso.progreso(0, qMax(1, int(ficheros.size())));
    if (ficheros.isEmpty()) return false;
    int hechos = 0;
    for (const QString& fichero : ficheros) {
        clsConexionBD f;
        if (!f.fAbreBD(QDir(carpeta).filePath(fichero))) return false;
        paso(f);
        f.pCierraBD();
        if (aviso.progreso) aviso.progreso(++hechos, int(ficheros.size()));
        if (aviso.descripcion) aviso.descripcion(QDir::toNativeSeparators(QDir(carpeta).filePath(fichero)));
    }
    return true;
}

// Missing rows of a group table, by code; false (and the message in `errores`) when one cannot be written.
bool fFilasGrupo(const char* tabla, const char* error, QStringList& errores) {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    const clsTablaDecl* d = fTablaDeclarada(S(tabla));
    if (!t || !d || !fExisteTablaBD(*t, S(tabla))) return false;
    const QString q = fTablaCalificada(*t, S(tabla));
    QStringList columnas, marcas;
    for (const clsColumnaDecl& c : d->columnas) {
        columnas << c.nombre;
        marcas << S("?");
    }
    bool ok = true;
    for (const QVariantList& fila : d->semillas) {
        if (t->fExiste(S("SELECT Codigo FROM %1 WHERE Codigo = ?").arg(q), {fila.value(0)})) continue;
        if (!fEjecutaEsquema(*t, S("INSERT INTO %1 (%2) VALUES (%3)").arg(q, columnas.join(S(", ")), marcas.join(S(", "))),
                             fila)) {
            errores << S(error);
            ok = false;
        }
    }
    return ok;
}

// The bands of the slaughter premium of each farm that lacks them.
bool fBandasPorExplotacion(QStringList& errores) {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (!t || !fExisteTablaBD(*t, S("GrupoPrimaSacri"))) return false;
    const QString q = fTablaCalificada(*t, S("GrupoPrimaSacri"));
    // Farms that cannot be read get no bands: the run is not reported as done.
    bool ok = false;
    const QStringList codigos = fCodigosExplotaciones(&ok);
    if (!ok) errores << S("Error en Tabla de Grupos de Primas de Sacrificio");
    for (const QString& codigo : codigos)
        for (const QVariantList& banda : fBandasPrimaSacri()) {
            if (t->fExiste(S("SELECT Codigo FROM %1 WHERE Empresa = ? AND Codigo = ?").arg(q), {codigo, banda.value(0)}))
                continue;
            if (!fEjecutaEsquema(*t, S("INSERT INTO %1 (Codigo, MesDesde, MesHasta, Descripcion, Abreviatura, Empresa) "
                                       "VALUES (?, ?, ?, ?, ?, ?)")
                                         .arg(q),
                                 QVariantList(banda) << codigo)) {
                errores << S("Error en Tabla de Grupos de Primas de Sacrificio");
                ok = false;
            }
        }
    return ok;
}

// The counter row of each farm file for the current year, when missing.
bool pCreaContadoresExpedientes(const char* tabla, const QStringList& codigos, const clsAvisoUtilidad& aviso,
                                QStringList& errores) {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    if (!t || !fExisteTablaBD(*t, S(tabla))) return false;
    const QString q = fTablaCalificada(*t, S(tabla));
    const QString anio = QString::number(QDate::currentDate().year());
    bool ok = true;
    int hechos = 0;
    for (const QString& codigo : codigos) {
        if (aviso.descripcion) aviso.descripcion(codigo);
        if (!t->fExiste(S("SELECT Explotacion FROM %1 WHERE Explotacion = ? AND Anio = ?").arg(q), {codigo, anio}) &&
            !fEjecutaEsquema(*t, S("INSERT INTO %1 (Explotacion, Anio, UltExpediente) VALUES (?, ?, ?)").arg(q),
                             {codigo, anio, QString(18, QLatin1Char('0'))})) {
            errores << S("Error en Tabla de Contadores de Expedientes de Sacrificio");
            ok = false;
        }
        if (aviso.progreso) aviso.progreso(++hechos, qMax(1, int(codigos.size())));
    }
    return ok;
}

}  // namespace

QStringList fFicherosExplotacion(const QString& carpetaDatos) {
    QStringList r;
    for (const QString& f : QDir(carpetaDatos).entryList(QDir::Files, QDir::Name))
        if (fPatronFiches().match(f).hasMatch()) r << f;
    return r;
}

bool pCreaCarpetasPrimas(const QString& carpetaDatos, const QString& nombre, const QStringList& codigos) {
    const QDir base(fBaseCarpetasPrimas(carpetaDatos));
    bool ok = QDir().mkpath(base.filePath(nombre)) && QDir().mkpath(base.filePath(S("CopiaPri/") + nombre));
    for (const QString& codigo : codigos)
        if (QRegularExpression(S("^[0-9]{2}$")).match(codigo).hasMatch()) ok = fCreaCarpetasPrimas(carpetaDatos, codigo, nombre) && ok;
    return ok;
}

namespace {
// The exit-document counter's last guide widened to 18 characters.
bool pAmpliaContadorBaja() {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    return t && (!fExisteTablaBD(*t, S("ContadorBaja")) || fAmplia(*t, S("ContadorBaja"), {S("UltGuiaBaj")}));
}
// The farms' book type.
bool pAnadeTipoLibro() { return fAnadeColumnasEn(Fichero::Empresas, S("Explotaciones"), {cT("TipoLibro", 1)}); }
// The application counters of the two premiums.
void pCreaConExptesSacri() { fAseguraTabla(S("ConExptesSacri")); }
void pCreaConExptesMa() { fAseguraTabla(S("ConExptesMa")); }
}  // namespace

bool fConvierteBasesDatos(const QString& carpetaDatos, QStringList& errores, const clsAvisoUtilidad& aviso) {
    errores.clear();
    const QString carpeta = carpetaDatos.trimmed();
    QStringList codigos;
    for (const QString& f : fFicherosExplotacion(carpeta)) codigos << fCodigoDe(f);

    // 1. The exit work tables of the working farm are made again by their owners.
    if (clsConexionBD* f2 = fConexionFichero(Fichero::Trabajo))
        for (const char* t : {"LinGanTemp", "LinGanTemp1"})
            if (fExisteTablaBD(*f2, S(t))) fBorraTablaBD(*f2, S(t));

    // 2. Table steps; each runs while the ones before went through.
    bool bien = fPorFichero(carpeta, aviso, &pAmpliaGanado);
    if (bien) bien = fPorFichero(carpeta, aviso, &pAmpliaHistGana);
    if (bien) bien = fPorFichero(carpeta, aviso, &pAmpliaCCabeGan);
    if (bien) bien = fPorFichero(carpeta, aviso, &pAmpliaCLineGan);
    if (bien) bien = fPorFichero(carpeta, aviso, &pBorraTempOrden);
    if (aviso.ocultaProgreso) aviso.ocultaProgreso();
    if (bien) bien = pAmpliaContadorBaja();
    if (bien) bien = pAnadeTipoLibro();
    if (bien) {
        pCreaTablasPrimas();
        pCreaConExptesSacri();
        pCreaConExptesMa();
    }
    if (bien) bien = fPorFichero(carpeta, aviso, &pCreaHistPrimaGanaFiches);
    if (bien) pCreaCarpetasPrimas(carpeta, S("PrimasMa"), codigos);
    if (bien) bien = fPorFichero(carpeta, aviso, &pCreaHistSacriGanaFiches);
    if (bien) pCreaCarpetasPrimas(carpeta, S("PrimasSa"), codigos);

    // 5. Catalogue rows of the new tables (the rows already there are kept). The history's row
    // keeps the key texts the upgrade gives it with the history's key.
    for (const char* t : {"ConExptesMa", "ConExptesSacri", "GrupoPrimaMacho", "GrupoPrimaMaTra", "GrupoPrimaSacri",
                          "GrupoRetencion", "HistPrimaGana", "HistSacriGana"})
        if (const clsTablaDecl* d = fTablaDeclarada(S(t)); d && !d->catalogo.vacia()) fInsertaFilaCatalogo(d->catalogo);
    // 6. Farms without a book type take the general one.
    if (clsConexionBD* e = fConexionFichero(Fichero::Empresas); e && fExisteColumnaBD(*e, S("Explotaciones"), S("TipoLibro")))
        fEjecutaEsquema(*e, S("UPDATE %1 SET TipoLibro = 'A' WHERE TipoLibro IS NULL OR TipoLibro = ''")
                                .arg(fTablaCalificada(*e, S("Explotaciones"))));
    // 7. First rows of the group tables.
    bien = fFilasGrupo("GrupoPrimaMacho", "Error en Tabla de Grupos de Prima Machos Bovinos", errores) && bien;
    bien = fBandasPorExplotacion(errores) && bien;
    bien = fFilasGrupo("GrupoPrimaMaTra", "Error en Tabla de Grupos de Prima Machos por Tramos", errores) && bien;
    bien = fFilasGrupo("GrupoRetencion", "Error en Tabla de Grupos de Retención", errores) && bien;
    // 8. Application counters.
    bien = pCreaContadoresExpedientes("ConExptesSacri", codigos, aviso, errores) && bien;
    bien = pCreaContadoresExpedientes("ConExptesMa", codigos, aviso, errores) && bien;
    return bien;
}
