#pragma once
// The colours of a data field from the configuration: without the focus and with it. Below the
// data windows and every dialog that colours its fields as they do.

#include "framework/ui/ClasesQt.h"

void pColorCampo(QWidget* campo);
void pColorFoco(QWidget* campo);
