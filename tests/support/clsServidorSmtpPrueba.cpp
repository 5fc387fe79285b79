#include "clsServidorSmtpPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "RutasPrueba.h"

namespace {
QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

clsServidorSmtpPrueba::~clsServidorSmtpPrueba() { pPara(); }

bool clsServidorSmtpPrueba::fArranca(const QString& usuario, const QString& clave) {
    m_proceso.setProcessChannelMode(QProcess::SeparateChannels);
    // the system's interpreter: the one the distribution's aiosmtpd is installed for
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
    m_proceso.start(python,
                    {fRutaPrueba(QStringLiteral("support/servidor_smtp.py")), m_carpeta.path(), usuario, clave});
    if (!m_proceso.waitForStarted(10000)) {
        m_error = m_proceso.errorString();
        return false;
    }
    while (!m_proceso.canReadLine() && m_proceso.state() == QProcess::Running) m_proceso.waitForReadyRead(200);
    m_puerto = m_proceso.readLine().trimmed().toInt();
    if (m_puerto <= 0) {
        m_error = QString::fromUtf8(m_proceso.readAllStandardError());
        return false;
    }
    return true;
}

void clsServidorSmtpPrueba::pPara() {
    if (m_proceso.state() == QProcess::NotRunning) return;
    m_proceso.closeWriteChannel();
    if (!m_proceso.waitForFinished(5000)) {
        m_proceso.kill();
        m_proceso.waitForFinished(2000);
    }
}

QString clsServidorSmtpPrueba::fServidor() const { return QStringLiteral("127.0.0.1:") + QString::number(m_puerto); }

QVector<tCorreoRecibido> clsServidorSmtpPrueba::fRecibidos() const {
    QVector<tCorreoRecibido> r;
    const QDir d(m_carpeta.path());
    for (const QString& n : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir m(d.filePath(n));
        tCorreoRecibido c;
        c.sobre = QString::fromUtf8(fLee(m.filePath(QStringLiteral("sobre.txt")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        c.asunto = QString::fromUtf8(fLee(m.filePath(QStringLiteral("asunto.txt"))));
        c.cuerpo = QString::fromUtf8(fLee(m.filePath(QStringLiteral("cuerpo.txt"))));
        c.crudo = fLee(m.filePath(QStringLiteral("mensaje.eml")));
        const QDir a(m.filePath(QStringLiteral("adjuntos")));
        for (const QString& f : a.entryList(QDir::Files, QDir::Name)) c.adjuntos.insert(f, fLee(a.filePath(f)));
        r << c;
    }
    return r;
}
