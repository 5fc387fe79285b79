/*
 * Builds a backup in two stages: a plan lists the pieces to copy with their sizes, then a run
 * turns that plan into a dated folder. The run writes under a ".tmp" name guarded by a lock file,
 * adds a manifest of sizes and digests, and renames the folder once it is complete. Database
 * pieces come from pg_dump inside one exported snapshot, or from SQLite files copied under read
 * locks; the other pieces are plain file copies. Leftover folders are told from running backups by
 * whether their lock can be taken.
 */
#include "maintenance/copias/CopiaSeguridad.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "common/AjustesInstalacion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "maintenance/copias/HerramientasServidor.h"
#include "maintenance/copias/ManifiestoCopia.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"

namespace {

QString fNativo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

// Fills the error and returns false, so a caller can report the failure and leave in a single
// return statement.
bool fFallaRuta(clsErrorCopia& error, const QString& texto) {
    error.numero = ErrorCopia::Ruta;
    error.descripcion = texto;
    return false;
}

// The same for a database failure, taking number and text from the connection. A connection that
// reports 0 gives Desconocido instead, because 0 is read as "no error" elsewhere here.
bool fFallaConexion(clsErrorCopia& error, const clsConexionBD& con) {
    error.numero = con.fUltimoError() ? con.fUltimoError() : ErrorBD::Desconocido;
    error.descripcion = con.fUltimaDescripcion();
    return false;
}

bool fTerminaEn(const QString& nombre, const QString& final) { return nombre.endsWith(final, Qt::CaseInsensitive); }

// The files of a folder, directly in it, whose names end as one of `finales`.
QFileInfoList fFicherosCon(const QString& carpeta, const QStringList& finales) {
    QFileInfoList r;
    // A folder that does not exist gives an empty list, so a missing one adds no pieces and raises
    // no error.
    const QFileInfoList todos =
        QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : todos)
        for (const QString& fin : finales)
            if (fTerminaEn(f.fileName(), fin)) {
                r << f;
                // Stops at the first ending that fits, so a file is listed once however many
                // endings match its name.
                break;
            }
    return r;
}

// Adds one file to the plan. `nombre` is its path inside the backup and may hold subfolders; the
// size is the one at planning time, good for the space check and the plan's total but not for the
// manifest, which measures the copy itself.
void pAnade(clsPlanCopia& plan, const QFileInfo& f, const QString& nombre, const QString& destino, bool baseDatos) {
    clsPiezaCopia p;
    p.origen = f.absoluteFilePath();
    p.nombre = nombre;
    p.destino = destino;
    p.baseDatos = baseDatos;
    p.tamano = f.size();
    plan.piezas.append(p);
}

// The reader files of the program folder: the Lector tree (all, or the farm's), then the
// M90 files of FicAltas and FicBajas directly under the program folder.
void pAnadeLector(clsPlanCopia& plan, const QString& programa) {
    const QDir raiz(programa);
    QString lector = fRutaEnCarpeta(programa, QStringLiteral("Lector"));
    // For farm "01" the tree narrows from Lector to Lector/01; with no farm chosen the whole of
    // Lector is walked.
    if (!plan.explotacion.isEmpty()) lector = fRutaEnCarpeta(lector, plan.explotacion);
    if (QFileInfo(lector).isDir()) {
        QStringList nombres;
        QDirIterator it(lector, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) nombres << it.next();
        // The iterator promises no order, so the paths are sorted to give the same plan for the
        // same tree.
        std::sort(nombres.begin(), nombres.end());
        // Names are kept relative to the program folder, so <programa>/Lector/01/x goes to
        // Lector/01/x in the backup.
        for (const QString& n : nombres) pAnade(plan, QFileInfo(n), raiz.relativeFilePath(n), QStringLiteral("programa"), false);
    }
    // These two folders are not split by farm: their .M90 files go in whole, even in the backup of
    // a single farm.
    for (const char* carpeta : {"FicAltas", "FicBajas"}) {
        const QString ruta = fRutaEnCarpeta(programa, QString::fromLatin1(carpeta));
        for (const QFileInfo& f : fFicherosCon(ruta, {QStringLiteral(".M90")}))
            pAnade(plan, f, QString::fromLatin1(carpeta) + QLatin1Char('/') + f.fileName(), QStringLiteral("programa"),
                   false);
    }
}

