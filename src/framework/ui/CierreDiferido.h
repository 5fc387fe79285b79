#pragma once
// The close of a data window that has nothing to do once it is open: its frame goes when the
// event loop runs again, after the opening under way (its show, its activation) has ended.

class clsVentanaDatos;

void pCierraEnSeguida(clsVentanaDatos& ventana);
