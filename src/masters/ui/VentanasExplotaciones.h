#pragma once
// Registers the farm list with the menu dispatcher (command "Maestros de Explotaciones").

void pRegistraVentanasExplotaciones();
