#pragma once
// What the census and history query windows share: the filter fields checked as the focus
// moves forward through them (the grid reloaded after most of them), the bulk change started by
// Enter or Down in its value after a question, the selection marks of every row, and the mean
// number of animals per day over a period.

#include <QString>
#include <QVector>

#include "framework/ui/clsVentanaDatos.h"

class QLabel;
class QProgressBar;
class clsReportControl;

class clsVentanaConsulta : public clsVentanaDatos {
    Q_OBJECT
public:
    using clsVentanaDatos::clsVentanaDatos;

    // The mean number of animals per day over a period asked with the period prompt.
    void pMediaDia();
    // The same over the given period (what the prompt returned).
    void pMediaDia(const QString& desde, const QString& hasta);
    // "Seleccionar Todas" / "Deseleccionar Todas": the mark of every row with a code.
    void pMarcaTodas(bool marca);

    QLabel* lblDias = nullptr;
    QProgressBar* Progreso = nullptr;
    clsReportControl* elGrid = nullptr;

protected:
    // Campo(7): the value of the bulk change.
    static constexpr int kCampoCambio = 7;
    // The filter fields in the order Tab goes through them.
    QVector<int> m_ordenTab;
    // The place of a field in m_ordenTab (-1 for none).
    int fOrdenTab(const QWidget* w) const;
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
    // Whether an accepted field reloads the grid when the focus leaves it forward.
    virtual bool fRecargaTrasCampo(int i) const = 0;
    virtual void pRecargaGrid() = 0;
    // The bulk change of the ticked rows.
    virtual void pModificacionMasiva() = 0;
};
