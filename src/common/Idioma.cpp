/*
 * Sets the default locale and swaps the toolkit's translator, and packs language numbers into
 * locale ids.
 */
#include "common/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Primary 10 with sublanguage 3 gives 10 + 3072 = 3082; the primary must stay below 1024 or it
// runs into the sublanguage.
int fCreaIdIdioma(int primario, int sublenguaje) { return primario + sublenguaje * 1024; }
int fCreaIdLocal(int idIdioma, int ordenacion) { return idIdioma + ordenacion * 65536; }

void pAplicaIdioma(const QLocale& idioma) {
    QLocale::setDefault(idioma);
    // Translators need an application object; without one only the locale is set.
    if (!QCoreApplication::instance()) return;
    static QTranslator* qt = nullptr;
    if (qt) {
        QCoreApplication::removeTranslator(qt);
        delete qt;
    }
    qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(idioma, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

void pIdiomaEspanol() {
    // the translations are loaded once; the locale is set on every call
    static bool cargado = false;
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    if (cargado) {
        QLocale::setDefault(es);
        return;
    }
    // Stays false before the application exists, so a later call still loads the translations.
    cargado = QCoreApplication::instance() != nullptr;
    pAplicaIdioma(es);
}
