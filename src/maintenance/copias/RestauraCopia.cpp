/*
 * Checks a backup against its manifest and puts it back, for every farm or for one. fVerificaCopia
 * fills the manifest that fRestauraCopia then takes, and both choose the files through
 * fFicherosRestauracion. Embedded databases are written over the live files, with copies and a
 * marker kept in the Restauracion folder until the end; a single embedded farm is replaced inside
 * one unit of work, and a server dump goes through pg_restore and psql in one transaction.
 * fRecuperaRestauracion uses the marker to undo an embedded restore that was cut short.
 */
#include "maintenance/copias/RestauraCopia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Rutinas.h"
#include "common/modConexiones.h"
#include "maintenance/copias/CopiaSeguridad.h"
#include "maintenance/copias/HerramientasServidor.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

QString fNativo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }
QString fUnir(const QString& carpeta, const QString& nombre) { return carpeta + QLatin1Char('/') + nombre; }

// A database is a .db file directly in the data folder; "Lector/03/x.db" is not one. Databases are
// restored through database connections, while the other files of a backup are copied as plain
// files.
bool fEsBaseDatos(const clsFicheroCopia& f) {
    return f.origen == QLatin1String("datos") && !f.nombre.contains(QLatin1Char('/')) &&
           f.nombre.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
}

// Fills error and returns false, so that a caller can report and leave in one statement.
bool fFalla(clsErrorCopia& error, int numero, const QString& texto) {
    error.numero = numero;
    error.descripcion = texto;
    return false;
}

bool fFallaConexion(clsErrorCopia& error, const clsConexionBD& con) {
    return fFalla(error, con.fUltimoError() ? con.fUltimoError() : ErrorBD::Desconocido, con.fUltimaDescripcion());
}

// Quotes a name for SQL and doubles the quotes inside it: a"b becomes "a""b".
QString fIdentificador(const QString& nombre) {
    return QLatin1Char('"') + QString(nombre).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Column names of the manifest go unquoted into the server script, so only a letter or underscore
// followed by letters, digits or underscores is let through.
bool fEsNombreColumna(const QString& nombre) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nombre).hasMatch();
}

// The table a database file of each kind must hold.
QString fTablaDeSuClase(const QString& nombre) {
    if (nombre.compare(QStringLiteral("Empresas.db"), Qt::CaseInsensitive) == 0) return QStringLiteral("Explotaciones");
    if (nombre.compare(QStringLiteral("Tablas.db"), Qt::CaseInsensitive) == 0) return QStringLiteral("ContadorHojas");
    if (nombre.startsWith(QLatin1String("Fiches"), Qt::CaseInsensitive)) return QStringLiteral("HistGana");
    // No table is demanded of a database with another name; fVerificaCopia skips the test when
    // this is empty.
    return {};
}

// Runs trabajo(i) for every i below n on up to four threads of their own, started in the order
// of i, and returns whether each one succeeded. After a failure no further one is started (those
// under way end), so the first at fault in that order is among those run. `hecho`, when given, is
// called on the caller's thread once for each one done, in the order of i: the k-th call comes
// when the first k have ended.
QVector<char> fEnParalelo(int n, const std::function<bool(int)>& trabajo, const std::function<void()>& hecho = {}) {
    // Both vectors and activos are guarded by m. terminado tells a failed entry from one not run,
    // since bien is 0 in both cases.
    QVector<char> bien(n, 0), terminado(n, 0);
    std::atomic<int> siguiente{0};
    std::atomic<bool> fallo{false};
    std::mutex m;
    std::condition_variable cambio;
    // At least one thread and at most four, and no more than there is work: 8 processors and 3
    // items give 3. With n at 0 a single thread starts, finds nothing to do and ends, which
    // releases the wait below.
    const int k = qBound(1, qMin(QThread::idealThreadCount(), n), 4);
    int activos = k;  // threads still running
    const auto hilo = [&] {
        // fallo is tested before an index is taken, so an index once taken is run. As they are
        // handed out in ascending order, each index below a failed one has been run too.
        for (int i; !fallo && (i = siguiente++) < n;) {
            // The work itself runs outside the lock; only its result is recorded under it.
            const bool b = trabajo(i);
            if (!b) fallo = true;
            const std::lock_guard<std::mutex> l(m);
            bien[i] = b;
            terminado[i] = 1;
            cambio.notify_one();
        }
        const std::lock_guard<std::mutex> l(m);
        --activos;
        cambio.notify_one();
    };
    std::vector<std::thread> hilos;
    for (int h = 0; h < k; ++h) hilos.emplace_back(hilo);
    int avisados = 0;
    for (std::unique_lock<std::mutex> l(m);;) {
        // Wakes when the next entry in order has ended or when no thread is left. An entry ending
        // out of turn does not satisfy the condition and waits for those before it.
        cambio.wait(l, [&] { return (avisados < n && terminado[avisados]) || activos == 0; });
        // If entries 1 and 2 end before 0, nothing is told; when 0 ends, hasta moves from 0 to 3
        // and three calls follow. A failed entry stops the advance.
        int hasta = avisados;
        while (hasta < n && terminado[hasta] && bien[hasta]) ++hasta;
        const bool fin = activos == 0;
        // The lock is released during the calls, so a slow hecho does not hold up the threads that
        // are recording results.
        l.unlock();
        for (; avisados < hasta; ++avisados)
            if (hecho) hecho();
        if (fin) break;
        l.lock();
        // a failure ends the calls: nothing after it is told
        if (avisados < n && terminado[avisados] && !bien[avisados]) {
            cambio.wait(l, [&] { return activos == 0; });
            break;
        }
    }
    // The threads use the locals of this function by reference, so they must all have ended before
    // it returns.
    for (std::thread& h : hilos) h.join();
    return bien;
}

