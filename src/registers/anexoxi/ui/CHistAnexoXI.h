#pragma once
// "Historico Anexo XI" (command 1133): the working farm's Annex XI declarations in a list,
// filled again at every activation, the animals of the declaration clicked, and the bar that
// closes the window, prints, shows or deletes the selected declaration. A double click on an
// animal opens its history card. The declaration is kept by its number and exit date.
// Below the declarations the list offers the exit documents that have none yet: shown, one
// opens the declaration window on a new declaration of that document (the only way to a
// document's first one); printed or deleted, a notice says it has none.

#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "registers/anexoxi/DeclaracionAnexoXI.h"
#include "registers/ui/clsHistorialAnimales.h"

class xpMenuSupKlimo;

class CHistAnexoXI : public clsHistorialFilas<clsFilaHistAnexoXI> {
    Q_OBJECT
public:
    explicit CHistAnexoXI(QWidget* parent = nullptr);

    void pCarga() override;
    // The animals emptied too.
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    // The bar's four buttons and the animal list's columns.
    void pPrepara();
    // The animals of the selected declaration.
    void pCargaCrotales();

    // The declaration of the action under way: its number and exit date (dd/mm/yyyy).
    QString mNumProvi, mFechaBaja;

private:
    bool m_guardada = true;  // the chosen row is a stored declaration

protected:
    void pAjustaControles() override;

private:
    void pPreparaLineas();
    bool fDeclaracionElegida();
    // The chosen row is an exit document without a declaration: the notice, and true.
    bool fSinDeclaracion();
    // The chosen declaration is still stored; otherwise the action's error box and the list again.
    bool fDeclaracionGuardada(const char* palabra);
    void pErrorAccion(const char* palabra);
    void pImprime();
    void pMuestra();
    void pBorra();
};
