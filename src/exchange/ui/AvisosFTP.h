#pragma once
// What the hand-held exchange windows show of the FTP work: the FTP layer's own messages, and
// the notices of reading the FTP settings.

struct tAjustesFTP;

// Installs the FTP layer's messages as the program's dialogs (once is enough).
void pInstalaAvisosFTP();
// A window's FTP settings read (fLeeAjustesFTP) with the FTP layer's messages installed; the
// reading's notices shown. False when no FTP address is set.
bool fLeeAjustesFTPVentana(tAjustesFTP& ajustes);
