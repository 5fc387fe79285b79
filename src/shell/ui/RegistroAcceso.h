#pragma once
// What the login, users and farm-switch part of the shell hands to the program when it starts:
// the login and first farm choice of the start-up, the access prompts of the guarded commands,
// and the users and farm-switch windows.

void pRegistraAccesoUsuarios();
// The users window as the record window of table Usuarios.
void pRegistraFichaUsuario();
// The working farm opened again after a restore, with why it did not shown.
void pInstalaReaperturaExplotacion();