// Server side of the plan: picks the schemas and adds a single piece, the dump, that stands for
// all of them. Its `origen` stays empty because no source file exists.
bool fPlanServidor(clsPlanCopia& plan, clsErrorCopia& error) {
    clsConexionBD& con = gConEmpresas();
    QStringList todos;
    if (!fEsquemasServidor(con, todos)) return fFallaConexion(error, con);
    QStringList granjas;
    for (const QString& e : todos) {
        // The two shared schemas are put in front by hand below, so they are left out here to
        // avoid listing them twice.
        if (e == QLatin1String("empresas") || e == QLatin1String("tablas")) continue;
        if (plan.explotacion.isEmpty() || e == QLatin1Char('f') + plan.explotacion) granjas << e;
    }
    // A chosen farm without a schema is an error, as the backup would otherwise hold only the
    // shared data. With no farm chosen, an empty list is accepted.
    if (!plan.explotacion.isEmpty() && granjas.isEmpty()) {
        error.numero = ErrorBD::NoSePuedeAbrir;
        error.descripcion = QStringLiteral("No existe la base de datos f") + plan.explotacion;
        return false;
    }
    plan.esquemas = QStringList{QStringLiteral("empresas"), QStringLiteral("tablas")} + granjas;
    QStringList literales;
    for (const QString& e : plan.esquemas) literales << fEntreComillas(e);
    QString tamano;
    // Adds up the tables' own storage and leaves indexes out, since a dump carries only their
    // definitions. The sum is an estimate of the dump's size, and coalesce turns the null of an
    // empty set into 0.
    con.fDameValor(QStringLiteral("SELECT coalesce(sum(pg_relation_size(c.oid)), 0) FROM pg_class c JOIN pg_namespace s "
                                  "ON s.oid = c.relnamespace WHERE c.relkind IN ('r', 't') AND s.nspname IN (") +
                       literales.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   tamano);
    clsPiezaCopia p;
    p.nombre = fNombreVolcado();
    p.destino = QStringLiteral("datos");
    p.baseDatos = true;
    p.tamano = tamano.toLongLong();
    plan.piezas.append(p);
    return true;
}

// The counters of one farm as they stand in the snapshot (farms file first, shared tables second).
clsContadoresExplotacion fContadoresInstantanea(clsInstantaneaBD& foto, const QString& codigo) {
    // A read that fails or finds no row leaves its counters unset and does not stop the backup;
    // the local error is dropped on purpose of that.
    clsContadoresExplotacion c;
    c.codigo = codigo;
    QVector<QVector<QVariant>> filas;
    clsErrorCopia e;
    if (foto.fFilas(QStringLiteral("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM main.Explotaciones "
                                   "WHERE Id = ?"),
                    {fIdExplotacion(codigo)}, filas, e) &&
        !filas.isEmpty()) {
        c.ultimoNumeroPagina = filas[0].value(0);
        c.totalMachos = filas[0].value(1);
        c.totalHembras = filas[0].value(2);
    }
    // The columns are read from the table itself and then named one by one in the SELECT, so value
    // i of a row belongs to column i when they are paired below.
    const QStringList columnas = foto.fColumnas(1, QStringLiteral("ContadorHojas"));
    if (columnas.isEmpty()) return c;
    QStringList lista;
    // Quotes each column as an SQL identifier, doubling inner quotes: a"b becomes "a""b".
    for (const QString& col : columnas) lista << QLatin1Char('"') + QString(col).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    if (foto.fFilas(QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + foto.fEsquema(1) +
                        QStringLiteral(".ContadorHojas WHERE Explotacion = ?"),
                    {codigo}, filas, e))
        for (const auto& f : filas) {
            QVector<QPair<QString, QVariant>> fila;
            for (int i = 0; i < columnas.size(); ++i) fila.append({columnas[i], f.value(i)});
            c.contadorHojas.append(fila);
        }
    return c;
}

