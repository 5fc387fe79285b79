#include "schema/ActualizaCadenaAlimentaria.h"

#include "schema/OperacionesEsquema.h"

// Each table is made when the farm file lacks it; its catalogue row is written when missing.
void pCreaTablasAnexoXI() {
    for (const char* t : {"HistAnexoXI", "HistTrataAnexoXI", "HistSustAnexoXI"})
        fAseguraTabla(QString::fromLatin1(t));
}

void pCreaTablasCadenaAlimentaria() {
    for (const char* t : {"CadAlimentaria", "HistSustAnexo"}) fAseguraTabla(QString::fromLatin1(t));
    // The later answers of the food-chain document.
    fAseguraColumnas(QStringLiteral("CadAlimentaria"));
}
