#pragma once
// The entry-cost grid: the farm's entry-cost concepts with an amount and a remark each.
// One animal (esUno): shows the animal's amounts and on "Guardar" rewrites its rows in one
// unit. A batch (fPrepara): the amount of a concept is the batch's total; "Guardar" builds one
// item per animal and concept and hands the collection back; it imputes the shares itself only
// when its opener did not ask to impute them in its own unit (bSinImputar).

#include <QDialog>

#include "economics/RegistrosGastos.h"
#include "framework/ui/ClasesQt.h"

class clsRejillaGastos;

class frmConsGastComunes : public QDialog {
    Q_OBJECT
public:
    explicit frmConsGastComunes(QWidget* padre = nullptr);

    bool esUno = false;
    QString mCodigo;     // the animal (one-animal mode)
    QString mIdExp;      // farm of the concepts and of the rows written
    // Set by an entry window: the batch save only builds the collection; the entry imputes it
    // when it saves the entry.
    bool bSinImputar = false;

    // Batch mode: shows the window modally for the items of the collection (one per animal)
    // and hands back the new collection after a save, the one received otherwise.
    void fPrepara(clsColeccion<clsGastosComunes>& miCollection, const QString& mGuia, int iVar);
    // One-animal mode: loads and shows the window modally.
    int fMuestra();

    clsRejillaGastos* fRejilla() const { return m_rejilla; }
    QPushButton* fBoton(int indice) const;
    // True after a save that reached its end.
    bool fGuardado() const { return m_guardado; }

private:
    void pPreparaGrid();
    void pCargaGastos();
    void pGuarda();
    // One animal: its rows rewritten in one unit (false after the error's message). A batch:
    // the new collection, one item per animal and concept; nothing is written.
    bool pGrabaGastosEntrada(clsColeccion<clsGastosComunes>& nueva);

    clsRejillaGastos* m_rejilla;
    QLabel* m_cabecera;
    QPushButton* m_cancelar;
    QPushButton* m_guardar;
    clsColeccion<clsGastosComunes> m_coleccion;
    QString m_guia;
    int m_tipoEntrada = 0;
    bool m_guardado = false;
};
