/*
 * Finds the way through an .xlsx package from its root to its sheets, over a minizip handle.
 * fHojasXlsx gets the workbook part from fParteLibroXlsx, loads it and its .rels companion with
 * fLee, and joins sheets to parts by relationship id. fExiste and fLee both move the handle's
 * current entry, so one object cannot serve two interleaved reads.
 */
#include "platform/PaqueteXlsx.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

// A file that cannot be opened leaves m_zip null; fAbierto tells the caller.
clsZipLectura::clsZipLectura(const QString& ruta) { m_zip = unzOpen64(QFile::encodeName(ruta).constData()); }

clsZipLectura::~clsZipLectura() {
    if (m_zip) unzClose(m_zip);
}

bool clsZipLectura::fExiste(const QString& nombre) {
    return unzLocateFile(m_zip, nombre.toUtf8().constData(), 1) == UNZ_OK;
}

// On codes 2 and 3 datos may hold the part read so far, so the code must be checked before the
// bytes are used.
int clsZipLectura::fLee(const QString& nombre, qint64 maximo, QByteArray* datos) {
    datos->clear();
    if (unzLocateFile(m_zip, nombre.toUtf8().constData(), 1) != UNZ_OK) return 1;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return 2;
    if (qint64(info.uncompressed_size) > maximo) return 3;
    if (unzOpenCurrentFile(m_zip) != UNZ_OK) return 2;
    char trozo[65536];
    int leidos = 0;
    int estado = 0;
    while ((leidos = unzReadCurrentFile(m_zip, trozo, sizeof trozo)) > 0) {
        // The size in the zip directory is only a declaration, so the real total is checked too.
        // With maximo 100000 and full chunks, the second would make 131072 and ends the read with
        // 3.
        if (datos->size() + leidos > maximo) {
            estado = 3;
            break;
        }
        datos->append(trozo, leidos);
    }
    if (leidos < 0) estado = 2;
    // The check sum is only compared when the whole entry was read.
    const int cierre = unzCloseCurrentFile(m_zip);
    if (estado == 0 && cierre != UNZ_OK) estado = 2;
    return estado;
}

QString fCarpetaParte(const QString& parte) {
    const int barra = parte.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? QString() : parte.left(barra + 1);
}

// From base "xl/workbook.xml", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and
// "/xl/styles.xml" gives "xl/styles.xml": zip entry names carry no leading slash.
QString fResuelveParte(const QString& base, const QString& destino) {
    if (destino.startsWith(QLatin1Char('/'))) return QDir::cleanPath(destino.mid(1));
    return QDir::cleanPath(fCarpetaParte(base) + destino);
}

QHash<QString, tRelacionXlsx> fRelacionesXlsx(const QByteArray& xml, const QString& parte) {
    QHash<QString, tRelacionXlsx> r;
    QXmlStreamReader lector(xml);
    // readNextStartElement returns false at an end tag as well, so atEnd decides when the walk is
    // over and isStartElement filters those stops.
    while (lector.readNextStartElement() || !lector.atEnd()) {
        if (lector.isStartElement() && lector.name() == QLatin1String("Relationship")) {
            const auto a = lector.attributes();
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
            r.insert(a.value(QLatin1String("Id")).toString(),
                     {a.value(QLatin1String("Type")).toString(),
                      fResuelveParte(parte, a.value(QLatin1String("Target")).toString())});
        }
        if (lector.hasError()) break;
    }
    return r;
}

QString fParteLibroXlsx(clsZipLectura& zip, qint64 maximo) {
    QString libro = QStringLiteral("xl/workbook.xml");
    QByteArray datos;
    if (zip.fLee(QStringLiteral("_rels/.rels"), maximo, &datos) == 0) {
        for (const tRelacionXlsx& r : fRelacionesXlsx(datos, QString()))
            if (r.tipo.endsWith(QLatin1String("/officeDocument"))) libro = r.destino;
    }
    return libro;
}

bool fHojasXlsx(clsZipLectura& zip, qint64 maximo, QList<tHojaXlsx>& hojas, bool* fecha1904) {
    hojas.clear();
    const QString libro = fParteLibroXlsx(zip, maximo);
    QByteArray datos, rels;
    if (zip.fLee(libro, maximo, &datos) != 0) return false;
    // For "xl/workbook.xml" this is "xl/_rels/workbook.xml.rels".
    const QString nombreRels =
        fCarpetaParte(libro) + QStringLiteral("_rels/") + libro.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
    if (zip.fLee(nombreRels, maximo, &rels) != 0) return false;
    const auto relaciones = fRelacionesXlsx(rels, libro);
    QXmlStreamReader lector(datos);
    while (!lector.atEnd()) {
        lector.readNext();
        if (!lector.isStartElement()) continue;
        const auto a = lector.attributes();
        if (lector.name() == QLatin1String("workbookPr")) {
            const auto v = a.value(QLatin1String("date1904"));
            if (fecha1904) *fecha1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (lector.name() == QLatin1String("sheet")) {
            QString id;
            // name() leaves out the namespace prefix, so r:id is found whatever prefix the file
            // uses, and sheetId does not match.
            for (const auto& at : a)
                if (at.name() == QLatin1String("id")) id = at.value().toString();
            const auto r = relaciones.value(id);
            // A sheet whose id has no internal relationship is left out of the list.
            if (r.destino.isEmpty()) continue;
            hojas << tHojaXlsx{a.value(QLatin1String("name")).toString(), r.destino};
        }
    }
    return !lector.hasError();
}
