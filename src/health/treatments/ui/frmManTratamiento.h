#pragma once
// "Mantenimiento manual de tratamientos.": one treatment of one animal recorded or corrected by
// hand, with its prescription and its purchase. The opener sets the key of the treatment to
// correct (empty for a new one), the animal proposed for a new one and the prescription of the
// corrected treatment, then calls pCarga and shows it.

#include "framework/ui/clsEnlaceRegistro.h"
#include "health/treatments/FichaTratamiento.h"
#include "health/ui/FichaSanidad.h"

class frmManTratamiento : public clsFichaSanidad {
    Q_OBJECT
public:
    explicit frmManTratamiento(QWidget* parent = nullptr);

    tClaveTratamiento mClave;  // the treatment to correct; not valid for a new one
    QString mCodigo;           // animal proposed for a new treatment
    QString mCodRece;          // prescription of the treatment corrected

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    // The buttons are the record body's; the lookups too, but the animal's.
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // Opens the form on a new treatment of `codigo` (the animal sheet's "Añadir").
    static void pNuevoTratamiento(const QString& codigo);
    // Opens the form on the treatment of that key, as a child of `opener`, which it disables.
    static frmManTratamiento* fAbre(QWidget* opener, const tClaveTratamiento& clave, const QString& receta);

private:
    void pGuarda();
    void pBorra();
    bool fCompruebaFecha(int Index, bool posterior, const QString& mensaje);
    tFichaTratamiento fFicha() const;
    // The treatment's texts and its prescription's tied to their fields (the quantity, the days
    // and the withdrawal date go with their own formats).
    clsEnlaceRegistro<tFichaTratamiento> m_enlaceTratamiento, m_enlaceReceta;
    QString m_propuesta;  // the prescription number made for the veterinarian: the save draws it again
};
