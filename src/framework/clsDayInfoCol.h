#pragma once
// A keyed collection of days, keyed by the date written as dd/mm/yyyy, in insertion order.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "framework/clsDayInfo.h"

class clsDayInfoCol {
public:
    // Adds a day; nullptr (and nothing added) when its key is already present.
    clsDayInfo* Add(const QDate& dtDateTime, bool bSelected, long lBackColor, long lForeColor, long lRectColor,
                    bool bBold);
    // The item at a position counted from 1, or under a key; nullptr when there is none.
    clsDayInfo* Item(int posicion) const;
    clsDayInfo* Item(const QString& clave) const;
    int Count() const { return static_cast<int>(m_claves.size()); }
    // Removes the item at a position or under a key; false when there is none.
    bool Remove(int posicion);
    bool Remove(const QString& clave);
    bool Exists(const QString& vKey) const { return m_items.contains(vKey); }
    void Clear();
    static QString FormatKey(const QDate& dtDate) { return dtDate.toString(QStringLiteral("dd/MM/yyyy")); }

    // Walking the items in order (for ... : collection).
    class Iterador {
    public:
        Iterador(const clsDayInfoCol* c, int i) : m_c(c), m_i(i) {}
        clsDayInfo& operator*() const { return *m_c->Item(m_i + 1); }
        Iterador& operator++() { ++m_i; return *this; }
        bool operator!=(const Iterador& o) const { return m_i != o.m_i; }

    private:
        const clsDayInfoCol* m_c;
        int m_i;
    };
    Iterador begin() const { return Iterador(this, 0); }
    Iterador end() const { return Iterador(this, Count()); }

private:
    QStringList m_claves;
    QHash<QString, std::shared_ptr<clsDayInfo>> m_items;
};
