/*
 * Keeps the days in a hash by key and their keys in a list by insertion order. Adding, removing
 * and clearing change both together, because a position is first turned into a key through the
 * list and then looked up in the hash.
 */
#include "framework/clsDayInfoCol.h"

clsDayInfo* clsDayInfoCol::Add(const QDate& dtDateTime, bool bSelected, long lBackColor, long lForeColor,
                               long lRectColor, bool bBold) {
    const QString clave = FormatKey(dtDateTime);
    if (m_items.contains(clave)) return nullptr;
    auto d = std::make_shared<clsDayInfo>();
    d->DateTime(dtDateTime);
    // This must come before the caller's colours, because it overwrites all three of them.
    d->Selected(bSelected);
    d->BackColor(lBackColor);
    d->ForeColor(lForeColor);
    d->RectColor(lRectColor);
    d->Bold(bBold);
    // A selected day ends with this background and text whatever the caller passed; only the
    // caller's frame colour survives.
    if (bSelected) {
        d->BackColor(0xFF0000);
        d->ForeColor(0xFFFFFF);
    }
    m_items.insert(clave, d);
    m_claves.append(clave);
    // The collection keeps ownership; the pointer is good until the day is removed or the
    // collection cleared.
    return d.get();
}

clsDayInfo* clsDayInfoCol::Item(int posicion) const {
    if (posicion < 1 || posicion > m_claves.size()) return nullptr;
    return m_items.value(m_claves[posicion - 1]).get();
}

clsDayInfo* clsDayInfoCol::Item(const QString& clave) const { return m_items.value(clave).get(); }

bool clsDayInfoCol::Remove(int posicion) {
    if (posicion < 1 || posicion > m_claves.size()) return false;
    m_items.remove(m_claves.takeAt(posicion - 1));
    return true;
}

bool clsDayInfoCol::Remove(const QString& clave) {
    if (!m_items.remove(clave)) return false;
    m_claves.removeOne(clave);
    return true;
}

void clsDayInfoCol::Clear() {
    m_claves.clear();
    m_items.clear();
}
