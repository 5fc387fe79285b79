/*
 * Holds a step's data, set by chained calls that return the step itself, and carries it out in a
 * fixed order: tables, columns, indexes, then the procedure. Tables come first because a missing
 * table is passed over when columns are added.
 */
#include "schema/PasoEstructura.h"

#include "schema/OperacionesEsquema.h"

namespace {
QStringList fLista(std::initializer_list<const char*> nombres) {
    QStringList l;
    for (const char* n : nombres) l << QString::fromLatin1(n);
    return l;
}
}  // namespace

clsPasoEstructura& clsPasoEstructura::conTablas(std::initializer_list<const char*> nombres) {
    tablas = fLista(nombres);
    return *this;
}

clsPasoEstructura& clsPasoEstructura::conColumnas(char fichero, std::initializer_list<const char*> enTablas,
                                                  const char* columnaGuarda, const QVector<clsColumnaDecl>& nuevas) {
    // A second call replaces the first, so a step holds one group of columns for one file.
    ficheroColumnas = fichero;
    tablasColumnas = fLista(enTablas);
    guarda = QString::fromLatin1(columnaGuarda);
    columnas = nuevas;
    return *this;
}

clsPasoEstructura& clsPasoEstructura::conIndices(const char* tabla, std::initializer_list<const char*> nombres) {
    tablaIndices = QString::fromLatin1(tabla);
    indices = fLista(nombres);
    return *this;
}

void clsPasoEstructura::pEjecuta(clsAvisos& avisos) const {
    for (const QString& t : tablas) fAseguraTabla(t);
    // Only the guard is tested: once step 4 has added NumOrdenTrat to ContadorHojas, step 11 finds
    // it and adds nothing.
    for (const QString& t : tablasColumnas)
        if (fFaltaColumna(ficheroColumnas, t, guarda)) fAnadeColumnasEn(ficheroColumnas, t, columnas);
    if (!tablaIndices.isEmpty()) fAseguraIndices(tablaIndices, indices);
    if (accion)
        accion();
    else if (accionAvisos)
        accionAvisos(avisos);
}