// The counters of the farms in the server's exported snapshot.
bool fContadoresServidor(clsConexionBD& con, const QStringList& codigos, QVector<clsContadoresExplotacion>& r,
                         clsErrorCopia& error) {
    for (const QString& codigo : codigos) {
        clsContadoresExplotacion c;
        c.codigo = codigo;
        QVector<QVector<QVariant>> filas;
        long n = 0;
        // False with no error number means that the farm has no row; its counters then stay unset.
        // Unlike the snapshot reader for the files, a real database error here ends the backup.
        if (con.fDameMatriz(QStringLiteral("SELECT ultimonumeropagina, totalmachos, totalhembras FROM empresas.explotaciones "
                                           "WHERE id = ?"),
                            {fIdExplotacion(codigo)}, filas, n)) {
            c.ultimoNumeroPagina = filas[0].value(0);
            c.totalMachos = filas[0].value(1);
            c.totalHembras = filas[0].value(2);
        } else if (con.fUltimoError()) {
            return fFallaConexion(error, con);
        }
        bool ok = false;
        QSqlQuery q = con.fConsulta(QStringLiteral("SELECT * FROM tablas.contadorhojas WHERE explotacion = ?"), {codigo}, ok);
        if (!ok) return fFallaConexion(error, con);
        while (q.next()) {
            const QSqlRecord registro = q.record();
            QVector<QPair<QString, QVariant>> fila;
            for (int i = 0; i < registro.count(); ++i) fila.append({registro.fieldName(i), q.value(i)});
            c.contadorHojas.append(fila);
        }
        r.append(c);
    }
    return true;
}

// The dump of the schemas in one snapshot of the server, whose counters are read in it too.
bool fVolcadoServidor(const clsPlanCopia& plan, const QString& destino, clsManifiestoCopia& m, clsErrorCopia& error) {
    const QString datos = fCarpetaDatos();
    // A connection of its own, so the long transaction that holds the snapshot does not involve
    // the shared one used for planning.
    clsConexionBD con;
    if (!con.fAbreBD(fRutaEnCarpeta(datos, QStringLiteral("Empresas") + fExtensionBD()))) return fFallaConexion(error, con);
    QString foto;
    // Repeatable read keeps one snapshot for the whole transaction, and exporting it lets pg_dump,
    // which connects separately, see the same data as the counter queries.
    if (!con.fEjecuta(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY")) ||
        !con.fDameValor(QStringLiteral("SELECT pg_export_snapshot()"), foto))
        return fFallaConexion(error, con);
    QStringList codigos;
    for (const QString& e : plan.esquemas)
        if (e.size() == 3 && e.startsWith(QLatin1Char('f'))) codigos << e.mid(1);
    if (!fContadoresServidor(con, codigos, m.contadores, error)) return false;
    QStringList argumentos{QStringLiteral("--format=custom"), QStringLiteral("--file=") + destino,
                           QStringLiteral("--snapshot=") + foto, QStringLiteral("--dbname=") + fConexionHerramientas(datos)};
    for (const QString& e : plan.esquemas) {
        // pg_dump takes --schema as a pattern, where a character such as * would match several
        // schemas, so only plain names pass.
        if (!fEsquemaValido(e)) return fFallaRuta(error, QStringLiteral("Nombre de esquema no válido: ") + e);
        argumentos << QStringLiteral("--schema=") + e;
    }
    QString texto;
    const bool hecho = fEjecutaHerramienta(QStringLiteral("pg_dump"), argumentos, texto);
    // An exported snapshot can be imported only while its transaction is open, so the commit has
    // to wait until pg_dump has ended.
    con.fEjecuta(QStringLiteral("COMMIT"));
    if (!hecho) {
        error.numero = ErrorBD::Desconocido;
        error.descripcion = texto;
        return false;
    }
    return true;
}

// The lock a backup holds beside its folder while it writes it.
QString fBloqueoCopia(const QString& temporal) { return temporal + QStringLiteral(".lock"); }

// Logs the backup in Copias with the same moment that named its folder, to the minute, and the
// user cut to nine characters.
bool fAnotaCopia(const QDateTime& momento, const QString& usuario, clsErrorCopia& error) {
    clsConexionBD& t = gConTablas();
    UnidadTrabajo unidad(t);
    if (!unidad.fValida()) return fFallaConexion(error, t);
    if (!t.fEjecuta(QStringLiteral("INSERT INTO Copias (Fecha, Hora, Usuario) VALUES (?, ?, ?)"),
                    {momento.date(), momento.toString(QStringLiteral("HH:mm")), usuario.trimmed().left(9)})) {
        // a backup in the same minute is logged already
        if (t.fUltimoError() == ErrorBD::ClaveDuplicada) return true;
        return fFallaConexion(error, t);
    }
    // When the commit fails, fFallaConexion fills the error and supplies the false that is
    // returned.
    return unidad.fConfirma() || fFallaConexion(error, t);
}

}  // namespace

