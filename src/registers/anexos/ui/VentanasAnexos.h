#pragma once
// Registers the annex sheets' consultation windows with the window registry.

struct clsDefHojaAnexo;

// Registers the consultation of a sheet under its window name: every request makes the annex
// consultation on the sheet's description and loads it; its record window is the annex record
// window on the same description.
void pRegistraConsultaHoja(const clsDefHojaAnexo& hoja);

// The incidents, feed purchases and medicine purchases sheets (commands 1224, 1222 and 1223).
void pRegistraVentanasAnexos();