// ---------------------------------------------------------------- the safety copies of a restore

QString fCarpetaRestauracion(const QString& datos) { return fUnir(datos, QStringLiteral("Restauracion")); }
QString fMarca(const QString& carpeta) { return fUnir(carpeta, QStringLiteral("Restauracion.txt")); }

// Removes the safety copies of the folder (every file but the lock).
void pQuitaCopiasRestauracion(const QString& carpeta) {
    // The marker is a plain file of this folder and goes too, so a caller that still needs it must
    // have dealt with it before. The lock file stays because the caller is holding it.
    for (const QString& f : QDir(carpeta).entryList(QDir::Files | QDir::Hidden))
        if (!f.endsWith(QLatin1String(".lock"))) QFile::remove(fUnir(carpeta, f));
}

// Writes the replaced files back from the safety copies the marker names, removes the files the
// restore made, then the marker and the copies. False (the marker kept) when one cannot be.
bool fDeshaceRestauracion(const QString& carpeta, const QString& datos, QString& error) {
    QFile marca(fMarca(carpeta));
    if (!marca.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("No se puede leer el fichero ") + fNativo(marca.fileName());
        return false;
    }
    // Each line is a class and a name: "copia;Fiches03.db" for a live file that was copied aside,
    // "nueva;Fiches07.db" for one that did not exist before the restore.
    const QStringList lineas = QString::fromUtf8(marca.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    marca.close();
    bool bien = true;
    for (const QString& linea : lineas) {
        const QString clase = linea.section(QLatin1Char(';'), 0, 0);
        const QString nombre = linea.section(QLatin1Char(';'), 1).trimmed();
        // The name is joined to the data folder and then overwritten or deleted there, so only a
        // bare file name is acted on; other lines are skipped.
        if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.startsWith(QLatin1Char('.'))) continue;
        const QString vivo = fUnir(datos, nombre);
        if (clase == QLatin1String("copia")) {
            clsErrorCopia e;
            // The direction is reversed here: the copy kept aside is the source and the live file
            // the destination.
            if (!fCopiaEnLinea(fUnir(carpeta, nombre), vivo, e)) {
                error = e.descripcion;
                // The loop goes on after a failure so that as many files as possible are put back;
                // error keeps the text of the last one that failed.
                bien = false;
            }
        } else if (clase == QLatin1String("nueva")) {
            // A rollback journal left beside a removed database could be applied by SQLite to a
            // later file of the same name. A file that was never made is no failure.
            QFile::remove(vivo + QStringLiteral("-journal"));
            if (QFileInfo::exists(vivo) && !QFile::remove(vivo)) {
                error = QStringLiteral("No se puede borrar el fichero ") + fNativo(vivo);
                bien = false;
            }
        }
    }
    // Marker and copies stay in place, so that a later call can try the same undo again.
    if (!bien) return false;
    // The marker goes before the copies: if the process ends between the two, only surplus copies
    // remain. In the opposite order a marker could outlive the copies it names.
    QFile::remove(fMarca(carpeta));
    pQuitaCopiasRestauracion(carpeta);
    return true;
}

