#include "platform/ValoresBD.h"

namespace {
// The day written with its digits at fixed places: "yyyy-MM-dd" (iso) or "dd/MM/yyyy"; a null
// date when the text is not exactly that. Dates of a batch are read many thousand times, and a
// format parser costs far more than the date's use.
QDate fFechaFija(QStringView t, bool iso) {
    if (t.size() != 10) return {};
    const int sep1 = iso ? 4 : 2, sep2 = iso ? 7 : 5;
    const char16_t marca = iso ? u'-' : u'/';
    if (t[sep1] != marca || t[sep2] != marca) return {};
    int cifras[8];
    int n = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == sep1 || i == sep2) continue;
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return {};
        cifras[n++] = c - u'0';
    }
    const auto numero = [&](int desde, int cuantas) {
        int v = 0;
        for (int k = desde; k < desde + cuantas; ++k) v = v * 10 + cifras[k];
        return v;
    };
    const int anio = iso ? numero(0, 4) : numero(4, 4);
    const int mes = iso ? numero(4, 2) : numero(2, 2);
    const int dia = iso ? numero(6, 2) : numero(0, 2);
    return QDate::isValid(anio, mes, dia) ? QDate(anio, mes, dia) : QDate();
}
}  // namespace

QDate fFechaDeValor(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    default:
        break;
    }
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return {};
    // the day alone (a date-time parse would consult the time zone at every value); the stored
    // form first through the ISO reader, many times faster than a format's parser
    QDate d = fFechaFija(QStringView(t).left(10), true);
    if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

QDate fFechaDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};  // no format's parser for the empty field
    QDate d = fFechaFija(t, false);
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

QVariant fValorParaBD(MotorBD motor, const QVariant& v) {
    if (v.isNull()) return v;
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        // Stored as written: the calendar fields, with no time-zone conversion.
        const QDateTime f = v.toDateTime();
        if (motor != MotorBD::SQLite) return f;
        char texto[20];
        const int n = fTextoFechaBD(f.date(), f.time(), texto);
        return n ? QString::fromLatin1(texto, n) : QString();
    }
    case QMetaType::QDate: {
        // A calendar date: midnight of that day, no time zone.
        if (motor != MotorBD::SQLite) return QDateTime(v.toDate(), QTime(0, 0));
        char texto[20];
        const int n = fTextoFechaBD(v.toDate(), QTime(0, 0), texto);
        return n ? QString::fromLatin1(texto, n) : QString();
    }
    case QMetaType::Bool:
        return v.toBool() ? -1 : 0;
    default:
        return v;
    }
}

int fTextoFechaBD(const QDate& fecha, const QTime& hora, char (&texto)[20]) {
    int anio = 0, mes = 0, dia = 0;
    fecha.getDate(&anio, &mes, &dia);
    if (!fecha.isValid() || anio < 0 || anio > 9999) {
        texto[0] = 0;
        return 0;
    }
    const int h = hora.isValid() ? hora.hour() : 0, mi = hora.isValid() ? hora.minute() : 0,
              s = hora.isValid() ? hora.second() : 0;
    auto dos = [&](int pos, int v) {
        texto[pos] = char('0' + v / 10);
        texto[pos + 1] = char('0' + v % 10);
    };
    dos(0, anio / 100);
    dos(2, anio % 100);
    texto[4] = '-';
    dos(5, mes);
    texto[7] = '-';
    dos(8, dia);
    texto[10] = ' ';
    dos(11, h);
    texto[13] = ':';
    dos(14, mi);
    texto[16] = ':';
    dos(17, s);
    texto[19] = 0;
    return 19;
}

QDate fDiaDeTextoBD(const unsigned char* t, int bytes, bool& forma) {
    forma = false;
    if (!t || bytes < 10 || t[4] != '-' || t[7] != '-') return {};
    int partes[3] = {0, 0, 0};
    const int desde[3] = {0, 5, 8}, largo[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = desde[p]; i < desde[p] + largo[p]; ++i) {
            if (t[i] < '0' || t[i] > '9') return {};
            partes[p] = partes[p] * 10 + (t[i] - '0');
        }
    forma = true;
    return QDate(partes[0], partes[1], partes[2]);
}

QString fLiteralFechaSQL(MotorBD motor, const QDateTime& fecha) {
    const QString texto = fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (motor == MotorBD::PostgreSQL) return QStringLiteral("TIMESTAMP '") + texto + QLatin1Char('\'');
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

QString fLiteralNumeroSQL(double numero) {
    QString s = QString::number(numero, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

QString fSumaDiasSQL(MotorBD motor, const QString& expresion, int dias) {
    const int n = dias < 0 ? -dias : dias;
    if (motor == MotorBD::PostgreSQL)
        return QStringLiteral("(%1 %2 interval '%3 days')").arg(expresion, dias < 0 ? QStringLiteral("-") : QStringLiteral("+")).arg(n);
    return QStringLiteral("datetime(%1, '%2%3 days')").arg(expresion, dias < 0 ? QStringLiteral("-") : QStringLiteral("+")).arg(n);
}

int fMeses(const QDate& desde, const QDate& hasta) {
    if (!desde.isValid() || !hasta.isValid() || hasta < desde) return 0;
    // each date's parts taken at once (year(), month() and day() would each work out the date)
    int a1 = 0, m1 = 0, d1 = 0, a2 = 0, m2 = 0, d2 = 0;
    desde.getDate(&a1, &m1, &d1);
    hasta.getDate(&a2, &m2, &d2);
    int meses = (a2 - a1) * 12 + m2 - m1;
    if (d2 < d1) --meses;
    return meses;
}

void pZonaLocalUnaVez() {
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
}
