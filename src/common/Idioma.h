#pragma once
// Language of the program: Spanish texts of the toolkit's own dialogs and the Spain locale for
// numbers and dates.

class QLocale;

// Loads the toolkit's Spanish translations into the application and sets the default locale.
void pIdiomaEspanol();
// The toolkit's translations of that language (replacing those loaded before) and its locale
// as the default.
void pAplicaIdioma(const QLocale& idioma);
// Locale ids: language id = primary + sublanguage x 1024; locale id = language id + sort x 65536.
int fCreaIdIdioma(int primario, int sublenguaje);
int fCreaIdLocal(int idIdioma, int ordenacion);
