#pragma once
// The FTP settings of the hand-held exchange windows, read at each activation from URLFtp.Cab
// in the program folder, and the messages of the FTP layer shown through the program's dialogs.

#include "platform/modConexionFTP.h"

// Path of URLFtp.Cab in the program folder (matched without regard to case).
QString fRutaURLFtp();
// Reads the file into `ajustes`. A file that still held a password: the password kept in
// memory for the session, the notice shown (or, when the file could not be rewritten, its path
// told). False, after "Debe Definir la dirección Ftp//", when no FTP address is set.
bool fLeeAjustesFTP(tAjustesFTP& ajustes);
// Installs the FTP layer's messages as the program's dialogs (once is enough).
void pInstalaAvisosFTP();
