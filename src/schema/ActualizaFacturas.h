#pragma once
// Pro-forma invoices, invoices and credit notes of a farm file, with their counters.

void CreaFactuProf();
