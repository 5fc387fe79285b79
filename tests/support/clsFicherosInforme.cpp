#include "clsFicherosInforme.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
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

QVector<QVector<clsFicherosInforme::Celda>> clsFicherosInforme::fHojaXlsx(const QString& ruta, bool* ok) {
    if (ok) *ok = false;
    bool bien = false;
    const QString hoja = fEntradaZip(ruta, QStringLiteral("xl/worksheets/sheet1.xml"), &bien);
    if (!bien) return {};
    QStringList compartidos;
    {
        QXmlStreamReader x(fEntradaZip(ruta, QStringLiteral("xl/sharedStrings.xml")));
        QString actual;
        bool dentro = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) { dentro = true; actual.clear(); }
            else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) actual += x.readElementText();
            else if (x.isEndElement() && x.name() == QLatin1String("si")) { compartidos << actual; dentro = false; }
        }
    }
    // styles: the number format of each cell style (cellXfs order)
    QVector<QString> formatosEstilo;
    {
        QXmlStreamReader x(fEntradaZip(ruta, QStringLiteral("xl/styles.xml")));
        QHash<int, QString> formatos{{14, QStringLiteral("mm-dd-yy")}};
        bool enXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement() && !x.isEndElement()) continue;
            if (x.name() == QLatin1String("cellXfs")) { enXfs = x.isStartElement(); continue; }
            if (!x.isStartElement()) continue;
            if (x.name() == QLatin1String("numFmt"))
                formatos.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                x.attributes().value(QLatin1String("formatCode")).toString());
            else if (x.name() == QLatin1String("xf") && enXfs)
                formatosEstilo << formatos.value(x.attributes().value(QLatin1String("numFmtId")).toInt());
        }
    }
    QVector<QVector<Celda>> filas;
    QXmlStreamReader x(hoja);
    auto columna = [](const QString& ref) {
        int c = 0;
        for (QChar ch : ref) {
            if (!ch.isLetter()) break;
            c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
        }
        return c - 1;
    };
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            const int r = x.attributes().value(QLatin1String("r")).toInt();
            while (filas.size() < r) filas.append(QVector<Celda>());
        } else if (x.name() == QLatin1String("c") && !filas.isEmpty()) {
            const QString ref = x.attributes().value(QLatin1String("r")).toString();
            const QString tipo = x.attributes().value(QLatin1String("t")).toString();
            const int estilo = x.attributes().value(QLatin1String("s")).toInt();
            Celda celda;
            celda.formato = formatosEstilo.value(estilo);
            while (!(x.isEndElement() && x.name() == QLatin1String("c")) && !x.atEnd()) {
                x.readNext();
                if (x.isStartElement() && x.name() == QLatin1String("v")) celda.texto = x.readElementText();
                else if (x.isStartElement() && x.name() == QLatin1String("t")) celda.texto += x.readElementText();
            }
            if (tipo == QLatin1String("s")) celda.texto = compartidos.value(celda.texto.toInt());
            celda.numero = tipo.isEmpty() || tipo == QLatin1String("n");
            QVector<Celda>& fila = filas.last();
            const int c = columna(ref);
            while (fila.size() <= c) fila.append(Celda());
            fila[c] = celda;
        }
    }
    if (x.hasError()) return {};
    if (ok) *ok = true;
    return filas;
}

QString clsFicherosInforme::fCsvLibreOffice(const QString& ruta) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) return QString();
    QTemporaryDir dir;
    QProcess p;
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("perfil")),
                      QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                      QStringLiteral("--outdir"), dir.path(), ruta});
    if (!p.waitForFinished(120000)) return QString();
    QFile f(QDir(dir.path()).filePath(QFileInfo(ruta).completeBaseName() + QStringLiteral(".csv")));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}
