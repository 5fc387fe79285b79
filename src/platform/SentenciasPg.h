#pragma once
// The block statements of a server connection (many rows' values in one statement) run on the
// server library's own handle with their values bound as its parameters, each text kept
// prepared on the connection. The driver would write every value into the text of an EXECUTE
// for the server to read back; here each value goes as the same text and of the same type as the
// driver's literal of it (see fParametroPg), so the server stores what it stores through the
// driver.

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <unordered_map>

#include "platform/SinCopia.h"

// One value of a statement as the server takes it: its text (none for a null) and the type of
// the driver's literal of it (0: a quoted literal, of the type its place asks for). False for a
// value the driver writes some other way (bytes, times, truth values, a text holding a zero
// character): such a statement goes through the driver.
bool fParametroPg(const QVariant& valor, QByteArray& texto, bool& nulo, unsigned& tipo);

// A statement's text with its positional marks ('?' outside quotes) numbered as the server's
// ($1, $2 …); `marcas` receives how many.
QByteArray fMarcasNumeradasPg(const QString& sql, int& marcas);

class clsSentenciasPg : private clsSinCopia {
public:
    clsSentenciasPg() = default;
    ~clsSentenciasPg() = default;

    struct Ejecucion {
        bool hecha = false;  // false: not run (the caller runs it through the driver)
        QSqlError error;     // valid when it ran and the server refused it
        int filas = 0;       // rows affected
    };
    // Runs the statement (already qualified) on the connection of `db` with `valores` bound in
    // order.
    Ejecucion fEjecuta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores);
    // Every kept statement dropped (on the server at the next statement run here).
    void pOlvidaTodas();

    static constexpr int kMaxSentencias = 64;

private:
    struct Sentencia {
        QByteArray nombre;
        quint64 uso = 0;
    };
    std::unordered_map<QString, Sentencia> m_sentencias;
    QVector<QByteArray> m_porSoltar;  // names still prepared on the server
    void* m_pg = nullptr;             // the handle the kept statements belong to
    quint64 m_uso = 0, m_nombres = 0;
};
