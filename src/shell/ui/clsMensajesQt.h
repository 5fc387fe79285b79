#pragma once
// The program's message dialogs, on QMessageBox.

#include "shell/Mensajes.h"

class clsMensajesQt : public IMensajes {
public:
    int fMuestra(const clsDialogo& d) override;
};
