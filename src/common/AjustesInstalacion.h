#pragma once
// Settings of the installation kept in the program folder (Pradomar.ini): values that belong
// to one installation and must not be built into the program. Secrets are kept as digests
// and never shown or logged.

#include <QString>
#include <QStringList>

// Path of the settings file.
QString fRutaAjustesInstalacion();

// The fixed access code asked before the guarded commands. True when `codigo` is it; the
// installation's code is "PUERTA72#" until one is set.
bool fEsClaveAccesoFija(const QString& codigo);
// Sets the installation's fixed access code (kept as a digest).
bool pPonClaveAccesoFija(const QString& codigo);

// Server role that the logins created by the users window join (empty: none).
QString fRolUsuariosServidor();
void pPonRolUsuariosServidor(const QString& rol);

// The CopiaSegVacuno folders this installation has made backups into, and one more noted (the
// start clears the backups a crash left unfinished there).
QStringList fCarpetasCopias();
void pAnotaCarpetaCopias(const QString& carpeta);

// Where the last backup of this installation was made (the location chosen in the backup
// window); empty before the first one.
QString fUltimaUbicacionCopias();
void pAnotaUltimaUbicacionCopias(const QString& ubicacion);
