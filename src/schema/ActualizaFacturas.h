#pragma once
// Pro-forma invoices, invoices and credit notes of a farm file, with their counters.

class clsAvisos;

// A table that could not be made is told in `avisos`; the others are made all the same.
void CreaFactuProf(clsAvisos& avisos);
