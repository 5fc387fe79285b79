/*
 * Locates the XLS folder under the program folder and lists its workbooks; the folder is created
 * only when the caller asks, so listing never makes it.
 */
#include "exchange/CarpetaLibros.h"

#include <QDir>

#include "common/Globales.h"

QString fCarpetaLibros(bool crea) {
    const QString carpeta = QDir(fCarpetaPrograma()).filePath(QStringLiteral("XLS"));
    if (crea) QDir().mkpath(carpeta);
    return carpeta;
}

QStringList fLibrosCarpeta() {
    QDir d(fCarpetaLibros());
    if (!d.exists()) return {};
    // name filters compare without regard to case unless told otherwise
    d.setNameFilters({QStringLiteral("*.xls"), QStringLiteral("*.xlsx")});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}
