#pragma once
// The Annex XI windows at start: the declaration history (command 1133), the only way to the
// declaration window.

void pRegistraVentanasAnexoXI();
