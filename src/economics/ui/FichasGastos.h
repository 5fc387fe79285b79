#pragma once
// The record windows of a farm's cost structure, opened by the generic master-table window on
// the farm's rows (commands 1257, 1258, 1169, 1170, 1171, 1259, 1280) and by F5/F6 in a lookup:
// the groups (frmGrupoGasto), the subgroups (frmSubGrupoGasto) and the five concept tables
// (frmGastComunes, frmGastVariables, frmGastExtraOr, frmIngresosConst, frmIngresoFecha). Each
// save deletes the row the window was opened on and inserts the edited one in one unit of work
// on the farm file; a window opened on a new row stays open for the next one.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

// The order of a group or a subgroup: a number shown as two digits; empty takes the highest
// order of the farm's rows of `tabla` plus one. False (with the message shown) for a text that
// is no number.
bool fVerificaOrden(const QString& tabla, QString& texto);

class frmGrupoGasto : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmGrupoGasto(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    QRadioButton* rdoTipo[2] = {nullptr, nullptr};  // "Gasto" G, "Ingreso" I

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pColumnasExtra(QStringList& columnas, QVariantList& valores) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;
};

class frmSubGrupoGasto : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmSubGrupoGasto(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    QLabel* lblGrupo = nullptr;
    QRadioButton* rdoObtiene[6] = {};  // N, A, B, P, E, F

    bool fAyudaCampo(int Index) override;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pColumnasExtra(QStringList& columnas, QVariantList& valores) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;
};

// What tells the five concept windows apart: the window's name, its table and so on. The windows
// frmGastComunes (GastoComun), frmGastVariables (GastoVariable), frmGastExtraOr (GastoExtraordinario),
// frmIngresosConst (IngresoConstante) and frmIngresoFecha (IngresosFecha) are clsFichaConcepto told
// by their rows (pRegistraFichasGastos).
struct clsDefConcepto {
    const char* ventana;
    const char* tabla;
    const char* caption;
    const char* listado;
    long alto;
    const char* etiquetaNombre;
    int largoNombre;
    bool importe;         // "Importe/Día"
    bool observaciones;   // "Observación"
    const char* etiquetaGrupo;
    bool tipoGasto;       // " Tipo de Gasto "
    bool imputacion;      // " Tipo de Imputación "
    bool excluye;         // "Excluyentes temporal"
};

// The concept window family: code, name, amount per day, note, subgroup with its name, the
// kind of cost, the kind of imputation and the two settlement marks, as each table has them.
class clsFichaConcepto : public clsFichaCatalogo {
    Q_OBJECT
public:
    clsFichaConcepto(const clsDefConcepto& c, QWidget* parent = nullptr);
    static clsDefFicha fDefinicion(const clsDefConcepto& c);

    QLabel* lblGrupo = nullptr;
    QRadioButton* rdoTipGasto[2] = {nullptr, nullptr};     // "Gasto Fijo", "Gasto Variable"
    QRadioButton* rdoImputacion[2] = {nullptr, nullptr};   // "Temporal", "Directa"
    QCheckBox* chkLiquida = nullptr;
    QCheckBox* chkExcluye = nullptr;

    // The field of the subgroup, and of the amount (-1 without one).
    int fCampoGrupo() const { return m_grupo; }
    int fCampoImporte() const { return m_importe; }

    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pColumnasExtra(QStringList& columnas, QVariantList& valores) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;

private:
    clsDefConcepto m_c;
    int m_grupo = -1;
    int m_importe = -1;
};

// The name of a subgroup of the working farm by its code; false when there is none.
bool fNombreSubgrupo(const QString& subcodigo, QString& nombre);

void pRegistraFichasGastos();
