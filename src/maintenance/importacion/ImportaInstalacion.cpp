/*
 * Brings a source installation in through stages that build on each other: fCargaEmpresas replaces
 * the farms, fCargaTablas reads that farm list back to fill the tables kept per farm, and a last
 * loop hands each farm's file to pTraspasaFiches. The first two share one path: fAdjuntaOrigen
 * attaches the source to the destination's own connection, so one INSERT ... SELECT can copy
 * between them, fEjecutaEnUnidad runs the statements as one unit, and fTerminaEtapa writes the
 * marker. Those markers are the memory between runs, and fImportaInstalacion looks for them before
 * it starts a stage. It also turns a stage's tFalloImportacion into a message.
 */
#include "maintenance/importacion/ImportaInstalacion.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <memory>

#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "maintenance/importacion/TraspasaFiches.h"
#include "platform/Cp1252.h"
#include "platform/LectorAccess.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/ConvierteOrigen.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));

// NN of a farm's Id ("3" -> "03"); "" for an Id that is no farm number.
QString fCodigoDeId(const QString& id) {
    // Only 0 to 99 passes, since the code has to fit two digits: " 7 " gives "07", while "100",
    // "-1" and "A1" give "".
    bool ok = false;
    const int n = id.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 99) return QString();
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Placeholders for a VALUES list: 3 gives "?, ?, ?". The number has to match the count of bound
// values at the call.
QString fMarcas(int n) {
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// Returns false so that a caller can record the failure and leave in one return statement.
bool fFalla(tFalloImportacion& fallo, const QString& mensaje, const QString& texto) {
    fallo.mensaje = mensaje;
    fallo.texto = texto;
    return false;
}

// The end of a stage whose unit ended `ok` (else `error`): its marker written, or why not.
bool fTerminaEtapa(bool ok, const QString& error, const QString& mensaje, const QString& marcador,
                   const QString& texto, tFalloImportacion& fallo) {
    if (!ok) return fFalla(fallo, mensaje, error);
    // Written only after the unit has been confirmed, so a marker found by a later run means that
    // the rows are in.
    if (!fEscribeMarcador(marcador, texto))
        return fFalla(fallo, S("No se ha podido escribir el fichero ") + marcador, QString());
    return true;
}

// The source's file `base` ("Empresas", "Tablas"; `fichero` its name in the messages) attached
// read-only to `con`; nullptr once the failure is in `fallo`.
std::unique_ptr<clsAdjuntoLectura> fAdjuntaOrigen(clsOrigenInstalacion& origen, const QString& base,
                                                  const QString& fichero, clsConexionBD& con, tFalloImportacion& fallo) {
    // Cleared first, so that a caller finds only what this attempt met.
    fallo = tFalloImportacion();
    // Looked for here, ahead of fPrepara, so that the message carries the name in `fichero` and
    // says that the process is aborted; fPrepara's own text has only the bare base name.
    if (origen.fFichero(base).isEmpty()) {
        fFalla(fallo, S("No existe el fichero ") + fichero + CR + S("El proceso se abortará "), QString());
        return nullptr;
    }
    QString ruta, error;
    if (!origen.fPrepara(base, ruta, error)) {
        fFalla(fallo, error, QString());
        return nullptr;
    }
    // The source stays attached for as long as the returned object lives. The stages hold it in a
    // local declared before their unit, so the unit has ended by the time the source is detached.
    auto fuente = std::make_unique<clsAdjuntoLectura>(con, ruta);
    if (!fuente->fValido()) {
        fFalla(fallo, LectorAccess::fMensajeIlegible(origen.fFichero(base)), fuente->fError());
        return nullptr;
    }
    return fuente;
}
}  // namespace


bool fEscribeMarcador(const QString& nombre, const QString& texto) {
    // A marker already there under another casing is overwritten under its own name; writing to
    // `nombre` instead could leave two files where the file system tells case apart.
    const QString existente = fFicheroPrograma(nombre);
    QSaveFile f(existente.isEmpty() ? QDir(fCarpetaPrograma()).filePath(nombre) : existente);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The date follows the text with nothing in between, which is why the callers' texts end in a
    // space. It comes from fAhoraImportacion, so a fixed clock shows up in the marker too.
    const QString linea = QLatin1Char('"') + texto + fAhoraImportacion().date().toString(QStringLiteral("dd/MM/yyyy")) +
                          QLatin1Char('"') + QStringLiteral("\r\n");
    // The result of the write needs no test of its own: QSaveFile remembers a write error, and
    // commit() then returns false and leaves the former file in place.
    f.write(fACp1252(linea));
    return f.commit();
}


