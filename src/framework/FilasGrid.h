#pragma once
// The bulk load of a query grid: the rows of one query written straight into the grid's model,
// shown at the end; a failed read leaves the model as it was.

#include <QString>
#include <QVariant>
#include <functional>

#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"

// Reads `sql` bound with `valores` on `con` into `modelo`. A row without a code (its first
// column Null; with `saltaBlancos` blank too) is passed over; any other becomes a record of
// `celdas` cells, its mark `celdaMarca` ticked (a grid without marks passes -1), the rest
// written by `rellena(q, fila)`.
// `leidas` counts the rows read; `progreso` hears every 500th and the end. False with the error.
template <typename Rellena>
bool fLeeFilasGrid(clsConexionBD& con, const QString& sql, const QVariantList& valores, clsModeloReport& modelo,
                   int celdas, int celdaMarca, bool saltaBlancos, int& leidas, QString& error,
                   const std::function<void(int, int)>& progreso, Rellena&& rellena) {
    leidas = 0;
    clsLectorFilas q(con, sql, valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    const int total = qMax(0, q.fTotal());
    const QString marca = QStringLiteral("1");
    modelo.pInicia();
    while (q.fSiguiente()) {
        ++leidas;
        if (progreso && leidas % 500 == 0) progreso(leidas, total);
        if (q.fNulo(0) || (saltaBlancos && q.fTexto(0).trimmed().isEmpty())) continue;
        const clsModeloReport::Celdas fila = modelo.fNuevaFila(celdas);
        if (celdaMarca >= 0) {
            fila.pValor(celdaMarca, true);
            fila.pTexto(celdaMarca, marca);
        }
        rellena(q, fila);
    }
    if (!q.fError().isEmpty()) {
        modelo.pDescarta();
        error = q.fError();
        return false;
    }
    modelo.pPuebla();
    if (progreso) progreso(leidas, qMax(total, leidas));
    return true;
}