// Every farm, embedded: the live files copied aside with the marker, then written in place.
bool fRestauraFicheros(const QString& copia, const QStringList& nombres, const std::function<void()>& avanza,
                       clsErrorCopia& error) {
    const QString datos = fCarpetaDatos();
    const QString carpeta = fCarpetaRestauracion(datos);
    if (!QDir().mkpath(carpeta))
        return fFalla(error, ErrorCopia::Ruta, QStringLiteral("No se puede crear la carpeta ") + fNativo(carpeta));
    // Held until this function returns, so two restores cannot use the same safety copies.
    // tryLock(0) does not wait: a second restore is refused at once.
    QLockFile bloqueo(fUnir(carpeta, QStringLiteral("restauracion.lock")));
    // With 0 the age of the lock never makes it stale, so a long restore does not lose it to
    // another process.
    bloqueo.setStaleLockTime(0);
    if (!bloqueo.tryLock(0))
        return fFalla(error, ErrorBD::Bloqueado, QStringLiteral("Otra restauración de copia está en curso en ") + fNativo(datos));
    QString texto;
    // A marker found here belongs to a restore that did not finish. It is undone before the
    // clean-up below, which would otherwise delete the only copies of the former content.
    if (QFileInfo::exists(fMarca(carpeta)) && !fDeshaceRestauracion(carpeta, datos, texto))
        return fFalla(error, ErrorBD::Desconocido, texto);
    pQuitaCopiasRestauracion(carpeta);
    const auto limpia = [&] { pQuitaCopiasRestauracion(carpeta); };

    // 1. the safety copies and the marker that names them
    QStringList vivos, lineas;
    QVector<int> aparte;  // the files that are there, copied aside
    // vivos runs parallel to nombres, and aparte holds the positions of the files that exist. For
    // Empresas.db, Tablas.db and a Fiches07.db not yet in the data folder, aparte is {0, 1} and
    // the third line of the marker is "nueva;Fiches07.db".
    for (const QString& n : nombres) {
        const QString vivo = fRutaEnCarpeta(datos, n);
        const QString nombre = QFileInfo(vivo).fileName();
        vivos << fUnir(datos, nombre);
        if (QFileInfo(vivo).isFile()) {
            aparte << int(vivos.size() - 1);
            lineas << QStringLiteral("copia;") + nombre;
        } else {
            lineas << QStringLiteral("nueva;") + nombre;
        }
    }
    // each on connections of its own, side by side; the first at fault in the list is told
    {
        QVector<clsErrorCopia> errores(aparte.size());
        const QVector<char> bien = fEnParalelo(int(aparte.size()), [&](int i) {
            const QString& vivo = vivos[aparte[i]];
            // Each piece of work writes only its own place in errores, so the vector needs no
            // lock.
            return fCopiaAparte(vivo, fUnir(carpeta, QFileInfo(vivo).fileName()), errores[i]);
        });
        for (int i = 0; i < aparte.size(); ++i)
            if (!bien[i]) {
                error = errores[i];
                // No live file has been touched and no marker exists yet, so removing the copies
                // is enough to undo.
                limpia();
                return false;
            }
    }
    // QSaveFile gives the marker its name only at commit, so it is seen whole or not at all. It
    // must be in place before the first live file is written, since recovery relies on it to know
    // what to put back.
    QSaveFile marca(fMarca(carpeta));
    if (!marca.open(QIODevice::WriteOnly) || marca.write((lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 ||
        !marca.commit()) {
        limpia();
        return fFalla(error, ErrorCopia::Ruta, QStringLiteral("No se puede escribir el fichero ") + fNativo(fMarca(carpeta)));
    }
    // 2. each live file written in place from the backup, under its write lock; with its former
    // content kept aside, without a journal of its own. Side by side, each on connections of its
    // own; the progress told here as each ends.
    QVector<clsErrorCopia> errores(nombres.size());
    // nombres and vivos share the index i, so each backup file is written onto its own live file.
    const QVector<char> escrito = fEnParalelo(
        int(nombres.size()), [&](int i) { return fEscribeSinDiario(fUnir(copia, nombres[i]), vivos[i], errores[i]); },
        avanza);
    // The first failure in the list's order is the one reported, even if another thread failed
    // earlier in time.
    for (int i = 0; i < nombres.size(); ++i)
        if (!escrito[i]) {
            error = errores[i];
            // If the undo fails as well, both texts are told and the marker stays, which lets
            // fRecuperaRestauracion try again later.
            if (!fDeshaceRestauracion(carpeta, datos, texto)) error.descripcion += QStringLiteral("\r") + texto;
            return false;
        }
    // 3. done: the marker goes first, then the copies
    QFile::remove(fMarca(carpeta));
    // With the marker gone the restore counts as complete: a process ending here leaves only
    // copies that the next recovery deletes.
    limpia();
    return true;
}

// ---------------------------------------------------------------- server

QString fLiteral(const QVariant& v) {
    // Takes the types that fDecodificaValor gives back: whole number, double, date and time, text,
    // or an invalid value for nothing, which becomes NULL.
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Infinity and NaN would be printed as bare words and break the statement, so they are
        // written as NULL.
        return std::isfinite(d) ? QString::number(d, 'g', 17) : QStringLiteral("NULL");
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return fEntreComillas(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    default:
        return fEntreComillas(v.toString());
    }
}

// The counters of a farm as statements of the restore script (names from the manifest are
// taken only when they are plain column names).
QString fContadoresSql(const clsContadoresExplotacion& c) {
    QString sql;
    // The minimum of 1 matters because PostgreSQL takes a lock_timeout of 0 as no limit, and the
    // script could then wait forever.
    sql += QStringLiteral("SET lock_timeout = %1;\n").arg(qMax(1, clsConexionBD::sEsperaBloqueoMs));
    // The values go in through one arg call with several arguments, which replaces in a single
    // pass: a text holding "%2" is not taken for a placeholder.
    sql += QStringLiteral("UPDATE empresas.explotaciones SET ultimonumeropagina = %1, totalmachos = %2, totalhembras = %3 "
                          "WHERE id = %4;\n")
               .arg(fLiteral(c.ultimoNumeroPagina), fLiteral(c.totalMachos), fLiteral(c.totalHembras),
                    fEntreComillas(fIdExplotacion(c.codigo)));
    // The farm's rows are replaced rather than merged, so rows made after the backup go, and a
    // farm without rows in the manifest ends with none.
    sql += QStringLiteral("DELETE FROM tablas.contadorhojas WHERE explotacion = %1;\n").arg(fEntreComillas(c.codigo));
    for (const auto& fila : c.contadorHojas) {
        QStringList columnas, valores;
        for (const auto& [columna, valor] : fila) {
            // A name that fails the test is left out together with its value, which keeps the two
            // lists the same length. A row with no column left gives no INSERT.
            if (!fEsNombreColumna(columna)) continue;
            columnas << columna.toLower();
            valores << fLiteral(valor);
        }
        if (!columnas.isEmpty())
            sql += QStringLiteral("INSERT INTO tablas.contadorhojas (%1) VALUES (%2);\n")
                       .arg(columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    }
    return sql;
}

// The flush brings out a late write error here, before a tool is given the file to read.
bool fEscribe(const QString& ruta, const QString& texto) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) >= 0 && f.flush();
}

}  // namespace

