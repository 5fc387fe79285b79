/*
 * Runs the Python mail server as a child process and rebuilds the messages it took from the files
 * it leaves in m_carpeta. Each message is a subfolder holding the envelope, subject, body, raw
 * message and a folder of attachments. fRecibidos reads them afresh on every call and removes
 * nothing, so later calls return the earlier messages again.
 */
#include "clsServidorSmtpPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ServidorPython.h"

namespace {
// A file that is missing or cannot be opened reads as empty, so a message without one of its parts
// still appears in the list.
QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

clsServidorSmtpPrueba::~clsServidorSmtpPrueba() { pPara(); }

bool clsServidorSmtpPrueba::fArranca(const QString& usuario, const QString& clave) {
    return fArrancaServidorPython(m_proceso, QStringLiteral("servidor_smtp.py"), {m_carpeta.path(), usuario, clave},
                                  m_puerto, m_error);
}

void clsServidorSmtpPrueba::pPara() { pParaServidorPython(m_proceso); }

QString clsServidorSmtpPrueba::fServidor() const { return QStringLiteral("127.0.0.1:") + QString::number(m_puerto); }

QVector<tCorreoRecibido> clsServidorSmtpPrueba::fRecibidos() const {
    QVector<tCorreoRecibido> r;
    const QDir d(m_carpeta.path());
    // Messages come in the order of their folder names, compared as text.
    for (const QString& n : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir m(d.filePath(n));
        tCorreoRecibido c;
        // One address per line; skipping empty parts keeps a final newline from adding an empty
        // recipient.
        c.sobre = QString::fromUtf8(fLee(m.filePath(QStringLiteral("sobre.txt")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        c.asunto = QString::fromUtf8(fLee(m.filePath(QStringLiteral("asunto.txt"))));
        c.cuerpo = QString::fromUtf8(fLee(m.filePath(QStringLiteral("cuerpo.txt"))));
        c.crudo = fLee(m.filePath(QStringLiteral("mensaje.eml")));
        const QDir a(m.filePath(QStringLiteral("adjuntos")));
        // Keyed by file name; with no attachments folder the listing is empty and so is the map.
        for (const QString& f : a.entryList(QDir::Files, QDir::Name)) c.adjuntos.insert(f, fLee(a.filePath(f)));
        r << c;
    }
    return r;
}
