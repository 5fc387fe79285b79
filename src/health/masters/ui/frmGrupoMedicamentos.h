#pragma once
// The record window of a medicine group (GrupoMed, one row per member medicine): its code, its
// description and the grid of its medicines, where a medicine is added by typing its code, a
// picked line is replaced by the next medicine typed, and a line is removed (BotLinea). The
// save rewrites the group's rows from the grid in one unit of work; a new group whose code is
// stored is refused.

#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/clsTablaBD.h"

class frmGrupoMedicamentos : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmGrupoMedicamentos(QWidget* parent = nullptr);
    ~frmGrupoMedicamentos() override;

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return m_registros.get(); }
    int fUltimoCampo() const override { return 2; }
    // Replaces the cells of the line being changed with the medicine of Campo(2).
    void LPModificar();
    // The user picks a line of the grid: its medicine goes to Campo(2) to be replaced.
    void pEligeLinea(int fila);
    // BotLinea: the focused line removed after the question.
    void pQuitaLinea();
    // The medicine codes of the grid, in order.
    QStringList fCodigosGrid() const;

    QLineEdit* CampoLabel2 = nullptr;  // the description of Campo(2)'s medicine
    clsReportControl* elGrid = nullptr;
    QPushButton* BotLinea = nullptr;

private:
    void pColumnasGrid();
    void pCargaMedicamentosGrupo();
    void pAnadeMedicamentoGrid();
    void pListoParaOtro();
    std::unique_ptr<clsTablaBD> m_registros;
    bool m_cambioLinea = false;
    int m_lineaCambio = -1;
};