// Null contadores means that no counter statements follow the dump.
bool fRestauraVolcado(const QString& volcado, const QStringList& esquemas, const clsContadoresExplotacion* contadores,
                      clsErrorCopia& error) {
    return fRestauraVolcadoCon(volcado, esquemas, contadores ? fContadoresSql(*contadores) : QString(), error);
}

// Works in two steps: pg_restore only turns the dump into a script, touching no database, and psql
// then runs that script between previo.sql and final.sql. Everything that changes the database is
// in the psql run, so a dump that cannot be read fails before anything is dropped.
bool fRestauraVolcadoCon(const QString& volcado, const QStringList& esquemas, const QString& sqlFinal, clsErrorCopia& error) {
    error = clsErrorCopia();
    // The names go unquoted into DROP SCHEMA and CREATE SCHEMA, so the whole list is checked
    // before any file is made.
    for (const QString& e : esquemas)
        if (!fEsquemaValido(e)) return fFalla(error, ErrorBD::Desconocido, QStringLiteral("Nombre de esquema no válido: ") + e);
    QTemporaryDir temporal;
    if (!temporal.isValid()) return fFalla(error, ErrorCopia::Ruta, QStringLiteral("No se puede crear una carpeta temporal"));
    const QString cuerpo = temporal.filePath(QStringLiteral("cuerpo.sql"));
    // Objects are already gone when this script runs, because previo.sql drops their schemas;
    // --if-exists lets the DROP statements that --clean adds pass without an error.
    QStringList argumentos{QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--no-owner"),
                           QStringLiteral("--no-privileges"), QStringLiteral("--file=") + cuerpo};
    for (const QString& e : esquemas) argumentos << QStringLiteral("--schema=") + e;
    argumentos << volcado;
    QString texto;
    if (!fEjecutaHerramienta(QStringLiteral("pg_restore"), argumentos, texto)) return fFalla(error, ErrorBD::Desconocido, texto);
    // the schemas emptied first, so that nothing made after the backup stays in them
    QString antes = QStringLiteral("SET lock_timeout = %1;\n").arg(qMax(1, clsConexionBD::sEsperaBloqueoMs));
    // the farms' write locks first, in name order, as every unit takes them: no save of those
    // farms is half-way when their schemas go, and none begins until the restore is over
    QStringList explotaciones;
    for (const QString& e : esquemas)
        if (fEsFicheroExplotacion(e)) explotaciones << e.toLower();
    explotaciones.sort();
    for (const QString& e : explotaciones) antes += fSqlBloqueoFichero(e) + QStringLiteral(";\n");
    QFile leido(cuerpo);
    QByteArray contenido;
    if (leido.open(QIODevice::ReadOnly)) contenido = leido.read(1 << 20);
    for (const QString& e : esquemas) {
        antes += QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE;\n").arg(e);
        // A dump limited to chosen schemas may bring their tables without creating the schema
        // itself. CREATE SCHEMA is added only when the first MiB of the script does not have it,
        // so that the tables find their schema.
        if (!contenido.contains((QStringLiteral("CREATE SCHEMA ") + e + QLatin1Char(';')).toUtf8()))
            antes += QStringLiteral("CREATE SCHEMA %1;\n").arg(e);
    }
    // final.sql is passed in every case, so without counters it holds a harmless statement instead
    // of being empty.
    const QString despues = sqlFinal.isEmpty() ? QStringLiteral("SELECT 1;\n") : sqlFinal;
    const QString previo = temporal.filePath(QStringLiteral("previo.sql")), final = temporal.filePath(QStringLiteral("final.sql"));
    if (!fEscribe(previo, antes) || !fEscribe(final, despues))
        return fFalla(error, ErrorCopia::Ruta, QStringLiteral("No se puede escribir en ") + fNativo(temporal.path()));
    // The three files run in this order as one transaction: empty the schemas, load the dump,
    // write the counters. ON_ERROR_STOP makes the first error end psql with a failure, and the
    // transaction is then rolled back; without it psql would carry on with the next statement.
    // --no-psqlrc keeps the user's own start-up settings out of the run.
    if (!fEjecutaHerramienta(QStringLiteral("psql"),
                             {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--single-transaction"),
                              QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                              QStringLiteral("--dbname=") + fConexionHerramientas(fCarpetaDatos()), QStringLiteral("-f"), previo,
                              QStringLiteral("-f"), cuerpo, QStringLiteral("-f"), final},
                             texto))
        return fFalla(error, ErrorBD::Desconocido, texto);
    return true;
}

