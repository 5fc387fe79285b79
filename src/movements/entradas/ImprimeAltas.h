#pragma once
// Entry by purchase: the prints after a save. The entry listing (LAltaComp) reads the work
// table LinGanTemp1, the session's own, built from the lines two animals to a row; the
// purchase document (LDocuComp) reads the census rows of the entry's batch series.

#include <QString>
#include <QVector>

#include "movements/entradas/GrabaAltas.h"
#include "platform/ErroresBD.h"

class clsCrystal11;

// Empties (or makes) LinGanTemp1 and writes the lines into it in list order, two to a row, in
// one unit; an odd last animal gets a row with an empty second animal. Returns the animals
// written, or -1 when the fill was refused (the table left empty, the error in `error`, for the
// window to tell under "Listado de Altas").
int fLlenaLinGanTemp1(const QVector<tLineaAlta>& lineas, const QString& guia, const QString& fechaAlt,
                      clsErrorBD& error);

// What the two prints show besides their rows.
struct tImpresoAlta {
    int Total = 0;          // animals written to the work table
    QString Machos, Hembras;
    QString Guia;           // the guide of the line fields
    QString FechaAlt;
    QString NombreCausa, NombreProcedencia;
    QString Observa;
    QString SerieLote;
    double PesoReal = 0;    // the adjusted weight
    bool PorGuia = false;   // the document selects the entry's guide (Guia) instead of its batch series
};

// Runs the listing or the document through the given report object (its output options are
// the caller's); false when the report could not be shown (its error in `error`).
bool fImprimeListadoAltas(clsCrystal11& informe, const tImpresoAlta& datos, QString& error);
bool fImprimeDocumentoCompra(clsCrystal11& informe, const tImpresoAlta& datos, QString& error);

// The purchase document of an entry guide again: the census rows of the guide (its animals
// that have left since are not printed).
bool fImprimeDocumentoCompraGuia(clsCrystal11& informe, const tImpresoAlta& datos, QString& error);