namespace {
// Runs the statements in order on the connection, one unit; false with the database's text.
bool fEjecutaEnUnidad(clsConexionBD& con, const std::function<bool(QString& error)>& trabajo, QString& error) {
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        error = con.fUltimaDescripcion();
        return false;
    }
    // On failure the work has already put its text in `error`, and the unit goes out of scope
    // without being confirmed.
    if (!trabajo(error)) return false;
    if (!unidad.fConfirma()) {
        error = con.fUltimaDescripcion();
        return false;
    }
    return true;
}

// "new" rows of a table: those whose key the destination lacks, by the columns both sides have.
QString fSqlNuevos(const QString& destino, const QString& origen, const QString& tabla, const QStringList& columnas,
                   const QStringList& clave) {
    // The names in `clave` are raw and go through fIdentificador here, whereas `columnas` must
    // arrive already treated, as fColumnasComunes returns them. `clave` may not be empty, or the
    // WHERE would have no condition. With key Codigo and columns Codigo, Nombre the result selects
    // A.Codigo, A.Nombre where no D row has D.Codigo = A.Codigo; a row whose key is NULL equals
    // nothing and so counts as new.
    QStringList condicion;
    for (const QString& k : clave)
        condicion << QStringLiteral("D.%1 = A.%1").arg(fIdentificador(k));
    QStringList deA;
    for (const QString& c : columnas) deA << QStringLiteral("A.") + c;
    return QStringLiteral("INSERT INTO %1.%3 (%4) SELECT %5 FROM %2.%3 AS A WHERE NOT EXISTS (SELECT 1 FROM %1.%3 AS D "
                          "WHERE %6)")
        .arg(destino, origen, fIdentificador(tabla), columnas.join(QStringLiteral(", ")), deA.join(QStringLiteral(", ")),
             condicion.join(QStringLiteral(" AND ")));
}
}  // namespace

bool fCargaEmpresas(clsOrigenInstalacion& origen, tFalloImportacion& fallo) {
    clsConexionBD& con = gConEmpresas();
    const auto fuente = fAdjuntaOrigen(origen, S("Empresas"), S("empresas.mdb"), con, fallo);
    if (!fuente) return false;
    QString error;
    const QString e = con.mEsquema(), a = fuente->fAlias();
    // Copying by the shared columns lets a source with fewer or extra fields go in; a destination
    // column that the source lacks takes its default.
    const QStringList columnas = fColumnasComunes(con, e, a, S("Explotaciones"));
    const bool ok = fEjecutaEnUnidad(
        con,
        [&](QString& err) {
            // The order matters: the old farms go first so that their Ids cannot clash with the
            // incoming ones, and the UPDATE comes last so that it overrides what the source
            // brought. Having no WHERE, it also sets the three fields of the farm '99' that the
            // other two statements leave alone.
            const QString lista = columnas.join(QStringLiteral(", "));
            for (const QString& sql :
                 {QStringLiteral("DELETE FROM %1.Explotaciones WHERE Id <> '99'").arg(e),
                  QStringLiteral("INSERT INTO %1.Explotaciones (%3) SELECT %3 FROM %2.Explotaciones WHERE Id <> '99'")
                      .arg(e, a, lista),
                  QStringLiteral("UPDATE %1.Explotaciones SET AltaBajaSN = 'S', CertificaSN = 'N', Comunidad = '00'").arg(e)})
                if (!con.fEjecuta(sql)) {
                    err = con.fUltimaDescripcion();
                    return false;
                }
            return true;
        },
        error);
    return fTerminaEtapa(ok, error, S("Ocurrió un error en al inserción de datos de empresa"), S("Empresa.Q5s"),
                         S("Traspaso de Empresas Finalizado "), fallo);
}

