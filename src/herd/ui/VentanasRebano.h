#pragma once
// The windows of the herd records, registered at start.

void pRegistraVentanasRebano();
