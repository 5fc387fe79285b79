#pragma once
// "Captura de enfermedades Masivas" (command 1226): the animals gathered by the filter panel
// over the working farm's census or history, each marked or not in the grid; the disease date in
// the calendar; the disease types marked in the tree; and the side menu whose "Iniciar Captura"
// records them.

#include <QDate>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "health/diseases/CapturaEnfermedades.h"
#include "health/treatments/ui/PanelCapturaAnimales.h"

class frmCapEnfMasivas : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmCapEnfMasivas(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    void LPTecla(int tecla) override;

    // "Mostrar Datos": the animals of the filters added to the grid.
    void pCargaGridAnimales();
    // "Iniciar Captura".
    void pIniciaCapturaEnfermedades();
    void pBorraLin() { m_panel.pBorraLin(); }

    // The disease nodes in tree order with their marks.
    QVector<clsNodoEnfermedad> fNodos() const;
    QTreeWidgetItem* fNodo(const QString& clave) const;
    void pClickNodo(QTreeWidgetItem* item);

    QString mFecha;                     // the disease date, dd/mm/yyyy
    QDate mHoy = QDate::currentDate();  // the day ages are counted to
    clsPanelCapturaAnimales m_panel;

private:
    void pPreparaPanelTareas();
    void pCargaArbolEnfermedades();
    // The tree read again, the ticked diseases that are still there ticked.
    void pRecargaArbol();
};
