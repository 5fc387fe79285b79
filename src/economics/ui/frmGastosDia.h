#pragma once
// The two windows over the farm's per-day cost items (GastoVariable): the capture of per-day
// rates for a selection of animals that left (frmCapGastVariables) and the view of the farm's
// current rates (frmConsGastVariables). Both are modal; Esc closes them without saving.

#include <QDialog>

#include "economics/RegistrosGastos.h"
#include "framework/ui/ClasesQt.h"

class clsRejillaGastos;

class clsVentanaGastosDia : public QDialog {
    Q_OBJECT
public:
    clsRejillaGastos* fRejilla() const { return m_rejilla; }
    QPushButton* fBoton(int indice) const { return indice == 0 ? m_salir : m_guardar; }

protected:
    clsVentanaGastosDia(const QString& nombre, const QString& titulo, const QString& cabecera,
                        const QString& textoGuardar, int altoTwips, int anchoTwips, QWidget* padre);
    // Loads the items; conTasas: each line shows the item's rate, else 0.
    // The grid's columns and headers, only the header row left.
    void pPreparaGrid();
    void pCarga(bool conTasas);
    virtual void pGuarda() = 0;

    clsRejillaGastos* m_rejilla;
    QPushButton* m_salir;
    QPushButton* m_guardar;
};

class frmCapGastVariables : public clsVentanaGastosDia {
    Q_OBJECT
public:
    explicit frmCapGastVariables(QWidget* padre = nullptr);
    // Shows the window for the selected animals; the collection comes back unchanged.
    void fPrepara(clsColeccion<clsGastoVariable>& miCollection);

protected:
    void pGuarda() override;

private:
    clsColeccion<clsGastoVariable> m_animales;
};

class frmConsGastVariables : public clsVentanaGastosDia {
    Q_OBJECT
public:
    explicit frmConsGastVariables(QWidget* padre = nullptr);
    int fMuestra();

protected:
    void pGuarda() override;
};
