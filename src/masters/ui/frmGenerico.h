#pragma once
// The generic master-table window: the rows of a master table in a grid, a filter made of
// conditions, the table's own record window for a new or a chosen row, the table's listing
// and the print of the grid itself.

#include <QString>
#include <QVariantList>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "masters/Generico.h"

class clsConexionBD;
class clsDocumentoInforme;

class frmGenerico : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmGenerico(QWidget* parent = nullptr);
    ~frmGenerico() override;

    // Set by the opener before pCarga.
    QString elCrite;
    QString LaTabla;
    QString NomListado;
    clsConexionBD* DBAux = nullptr;
    QString mTitulo;

    // The listing goes to this file (".pdf" added) instead of the viewer when it is set.
    QString mRutaExporta;

    void pCarga() override;
    void pActualizaGrid() override;
    void LPTecla(int tecla) override;

    // Actions panel: 1 "Nuevo", 2 "Modificar", 3 "Borrar", 4 "Imprimir", 7 "Salir".
    void pAccion(int posicion);
    // Adds the condition of the entry controls joined with "Y" (0) or "O" (1).
    void pAnadeCondicion(int Index);
    // Applies the conditions (Boton 0) or removes them (Boton 1).
    void pBoton(int Index);
    // Prints the table's listing with the filter in use.
    void pImprimeListado();
    // The grid itself, with the title of the listing as its header, laid out as a listing.
    bool fDocumentoGrid(clsDocumentoInforme& doc);

    // Controls (public for the program's tests and the task panel).
    QTableWidget* elGrid = nullptr;
    QTableWidget* GridSelect = nullptr;
    QComboBox* cmbCampos = nullptr;
    QComboBox* cmbPremisa = nullptr;
    QLineEdit* CampoValor = nullptr;  // the value of the next condition
    QLabel* lblFiltro = nullptr;
    QLabel* imFiltro = nullptr;
    QLabel* captionTitle = nullptr;
    QLabel* LabelTitulo = nullptr;
    QLabel* LabelComentario = nullptr;
    QLineEdit* txtTitulo = nullptr;
    QVector<QPushButton*> mAcciones;  // the panel's items by position (nullptr for the texts)

    const QVector<clsCampoGenerico>& fCampos() const { return m_campos; }
    QString fFormula() const { return m_formula; }
    QString fUltimaConsulta() const { return m_ultimaConsulta; }
    QVariantList fUltimosValores() const { return m_ultimosValores; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void pPrimeraActivacion() override;

private:
    void pFijaAnchos();
    void pConstruye();
    void pPreparaColumnas();
    void pCargaOperadores();
    void pCargaGridGenerico(const QString& sql, const QVariantList& valores);
    void pAbreFicha(bool nuevo);
    void pEstadoFiltro(bool enUso);
    void pQuitaCondiciones();
    void pImprimeGrid();
    QVector<clsCondicionGenerica> fCondiciones() const;
    const clsCampoGenerico* fCampo(const QString& nombre) const;

    QVector<clsCampoGenerico> m_campos;
    QStringList m_clave;  // the table's key: the list's order
    QString m_formula;
    bool m_anchosFijados = false;
    QString m_ultimaConsulta;
    QVariantList m_ultimosValores;
};
