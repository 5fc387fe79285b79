#pragma once
// Registers the windows of the shell that menu commands open.

void pRegistraVentanasShell();
