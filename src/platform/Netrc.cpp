/*
 * Looks up one password by walking a netrc file as a flat list of words. The walk gathers login
 * and password for the current entry, and cierra judges that entry once the next one starts or the
 * walk ends. A matching machine entry wins at once, while a matching default is only remembered
 * and used if no machine entry fits.
 */
#include "platform/Netrc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

bool fClaveNetrc(const QString& maquina, const QString& usuario, QString& clave) {
    clave.clear();
    QString ruta = qEnvironmentVariable("NETRC");
    if (ruta.isEmpty()) ruta = QDir::home().filePath(QStringLiteral(".netrc"));
    struct stat st{};
    // stat follows symbolic links, so the owner and mode checked next are those of the file linked
    // to.
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0) return false;
    // a file others may read, or someone else's, is not trusted with a password
    if (st.st_uid != ::getuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || !S_ISREG(st.st_mode)) return false;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024) return false;
    const QStringList palabras =
        QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // entries: "machine <m>" or "default", then login/password/account pairs up to the next one
    bool enEntrada = false, porDefecto = false;
    QString login, contrasena;
    QString defectoLogin, defectoClave;
    bool hayDefecto = false;
    // An entry without a login fits any user; one without a password never fits. Searching for b
    // in "machine a password 1 default password 2", the first entry is passed over and the default
    // gives 2.
    const auto cierra = [&]() -> bool {
        if (enEntrada && !porDefecto && (login.isEmpty() || login == usuario) && !contrasena.isEmpty()) {
            clave = contrasena;
            return true;
        }
        if (porDefecto && (login.isEmpty() || login == usuario) && !contrasena.isEmpty()) {
            hayDefecto = true;
            defectoLogin = login;
            defectoClave = contrasena;
        }
        return false;
    };
    for (int i = 0; i < palabras.size(); ++i) {
        const QString& p = palabras[i];
        if (p == QLatin1String("machine") || p == QLatin1String("default")) {
            if (cierra()) return true;
            login.clear();
            contrasena.clear();
            porDefecto = p == QLatin1String("default");
            enEntrada = porDefecto || (i + 1 < palabras.size() && palabras[++i].compare(maquina, Qt::CaseInsensitive) == 0);
            if (!porDefecto && !enEntrada) continue;
        } else if (p == QLatin1String("login") && i + 1 < palabras.size()) {
            // Stepping over the value keeps a login or password spelled "machine" or "default"
            // from being read as a keyword.
            login = palabras[++i];
        } else if (p == QLatin1String("password") && i + 1 < palabras.size()) {
            contrasena = palabras[++i];
        } else if (p == QLatin1String("account") && i + 1 < palabras.size()) {
            ++i;
        } else if (p == QLatin1String("macdef")) {
            break;  // macros end the entries we read
        }
    }
    // The last entry has no keyword after it to close it, so it is judged here.
    if (cierra()) return true;
    if (hayDefecto) {
        clave = defectoClave;
        return true;
    }
    return false;
}
