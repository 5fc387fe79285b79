#pragma once
// "Mantenimiento manual de Recetas": one prescription of the working farm kept by hand, with
// its medicine purchase. The opener gives the number of the prescription to change (empty for
// a new one) through fAbre, which loads and shows the window.

#include "framework/ui/clsEnlaceRegistro.h"
#include "health/prescriptions/Recetas.h"
#include "health/ui/FichaSanidad.h"

class frmManRecetas : public clsFichaSanidad {
    Q_OBJECT
public:
    explicit frmManRecetas(QWidget* parent = nullptr);

    QString mNumero;  // the prescription to change; empty for a new one

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    // The buttons and the lookups are the record body's, told by this window's table.
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    // Opens the form on the prescription `numero` (empty: a new one), as a child of `opener`,
    // which it disables while it is open.
    static frmManRecetas* fAbre(QWidget* opener, const QString& numero);

    QLabel* lblViaAdmin = nullptr;

private:
    void pGuarda();
    void pBorra();
    void pFechaSupresion(double dias);
    // The prescription's texts tied to their fields (the packs go with their own format).
    clsEnlaceRegistro<tReceta> m_enlace;
    QString m_propuesta;  // the number made for "AUT": the save draws it again under its lock
};
