/*
 * Runs the PostgreSQL command-line tools as child processes and prepares what they need: the
 * connection text, the schema names and the password. The password is kept out of the arguments
 * and travels in a temporary file named in the child's environment. Waiting is done in a nested
 * event loop, so the program goes on handling its other events until the tool ends.
 */
#include "maintenance/copias/HerramientasServidor.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "platform/ClaveServidor.h"
#include "platform/clsConexionBD.h"

namespace {

// A field of a pgpass line, its colons and backslashes escaped.
QString fCampoPgpass(const QString& valor) {
    QString v = valor;
    // Backslashes go first: a:b\c becomes a\:b\\c. In the other order the backslash added before
    // the colon would be doubled too.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return v;
}

// The password asked at start, in a file readable by its owner only, in a folder of its own.
std::unique_ptr<QTemporaryDir> fCarpetaClave(QProcessEnvironment& entorno, QString& error) {
    // A null result means either no password to pass or a failure; only `error` tells them apart.
    // The caller must keep the returned folder, because destroying it deletes the file.
    const QString clave = clsConexionBD::sClaveServidor;
    if (clave.isEmpty()) return nullptr;
    auto carpeta = std::make_unique<QTemporaryDir>();
    if (!carpeta->isValid()) {
        error = QStringLiteral("No se puede preparar la conexión con el servidor");
        return nullptr;
    }
    QFile f(carpeta->filePath(QStringLiteral("pgpass")));
    // The permissions are narrowed before the password is written, and libpq ignores a password
    // file that others can read.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write((QStringLiteral("*:*:*:*:") + fCampoPgpass(clave) + QLatin1Char('\n')).toUtf8()) < 0 || !f.flush()) {
        error = QStringLiteral("No se puede preparar la conexión con el servidor");
        return nullptr;
    }
    f.close();
    entorno.insert(QStringLiteral("PGPASSFILE"), f.fileName());
    return carpeta;
}

}  // namespace

bool fEsquemasServidor(clsConexionBD& con, QStringList& esquemas) {
    esquemas.clear();
    QVector<QVector<QVariant>> filas;
    long n = 0;
    // False without an error number means no rows, which gives an empty list and true.
    if (!con.fDameMatriz(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname IN ('empresas', 'tablas') "
                                        "OR nspname ~ '^f[0-9]{2}$' ORDER BY nspname"),
                         filas, n) &&
        con.fUltimoError())
        return false;
    for (const auto& f : filas) esquemas << f.value(0).toString();
    return true;
}

bool fEsquemaValido(const QString& esquema) {
    static const QRegularExpression re(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    return re.match(esquema).hasMatch();
}

QString fConexionHerramientas(const QString& carpetaServidor) {
    QString resto = fSinClaveServidor(carpetaServidor);
    if (clsConexionBD::fEsRutaServidor(resto)) resto = resto.mid(resto.indexOf(QLatin1Char(':')) + 1);
    // the file part that the data layer's paths carry
    static const QRegularExpression fichero(QStringLiteral("/[^/\\s=]+\\.db$"), QRegularExpression::CaseInsensitiveOption);
    resto.remove(fichero);
    return resto.trimmed();
}

bool fEjecutaHerramienta(const QString& programa, const QStringList& argumentos, QString& error, QByteArray* salida) {
    error.clear();
    if (salida) salida->clear();
    const QString ruta = QStandardPaths::findExecutable(programa);
    if (ruta.isEmpty()) {
        error = QStringLiteral("No se encuentra el programa ") + programa;
        return false;
    }
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Held until the function returns, so the password file outlives the child that reads it.
    const std::unique_ptr<QTemporaryDir> clave = fCarpetaClave(entorno, error);
    if (!error.isEmpty()) return false;
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setProgram(ruta);
    p.setArguments(argumentos);
    // the tool ends with the program: a program killed in the middle of a restore leaves no
    // tool behind to finish it, and the server rolls its transaction back
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QByteArray errores, leido;
    QObject::connect(&p, &QProcess::readyReadStandardError, &p, [&] { errores += p.readAllStandardError(); });
    QObject::connect(&p, &QProcess::readyReadStandardOutput, &p, [&] { leido += p.readAllStandardOutput(); });
    QEventLoop espera;
    QObject::connect(&p, &QProcess::finished, &espera, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &espera, [&](QProcess::ProcessError e) {
        // A program that fails to start emits no `finished`, so the loop has to be ended here. A
        // crash does emit it.
        if (e == QProcess::FailedToStart) espera.quit();
    });
    p.start();
    // A start that fails at once would call quit before the loop runs, where it has no effect, so
    // the loop is entered only with a live process. User input is held back meanwhile.
    if (p.state() != QProcess::NotRunning) espera.exec(QEventLoop::ExcludeUserInputEvents);
    p.waitForFinished(-1);
    errores += p.readAllStandardError();
    leido += p.readAllStandardOutput();
    if (salida) *salida = leido;
    // After a failed start the exit code is still 0, hence the separate test.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || p.error() == QProcess::FailedToStart) {
        error = QString::fromLocal8Bit(errores).trimmed();
        if (error.isEmpty())
            error = p.error() == QProcess::FailedToStart ? QStringLiteral("No se puede ejecutar el programa ") + programa
                                                           : QStringLiteral("El programa ") + programa +
                                                                 QStringLiteral(" terminó con el código ") +
                                                                 QString::number(p.exitCode());
        // Keeps the last 2000 characters, where the tool's final messages are.
        if (error.size() > 2000) error = error.right(2000);
        return false;
    }
    return true;
}
