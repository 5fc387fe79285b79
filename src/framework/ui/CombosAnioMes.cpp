/*
 * Fills the two filter lists and reads the choice back from the text shown, so the format written
 * by the filler and the parsing in the readers must change together. Either list may be null.
 */
#include "framework/ui/CombosAnioMes.h"

#include <QComboBox>
#include <QDate>
#include <QLocale>

#include "common/Globales.h"

void pLlenaAniosMeses(QComboBox* anio, QComboBox* mes) {
    const int actual = QDate::currentDate().year();
    if (anio) {
        // In 2024 this adds 2000 to 2025, 26 entries, and the closing entry becomes index 26, the
        // one selected.
        for (int a = 2000; a <= actual + 1; ++a) anio->addItem(QString::number(a));
        anio->addItem(QStringLiteral("Todos los Años"));
        anio->setCurrentIndex(anio->count() - 1);
    }
    if (mes) {
        bool bien = false;
        const int ejercicio = gConfiguracion().Ejercicio.trimmed().toInt(&bien);
        // the month names of the system's own language
        const QLocale local = QLocale::system();
        for (int m = 1; m <= 12; ++m) {
            // Only the month name is taken from this date; the year just has to be valid, so the
            // current one serves when the working year is not a positive number.
            const QDate d(bien && ejercicio > 0 ? ejercicio : actual, m, 1);
            mes->addItem(QString::asprintf("%02d", m) + QStringLiteral("| ") + local.toString(d, QStringLiteral("MMMM")));
        }
        mes->addItem(QStringLiteral("Todos los Meses"));
        mes->setCurrentIndex(mes->count() - 1);
    }
}

int fAnioElegido(const QComboBox* anio) {
    if (!anio || anio->currentText() == QLatin1String("Todos los Años")) return 0;
    // Text that is not a number converts to 0, which is also the answer for every year.
    const int a = anio->currentText().trimmed().toInt();
    return a > 0 ? a : 0;
}

int fMesElegido(const QComboBox* mes) {
    if (!mes || mes->currentText() == QLatin1String("Todos los Meses")) return 0;
    // The two leading digits are the month: "03| marzo" gives 3.
    const int m = mes->currentText().left(2).toInt();
    return m >= 1 && m <= 12 ? m : 0;
}