QStringList fExplotacionesDestino(bool* leidas) {
    QStringList r;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    // fDameMatriz returning false is not taken as a failure by itself: with no error on the
    // connection the list counts as read and is simply empty. Callers can thus tell "no farms"
    // from "could not read" through `leidas`.
    const bool leido = gConEmpresas().fDameMatriz(QStringLiteral("SELECT Id FROM Explotaciones WHERE Id <> '99'"), filas, n) ||
                       gConEmpresas().fUltimoError() == 0;
    if (leidas) *leidas = leido;
    if (!leido) return r;
    for (const auto& f : filas) {
        if (f.value(0).isNull()) continue;
        // Normalising can make two Ids equal, so duplicates are dropped here: "3" and "03" give
        // one "03". The test for "99" is repeated because the query compares the raw text, and an
        // Id such as " 99" gets past it.
        const QString nn = fCodigoDeId(f.value(0).toString());
        if (!nn.isEmpty() && nn != QLatin1String("99") && !r.contains(nn)) r << nn;
    }
    return r;
}

bool fCargaTablas(clsOrigenInstalacion& origen, tFalloImportacion& fallo) {
    clsConexionBD& con = gConTablas();
    const auto fuente = fAdjuntaOrigen(origen, S("Tablas"), S("Tablas.mdb"), con, fallo);
    if (!fuente) return false;
    QString error;
    const QString e = con.mEsquema(), a = fuente->fAlias();
    // Taken from the destination, not from the source, so stage 1 has to be done before this one
    // for the new farms to be seen.
    const QStringList farms = fExplotacionesDestino();

    // The steps of the stage, in order. `nuevos`: the source's rows whose key the destination
    // lacks (the declared key of the table); otherwise the step's own statements.
    struct Paso {
        const char* tabla;
        int tipo;  // 0 new rows, 1 the farm's delete, 2 the rows of each farm, 3 Procedencias
    };
    // The order is part of the logic: ContaCerti and TramosAltBaja are emptied of their farms by
    // their own steps before the GrupoPrimaSacri step, which inserts the fresh row of each farm in
    // both. Moved after it, those deletes would remove the rows just written.
    static const Paso pasos[] = {{"Causas", 0},          {"Claves", 0},          {"Clientes", 0},
                                 {"ConExptesMa", 0},     {"ConExptesSacri", 0},  {"ContadorBaja", 0},
                                 {"ContadorHojas", 0},   {"GrupoPrimaMacho", 0}, {"GrupoPrimaMaTra", 0},
                                 {"ContaCerti", 1},      {"TramosAltBaja", 1},   {"GrupoPrimaSacri", 2},
                                 {"GrupoRetencion", 0},  {"Lotes", 0},           {"Mataderos", 0},
                                 {"Procedencias", 3},    {"Razas", 0},           {"Sacrificio", 0},
                                 {"TipoImp", 0}};
    const auto fCorre = [&con](const QString& sql, const QVariantList& valores, QString& err) {
        if (con.fEjecuta(sql, valores)) return true;
        err = con.fUltimaDescripcion();
        return false;
    };
    // Asks the attached file's own catalogue, because a source may lack a table that this schema
    // declares. NOCASE matches the way SQLite itself compares table names.
    const auto fTablaOrigen = [&](const QString& tabla) {
        return con.fExiste(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                               .arg(a),
                           {tabla});
    };
    const bool ok = fEjecutaEnUnidad(
        con,
        [&](QString& err) {
            for (const Paso& p : pasos) {
                const QString tabla = S(p.tabla);
                const clsTablaDecl* d = fTablaDeclarada(tabla);
                // Without a declaration there is no key to tell new rows by, so the step is passed
                // over.
                if (!d) continue;
                switch (p.tipo) {
                case 0:
                case 3: {
                    if (!fTablaOrigen(tabla)) break;  // nothing to bring
                    QStringList columnas = fColumnasComunes(con, e, a, tabla);
                    if (p.tipo == 3) {
                        columnas.clear();
                        for (const char* c : {"Codigo", "Nombre", "Abreviatura"}) columnas << S(c);
                    }
                    // With no column in common there would be nothing to list in the INSERT.
                    if (columnas.isEmpty()) break;
                    QString sql = fSqlNuevos(e, a, tabla, columnas, d->clave);
                    // Procedencias replaces the general statement: three fields come from the
                    // source, and seCertifica is set to 'N' on each new row whatever the source
                    // holds. Codes already in the destination keep their own value.
                    if (p.tipo == 3)
                        sql = QStringLiteral("INSERT INTO %1.Procedencias (Codigo, Nombre, Abreviatura, seCertifica) "
                                             "SELECT A.Codigo, A.Nombre, A.Abreviatura, 'N' FROM %2.Procedencias AS A "
                                             "WHERE NOT EXISTS (SELECT 1 FROM %1.Procedencias AS D WHERE D.Codigo = A.Codigo)")
                                  .arg(e, a);
                    if (!fCorre(sql, {}, err)) return false;
                    break;
                }
                case 1:
                    // Makes room for the rows that the GrupoPrimaSacri step inserts later in this
                    // same unit; if that step fails, the delete is not confirmed either.
                    if (!fCorre(QStringLiteral("DELETE FROM %1.%2 WHERE Explotacion <> '99'").arg(e, tabla), {}, err))
                        return false;
                    break;
                case 2:
                    for (const QString& nn : farms) {
                        // each farm its own bands; the source's whole list when it has none for the farm
                        if (fTablaOrigen(tabla)) {
                            // an older source has one set for all (no Empresa): that set; else the
                            // farm's own rows, or the set of the source's first farm when it has none
                            const bool conEmpresa =
                                fColumnasComunes(con, e, a, tabla).contains(S("Empresa"), Qt::CaseInsensitive);
                            const bool propias =
                                conEmpresa &&
                                con.fExiste(QStringLiteral("SELECT Codigo FROM %1.GrupoPrimaSacri WHERE Empresa = ?").arg(a), {nn});
                            // The schema name is put into the MIN filter here because the
                            // multi-argument arg() below does not expand a %1 inside a text it
                            // inserts. When that filter is chosen and the source's lowest Empresa
                            // is "01", farm "05" receives the bands of "01" stored under "05".
                            const QString filtro =
                                !conEmpresa ? QString()
                                : propias   ? S("A.Empresa = ? AND")
                                            : S("A.Empresa = (SELECT MIN(Empresa) FROM %1.GrupoPrimaSacri) AND").arg(a);
                            const QString sql =
                                QStringLiteral("INSERT INTO %1.GrupoPrimaSacri (Codigo, MesDesde, MesHasta, Descripcion, "
                                               "Abreviatura, Empresa) SELECT A.Codigo, A.MesDesde, A.MesHasta, A.Descripcion, "
                                               "A.Abreviatura, ? FROM %2.GrupoPrimaSacri AS A WHERE %3 NOT EXISTS (SELECT 1 "
                                               "FROM %1.GrupoPrimaSacri AS D WHERE D.Codigo = A.Codigo AND D.Empresa = ?)")
                                    .arg(e, a, filtro);
                            // Values follow the order of the question marks: the Empresa to store,
                            // then the filter's Empresa when `propias`, then the one in NOT
                            // EXISTS. The other two filters hold no mark, hence two values instead
                            // of three.
                            const QVariantList v = propias ? QVariantList{nn, nn, nn} : QVariantList{nn, nn};
                            if (!fCorre(sql, v, err)) return false;
                        }
                        // Outside the test for the source table, so a farm gets its starting
                        // counters even when the source has no GrupoPrimaSacri. They are
                        // constants, not figures from the source.
                        if (!fCorre(QStringLiteral("INSERT INTO %1.ContaCerti (Explotacion, UltCerti, UltCerVeter) VALUES (%2)")
                                        .arg(e, fMarcas(3)),
                                    {nn, S("00000"), S("00000")}, err))
                            return false;
                        if (!fCorre(QStringLiteral("INSERT INTO %1.TramosAltBaja (Explotacion, ContaAlta, ContaBaja, "
                                                   "ContaReten, ContaCerti, MesesMinBaja, MesesMinAlta) VALUES (%2)")
                                        .arg(e, fMarcas(7)),
                                    {nn, S("12"), S("22"), S("2"), S("3"), S("0"), S("0")}, err))
                            return false;
                    }
                    break;
                }
            }
            return true;
        },
        error);
    return fTerminaEtapa(ok, error, S("Ocurrió un error en al inserción de datos de Tablas"), S("Tablas.Q5s"),
                         S("Traspaso de Tablas Finalizado "), fallo);
}

