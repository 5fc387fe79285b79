#pragma once
// "Envio E-mail." (command 1206): one message with the workbooks chosen in the list attached,
// sent by the installation's mail account; and the small dialog of that account.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/DialogoCampos.h"
#include "framework/ui/clsVentanaDatos.h"

class frmCuentaCorreo : public clsDialogoCampos {
    Q_OBJECT
public:
    // The fields, in Campo.
    enum : int { kServidor, kRemitente, kUsuario };
    explicit frmCuentaCorreo(QWidget* parent = nullptr);

private:
    void pAcepta();
};

class frmMail : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmMail(QWidget* parent = nullptr);
    void pCarga() override;
    // 0 closes; 1 sends and closes once sent.
    void LPBoton(int Index) override;
    // Fills the list with the workbooks of the workbook folder.
    void pLlenaLista();
    // The add button: a file chosen goes into the list.
    void pAnade();
    // The account's dialog; true when it was accepted.
    bool fCuenta();
    // Sends; true when the message went.
    bool fEnvia();

    QLineEdit* txtDestino = nullptr;
    QLineEdit* txtAsunto = nullptr;
    QPlainTextEdit* txtMensaje = nullptr;
    QListWidget* Lista = nullptr;
    QPushButton* ssAdd = nullptr;
    QPushButton* cmdCuenta = nullptr;
    QPushButton* cmbBoton[2] = {};
};

void pRegistraVentanaMail();
