#pragma once
// The windows of the census queries, herd listings and statistics, registered at start: each
// command opens a new instance of its window.

void pRegistraVentanasConsultas();
