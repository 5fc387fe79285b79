/*
 * Reads the user tables of a Jet database file through mdbtools and hands out their names, columns
 * and typed rows. fAbre must succeed first: it leaves one open handle with its catalogue loaded,
 * and the table methods look names up in that catalogue. Rows travel from the library's text
 * buffers through fValor to the caller's function, one at a time. Without an open file the lists
 * come back empty and fLeeFilas fails.
 */
#include "platform/LectorAccess.h"

#include <mdbtools.h>

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "platform/TiposBD.h"

namespace {
// A catalogue entry of a user table of that name (compared without regard to case).
MdbCatalogEntry* fEntrada(MdbHandle* mdb, const QString& tabla) {
    // A null handle, as before fAbre or after pCierra, finds nothing instead of being
    // dereferenced.
    if (!mdb || !mdb->catalog) return nullptr;
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        // System tables are skipped here as in fTablas, so asking for one by its name finds
        // nothing.
        if (e->object_type != MDB_TABLE || mdb_is_system_table(e)) continue;
        if (QString::fromUtf8(e->object_name).compare(tabla, Qt::CaseInsensitive) == 0) return e;
    }
    return nullptr;
}

struct BorraTabla {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
using Tabla = std::unique_ptr<MdbTableDef, BorraTabla>;

MdbHandle* H(void* m) { return static_cast<MdbHandle*>(m); }

// Null when the name is unknown or the definition or its columns cannot be read. The columns must
// be loaded here because callers go straight to t->columns and num_cols.
Tabla fLeeTabla(MdbHandle* mdb, const QString& tabla) {
    MdbCatalogEntry* e = fEntrada(mdb, tabla);
    if (!e) return nullptr;
    Tabla t(mdb_read_table(e));
    if (!t || !mdb_read_columns(t.get())) return nullptr;
    return t;
}

// The value of a bound column's text as the column's type.
QVariant fValor(int tipo, const QByteArray& texto) {
    // A true Yes/No becomes -1 and a false one 0, as Jet stores them. Text that is no number
    // converts to 0.
    switch (tipo) {
    case MDB_BOOL: return texto.trimmed() == "0" || texto.isEmpty() ? 0 : -1;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: return texto.trimmed().toLongLong();
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: return texto.trimmed().toDouble();
    case MDB_DATETIME: {
        const QString s = QString::fromLatin1(texto.trimmed());
        QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // When the full pattern does not match, the first ten characters alone are tried as a date
        // at midnight; if that fails too, the value is null.
        if (!d.isValid()) d = QDateTime(QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case MDB_BINARY:
    case MDB_OLE: return texto;
    default: return QString::fromUtf8(texto);
    }
}
}  // namespace

LectorAccess::~LectorAccess() { pCierra(); }

QString LectorAccess::fMensajeIlegible(const QString& ruta) {
    return QStringLiteral("El fichero ") + QFileInfo(ruta).fileName() + QStringLiteral(" no se puede leer como base de datos");
}

bool LectorAccess::fAbre(const QString& ruta) {
    pCierra();
    m_ruta = ruta;
    m_error.clear();
    const QFileInfo info(ruta);
    // the library reads the first page before anything: an empty or short file is refused here
    if (!info.isFile() || info.size() < 4096) {
        m_error = fMensajeIlegible(ruta);
        return false;
    }
    const QByteArray nombre = QFile::encodeName(ruta);
    m_mdb = mdb_open(nombre.constData(), MDB_NOFLAGS);
    if (!m_mdb || !mdb_read_catalog(H(m_mdb), MDB_TABLE)) {
        // The handle may be open with just the catalogue unreadable, so it is closed before
        // failing.
        pCierra();
        m_error = fMensajeIlegible(ruta);
        return false;
    }
    // This pattern must stay in step with the one fValor parses; otherwise times would be lost or
    // dates become null.
    mdb_set_date_fmt(H(m_mdb), "%Y-%m-%d %H:%M:%S");
    return true;
}

// May be called repeatedly: the handle is nulled after closing, so the destructor cannot close it
// twice.
void LectorAccess::pCierra() {
    if (m_mdb) mdb_close(H(m_mdb));
    m_mdb = nullptr;
}

QStringList LectorAccess::fTablas() {
    QStringList r;
    MdbHandle* mdb = H(m_mdb);
    if (!mdb || !mdb->catalog) return r;
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(e)) r << QString::fromUtf8(e->object_name);
    }
    return r;
}

QVector<tColumnaOrigen> LectorAccess::fColumnas(const QString& tabla) {
    QVector<tColumnaOrigen> r;
    Tabla t = fLeeTabla(H(m_mdb), tabla);
    if (!t) return r;
    for (guint i = 0; i < t->columns->len; ++i) {
        auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        r.append({QString::fromUtf8(c->name), int(c->col_type), int(c->col_size)});
    }
    return r;
}

// False means that the table could not be read. When porFila returns false the reading stops
// early, yet the result is still true. porFila must not close or reopen this reader, since the
// table in use depends on the open handle.
bool LectorAccess::fLeeFilas(const QString& tabla, const std::function<bool(const QVector<QVariant>&)>& porFila) {
    Tabla t = fLeeTabla(H(m_mdb), tabla);
    if (!t) {
        m_error = fMensajeIlegible(m_ruta);
        return false;
    }
    const int n = int(t->num_cols);
    // The library keeps the addresses of these buffers and lengths and writes to them at each
    // fetch, so the vectors must not be resized until the last row is read.
    std::vector<std::vector<char>> bufs(size_t(n), std::vector<char>(MDB_BIND_SIZE + 1, 0));
    std::vector<int> largos(size_t(n), 0);
    std::vector<int> tipos(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        tipos[size_t(i)] = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, guint(i)))->col_type;
        mdb_bind_column(t.get(), i + 1, bufs[size_t(i)].data(), &largos[size_t(i)]);
    }
    mdb_rewind_table(t.get());
    // One vector serves all rows and is overwritten by the next, so porFila has to copy what it
    // wants to keep.
    QVector<QVariant> fila(n);
    while (mdb_fetch_row(t.get())) {
        for (int i = 0; i < n; ++i) {
            const size_t k = size_t(i);
            // a Yes/No column has no null: its value is in the bound text alone
            if (largos[k] == 0 && tipos[k] != MDB_BOOL) {
                fila[i] = QVariant();
                continue;
            }
            // The length is capped so that the copy cannot run past the buffer.
            fila[i] = fValor(tipos[k], QByteArray(bufs[k].data(), qMin(largos[k], int(MDB_BIND_SIZE))));
        }
        if (!porFila(fila)) break;
    }
    return true;
}
