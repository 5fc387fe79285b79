#pragma once
// The windows behind the access procedures of the shell: the hidden-text prompt of the access
// codes. Called once when the program starts.

void pInstalaDialogosAcceso();
