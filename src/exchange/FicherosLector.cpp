#include "exchange/FicherosLector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>

#include "common/Globales.h"
#include "platform/Cp1252.h"

QString fCreaCarpetasLector(const QString& explotacion, QString& carpetaBase) {
    const QString codigo = explotacion.trimmed().left(2);
    // the farm's folder name comes from the code: only a farm's two digits make a folder
    if (codigo.size() != 2 || !codigo[0].isDigit() || !codigo[1].isDigit()) return QString();
    if (carpetaBase.trimmed().isEmpty()) carpetaBase = fCarpetaPrograma();
    const QString carpeta = QDir(carpetaBase).filePath(QStringLiteral("Lector/") + codigo);
    QDir d;
    for (const char* sub : {"FicBajas", "FicAltas", "FicTratam", "FicLotes"})
        d.mkpath(QDir(carpeta).filePath(QString::fromLatin1(sub)));
    return carpeta;
}

QStringList fFicherosLector(const QString& carpeta, const QString& patron) {
    QDir d(carpeta);
    d.setNameFilters({patron});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Unsorted);
    // name filters of QDir match without regard to case unless told otherwise
    return d.entryList();
}

bool fCodigosLector(const QString& ruta, QStringList& codigos) {
    codigos.clear();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    for (qsizetype i = 0; i < datos.size(); i += 18)
        codigos << fDeCp1252(datos.mid(i, 16)).trimmed();
    return true;
}

QDate fFechaFicheroLector(const QString& ruta) {
    const QFileInfo fi(ruta);
    if (!fi.exists()) return {};
    return fi.lastModified().toUTC().date();
}
