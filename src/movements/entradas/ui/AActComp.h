#pragma once
// The incorporation of provisional entries: the list of the working farm's guides that still
// hold provisional animals, the loading of one guide (its animals checked against the farm's
// book), the header that applies to every animal, the cancelling of single animals, and the
// incorporation of the whole guide into the register book, with its entry listing.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/entradas/IncorporaAltas.h"

class AActComp : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit AActComp(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    bool fCaretAlFinal(int Index) const override { return Index == 4; }

    // A click on a pending guide: copied into field 0, which gets the focus.
    void pEligeGuia(const QString& guia);
    // The cancel-animal button: deletes the grid's focused animal from the census (asks first).
    void pAnulaAnimal();
    // The animals loaded, in grid order.
    const QVector<tAnimalProvisional>& fAnimales() const { return m_animales; }
    bool fIncorporado() const { return m_incorporado; }

    QLabel* CampoLabel2 = nullptr;
    QLabel* CampoLabel3 = nullptr;
    QLabel* LabelMachos = nullptr;
    QLabel* LabelHembras = nullptr;
    QLabel* LabelTotal = nullptr;
    QLabel* lblPendientes = nullptr;
    QListWidget* Pendientes = nullptr;
    QPushButton* cmdAnula = nullptr;
    clsReportControl* Grid = nullptr;
    QProgressBar* Progreso = nullptr;

private:
    void pRellenaPendientes();
    void pCargaGuia(bool& Ack);
    void pRellenaGrid();
    void pMuestraCuentas();
    void pVaciaCabecera();
    void pIncorpora();
    void pImprimeListado(const tGuiaProvisional& cabecera, const QVector<tAnimalProvisional>& animales);

    QVector<tAnimalProvisional> m_animales;
    QString m_guia;  // the guide loaded
    int m_machos = 0, m_hembras = 0;
    bool m_incorporado = false;
};
