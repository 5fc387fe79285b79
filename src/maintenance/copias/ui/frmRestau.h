#pragma once
// The restore window (command 1198, refused while other windows are open): the backup chosen
// (the newest complete one under the location's CopiaSegVacuno, or a dated folder), its farms,
// and the restore of every farm of it or of one, after every file has been checked and the
// user has agreed.

#include "maintenance/copias/ui/clsVentanaCopias.h"

class frmRestau : public clsVentanaCopias {
    Q_OBJECT
public:
    explicit frmRestau(QWidget* parent = nullptr);
    void pCarga() override;
    // The farm list of the chosen backup: "**TODAS LAS EXPLOTACIONES**" (a backup of every
    // farm), then the code and name of each of its farms that the installation has.
    void pCargaExplotacionesCopia();
    // The restore (the button "Restaurar").
    void pRestauraCopia();
    // The backup folder chosen, empty when the location holds none.
    QString fCopia() const { return m_copia; }

protected:
    void pEjecuta() override { pRestauraCopia(); }
    void pUnidadCambiada() override { pCargaExplotacionesCopia(); }

private:
    QString m_copia;
};
