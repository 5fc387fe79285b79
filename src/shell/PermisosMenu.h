#pragma once
// Menu rights of the user's group (table Menu of the farms file) and the two prompts that
// guard some commands with an access code.

#include <QString>
#include <functional>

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

void pCargaPermisosMenu(bool activar);
void pAplicaPermisosMenu(const QString& menuPadre, bool activar);

bool fPideClaveAccesoFija();
bool fPideClaveAcceso();
// Keeps `codigo` (as a digest) as the access code of fPideClaveAcceso.
bool pGrabaClaveAcceso(const QString& codigo);
