#pragma once
// The windows of the breeding herd, registered at start.

void pRegistraVentanasCria();
