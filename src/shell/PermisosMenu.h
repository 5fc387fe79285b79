#pragma once
// Menu rights of the user's group (table Menu of the farms file) and the two prompts that
// guard some commands with an access code.

#include <QString>
#include <functional>

class clsAvisos;

// Shows or hides the main window's classic menu items named `nombre`. The main window
// installs it; without one the rights change nothing on screen.
using FnMenuClasico = std::function<void(const QString& nombre, bool visible)>;
void pInstalaMenuClasico(FnMenuClasico fn);

// The hidden-text input prompt: false when cancelled. The windows install it.
using FnPideClave = std::function<bool(const QString& mensaje, const QString& titulo,
                                       const QString& inicial, QString& texto)>;
void pInstalaPideClave(FnPideClave fn);

// True when the group (the first two characters of a gGrupoUsuario value) is two digits.
bool fGrupoValido(const QString& grupo);

// The rights of the session's group put on the menu; what went wrong (no farm in the session, a
// failed read) is given back in `avisos` for the window to show.
void pCargaPermisosMenu(bool activar, clsAvisos& avisos);
void pAplicaPermisosMenu(const QString& menuPadre, bool activar, clsAvisos& avisos);

// The access prompts: true when the code typed opens (or none is kept); a wrong code or a failed
// read is given back in `avisos`.
bool fPideClaveAccesoFija(clsAvisos& avisos);
bool fPideClaveAcceso(clsAvisos& avisos);
// Keeps `codigo` (as a digest) as the access code of fPideClaveAcceso.
bool pGrabaClaveAcceso(const QString& codigo);