namespace {

// For every farm the manifest's schemas are restored and no counter statements are added. For one
// farm, "03" gives the schema f03 alone, and its counters come from the manifest because the
// shared schemas empresas and tablas are left as they are.
bool fRestauraServidor(const QString& copia, const clsManifiestoCopia& m, const QString& explotacion,
                       clsErrorCopia& error) {
    return fRestauraVolcado(fUnir(copia, fNombreVolcado()),
                            explotacion.isEmpty() ? m.esquemas : QStringList{QLatin1Char('f') + explotacion},
                            explotacion.isEmpty() ? nullptr : m.fContadores(explotacion), error);
}

}  // namespace

// Asks pg_restore for the dump's table of contents, which also shows that the tool can read the
// file, and requires at least one table in each schema.
bool fVolcadoTieneEsquemas(const QString& volcado, const QStringList& esquemas) {
    QString texto;
    QByteArray salida;
    if (!fEjecutaHerramienta(QStringLiteral("pg_restore"), {QStringLiteral("--list"), volcado}, texto, &salida)) return false;
    const QString lista = QString::fromUtf8(salida);
    for (const QString& e : esquemas) {
        // Matches an entry such as "215; 1259 16390 TABLE f03 histgana owner". A "TABLE DATA f03"
        // entry does not count, since the schema must follow TABLE directly.
        const QRegularExpression tabla(QStringLiteral("^\\d+; \\d+ \\d+ TABLE %1 ").arg(QRegularExpression::escape(e)),
                                       QRegularExpression::MultilineOption);
        if (!tabla.match(lista).hasMatch()) return false;
    }
    return true;
}

QString fTextoCopiaNoValida(const QString& carpeta, const QString& fichero) {
    return QStringLiteral("La copia de seguridad de ") + fNativo(carpeta) + QStringLiteral(" no es válida: ") + fichero;
}

// Chooses what a restore reads, in the manifest's order. With no farm given that is every file;
// for farm "03" it is Fiches03.db, or the dump on the server, plus the files under Lector/03/.
QVector<clsFicheroCopia> fFicherosRestauracion(const clsManifiestoCopia& m, const QString& explotacion) {
    QVector<clsFicheroCopia> r;
    const bool servidor = m.motor == QLatin1String("PostgreSQL");
    for (const clsFicheroCopia& f : m.ficheros) {
        if (explotacion.isEmpty()) {
            r << f;
            continue;
        }
        if (servidor && f.nombre == fNombreVolcado()) {
            r << f;
        } else if (fEsBaseDatos(f)) {
            if (f.nombre.compare(QStringLiteral("Fiches") + explotacion + QStringLiteral(".db"), Qt::CaseInsensitive) == 0) r << f;
        } else if (f.nombre.startsWith(QLatin1String("Lector/"), Qt::CaseInsensitive)) {
            // Part 1 of "Lector/03/A.M90" is "03", the farm's own reader folder.
            if (f.nombre.section(QLatin1Char('/'), 1, 1) == explotacion) r << f;
        }
        // the files every farm shares (breed conversion, workbooks, reader files) stay as they are
    }
    return r;
}

// fichero is set before the checks it stands for, so a plain return of false already names what is
// at fault: first the manifest, then the farm's file or dump, then the file that failed. It is
// cleared only on success, when m is ready for fRestauraCopia.
bool fVerificaCopia(const QString& carpeta, const QString& explotacion, clsManifiestoCopia& m, QString& fichero) {
    fichero = fNombreManifiesto();
    // a backup's folder under its unfinished name was never finished, whatever it holds (or is
    // being written now)
    if (fEsCarpetaSinTerminar(QFileInfo(carpeta).fileName())) return false;
    QString texto;
    if (!fLeeManifiesto(fUnir(carpeta, fNombreManifiesto()), m, texto)) return false;
    const bool servidor = clsConexionBD::fEsRutaServidor(fCarpetaDatos());
    // a backup of a newer program, or of the other back-end, is not this installation's
    if (m.estructura > fNumeroEstructura() || (m.motor == QLatin1String("PostgreSQL")) != servidor) return false;
    // a backup of one farm restores that farm only
    if (!m.explotacion.isEmpty() && explotacion != m.explotacion) return false;
    QStringList esquemas = m.esquemas;
    if (!explotacion.isEmpty()) {
        fichero = servidor ? fNombreVolcado() : QStringLiteral("Fiches") + explotacion + QStringLiteral(".db");
        // The farm must be in the backup at all: on the server as the schema f03 of the manifest,
        // otherwise as a listed file Fiches03.db.
        if (servidor ? !m.esquemas.contains(QLatin1Char('f') + explotacion) : !m.fFichero(fichero)) return false;
        esquemas = {QLatin1Char('f') + explotacion};
    }
    const QVector<clsFicheroCopia> usados = fFicherosRestauracion(m, explotacion);
    const auto comprueba = [&](const clsFicheroCopia& f) {
        const QString ruta = fUnir(carpeta, f.nombre);
        const QFileInfo info(ruta);
        // The cheap tests come first: a file of the wrong size is refused without reading it
        // through for its digest.
        if (!info.isFile() || info.size() != f.tamano || fSha256Fichero(ruta) != f.sha256) return false;
        if (servidor && f.nombre == fNombreVolcado()) return fVolcadoTieneEsquemas(ruta, esquemas);
        if (!servidor && fEsBaseDatos(f)) {
            QString resultado;
            QStringList tablas;
            // The digest only ties the file to the manifest. What the database holds is tested
            // apart, and the table expected for its name shows that it is of the right kind:
            // Empresas.db needs Explotaciones.
            if (!fIntegridadBD(ruta, resultado, &tablas)) return false;
            const QString clase = fTablaDeSuClase(f.nombre);
            if (!clase.isEmpty() && !tablas.contains(clase, Qt::CaseInsensitive)) return false;
        }
        return true;
    };
    // The embedded files are checked side by side, each on connections of its own (the server's
    // dump, whose check runs a tool, alone); the first at fault in the manifest's order is told.
    QVector<char> bien(usados.size(), 0);
    if (servidor) {
        for (int i = 0; i < usados.size(); ++i) {
            bien[i] = comprueba(usados[i]);
            if (!bien[i]) break;
        }
    } else {
        bien = fEnParalelo(int(usados.size()), [&](int i) { return comprueba(usados[i]); });
    }
    // Files that were not checked also have 0 here, but they come after a failed one, so the first
    // 0 found is a file that was really checked.
    for (int i = 0; i < usados.size(); ++i)
        if (!bien[i]) {
            fichero = usados[i].nombre;
            return false;
        }
    // A manifest that does not list the dump would pass the loop above, as there is nothing to
    // check; a server restore cannot do without it.
    if (servidor && !m.fFichero(fNombreVolcado())) {
        fichero = fNombreVolcado();
        return false;
    }
    fichero.clear();
    return true;
}

