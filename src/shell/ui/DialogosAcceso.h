#pragma once
// The windows behind the access procedures of the shell: the hidden-text prompt of the access
// codes, of the data server's password and of the FTP account's password. Called once when
// the program starts.

void pInstalaDialogosAcceso();
