#pragma once
// The record windows of the medicine and disease master tables and of the veterinarians,
// registered under their names for the generic master-table window and for F5 and F6.

void pRegistraVentanasMaestrosSanidad();
