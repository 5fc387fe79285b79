/*
 * Prepares an entry's costs before it is saved: it classifies the lines by guide and farm, checks
 * that their farms share the same cost concepts, and collects the costs through the grid hook.
 * gConFiches is shared state that points at one farm at a time, so the methods connect to a farm,
 * read it and then reconnect to the working farm. Farm codes go through fCodigoGranjaAlta, so that
 * 3 and 03 count as the same farm.
 */
#include "common/Avisos.h"
#include "movements/entradas/GastosEntrada.h"

#include <memory>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/modConexiones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fTrabajo() { return fCodigoGranjaAlta(gConfiguracion().Explotacion); }

// The concepts of the farm gConFiches addresses now; false when they cannot be read.
bool fConceptos(QVector<QPair<QString, QString>>& lista) {
    lista.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    // The order matters because the lists are compared row by row.
    if (!gConFiches().fDameMatriz(S("SELECT Codigo, Nombre FROM GastoComun ORDER BY Codigo"), {}, m, n)) return false;
    for (const auto& fila : m) lista.append({fila.value(0).toString().trimmed(), fila.value(1).toString().trimmed()});
    return true;
}

}  // namespace

QString fTextoClaveRepetida() { return S("Esta clave ya está asociada a un elemento de esta colección"); }

QString fTextoColeccionRepetida() { return fTextoClaveRepetida() + QLatin1Char('\r') + S("Cargando Colección"); }

QStringList fGranjasDeLineas(const QVector<tLineaAlta>& lineas) {
    QStringList granjas;
    for (const tLineaAlta& l : lineas) {
        // Text that gives no two-digit code is kept trimmed instead of being dropped.
        const QString g = fCodigoGranjaAlta(l.IdExp).isEmpty() ? l.IdExp.trimmed() : fCodigoGranjaAlta(l.IdExp);
        if (!granjas.contains(g)) granjas << g;
    }
    return granjas;
}

int fClaseGastosEntrada(const QVector<tLineaAlta>& lineas, const QString& trabajo) {
    int clase = 1;
    if (lineas.isEmpty()) return clase;
    const QString propia = fCodigoGranjaAlta(trabajo);
    const QString primera = fCodigoGranjaAlta(lineas.first().IdExp);
    const QString guia = lineas.first().GuiaAlta.trimmed();
    for (const tLineaAlta& l : lineas) {
        const QString granja = fCodigoGranjaAlta(l.IdExp);
        // Each condition counts once: another farm adds 5 and another guide adds 3, so the value
        // may go 1, 4, 9 or 1, 6, 9. The test on clase stops a second foreign line from adding
        // again.
        if (((granja == primera && granja != propia) || granja != primera) && (clase == 1 || clase == 4)) clase += 5;
        if (l.GuiaAlta.trimmed() != guia && (clase == 1 || clase == 6)) clase += 3;
    }
    return clase;
}

bool fMismosGastosComunes(const QStringList& granjas, clsAvisos& avisos) {
    // With fewer than two farms there is nothing to compare, and no connection is changed.
    if (granjas.size() < 2) return true;
    const QString propia = fTrabajo();
    std::unique_ptr<clsTablaBD> registros;
    bool iguales = true;
    QVector<QPair<QString, QString>> primera;
    for (int i = 0; i < granjas.size() && iguales; ++i) {
        bool correcto = false;
        if (granjas[i] == propia) {
            pReconectaExplotacion(QString(), correcto, registros, avisos);
        } else if (!fConectaExplotacion(granjas[i], S("Ganado"), correcto, registros, avisos) || !correcto) {
            // (its notice given back, and gone back to the working farm)
            return false;
        }
        QVector<QPair<QString, QString>> lista;
        // A farm whose concepts cannot be read counts as different; the first farm's list is the
        // measure for the rest.
        if (!fConceptos(lista)) iguales = false;
        else if (i == 0) primera = lista;
        else iguales = lista == primera;
    }
    // Back to the working farm before the result is told, whether the loop ran through or stopped
    // at a difference.
    bool vuelta = false;
    pReconectaExplotacion(QString(), vuelta, registros, avisos);
    if (!iguales)
        avisos.pAnade(S("Los Gastos Comunes de las Explotacion son Diferentes"), S("Gastos Comunes Diferentes"),
                      Icono::Aviso,
                      S("Recuerde que debera tener exactamente los mismos Gastos Comunes en las Explotaciones "
                        "(Codigos y Nombres)"));
    return iguales;
}

bool fPreparaGastosEntrada(const QVector<QPair<QString, QString>>& animales, const QString& idExp, const QString& guia,
                           int clase, clsColeccion<clsGastosComunes>& gastos, clsAvisos& avisos) {
    gastos.pVacia();
    // Filled apart and handed over at the end, so that a refusal at any step leaves gastos empty.
    clsColeccion<clsGastosComunes> coleccion;
    for (const auto& a : animales) {
        clsGastosComunes g;
        g.mNumIden = a.first.trimmed();
        g.mIdExp = a.second.trimmed();
        if (!coleccion.fAnade(g, g.mNumIden)) {
            avisos.pAnade(fTextoColeccionRepetida(), S("ERROR"), Icono::Error);
            return false;
        }
    }
    const auto& grid = gEnganches().fPreparaGastosEntrada;
    if (!grid) return false;
    // The grid lists the concepts of its farm: another farm's are read in that farm's file.
    const QString farm = fCodigoGranjaAlta(idExp).isEmpty() ? idExp.trimmed() : fCodigoGranjaAlta(idExp);
    std::unique_ptr<clsTablaBD> registros;
    const bool otra = farm != fTrabajo();
    if (otra) {
        bool correcto = false;
        if (!fConectaExplotacion(farm, S("GastoComun"), correcto, registros, avisos) || !correcto) return false;
    }
    const bool guardado = grid(coleccion, farm, guia, clase);
    // Undone before guardado is tested, so leaving the grid without saving also returns to the
    // working farm.
    if (otra) {
        bool vuelta = false;
        pReconectaExplotacion(QString(), vuelta, registros, avisos);
    }
    if (!guardado) return false;
    gastos = coleccion;
    return true;
}
