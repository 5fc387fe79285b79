/*
 * Builds a new .xlsx file in two stages so that the target changes only at the very end.
 * libxlsxwriter writes the sheets to a side file, ruta plus ".nuevo", because it works from a path
 * and not from a Qt device. Those bytes are then copied into the QSaveFile, whose commit replaces
 * the target.
 */
#include "platform/LibroNuevo.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <xlsxwriter.h>

bool fEscribeLibroNuevo(const QString& ruta, const QVector<tHojaNueva>& hojas, QString& error) {
    const auto falla = [&] {
        error = QStringLiteral("No se puede escribir el fichero %1").arg(ruta);
        return false;
    };
    // QSaveFile gives a temporary name beside the target and renames it over it on commit
    QSaveFile destino(ruta);
    if (!destino.open(QIODevice::WriteOnly)) return falla();
    const QString temporal = ruta + QStringLiteral(".nuevo");
    const QByteArray local = QFile::encodeName(temporal);
    lxw_workbook* wb = workbook_new(local.constData());
    if (!wb) {
        destino.cancelWriting();
        return falla();
    }
    lxw_format* fecha = workbook_add_format(wb);
    format_set_num_format(fecha, "dd/mm/yyyy");
    for (const tHojaNueva& h : hojas) {
        const QByteArray nombre = h.nombre.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, nombre.constData());
        if (!ws) {
            // workbook_close is also what frees the workbook, so it runs here too, and before the
            // remove because it may itself create the side file.
            workbook_close(wb);
            QFile::remove(temporal);
            destino.cancelWriting();
            return falla();
        }
        for (int f = 0; f < h.filas.size(); ++f)
            for (int c = 0; c < h.filas[f].size(); ++c) {
                const QVariant& v = h.filas[f][c];
                const auto fila = lxw_row_t(f);
                const auto col = lxw_col_t(c);
                // An invalid date fails this test and ends in the text branch.
                if (v.typeId() == QMetaType::QDate && v.toDate().isValid()) {
                    const QDate d = v.toDate();
                    lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                    worksheet_write_datetime(ws, fila, col, &dt, fecha);
                } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double ||
                           v.typeId() == QMetaType::LongLong) {
                    worksheet_write_number(ws, fila, col, v.toDouble(), nullptr);
                } else {
                    const QByteArray t = v.isNull() ? QByteArray() : v.toString().toUtf8();
                    worksheet_write_string(ws, fila, col, t.constData(), nullptr);
                }
            }
    }
    // The package is assembled and written only on close, so a full disk or unwritable folder
    // shows up here and not at the cell calls.
    if (workbook_close(wb) != LXW_NO_ERROR) {
        QFile::remove(temporal);
        destino.cancelWriting();
        return falla();
    }
    QFile hecho(temporal);
    // write gives -1 on failure and a smaller count when cut short; comparing with the size
    // catches both. Without a commit, QSaveFile discards its data on destruction.
    const bool copiado = hecho.open(QIODevice::ReadOnly) && destino.write(hecho.readAll()) == hecho.size();
    hecho.close();
    QFile::remove(temporal);
    if (!copiado || !destino.commit()) return falla();
    return true;
}
