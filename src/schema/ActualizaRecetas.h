#pragma once
// Prescription tables: laboratories and administration routes of the medicines, and the
// prescription table of the farm file open on the farm connection with the medicine, date,
// supplier, packs and purchase document of each prescription. Runs after the upgrade and when
// the prescription and mass-treatment windows open; each farm file is brought up by itself.

class clsAvisos;

// A table or column that could not be made is told in `avisos`.
void pCreaTablasRecetas(clsAvisos& avisos);
