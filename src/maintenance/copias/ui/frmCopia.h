#pragma once
// The backup window (command 1116, and the link of the background window's notice): a backup
// of every farm or of the one chosen into the CopiaSegVacuno folder of the chosen location.

#include "maintenance/copias/ui/clsVentanaCopias.h"

class frmCopia : public clsVentanaCopias {
    Q_OBJECT
public:
    explicit frmCopia(QWidget* parent = nullptr);
    void pCarga() override;
    // The farm list: "TODAS LAS EXPLOTACIONES", then each farm's code and name.
    bool fCargaExplotaciones();
    // The backup (the button "Generar").
    void pGeneraCopia();
    // The folder of the last backup made, empty when none.
    QString fUltimaCarpeta() const { return m_carpeta; }

protected:
    void pEjecuta() override { pGeneraCopia(); }

private:
    QString m_carpeta;
};
