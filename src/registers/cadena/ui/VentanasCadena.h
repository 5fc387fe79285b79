#pragma once
// The food-chain windows at start: the history (command 1218) and the document of an exit,
// which the exit window opens through its hook.

void pRegistraVentanasCadena();
