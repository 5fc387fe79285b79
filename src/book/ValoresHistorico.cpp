#include "book/ValoresHistorico.h"

#include <QStringList>

QString fTextoLinea(const QString& texto, int ancho) {
    // An empty text is stored as '' (a null text would bind as NULL).
    if (texto.isEmpty() || texto.at(0).unicode() < 32) return QStringLiteral("");
    QString t = texto.trimmed();
    if (ancho > 0 && t.size() > ancho) t = t.left(ancho).trimmed();
    return t.isEmpty() ? QStringLiteral("") : t;
}

QVariant fFechaBD(const QDate& fecha) {
    if (!fecha.isValid()) return QVariant(QMetaType::fromType<QDate>());
    return QVariant(fecha);
}

QString fTextoFecha(const QDate& fecha) {
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
