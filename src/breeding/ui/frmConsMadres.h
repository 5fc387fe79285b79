#pragma once
// The dam query window ("Consulta de Madres", command 1164): the dam and calf filters, the tree
// of the dams found with their main dates, the calves of the dam chosen in the tree, the prints
// of the dams and of the dams without calving, the master tables, the cards of the dam and of a
// calf, and the mean number of dams per day.

#include <QDate>
#include <QIcon>
#include <QString>
#include <QVector>

#include "breeding/ConsultaMadres.h"
#include "breeding/ui/clsVentanaMadres.h"
#include "framework/ui/ClasesQt.h"

class frmConsMadres : public clsVentanaMadres {
    Q_OBJECT
public:
    explicit frmConsMadres(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int) override { return false; }
    bool fAyudaCampo(int Index) override;
    static constexpr int kCampos = 34;  // the filter panel's fields
    int fUltimoCampo() const override { return kCampos - 1; }

    // The criteria checked ("Actua" on every field, stopping at the first refusal) and turned
    // into the filter; false after a refusal. Unless printing or detail, the tree is loaded.
    bool pDameCrite(bool impresion, bool detalle);
    // The same checks, then the print formula's conditions; false after a refusal.
    bool pDameCriteCrystal(QString& condiciones);
    void pCreaPanelMadres();
    // The filter panel as it stands.
    clsFiltroMadres fFiltro() const;
    void pCargaArbolMadres();
    // The detail nodes of a dam's node `n`, the `fila`-th dam of the tree.
    void pDetalleMadreArbol(QTreeWidgetItem* n, const clsMadreArbol& m, int fila);
    void pCargaCriasMadre(const QString& madre);
    void pBorra();
    // 1 LMadres, 2 LPartos.
    void pImprimeMadres(int tipo);
    // A task-panel link (group and item from 1).
    void pAccion(int grupo, int item);
    // The tree node chosen (its key), as a click does.
    void pEligeNodo(QTreeWidgetItem* nodo);
    // The key of the node remembered.
    QString mClave;

    QDate mHoy = QDate::currentDate();

    QVector<QRadioButton*> chkSaneada, chkPrima, chkCrias, chkVida, chkSexo, chkPartos, chkCubri, rdoTipo;
    QTreeWidget* treLista = nullptr;
    QTreeWidget* lLista = nullptr;

private:
    void pConstruye();
    // The calf list's columns, widths and sorting headers.
    void pCabeceraLista();
    void pAbreHistorico(const QString& codigo);
    QVector<QIcon> m_iconos;  // the pictures by their index, read once
    int m_columnaOrden = -1;
    bool m_ascendente = false;
    int m_grupoOpciones = 0, m_grupoTablas = 1, m_grupoFichas = 2;
};
