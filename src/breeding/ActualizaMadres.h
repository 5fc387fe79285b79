#pragma once
// The dam file of the working farm built from its census in one run: every female of the
// census of the minimum age by the farm's dam parameters gets a dam card and the farm's current
// sanitation and premium dates (the rules are those of clsMadres, driven one animal at a time);
// on request the census animals that name a dam are then entered as her calves, the dams'
// last-calving dates recomputed and their exit dates recomputed.
//
// The farm's parameters are read once, before anything is written. The animals are written in
// units of work that commit every `mPorUnidad` animals and at the end. A unit is written first
// without savepoints; when one of its animals is refused or tells an error it is undone and
// written again with each animal's work a nested unit of its own: an animal that is refused
// undoes only herself and ends her step, the animals before her stay, and a process killed in
// the middle leaves whole animals. The run
// shows nothing: its error texts are kept in order for the window to show (title "ERROR") once
// it has ended (pSueltaErrores). A run repeated adds only what is still missing.

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class clsActualizaMadres {
public:
    bool mIncluirCrias = false;          // "Incluir Crias"
    bool mRegeneraPartos = false;        // "Regenerar Fechas Ultimos Partos"
    bool mRegeneraBajas = false;         // "Regenerar Fechas de Bajas"
    int mPorUnidad = 5000;
    // The progress of a step: `valor` of `maximo` animals done, the last one's code (empty when
    // the step starts or ends). The window moves its bar and lets pending events run.
    std::function<void(int valor, int maximo, const QString& codigo)> pProgreso;

    // The whole run; true when it ended well ("Proceso Concluido Correctamente."), false when
    // it was aborted. The outcome message is the caller's.
    bool fEjecuta();

    // The steps, in the order fEjecuta runs them.
    bool fCreaMadresCenso();
    bool fCreaCriasCenso();
    // The last-calving date of every dam of the farm; false (with "Proceso finalizado con
    // errores") when the dams cannot be read.
    bool fRegeneraUltimosPartos();
    bool fRegeneraBajas();

    // The error texts of the run so far, in order, forgotten here.
    QStringList pSueltaErrores() { return std::exchange(m_errores, {}); }

private:
    QStringList m_errores;
    void pError(const QString& texto) { m_errores << texto; }
    // The step's walk over its `total` animals in units (`carga` first in each): `paso` does one
    // and names it, the last argument true when she is to take no savepoint of her own (one that
    // is refused or tells an error then has her unit undone, its error texts forgotten, and the
    // unit done again with savepoints); the bar goes from 0 to the end and back, each animal
    // once. False when the walk stopped.
    bool fRecorre(int total, const std::function<bool()>& carga, const std::function<bool(int, QString&, bool)>& paso);
    void pAvanza(int valor, int maximo, const QString& codigo) {
        if (pProgreso) pProgreso(valor, maximo, codigo);
    }
};