bool fImportaInstalacion(const QString& carpeta, const QString& ficheroElegido, const tAvanceImportacion& avance,
                         IPreguntas& preguntas, clsAvisos& avisos) {
    const QString titulo = S("ATENCIÓN");
    // Any answer but yes ends the run before anything is read or written, and leaves no message.
    if (preguntas.fPregunta({S("¡¡¡¡ ATENCIÓN !!!!!") + CR +
                                 S("ESTA UTILIAD BORRARÁ TODOS LOS DATOS QUE TENGA INTRODUCIDOS EN ESTA NUEVA APLICACIÓN") +
                                 CR + S("NO AFECTA A LOS DATOS DE LA ANTIGUO PROGRAMA ") + CR +
                                 S("¿ESTA VD SEGURO DE CONTINUAR?"),
                             titulo, Icono::Aviso}) != Boton::Si)
        return false;
    // Compared as a bare file name, so a full path in `ficheroElegido` would be refused. The name
    // only confirms the choice: the files themselves are looked up in `carpeta`.
    const QString elegido = ficheroElegido.toUpper();
    if (elegido != QLatin1String("EMPRESAS.MDB") && elegido != QLatin1String("EMPRESAS.DB")) {
        avisos.pAnade(S("Debe seleccionar el fichero Empresas.mdb"), S("ERROR"), Icono::Error);
        return false;
    }
    // One object serves the whole run, so a file prepared once is reused and the converted copies
    // last until the end.
    clsOrigenInstalacion origen(carpeta);
    // True means "go on", not "done now": a stage whose marker exists and that the user declines
    // to repeat also returns true, and the next stage runs on the rows of the earlier import.
    // Without a marker the stage starts with no question.
    const auto fEtapa = [&](const char* marcador, const QString& pregunta, bool (*etapa)(clsOrigenInstalacion&, tFalloImportacion&)) {
        if (!fFicheroPrograma(S(marcador)).isEmpty() &&
            preguntas.fPregunta({pregunta + CR + S("¿Desea vover a procesarlo (S/N)?"), titulo, Icono::Aviso}) != Boton::Si)
            return true;
        tFalloImportacion fallo;
        if (etapa(origen, fallo)) return true;
        if (!fallo.mensaje.isEmpty()) avisos.pAnade(fallo.mensaje, S("ERROR"), Icono::Error, fallo.texto);
        return false;
    };
    if (!fEtapa("Empresa.Q5s", S("Ya tiene generado el traspaso del fichero de explotaciones"), &fCargaEmpresas)) return false;
    if (!fEtapa("Tablas.Q5s", S("Ya tiene generado el traspaso del fichero de Tablas"), &fCargaTablas)) return false;
    // Unlike the markers of the other stages this one offers no repeat: while the file is there
    // the run stops, after the first two stages have had their turn.
    if (!fFicheroPrograma(S("Fiches.Q5s")).isEmpty()) {
        avisos.pAnade(S("Ya han sido traspasdo los ficheros de Censo") + CR +
                          S("Para Volver a traspasarlos deberá borrar los mismos"),
                      S("ERROR"), Icono::Error);
        return false;
    }
    // farms that cannot be read are no farms to transfer: the run ends there, told so
    bool leidas = false;
    const QStringList farms = fExplotacionesDestino(&leidas);
    if (!leidas) {
        avisos.pAnadeErrorBD(fErrorConexion(gConEmpresas()));
        return false;
    }
    // Each callback is tested before use, since calling an empty std::function throws.
    if (avance.explotaciones) avance.explotaciones(0, int(farms.size()));
    int hechas = 0;
    for (const QString& nn : farms) {
        // A farm with no file in the source is skipped but still counts as progress, so the bar
        // reaches its total. Messages of one farm do not stop the next, and the run still ends in
        // true.
        if (!origen.fFichero(S("Fiches") + nn).isEmpty()) avisos.pAnade(pTraspasaFiches(origen, nn, avance.animales).avisos);
        ++hechas;
        if (avance.explotaciones) avance.explotaciones(hechas, int(farms.size()));
        if (avance.etiqueta) avance.etiqueta(S("Explotacion ") + nn);
    }
    avisos.pAnade(S("Proceso Finalizado"), titulo, Icono::Informacion);
    return true;
}
