#pragma once
// "Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio Carne de Calidad" (command
// 1143): the history of the quality-beef applications, as the slaughter-premium history works,
// with one format, the attached documents asked at the reprint and No proposed by its questions.
// frmPrimSacCalidadAdjunt is the documents dialog of the reprint.

#include <QDialog>

#include "framework/ui/ClasesQt.h"
#include "subsidies/ui/CPrimSac.h"
#include "subsidies/ui/DocumentosAdjuntos.h"

class frmConsPrimSacCalidad : public CPrimSac {
    Q_OBJECT
public:
    explicit frmConsPrimSacCalidad(QWidget* parent = nullptr);
    void pCarga() override;

protected:
    void pReimprime(const clsReimpresion& r) override;
    void pFormatos() override;
    int fIconoReimpresion() const override;
    int fDefectoPreguntas() const override;
};

// The six document boxes and their mirrors are the dialog's own (chkBovSac, txtBovSac ...).
class frmPrimSacCalidadAdjunt : public QDialog, public clsDocumentosAdjuntos {
    Q_OBJECT
public:
    explicit frmPrimSacCalidadAdjunt(QWidget* parent = nullptr);

    // Shows the dialog modally; on close the six flags as the last "Aceptar" of the session left them.
    static void dameValores(bool& bBovSac, bool& bHojaAper, bool& bCertif, bool& bCopiaCert, bool& bCarCal,
                            bool& bCertIndi, QWidget* parent = nullptr);
    // The dialog shown by dameValores while it waits (for the tests); nullptr otherwise.
    static frmPrimSacCalidadAdjunt* sAbierto;
    // The flags of the session back to false.
    static void pReinicia();

    QPushButton* cmdAceptar = nullptr;

private:
    void pAcepta();
};
