#pragma once
// The record window of the medicines (Medicamentos): withdrawal days, supplier, nature,
// laboratory, route and category with their names beside them, dose and pack figures, and the
// preventive or curative option kept in the hidden field 7. The save replaces the row whole; a
// medicine that a treatment of any farm names is not deleted.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class frmMedicamentos : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmMedicamentos(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

    // The names of the supplier, nature, laboratory, route and category, in capitals.
    QLineEdit* lblProvee = nullptr;
    QLineEdit* lblNaturaleza = nullptr;
    QLineEdit* lblLaboratorio = nullptr;
    QLineEdit* lblAdminstracion = nullptr;
    QLineEdit* lblCategoria = nullptr;
    // "Preventivo" ('S') and "Curativo" ('N').
    QRadioButton* optOpcion[2] = {nullptr, nullptr};

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    bool fAntesDeBorrar() override;
    void pIniciaExtra() override;
    void pCargaExtra() override;

private:
    QLineEdit* fEtiqueta(int campo, const char* nombre);
    // A looked-up name: shown in capitals when the code is found, else emptied and refused.
    void pBusca(const QString& Tipo, int Index, const char* tabla, const char* columna, QLineEdit* etiqueta,
                const char* noExiste, bool& Ack);
    void pMarcaOpcion();
};
