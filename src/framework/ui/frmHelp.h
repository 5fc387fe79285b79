#pragma once
// The lookup list: the rows of a table or query, narrowed as the user types part of a
// description; the chosen code goes into the field of the window that asked for it.

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include "framework/ui/ClasesQt.h"

class clsModeloReport;
class QTableView;
class QTimer;
class clsConexionBD;
class clsVentanaDatos;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    QString strForm;    // name of the asking window
    int inCampo = 0;    // its Campo that receives the code
    QString stQuery;    // the SELECT listed
    int inTipoAyu = 0;  // 1 farms file, 2 shared tables, 4 execution connection, other the farm file
    // The connection the list reads when the asking window gives one of its own (another farm's
    // file); it takes the place of the one inTipoAyu names.
    clsConexionBD* mConexion = nullptr;
    QPointer<clsVentanaDatos> mVentana;  // the asking window, when the opener knows it

    // True when stQuery returns at least one row; false when none or when it fails.
    bool hayReg();
    // After hayReg: whether the query failed (rather than returned no row).
    bool fConsultaFallida() const { return m_fallida; }
    // Loads the list and shows the window (modeless).
    void pMuestra();

    // Controls, reachable by tests and callers.
    QTableView* linAyu = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Campo = nullptr;
    QTimer* Timer1 = nullptr;

    QString fColumnaBusqueda() const { return m_columna; }
    int fFilas() const;
    // Picks the selected row as Enter in the list does.
    void pElige();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    QWidget* fMarco();
    clsConexionBD* fConexion() const;
    bool fCargaFilas(const QString& sql, const QVariantList& valores);
    void pBusca(const QString& texto);
    bool fPreparaBusquedaEnMemoria();
    void pSeleccionaFila(int fila);
    void pAjustaColumnas();
    clsVentanaDatos* fVentana() const;
    void pDevuelveFoco(bool alCampoSiguiente);

    clsModeloReport* m_modelo = nullptr;
    QString m_columna;
    QString m_rapido;
    int m_altoFinal = 0;
    int m_alto = 0;
    bool m_primera = true;
    bool m_elegido = false;
    bool m_fallida = false;
    // The search over the rows read once: the search column's folded text of each row, and
    // which rows hold NULL there (LIKE keeps none of them). 0 not prepared, 1 ready, -1 the
    // search stays a query (the column is not among the rows, holds numbers or dates, or the
    // list is too large to keep).
    int m_enMemoria = 0;
    int m_columnaBusqueda = -1;
    bool m_soloAscii = true;
    QVector<QString> m_claves;
    QVector<bool> m_nulas;
};
