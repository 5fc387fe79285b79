#pragma once
// "Captura automática de romaneo" (command 1256): a grading workbook sent by the slaughterhouse
// and a chilling-loss percentage; "Aceptar" imports it (clsRomaneo) and the window stays open.

#include <QString>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmCapRomaneo : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmCapRomaneo(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;

    // The file button: the workbook chosen.
    void pEligeFichero();

    // The file dialog (the file chosen; empty when cancelled).
    static std::function<QString(QWidget*)>& sEligeLibro();

    QLineEdit* Campo2 = nullptr;     // the workbook's name as chosen
    QLineEdit* FlatEdit1 = nullptr;  // the chilling loss
    QPushButton* PushButton1 = nullptr;
    QString mFichero;
};
