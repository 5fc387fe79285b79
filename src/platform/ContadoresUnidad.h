#pragma once
// The counter rows an outermost unit of work keeps in memory on the server back-end. A counter
// drawn many times in one unit (a line of the register book per animal of a guide, a
// certificate number per certificate) would otherwise be updated once per draw inside one
// open transaction: the server keeps every version of the row until the transaction ends, and
// each later read of the row walks them all, so the unit grows with the square of its draws.
// Here the row is read (and locked) once, the draws change the value kept, and the row is
// written twice: at the first draw (so that a write the server refuses is refused where it was
// asked for) and before the outermost unit commits.
//
// What the kept value answers is what the row would hold: every other statement of the
// connection that names the counter's table writes the kept row first and forgets it (the next
// draw reads the row again), and a savepoint rolled back gives the kept rows back as they were
// when it was opened (a row first read inside it is forgotten, as its lock is). The connection
// calls the transaction hooks; UnidadTrabajo.h's counter primitives are the only users.

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

#include "platform/ErroresBD.h"
#include "platform/SinCopia.h"
#include "platform/ValoresBD.h"

class clsContadoresUnidad {
public:
    // One kept row: `escritura` is the qualified "UPDATE … SET a = ?, b = ? WHERE …" that writes
    // `valores` (bound first) and then `valoresCondicion`.
    struct tFila {
        QString tabla;  // the bare table name, lower case, to find it in a statement's text
        QString condicion;
        QVariantList valoresCondicion;
        QStringList campos;
        QVector<QVariant> valores;
        QString escritura;
        bool cambiada = false;  // changed since it was last written
        bool escrita = false;   // written once in the unit (the first write is not kept back)
    };

    // The kept row of `clave` (the table as the server names it), nullptr when none.
    const tFila* fFila(const QString& clave) const;
    void pGuarda(const QString& clave, tFila fila);
    // The new values kept; `escrita`: they were just written to the row.
    bool fCambia(const QString& clave, const QVector<QVariant>& valores, bool escrita = false);
    // Writes the kept row of `clave` when changed and forgets it; true when there was nothing to
    // write or it was written (one row or more).
    bool fEscribeYOlvida(const QString& clave, QSqlDatabase db, MotorBD motor, clsErrorBD& error);
    // The same for every kept row whose table `sql` names (all of them with an empty text).
    bool fEscribeNombradas(const QString& sql, QSqlDatabase db, MotorBD motor, clsErrorBD& error);
    bool fVacio() const { return m_filas.isEmpty() || m_propias > 0; }
    // While one lives, the counter primitive's own statements leave the kept rows as they are.
    struct tPropia : private clsSinCopia {
        explicit tPropia(clsContadoresUnidad* c) : c(c) {
            if (c) ++c->m_propias;
        }
        ~tPropia() {
            if (c) --c->m_propias;
        }
        clsContadoresUnidad* c;
    };

    // The table locks the unit holds (LOCK TABLE … IN EXCLUSIVE MODE), so that a unit that asks
    // for one again and again (a line of the book at a time) asks the server once; a savepoint
    // rolled back gives up what it took, here as on the server.
    bool fTieneBloqueo(const QString& tabla) const;
    void pAnotaBloqueo(const QString& tabla);

    // Transaction hooks of the connection.
    void pAbrePunto() {
        m_deshacer.emplaceBack();
        m_bloqueosPunto.emplaceBack();
    }
    void pLiberaPunto();
    void pAnulaPunto();
    void pTermina();  // the outermost ended (committed or rolled back)

private:
    void pAnota(const QString& clave);  // the row's state before the open savepoint changes it
    QHash<QString, tFila> m_filas;
    QVector<QHash<QString, std::optional<tFila>>> m_deshacer;
    int m_propias = 0;
    QSet<QString> m_bloqueos;                 // taken by the outermost unit itself
    QVector<QSet<QString>> m_bloqueosPunto;  // taken in each open savepoint
};
