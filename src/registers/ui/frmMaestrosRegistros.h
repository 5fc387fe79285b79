#pragma once
// The record windows of the field registers' master tables, opened by the generic window and by
// F5/F6 in a lookup field: organic fertilisers (frmAbOrganico), biocides (frmBiocida),
// products (frmProduCondi), application centres for livestock manure (frmCentros) and the
// farm's land-availability plots (frmTiposDisponibilidad).

#include <array>

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class QButtonGroup;
class QTabWidget;

class frmAbOrganico : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmAbOrganico(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};

class frmBiocida : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmBiocida(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};

class frmProduCondi : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmProduCondi(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    bool fGuardaFila(const QStringList& columnas, const QVariantList& valores, bool nuevo, int& error,
                     QString& descripcion) override;
    void pIniciaExtra() override;

private:
    // The code in field 0 is the one proposed as the first free one (not typed, nor chosen).
    bool fPropuesto() const;
    QString m_propuesto;
};

class frmCentros : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmCentros(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    QTabWidget* TabControl = nullptr;
    QCheckBox* chkClasico = nullptr;
    QCheckBox* chkBandas = nullptr;
    QCheckBox* chkInyecc = nullptr;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pColoca();
    void pPagina(int pagina);
    // The page the user asks for: leaving the field for a page further on checks it first, and
    // a refused field keeps the page and the focus.
    void pCambiaPagina(int pagina);
    void pTotales();
    bool m_codPosCambiado = false;
    bool m_activando = true;
};

class frmTiposDisponibilidad : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmTiposDisponibilidad(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void pCarga() override;

    QRadioButton* rdoTipo[2] = {nullptr, nullptr};
    QRadioButton* rdoPropia[2] = {nullptr, nullptr};

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    bool fGuardaFila(const QStringList& columnas, const QVariantList& valores, bool nuevo, int& error,
                     QString& descripcion) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;

private:
    QButtonGroup* m_tipo = nullptr;
    QButtonGroup* m_propia = nullptr;
    bool m_codPosCambiado = false;
};

// The group of the application systems of a window with the hidden fields Clasico, Bandas and
// Inyeccion from `campo` on: the boxes "Clásico", "Bandas" and `inyeccion`, each writing 'S'
// (ticked) or 'N' into its field when clicked; the boxes go to `casillas`.
QGroupBox* fGrupoSistemas(clsFichaCatalogo* f, const QString& titulo, const QString& inyeccion, int campo,
                          std::array<QCheckBox*, 3>& casillas);
// The boxes ticked from their fields' letters: 'S' ticked, anything else (empty too) not.
void pMarcaSistemas(clsFichaCatalogo* f, int campo, const std::array<QCheckBox*, 3>& casillas);

// Registers the five windows.
void pRegistraMaestrosRegistros();
