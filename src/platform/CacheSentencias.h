#pragma once
// The statements one physical connection keeps prepared, by their qualified text: QtSql's for
// the statements loops run row after row, the embedded back-end's own for the bulk paths. Dropped
// when the layout changes through the connection or a file is detached; the least recently used
// goes past kMaxSentencias. Every drop moves the generation, so that a caller holding a statement
// knows whether it may use it again without asking.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/ErroresBD.h"
#include "platform/SinCopia.h"

struct sqlite3;
struct sqlite3_stmt;

// A statement whose result columns can change with the layout ("SELECT *", "t.*"). The embedded
// back-end's driver sizes a statement's row by the columns it had when it was prepared, and
// SQLite prepares it again at its first step when another connection has changed the layout
// meanwhile: more columns would then be written past the row. Such a statement is never kept,
// and it is prepared on a fresh view of the layout. Any '*' but count(*) counts (a product too:
// that costs a little time, never a wrong row).
bool fColumnasVariables(const QString& texto);

// A statement of the embedded back-end's own, finalised on every way out.
struct SentenciaPropia {
    sqlite3_stmt* stmt = nullptr;
    ~SentenciaPropia();
};

// A cached statement reset, its values cleared, on every way out.
struct ReinicioSqlite {
    sqlite3_stmt* s;
    ~ReinicioSqlite();
};

class clsCacheSentencias : private clsSinCopia {
public:
    clsCacheSentencias() = default;
    ~clsCacheSentencias();

    // A QtSql statement of the text run with the values bound in order: prepared the first time
    // and kept; one kept from before a change of layout made elsewhere is prepared anew once.
    // `refresca` renews the connection's view of the layout before a statement that is not kept
    // is prepared. The statement stays valid until the same text is run again.
    struct Ejecucion {
        QSqlQuery* q = nullptr;  // nullptr when it could not run
        clsErrorBD error;
        int filas = 0;  // rows affected
    };
    Ejecucion fEjecuta(const QSqlDatabase& db, MotorBD motor, const QString& texto, const QVariantList& valores,
                       const std::function<void()>& refresca);
    // The embedded back-end's statement of the text, reset and without values; nullptr with the
    // error when it cannot be prepared. `generacion` receives the cache's generation.
    sqlite3_stmt* fSqlite(sqlite3* db, const QString& texto, quint64& generacion, clsErrorBD& error);
    // The savepoint statement of depth `nivel` (opening, or releasing), taken from the cache and
    // kept while its generation stays.
    sqlite3_stmt* fPuntoGuardado(sqlite3* db, bool liberar, int nivel, clsErrorBD& error);

    quint64 fGeneracion() const { return m_generacion; }
    void pOlvida(const QString& clave);
    void pOlvidaTodas();

    static constexpr int kMaxSentencias = 256;

private:
    struct Sentencia {
        std::unique_ptr<QSqlQuery> q;
        sqlite3_stmt* stmt = nullptr;
        quint64 uso = 0;
        ~Sentencia();
    };
    Sentencia& fSentencia(const QString& clave);
    // Unique across connections: a statement of a closed connection never passes for one of a
    // connection opened later.
    static quint64 fNuevaGeneracion();

    std::unordered_map<QString, std::unique_ptr<Sentencia>> m_sentencias;
    quint64 m_uso = 0;
    quint64 m_generacion = fNuevaGeneracion();
    struct PuntoGuardado {
        sqlite3_stmt* stmt = nullptr;
        quint64 generacion = 0;
    };
    QVector<PuntoGuardado> m_puntos[2];
};
