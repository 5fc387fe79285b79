#pragma once
// The windows of database maintenance, registered under their class names at start.

void pRegistraVentanasMantenimiento();
