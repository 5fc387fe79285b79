#pragma once
// The program's files are its user's alone: folders 0700 and files 0600 when the program makes
// them (the process's file-creation mask), and an installation made before with wider modes
// narrowed when the program starts.

#include <QString>

// Sets the file-creation mask that gives new folders 0700 and new files 0600 (group and others
// get nothing). Every file the program makes from then on, databases and their journals too.
void pModosPrivados();

// Takes every right of group and others from the folder and everything under it that belongs to
// this user (symbolic links are neither changed nor followed). Returns how many it changed.
int fEstrechaModos(const QString& carpeta);

// At start: the creation mask, then the program folder and the data folder narrowed (the data
// folder on embedded files only: a server location has no files here). What was changed is told
// once in the log (category pradomar.modos); an installation already narrowed logs nothing.
void pProtegeInstalacion(const QString& carpetaPrograma, const QString& carpetaDatos);
