#pragma once
// The windows of the movement documents and of the customer documents: the movement document
// window (the generic window of CabeSali opens it), the customer document window and the
// invoice query (command 1135).

void pRegistraVentanasFacturas();
