#pragma once
// The entry costs of an entry window, prepared before the save: the entry's classification,
// the check that every farm of the lines has the same entry-cost concepts, and the cost step
// every entry window shares (the collection of the animals, then the entry-cost grid). The
// grid only collects: the entry's save imputes the collection inside its own unit of work.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include "economics/RegistrosGastos.h"
#include "common/clsColeccion.h"
#include "movements/entradas/GrabaAltas.h"

class clsAvisos;

// The farms of the lines (two-digit codes) without repeats, the first line's farm first.
QStringList fGranjasDeLineas(const QVector<tLineaAlta>& lineas);

// The entry's classification over the lines in list order: 1 one guide, every line of the
// working farm `trabajo`; 4 several guides, every line of the working farm; 6 one guide and a
// farm other than the working one, or several farms; 9 several guides and other farms.
int fClaseGastosEntrada(const QVector<tLineaAlta>& lineas, const QString& trabajo);

// True when every farm has the entry-cost concepts of the first, code and name trimmed, row
// by row and as many rows (one farm always passes). False when a farm cannot be reached or the
// lists differ ("Los Gastos Comunes de las Explotacion son Diferentes"), what it has to tell
// added to `avisos` for the window. The session is back on the working farm either way.
bool fMismosGastosComunes(const QStringList& granjas, clsAvisos& avisos);

// The cost step of an entry window. The collection is emptied and filled again with one item
// per animal (ear tag, farm), in the order given, keyed by the ear tag; a repeated ear tag
// ends the step with the collection empty and its error in `avisos` (fTextoColeccionRepetida). Then
// the entry-cost grid opens (hook fPreparaGastosEntrada) for the concepts of farm `idExp`
// (read in that farm's own file) under the caption `guia`, with the classification `clase`
// (0 for the older entry window). Leaving the grid without saving leaves the collection
// empty: nothing is imputed. True when the grid handed back the costs to impute.
bool fPreparaGastosEntrada(const QVector<QPair<QString, QString>>& animales, const QString& idExp, const QString& guia,
                           int clase, clsColeccion<clsGastosComunes>& gastos, clsAvisos& avisos);

// The error text of a key added twice to a collection.
QString fTextoClaveRepetida();
// The same, told while a collection of animals is filled ("Cargando Colección" under it).
QString fTextoColeccionRepetida();
