#pragma once
// Language of the program: Spanish texts of the toolkit's own dialogs and the Spain locale for
// numbers and dates.

// Loads the toolkit's Spanish translations into the application and sets the default locale.
void pIdiomaEspanol();
// Locale ids: language id = primary + sublanguage x 1024; locale id = language id + sort x 65536.
int fCreaIdIdioma(int primario, int sublenguaje);
int fCreaIdLocal(int idIdioma, int ordenacion);
