#pragma once
// The FTP settings of the hand-held exchange windows, read at each activation from URLFtp.Cab
// in the program folder. (The FTP layer's own messages are shown through the program's dialogs
// by exchange/ui/VentanasIntercambio.)

#include "platform/modConexionFTP.h"

class clsAvisos;

// Path of URLFtp.Cab in the program folder (matched without regard to case).
QString fRutaURLFtp();
// Reads the file into `ajustes`. A file that still held a password: the password kept in
// memory for the session, the notice given (or, when the file could not be rewritten, its path
// told). False, with "Debe Definir la dirección Ftp//", when no FTP address is set. The notices
// go to `avisos`, in order, for the window to show.
bool fLeeAjustesFTP(tAjustesFTP& ajustes, clsAvisos& avisos);
