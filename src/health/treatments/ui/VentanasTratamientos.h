#pragma once
// The windows of the treatments and prescriptions: the hooks through which the treatment rules,
// the animal cards and the exit windows open them.

void pRegistraVentanasTratamientos();
