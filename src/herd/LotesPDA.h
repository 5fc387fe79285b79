#pragma once
// The pen changes that the hand-helds send back (files CAMBIOCORRAL<NN>.PDA): records of 40
// bytes (ear tag 20, pen 4, date dd/mm/yyyy 10, 4 bytes not used, CR LF), posted into the
// census, the history lines and the pen periods of farm NN. A file is checked whole before
// anything is written and posted in one unit: all of it or none of it.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

#include "common/Mensajes.h"

class clsAvisos;
class clsConexionBD;

struct clsCambioLotePDA {
    QString codigo;  // ear tag
    QString lote;    // the new pen
    QString fecha;   // dd/mm/yyyy as written by the hand-held
};

// The records of a pen-change file, in order. Bytes after the last whole record that are only
// blanks, line ends or an end-of-file mark are no record; any other rest is one more (short)
// record.
QVector<clsCambioLotePDA> fLeeCambiosLotePDA(const QByteArray& datos);

// The first record (from 0) that cannot be posted on farm `idExp` of `fiches`: its ear tag in
// neither Ganado nor HistGana of that farm, its pen not in Lotes, or its date not a day written
// dd/mm/yyyy. -1 when every record is right; -2 when a read failed (the back-end's error noted
// on the handle).
int fRegistroIncorrectoPDA(clsConexionBD& fiches, const QString& idExp, const QVector<clsCambioLotePDA>& registros);

// Posts the records inside the caller's unit: for each, NumLote and FechaLote of its census row
// and of every history line of the animal in the farm, and its pen period (clsCorrales). False
// at the first statement refused (the caller's unit then rolls back); what a pen period refused is
// added to `avisos`, for the caller to show once its unit has ended.
bool fPostaCambiosLotePDA(clsConexionBD& fiches, const QString& idExp, const QVector<clsCambioLotePDA>& registros,
                          const std::function<void(int hechos, int total, const QString& codigo)>& progreso,
                          clsAvisos& avisos);

// The pen-change file `fichero` of farm `idExp` posted on the farm's handle: nothing with no
// record (the file stays); a wrong record refuses the file ("Registro <n> de <file> incorrecto"),
// nothing posted and the file kept; a failure rolls everything back with "Ocurrió un al Generar
// Cambio de Lotes" and keeps the file; after the commit the file is deleted. True when posted.
// Those messages (what a pen period refused inside the unit is told before them, once the unit
// has ended) are handed back in `avisos`, for the window to show.
bool pActualizaLotesPDA(clsConexionBD& fiches, const QString& idExp, const QString& fichero, QList<clsDialogo>& avisos,
                        const std::function<void(int hechos, int total, const QString& codigo)>& progreso);

// Makes the posting reachable by the data exchange (its hook).
void pInstalaEnganchesLotesPDA();
