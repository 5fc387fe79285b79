#pragma once
// The pieces of an .xlsx package (a zip of XML parts) that its reader and its appender share:
// the zip entries read by name, the relationships of a part and the first sheet's part.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <minizip/unzip.h>

#include "platform/SinCopia.h"

class clsZipLectura : private clsSinCopia {
public:
    explicit clsZipLectura(const QString& ruta);
    ~clsZipLectura();
    bool fAbierto() const { return m_zip != nullptr; }
    bool fExiste(const QString& nombre);
    // 0 read, 1 missing, 2 damaged, 3 too large.
    int fLee(const QString& nombre, qint64 maximo, QByteArray* datos);
    unzFile fZip() const { return m_zip; }

private:
    unzFile m_zip = nullptr;
};

// "xl/worksheets/" of "xl/worksheets/sheet1.xml".
QString fCarpetaParte(const QString& parte);
// The part a relationship of `base` targets.
QString fResuelveParte(const QString& base, const QString& destino);

struct tRelacionXlsx {
    QString tipo;
    QString destino;
};
// The package's internal relationships in the .rels part `xml` of the part `parte`, by id.
QHash<QString, tRelacionXlsx> fRelacionesXlsx(const QByteArray& xml, const QString& parte);

// The workbook part named by the package's own relationships ("xl/workbook.xml" by default).
QString fParteLibroXlsx(clsZipLectura& zip, qint64 maximo);
// The sheets of the workbook part in their order: name and part.
struct tHojaXlsx {
    QString nombre;
    QString parte;
};
// False when the workbook or its relationships cannot be read.
bool fHojasXlsx(clsZipLectura& zip, qint64 maximo, QList<tHojaXlsx>& hojas, bool* fecha1904 = nullptr);
