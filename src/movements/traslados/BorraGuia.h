#pragma once
// Undoing an entry or an exit guide of the working farm, whole or for one animal. An entry
// undo removes the animals as if they had never entered (census row, the guide's register-book
// lines, and the weighings, feed, pen periods and dated costs of that stay, the undated cost
// imputations); it is refused while an animal of the guide has left. An exit undo puts the
// animals back into the census from their entry lines, removes the guide's exit lines, exit
// document, exit weights and last weighings, and reopens the pen period the exit closed; it is
// refused while animals of the guide stand in another farm's census under it. Both then
// recompute the register-book counters of the farm; each undo is one unit of work over the
// farm file and the shared files.

#include <QString>

class clsAvisos;

enum class TipoGuiaBorrado { Ninguna, Alta, Baja };

// The guide field: an exit guide wins over an entry guide of the same number; with the field
// empty it takes the animal's guide (its exit guide first). Empty text when it passes, else
// the refusal.
QString fCompruebaGuiaBorrado(QString& guia, const QString& codigo, TipoGuiaBorrado& tipo);
// The animal code field: the guide takes the animal's exit guide, else its entry guide.
QString fCompruebaCodigoBorrado(QString& guia, const QString& codigo, TipoGuiaBorrado& tipo);

// Each true when the undo was committed; false with nothing changed. Its message goes to `avisos`
// for the window to show: the refusal or the error, or "Proceso finalizado sin errores" after
// the commit (not in region "2").
bool pBorraGuiaAlta(const QString& guia, const QString& codigo, clsAvisos& avisos);
bool pBorraGuiaBaja(const QString& guia, const QString& codigo, clsAvisos& avisos);

// The register-book window to open after an undo: "ActCenso" (regions "0" and "1", unless
// the companion program took the farm over), "frmLibroCyL" (region "2"), or empty. `error`: the
// companion program's hand-off that failed (shown under "Atención"), empty otherwise.
QString fVentanaLibroTrasBorrado(QString& error);
