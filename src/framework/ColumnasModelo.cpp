/*
 * Adds a table of column descriptions to a report model, reading captions as UTF-8 and centring
 * cells vertically.
 */
#include "framework/ColumnasModelo.h"

#include "platform/clsModeloReport.h"

void pPonColumnasModelo(clsModeloReport& m, std::span<const clsColumnaModelo> columnas, int twips) {
    // A width of 12 with twips at 100 is added as 1200.
    for (const clsColumnaModelo& c : columnas)
        m.fAnadeColumna(QString::fromUtf8(c.caption), c.ancho * twips, c.redimensiona,
                        (c.derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}
