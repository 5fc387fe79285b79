#pragma once
// What the census and history query windows share: the filter fields checked as the focus
// moves forward through them (the grid reloaded after most of them), the bulk change started by
// Enter or Down in its value after a question, the selection marks of every row, and the mean
// number of animals per day over a period.

#include <QString>
#include <QVector>

#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/clsVentanaDatos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class clsReportControl;
class clsTaskPanel;

class clsVentanaConsulta : public clsVentanaDatos {
    Q_OBJECT
public:
    using clsVentanaDatos::clsVentanaDatos;

    // The lookup button (7) of the focused field.
    void LPBoton(int Index) override;
    // Esc asks "¿Desea Salir (S/N)?"; the other keys as every window.
    void LPTecla(int tecla) override;

    // The mean number of animals per day over a period asked with the period prompt.
    void pMediaDia();
    // The same over the given period (what the prompt returned).
    void pMediaDia(const QString& desde, const QString& hasta);
    // "Seleccionar Todas" / "Deseleccionar Todas": the mark of every row with a code.
    void pMarcaTodas(bool marca);

    QLabel* lblDias = nullptr;
    QLabel* Desc = nullptr;
    QLabel* lblTotal = nullptr;
    QProgressBar* Progreso = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    clsReportControl* elGrid = nullptr;
    QLabel* captionTitle = nullptr;
    // the listing details: "Título del Listado", "Orden del Listado", "Listado con gráficos"
    QWidget* panelDetalle = nullptr;
    QLineEdit* txtTitulo = nullptr;
    QComboBox* cmbOrden = nullptr;
    QCheckBox* chkGraficos = nullptr;
    // the bulk change: the field, its value Campo(7) and "Iniciar"
    QWidget* panelModif = nullptr;
    QComboBox* cmdCambio = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // Below the window's own panels: the status strip (Desc, the progress bar, the total), the
    // task panel with the grid under `titulo`, the listing-details and bulk-change panels the
    // task panel hosts, the lookup button and the sentinel; the grid's pop-up menu `menu`
    // prints the grid itself. `graficos`: "Listado con gráficos" ticked at opening.
    void pConstruyeCuerpo(QVBoxLayout* raiz, QWidget* padreDesc, const QString& titulo, const QString& menu,
                          bool graficos);
    // The tab order of the filter fields (m_ordenTab), the bulk change's value last.
    void pPonOrdenTab(const QVector<int>& orden);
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
    // A field refused: the window's message, Ack false.
    virtual void pFalla(const QString& mensaje, bool& Ack) = 0;
    // A field of `catalogos` (true; false for another field): filled, its code's name shown in
    // Desc after the caption (a breed's cut to 29 letters), or Desc emptied and the refusal told.
    bool fVerificaCatalogo(int Index, const QString& texto, std::span<const clsCatalogoFiltro> catalogos, bool& Ack);
};
