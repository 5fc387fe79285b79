#pragma once
// Registers the generic master-table window with the menu dispatcher and the record windows
// of the master tables with the lookup keys (F5, F6) and the generic window.

void pRegistraVentanasMaestros();
