#pragma once
// The animal's treatment sheet ("Consulta de Tratamiento"): every treatment recorded for the
// animal, those whose withdrawal still runs on the reference day marked, the medication sheet
// and the way to a new treatment. The animal cards open it modally.

#include <QDialog>
#include <QIcon>
#include <QVector>

#include "framework/ui/ClasesQt.h"

class frmMuesTratamiento : public QDialog {
    Q_OBJECT
public:
    explicit frmMuesTratamiento(QWidget* parent = nullptr);

    QString mNumIden;   // animal code
    QString mFecFinal;  // reference day of the withdrawal marks, dd/mm/yyyy

    // Shows the sheet of the animal modally.
    static void pMuestra(const QString& numIden, const QString& fecFinal);
    // Fills the heading and the list (done on showing; tests call it before).
    void pCarga();
    // Lays the controls out on the window's width.
    void pAcomoda();

    QTreeWidget* lLista = nullptr;
    QVector<QIcon> ImageList1;  // picture 1 "Tratamiento", picture 2 "PeriodoSupre"
    QPushButton* Boton[3] = {nullptr, nullptr, nullptr};  // Salir, Imprimir, Añadir
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void showEvent(QShowEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    void pAnadir();
    bool m_primeraVez = true;
    bool m_cargada = false;
};
