#pragma once
// The disease windows in the registry, and the batch dialog behind the disease record's hook.
void pRegistraVentanasEnfermedades();
