#pragma once
// Registers the windows of the field registers: the consultations, their record forms' masters
// (opened by the generic window and by F5/F6).

void pRegistraVentanasRegistros();
