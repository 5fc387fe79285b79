#pragma once
// The census query window ("Consultas de Censo Actual."): the filter panel over the working
// farm's census, the grid of the animals found with their selection marks, the task panel
// (the animal card, the print of the ticked animals, the count by sex and breed), the bulk
// modification of one field of the ticked animals, and the mean number of animals per day.

#include <QDate>
#include <QString>
#include <QVector>
#include <utility>

#include "herd/ui/clsVentanaConsulta.h"
#include "herd/ConsultaCenso.h"

class frmConsCenso : public clsVentanaConsulta {
    Q_OBJECT
public:
    explicit frmConsCenso(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return 9; }

    // Builds the task panel (the text is not used).
    void pCreaPanel(QWidget* elform, const QString& mTituAux);
    // The grid query of the filter panel (empty while the window is loading).
    void pDameSQLCenso(QString& sql, QVariantList& valores) const;
    // Reloads the grid (the rows kept while "Mantener datos en la consulta" is ticked).
    void pCargaGridCenso();
    // Fills the list of changeable fields and the list of listing orders.
    void LPCArgacmd();
    // The grid's columns and its one blank row.
    void LPCabeceraGrid();
    // A task-panel link by its position (1 "Nuevo" ... 10 "Salir").
    void pAccion(int posicion);
    // The animal card: a new animal, or the animal of a grid record.
    void pAbreFicha(int fila, bool nuevo);
    // The bulk modification of the ticked animals.
    void pModificacionMasivaCenso();
    // The print of the ticked animals.
    void pImprimeCenso();
    // Fills TempCensoGana with the ticked codes; ok false after a failure (shown).
    void pRellenaTempCensoGana(bool& ok);
    // The count by sex and breed of the filter's animals.
    void pConsultaSexoRaza();
    // The filter panel as it stands.
    clsFiltroCenso fFiltro() const;

    // The day the ages and months count to (today).
    QDate mHoy = QDate::currentDate();

    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QLabel* imagen = nullptr;
    QVector<QLabel*> Label2;  // the labels whose click runs the farm-code fix-up
    // the fields of the animal line's later attributes the census filters on, by census column
    QVector<std::pair<const char*, QLineEdit*>> mCamposLinea;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    bool fRecargaTrasCampo(int i) const override { return i != 9 && i != 11 && i != 23; }
    void pRecargaGrid() override { pCargaGridCenso(); }
    void pModificacionMasiva() override { pModificacionMasivaCenso(); }

private:
    void pConstruye();
};
