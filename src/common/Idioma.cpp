#include "common/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int fCreaIdIdioma(int primario, int sublenguaje) { return primario + sublenguaje * 1024; }
int fCreaIdLocal(int idIdioma, int ordenacion) { return idIdioma + ordenacion * 65536; }

void pIdiomaEspanol() {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(es);
    if (!QCoreApplication::instance()) return;
    static QTranslator* qt = nullptr;
    if (qt) return;
    qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(es, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
