/*
 * Makes a small workbook with libxlsxwriter and offers two ways to look at one. fVolcadoCeldas
 * goes through the program's own reader and shows cell values, while fPartesPaquete opens the file
 * as a zip and gives the raw parts, where styles and other things outside the cell values can be
 * compared. Neither changes the file, so a test can call them before and after a write.
 */
#include "LibrosPrueba.h"

#include <QFile>
#include <QVariant>

#include <minizip/unzip.h>
#include <xlsxwriter.h>

#include "platform/LibroCalculo.h"

bool fCreaLibroPrueba(const QString& ruta, const QString& primera, int filasDatos) {
    // An earlier file is removed first, so what is found at the path afterwards comes from this
    // call.
    QFile::remove(ruta);
    const QByteArray nombre = QFile::encodeName(ruta);
    lxw_workbook* libro = workbook_new(nombre.constData());
    if (!libro) return false;
    lxw_format* negrita = workbook_add_format(libro);
    format_set_bold(negrita);
    lxw_worksheet* hoja = workbook_add_worksheet(libro, primera.toUtf8().constData());
    const char* cabecera[] = {"CODIGO", "SEXO", "RAZA", "NACIMIENTO", "PAIS", "EXPLOTACION", "GUIA",
                              "ALTA", "PESO", "VACIA", "GUIA BAJA", "SALIDA", "PESO SAL", "MOTIVO"};
    // The count 14 must match the headings listed above.
    for (int c = 0; c < 14; ++c) worksheet_write_string(hoja, 0, lxw_col_t(c), cabecera[c], negrita);
    // Row 0 is the heading, so data row f lands on sheet row f + 1 as a user counts. Only the
    // first two columns are filled: f = 2 writes "ES0002" and 2.
    for (int f = 1; f <= filasDatos; ++f) {
        worksheet_write_string(hoja, lxw_row_t(f), 0, QStringLiteral("ES%1").arg(f, 4, 10, QLatin1Char('0')).toUtf8().constData(),
                               nullptr);
        worksheet_write_number(hoja, lxw_row_t(f), 1, f, nullptr);
    }
    lxw_worksheet* otra = workbook_add_worksheet(libro, "Otra");
    worksheet_write_string(otra, 0, 0, "NO TOCAR", negrita);
    // libxlsxwriter writes the file on closing, so this is where a path that cannot be written
    // shows up.
    return workbook_close(libro) == LXW_NO_ERROR;
}

// A reading error replaces the whole dump with one "error: " line, so no partial dump is returned.
QStringList fVolcadoCeldas(const QString& ruta) {
    QStringList r;
    QString error;
    auto libro = clsLibroCalculo::fAbre(ruta, &error);
    if (!libro) return {QStringLiteral("error: ") + error};
    for (int h = 0; h < libro->fHojas().size(); ++h) {
        if (!libro->fSeleccionaHoja(h, &error)) return {QStringLiteral("error: ") + error};
        for (int f = 1; f <= libro->fFilas(); ++f)
            for (int c = 1; c <= libro->fColumnas(); ++c) {
                const QVariant v = libro->fCelda(f, c);
                // Empty cells give no line, so the dump lists only cells with a value.
                if (!v.isValid()) continue;
                QString clase = QStringLiteral("t");
                if (v.typeId() == QMetaType::Double) clase = QStringLiteral("n");
                else if (v.typeId() == QMetaType::QDate) clase = QStringLiteral("d");
                else if (v.typeId() == QMetaType::Bool) clase = QStringLiteral("b");
                QString col;
                // Column letters count from 1 and have no zero, hence the k - 1: column 28 gives
                // "B", then k = 1 gives "A", making "AB".
                for (int k = c; k > 0; k = (k - 1) / 26) col.prepend(QChar('A' + (k - 1) % 26));
                r << libro->fHojas()[h] + QLatin1Char('!') + col + QString::number(f) + QLatin1Char('|') + clase +
                         QLatin1Char('|') + clsLibroCalculo::fTextoDe(v);
            }
    }
    return r;
}

// A package that cannot be opened gives an empty map; an entry that cannot be opened ends the walk
// with the parts read so far.
QMap<QString, QByteArray> fPartesPaquete(const QString& ruta) {
    QMap<QString, QByteArray> partes;
    unzFile z = unzOpen64(QFile::encodeName(ruta).constData());
    if (!z) return partes;
    for (int r = unzGoToFirstFile(z); r == UNZ_OK; r = unzGoToNextFile(z)) {
        char nombre[1024];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(z, &info, nombre, sizeof nombre, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        if (unzOpenCurrentFile(z) != UNZ_OK) break;
        QByteArray datos;
        char trozo[65536];
        // Each call gives the number of bytes read and 0 at the end, so parts larger than the
        // buffer are joined piece by piece.
        int n = 0;
        while ((n = unzReadCurrentFile(z, trozo, sizeof trozo)) > 0) datos.append(trozo, n);
        unzCloseCurrentFile(z);
        partes.insert(QString::fromUtf8(nombre), datos);
    }
    unzClose(z);
    return partes;
}
