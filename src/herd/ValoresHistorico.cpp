/*
 * Converts the texts and dates of the herd records between their stored, bound and written forms,
 * giving an empty text or a null date for input without a usable value.
 */
#include "herd/ValoresHistorico.h"

#include <QStringList>

QString fTextoLinea(const QString& texto, int ancho) {
    // An empty text is stored as '' (a null text would bind as NULL).
    if (texto.isEmpty() || texto.at(0).unicode() < 32) return QStringLiteral("");
    QString t = texto.trimmed();
    // Trimmed again because the cut may end on a blank: "AB CD" at width 3 gives "AB " and then
    // "AB". A width of 0 or less means no cut.
    if (ancho > 0 && t.size() > ancho) t = t.left(ancho).trimmed();
    return t.isEmpty() ? QStringLiteral("") : t;
}

QVariant fFechaBD(const QDate& fecha) {
    if (!fecha.isValid()) return QVariant(QMetaType::fromType<QDate>());
    return QVariant(fecha);
}

QDate fFechaDeValor(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return QDate();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate();
    case QMetaType::QDateTime:
        return valor.toDateTime().date();
    default:
        break;
    }
    const QString t = valor.toString().trimmed();
    if (t.isEmpty()) return QDate();
    // Ten characters drop a time of day: "2024-03-05 10:20:00" is read as 2024-03-05.
    const QDate iso = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? iso : fFechaDeTexto(t);
}

QDate fFechaDeTexto(const QString& texto) {
    const QStringList p = texto.trimmed().split(QLatin1Char('/'));
    if (p.size() != 3) return QDate();
    bool a = false, b = false, c = false;
    const int d = p[0].toInt(&a), m = p[1].toInt(&b), y = p[2].toInt(&c);
    // 5/3/2024 is accepted but 5/3/24 is not.
    if (!a || !b || !c || p[2].size() != 4) return QDate();
    return QDate(y, m, d);
}

QString fTextoFecha(const QDate& fecha) {
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
