#pragma once
// The window both exits stand on (the provisional exit and the sale completion): the grid of the
// document's animals with "Borrar" and "Modificar Certificación" under it, the counts of its
// males and females, the transport operators combo and the weighed box.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsVentanaSalida : public clsVentanaDatos {
    Q_OBJECT
public:
    // The grid's code, sex and certification columns and the title of the delete question.
    struct tRejillaSalida {
        int codigo = 0, sexo = 0, certi = 0;
        QString tituloBorra;
    };
    clsVentanaSalida(const QString& nombre, const tRejillaSalida& rejilla, QWidget* parent);

    // "Borrar": the focused row (none focused: the first) after the question; its animal leaves
    // the counts and the window undoes what the row brought (pQuitaFila) before it goes.
    void pBorraFila();
    // "Modificar Certificación" on the focused row.
    void pCambiaCertificacion();

    QTableWidget* Grid = nullptr;
    QComboBox* cmbOperador = nullptr;
    QCheckBox* chkPesada = nullptr;
    QPushButton *BotonDesel = nullptr, *ssCerti = nullptr;

protected:
    // The counts of males and females shown again.
    virtual void pCuentas() = 0;
    virtual void pQuitaFila(int fila) = 0;
    // The text of a grid cell (empty when the cell has none).
    QString fTexto(int fila, int col) const;

    int m_machos = 0, m_hembras = 0;

private:
    tRejillaSalida m_rejilla;
};
