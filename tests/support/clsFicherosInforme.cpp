#include "clsFicherosInforme.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <minizip/unzip.h>

namespace {
QString fSalida(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

QString clsFicherosInforme::fTextoPdf(const QString& ruta) {
    return fSalida(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
}

int clsFicherosInforme::fPaginasPdf(const QString& ruta) {
    static const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = re.match(fSalida(QStringLiteral("pdfinfo"), {ruta}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString clsFicherosInforme::fEntradaZip(const QString& ruta, const QString& nombre, bool* ok) {
    if (ok) *ok = false;
    unzFile z = unzOpen64(QFile::encodeName(ruta).constData());
    if (!z) return QString();
    QByteArray datos;
    bool bien = false;
    if (unzLocateFile(z, nombre.toUtf8().constData(), 1) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
        char bloque[8192];
        int n = 0;
        while ((n = unzReadCurrentFile(z, bloque, sizeof bloque)) > 0) datos.append(bloque, n);
        bien = n == 0 && unzCloseCurrentFile(z) == UNZ_OK;
    }
    unzClose(z);
    if (ok) *ok = bien;
    return bien ? QString::fromUtf8(datos) : QString();
}
