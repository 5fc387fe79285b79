#pragma once
// The twin windows of by-date items: by-date costs (frmConsGastExtra) and by-date incomes
// (frmConsIngresosFecha). Three modes: a selection of animals (fPrepara: every non-temporary
// concept, each line's amount shared among the animals), one animal (esUno: the full amount)
// and the consultation of an animal's stored items (bConsul: nothing can be typed, "Borrar
// Linea" deletes at once). Every save is one unit of work; a failure leaves every item as it
// was and says "Grabando el Fichero" with the database's description. Modal; Esc closes
// without saving.

#include <QDialog>

#include "economics/GastosFecha.h"
#include "economics/RegistrosGastos.h"
#include "framework/ui/ClasesQt.h"

class clsRejillaGastos;

class clsVentanaGastosFecha : public QDialog {
    Q_OBJECT
public:
    // Set by the opener before the window is shown.
    bool esUno = false;
    bool bConsul = false;
    QString mCodigo;  // the animal (one animal, consultation)

    clsRejillaGastos* fRejilla() const { return m_rejilla; }
    QPushButton* fBoton(int indice) const;
    // One animal and consultation: loads the lines and shows the window modally.
    int fMuestra();

protected:
    clsVentanaGastosFecha(ClaseFecha clase, QWidget* padre);
    void pPreparaGrid();
    void pCarga();
    // The selection: loads for the animals given and shows the window modally; the items of
    // the last save come back (empty when nothing was saved).
    bool fMuestraSeleccion(const QStringList& animales, const QString& guia, QVector<clsItemFecha>& guardados);
    void pGuarda();
    void pBorraLinea();

    ClaseFecha m_clase;
    clsRejillaGastos* m_rejilla;
    QLabel* m_cabecera;
    QLabel* m_ayuda;
    QPushButton* m_cancelar;
    QPushButton* m_borrar;
    QPushButton* m_guardar;
    QStringList m_animales;
    QString m_guia;
    QVector<clsItemFecha> m_guardados;
    bool m_guardado = false;
};

class frmConsGastExtra : public clsVentanaGastosFecha {
    Q_OBJECT
public:
    explicit frmConsGastExtra(QWidget* padre = nullptr);
    // The selection's collection (one item per animal); after a save it is replaced by one item
    // per animal and concept with the line's full amount and date, keyed by animal and concept.
    void fPrepara(clsColeccion<clsGastosExtras>& miCollection, const QString& mGuia);
};

class frmConsIngresosFecha : public clsVentanaGastosFecha {
    Q_OBJECT
public:
    explicit frmConsIngresosFecha(QWidget* padre = nullptr);
    void fPrepara(clsColeccion<clsIngresosFecha>& miCollection, const QString& mGuia);
};
