/*
 * Builds the pieces of a table declaration as plain values and derives from a finished one the
 * layout the table had when first created. The column constructors set the type, size and first
 * value; fTabla and fTablaFila join columns, key and catalogue row. Nothing here touches a
 * database.
 */
#include "schema/DeclaracionTabla.h"

// The first value is an empty string, not NULL; chain ini() after the constructor to give another
// one.
clsColumnaDecl cT(const QString& nombre, int tamano) {
    clsColumnaDecl c;
    c.nombre = nombre;
    c.tipo = TipoCampo::Texto;
    c.tamano = tamano;
    c.valorInicial = QVariant(QStringLiteral(""));
    return c;
}

// Goes through cT only to take over its empty-string first value; the size stays 0.
clsColumnaDecl cM(const QString& nombre) {
    clsColumnaDecl c = cT(nombre, 0);
    c.tipo = TipoCampo::Memo;
    return c;
}

// Serves the types without a declared size, dates, counters and binaries included; an invalid
// QVariant as `inicial` stands for NULL.
static clsColumnaDecl fNumerica(const QString& nombre, int tipo, const QVariant& inicial) {
    clsColumnaDecl c;
    c.nombre = nombre;
    c.tipo = tipo;
    c.valorInicial = inicial;
    return c;
}

clsColumnaDecl cD(const QString& nombre) { return fNumerica(nombre, TipoCampo::Doble, 0.0); }
clsColumnaDecl cI(const QString& nombre) { return fNumerica(nombre, TipoCampo::Entero, 0); }
clsColumnaDecl cF(const QString& nombre) { return fNumerica(nombre, TipoCampo::Fecha, QVariant()); }
clsColumnaDecl cB(const QString& nombre) { return fNumerica(nombre, TipoCampo::Booleano, 0); }
clsColumnaDecl cL(const QString& nombre) { return fNumerica(nombre, TipoCampo::Contador, QVariant()); }
clsColumnaDecl cV(const QString& nombre) { return fNumerica(nombre, TipoCampo::Binario, QVariant()); }

const clsColumnaDecl* clsTablaDecl::fColumna(const QString& n) const {
    for (const clsColumnaDecl& c : columnas)
        if (c.nombre.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Works on a copy, so the declaration itself keeps its current layout. Catalogue row, seed rows
// and the `base` mark pass through unchanged.
clsTablaDecl clsTablaDecl::fComoCreada() const {
    clsTablaDecl t = *this;
    t.columnas.clear();
    for (clsColumnaDecl c : columnas) {
        if (c.anadidaDespues) continue;
        // The type decides: a tamanoInicial given with tipoInicial 0 is ignored. A change of size
        // alone must therefore also name the type, as antes(TipoCampo::Texto, 50) does.
        if (c.tipoInicial) {
            c.tipo = c.tipoInicial;
            c.tamano = c.tamanoInicial;
        }
        t.columnas.append(c);
    }
    // An empty claveInicial means that the key never changed, not that the table began without
    // one.
    if (!claveInicial.isEmpty()) t.clave = claveInicial;
    t.indices.clear();
    for (const clsIndiceDecl& i : indices)
        if (!i.anadidoDespues) t.indices.append(i);
    return t;
}

// With the key {"Codigo", "Fecha"}, pk becomes "Codigo;Fecha" and camposIndice ";Codigo;Fecha",
// with the leading ';' kept. An empty key leaves both empty.
clsFilaCatalogo fFilaCatalogo(const QString& nombre, char fichero, const QStringList& clave,
                              const QString& campoRapido) {
    clsFilaCatalogo f;
    f.nombre = nombre;
    f.fichero = QString(QLatin1Char(fichero));
    f.pk = clave.join(QLatin1Char(';'));
    f.campoRapido = campoRapido;
    for (const QString& c : clave) f.camposIndice += QLatin1Char(';') + c;
    return f;
}

clsTablaDecl fTabla(const QString& nombre, char fichero, const QVector<clsColumnaDecl>& columnas,
                    const QStringList& clave, const QString& campoRapido) {
    clsTablaDecl t;
    t.nombre = nombre;
    t.fichero = fichero;
    t.columnas = columnas;
    t.clave = clave;
    if (!campoRapido.isEmpty()) t.catalogo = fFilaCatalogo(nombre, fichero, clave, campoRapido);
    return t;
}

// The index is neither unique nor partial; a caller that needs either sets `unico` or `donde` on
// the result.
clsIndiceDecl fIndice(const QString& nombre, const QStringList& campos, bool despues) {
    clsIndiceDecl i;
    i.nombre = nombre;
    i.campos = campos;
    i.anadidoDespues = despues;
    return i;
}

// Passes an empty quick field to fTabla so that no row is derived from the key, then fills it in
// by hand. The row's file and key may thus differ from those of the table.
clsTablaDecl fTablaFila(const QString& nombre, char fichero, const QVector<clsColumnaDecl>& columnas,
                        const QStringList& clave, const QString& filaFichero, const QString& filaPK,
                        const QString& filaRapido, const QString& filaIndice) {
    clsTablaDecl t = fTabla(nombre, fichero, columnas, clave, QString());
    t.catalogo.nombre = nombre;
    t.catalogo.fichero = filaFichero;
    t.catalogo.pk = filaPK;
    t.catalogo.campoRapido = filaRapido;
    t.catalogo.camposIndice = filaIndice;
    return t;
}
