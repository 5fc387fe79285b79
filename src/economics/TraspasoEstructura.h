#pragma once
// The copy of the working farm's cost structure to other farms: for each farm in the order
// given, its missing cost tables and columns made, then its groups, subgroups and five concept
// tables replaced by the working farm's (every column, the farm's code its own), all in one
// unit of work per farm. Imputation and period tables are not touched.

#include <QString>
#include <QStringList>
#include <functional>

// The other farms of the installation as the copy window lists them: "NN name", codes compared
// by their value with the working farm's. ok false when the list could not be read.
QStringList fExplotacionesTraspaso(bool& ok);

// The seven structure tables, in the order they are copied.
const QStringList& fTablasEstructura();

// Copies the structure into each farm (two-digit codes). A farm that fails is rolled back and
// put in `fallidas`, in the order given, for the window to tell each; the copy goes on with the
// next. `alPaso`, when given, is told each statement done (farm, its number from 1) inside the
// farm's unit. True when every farm was copied.
bool fTraspasaEstructura(const QStringList& destinos, QStringList& fallidas,
                         const std::function<void(const QString& farm, int sentencia)>& alPaso = {});
