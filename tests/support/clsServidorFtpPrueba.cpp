/*
 * Runs the Python FTP server as a child process and works on its home folder directly on disk.
 * fArranca must succeed before fServidor gives a usable address, because m_puerto is 0 until then.
 * The file helpers turn a remote name into a local path through fRuta and need no FTP session. The
 * server's command log lies in a second temporary folder, so it never shows up among the
 * transferred files.
 */
#include "clsServidorFtpPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <cstdio>

#include "ServidorPython.h"

clsServidorFtpPrueba::~clsServidorFtpPrueba() { pPara(); }

bool clsServidorFtpPrueba::fArranca(const QString& usuario, const QString& clave) {
    // the password in the server's environment, not on its command line
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("PRADOMAR_FTP_CLAVE"), clave);
    m_proceso.setProcessEnvironment(entorno);
    if (!fArrancaServidorPython(m_proceso, QStringLiteral("servidor_ftp.py"),
                                {m_carpeta.path(), usuario, m_registro.filePath(QStringLiteral("ordenes.log"))}, m_puerto,
                                m_error))
        return false;
    std::printf("FTP server of the test on 127.0.0.1:%d\n", m_puerto);
    // Standard output is buffered when it goes to a pipe or file; flushing makes the port visible
    // while the test is still running.
    std::fflush(stdout);
    return true;
}

void clsServidorFtpPrueba::pPara() { pParaServidorPython(m_proceso); }

QString clsServidorFtpPrueba::fServidor() const { return QStringLiteral("127.0.0.1:") + QString::number(m_puerto); }

// Remote names must be relative, as QDir::filePath returns an absolute path unchanged.
QString clsServidorFtpPrueba::fRuta(const QString& remoto) const { return QDir(m_carpeta.path()).filePath(remoto); }

QByteArray clsServidorFtpPrueba::fLee(const QString& remoto) const {
    QFile f(fRuta(remoto));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any earlier content. False also when fewer bytes were accepted than given, and when the
// remote folder does not exist, since opening a file does not create folders.
bool clsServidorFtpPrueba::fPon(const QString& remoto, const QByteArray& datos) const {
    QFile f(fRuta(remoto));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

bool clsServidorFtpPrueba::fExiste(const QString& remoto) const { return QFileInfo::exists(fRuta(remoto)); }

QStringList clsServidorFtpPrueba::fFicheros(const QString& carpeta) const {
    return QDir(fRuta(carpeta)).entryList(QDir::Files, QDir::Name);
}

void clsServidorFtpPrueba::pVaciaTPV() const {
    QDir d(fRuta(QStringLiteral("TPV")));
    // Hidden files are asked for explicitly because entryList leaves them out otherwise.
    // Subfolders are not touched.
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) d.remove(n);
}

QStringList clsServidorFtpPrueba::fOrdenes() {
    QFile f(m_registro.filePath(QStringLiteral("ordenes.log")));
    // Opening for read and write creates the log if there is none yet, which gives an empty list;
    // write access is also needed for the truncation below.
    if (!f.open(QIODevice::ReadWrite)) return {};
    const QStringList r = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Emptied only after the whole log has been read, so each call starts from the commands logged
    // since the previous one.
    f.resize(0);
    return r;
}
