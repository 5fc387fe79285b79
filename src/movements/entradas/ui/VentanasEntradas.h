#pragma once
// The windows of the animal entries, registered at start.

void pRegistraVentanasEntradas();
