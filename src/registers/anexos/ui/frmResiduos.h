#pragma once
// The medicine-waste sheet's windows (the consultation frmConsGestionResi, command 1229, and the
// record window frmMantGestionResiduos) and the by-products sheet's (frmConsSalidaSubpro,
// command 1232, and frmSaliSubProd): the annex windows on each sheet's description.

// Registers the two consultations and the two master windows of the waste managers and of the
// natures of by-product exits.
void pRegistraVentanasResiduos();