// Returns a reference to one function object kept for the whole run, so assigning to it changes
// the space check for later calls too.
std::function<qint64(const QString&)>& gEspacioLibreCopias() {
    static std::function<qint64(const QString&)> fn = [](const QString& ruta) { return fEspacioLibre(ruta); };
    return fn;
}

// Goes through the folder's entries and removes those whose lock can be taken. A folder and its
// lock are separate entries, so one leftover may come up twice; only the pass that finds and
// removes the folder adds to the count.
int fQuitaCopiasSinTerminar(const QString& base) {
    int quitadas = 0;
    const QDateTime ahora = QDateTime::currentDateTimeUtc();
    // A lock file with nothing in it names no process: its backup died while taking it (a live
    // one writes its process into the file as it makes it), so it goes once it is a while old.
    const auto quitaVacio = [&](const QString& ruta) {
        const QFileInfo f(ruta);
        if (f.isFile() && f.size() == 0 && f.lastModified().toUTC().secsTo(ahora) > 30) QFile::remove(ruta);
    };
    const QStringList nombres = QDir(base).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (QString nombre : nombres) {
        // the lock's own removal lock, left by a process killed while it cleared a stale lock:
        // it goes once the lock it guarded is gone (the library takes it as stale by its process)
        if (nombre.endsWith(QLatin1String(".lock.rmlock"))) {
            const QString ruta = base + QLatin1Char('/') + nombre;
            // ".lock.rmlock" has 12 characters and ".rmlock" 7: cutting 12 from the name leaves
            // the unfinished folder's name, and cutting 7 from the path leaves the lock it
            // guarded.
            if (!fEsCarpetaSinTerminar(nombre.chopped(12)) || QFileInfo::exists(ruta.chopped(7))) continue;
            quitaVacio(ruta);
            QLockFile resto(ruta);
            // Taking the lock replaces a stale file and unlocking deletes it, so the pair serves
            // as removal. The existence test avoids creating a file just to delete it.
            if (QFileInfo::exists(ruta) && resto.tryLock(0)) resto.unlock();
            continue;
        }
        // a lock left without its folder goes too
        if (nombre.endsWith(QLatin1String(".lock"))) nombre.chop(5);
        if (!fEsCarpetaSinTerminar(nombre)) continue;
        const QString carpeta = base + QLatin1Char('/') + nombre;
        quitaVacio(fBloqueoCopia(carpeta));
        QLockFile bloqueo(fBloqueoCopia(carpeta));
        // With 0 a lock is not judged by its age, only by whether its process is alive. The
        // default of 30 seconds could take the lock of a long backup for a stale one.
        bloqueo.setStaleLockTime(0);
        // a backup still writing it (its process alive) keeps it
        if (!bloqueo.tryLock(0)) continue;
        // The lock is still held while the folder is deleted; its file goes when `bloqueo` leaves
        // scope at the end of the pass.
        if (QFileInfo(carpeta).isDir() && QDir(carpeta).removeRecursively()) ++quitadas;
    }
    return quitadas;
}

int fQuitaCopiasSinTerminar() {
    int quitadas = 0;
    for (const QString& base : fCarpetasCopias()) quitadas += fQuitaCopiasSinTerminar(base);
    return quitadas;
}

int fNumeroEstructura() {
    int mayor = 0;
    // Takes the highest number and not the last, so the order of the steps does not matter: 3, 7,
    // 5 gives 7. No steps give 0.
    for (const clsPasoEstructura& p : fPasosEstructura()) mayor = qMax(mayor, p.numero);
    return mayor;
}