// Counts the size of each file to be written and, for a database, the size of the live file as
// well. A Fiches03.db of 40 MB going over a live one of 50 MB needs 90 MB. A live file that does
// not exist adds 0.
bool fHayEspacioRestauracion(const QString& carpeta, const clsManifiestoCopia& m, const QString& explotacion) {
    Q_UNUSED(carpeta);
    const QString datos = fCarpetaDatos();
    const QString programa = fCarpetaPrograma();
    const bool servidor = clsConexionBD::fEsRutaServidor(datos);
    qint64 necesario = 0;
    for (const clsFicheroCopia& f : fFicherosRestauracion(m, explotacion)) {
        // The dump is read from where it lies and written to no local folder of the installation,
        // so it is not counted.
        if (servidor && f.nombre == fNombreVolcado()) continue;
        necesario += f.tamano;
        // the live file's safety copy, or the journal of its unit of work
        if (fEsBaseDatos(f)) necesario += QFileInfo(fRutaEnCarpeta(datos, f.nombre)).size();
    }
    return gEspacioLibreCopias()(servidor ? programa : datos) >= necesario;
}

// Restores one farm from a database file. With contadores null the farm's counters stay as they
// are; otherwise they are handed over as a function that fRestauraExplotacionCon runs inside the
// same unit of work as the data.
bool fRestauraExplotacion(const QString& rutaCopia, const QString& codigo, const clsContadoresExplotacion* contadores,
                          clsErrorCopia& error, clsAvisos& avisos) {
    if (!contadores) return fRestauraExplotacionCon(rutaCopia, codigo, {}, {}, error, avisos);
    // The lambda below keeps this copy, so it does not depend on the caller's pointer.
    const clsContadoresExplotacion c = *contadores;
    // the columns read before the unit begins
    QStringList columnasContador;
    for (const clsInfoCampo& campo : gConTablas().fCampos(QStringLiteral("ContadorHojas"))) columnasContador << campo.nombre;
    return fRestauraExplotacionCon(
        rutaCopia, codigo,
        [c, codigo, columnasContador](clsConexionBD& con, const QString& tablas, const QString& empresas) {
            if (!con.fEjecuta(QStringLiteral("UPDATE %1.Explotaciones SET UltimoNumeroPagina = ?, TotalMachos = ?, "
                                             "TotalHembras = ? WHERE Id = ?")
                                  .arg(empresas),
                              {c.ultimoNumeroPagina, c.totalMachos, c.totalHembras, fIdExplotacion(codigo)}) ||
                !con.fEjecuta(QStringLiteral("DELETE FROM %1.ContadorHojas WHERE Explotacion = ?").arg(tablas), {codigo}))
                return false;
            for (const auto& fila : c.contadorHojas) {
                QStringList columnas, marcas;
                QVariantList valores;
                for (const auto& [columna, valor] : fila) {
                    // A column that the live ContadorHojas does not have is left out, so a backup
                    // with a different set of columns still goes in. The match ignores case.
                    if (!columnasContador.contains(columna, Qt::CaseInsensitive)) continue;
                    columnas << fIdentificador(columna);
                    marcas << QStringLiteral("?");
                    valores << valor;
                }
                // An INSERT without columns would not be valid SQL, so such a row is passed over.
                if (columnas.isEmpty()) continue;
                if (!con.fEjecuta(QStringLiteral("INSERT INTO %1.ContadorHojas (%2) VALUES (%3)")
                                      .arg(tablas, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                                  valores))
                    return false;
            }
            return true;
        },
        {}, error, avisos);
}

// Replaces the rows of a farm's live tables with those of a backup file attached read-only. The
// live file and its table definitions stay; only the content changes. The statements are prepared
// first, from what both sides hold, and then run in one unit of work with the counters, confirmed
// only at the end.
bool fRestauraExplotacionCon(const QString& rutaCopia, const QString& codigo, const fEscribeContadoresRestauracion& contadores,
                             const std::function<void()>& avance, clsErrorCopia& error, clsAvisos& avisos) {
    error = clsErrorCopia();
    if (!fCodigoExplotacionValido(codigo)) return fFalla(error, ErrorCopia::Ruta, QStringLiteral("Código de Empresa no valido"));
    const bool trabajo = codigo == gConfiguracion().Explotacion.trimmed();
    // The farm set in the configuration skips this look at the disk; for another one the file must
    // already exist.
    if (!trabajo && !QFileInfo(fRutaEnCarpeta(fCarpetaDatos(), QStringLiteral("Fiches") + codigo + fExtensionBD())).isFile())
        return fFalla(error, ErrorBD::NoSePuedeAbrir, QStringLiteral("No Existe la Explotacion: ") + codigo);
    clsGranjasUnidad granjas;
    if (!granjas.fPrepara({codigo}, avisos))
        return fFalla(error, ErrorBD::NoSePuedeAbrir, QStringLiteral("No Existe la Explotacion: ") + codigo);
    clsConexionBD* viva = granjas.fConexion(codigo);
    clsConexionBD& con = granjas.fPropia();
    if (!viva || con.fMotor() != MotorBD::SQLite)
        return fFalla(error, ErrorBD::NoSePuedeAbrir, QStringLiteral("No Existe la Explotacion: ") + codigo);
    QString copia;
    if (!con.fAdjuntaSoloLectura(rutaCopia, &copia)) return fFallaConexion(error, con);
    // Detaches the backup on each way out. It is declared before the unit of work and so destroyed
    // after it, which matters because SQLite refuses to detach a database inside a transaction.
    struct Separa {
        clsConexionBD& con;
        QString ruta;
        ~Separa() { con.fSepara(ruta); }
    } separa{con, rutaCopia};

    // What each side holds, read before the unit begins.
    const QString esquema = viva->mEsquema();
    QVector<QVector<QVariant>> filas;
    long n = 0;
    QStringList enCopia;
    if (con.fDameMatriz(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(copia), filas, n))
        for (const auto& f : filas) enCopia << f.value(0).toString();
    QStringList sentencias;
    for (const QString& tabla : viva->fTablas()) {
        // SQLite keeps its own tables under this prefix, and they are not copied as data.
        if (tabla.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
        // The live table is emptied even when the backup has no table of that name, so nothing
        // newer than the backup stays in it.
        sentencias << QStringLiteral("DELETE FROM %1.%2").arg(esquema, fIdentificador(tabla));
        if (!enCopia.contains(tabla, Qt::CaseInsensitive)) continue;
        QStringList deCopia;
        n = 0;  // every column
        if (con.fDameMatriz(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {tabla, copia}, filas, n))
            for (const auto& f : filas) deCopia << f.value(0).toString();
        QStringList comunes;
        // Only columns present on both sides are copied. With Id, Peso and Raza in the live table
        // and Id and Peso in the backup, the list is Id, Peso, and Raza takes its default.
        for (const clsInfoCampo& c : viva->fCampos(tabla))
            if (deCopia.contains(c.nombre, Qt::CaseInsensitive)) comunes << fIdentificador(c.nombre);
        if (comunes.isEmpty()) continue;
        const QString lista = comunes.join(QStringLiteral(", "));
        // The same explicit list on both sides pairs the columns by name, whatever their order in
        // each file.
        sentencias << QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2").arg(esquema, fIdentificador(tabla), lista, copia);
    }
    const QString tablas = gConTablas().mEsquema(), empresas = gConEmpresas().mEsquema();

    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return fFallaConexion(error, con);
    for (const QString& s : sentencias) {
        if (!con.fEjecuta(s)) return fFallaConexion(error, con);
        // Called once for each statement, so a table counts twice when it is emptied and filled,
        // and once when it is only emptied.
        if (avance) avance();
    }
    // Written before the confirmation, so the farm's data and its counters change together or not
    // at all.
    if (contadores && !contadores(con, tablas, empresas)) return fFallaConexion(error, con);
    return unidad.fConfirma() || fFallaConexion(error, con);
}
// Expects the manifest that fVerificaCopia has filled and does not check the files again. The
// databases go first, by one of three ways: server, every embedded farm or one embedded farm. The
// companion files follow only when that has succeeded.
bool fRestauraCopia(const QString& carpeta, const clsManifiestoCopia& m, const QString& explotacion,
                    const std::function<void(int, int)>& progreso, clsErrorCopia& error, clsAvisos& avisos) {
    error = clsErrorCopia();
    const QString datos = fCarpetaDatos();
    const QString programa = fCarpetaPrograma();
    const bool servidor = clsConexionBD::fEsRutaServidor(datos);
    const QVector<clsFicheroCopia> usados = fFicherosRestauracion(m, explotacion);
    const int total = int(usados.size());
    int hechos = 0;
    // One step for each file of the selection. The server dump and a single farm count as one
    // step, told after they have succeeded.
    const auto avanza = [&] {
        if (progreso) progreso(++hechos, total);
    };
    QStringList bases;
    for (const clsFicheroCopia& f : usados)
        if (!servidor && fEsBaseDatos(f)) bases << f.nombre;
    bool bien = true;
    if (servidor) {
        bien = fRestauraServidor(carpeta, m, explotacion, error);
        if (bien) avanza();
    } else if (explotacion.isEmpty()) {
        bien = fRestauraFicheros(carpeta, bases, avanza, error);
    } else {
        bien = fRestauraExplotacion(fUnir(carpeta, QStringLiteral("Fiches") + explotacion + QStringLiteral(".db")), explotacion,
                                    m.fContadores(explotacion), error, avisos);
        if (bien) avanza();
    }
    // the session on the restored files, as a change of farm opens them (a failed restore
    // changed nothing)
    const bool reabre = bien;
    // the companion files and the reader folders, each written whole over the one in place
    for (const clsFicheroCopia& f : usados) {
        if (!bien) break;
        // The databases and the dump have already been restored above and must not be copied as
        // plain files.
        if (fEsBaseDatos(f) || (servidor && f.nombre == fNombreVolcado())) continue;
        // On a server the data location is not a folder that files could be written to.
        if (servidor && f.origen == QLatin1String("datos")) continue;
        const QString destino = fUnir(f.origen == QLatin1String("datos") ? datos : programa, f.nombre);
        QFile origen(fUnir(carpeta, f.nombre));
        // The new content takes the place of the old file only at commit, so a failed write leaves
        // the old one as it was.
        QSaveFile escrito(destino);
        if (!QDir().mkpath(QFileInfo(destino).absolutePath()) || !origen.open(QIODevice::ReadOnly) ||
            !escrito.open(QIODevice::WriteOnly) || escrito.write(origen.readAll()) < 0 || !escrito.commit()) {
            bien = fFalla(error, ErrorCopia::Ruta, QStringLiteral("No se puede escribir el fichero ") + fNativo(destino));
            break;
        }
        avanza();
    }
    if (reabre && gEnganches().fReabreExplotacion) gEnganches().fReabreExplotacion();
    return bien;
}

// Returns 0 when there is nothing to tell, 1 when an unfinished restore was undone, and 2 when the
// undo failed, with the reason in error and the marker kept for another try. Server data and an
// empty path give 0, as no marker is written for them.
int fRecuperaRestauracion(const QString& carpetaDatos, QString& error) {
    error.clear();
    if (carpetaDatos.isEmpty() || clsConexionBD::fEsRutaServidor(carpetaDatos)) return 0;
    const QString carpeta = fCarpetaRestauracion(carpetaDatos);
    // Without the folder no restore has left anything behind, and no lock file is made.
    if (!QFileInfo(carpeta).isDir()) return 0;
    QLockFile bloqueo(fUnir(carpeta, QStringLiteral("restauracion.lock")));
    bloqueo.setStaleLockTime(0);
    // a restore still running in another process; else the lock of a killed one goes with this
    if (!bloqueo.tryLock(0)) return 0;
    if (QFileInfo::exists(fMarca(carpeta))) return fDeshaceRestauracion(carpeta, carpetaDatos, error) ? 1 : 2;
    // No marker: the restore was killed before it wrote a live file (its copies are all there
    // is) or after it had written them all; either way the copies are of no more use.
    pQuitaCopiasRestauracion(carpeta);
    return 0;
}

// Turns the result into a notice for the user: a warning for 1, an error with its reason for 2,
// and nothing for 0.
void pRecuperaRestauracion(const QString& carpetaDatos, clsAvisos& avisos) {
    QString error;
    switch (fRecuperaRestauracion(carpetaDatos, error)) {
    case 1:
        avisos.pAnade(QStringLiteral("La restauración de la copia no terminó: las bases de datos quedan como estaban."),
                      QStringLiteral("ATENCIÓN"), Icono::Aviso);
        break;
    case 2:
        avisos.pAnade(QStringLiteral("La restauración de la copia no terminó y no se han podido reponer las bases de datos"),
                      QStringLiteral("ERROR"), Icono::Error, error);
        break;
    default:
        break;
    }
}

// Checks a single database file on its own, without a manifest. Integrity is not enough: a sound
// database of another kind, without HistGana, is refused too, and resultado then says so.
bool fVerificaFicheroExplotacion(const QString& ruta, QString& resultado) {
    QStringList tablas;
    if (!fIntegridadBD(ruta, resultado, &tablas)) return false;
    if (!tablas.contains(QStringLiteral("HistGana"), Qt::CaseInsensitive)) {
        resultado = QStringLiteral("No es un fichero de explotación: ") + fNativo(ruta);
        return false;
    }
    return true;
}
