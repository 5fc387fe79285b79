#pragma once
// "Consultas Ayudas a la PAC" (command 1189): the labelling-aid inscriptions, sent or pending,
// the lines of the one clicked grouped by farm, and the bar that closes the window, builds the
// administration's workbook, deletes the inscription, takes one animal out, prints it and adds
// the lines of another installation's inscription.

#include <QIcon>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "subsidies/AyudasPliego.h"

class xpMenuSupKlimo;

class frmConsAyuPAC : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsAyuPAC(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 leave, 1 the administration's file, 2 delete, 3 remove an animal, 4 print, 5 import.
    void LPBoton(int Index) override;
    // The icons, the bar's six buttons, the list's and the grid's columns.
    void pPrepara();
    void pAcomoda();
    void pCargaEnvios();
    // The failed read of the list or the grid, reported.
    void pErrorLectura(const clsErrorBD& error);
    void pCargaLineas(const QString& numero);
    void pBorraInscripcion();
    void pGeneraFicheroAdministracion();
    // The list item of an inscription, nullptr when none.
    QTreeWidgetItem* fItem(const QString& numero) const;

    xpMenuSupKlimo* xpMenuSupKlimo1 = nullptr;
    QTreeWidget* lLista = nullptr;
    clsReportControl* elGrid = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel* lblTotal = nullptr;
    // The inscription last clicked ("" none) and its lines as the grid shows them.
    QString mNumero;
    QVector<tLineaAyuda> mLineas;

protected:
    void resizeEvent(QResizeEvent* ev) override;
    void pPrimeraActivacion() override;

private:
    void pQuitaCrotal();
    void pImprime();
    void pImporta();
    QIcon m_enviado, m_pendiente;
    bool m_agrupado = false;
};
