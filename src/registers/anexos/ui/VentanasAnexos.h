#pragma once
// Registers the annex sheets' consultation windows with the window registry.

void pRegistraVentanasAnexos();
