#pragma once
// A keyed collection: items kept in the order they were added, each found by its key (keys
// compared without regard to case, as the program's collections always did). Adding a key
// that is already there is refused.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

template <class T>
class clsColeccion {
public:
    // False (and nothing added) when the key is already in the collection. An empty key adds
    // the item without one.
    bool fAnade(const T& item, const QString& clave = QString()) {
        const QString k = clave.toUpper();
        if (!k.isEmpty()) {
            if (m_indice.contains(k)) return false;
            m_indice.insert(k, m_items.size());
        }
        m_items.append(item);
        m_claves.append(clave);
        return true;
    }
    int size() const { return m_items.size(); }
    int Count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const T& at(int i) const { return m_items.at(i); }
    T& operator[](int i) { return m_items[i]; }
    const T& operator[](int i) const { return m_items[i]; }
    QString fClave(int i) const { return m_claves.at(i); }
    bool fContiene(const QString& clave) const { return m_indice.contains(clave.toUpper()); }
    // The item of that key, or nullptr.
    const T* fBusca(const QString& clave) const {
        const auto it = m_indice.constFind(clave.toUpper());
        return it == m_indice.constEnd() ? nullptr : &m_items.at(*it);
    }
    // The items in their order, as a plain list.
    const QList<T>& fElementos() const { return m_items; }
    void pVacia() {
        m_items.clear();
        m_claves.clear();
        m_indice.clear();
    }
    typename QList<T>::const_iterator begin() const { return m_items.cbegin(); }
    typename QList<T>::const_iterator end() const { return m_items.cend(); }

private:
    QList<T> m_items;
    QStringList m_claves;
    QHash<QString, int> m_indice;
};

// A key made of several codes, each kept apart from the next, so that codes of different lengths
// never run into one another ("ES1" with "23" is not "ES12" with "3").
inline QString fClaveCompuesta(std::initializer_list<QString> partes) {
    return QStringList(partes).join(QChar(0x1f));
}