QStringList fExplotacionesFicheros(const QStringList& nombres) {
    // Only "fiches", two digits and ".db" match, in either case: "Fiches07.DB" gives "07", while
    // "Fiches7.db" and "Tablas.db" give nothing.
    static const QRegularExpression granja(QStringLiteral("^fiches([0-9]{2})\\.db$"), QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (const QString& n : nombres)
        if (const auto m = granja.match(n); m.hasMatch() && fCodigoExplotacionValido(m.captured(1))) r << m.captured(1);
    return r;
}

// Only reads, writing nothing to disk. Both outputs are reset first, so a plan used before carries
// no pieces or size over; on false the plan may be partly filled and is not to be used.
bool fPlanCopia(const QString& ubicacion, const QString& explotacion, clsPlanCopia& plan, clsErrorCopia& error) {
    plan = clsPlanCopia();
    error = clsErrorCopia();
    plan.ubicacion = ubicacion.trimmed();
    plan.explotacion = explotacion;
    if (plan.ubicacion.isEmpty()) return fFallaRuta(error, QStringLiteral("No se ha elegido dónde generar la copia"));
    if (!explotacion.isEmpty() && !fCodigoExplotacionValido(explotacion))
        return fFallaRuta(error, QStringLiteral("Código de Empresa no valido"));
    const QString datos = fCarpetaDatos();
    const QString programa = fCarpetaPrograma();
    plan.servidor = clsConexionBD::fEsRutaServidor(datos);
    if (plan.servidor) {
        if (!fPlanServidor(plan, error)) return false;
    } else {
        const QFileInfoList bases = fFicherosCon(datos, {QStringLiteral(".db")});
        QFileInfoList primeros, resto;
        for (const QFileInfo& f : bases) {
            const QString n = f.fileName();
            if (n.compare(QStringLiteral("temporal.db"), Qt::CaseInsensitive) == 0) continue;
            const bool compartido = n.compare(QStringLiteral("Empresas.db"), Qt::CaseInsensitive) == 0 ||
                                    n.compare(QStringLiteral("Tablas.db"), Qt::CaseInsensitive) == 0;
            // Matches by the end of the name, so farm "01" takes each file ending in "01.db";
            // without a farm every remaining database file is taken.
            if (compartido) primeros << f;
            else if (explotacion.isEmpty() || fTerminaEn(n, explotacion + QStringLiteral(".db"))) resto << f;
        }
        // the farms file before the shared tables
        std::sort(primeros.begin(), primeros.end(),
                  [](const QFileInfo& a, const QFileInfo& b) { return a.fileName().toLower() < b.fileName().toLower(); });
        for (const QFileInfo& f : primeros + resto) pAnade(plan, f, f.fileName(), QStringLiteral("datos"), true);
        for (const QFileInfo& f : fFicherosCon(datos, {QStringLiteral(".xls"), QStringLiteral(".xlsx")}))
            pAnade(plan, f, f.fileName(), QStringLiteral("datos"), false);
    }
    // The breed conversion: the data folder's file, else the one the ear-tag readings use.
    const QFileInfo razasDatos(plan.servidor ? QString() : fRutaEnCarpeta(datos, QStringLiteral("RazaFra.Qen")));
    const QFileInfo razasPrograma(fRutaEnCarpeta(programa, QStringLiteral("RazaFra.Qen")));
    if (!plan.servidor && razasDatos.isFile()) pAnade(plan, razasDatos, razasDatos.fileName(), QStringLiteral("datos"), false);
    else if (razasPrograma.isFile()) pAnade(plan, razasPrograma, razasPrograma.fileName(), QStringLiteral("programa"), false);
    pAnadeLector(plan, programa);
    for (const clsPiezaCopia& p : plan.piezas) plan.tamano += p.tamano;
    return true;
}

// Room equal to the planned size is enough. The figure dates from planning, so files that grow
// afterwards are not counted.
bool fHayEspacioCopia(const clsPlanCopia& plan) { return gEspacioLibreCopias()(plan.ubicacion) >= plan.tamano; }

// Carries out a plan made by fPlanCopia. The order matters: lock, temporary folder, databases,
// other files, digests, manifest, rename, log row. Until the rename, a failure after the folder
// was made goes through `falla`, which deletes it.
bool fGeneraCopia(const clsPlanCopia& plan, const QString& usuario, const std::function<void(int, int)>& progreso,
                  clsResultadoCopia& resultado, clsErrorCopia& error) {
    resultado = clsResultadoCopia();
    error = clsErrorCopia();
    if (plan.ubicacion.isEmpty()) return fFallaRuta(error, QStringLiteral("No se ha elegido dónde generar la copia"));
    const QString base = fRutaEnCarpeta(plan.ubicacion, fNombreCarpetaCopias());
    if (!QDir().mkpath(base) || !QFileInfo(base).isDir())
        return fFallaRuta(error, QStringLiteral("No se puede crear la carpeta ") + fNativo(base));
    // what a backup killed here before left goes now; the start clears this place too
    pAnotaCarpetaCopias(QFileInfo(base).absoluteFilePath());
    fQuitaCopiasSinTerminar(base);
    // Taken once and used for the folder name, the manifest and the log row, so the three agree
    // even if the copy runs past midnight.
    const QDateTime momento = QDateTime::currentDateTime();
    QString nombre = fNombreCarpetaCopia(momento);
    // A second backup with the same name gets "-2", the next "-3". The temporary folder and its
    // lock count as taken too, so two backups running at once do not share a name.
    for (int n = 2; QFileInfo::exists(base + QLatin1Char('/') + nombre) ||
                    QFileInfo::exists(base + QLatin1Char('/') + nombre + QStringLiteral(".tmp")) ||
                    QFileInfo::exists(fBloqueoCopia(base + QLatin1Char('/') + nombre + QStringLiteral(".tmp")));
         ++n)
        nombre = fNombreCarpetaCopia(momento) + QStringLiteral("-%1").arg(n);
    const QString temporal = base + QLatin1Char('/') + nombre + QStringLiteral(".tmp");
    // held until the folder has its final name: no other process takes it for a leftover
    QLockFile bloqueo(fBloqueoCopia(temporal));
    bloqueo.setStaleLockTime(0);
    if (!bloqueo.tryLock(0) || !QDir().mkdir(temporal))
        return fFallaRuta(error, QStringLiteral("No se puede crear la carpeta ") + fNativo(temporal));
    // Deletes the partial folder and returns false; the error must be filled before it is called.
    // The lock goes with `bloqueo` when the function returns.
    const auto falla = [&]() {
        QDir(temporal).removeRecursively();
        return false;
    };

    clsManifiestoCopia m;
    m.fecha = momento;
    m.usuario = usuario.trimmed();
    m.explotacion = plan.explotacion;
    m.estructura = fNumeroEstructura();
    m.motor = plan.servidor ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    m.esquemas = plan.esquemas;
    const int total = int(plan.piezas.size());
    int hechos = 0;
    const auto avanza = [&] {
        // Counts each piece once. Farm files copied again in the second pass are not reported, so
        // the count ends exactly at `total`.
        if (progreso) progreso(++hechos, total);
    };
    // each file's digest, taken as it is copied
    QHash<QString, QByteArray> resumenes;

    if (plan.servidor) {
        if (!fVolcadoServidor(plan, temporal + QLatin1Char('/') + fNombreVolcado(), m, error)) return falla();
        avanza();
    } else {
        // The farm files first, each under its own read lock. Then the farms file and the shared
        // tables read-locked together: they are copied, and every farm file that a commit
        // changed since its copy is copied again, before the locks go. No unit that writes the
        // shared files commits meanwhile, so none is half in the backup, and the shared files
        // stay locked only for that second pass.
        const QString datos = fCarpetaDatos();
        const QString empresas = QFileInfo(fRutaEnCarpeta(datos, QStringLiteral("Empresas.db"))).absoluteFilePath();
        const QString tablas = QFileInfo(fRutaEnCarpeta(datos, QStringLiteral("Tablas.db"))).absoluteFilePath();
        QStringList nombres;
        // Points into plan.piezas, which is constant here and outlives this list. The version
        // noted at the first copy is what the second pass compares against.
        QVector<QPair<const clsPiezaCopia*, QByteArray>> granjas;
        for (const clsPiezaCopia& p : plan.piezas) {
            if (!p.baseDatos) continue;
            nombres << p.nombre;
            if (p.origen == empresas || p.origen == tablas) continue;
            QByteArray version;
            // The pointer into the hash is used for this call only, since adding a later entry may
            // move the stored values.
            if (!fCopiaEnLinea(p.origen, temporal + QLatin1Char('/') + p.nombre, error, &version, &resumenes[p.nombre]))
                return falla();
            granjas.append({&p, version});
            avanza();
        }
        clsInstantaneaBD foto;
        // The order fixes the indexes used below and in fContadoresInstantanea: 0 is the farms
        // file, 1 the shared tables.
        if (!foto.fAbre({empresas, tablas}, error)) return falla();
        for (const clsPiezaCopia& p : plan.piezas) {
            if (!p.baseDatos || (p.origen != empresas && p.origen != tablas)) continue;
            if (!foto.fCopia(p.origen == empresas ? 0 : 1, temporal + QLatin1Char('/') + p.nombre, error,
                             &resumenes[p.nombre]))
                return falla();
            avanza();
        }
        for (const auto& [p, version] : granjas) {
            bool recopiado = false;
            QByteArray resumen;
            if (!fActualizaCopia(p->origen, temporal + QLatin1Char('/') + p->nombre, version, recopiado, error, &resumen))
                return falla();
            // The new digest replaces the first only when the file was copied again; otherwise the
            // first still describes the copy.
            if (recopiado) resumenes[p->nombre] = resumen;
        }
        // Read before the snapshot closes, so the counters belong to the same moment as the copied
        // shared files.
        for (const QString& codigo : fExplotacionesFicheros(nombres)) m.contadores.append(fContadoresInstantanea(foto, codigo));
        foto.pCierra();
        resultado.msBloqueoTablas = foto.fMsRetenida();
    }

    for (const clsPiezaCopia& p : plan.piezas) {
        if (p.baseDatos) continue;
        const QString destino = temporal + QLatin1Char('/') + p.nombre;
        // Names may carry subfolders, such as Lector/01, so these are made first. A name already
        // present fails the backup, so one piece cannot overwrite another.
        if (!QDir().mkpath(QFileInfo(destino).absolutePath()) || QFileInfo::exists(destino) ||
            !fCopiaConResumen(p.origen, destino, resumenes[p.nombre])) {
            fFallaRuta(error, QStringLiteral("No se puede copiar el fichero ") + fNativo(p.origen));
            return falla();
        }
        avanza();
    }
    for (const clsPiezaCopia& p : plan.piezas) {
        const QString ruta = temporal + QLatin1Char('/') + p.nombre;
        clsFicheroCopia f;
        f.nombre = p.nombre;
        f.origen = p.destino;
        // Measured on the copy, as the source may have changed since the plan noted its size.
        f.tamano = QFileInfo(ruta).size();
        // the dump of the server is digested here, once it is whole
        f.sha256 = resumenes.value(p.nombre);
        if (f.sha256.isEmpty()) f.sha256 = fSha256Fichero(ruta);
        if (f.sha256.isEmpty()) {
            fFallaRuta(error, QStringLiteral("No se puede leer el fichero ") + fNativo(ruta));
            return falla();
        }
        m.ficheros.append(f);
    }
    QString texto;
    if (!fGrabaManifiesto(temporal + QLatin1Char('/') + fNombreManifiesto(), m, texto)) {
        fFallaRuta(error, texto);
        return falla();
    }
    const QString final = base + QLatin1Char('/') + nombre;
    // Both names lie in the same folder, so this is a plain rename: the final name appears only
    // when the contents and the manifest are in place.
    if (!QDir().rename(temporal, final)) {
        fFallaRuta(error, QStringLiteral("No se puede crear la carpeta ") + fNativo(final));
        return falla();
    }
    bloqueo.unlock();
    resultado.carpeta = final;
    pAnotaUltimaUbicacionCopias(plan.ubicacion);
    // The folder is already final and `resultado.carpeta` set, so a false from here means that the
    // log row failed and not the copy.
    return fAnotaCopia(momento, usuario, error);
}
