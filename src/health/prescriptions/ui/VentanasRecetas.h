#pragma once
// The prescription windows: the master grid (command 1125) and the prescriptions and
// treatments query, registered by their names.

void pRegistraVentanasRecetas();
