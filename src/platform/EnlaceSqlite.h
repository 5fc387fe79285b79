#pragma once
// Values bound straight into the embedded back-end's statements (the bulk paths of the data
// layer), in the forms the layer stores: texts as UTF-16, dates as its date text, booleans as -1/0.
// Text and byte values are bound without a copy: they must live until the statement has run.

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <sqlite3.h>

#include "platform/TiposBD.h"

inline bool fEnlazaSqlite(sqlite3_stmt* stmt, int i, const QVariant& v) {
    if (v.isNull()) return sqlite3_bind_null(stmt, i) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString* t = static_cast<const QString*>(v.constData());
        // The value lives in the field buffer until the statement has run.
        return sqlite3_bind_text16(stmt, i, t->utf16(), int(t->size() * 2), SQLITE_STATIC) ==
               SQLITE_OK;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(stmt, i, v.toLongLong()) == SQLITE_OK;
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, i, qint64(v.toULongLong())) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, i, v.toDouble()) == SQLITE_OK;
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, i, v.toBool() ? -1 : 0) == SQLITE_OK;
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        char texto[20];
        int n = 0;
        if (v.typeId() == QMetaType::QDate) {
            n = fTextoFechaBD(*static_cast<const QDate*>(v.constData()), QTime(0, 0), texto);
        } else {
            const QDateTime* f = static_cast<const QDateTime*>(v.constData());
            n = fTextoFechaBD(f->date(), f->time(), texto);
        }
        return sqlite3_bind_text(stmt, i, texto, n, SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::QByteArray: {
        const QByteArray* b = static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob(stmt, i, b->constData(), int(b->size()), SQLITE_STATIC) == SQLITE_OK;
    }
    default: {
        const QString t = v.toString();
        return sqlite3_bind_text16(stmt, i, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    }
}

// One value as the general statement path hands it over: a null text, a date that is none or a
// moment of no day go as NULL; the rest as fEnlazaSqlite binds it.
inline bool fEnlazaComoSentencia(sqlite3_stmt* stmt, int i, const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QString:
        if (static_cast<const QString*>(v.constData())->isNull()) return sqlite3_bind_null(stmt, i) == SQLITE_OK;
        break;
    case QMetaType::QDate:
        if (!static_cast<const QDate*>(v.constData())->isValid()) return sqlite3_bind_null(stmt, i) == SQLITE_OK;
        break;
    case QMetaType::QDateTime:
        if (!static_cast<const QDateTime*>(v.constData())->date().isValid())
            return sqlite3_bind_null(stmt, i) == SQLITE_OK;
        break;
    default:
        break;
    }
    return fEnlazaSqlite(stmt, i, v);
}

// The embedded back-end's error as QtSql would give it, for the Jet number.
inline QSqlError fErrorDeSqlite(sqlite3_stmt* stmt, int codigo) {
    return QSqlError(QStringLiteral("No se puede ejecutar la sentencia"),
                     QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt))), QSqlError::StatementError,
                     QString::number(codigo));
}

// The embedded back-end's own handle under QtSql's connection, or nullptr.
inline sqlite3* fManejadorSqlite(const QSqlDatabase& base) {
    if (QSqlDriver* d = base.driver()) {
        const QVariant h = d->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3* const*>(h.constData());
    }
    return nullptr;
}
