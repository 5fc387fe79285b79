#pragma once
// The economic statements of one animal: "Balance Económico" (frmEstadoGastosEstructurados, the
// cost-structure statement by group, subgroup and concept), "Estado de Gasto Actual"
// (frmEstadoGastos, the costs by kind, the sale and the profit, with its print) and the older
// per-pen "Estado de Gastos" (frmMuesGastos). The rows come from the core; the windows draw them.

#include <QDialog>

#include "economics/EstructuraGastos.h"
#include "economics/clsGastos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

// The frame both statement windows share: the title bar with the animal's code, the grid, and
// the strip with "Imprimir" and "Aceptar".
class clsVentanaEstado : public clsVentanaDatos, public IVentanaEstadoGastos {
    Q_OBJECT
public:
    clsVentanaEstado(const QString& nombre, const QString& titulo, QWidget* parent = nullptr);

    QLabel* lblTitulo = nullptr;
    QLabel* lblNumIden = nullptr;
    QTableWidget* Grid = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QString mNumIden;
    qint32 lTotDias = 0;

protected:
    virtual void pImprime() {}
    // Sizes and shows the window (not modal), the label with the animal's code.
    void pAbre(int anchoTwips);
    void pPonFila(const QStringList& textos, const QColor& fondo, const QColor& texto, const QVector<bool>& negrita,
                  const QVector<Qt::Alignment>& alineacion);
};

class frmEstadoGastosEstructurados : public clsVentanaEstado {
    Q_OBJECT
public:
    explicit frmEstadoGastosEstructurados(QWidget* parent = nullptr);
    void pPreparaEstructura(const clsColeccion<clsEstructuraGastos>& lineas, qint32 dias, const QString& numIden) override;
    void pPrepara();
    void pPoncabecera();
    void pPreparaGastos();

    clsColeccion<clsEstructuraGastos> mMiColeccion;

private:
    // Equal texts side by side in a row, and down a column where the cells before are joined.
    void pUneCeldas();
};

class frmEstadoGastos : public clsVentanaEstado {
    Q_OBJECT
public:
    explicit frmEstadoGastos(QWidget* parent = nullptr);
    void pPreparaEstado(const clsDatosEstadoGastos& datos) override;
    // Keeps the six amounts and opens the window when their sum is not 0.
    void pPrepara(double compra, double transporte, double entrada, double diarios, double fecha, double venta);
    void pPoncabecera();
    void pPreparaGastos();
    void pAnade(const QString& codigo, const QString& descripcion, const QString& importe, const QString& tipo);

    clsDatosEstadoGastos mDatos;
    // The print goes to this PDF (without ".pdf") instead of the viewer when set.
    QString mRutaExporta;

protected:
    void pImprime() override;
};

class frmMuesGastos : public QDialog {
    Q_OBJECT
public:
    explicit frmMuesGastos(QWidget* parent = nullptr);
    // Copies the matrix and the code and shows the window modally.
    void pPrepara(const MatrizGastos& vGastos, qint32 lReg, const QString& mIden);
    // The rows, without showing the window.
    void pCarga();

    QTableWidget* Grid = nullptr;
    QLabel* lblNumIden = nullptr;

private:
    MatrizGastos m_matriz;
    qint32 m_lReg = -1;
    QString m_iden;
};

// The statement windows by name, and the animal cards' "Situación Actual".
void pRegistraVentanasEstadoGastos();
