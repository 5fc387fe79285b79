#pragma once
// The data exchange's windows: the terminal reception (command 1177), the recovery and
// deletion of reader files (command 1179) and the hand-held send (command 1212), which the
// command dispatcher opens; and those other subsystems ask for: the reader-file picker of the pen-transfer and mass-treatment windows, and
// the reader-file check of the entry grids.
void pRegistraVentanasIntercambio();
