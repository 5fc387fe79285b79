#pragma once
// The reader-file check of an entry window's lines: the ear tags of the lines against the
// codes read on arrival (a reader file of the farm's reader folder). The lines not read are
// listed on a paged device and their positions handed back for the window to mark; the file
// is then filed in the folder of entry files FicAltas under the entry's guide.

#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/LecturaCrotal.h"
#include "common/clsColeccion.h"
#include "exchange/clsM90.h"

class clsAvisos;

// Which cells of a window's lines the check reads: the ear tag, and the columns printed
// after it for a line not read (1 to `ultimaImpresa`).
struct tColumnasLector {
    int crotal = 0;
    int ultimaImpresa = 16;
};

// The listing's state, kept by the window between checks (page numbers go on).
struct tListadoLector {
    int iPagina = 0;
};

// The window's reader collection: one item per line (in list order) keyed by its ear tag.
// False, with the error and "Cargando Colección" in `avisos`, when two lines carry the same ear tag.
bool fColeccionLector(const QStringList& crotales, clsColeccion<clsM90>& coleccion, clsAvisos& avisos);


// The check against `fichero` (a plain file name) of the working farm's reader folder, over
// the cells of every line in list order. `noLeidas` gets the positions of the lines whose ear
// tag is not in the file; they are listed under the title and `guia` on the device that
// `impresora` gives (asked for only when a line is missing; nullptr prints nothing). Then the
// file is copied into FicAltas as `guia` + ".M90" (`guia` must be a plain file name) and
// removed from the reader folder once the copy is good. False when the file does not exist
// ("El fichero " + name + " no existe", in `avisos` for the window); an error while reading,
// printing or filing ends the check quietly (the file stays where it was).
bool pCompruebaFicheroM90(const QString& fichero, const QVector<QStringList>& lineas, const tColumnasLector& columnas,
                          const QString& guia, tListadoLector& listado,
                          const std::function<QPagedPaintDevice*()>& impresora, QVector<int>& noLeidas,
                          clsAvisos& avisos);
