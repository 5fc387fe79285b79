/*
 * Translates attribute names between the tables of the animal's line and assembles the text of
 * statements that write their rows. Name matching walks fColumnasAnimal, while declared order and
 * types come from the schema's table declarations. A clsCopiaAnimal starts with the pairs both
 * tables carry, is adjusted with fPon and fSin, and is then read out as SQL fragments. Its three
 * lists run in parallel: index i of each describes the same destination column, so entries are
 * added and removed in all three together.
 */
#include "schema/ColumnasAnimal.h"

#include "schema/Esquema.h"

namespace {

const clsColumnaAnimal* fAtributo(TablaAnimal de, const QString& nombre) {
    for (const clsColumnaAnimal& c : fColumnasAnimal())
        if (const char* n = c.fNombre(de); n && nombre.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

}  // namespace

QString fTablaAnimal(TablaAnimal t) {
    switch (t) {
    case TablaAnimal::Censo: return QStringLiteral("Ganado");
    case TablaAnimal::Historico: return QStringLiteral("HistGana");
    case TablaAnimal::Documento: return QStringLiteral("CLineGan");
    }
    return QString();
}

QStringList fColumnasDeclaradasAnimal(TablaAnimal t) {
    QStringList l;
    if (const clsTablaDecl* tabla = fTablaDeclarada(fTablaAnimal(t)))
        for (const clsColumnaDecl& c : tabla->columnas) l << c.nombre;
    return l;
}

QString fColumnaAnimalEn(TablaAnimal de, const QString& nombre, TablaAnimal a) {
    const clsColumnaAnimal* c = fAtributo(de, nombre);
    return c && c->fNombre(a) ? QString::fromLatin1(c->fNombre(a)) : QString();
}

int fTipoColumnaAnimal(TablaAnimal t, const QString& nombre) {
    const clsTablaDecl* tabla = fTablaDeclarada(fTablaAnimal(t));
    const clsColumnaDecl* c = tabla ? tabla->fColumna(nombre) : nullptr;
    return c ? c->tipo : -1;
}

clsCopiaAnimal::clsCopiaAnimal(TablaAnimal de, TablaAnimal a) {
    for (const clsColumnaAnimal& c : fColumnasAnimal()) {
        // An attribute that either table lacks has no pair, so it is left out.
        if (!c.fNombre(de) || !c.fNombre(a)) continue;
        m_destino << QString::fromLatin1(c.fNombre(a));
        m_origen << QString::fromLatin1(c.fNombre(de));
        m_fuente << c.fNombre(de);
    }
}

clsCopiaAnimal clsCopiaAnimal::fVacia(TablaAnimal a) {
    // Copying the table onto itself yields each of its attributes once; the loop then swaps every
    // source for a literal.
    clsCopiaAnimal c(a, a);
    for (qsizetype i = 0; i < c.m_destino.size(); ++i) {
        const int tipo = fTipoColumnaAnimal(a, c.m_destino[i]);
        c.m_origen[i] = tipo == TipoJet::Texto || tipo == TipoJet::Memo ? QStringLiteral("''")
                        : tipo == TipoJet::Fecha                        ? QStringLiteral("NULL")
                                                                        : QStringLiteral("0");
        // The null source makes fOrigen print the literal without the alias, and fValoresMarcados
        // print it instead of a marker.
        c.m_fuente[i] = nullptr;
    }
    return c;
}

clsCopiaAnimal& clsCopiaAnimal::fPon(const QString& destino, const QString& expresion) {
    // Removing first keeps a column from being listed twice, and moves one that is set again to
    // the end, which also moves its marker.
    fSin(destino);
    m_destino << destino;
    m_origen << expresion;
    m_fuente << nullptr;
    return *this;
}

clsCopiaAnimal& clsCopiaAnimal::fSin(const QString& destino) {
    const qsizetype i = fPosicionColumna(m_destino, destino);
    if (i >= 0) {
        m_destino.removeAt(i);
        m_origen.removeAt(i);
        m_fuente.removeAt(i);
    }
    return *this;
}

QString clsCopiaAnimal::fDestino() const { return m_destino.join(QStringLiteral(", ")); }

QString clsCopiaAnimal::fOrigen(const QString& alias) const {
    QStringList l;
    // The alias is joined with no separator, so the caller includes the dot: "g." and Raza give
    // "g.Raza".
    for (qsizetype i = 0; i < m_origen.size(); ++i) l << (m_fuente[i] ? alias + m_origen[i] : m_origen[i]);
    return l.join(QStringLiteral(", "));
}

QString clsCopiaAnimal::fValoresMarcados() const {
    QStringList l;
    for (qsizetype i = 0; i < m_origen.size(); ++i) l << (m_fuente[i] ? QStringLiteral("?") : m_origen[i]);
    return l.join(QStringLiteral(", "));
}

qsizetype fPosicionColumna(const QStringList& columnas, const QString& nombre) {
    for (qsizetype i = 0; i < columnas.size(); ++i)
        if (columnas[i].compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString fMarcasSql(qsizetype n) { return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", ")); }

QString fInsercionSql(const QString& tabla, const QStringList& columnas) {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla, columnas.join(QStringLiteral(", ")), fMarcasSql(columnas.size()));
}

QString fAsignacionesSql(const QStringList& columnas) {
    // The join leaves the last name bare: a and b give "a = ?, b", and the tail closes it. An
    // empty list stays empty.
    return columnas.join(QStringLiteral(" = ?, ")) + (columnas.isEmpty() ? QString() : QStringLiteral(" = ?"));
}
