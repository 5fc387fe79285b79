#pragma once
// Choice of the data folder and the working farm when the configuration record names none
// that can be used: one icon per farm file of the folder.

#include <QDialog>

#include "framework/ui/ClasesQt.h"

class frmIniEmpre : public QDialog {
    Q_OBJECT
public:
    explicit frmIniEmpre(QWidget* parent = nullptr);

    // Shows the window modally; on return the chosen folder, farm code and user, all three
    // blank when the user cancelled. pas is left as given.
    static void pPrepara(QString& camino, QString& empre, QString& login, QString& pas, QWidget* parent = nullptr);

    QLineEdit* txtCamino = nullptr;
    QPushButton* PushButton1 = nullptr;  // folder dialog
    QListWidget* ListViewIcons = nullptr;
    QPushButton* SSCommand1 = nullptr;   // accept
    QPushButton* SSCommand2 = nullptr;   // cancel

    // Lists the farm files of the folder in txtCamino.
    void pListaExplotaciones();
    bool fAcepta();

    QString mCamino, mEmpre, mLogin;
};
